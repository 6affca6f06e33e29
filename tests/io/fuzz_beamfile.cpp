#include "core/beam.h"
#include "io/beamfile.h"
#include "io/wholefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken property names itself before the abort, which libFuzzer reports with the input.
void Require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz_beamfile: %s\n", property);
    std::abort();
}

// V and M are the solve's own numbers, so they are always finite. y and θ are its E·I·y and
// E·I·θ over E·I: from E·I ≥ 1 N·mm² the quotient is no larger than what the solve keeps finite,
// but a smaller E·I (E = 1e-320 is valid) can make the quotient alone overflow, which is the
// input's range and no fault. There y and θ may be infinite, never NaN.
constexpr double LeastEIOfFiniteMovements = 1;

void RequireFinite(const BeamPoint &p, bool movementsFinite)
{
    Require(std::isfinite(p.x) && std::isfinite(p.shear) && std::isfinite(p.moment),
        "x, V and M of a solved beam are finite");
    Require(!std::isnan(p.deflection) && !std::isnan(p.slope), "y and theta are not NaN");
    Require(!movementsFinite || (std::isfinite(p.deflection) && std::isfinite(p.slope)),
        "y and theta of a solved beam with E*I >= 1 are finite");
}

// Every place of an extreme is on the beam; its value is finite where finite says so.
void RequireFinite(const std::vector<Extreme> &places, bool finite)
{
    for (const Extreme &e : places) {
        Require(std::isfinite(e.x) && !std::isnan(e.value), "an extreme has a place and a value");
        Require(!finite || std::isfinite(e.value), "an extreme is finite");
    }
}

// ΣF = 0 and ΣM = 0 about x = 0 to 1e-9 of the sizes of what acts; a couple counts as a force of
// its moment over the span, since couples alone are held by forces of that size. A linear
// distributed load is two triangles, w1·h/2 at h/3 and w2·h/2 at 2·h/3, so that opposite
// intensities count by their size.
bool InEquilibrium(const BeamSolution &solution)
{
    const Beam &beam = solution.beam();
    const double L = beam.span;
    double force = 0, moment = 0, size = 0; // upward, clockwise
    const auto add = [&](double f, double x, double c) {
        force += f;
        moment += c - f * x;
        size += std::abs(f) + std::abs(c) / L;
    };
    for (const Reaction &r : solution.reactions())
        add(r.force, r.x, r.moment);
    for (const Load &load : beam.loads) {
        if (const auto *point = std::get_if<PointLoad>(&load)) {
            add(-point->force, point->position, 0);
        } else if (const auto *couple = std::get_if<MomentLoad>(&load)) {
            add(0, couple->position, couple->moment);
        } else {
            const auto &d = std::get<DistributedLoad>(load);
            const double h = d.to - d.from;
            add(-d.start * h / 2, d.from + h / 3, 0);
            add(-d.end * h / 2, d.from + 2 * h / 3, 0);
        }
    }
    constexpr double Tolerance = 1e-9;
    return std::abs(force) <= Tolerance * size && std::abs(moment) <= Tolerance * size * L;
}

void CheckSolution(const BeamSolution &solution)
{
    const Beam &beam = solution.beam();
    const bool movementsFinite = beam.E * beam.I >= LeastEIOfFiniteMovements;
    Require(solution.reactions().size() == beam.supports.size(), "one reaction per support");
    for (const Reaction &r : solution.reactions())
        Require(std::isfinite(r.force) && std::isfinite(r.moment), "the reactions are finite");
    Require(InEquilibrium(solution), "the reactions hold the loads in equilibrium");
    const std::vector<BeamPoint> points = Sample(solution, 11);
    Require(points.size() == 11, "Sample gives 11 points");
    for (const BeamPoint &p : points)
        RequireFinite(p, movementsFinite);
    const BeamExtremes extremes = FindExtremes(solution);
    const BeamExtremes::Places &places = extremes.places;
    RequireFinite({extremes.deflection}, movementsFinite);
    RequireFinite(places.deflection, movementsFinite);
    RequireFinite({extremes.slope}, movementsFinite);
    RequireFinite(places.slope, movementsFinite);
    RequireFinite({extremes.shear, extremes.moment}, true);
    RequireFinite(places.shear, true);
    RequireFinite(places.moment, true);
}

} // namespace

// Any bytes the reader takes either fail with a reason and no file, or give a file that a save
// and a second read keep unchanged; a beam that can stand solves to finite values in
// equilibrium, or is refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // LoadBeamFile refuses a larger file before decoding it.
    if (size > std::size_t(LargestReadFile))
        return -1;
    const DecodedBeamFile decoded
        = DecodeBeamFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!decoded.error.isEmpty()) {
        Require(decoded.file == BeamFile(), "a refused file gives nothing");
        return 0;
    }
    const DecodedBeamFile again = DecodeBeamFile(EncodeBeamFile(decoded.file));
    Require(again.error.isEmpty(), "a saved file reads again");
    Require(again.file == decoded.file, "a saved file reads as the same file");

    if (FaultOf(decoded.file.beam))
        return 0;
    if (const std::optional<BeamSolution> solution = Solve(decoded.file.beam))
        CheckSolution(*solution);
    // the cases solved apart, superposed and enveloped for every combination and pattern
    if (decoded.file.loading) {
        const BeamAnalysis analysis = AnalyseBeam(
            RecordOfBeamFile(decoded.file, std::nullopt), SettingsOfBeamFile(decoded.file));
        Require(analysis.solution.has_value() == !analysis.combinations.empty(),
            "a solved beam has its combinations");
        Require(!analysis.solution || analysis.governing >= 0, "one combination governs");
    }
    return 0;
}
