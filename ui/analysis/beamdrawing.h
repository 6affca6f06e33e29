#pragma once

#include "core/beam.h"
#include "core/units.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QFont;
class QPainter;

// How a figure writes its numbers: the analysis window's in the units in use to its digits, or
// the sheet's in kN and kN·m, what was typed with every digit it was typed with and what was
// worked out to SheetFigures significant figures.
struct FigureNumbers {
    qint16 digits = 0; // the window's decimals
    bool sheet = false;
    std::vector<bool> workedOutLoads; // the sheet's, for each load of the beam; typed beyond

    // The number of a value of the quantity in the core's unit (N, N/mm, N·mm, mm…; nothing: an
    // angle in degrees), in the figure's unit.
    QString number(double value, std::optional<Quantity> quantity, bool workedOut) const;
    // The figure's unit of the quantity.
    QString unit(std::optional<Quantity> quantity) const;
    // The figure's value of one core unit of the quantity.
    double scale(std::optional<Quantity> quantity) const;
    // "20000 N" in the window in N, "20 kN" there in kN and on the sheet.
    QString text(double value, std::optional<Quantity> quantity, bool workedOut) const;
    bool loadWorkedOut(std::size_t index) const;
};

// The beam to scale along rect: the beam as a line, each support under it (a pin as a hatched
// triangle, a roller as a triangle on rollers, a fixed end as a hatched wall, springs as a zigzag
// for k and a coil for kθ) and each load over it with its value: a point load as an arrow, a
// couple as a curved arrow in its sense, a distributed load as its intensity's outline over its
// extent with arrows. Under them the lengths of the spans and overhangs and, where the loads
// stand elsewhere, a chain of the loads' places. No two labels stand over one another.
void PaintBeam(
    QPainter &painter, const QRectF &rect, const Beam &beam, const FigureNumbers &numbers);

// The height PaintBeam takes to draw the beam width wide in font's family: as many rows of
// values and lengths as keep them apart.
double BeamDrawingHeight(
    const QFont &font, double width, const Beam &beam, const FigureNumbers &numbers);

// The size of PaintBeam's text, in rect's units: the sketch under the curves takes it too unless
// told otherwise.
inline constexpr int BeamDrawingTextPixels = 11;

// The beam as a line from left to right at beamY, to scale, with its supports under it and the
// stiffness of each spring, in the painter's font; no loads.
void PaintSupportedBeam(QPainter &painter, double left, double right, double beamY,
    const Beam &beam, const FigureNumbers &numbers);

// The height PaintSupportedBeam draws below beamY, the beam drawn width long: a support and the
// rows of its springs' labels in font.
double SupportedBeamDepth(
    const QFont &font, double width, const Beam &beam, const FigureNumbers &numbers);

// The drawing in the analysis window; empty while no beam can be solved.
class BeamDrawing : public QWidget {
public:
    explicit BeamDrawing(QWidget *parent = nullptr);

    void setBeam(const std::optional<Beam> &beam, qint16 digits);
    const std::optional<Beam> &beam() const { return m_beam; }

    QSize sizeHint() const override { return {600, 190}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<Beam> m_beam;
    qint16 m_digits = 0;
};
