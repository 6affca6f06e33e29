#pragma once

#include "core/analysis.h"
#include "core/buckling.h"
#include "core/record.h"
#include "io/calculationsheet.h"

#include <QDateTime>
#include <QPicture>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The sheet of a successful "実行": the inputs as typed, the beam's supports and loads, its
// drawing (beamDrawing, drawn as the analysis window draws it; none while it cannot be solved)
// and its reactions, the stresses and checks as the beam analysis gives them with curves (the
// analysis window's figures, drawn as vectors, captioned by their titles), the working of "算出"
// when it gave figures, and every other number to SheetFigures significant figures, in kN and
// kN·m (io/sheetnotation.h). A sheet with the allowable-stress check is titled so. A beam other
// than the one "実行" worked out by formula (an edited one, or a beam file's) has its extremes
// from the exact solution in place of the formulas. Sections and figures are numbered here, in
// order. resultFile is the path of the result file last read or written, empty when there is
// none.
CalculationSheet SheetContents(const CalculationRecord &record, const BeamAnalysis &analysis,
    const QList<SheetFigure> &curves, const QPicture &beamDrawing,
    const std::optional<BucklingResult> &buckling, const QDateTime &made,
    const QString &resultFile);

// The load of the record's beam that is its self weight as "実行" worked it out, wherever the
// analysis window has left it among the loads; nothing when there is none.
std::optional<std::size_t> SelfWeightLoad(const CalculationRecord &record);

// For each load of the record's beam, whether it was worked out rather than typed: every load of
// the beam "実行" built from the main window's kg, and the self weight. The sheet rounds those.
std::vector<bool> WorkedOutLoads(const CalculationRecord &record);

// The proportions each curve and the beam's drawing are drawn at on the sheet, in the units of
// their text: the drawing's 11-unit text prints at 8 pt when its 320 units are printed
// SheetFigureWidthMm (82.5 mm) wide. A drawing whose labels take more rows is taller; the sheet
// keeps the proportions of its picture.
inline constexpr QSizeF SheetCurveSize(400, 330);
inline constexpr QSizeF SheetBeamSize(320, 180);

// The path the sheet is written to: the chosen name, with ".pdf" added unless it already ends so.
QString CalculationSheetPdfPath(const QString &chosen);
