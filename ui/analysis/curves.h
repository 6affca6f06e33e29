#pragma once

#include "core/analysis.h"
#include "ui/analysis/beamdrawing.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

class QChart;
class QPainter;

// The four curves of a beam along its span, drawn with Qt Charts.
enum class Curve { Deflection, Slope, Shear, Moment };

struct CurveInfo {
    Curve curve;
    QString title; // "たわみ y(x)", ... in the language in use
    QString symbol; // "y", ...
    std::optional<Quantity> quantity; // of its values; nothing for θ, in degrees
};

// In drawing order, top to bottom.
std::array<CurveInfo, 4> Curves();

// What a chart's x axis is drawn in, per mm: the window's length unit (the sheet's mm) in units
// of 10ⁿ along a long span, so that no tick reads "1e+04" and the axis title says "×10ⁿ". A point
// of the axis is at x = its value / ChartXScale.
double ChartXScale(double span, bool sheet = false);

// The value one curve draws at a point: θ in degrees.
double CurveValue(Curve curve, const BeamPoint &point);

// Whether the curve can be drawn: the beam was solved and every value of it, its extreme's label
// and its axis are in range. A chart of one that cannot stays empty.
bool CurveShown(Curve curve, const BeamAnalysis &analysis);

// A chart of one curve: titled axes with units, x over the span, its extreme marked and
// labelled inside the plot. y is drawn downward, as the beam deflects, and so is a positive
// (sagging) M, on the side of the beam it puts in tension as Japanese practice draws moments:
// both axes reversed, every value with its sign. The caller owns it. font, when given, sets
// every text of the chart; sheet writes its values as the calculation sheet does, in kN and kN·m
// to SheetFigures significant figures, in place of the window's units in use to its digits.
QChart *MakeCurveChart(Curve curve, const BeamAnalysis &analysis,
    const std::optional<QFont> &font = std::nullopt, bool sheet = false);

// Puts another analysis into a chart MakeCurveChart made, keeping its series and axes.
void FillCurveChart(QChart *chart, Curve curve, const BeamAnalysis &analysis, bool sheet = false);

// The charts of curves stacked in rect, each as tall as the next, sharing the x range, with the
// beam's sketch and its supports under them, in line with their x. textPixels sizes every text
// in rect's units; 0 keeps Qt Charts' own. sheet as for MakeCurveChart.
void PaintCurves(QPainter &painter, const QRectF &rect, const BeamAnalysis &analysis,
    const QList<Curve> &curves = {Curve::Deflection, Curve::Slope, Curve::Shear, Curve::Moment},
    int textPixels = 0, bool sheet = false);

// The figures one can save: all four or one of them.
struct FigureChoice {
    QString text; // the list entry's key; LabelOf gives its label
    QList<Curve> curves;
};
const std::array<FigureChoice, 5> &FigureChoices();

// Writes the curves as SVG when the name ends in ".svg", otherwise as PNG. The reason on failure,
// empty on success.
QString SaveCurves(const QString &path, const BeamAnalysis &analysis, const QList<Curve> &curves);
