#include "ui/analysis/analysissheet.h"

#include "io/sheetcontents.h"
#include "ui/analysis/beamdrawing.h"
#include "ui/analysis/curves.h"

#include "assets/japanesefont.h"

#include <QFont>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The figures' text on the sheet, in points as printed: above the 7 pt below which a printed
// figure's smallest text stops being legible.
constexpr double FigureTextPoints = 8;

// The text size, in a picture's units, that prints at FigureTextPoints when a picture that
// many units wide is printed SheetFigureWidthMm wide.
int TextPixels(double pictureWidth)
{
    const double millimetres = FigureTextPoints * 25.4 / 72;
    return int(std::ceil(millimetres * pictureWidth / SheetFigureWidthMm()));
}

// A curve of the analysis as the sheet prints it, captioned by its title; nothing for one that
// cannot be drawn, which the sheet says why.
std::optional<SheetFigure> CurveFigure(const BeamAnalysis &analysis, const CurveInfo &info)
{
    if (!CurveShown(info.curve, analysis))
        return std::nullopt;
    const QRectF rect(QPointF(0, 0), SheetCurveSize);
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.setFont(QFont(JapaneseGothicFamily())); // the sheet's own type
        PaintCurves(painter, rect, analysis, {info.curve}, TextPixels(rect.width()), true);
    }
    // The chart's own bounds vary with its labels; the figure is the rectangle it fills.
    picture.setBoundingRect(rect.toRect());
    return SheetFigure {info.title, picture, SheetCurveSize};
}

} // namespace

CalculationSheet AnalysedSheet(const CalculationRecord &record, const AnalysisSettings &settings,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile,
    const UnitSet &units)
{
    const BeamAnalysis analysis = AnalyseBeam(record, settings);
    SheetCurves curves;
    for (const CurveInfo &info : Curves()) {
        if (const std::optional<SheetFigure> figure = CurveFigure(analysis, info))
            curves.shown.append(*figure);
    }
    if (SheetOfCombinations(analysis)) {
        const BeamAnalysis envelope = CurvesOf(analysis, {CurveChoice::Kind::Envelope, {}});
        for (const CurveInfo &info : Curves()) {
            if (info.curve != Curve::Shear && info.curve != Curve::Moment)
                continue;
            if (const std::optional<SheetFigure> figure = CurveFigure(envelope, info))
                curves.envelope.append(*figure);
        }
    }
    QPicture drawing;
    if (analysis.solution) {
        // every load of every case, unfactored, as the sheet lists them
        const Beam &beam = record.beam;
        const FigureNumbers numbers {analysis.digits, true, WorkedOutLoads(record)};
        const QFont font(JapaneseGothicFamily());
        // taller than usual where the loads' values or the lengths take more rows
        const QRectF beamRect(0, 0, SheetBeamSize.width(),
            std::max(SheetBeamSize.height(),
                std::ceil(BeamDrawingHeight(font, SheetBeamSize.width(), beam, numbers))));
        QPainter painter(&drawing);
        painter.setFont(font);
        PaintBeam(painter, beamRect, beam, numbers);
        painter.end();
        drawing.setBoundingRect(beamRect.toRect());
    }
    return SheetContents(record, analysis, curves, drawing, buckling, made, resultFile, units);
}
