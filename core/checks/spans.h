#pragma once

#include "core/beam.h"

#include <vector>

// The stretches of a beam that its deflection is judged over, and the braced lengths of its
// flanges that lateral buckling is judged over.

enum class StretchKind {
    Span, // between two neighbouring supports that hold the vertical movement
    Overhang, // between an end of the beam and the last such support before it
};

struct Stretch {
    StretchKind kind = StretchKind::Span;
    double from = 0; // mm
    double to = 0;
    double length() const { return to - from; }
};

// Along the beam, left to right. A support holds the vertical movement when it is fixed or a
// spring; a support that only holds the rotation bounds no span.
std::vector<Stretch> StretchesOf(const Beam &beam);

// The deflection limit as the n of 1/n that practice gives a stretch (鋼構造設計規準 and
// 平12建告第1459号): 300 for a span, 250 for an overhang, a cantilever being one overhang.
double DefaultLimitRatio(StretchKind kind);

// A stretch's largest deflection: a span's from the straight line between its two supports, so
// that a spring's own movement does not count; an overhang's from its support's height.
struct StretchDeflection {
    Stretch stretch;
    Extreme deflection; // signed, down positive
};

std::vector<StretchDeflection> StretchDeflections(const BeamSolution &solution);

// The line a stretch's deflection is measured from: a span's chord between its supports, an
// overhang's level through its support.
Line StretchLine(const BeamSolution &solution, const Stretch &stretch);

// A length between two brace points of one flange. Braces stand at every support and, with a
// spacing, every spacing on from each support towards the next support or the free end, so that
// no length runs across a support.
struct BracedLength {
    double from = 0;
    double to = 0;
    bool toFreeEnd = false; // one end is a free end of the beam, where nothing braces the flange
    double length() const { return to - from; }
};

// The most lengths a spacing may cut the beam into, besides those the supports cut. A finer
// spacing is no designer's: it would only make the check walk millions of lengths.
constexpr int MostBracedLengths = 1000;

// Whether a typed spacing can be used: a finite positive number no shorter than the beam's
// length over MostBracedLengths. Nothing (the supports only) always can.
bool UsableSpacing(const Beam &beam, std::optional<double> spacing);

// Nothing, or a spacing that is not usable, for a spacing: the supports only. A beam with no
// support is one length, free at both ends.
std::vector<BracedLength> BracedLengths(const Beam &beam, std::optional<double> spacing);
