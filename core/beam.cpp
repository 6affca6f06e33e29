#include "core/beam.h"

#include "core/constants.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// What changes going past one x: V by a force, M by a couple, w and dw/dx where a distributed
// load starts or ends.
struct Jump {
    double shear = 0;
    double moment = 0;
    double intensity = 0;
    double gradient = 0;
};

// Every x where something acts, ascending and distinct, from 0 to L, with its jump.
struct Breaks {
    std::vector<double> x;
    std::vector<Jump> jumps;

    std::size_t indexOf(double position) const
    {
        return std::size_t(std::lower_bound(x.begin(), x.end(), position) - x.begin());
    }
    Jump &at(double position) { return jumps[indexOf(position)]; }
};

double LoadPosition(const Load &load)
{
    if (const auto *point = std::get_if<PointLoad>(&load))
        return point->position;
    if (const auto *moment = std::get_if<MomentLoad>(&load))
        return moment->position;
    return std::get<DistributedLoad>(load).from;
}

Breaks BreaksOf(const Beam &beam)
{
    Breaks breaks;
    breaks.x.reserve(beam.supports.size() + beam.loads.size() * 2 + 2);
    breaks.x = {0, beam.span};
    for (const BeamSupport &support : beam.supports)
        breaks.x.push_back(support.x);
    for (const Load &load : beam.loads) {
        breaks.x.push_back(LoadPosition(load));
        if (const auto *distributed = std::get_if<DistributedLoad>(&load))
            breaks.x.push_back(distributed->to);
    }
    std::sort(breaks.x.begin(), breaks.x.end());
    breaks.x.erase(std::unique(breaks.x.begin(), breaks.x.end()), breaks.x.end());
    breaks.jumps.resize(breaks.x.size());
    for (const Load &load : beam.loads) {
        if (const auto *point = std::get_if<PointLoad>(&load)) {
            breaks.at(point->position).shear -= point->force;
        } else if (const auto *moment = std::get_if<MomentLoad>(&load)) {
            breaks.at(moment->position).moment += moment->moment;
        } else {
            const auto &d = std::get<DistributedLoad>(load);
            const double gradient = (d.end - d.start) / (d.to - d.from);
            Jump &start = breaks.at(d.from);
            start.intensity += d.start;
            start.gradient += gradient;
            Jump &end = breaks.at(d.to);
            end.intensity -= d.end;
            end.gradient -= gradient;
        }
    }
    return breaks;
}

using Piece = BeamSolution::Piece;

// The values just right of one x: V, M, E·I·θ, E·I·y, w and dw/dx.
struct State {
    double shear = 0;
    double moment = 0;
    double slopeEI = 0;
    double deflectionEI = 0;
    double intensity = 0;
    double gradient = 0;
};

// V' = −w, M' = V, (E·I·θ)' = −M, (E·I·y)' = E·I·θ, integrated from the state at from.
Piece PieceOf(const State &s, double from, double to)
{
    const double w = s.intensity;
    const double g = s.gradient;
    return {from, to, w, g, {s.shear, -w, -g / 2}, {s.moment, s.shear, -w / 2, -g / 6},
        {s.slopeEI, -s.moment, -s.shear / 2, w / 6, g / 24},
        {s.deflectionEI, s.slopeEI, -s.moment / 2, -s.shear / 6, w / 24, g / 120}};
}

template<std::size_t N> double ValueOf(const std::array<double, N> &c, double t)
{
    return PolynomialValue(c, t);
}

// The piece's values at x = to, before anything acting there.
State Advance(const Piece &p, double to)
{
    const double t = to - p.from;
    return {ValueOf(p.shear, t), ValueOf(p.moment, t), ValueOf(p.slopeEI, t),
        ValueOf(p.deflectionEI, t), p.intensity + p.gradient * t, p.gradient};
}

// The breaks of one more solution on from…to merged into breaks, which are in order as each
// solution's are: merged, not sorted again.
void MergeBreaks(std::vector<double> &breaks, const BeamSolution &solution, double from, double to,
    std::vector<double> &one, std::vector<double> &merged)
{
    one.clear();
    for (const BeamSolution::Piece &piece : solution.piecesOn(from, to)) {
        if (piece.from > from && piece.from < to)
            one.push_back(piece.from);
    }
    merged.clear();
    std::merge(breaks.begin(), breaks.end(), one.begin(), one.end(), std::back_inserter(merged));
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    breaks.swap(merged);
}

// The values at x on the piece, exactly its own at its left end.
State StateAt(const Piece &p, double x)
{
    if (p.from == x)
        return {p.shear[0], p.moment[0], p.slopeEI[0], p.deflectionEI[0], p.intensity, p.gradient};
    return Advance(p, x);
}

void Add(State &sum, const State &s, double factor = 1)
{
    sum.shear += factor * s.shear;
    sum.moment += factor * s.moment;
    sum.slopeEI += factor * s.slopeEI;
    sum.deflectionEI += factor * s.deflectionEI;
    sum.intensity += factor * s.intensity;
    sum.gradient += factor * s.gradient;
}

template<std::size_t N> bool AllFinite(const std::array<double, N> &c)
{
    return std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); });
}

bool IsFinite(const Piece &p)
{
    return std::isfinite(p.intensity) && std::isfinite(p.gradient) && AllFinite(p.shear)
        && AllFinite(p.moment) && AllFinite(p.slopeEI) && AllFinite(p.deflectionEI);
}

std::optional<QString> FiniteFault(double value)
{
    return std::isfinite(value) ? std::nullopt : std::optional(Messages::NotFinite());
}

std::optional<QString> PositiveFault(double value)
{
    if (!std::isfinite(value))
        return Messages::NotFinite();
    return value > 0 ? std::nullopt : std::optional(Messages::NotPositive());
}

std::optional<QString> PositionFault(double x, double span)
{
    if (!std::isfinite(x))
        return Messages::NotFinite();
    return x >= 0 && x <= span ? std::nullopt : std::optional(Messages::OutsideBeam());
}

std::optional<QString> RestraintFault(const Restraint &restraint)
{
    return restraint.hold == Hold::Spring ? PositiveFault(restraint.stiffness) : std::nullopt;
}

// The first field of one load that is not as it must be.
std::optional<BeamFault> LoadFault(const Load &load, int index, double span)
{
    using Check = std::pair<BeamField, std::optional<QString>>;
    const auto first = [index](std::initializer_list<Check> checks) -> std::optional<BeamFault> {
        for (const auto &[field, message] : checks) {
            if (message)
                return BeamFault {field, index, *message};
        }
        return std::nullopt;
    };
    if (const auto *point = std::get_if<PointLoad>(&load))
        return first({{BeamField::LoadPosition, PositionFault(point->position, span)},
            {BeamField::LoadValue, FiniteFault(point->force)}});
    if (const auto *moment = std::get_if<MomentLoad>(&load))
        return first({{BeamField::LoadPosition, PositionFault(moment->position, span)},
            {BeamField::LoadValue, FiniteFault(moment->moment)}});
    const auto &d = std::get<DistributedLoad>(load);
    const std::optional<QString> from = PositionFault(d.from, span);
    std::optional<QString> to = PositionFault(d.to, span);
    if (!from && !to && !(d.to > d.from))
        to = Messages::LoadEndNotRight();
    return first({{BeamField::LoadFrom, from}, {BeamField::LoadTo, to},
        {BeamField::LoadStart, FiniteFault(d.start)}, {BeamField::LoadEnd, FiniteFault(d.end)}});
}

// Magnitudes closer than this count as equal, so that rounding neither hides one of the places
// of a symmetric beam's extreme nor moves the extreme to its mirror point.
constexpr double TieTolerance = 1e-12;

// The system's entries as they are made, row by row, before its band is known.
struct Entries {
    struct Entry {
        std::uint32_t row, column;
        double value;
    };
    std::vector<Entry> a;
    std::vector<double> b;

    std::size_t row(double rightSide)
    {
        b.push_back(rightSide);
        return b.size() - 1;
    }
    void add(std::size_t r, std::size_t column, double value)
    {
        if (value != 0)
            a.push_back({std::uint32_t(r), std::uint32_t(column), value});
    }
};

// A square system in band form, a·u = b, with kl diagonals below the main one and ku above;
// each row keeps the columns from row − kl to row + ku + kl, room for the fill that exchanging
// rows brings.
class BandSystem {
public:
    // The band of the entries, the least that holds them.
    explicit BandSystem(Entries entries)
        : n(entries.b.size())
        , built(std::move(entries))
    {
        for (const Entries::Entry &e : built.a) {
            kl = std::max<std::size_t>(kl, e.row > e.column ? e.row - e.column : 0);
            ku = std::max<std::size_t>(ku, e.column > e.row ? e.column - e.row : 0);
        }
        width = 2 * kl + ku + 1;
        a.resize(n * width);
        for (const Entries::Entry &e : built.a)
            A(e.row, e.column) += e.value;
        b = built.b;
        // the residual reads the entries as summed in the band, row by row
        built.a.clear();
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = r > kl ? r - kl : 0; c <= last(r); ++c)
                built.add(r, c, A(r, c));
        }
    }
    double &A(std::size_t row, std::size_t column) { return a[row * width + column + kl - row]; }
    double &B(std::size_t row) { return b[row]; }
    double u(std::size_t row) const { return b[row]; }

    // Solves for u, left in b: Gaussian elimination with scaled partial pivoting, since the rows
    // mix forces and moments, then u corrected twice by the residual of the system as built, each
    // step winning back digits that elimination lost to rows of very different sizes. Time and
    // memory linear in the size. False when a pivot vanishes.
    bool solve()
    {
        if (!factor())
            return false;
        substitute(b);
        for (int step = 0; step < 2; ++step) {
            std::vector<double> residual = built.b;
            for (const Entries::Entry &e : built.a)
                residual[e.row] -= e.value * b[e.column];
            substitute(residual);
            for (std::size_t r = 0; r < n; ++r)
                b[r] += residual[r];
        }
        return true;
    }

private:
    std::size_t last(std::size_t row) const { return std::min(n - 1, row + ku + kl); }

    // a = P·L·U in place: U on and above the diagonal, L's multipliers below, the exchanges in
    // pivots.
    bool factor()
    {
        std::vector<double> scale(n);
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = r > kl ? r - kl : 0; c <= last(r); ++c)
                scale[r] = std::max(scale[r], std::abs(A(r, c)));
            if (scale[r] == 0)
                return false;
        }
        pivots.resize(n);
        for (std::size_t c = 0; c < n; ++c) {
            const std::size_t lowest = std::min(n - 1, c + kl);
            std::size_t pivot = c;
            for (std::size_t r = c + 1; r <= lowest; ++r) {
                if (std::abs(A(r, c)) / scale[r] > std::abs(A(pivot, c)) / scale[pivot])
                    pivot = r;
            }
            if (A(pivot, c) == 0)
                return false;
            pivots[c] = pivot;
            if (pivot != c) {
                for (std::size_t k = c; k <= last(c); ++k)
                    std::swap(A(pivot, k), A(c, k));
                std::swap(scale[pivot], scale[c]);
            }
            for (std::size_t r = c + 1; r <= lowest; ++r) {
                const double f = A(r, c) / A(c, c);
                A(r, c) = f;
                if (f == 0)
                    continue;
                for (std::size_t k = c + 1; k <= last(c); ++k)
                    A(r, k) -= f * A(c, k);
            }
        }
        return true;
    }

    // x = U⁻¹·L⁻¹·P·x with the factors.
    void substitute(std::vector<double> &x)
    {
        for (std::size_t c = 0; c < n; ++c) {
            std::swap(x[pivots[c]], x[c]);
            for (std::size_t r = c + 1; r <= std::min(n - 1, c + kl); ++r)
                x[r] -= A(r, c) * x[c];
        }
        for (std::size_t c = n; c-- > 0;) {
            double sum = x[c];
            for (std::size_t k = c + 1; k <= last(c); ++k)
                sum -= A(c, k) * x[k];
            x[c] = sum / A(c, c);
        }
    }

    std::size_t n, kl = 0, ku = 0, width = 0;
    Entries built; // the system as built, for the residual
    std::vector<double> a; // the band, by rows
    std::vector<double> b;
    std::vector<std::size_t> pivots;
};

// The places the solution is tied at: both ends and every support. Between two neighbours a
// length carries its loads, and the exact solution along it ties the movements and forces at
// its ends, so that the conditions couple neighbouring places only and the system is banded.
struct Node {
    double x = 0;
    const BeamSupport *support = nullptr;
    std::size_t supportIndex = 0;
    std::size_t breakIndex = 0; // of breaks.x
};

std::vector<Node> NodesOf(const Beam &beam, const Breaks &breaks)
{
    std::vector<Node> nodes;
    for (std::size_t i = 0; i < beam.supports.size(); ++i)
        nodes.push_back({beam.supports[i].x, &beam.supports[i], i});
    for (const double end : {0.0, beam.span}) {
        if (std::none_of(nodes.begin(), nodes.end(), [end](const Node &n) { return n.x == end; }))
            nodes.push_back({end});
    }
    std::sort(nodes.begin(), nodes.end(), [](const Node &a, const Node &b) { return a.x < b.x; });
    for (Node &node : nodes)
        node.breakIndex = breaks.indexOf(node.x);
    return nodes;
}

// Walks the pieces of one length, from breaks.x[from] to breaks.x[to], from the state s just
// right of its left end, visiting each; returns the state just left of its right end.
template<class Visit>
State Walk(const Breaks &breaks, std::size_t from, std::size_t to, State s, Visit visit)
{
    Piece piece = PieceOf(s, breaks.x[from], breaks.x[from + 1]);
    visit(piece);
    for (std::size_t k = from + 1; k < to; ++k) {
        s = Advance(piece, breaks.x[k]);
        const Jump &jump = breaks.jumps[k];
        s.shear += jump.shear;
        s.moment += jump.moment;
        s.intensity += jump.intensity;
        s.gradient += jump.gradient;
        piece = PieceOf(s, breaks.x[k], breaks.x[k + 1]);
        visit(piece);
    }
    return Advance(piece, breaks.x[to]);
}

// One length between two places: its loads' own part, the state they reach just left of its
// right end from rest just right of its left end, and w there.
struct Length {
    double h = 0;
    State start; // w and dw/dx just right of the left end, nothing else
    State rest;
};

// What stands for the reactions of a place: an unknown where a movement is held, a spring's
// stiffness over E·I times the movement (E·I·y, E·I·θ), or nothing.
struct Holds {
    bool force = false, couple = false;
    double forceSpring = 0; // R = forceSpring·E·I·y: k/(E·I)
    double coupleSpring = 0; // C = coupleSpring·E·I·θ: −kθ/(E·I)
};

// Two supports closer than this part of their neighbouring lengths give a system whose
// condition, growing as the cube of the ratio of neighbouring lengths' stiffnesses, would leave
// fewer than four of a double's sixteen digits: (9000)³·2⁻⁵³ ≈ 8·10⁻⁵.
constexpr double LargestLengthRatio = 9000;

// Whether the loads and the reactions balance, ΣV = 0 and ΣM = 0 about x = L, to within
// 10⁻⁹ of the sums of their magnitudes: a solve that lost its digits shows here first.
bool InEquilibrium(const Beam &beam, const std::vector<Reaction> &reactions)
{
    constexpr double Tolerance = 1e-9;
    const double L = beam.span;
    double force = 0, moment = 0, forceScale = 0, momentScale = 0;
    const auto add = [&](double f, double c, double x) { // f upward at x, c clockwise
        force += f;
        moment += f * (L - x) + c;
        forceScale += std::abs(f);
        momentScale += std::abs(f) * L + std::abs(c);
    };
    for (const Reaction &r : reactions)
        add(r.force, r.moment, r.x);
    for (const Load &load : beam.loads) {
        if (const auto *point = std::get_if<PointLoad>(&load)) {
            add(-point->force, 0, point->position);
        } else if (const auto *couple = std::get_if<MomentLoad>(&load)) {
            add(0, couple->moment, couple->position);
        } else {
            // a linear w over h: W = (w1 + w2)·h/2, its moment about x1 (w1 + 2·w2)·h²/6
            const auto &d = std::get<DistributedLoad>(load);
            const double h = d.to - d.from;
            const double W = (d.start + d.end) * h / 2;
            const double aboutStart = (d.start + 2 * d.end) * h * h / 6;
            force -= W;
            moment -= W * (L - d.from) - aboutStart;
            const double size = (std::abs(d.start) + std::abs(d.end)) * h / 2;
            forceScale += size;
            momentScale += size * L;
        }
    }
    // couples alone give forces of the size of their moments over the span
    const double scale = forceScale * L + momentScale;
    return std::abs(force) * L <= Tolerance * scale && std::abs(moment) <= Tolerance * scale;
}

} // namespace

BeamSupport Pin(double x)
{
    return {x, {Hold::Fixed}, {Hold::Free}};
}

BeamSupport FixedEnd(double x)
{
    return {x, {Hold::Fixed}, {Hold::Fixed}};
}

std::vector<BeamSupport> SupportsOf(Support support, double span)
{
    switch (support) {
    case Support::Cantilever:
        return {FixedEnd(span)};
    case Support::SimplySupported:
        return {Pin(0), Pin(span)};
    case Support::FixedFixed:
        return {FixedEnd(0), FixedEnd(span)};
    }
    return {};
}

std::optional<BeamFault> InvalidPart(const Beam &beam)
{
    const double L = beam.span;
    if (const auto message = PositiveFault(L))
        return BeamFault {BeamField::Span, -1, *message};
    if (const auto message = PositiveFault(beam.E))
        return BeamFault {BeamField::E, -1, *message};
    if (const auto message = PositiveFault(beam.I))
        return BeamFault {BeamField::I, -1, *message};
    if (PositiveFault(beam.E * beam.I))
        return BeamFault {BeamField::I, -1, Messages::OutOfRange()};

    std::vector<std::pair<double, int>> byX;
    for (int i = 0; i < int(beam.supports.size()); ++i) {
        const BeamSupport &s = beam.supports[std::size_t(i)];
        if (const auto message = PositionFault(s.x, L))
            return BeamFault {BeamField::SupportX, i, *message};
        if (const auto message = RestraintFault(s.vertical))
            return BeamFault {BeamField::SupportVertical, i, *message};
        if (const auto message = RestraintFault(s.rotation))
            return BeamFault {BeamField::SupportRotation, i, *message};
        byX.emplace_back(s.x, i);
    }
    // Two supports at one x would give the same condition twice.
    std::sort(byX.begin(), byX.end());
    for (std::size_t i = 1; i < byX.size(); ++i) {
        if (byX[i].first == byX[i - 1].first)
            return BeamFault {BeamField::SupportX, byX[i].second, Messages::SupportsAtOneX()};
    }

    for (int i = 0; i < int(beam.loads.size()); ++i) {
        if (auto fault = LoadFault(beam.loads[std::size_t(i)], i, L))
            return fault;
    }
    return std::nullopt;
}

std::optional<BeamFault> Mechanism(const Beam &beam)
{
    const auto held = [](const Restraint &r) { return r.hold != Hold::Free; };
    std::vector<double> vertical;
    bool rotationHeld = false;
    for (const BeamSupport &s : beam.supports) {
        if (held(s.vertical))
            vertical.push_back(s.x);
        rotationHeld = rotationHeld || held(s.rotation);
    }
    if (vertical.empty() && !rotationHeld)
        return BeamFault {BeamField::Supports, -1, Messages::NoSupport()};
    if (vertical.empty())
        return BeamFault {BeamField::Supports, -1, Messages::NoVerticalSupport()};
    if (vertical.size() == 1 && !rotationHeld)
        return BeamFault {
            BeamField::Supports, -1, Messages::Pivot().arg(NumberText::fromDouble(vertical[0]))};
    return std::nullopt;
}

std::optional<BeamFault> CloseSupports(const Beam &beam)
{
    // the places the solve ties, with the support at each (−1 at a free end)
    std::vector<std::pair<double, int>> places;
    for (int i = 0; i < int(beam.supports.size()); ++i)
        places.emplace_back(beam.supports[std::size_t(i)].x, i);
    for (const double end : {0.0, beam.span}) {
        if (std::none_of(
                places.begin(), places.end(), [end](const auto &p) { return p.first == end; }))
            places.emplace_back(end, -1);
    }
    std::sort(places.begin(), places.end());
    for (std::size_t k = 1; k < places.size(); ++k) {
        if (places[k - 1].second < 0 || places[k].second < 0)
            continue;
        const double gap = places[k].first - places[k - 1].first;
        const double before = k >= 2 ? places[k - 1].first - places[k - 2].first : 0;
        const double after = k + 1 < places.size() ? places[k + 1].first - places[k].first : 0;
        if (std::max(before, after) > LargestLengthRatio * gap)
            return BeamFault {BeamField::SupportX, places[k].second,
                Messages::SupportsTooClose().arg(NumberText::fromDouble(places[k - 1].first),
                    NumberText::fromDouble(places[k].first))};
    }
    return std::nullopt;
}

std::optional<BeamFault> FaultOf(const Beam &beam)
{
    if (auto fault = InvalidPart(beam))
        return fault;
    if (auto fault = Mechanism(beam))
        return fault;
    return CloseSupports(beam);
}

std::optional<BeamSolution> Solve(const Beam &beam)
{
    if (FaultOf(beam))
        return std::nullopt;
    const Breaks breaks = BreaksOf(beam);
    const std::vector<Node> nodes = NodesOf(beam, breaks);
    const std::size_t count = nodes.size();
    const double EI = beam.E * beam.I;

    // Each length's loads alone: w carried over the length before, with what starts or ends at
    // its left end.
    std::vector<Length> lengths(count - 1);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const Jump &here = breaks.jumps[nodes[k].breakIndex];
        const State carried = k > 0 ? lengths[k - 1].rest : State {};
        Length &l = lengths[k];
        l.h = nodes[k + 1].x - nodes[k].x;
        l.start
            = {0, 0, 0, 0, carried.intensity + here.intensity, carried.gradient + here.gradient};
        l.rest = Walk(
            breaks, nodes[k].breakIndex, nodes[k + 1].breakIndex, l.start, [](const Piece &) {});
    }

    // The unknowns of place k from first[k]: V, M, E·I·θ and E·I·y just right of it, then the
    // held reactions. Each over a power of the place's shorter length, so that every column is
    // of the size of a force; the rows likewise.
    std::vector<Holds> holds(count);
    std::vector<std::size_t> first(count + 1);
    std::vector<double> scale(count);
    for (std::size_t k = 0; k < count; ++k) {
        Holds &hold = holds[k];
        if (const BeamSupport *s = nodes[k].support) {
            hold.force = s->vertical.hold == Hold::Fixed;
            hold.couple = s->rotation.hold == Hold::Fixed;
            if (s->vertical.hold == Hold::Spring)
                hold.forceSpring = s->vertical.stiffness / EI;
            if (s->rotation.hold == Hold::Spring)
                hold.coupleSpring = -s->rotation.stiffness / EI;
        }
        first[k + 1] = first[k] + 4 + hold.force + hold.couple;
        scale[k] = std::min(k > 0 ? lengths[k - 1].h : lengths[k].h,
            k + 1 < count ? lengths[k].h : lengths[k - 1].h);
    }
    enum Part { V, M, T, Y, Force, Couple };
    const auto column = [&](std::size_t k, Part part) {
        return first[k] + std::size_t(part == Couple && !holds[k].force ? Force : part);
    };
    // the size one unit of an unknown stands for
    const auto unit = [&](std::size_t k, Part part) {
        const double s = scale[k];
        switch (part) {
        case M:
        case Couple:
            return s;
        case T:
            return s * s;
        case Y:
            return s * s * s;
        case V:
        case Force:
            break;
        }
        return 1.0;
    };
    Entries e;
    const auto put = [&](std::size_t r, std::size_t k, Part part, double per) {
        e.add(r, column(k, part), per * unit(k, part));
    };
    // The reactions of place k in its shear row and in its moment row, which is over divisor.
    const auto reactions = [&](std::size_t rv, std::size_t rm, std::size_t k, double divisor) {
        if (holds[k].force)
            put(rv, k, Force, -1);
        else
            put(rv, k, Y, -holds[k].forceSpring);
        if (holds[k].couple)
            put(rm, k, Couple, -1 / divisor);
        else
            put(rm, k, T, -holds[k].coupleSpring / divisor);
    };
    // y = 0 or θ = 0 where the place holds it
    const auto heldMovements = [&](std::size_t k) {
        if (holds[k].force)
            put(e.row(0), k, Y, 1 / unit(k, Y));
        if (holds[k].couple)
            put(e.row(0), k, T, 1 / unit(k, T));
    };

    // Nothing acts left of x = 0: V and M just right of it are its jumps and reactions.
    {
        const Jump &jump = breaks.jumps[nodes[0].breakIndex];
        const double s0 = scale[0];
        const std::size_t rv = e.row(jump.shear), rm = e.row(jump.moment / s0);
        put(rv, 0, V, 1);
        put(rm, 0, M, 1 / s0);
        reactions(rv, rm, 0, s0);
    }
    heldMovements(0);
    // Along each length the state just right of place k becomes that just left of place k + 1
    // (the polynomials of PieceOf), which the jumps and reactions there carry on.
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const Length &l = lengths[k];
        const double h = l.h, h2 = h * h, h3 = h2 * h;
        const Jump &jump = breaks.jumps[nodes[k + 1].breakIndex];
        const std::size_t rv = e.row(l.rest.shear + jump.shear);
        const std::size_t rm = e.row((l.rest.moment + jump.moment) / h);
        const std::size_t rt = e.row(l.rest.slopeEI / h2);
        const std::size_t ry = e.row(l.rest.deflectionEI / h3);
        put(rv, k + 1, V, 1);
        put(rv, k, V, -1);
        put(rm, k + 1, M, 1 / h);
        put(rm, k, M, -1 / h);
        put(rm, k, V, -1);
        put(rt, k + 1, T, 1 / h2);
        put(rt, k, T, -1 / h2);
        put(rt, k, M, 1 / h);
        put(rt, k, V, 0.5);
        put(ry, k + 1, Y, 1 / h3);
        put(ry, k, Y, -1 / h3);
        put(ry, k, T, -1 / h2);
        put(ry, k, M, 0.5 / h);
        put(ry, k, V, 1.0 / 6);
        reactions(rv, rm, k + 1, h);
        heldMovements(k + 1);
    }
    // Nothing acts right of x = L.
    put(e.row(0), count - 1, V, 1);
    put(e.row(0), count - 1, M, 1 / scale[count - 1]);

    if (e.b.size() != first[count])
        return std::nullopt;
    BandSystem system(std::move(e));
    if (!system.solve())
        return std::nullopt;
    const auto value
        = [&](std::size_t k, Part part) { return system.u(column(k, part)) * unit(k, part); };

    BeamSolution solution;
    solution.m_beam = beam;
    solution.m_reactions.resize(beam.supports.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (!nodes[k].support)
            continue;
        Reaction &r = solution.m_reactions[nodes[k].supportIndex];
        r.x = nodes[k].x;
        r.force = holds[k].force ? value(k, Force) : holds[k].forceSpring * value(k, Y);
        r.moment = holds[k].couple ? value(k, Couple) : holds[k].coupleSpring * value(k, T);
    }
    solution.m_pieces.reserve(breaks.x.size() - 1);
    for (std::size_t k = 0; k + 1 < count; ++k) {
        State s = lengths[k].start;
        s.shear = value(k, V);
        s.moment = value(k, M);
        s.slopeEI = value(k, T);
        s.deflectionEI = value(k, Y);
        Walk(breaks, nodes[k].breakIndex, nodes[k + 1].breakIndex, s,
            [&](const Piece &piece) { solution.m_pieces.push_back(piece); });
    }
    const bool finite = std::all_of(solution.m_pieces.begin(), solution.m_pieces.end(), IsFinite)
        && std::all_of(solution.m_reactions.begin(), solution.m_reactions.end(),
            [](const Reaction &r) { return std::isfinite(r.force) && std::isfinite(r.moment); });
    // the right end of the last piece is where nothing starts again that was checked
    const State end = Advance(solution.m_pieces.back(), beam.span);
    const bool endFinite = std::isfinite(end.shear) && std::isfinite(end.moment)
        && std::isfinite(end.slopeEI) && std::isfinite(end.deflectionEI);
    if (!finite || !endFinite || !InEquilibrium(beam, solution.m_reactions))
        return std::nullopt;
    return solution;
}

namespace {

Load Scaled(const Load &load, double factor)
{
    if (const auto *p = std::get_if<PointLoad>(&load))
        return PointLoad {p->force * factor, p->position};
    if (const auto *m = std::get_if<MomentLoad>(&load))
        return MomentLoad {m->moment * factor, m->position};
    const auto &d = std::get<DistributedLoad>(load);
    return DistributedLoad {d.from, d.to, d.start * factor, d.end * factor};
}

} // namespace

BeamSolution Superpose(std::span<const std::pair<double, const BeamSolution *>> parts)
{
    if (parts.size() == 1 && parts.front().first == 1)
        return *parts.front().second;
    BeamSolution sum;
    sum.m_beam = parts.front().second->m_beam;
    sum.m_beam.loads.clear();
    sum.m_reactions = parts.front().second->m_reactions;
    for (Reaction &r : sum.m_reactions)
        r.force = r.moment = 0;
    std::vector<double> breaks {0}, one, merged;
    for (const auto &[factor, part] : parts) {
        for (const Load &load : part->m_beam.loads)
            sum.m_beam.loads.push_back(Scaled(load, factor));
        for (std::size_t i = 0; i < sum.m_reactions.size(); ++i) {
            sum.m_reactions[i].force += factor * part->m_reactions[i].force;
            sum.m_reactions[i].moment += factor * part->m_reactions[i].moment;
        }
        MergeBreaks(breaks, *part, 0, sum.m_beam.span, one, merged);
    }
    breaks.push_back(sum.m_beam.span);
    // Each new piece starts from the sum of the parts' states there, which PieceOf carries on:
    // every part is one polynomial over it, as every part's breaks are among its ends.
    std::vector<std::size_t> at(parts.size(), 0);
    sum.m_pieces.reserve(breaks.size() - 1);
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double x = breaks[k];
        State s;
        for (std::size_t j = 0; j < parts.size(); ++j) {
            const std::vector<Piece> &pieces = parts[j].second->m_pieces;
            while (at[j] + 1 < pieces.size() && pieces[at[j]].to <= x)
                ++at[j];
            const Piece &piece = pieces[at[j]];
            const State here = piece.from == x
                ? State {piece.shear[0], piece.moment[0], piece.slopeEI[0], piece.deflectionEI[0],
                    piece.intensity, piece.gradient}
                : Advance(piece, x);
            Add(s, here, parts[j].first);
        }
        sum.m_pieces.push_back(PieceOf(s, x, breaks[k + 1]));
    }
    return sum;
}

std::span<const Piece> BeamSolution::piecesOn(double from, double to) const
{
    const auto first = std::lower_bound(m_pieces.begin(), m_pieces.end(), from,
        [](const Piece &piece, double x) { return piece.to < x; });
    const auto last = std::upper_bound(
        first, m_pieces.end(), to, [](double x, const Piece &piece) { return x < piece.from; });
    return {first, last};
}

BeamPoint BeamSolution::evaluate(const Piece &piece, double x) const
{
    const double t = x - piece.from;
    const double EI = m_beam.E * m_beam.I;
    return {x, ValueOf(piece.deflectionEI, t) / EI, ValueOf(piece.slopeEI, t) / EI,
        ValueOf(piece.shear, t), ValueOf(piece.moment, t)};
}

BeamPoint BeamSolution::at(double x) const
{
    // The last piece that starts at or before x; x = L stays on the last piece.
    const auto after = std::upper_bound(m_pieces.begin(), m_pieces.end(), x,
        [](double value, const Piece &p) { return value < p.from; });
    return evaluate(after == m_pieces.begin() ? m_pieces.front() : *(after - 1), x);
}

BeamPoint BeamSolution::fromLeft(double x) const
{
    // The last piece that starts before x; x = 0 stays on the first piece.
    const auto after = std::lower_bound(m_pieces.begin(), m_pieces.end(), x,
        [](const Piece &p, double value) { return p.from < value; });
    return evaluate(after == m_pieces.begin() ? m_pieces.front() : *(after - 1), x);
}

double BeamSolution::shear(double x) const
{
    return at(x).shear;
}

double BeamSolution::shearFromLeft(double x) const
{
    return fromLeft(x).shear;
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

std::vector<BeamPoint> Sample(const BeamSolution &solution, int points)
{
    if (points < 2)
        return {};
    const double L = solution.beam().span;
    const std::vector<Piece> &pieces = solution.pieces();
    std::vector<BeamPoint> samples;
    samples.reserve(std::size_t(points));
    // x ascends: the piece of each is found walking on from the last one's, as at() would
    std::size_t k = 0;
    for (int i = 0; i < points - 1; ++i) {
        const double x = L * double(i) / double(points - 1);
        while (k + 1 < pieces.size() && pieces[k + 1].from <= x)
            ++k;
        samples.push_back(solution.evaluate(pieces[k], x));
    }
    samples.push_back(solution.at(L));
    return samples;
}

namespace {

// The largest magnitude seen so far and every place that reaches it.
class Largest {
public:
    explicit Largest(std::vector<Extreme> &places)
        : m_places(places)
    {
    }

    void consider(double x, double value)
    {
        const double magnitude = std::abs(value);
        if (m_places.empty() || magnitude > m_magnitude * (1 + TieTolerance)) {
            m_magnitude = magnitude;
            m_places.assign(1, {x, value});
            return;
        }
        if (m_magnitude == 0 || magnitude < m_magnitude * (1 - TieTolerance))
            return;
        // The same side reached again from the next piece.
        const Extreme &last = m_places.back();
        if (last.x == x && std::abs(last.value - value) <= m_magnitude * TieTolerance)
            return;
        m_places.push_back({x, value});
    }

private:
    std::vector<Extreme> &m_places;
    double m_magnitude = 0;
};

// The zeros in (0, h) where p changes sign, given the zeros of its derivative there (sorted),
// between which p is monotone: each found by halving until its interval is one double wide.
template<std::size_t N>
void Zeros(const std::array<double, N> &p, double h, const std::vector<double> &turns,
    std::vector<double> &found)
{
    found.clear();
    double lo = 0;
    double fLo = ValueOf(p, lo);
    for (std::size_t i = 0; i <= turns.size(); ++i) {
        const double hi = i < turns.size() ? turns[i] : h;
        const double fHi = ValueOf(p, hi);
        if (fLo == 0 && lo > 0) {
            found.push_back(lo);
        } else if (fLo != 0 && fHi != 0 && std::signbit(fLo) != std::signbit(fHi)) {
            double a = lo;
            double fa = fLo;
            double b = hi;
            // The cap only bounds the walk through tiny numbers near t = 0.
            for (int step = 0; step < 200; ++step) {
                const double mid = a + (b - a) / 2;
                if (mid <= a || mid >= b)
                    break;
                const double fMid = ValueOf(p, mid);
                if (fMid == 0) {
                    a = b = mid;
                    break;
                }
                if (std::signbit(fMid) == std::signbit(fa)) {
                    a = mid;
                    fa = fMid;
                } else {
                    b = mid;
                }
            }
            found.push_back(a);
        }
        lo = hi;
        fLo = fHi;
    }
}

// The zeros inside one piece of w, V, M and of a slope polynomial (E·I·θ, or E·I·θ less a
// constant), each chain link bracketed by the zeros of its derivative.
struct PieceZeros {
    std::vector<double> intensity, shear, moment, slope;

    // As far down the chain as the values asked for need: V's zeros for M, M's for θ, θ's for y.
    void find(const BeamSolution::Piece &piece, const std::array<double, 5> &slopeEI,
        EnvelopeOf deepest = EnvelopeOf::Deflection)
    {
        const double h = piece.to - piece.from;
        intensity.clear();
        if (piece.gradient != 0) {
            const double t = -piece.intensity / piece.gradient;
            if (t > 0 && t < h)
                intensity.push_back(t);
        }
        Zeros(piece.shear, h, intensity, shear);
        if (deepest == EnvelopeOf::Shear)
            return;
        Zeros(piece.moment, h, shear, moment);
        if (deepest == EnvelopeOf::Moment)
            return;
        Zeros(slopeEI, h, moment, slope);
    }
};

} // namespace

Extreme LargestDeflectionFrom(
    const BeamSolution &solution, double from, double to, double x0, double y0, double slope)
{
    const double EI = solution.beam().E * solution.beam().I;
    Extreme largest {from, solution.deflection(from) - y0 - slope * (from - x0)};
    const auto consider = [&](double x, double y) {
        if (x < from || x > to)
            return;
        const double relative = y - y0 - slope * (x - x0);
        if (std::abs(relative) > std::abs(largest.value))
            largest = {x, relative};
    };
    PieceZeros zeros;
    for (const Piece &piece : solution.piecesOn(from, to)) {
        if (piece.to <= from || piece.from >= to)
            continue;
        // y − line turns where θ equals the line's slope
        std::array<double, 5> turning = piece.slopeEI;
        turning[0] -= slope * EI;
        zeros.find(piece, turning);
        const double h = piece.to - piece.from;
        consider(piece.from, ValueOf(piece.deflectionEI, 0) / EI);
        for (const double t : zeros.slope)
            consider(piece.from + t, ValueOf(piece.deflectionEI, t) / EI);
        consider(piece.to, ValueOf(piece.deflectionEI, h) / EI);
    }
    return largest;
}

std::vector<BeamSolution> Envelopes(const BeamSolution &base,
    std::span<const BeamSolution *const> parts, std::span<const EnvelopeOf> quantities, double from,
    double to, std::span<const Line> lines)
{
    BeamSolution frame;
    frame.m_beam = base.m_beam;
    frame.m_reactions = base.m_reactions;
    std::vector<BeamSolution> envelopes(2 * quantities.size(), frame);
    const double EI = base.m_beam.E * base.m_beam.I;
    std::vector<const BeamSolution *> all {&base};
    all.insert(all.end(), parts.begin(), parts.end());
    std::vector<double> breaks {from}, one, merged;
    for (const BeamSolution *solution : all)
        MergeBreaks(breaks, *solution, from, to, one, merged);
    breaks.push_back(to);
    const bool deflection
        = std::ranges::find(quantities, EnvelopeOf::Deflection) != quantities.end();
    // the deepest of the chain of zeros the quantities need
    const EnvelopeOf deepest = deflection ? EnvelopeOf::Deflection
        : std::ranges::find(quantities, EnvelopeOf::Moment) != quantities.end() ? EnvelopeOf::Moment
                                                                                : EnvelopeOf::Shear;
    const auto value = [](EnvelopeOf quantity, const Piece &p, double t) {
        switch (quantity) {
        case EnvelopeOf::Shear:
            return ValueOf(p.shear, t);
        case EnvelopeOf::Moment:
            return ValueOf(p.moment, t);
        case EnvelopeOf::Deflection:
            break;
        }
        return ValueOf(p.deflectionEI, t);
    };
    for (BeamSolution &envelope : envelopes)
        envelope.m_pieces.reserve(breaks.size() + breaks.size() / 4);

    std::vector<std::size_t> at(all.size());
    for (std::size_t j = 0; j < all.size(); ++j)
        at[j] = std::size_t(all[j]->piecesOn(from, to).data() - all[j]->m_pieces.data());
    std::vector<Piece> local(all.size());
    std::vector<State> states(all.size());
    std::vector<std::vector<double>> cutsOf(quantities.size());
    std::vector<double> found;
    PieceZeros zeros;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k], b = breaks[k + 1], h = b - a;
        for (std::size_t j = 0; j < all.size(); ++j) {
            const std::vector<Piece> &pieces = all[j]->m_pieces;
            while (at[j] + 1 < pieces.size() && pieces[at[j]].to <= a)
                ++at[j];
            State &s = states[j];
            s = StateAt(pieces[at[j]], a);
            if (deflection && j < lines.size()) {
                const Line &line = lines[j];
                s.slopeEI -= EI * line.slope;
                s.deflectionEI -= EI * (line.y0 + line.slope * (a - line.x0));
            }
            local[j] = PieceOf(s, a, b);
        }
        // where a part changes sign, the parts that the envelope takes change
        for (std::vector<double> &cuts : cutsOf)
            cuts.assign({0, h});
        for (std::size_t j = 1; j < all.size(); ++j) {
            zeros.find(local[j], local[j].slopeEI, deepest);
            if (deflection)
                Zeros(local[j].deflectionEI, h, zeros.slope, found);
            for (std::size_t q = 0; q < quantities.size(); ++q) {
                const std::vector<double> &more = quantities[q] == EnvelopeOf::Shear ? zeros.shear
                    : quantities[q] == EnvelopeOf::Moment                            ? zeros.moment
                                                                                     : found;
                cutsOf[q].insert(cutsOf[q].end(), more.begin(), more.end());
            }
        }
        for (std::size_t q = 0; q < quantities.size(); ++q) {
            const EnvelopeOf quantity = quantities[q];
            std::vector<double> &cuts = cutsOf[q];
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
                const double t0 = cuts[c], t1 = cuts[c + 1];
                if (!(t1 > t0))
                    continue;
                const double middle = (t0 + t1) / 2;
                const auto stateAt = [&](std::size_t j) {
                    return t0 == 0 ? states[j] : StateAt(local[j], a + t0);
                };
                State largest = stateAt(0), smallest = largest;
                for (std::size_t j = 1; j < all.size(); ++j) {
                    const double v = value(quantity, local[j], middle);
                    if (v != 0)
                        Add(v > 0 ? largest : smallest, stateAt(j));
                }
                const double end = c + 2 == cuts.size() ? b : a + t1;
                envelopes[2 * q].m_pieces.push_back(PieceOf(largest, a + t0, end));
                envelopes[2 * q + 1].m_pieces.push_back(PieceOf(smallest, a + t0, end));
            }
        }
    }
    return envelopes;
}

BeamExtremes FindExtremes(const BeamSolution &solution, bool forcesOnly)
{
    BeamExtremes extremes;
    Largest deflection(extremes.places.deflection);
    Largest slope(extremes.places.slope);
    Largest shear(extremes.places.shear);
    Largest moment(extremes.places.moment);
    const double EI = solution.beam().E * solution.beam().I;
    const std::vector<Piece> &pieces = solution.pieces();
    PieceZeros zeros;
    const auto &[intensityZeros, shearZeros, momentZeros, slopeZeros] = zeros;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Piece &piece = pieces[k];
        const double h = piece.to - piece.from;
        zeros.find(piece, piece.slopeEI, forcesOnly ? EnvelopeOf::Moment : EnvelopeOf::Deflection);

        // V and M may jump at either end, so both ends of every piece count; θ and y are
        // continuous, so the right end counts only at x = L.
        const bool last = k + 1 == pieces.size();
        const auto visit = [&](Largest &largest, const auto &p, const std::vector<double> &inner,
                               bool rightEnd, double divisor) {
            largest.consider(piece.from, ValueOf(p, 0) / divisor);
            for (const double t : inner)
                largest.consider(piece.from + t, ValueOf(p, t) / divisor);
            if (rightEnd)
                largest.consider(piece.to, ValueOf(p, h) / divisor);
        };
        visit(shear, piece.shear, intensityZeros, true, 1);
        visit(moment, piece.moment, shearZeros, true, 1);
        if (forcesOnly)
            continue;
        visit(slope, piece.slopeEI, momentZeros, last, EI);
        visit(deflection, piece.deflectionEI, slopeZeros, last, EI);
    }
    if (!forcesOnly) {
        extremes.deflection = extremes.places.deflection.front();
        extremes.slope = extremes.places.slope.front();
    }
    extremes.shear = extremes.places.shear.front();
    extremes.moment = extremes.places.moment.front();
    return extremes;
}

Beam DesignBeam(const LoadCaseInfo &loadCase, const DesignInputs &inputs)
{
    const double L = inputs.span;
    Beam beam {L, inputs.E, inputs.I, SupportsOf(loadCase.support, L), {}};
    const double load = inputs.load * Gravity;
    if (loadCase.distributed)
        beam.loads.push_back(DistributedLoad {0, L, load, load});
    else
        beam.loads.push_back(PointLoad {load, loadCase.support == Support::Cantilever ? 0 : L / 2});
    if (inputs.selfWeight != 0) {
        const double weight = inputs.selfWeight * Gravity / L;
        beam.loads.push_back(DistributedLoad {0, L, weight, weight});
    }
    return beam;
}
