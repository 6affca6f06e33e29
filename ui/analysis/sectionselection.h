#pragma once

#include "core/analysis.h"
#include "core/record.h"
#include "core/sections.h"

#include <functional>
#include <optional>

class QUndoCommand;
class QWidget;

// 「断面を選定...」: the JIS tables, the axis, the largest depth and ratio and the material asked
// for, and every size of those tables checked with its own weight as the window checks the beam,
// by mass per metre, the lightest that passes marked. Each value is shown to the digits of the
// record's run. Returns the size chosen on 「適用」, about the axis chosen; nothing when closed.
std::optional<SectionResult> SelectSectionFor(
    QWidget *parent, const CalculationRecord &record, const AnalysisSettings &settings);

// The window's section as one step of its undo stack: show is given after on redo, before on undo.
QUndoCommand *NewSectionStep(const std::optional<SectionResult> &before, const SectionResult &after,
    std::function<void(const std::optional<SectionResult> &)> show);
