#pragma once

#include "core/loadcase.h"

#include <numbers>
#include <optional>
#include <variant>
#include <vector>

// A straight beam in bending, solved in closed form by singularity functions.
//
// Conventions: x in mm from the left end of the load diagram (0 ≤ x ≤ L); loads and the
// deflection y positive downward; θ = dy/dx, the slope, which small-deflection theory reads as
// the angle in radians; M positive when it puts the bottom fibre in tension (sagging);
// V = dM/dx, so a downward load makes V fall. Units: N, mm, N/mm², mm⁴.

// How the beam is held (Support, with the load cases) comes down to its two ends (EndsOf), so
// another support is one more entry there, not another formula.

// What one end holds: a free end neither y nor θ, a pinned end y = 0, a fixed end y = θ = 0.
enum class EndFixity { Free, Pinned, Fixed };

struct SupportEnds {
    EndFixity left; // at x = 0
    EndFixity right; // at x = L
};

SupportEnds EndsOf(Support support);

// A concentrated load: force N (downward positive) at x = position.
struct PointLoad {
    double force = 0;
    double position = 0;
};

// A uniform load: intensity N/mm (downward positive) from x = from to x = to.
struct UniformLoad {
    double intensity = 0;
    double from = 0;
    double to = 0;
};

using Load = std::variant<PointLoad, UniformLoad>;

struct Beam {
    Support support = Support::SimplySupported;
    double span = 0; // L, mm
    double E = 0; // N/mm²
    double I = 0; // mm⁴
    std::vector<Load> loads; // superposed
};

// What a support gives the beam: force N upward, and the bending moment M at that end in the
// beam's sign convention (negative when hogging; 0 at a pinned or free end).
struct Reaction {
    double force = 0;
    double moment = 0;
};

// The beam at one x. The slope is in radians; Degrees() turns it into degrees for display.
struct BeamPoint {
    double x = 0; // mm
    double deflection = 0; // y, mm
    double slope = 0; // θ, rad
    double shear = 0; // V, N: as BeamSolution::shear
    double moment = 0; // M, N·mm
};

// A solved beam: the supports' unknowns are fixed, so every value along the span is a sum of
// closed-form terms of the loads.
class BeamSolution {
public:
    const Beam &beam() const { return m_beam; }
    Reaction left() const { return m_left; } // at x = 0
    Reaction right() const { return m_right; } // at x = L

    // Values for 0 ≤ x ≤ L; a position outside the span is the caller's to refuse.
    // V as the limit from the right, the value just right of a point load at x; at x = L the
    // limit from the left, so that both ends give the shear of the end section itself.
    double shear(double x) const;
    // V as the limit from the left, the value just left of a point load at x; at x = 0 the
    // limit from the right.
    double shearFromLeft(double x) const;
    double moment(double x) const;
    double slope(double x) const;
    double deflection(double x) const;
    BeamPoint at(double x) const;

private:
    friend std::optional<BeamSolution> Solve(const Beam &beam);
    BeamSolution() = default;

    // All four at x, with the point loads at x counted or not.
    BeamPoint evaluate(double x, bool loadsAtXCounted) const;

    Beam m_beam;
    // The values at x = 0 that the loads' terms start from: V(0) before any load, M(0),
    // E·I·θ(0) and E·I·y(0).
    double m_shear0 = 0;
    double m_moment0 = 0;
    double m_slope0EI = 0;
    double m_deflection0EI = 0;
    Reaction m_left;
    Reaction m_right;
};

// Nothing when the beam cannot be solved: span, E, I or E·I not positive and finite, a load that is
// not finite or lies outside 0 ≤ x ≤ L (or from > to), ends that leave the beam free to move,
// or a solution that overflows.
std::optional<BeamSolution> Solve(const Beam &beam);

// `points` values evenly spaced from x = 0 to x = L, both ends included; fewer than two give
// nothing.
std::vector<BeamPoint> Sample(const BeamSolution &solution, int points);

// The largest magnitude of one quantity: where it is and its signed value there.
struct Extreme {
    double x = 0;
    double value = 0;
};

// Exact extremes, found among the ends, the load points and the zeros of each quantity's
// derivative (θ = 0 for y, M = 0 for θ, V = 0 for M), not only at sample points. The shear is
// taken on both sides of each point load; value is the side with the larger magnitude. Of
// equal magnitudes the one with the smallest x wins.
struct BeamExtremes {
    Extreme deflection;
    Extreme slope; // the tangent slope, rad
    Extreme shear;
    Extreme moment;
};

BeamExtremes FindExtremes(const BeamSolution &solution);

inline constexpr double Degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The main window's inputs as numbers.
struct DesignInputs {
    double load = 0; // W in kg, or w in kg/mm for a distributed case
    double span = 0; // L, mm
    double E = 0; // N/mm²
    double I = 0; // mm⁴
    double selfWeight = 0; // S in kg while the self weight is included, otherwise 0
};

// The beam of a load case: the load in kg made newtons with Gravity, a point load at the free
// end x = 0 of a cantilever or at mid-span otherwise, or a uniform load over the span; the self
// weight as a further uniform load S·g/L over the span. Nothing for an unknown case.
Beam DesignBeam(const LoadCaseInfo &loadCase, const DesignInputs &inputs);
