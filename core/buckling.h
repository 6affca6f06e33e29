#pragma once

#include <QString>

#include <array>
#include <optional>

// One of the four end conditions of a column, identified by the exact text of the
// end-condition list.
struct EndConditionInfo {
    QString text; // the list entry, e.g. "固定+自由"
    double coefficient; // n
};

const std::array<EndConditionInfo, 4> &EndConditions();
std::optional<EndConditionInfo> EndConditionFor(const QString &text);

struct SlendernessResult {
    QString message; // empty when λ was computed
    QString text; // the λ display: RoundToDigits(λ), or empty after a failure
};

// λ = L·√(A / (n·I)) from the span text and the shared section values and end coefficient.
SlendernessResult ComputeSlenderness(const QString &spanText);
