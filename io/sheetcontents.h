#pragma once

#include "core/analysis.h"
#include "core/buckling.h"
#include "core/record.h"
#include "io/calculationsheet.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The sheet of a successful "実行": every text as the main window showed it, the stresses and
// checks as the beam analysis gives them with curves (the analysis window's figures, drawn as
// vectors), the buckling frame's figures when "算出" gave some, and what the sheet works out
// beyond the windows rounded to the digits of that run. resultFile is the path of the result
// file last read or written, empty when there is none.
CalculationSheet SheetContents(const CalculationRecord &record, const BeamAnalysis &analysis,
    const QList<SheetFigure> &curves, const std::optional<BucklingResult> &buckling,
    const QDateTime &made, const QString &resultFile);

// The proportions each curve is drawn at on the sheet.
inline constexpr QSizeF SheetCurveSize(480, 300);

// The path the sheet is written to: the chosen name, with ".pdf" added unless it already ends so.
QString CalculationSheetPdfPath(const QString &chosen);
