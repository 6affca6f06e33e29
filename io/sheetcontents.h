#pragma once

#include "core/analysis.h"
#include "core/buckling.h"
#include "core/record.h"
#include "core/units.h"
#include "io/calculationsheet.h"

#include <QDateTime>
#include <QPicture>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The figures of the curves, drawn as vectors and captioned by their titles: the four of the
// combination the analysis shows, as the analysis window draws them, and for a sheet of
// combinations M and V of their envelope.
struct SheetCurves {
    QList<SheetFigure> shown;
    QList<SheetFigure> envelope;
};

// Whether the sheet sets the beam out by load case and combination: it is checked for more than
// one combination, or it has loads other than bare forces in G (of another case, or over an
// area), or its one combination takes G other than once.
bool SheetOfCombinations(const BeamAnalysis &analysis);

// An empty sheet with the program, its version and the day it was made.
CalculationSheet SheetMade(const QDateTime &made);

// The sheet of a successful "実行": the inputs as typed, the beam's supports and loads, its
// drawing (beamDrawing, drawn as the analysis window draws it; none while it cannot be solved)
// and its reactions, the stresses and checks as the beam analysis gives them with curves, the
// working of "算出" when it gave figures, and every other number to SheetFigures significant
// figures, each value in the unit units gives its quantity (io/sheetnotation.h), the texts in
// the language in use. A sheet with the allowable-stress check is
// titled so. A beam other than the one "実行" worked out by formula (an edited one, or a beam
// file's) has its extremes from the exact solution in place of the formulas. A sheet of
// combinations lists each case with its loads, the reactions and the largest values and
// ratios of every combination, the envelope of M and V, the full check of the combinations that
// govern bending, shear and deflection and of the one shown, and concludes with the one that
// governs the beam. Sections and figures are numbered here, in order. resultFile is the path
// of the result file last read or written, empty when there is none.
CalculationSheet SheetContents(const CalculationRecord &record, const BeamAnalysis &analysis,
    const SheetCurves &curves, const QPicture &beamDrawing,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile,
    const UnitSet &units);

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
