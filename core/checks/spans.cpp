#include "core/checks/spans.h"

#include <algorithm>
#include <cmath>

namespace {

// The x of every support; with holdsVertical, of those that hold the vertical movement only.
std::vector<double> SupportPlaces(const Beam &beam, bool holdsVertical)
{
    std::vector<double> places;
    for (const BeamSupport &s : beam.supports) {
        if (!holdsVertical || s.vertical.hold != Hold::Free)
            places.push_back(s.x);
    }
    std::ranges::sort(places);
    return places;
}

} // namespace

std::vector<Stretch> StretchesOf(const Beam &beam)
{
    const std::vector<double> holds = SupportPlaces(beam, true);
    std::vector<Stretch> stretches;
    if (holds.empty())
        return stretches;
    if (holds.front() > 0)
        stretches.push_back({StretchKind::Overhang, 0, holds.front()});
    for (std::size_t i = 1; i < holds.size(); ++i)
        stretches.push_back({StretchKind::Span, holds[i - 1], holds[i]});
    if (holds.back() < beam.span)
        stretches.push_back({StretchKind::Overhang, holds.back(), beam.span});
    return stretches;
}

double DefaultLimitRatio(StretchKind kind)
{
    return kind == StretchKind::Span ? 300 : 250;
}

std::vector<StretchDeflection> StretchDeflections(const BeamSolution &solution)
{
    std::vector<StretchDeflection> result;
    for (const Stretch &s : StretchesOf(solution.beam())) {
        const Line line = StretchLine(solution, s);
        result.push_back(
            {s, LargestDeflectionFrom(solution, s.from, s.to, line.x0, line.y0, line.slope)});
    }
    return result;
}

Line StretchLine(const BeamSolution &solution, const Stretch &s)
{
    if (s.kind == StretchKind::Span) {
        const double yFrom = solution.deflection(s.from);
        return {s.from, yFrom, (solution.deflection(s.to) - yFrom) / s.length()};
    }
    // the overhang's support is its end that lies on a support
    const double support = s.from == 0 ? s.to : s.from;
    return {support, solution.deflection(support), 0};
}

bool UsableSpacing(const Beam &beam, std::optional<double> spacing)
{
    return !spacing
        || (std::isfinite(*spacing) && *spacing > 0 && beam.span / *spacing <= MostBracedLengths);
}

std::vector<BracedLength> BracedLengths(const Beam &beam, std::optional<double> spacing)
{
    if (!UsableSpacing(beam, spacing))
        spacing.reset();
    const std::vector<double> supports = SupportPlaces(beam, false);
    std::vector<BracedLength> lengths;
    // From the support at `at` towards `end`, a brace every spacing.
    const auto walk = [&](double at, double end, bool freeEnd) {
        const double total = std::abs(end - at);
        const double step = spacing && *spacing < total ? *spacing : total;
        const double direction = end > at ? 1 : -1;
        const int count = std::max(1, int(std::ceil(total / step - 1e-9)));
        for (int k = 0; k < count; ++k) {
            const double a = at + direction * k * step;
            const double b = k + 1 == count ? end : at + direction * (k + 1) * step;
            lengths.push_back({std::min(a, b), std::max(a, b), freeEnd && k + 1 == count});
        }
    };
    if (supports.empty()) {
        lengths.push_back({0, beam.span, true});
        return lengths;
    }
    if (supports.front() > 0)
        walk(supports.front(), 0, true);
    for (std::size_t i = 1; i < supports.size(); ++i)
        walk(supports[i - 1], supports[i], false);
    if (supports.back() < beam.span)
        walk(supports.back(), beam.span, true);
    std::ranges::sort(lengths, {}, &BracedLength::from);
    return lengths;
}
