#include "ui/analysis/analysissheet.h"

#include "io/sheetcontents.h"
#include "ui/analysis/curves.h"

#include <QPainter>
#include <QPicture>

CalculationSheet AnalysedSheet(const CalculationRecord &record, AnalysisSettings settings,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile)
{
    settings.digits = record.input.digits; // the sheet's numbers are the run's
    const BeamAnalysis analysis = AnalyseBeam(record, settings);
    QList<SheetFigure> curves;
    const QRectF rect(QPointF(0, 0), SheetCurveSize);
    // numbered on from the load diagram and the section picture
    int number = 3;
    for (const CurveInfo &info : Curves()) {
        QPicture picture;
        {
            QPainter painter(&picture);
            PaintCurves(painter, rect, analysis, {info.curve});
        }
        // The chart's own bounds vary with its labels; the figure is the rectangle it fills.
        picture.setBoundingRect(rect.toRect());
        curves.append(
            {QStringLiteral("図%1 %2").arg(number++).arg(info.title), picture, SheetCurveSize});
    }
    return SheetContents(record, analysis, curves, buckling, made, resultFile);
}
