#include "core/beam.h"

#include "core/constants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace {

// Sums over the loads of their singularity-function terms at x, with d = ⟨x − a⟩:
// V, M, E·I·θ and E·I·y terms of a point load P·d⁰, P·d, P·d²/2, P·d³/6, and of a uniform load
// q the same integrated once more, its end subtracted as a negative load.
struct LoadTerms {
    double shear = 0;
    double moment = 0;
    double slope = 0;
    double deflection = 0;
};

LoadTerms loadTerms(const std::vector<Load> &loads, double x, bool loadsAtXCounted)
{
    LoadTerms sum;
    for (const Load &load : loads) {
        if (const auto *point = std::get_if<PointLoad>(&load)) {
            const double d = x - point->position;
            if (d > 0 || (d == 0 && loadsAtXCounted)) {
                const double P = point->force;
                sum.shear += P;
                sum.moment += P * d;
                sum.slope += P * d * d / 2;
                sum.deflection += P * d * d * d / 6;
            }
            continue;
        }
        const auto &uniform = std::get<UniformLoad>(load);
        const double d1 = std::max(x - uniform.from, 0.0);
        const double d2 = std::max(x - uniform.to, 0.0);
        if (d1 == 0)
            continue;
        // Factored differences of powers: past the load's end they keep its length exact.
        const double q = uniform.intensity;
        const double length = d1 - d2;
        sum.shear += q * length;
        sum.moment += q * length * (d1 + d2) / 2;
        sum.slope += q * length * (d1 * d1 + d1 * d2 + d2 * d2) / 6;
        sum.deflection += q * length * (d1 + d2) * (d1 * d1 + d2 * d2) / 24;
    }
    return sum;
}

bool positiveFinite(double value)
{
    return std::isfinite(value) && value > 0;
}

bool loadFits(const Load &load, double span)
{
    const auto within = [span](double x) { return std::isfinite(x) && x >= 0 && x <= span; };
    if (const auto *point = std::get_if<PointLoad>(&load))
        return std::isfinite(point->force) && within(point->position);
    const auto &uniform = std::get<UniformLoad>(load);
    return std::isfinite(uniform.intensity) && within(uniform.from) && within(uniform.to)
        && uniform.from <= uniform.to;
}

// One end condition at x = L: coefficients on (V(0), M(0), E·I·θ(0), E·I·y(0)) and the loads'
// part, the condition reading row · unknowns + constant = 0.
struct Condition {
    std::array<double, 4> row;
    double constant;
};

enum Unknown { Shear0, Moment0, Slope0, Deflection0 };

// Magnitudes closer than this count as equal, so that rounding does not move an extreme to the
// mirror point of a symmetric beam.
constexpr double TieTolerance = 1e-14;

} // namespace

SupportEnds EndsOf(Support support)
{
    switch (support) {
    case Support::Cantilever:
        return {EndFixity::Free, EndFixity::Fixed};
    case Support::SimplySupported:
        return {EndFixity::Pinned, EndFixity::Pinned};
    case Support::FixedFixed:
        return {EndFixity::Fixed, EndFixity::Fixed};
    }
    return {EndFixity::Free, EndFixity::Free};
}

BeamPoint BeamSolution::evaluate(double x, bool loadsAtXCounted) const
{
    const LoadTerms loads = loadTerms(m_beam.loads, x, loadsAtXCounted);
    const double EI = m_beam.E * m_beam.I;
    BeamPoint p;
    p.x = x;
    p.shear = m_shear0 - loads.shear;
    p.moment = m_moment0 + m_shear0 * x - loads.moment;
    // E·I·y'' = −M with y downward.
    const double slopeEI = m_slope0EI - (m_moment0 * x + m_shear0 * x * x / 2) + loads.slope;
    const double deflectionEI = m_deflection0EI + m_slope0EI * x
        - (m_moment0 * x * x / 2 + m_shear0 * x * x * x / 6) + loads.deflection;
    p.slope = slopeEI / EI;
    p.deflection = deflectionEI / EI;
    return p;
}

BeamPoint BeamSolution::at(double x) const
{
    return evaluate(x, x < m_beam.span);
}

double BeamSolution::shear(double x) const
{
    return at(x).shear;
}

double BeamSolution::shearFromLeft(double x) const
{
    return evaluate(x, x <= 0).shear;
}

double BeamSolution::moment(double x) const
{
    return at(x).moment;
}

double BeamSolution::slope(double x) const
{
    return at(x).slope;
}

double BeamSolution::deflection(double x) const
{
    return at(x).deflection;
}

std::optional<BeamSolution> Solve(const Beam &beam)
{
    const double L = beam.span;
    if (!positiveFinite(L) || !positiveFinite(beam.E) || !positiveFinite(beam.I)
        || !positiveFinite(beam.E * beam.I))
        return std::nullopt;
    if (!std::all_of(beam.loads.begin(), beam.loads.end(),
            [L](const Load &load) { return loadFits(load, L); }))
        return std::nullopt;

    // Every load counted at L: the right end sees them all.
    const LoadTerms atL = loadTerms(beam.loads, L, true);
    const Condition shearAtL {{1, 0, 0, 0}, -atL.shear};
    const Condition momentAtL {{L, 1, 0, 0}, -atL.moment};
    const Condition slopeAtL {{-L * L / 2, -L, 1, 0}, atL.slope};
    const Condition deflectionAtL {{-L * L * L / 6, -L * L / 2, L, 1}, atL.deflection};

    // The left end fixes two of the four starting values at zero; the other two are unknown.
    const SupportEnds ends = EndsOf(beam.support);
    std::array<Unknown, 2> unknowns {};
    switch (ends.left) {
    case EndFixity::Free:
        unknowns = {Slope0, Deflection0};
        break;
    case EndFixity::Pinned:
        unknowns = {Shear0, Slope0};
        break;
    case EndFixity::Fixed:
        unknowns = {Shear0, Moment0};
        break;
    }
    std::array<Condition, 2> conditions {};
    switch (ends.right) {
    case EndFixity::Free:
        conditions = {shearAtL, momentAtL};
        break;
    case EndFixity::Pinned:
        conditions = {momentAtL, deflectionAtL};
        break;
    case EndFixity::Fixed:
        conditions = {slopeAtL, deflectionAtL};
        break;
    }

    // Cramer's rule on the two conditions.
    const double a11 = conditions[0].row[unknowns[0]];
    const double a12 = conditions[0].row[unknowns[1]];
    const double a21 = conditions[1].row[unknowns[0]];
    const double a22 = conditions[1].row[unknowns[1]];
    const double b1 = -conditions[0].constant;
    const double b2 = -conditions[1].constant;
    const double det = a11 * a22 - a12 * a21;
    if (det == 0)
        return std::nullopt; // a mechanism: the ends do not hold the beam
    std::array<double, 4> start {};
    start[unknowns[0]] = (b1 * a22 - a12 * b2) / det;
    start[unknowns[1]] = (a11 * b2 - b1 * a21) / det;

    BeamSolution solution;
    solution.m_beam = beam;
    solution.m_shear0 = start[Shear0];
    solution.m_moment0 = start[Moment0];
    solution.m_slope0EI = start[Slope0];
    solution.m_deflection0EI = start[Deflection0];
    solution.m_left = {start[Shear0], start[Moment0]};
    solution.m_right = {atL.shear - start[Shear0], solution.evaluate(L, true).moment};
    if (!std::all_of(start.begin(), start.end(), [](double v) { return std::isfinite(v); })
        || !std::isfinite(solution.m_right.force) || !std::isfinite(solution.m_right.moment))
        return std::nullopt;
    return solution;
}

std::vector<BeamPoint> Sample(const BeamSolution &solution, int points)
{
    if (points < 2)
        return {};
    const double L = solution.beam().span;
    std::vector<BeamPoint> samples;
    samples.reserve(std::size_t(points));
    for (int i = 0; i < points - 1; ++i)
        samples.push_back(solution.at(L * double(i) / double(points - 1)));
    samples.push_back(solution.at(L));
    return samples;
}

namespace {

// Between two load points every quantity is a polynomial in x, so each is monotone between the
// zeros of its derivative: its own zeros are found by bisection between those.
class ExtremeFinder {
public:
    explicit ExtremeFinder(const BeamSolution &solution)
        : m_solution(solution)
    {
    }

    BeamExtremes find() const
    {
        BeamExtremes extremes;
        const std::vector<double> breaks = breakpoints();
        std::vector<double> deflectionCandidates = breaks;
        std::vector<double> slopeCandidates = breaks;
        std::vector<double> momentCandidates = breaks;
        for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
            const double a = breaks[i];
            const double b = breaks[i + 1];
            const std::vector<double> shearZeros = zeros(&BeamPoint::shear, a, b, {});
            const std::vector<double> momentZeros = zeros(&BeamPoint::moment, a, b, shearZeros);
            const std::vector<double> slopeZeros = zeros(&BeamPoint::slope, a, b, momentZeros);
            momentCandidates.insert(momentCandidates.end(), shearZeros.begin(), shearZeros.end());
            slopeCandidates.insert(slopeCandidates.end(), momentZeros.begin(), momentZeros.end());
            deflectionCandidates.insert(
                deflectionCandidates.end(), slopeZeros.begin(), slopeZeros.end());
        }
        extremes.deflection = largest(&BeamPoint::deflection, deflectionCandidates);
        extremes.slope = largest(&BeamPoint::slope, slopeCandidates);
        extremes.moment = largest(&BeamPoint::moment, momentCandidates);
        for (const double x : breaks) {
            consider(extremes.shear, {x, m_solution.shearFromLeft(x)});
            consider(extremes.shear, {x, m_solution.shear(x)});
        }
        return extremes;
    }

private:
    using Quantity = double BeamPoint::*;

    std::vector<double> breakpoints() const
    {
        const Beam &beam = m_solution.beam();
        std::vector<double> breaks {0.0, beam.span};
        for (const Load &load : beam.loads) {
            if (const auto *point = std::get_if<PointLoad>(&load)) {
                breaks.push_back(point->position);
            } else {
                const auto &uniform = std::get<UniformLoad>(load);
                breaks.push_back(uniform.from);
                breaks.push_back(uniform.to);
            }
        }
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
        return breaks;
    }

    // At a point load the quantity of the piece ending there is the limit from the left.
    double leftLimit(Quantity quantity, double x) const
    {
        return quantity == &BeamPoint::shear ? m_solution.shearFromLeft(x)
                                             : m_solution.at(x).*quantity;
    }

    // The zeros of a quantity in (a, b) where its sign changes, given the zeros of its
    // derivative there (sorted), between which it is monotone.
    std::vector<double> zeros(
        Quantity quantity, double a, double b, const std::vector<double> &turns) const
    {
        std::vector<double> ends {a};
        ends.insert(ends.end(), turns.begin(), turns.end());
        ends.push_back(b);
        std::vector<double> found;
        for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
            double lo = ends[i];
            double hi = ends[i + 1];
            double fLo = m_solution.at(lo).*quantity;
            const double fHi = hi < b ? m_solution.at(hi).*quantity : leftLimit(quantity, hi);
            if (fLo == 0) {
                if (lo > a)
                    found.push_back(lo);
                continue;
            }
            if (fHi == 0 || std::signbit(fLo) == std::signbit(fHi))
                continue;
            // Halving stops when the interval is one double wide; the cap only bounds the
            // walk through tiny numbers near x = 0, far past the precision of any span.
            for (int step = 0; step < 200; ++step) {
                const double mid = lo + (hi - lo) / 2;
                if (mid <= lo || mid >= hi)
                    break;
                const double fMid = m_solution.at(mid).*quantity;
                if (fMid == 0) {
                    lo = hi = mid;
                    break;
                }
                if (std::signbit(fMid) == std::signbit(fLo)) {
                    lo = mid;
                    fLo = fMid;
                } else {
                    hi = mid;
                }
            }
            found.push_back(lo);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static void consider(Extreme &best, Extreme candidate)
    {
        if (std::abs(candidate.value) > std::abs(best.value) * (1 + TieTolerance))
            best = candidate;
    }

    Extreme largest(Quantity quantity, std::vector<double> xs) const
    {
        std::sort(xs.begin(), xs.end());
        Extreme best;
        for (const double x : xs)
            consider(best, {x, m_solution.at(x).*quantity});
        return best;
    }

    const BeamSolution &m_solution;
};

} // namespace

BeamExtremes FindExtremes(const BeamSolution &solution)
{
    return ExtremeFinder(solution).find();
}

Beam DesignBeam(const LoadCaseInfo &loadCase, const DesignInputs &inputs)
{
    const Support support = loadCase.support;
    Beam beam {support, inputs.span, inputs.E, inputs.I, {}};
    const double load = inputs.load * Gravity;
    if (loadCase.distributed)
        beam.loads.push_back(UniformLoad {load, 0, inputs.span});
    else
        beam.loads.push_back(
            PointLoad {load, support == Support::Cantilever ? 0 : inputs.span / 2});
    if (inputs.selfWeight != 0)
        beam.loads.push_back(
            UniformLoad {inputs.selfWeight * Gravity / inputs.span, 0, inputs.span});
    return beam;
}
