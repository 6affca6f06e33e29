#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <functional>

// The logical extents of the stored pictures, 3360 square units to the inch.
inline constexpr QSize BeamExtent(32095, 18550); // load diagrams and section pictures
inline constexpr QSize ColumnExtent(32095, 19005); // end-condition pictures

namespace Ink {
inline const QColor Outline(0, 0, 0);
inline const QColor Hatch(174, 174, 174);
inline const QColor Wall(0, 0, 255);
inline const QColor Load(255, 0, 255);
inline const QColor Dimension(255, 0, 0);
inline const QColor Brace(0, 255, 0);
inline const QColor CentreLine(0, 255, 255);
inline const QColor Paper(255, 255, 255);
} // namespace Ink

enum class Side { Left, Right };
enum class Facing { Up, Down };

// Shape of a deflected edge: 1 where the deflection is largest, 0 where the beam is held;
// t runs from 0 to 1 along the drawn stretch.
using DeflectionShape = std::function<double(double t)>;

// Records one picture into a QPicture in its logical units. Positions are given as fractions of
// the picture's width (x, from the left) and height (y, from the top); lengths that must keep
// their angle in the unstretched picture (arrowheads, 45° strokes) are in logical units.
// Every line is a cosmetic hairline, so it stays one device pixel wide however the box
// stretches the picture.
class Sketch {
public:
    // arrowLength × arrowWidth: the size of every arrowhead in this picture.
    Sketch(QSize extent, double arrowLength, double arrowWidth);

    QPicture finish();

    QPointF at(double fx, double fy) const
    {
        return {fx * m_extent.width(), fy * m_extent.height()};
    }
    double units(double fractionOfWidth) const { return fractionOfWidth * m_extent.width(); }

    // Drawing primitives.
    void line(const QColor &colour, QPointF from, QPointF to);
    void polyline(const QColor &colour, const QPolygonF &points);
    void outline(const QColor &colour, const QPainterPath &shape);
    void fill(const QColor &colour, const QPolygonF &shape);
    void chainLine(const QColor &colour, const QPolygonF &points, double phase = 0);
    void centreLine(QPointF from, QPointF to, QPointF centre);
    void arrowhead(const QColor &colour, QPointF tip, QPointF towards, double length, double width);
    void arrowhead(const QColor &colour, QPointF tip, QPointF towards);
    void arrowLine(const QColor &colour, QPointF from, QPointF tip);
    // Hatches the area, leaving out what lies in except (hatched already).
    void hatch(const QPainterPath &area, const QPainterPath &except = {});
    // Text: "x_1" or "Y_{max.}" puts small text on the baseline, "x^3" a small exponent on
    // exponentBaselineY (by default a little above the baseline), "x_1^3" the exponent above
    // the subscript. Angles in degrees, counter-clockwise as the reader sees them.
    void label(
        QPointF baseline, const QString &markup, double angle = 0, double exponentBaselineY = -1);

    // The drawing conventions the pictures share.
    void fixedWall(double x, Side strokes);
    void pinSupport(double x);
    void pointLoad(double x);
    void pointLoads(double fromX, double toX, int count);
    void beam(double fromX, double toX);
    void deflectedBeam(double topFromX, double bottomFromX, double toX, double sag,
        const DeflectionShape &shape, bool freeEnd);
    void brace(double leftEndX, double lineFromX, double lineToX, double rightEndX, double y,
        double endY, QPointF peak);
    void extensionLine(QPointF from, QPointF to);
    void dimensionLine(QPointF from, QPointF to);
    void horizontalDimension(
        double fromX, double toX, double y, double extensionFromY, double extensionToY);
    void verticalDimension(
        double x, double fromY, double toY, double extensionFromX, double extensionToX);
    void leader(std::initializer_list<QPointF> points);
    void ymaxMarker(
        double extensionFromX, double extensionToX, double topY, double deflectedY, double arrowX);
    void thetaMaxMarker(QPointF upperFrom, QPointF upperTip, QPointF lowerTip, QPointF lowerTo);
    void fraction(const QString &numerator, const QString &denominator, double textX,
        double barFromX, double barToX);
    void diameter(QPointF from, QPointF to, QPointF fromTip, QPointF toTip);
    void hatchedArea(const QPainterPath &area);
    void ground(double y, double fromX, double toX, double firstStrokeX, double strokePitch,
        Facing strokes);
    void column(double fromY, double toY);
    void hinge(double centreY, bool solid);
    void rotationSymbol(double fromX, double toX, double fromY, double toY, Facing open);

    static double angle(QPointF from, QPointF to);
    QPainterPath rectangle(double fromX, double toX, double fromY, double toY) const;
    QPainterPath ellipse(double fromX, double toX, double fromY, double toY) const;

private:
    void drawText(QPointF at, const QString &text, bool small);
    double advance(const QString &text, bool small) const;

    QSize m_extent;
    double m_arrowLength;
    double m_arrowWidth;
    QPicture m_picture;
    QPainter m_painter;
    QFont m_large;
    QFont m_small;
};
