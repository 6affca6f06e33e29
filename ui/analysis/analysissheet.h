#pragma once

#include "core/analysis.h"
#include "core/buckling.h"
#include "core/record.h"
#include "core/units.h"
#include "io/calculationsheet.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The calculation sheet of a successful "実行", or of the beam the analysis window edits: the
// record's beam analysed with settings (what was typed into the analysis window, or nothing for
// its defaults), the beam with every load and the four curves of the combination shown drawn as
// vectors, for a beam of combinations M and V of their envelope too, the buckling frame's
// figures when "算出" gave some; its values in units.
CalculationSheet AnalysedSheet(const CalculationRecord &record, const AnalysisSettings &settings,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile,
    const UnitSet &units);
