#pragma once

#include <QString>

#include <array>

// How a beam is held at its ends, as the load diagrams draw it.
enum class Support {
    Cantilever, // free at x = 0, fixed at x = L
    SimplySupported, // pinned at both ends
    FixedFixed,
};

// One of the six load cases, identified by the exact text of the load-case list.
struct LoadCaseInfo {
    QString text; // the list entry's key, e.g. "片持梁集中荷重"
    Support support = Support::Cantilever;
    double deflectionCoefficient = 0; // k
    double leverFraction = 0; // a as a fraction of the span: 1 or 1/2
    double selfWeightCoefficient = 0; // c
    bool distributed = false; // the load is given per millimetre
    // Captions of Label7, Label8 and Label9, shown through ChoiceLabel.
    QString heading;
    QString prefix;
    QString unit;
};

// All six, in list order; looked up by key with FindByText, by what a person picked with
// FindByLabel.
const std::array<LoadCaseInfo, 6> &LoadCases();
