#pragma once

#include "core/loadcase.h"

#include <QString>

#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

// A straight beam of constant E·I in bending, solved exactly by singularity functions.
//
// Conventions: x in mm from the left end (0 ≤ x ≤ L); forces and the deflection y positive
// downward; θ = dy/dx, the slope, which small-deflection theory reads as the angle in radians;
// M positive when it puts the bottom fibre in tension (sagging); V = dM/dx, so a downward load
// makes V fall. A couple is positive clockwise on the drawing: M jumps by +C where it acts.
// Units: N, mm, N/mm, N·mm, N/mm², mm⁴; springs in N/mm and N·mm/rad.

// How a support holds one of its two movements.
enum class Hold { Fixed, Free, Spring };

struct Restraint {
    Hold hold = Hold::Free;
    double stiffness = 0; // of a spring: k in N/mm for the vertical, kθ in N·mm/rad for rotation

    friend bool operator==(const Restraint &, const Restraint &) = default;
};

// A pin holds the vertical and leaves the rotation free; a fixed end holds both.
struct BeamSupport {
    double x = 0;
    Restraint vertical;
    Restraint rotation;

    friend bool operator==(const BeamSupport &, const BeamSupport &) = default;
};

BeamSupport Pin(double x);
BeamSupport FixedEnd(double x);

// A concentrated force N (downward positive) at x = position.
struct PointLoad {
    double force = 0;
    double position = 0;

    friend bool operator==(const PointLoad &, const PointLoad &) = default;
};

// A couple N·mm (clockwise positive) at x = position.
struct MomentLoad {
    double moment = 0;
    double position = 0;

    friend bool operator==(const MomentLoad &, const MomentLoad &) = default;
};

// An intensity N/mm (downward positive) varying linearly from start at x = from to end at x = to.
struct DistributedLoad {
    double from = 0;
    double to = 0;
    double start = 0;
    double end = 0;

    friend bool operator==(const DistributedLoad &, const DistributedLoad &) = default;
};

using Load = std::variant<PointLoad, MomentLoad, DistributedLoad>;

struct Beam {
    double span = 0; // L, mm
    double E = 0; // N/mm²
    double I = 0; // mm⁴
    std::vector<BeamSupport> supports;
    std::vector<Load> loads; // superposed

    friend bool operator==(const Beam &, const Beam &) = default;
};

// The supports of the load diagrams: a cantilever fixed at x = L and free at x = 0, a simply
// supported beam pinned at both ends, or both ends fixed.
std::vector<BeamSupport> SupportsOf(Support support, double span);

// The part of a beam that keeps it from being solved, so that a table can mark the cell and a
// file can name the field.
enum class BeamField {
    Span,
    E,
    I,
    Supports, // the supports as a whole: none, or a mechanism
    SupportX,
    SupportVertical, // the spring's stiffness
    SupportRotation,
    LoadPosition, // of a point or moment load
    LoadValue, // its force or moment
    LoadFrom,
    LoadTo,
    LoadStart,
    LoadEnd,
};

struct BeamFault {
    BeamField field = BeamField::Span;
    int index = -1; // of the support or load, -1 for the beam's own fields and Supports
    QString message; // why, for the user
};

// The first number that is not what it must be: L, E, I and springs positive and finite, every
// support and load on the beam, two supports never at one x, a distributed load's end to the
// right of its start, every value finite.
std::optional<BeamFault> InvalidPart(const Beam &beam);

// Whether the supports let the beam move without bending: no restraint at all, nothing that
// holds it vertically, or the vertical held at one x only with every rotation free. Assumes
// InvalidPart found nothing.
std::optional<BeamFault> Mechanism(const Beam &beam);

// Two neighbouring supports so close beside the lengths next to them that the solve could not
// carry the answer's digits.
std::optional<BeamFault> CloseSupports(const Beam &beam);

// InvalidPart, then Mechanism, then CloseSupports.
std::optional<BeamFault> FaultOf(const Beam &beam);

// What a support gives the beam: its force N upward, and its couple N·mm clockwise, the jump of
// M at the support, 0 where the rotation is free.
struct Reaction {
    double x = 0;
    double force = 0;
    double moment = 0;
};

// The beam at one x. The slope is in radians; Degrees() turns it into degrees for display.
struct BeamPoint {
    double x = 0; // mm
    double deflection = 0; // y, mm
    double slope = 0; // θ, rad
    double shear = 0; // V, N
    double moment = 0; // M, N·mm
};

// c₀ + c₁·t + c₂·t² + …, by Horner's rule.
template<std::size_t N> double PolynomialValue(const std::array<double, N> &c, double t)
{
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;)
        sum = sum * t + c[i];
    return sum;
}

// A straight line y = y0 + slope·(x − x0), mm, as a span's chord.
struct Line {
    double x0 = 0;
    double y0 = 0;
    double slope = 0;
};

enum class EnvelopeOf { Shear, Moment, Deflection };

// A solved beam: between two consecutive places where something acts (a load, a load's end, a
// support) each quantity is one polynomial, held as its values at the piece's left end.
class BeamSolution {
public:
    const Beam &beam() const { return m_beam; }
    // One per support, in the order of beam().supports.
    const std::vector<Reaction> &reactions() const { return m_reactions; }

    // Values for 0 ≤ x ≤ L; a position outside the span is the caller's to refuse.
    // at: the limit from the right, the value just right of a load at x; at x = L the limit from
    // the left, so that both ends give the end section itself.
    BeamPoint at(double x) const;
    // The limit from the left, the value just left of a load at x; at x = 0 from the right.
    BeamPoint fromLeft(double x) const;
    double shear(double x) const;
    double shearFromLeft(double x) const;
    double moment(double x) const;
    double slope(double x) const;
    double deflection(double x) const;

    // One piece: w and dw/dx at its left end, and V, M, E·I·θ and E·I·y as polynomials in
    // t = x − from, lowest power first, so that a value is a few multiplications.
    struct Piece {
        double from = 0;
        double to = 0;
        double intensity = 0; // w, N/mm
        double gradient = 0; // dw/dx, N/mm²
        std::array<double, 3> shear {};
        std::array<double, 4> moment {};
        std::array<double, 5> slopeEI {};
        std::array<double, 6> deflectionEI {};
    };
    const std::vector<Piece> &pieces() const { return m_pieces; }
    // The pieces that share a point with from ≤ x ≤ to, found by halving: a walk along a part of
    // the beam costs its own pieces only.
    std::span<const Piece> piecesOn(double from, double to) const;
    BeamPoint evaluate(const Piece &piece, double x) const;

private:
    friend std::optional<BeamSolution> Solve(const Beam &beam);
    friend BeamSolution Superpose(std::span<const std::pair<double, const BeamSolution *>> parts);
    friend std::vector<BeamSolution> Envelopes(const BeamSolution &base,
        std::span<const BeamSolution *const> parts, std::span<const EnvelopeOf> quantities,
        double from, double to, std::span<const Line> lines);
    BeamSolution() = default;

    Beam m_beam;
    std::vector<Piece> m_pieces; // ascending, from x = 0 to L
    std::vector<Reaction> m_reactions;
};

// Nothing when FaultOf finds a fault or the solution is not finite.
std::optional<BeamSolution> Solve(const Beam &beam);

// The sum of solutions of one frame (span, E, I and supports), each times its factor: since the
// beam is linear, every value, reaction and piece is the sum of theirs, exact to rounding, and
// the loads are theirs scaled. At least one part; a single part of factor 1 is itself.
BeamSolution Superpose(std::span<const std::pair<double, const BeamSolution *>> parts);

// For each quantity, the largest ([2q]) and the smallest ([2q + 1]) of base plus any of the parts
// at every x from from to to: pieces on each of which the parts whose value there is positive (or
// negative) are added to base, cut at the zeros of each part's value, so that every piece is a
// real sum of solutions and its extremes are those of the envelope, exactly. With Deflection
// among them each solution is measured from its own line, lines[0] base's and then the parts' in
// order. All share base's frame; the loads and reactions are base's.
std::vector<BeamSolution> Envelopes(const BeamSolution &base,
    std::span<const BeamSolution *const> parts, std::span<const EnvelopeOf> quantities, double from,
    double to, std::span<const Line> lines = {});

// `points` values evenly spaced from x = 0 to x = L, both ends included; fewer than two give
// nothing.
std::vector<BeamPoint> Sample(const BeamSolution &solution, int points);

// One value of a quantity: where it is and its signed value there.
struct Extreme {
    double x = 0;
    double value = 0;
};

// Exact extremes, found on each piece among its ends and the zeros of the quantity's derivative
// (θ = 0 for y, M = 0 for θ, V = 0 for M, w = 0 for V), not only at sample points. Where a
// quantity jumps (V at a point load, M at a couple) both sides are taken. Each Extreme is the
// first place of the largest magnitude; places holds every place that reaches it, x ascending
// and the left side first, so that a tie such as ±P·L/8 of a fixed-fixed beam names each one.
struct BeamExtremes {
    Extreme deflection;
    Extreme slope; // the tangent slope, rad
    Extreme shear;
    Extreme moment;
    struct Places {
        std::vector<Extreme> deflection, slope, shear, moment;
    } places;
};

// forcesOnly: V and M only, θ and y left at 0, as a check of stresses asks.
BeamExtremes FindExtremes(const BeamSolution &solution, bool forcesOnly = false);

// The largest |y(x) − (y0 + slope·(x − x0))| on from ≤ x ≤ to, signed as y: the deflection
// measured from a straight line, as a span's is from the chord between its supports. Exact, by
// the zeros of θ − slope on each piece.
Extreme LargestDeflectionFrom(
    const BeamSolution &solution, double from, double to, double x0, double y0, double slope);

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

// The beam of a load case on SupportsOf its support: the load in kg made newtons with Gravity,
// a point load at the free end x = 0 of a cantilever or at mid-span otherwise, or a uniform load
// over the span; the self weight as a further uniform load S·g/L over the span.
Beam DesignBeam(const LoadCaseInfo &loadCase, const DesignInputs &inputs);
