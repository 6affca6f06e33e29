#pragma once

#include <QString>

#include <array>

// One of the four end conditions of a column, identified by the exact text of the end-condition
// list.
struct EndConditionInfo {
    QString text; // the list entry, e.g. "固定+自由"
    double coefficient; // n
};

// All four, in list order; looked up by text with FindByText.
const std::array<EndConditionInfo, 4> &EndConditions();

struct SlendernessInput {
    QString span; // the span box's text, L in mm
    double sectionI = 0; // mm⁴
    double sectionArea = 0; // mm²
    double endCoefficient = 0; // n; 0 while no end condition is chosen
    qint16 digits = 0;
};

struct SlendernessResult {
    QString message; // empty when λ was computed
    QString text; // the λ display: RoundToDigits(λ), or empty after a failure
};

// λ = L·√(A / (n·I)).
SlendernessResult ComputeSlenderness(const SlendernessInput &input);
