#include "core/shapes/contour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Shapes {

namespace {

constexpr double Pi = std::numbers::pi;

Point Plus(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
Point Minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
Point Times(Point a, double k)
{
    return {a.x * k, a.y * k};
}
double Dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}
double Cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}
double Length(Point a)
{
    return std::hypot(a.x, a.y);
}

double Binomial(int n, int k)
{
    double value = 1.0;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

// ∫ cosᵖt sinᵠt dt from a to b, by the reduction formulas down to p, q ≤ 1.
double TrigIntegral(int p, int q, double a, double b)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    if (q >= 2) {
        const double boundary = -(
            std::pow(cb, p + 1) * std::pow(sb, q - 1) - std::pow(ca, p + 1) * std::pow(sa, q - 1));
        return (boundary + (q - 1) * TrigIntegral(p, q - 2, a, b)) / (p + q);
    }
    if (p >= 2) {
        const double boundary
            = std::pow(cb, p - 1) * std::pow(sb, q + 1) - std::pow(ca, p - 1) * std::pow(sa, q + 1);
        return (boundary + (p - 1) * TrigIntegral(p - 2, q, a, b)) / (p + q);
    }
    if (p == 0 && q == 0)
        return b - a;
    if (p == 1 && q == 0)
        return sb - sa;
    if (p == 0 && q == 1)
        return ca - cb;
    return (sb * sb - sa * sa) / 2;
}

// A segment's parameter: u from 0 to 1 along a straight edge, the angle about the centre along an
// arc.
double StartParameter(const Segment &segment)
{
    if (!segment.isArc())
        return 0.0;
    const Point start = Minus(segment.from, segment.centre);
    return std::atan2(start.y, start.x);
}

double EndParameter(const Segment &segment)
{
    return segment.isArc() ? StartParameter(segment) + segment.sweep : 1.0;
}

Point PointAt(const Segment &segment, double s)
{
    if (!segment.isArc())
        return Plus(segment.from, Times(Minus(segment.to, segment.from), s));
    const double r = segment.radius();
    return Plus(segment.centre, {r * std::cos(s), r * std::sin(s)});
}

enum class Along { X, Y };

// ∫ xᵐ yⁿ dx or ∫ xᵐ yⁿ dy along one segment.
double LineIntegral(const Segment &segment, int m, int n, Along along)
{
    double sum = 0.0;
    if (!segment.isArc()) {
        // x = x0 + u·ax, y = y0 + u·ay for u from 0 to 1
        const Point a0 = segment.from;
        const Point d = Minus(segment.to, segment.from);
        for (int i = 0; i <= m; ++i) {
            for (int l = 0; l <= n; ++l) {
                sum += Binomial(m, i) * std::pow(a0.x, m - i) * std::pow(d.x, i) * Binomial(n, l)
                    * std::pow(a0.y, n - l) * std::pow(d.y, l) / (i + l + 1);
            }
        }
        return sum * (along == Along::X ? d.x : d.y);
    }
    // x = cx + r·cos t, y = cy + r·sin t; dx = −r·sin t dt, dy = r·cos t dt
    const Point c = segment.centre;
    const double r = segment.radius();
    const double a = StartParameter(segment);
    const double b = EndParameter(segment);
    for (int i = 0; i <= m; ++i) {
        for (int l = 0; l <= n; ++l) {
            const double trig
                = along == Along::X ? -TrigIntegral(i, l + 1, a, b) : TrigIntegral(i + 1, l, a, b);
            sum += Binomial(m, i) * std::pow(c.x, m - i) * Binomial(n, l) * std::pow(c.y, n - l)
                * std::pow(r, i + l + 1) * trig;
        }
    }
    return sum;
}

double ContourIntegral(const Contour &contour, int m, int n, Along along)
{
    double sum = 0.0;
    for (const Loop &loop : contour) {
        for (const Segment &segment : loop.segments())
            sum += LineIntegral(segment, m, n, along);
    }
    return sum;
}

// Calls `visit` with each point of an arc where its radius runs along `direction` (a unit
// vector) or against it: besides its ends, the only places where a linear function of x and y
// can be largest or smallest along the arc.
template<typename Visit>
void VisitArcPointsAlong(const Segment &segment, Point direction, Visit visit)
{
    if (!segment.isArc())
        return;
    const double a = StartParameter(segment), b = EndParameter(segment);
    const double low = std::min(a, b), high = std::max(a, b);
    const double r = segment.radius();
    for (const Point towards : {direction, Times(direction, -1)}) {
        const double angle = std::atan2(towards.y, towards.x);
        // the turn of that angle at or next past the arc's lower end
        if (angle + 2 * Pi * std::ceil((low - angle) / (2 * Pi)) <= high)
            visit(Plus(segment.centre, Times(towards, r)));
    }
}

// The part of a segment between two of its parameters.
Segment Piece(const Segment &segment, double from, double to)
{
    return {PointAt(segment, from), PointAt(segment, to), segment.centre,
        segment.isArc() ? to - from : 0.0};
}

// The parameters at which a segment crosses the line x = 0 strictly between its ends, in order
// from its start, with its ends' parameters first and last.
std::vector<double> SplitAtYAxis(const Segment &segment)
{
    const double first = StartParameter(segment), last = EndParameter(segment);
    std::vector<double> crossings;
    if (!segment.isArc()) {
        const double x0 = segment.from.x, x1 = segment.to.x;
        if ((x0 < 0 && x1 > 0) || (x0 > 0 && x1 < 0))
            crossings.push_back(x0 / (x0 - x1));
    } else {
        // cx + r·cos t = 0; an arc that only touches the line does not cross it.
        const double cosine = -segment.centre.x / segment.radius();
        const double low = std::min(first, last), high = std::max(first, last);
        if (std::abs(cosine) < 1) {
            for (const double root : {std::acos(cosine), -std::acos(cosine)}) {
                for (double at = root + 2 * Pi * std::floor((low - root) / (2 * Pi)); at < high;
                     at += 2 * Pi) {
                    if (at > low)
                        crossings.push_back(at);
                }
            }
        }
        std::sort(crossings.begin(), crossings.end());
        if (segment.sweep < 0)
            std::reverse(crossings.begin(), crossings.end());
    }
    crossings.insert(crossings.begin(), first);
    crossings.push_back(last);
    return crossings;
}

// A half-plane kept by a clip: x ≥ value, x ≤ value, y ≥ value or y ≤ value.
enum class Keep { Right, Left, Above, Below };

struct HalfPlane {
    Keep keep;
    double value;
};

// A quarter turn (or none, or a half) and a shift that take the half-plane kept onto x ≥ 0. Turns
// keep the sense of every arc, so sweeps stay as they are.
Point IntoFrame(Point p, HalfPlane h)
{
    switch (h.keep) {
    case Keep::Right:
        return {p.x - h.value, p.y};
    case Keep::Left:
        return {h.value - p.x, -p.y};
    case Keep::Above:
        return {p.y - h.value, -p.x};
    case Keep::Below:
        break;
    }
    return {h.value - p.y, p.x};
}

Point OutOfFrame(Point p, HalfPlane h)
{
    switch (h.keep) {
    case Keep::Right:
        return {p.x + h.value, p.y};
    case Keep::Left:
        return {h.value - p.x, -p.y};
    case Keep::Above:
        return {-p.y, p.x + h.value};
    case Keep::Below:
        break;
    }
    return {p.y, h.value - p.x};
}

Segment Mapped(const Segment &s, Point (*map)(Point, HalfPlane), HalfPlane h)
{
    return {map(s.from, h), map(s.to, h), map(s.centre, h), s.sweep};
}

// The part of a loop in the half-plane: its pieces there in order, each one's end joined to the
// next one's start by a straight run along the line. Nothing where no piece lies there.
std::optional<Loop> Clipped(const Loop &loop, HalfPlane h)
{
    std::vector<Segment> kept;
    for (const Segment &edge : loop.segments()) {
        const Segment segment = Mapped(edge, IntoFrame, h);
        const std::vector<double> parameters = SplitAtYAxis(segment);
        for (std::size_t i = 0; i + 1 < parameters.size(); ++i) {
            // a piece on the line itself is kept: on either side it only runs back and forth
            if (PointAt(segment, (parameters[i] + parameters[i + 1]) / 2).x >= 0)
                kept.push_back(
                    Mapped(Piece(segment, parameters[i], parameters[i + 1]), OutOfFrame, h));
        }
    }
    if (kept.empty())
        return std::nullopt;
    Loop clipped(kept.front().from);
    for (const Segment &piece : kept) {
        clipped.lineTo(piece.from);
        if (piece.isArc())
            clipped.arcAround(piece.centre, piece.sweep);
        else
            clipped.lineTo(piece.to);
    }
    return clipped;
}

bool Overlap(const Extent &a, const Extent &b)
{
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Ixy below this fraction of Ix + Iy is rounding: the axes are then principal, and Iu, Iv are
// Ix and Iy exactly, as the tables of symmetric sections give them.
constexpr double NegligibleProduct = 1e-12;

} // namespace

double Segment::radius() const
{
    return Length(Minus(from, centre));
}

Loop::Loop(Point start)
    : start(start)
    , end(start)
{
}

std::vector<Segment> Loop::segments() const
{
    std::vector<Segment> all = edges;
    if (end.x != start.x || end.y != start.y)
        all.push_back({end, start, {}, 0.0});
    return all;
}

Loop &Loop::lineTo(Point to)
{
    if (to.x != end.x || to.y != end.y)
        edges.push_back({end, to, {}, 0.0});
    end = to;
    return *this;
}

Loop &Loop::arcAround(Point centre, double sweep)
{
    const Point start = Minus(end, centre);
    const double r = Length(start);
    const double b = std::atan2(start.y, start.x) + sweep;
    const Point to = Plus(centre, {r * std::cos(b), r * std::sin(b)});
    edges.push_back({end, to, centre, sweep});
    end = to;
    return *this;
}

Loop Loop::circle(Point centre, double radius, bool hole)
{
    Loop loop(Plus(centre, {radius, 0.0}));
    loop.arcAround(centre, hole ? -2 * Pi : 2 * Pi);
    return loop;
}

Loop Loop::reversed() const
{
    const std::vector<Segment> all = segments();
    Loop loop(start);
    for (auto edge = all.rbegin(); edge != all.rend(); ++edge)
        loop.edges.push_back({edge->to, edge->from, edge->centre, -edge->sweep});
    return loop;
}

std::optional<Loop> RoundedPolygon(const std::vector<Corner> &corners)
{
    const std::size_t count = corners.size();
    if (count < 3)
        return std::nullopt;
    struct Rounding {
        Point entry, exit, centre;
        double sweep = 0.0;
        double setBack = 0.0; // the tangent points' distance from the corner
    };
    std::vector<Rounding> roundings(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Point at = corners[i].at;
        const Point before = corners[(i + count - 1) % count].at;
        const Point after = corners[(i + 1) % count].at;
        const double lengthIn = Length(Minus(before, at)), lengthOut = Length(Minus(after, at));
        if (lengthIn == 0.0 || lengthOut == 0.0)
            return std::nullopt;
        Rounding &rounding = roundings[i];
        rounding.entry = rounding.exit = at;
        const double r = corners[i].radius;
        if (r <= 0.0)
            continue;
        const Point toBefore = Times(Minus(before, at), 1 / lengthIn);
        const Point toAfter = Times(Minus(after, at), 1 / lengthOut);
        // φ, the angle between the two edges at the corner
        const double phi = std::acos(std::clamp(Dot(toBefore, toAfter), -1.0, 1.0));
        if (phi <= 0.0)
            return std::nullopt;
        const double turn = Cross(Minus(at, before), Minus(after, at));
        if (turn == 0.0)
            continue; // a straight run has no corner to round
        rounding.setBack = r / std::tan(phi / 2);
        rounding.entry = Plus(at, Times(toBefore, rounding.setBack));
        rounding.exit = Plus(at, Times(toAfter, rounding.setBack));
        const Point bisector = Plus(toBefore, toAfter);
        rounding.centre = Plus(at, Times(bisector, r / std::sin(phi / 2) / Length(bisector)));
        rounding.sweep = (turn > 0 ? 1 : -1) * (Pi - phi);
    }
    // Tolerates the rounding error of two roundings that meet exactly.
    constexpr double Slack = 1e-9;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const double edge = Length(Minus(corners[next].at, corners[i].at));
        if (roundings[i].setBack + roundings[next].setBack > edge * (1 + Slack))
            return std::nullopt;
    }
    Loop loop(roundings[0].exit);
    for (std::size_t k = 1; k <= count; ++k) {
        const Rounding &rounding = roundings[k % count];
        loop.lineTo(rounding.entry);
        if (rounding.sweep != 0.0)
            loop.arcAround(rounding.centre, rounding.sweep);
    }
    return loop;
}

Loop Loop::translated(Point by) const
{
    Loop moved(Plus(start, by));
    for (const Segment &segment : edges)
        moved.edges.push_back({Plus(segment.from, by), Plus(segment.to, by),
            Plus(segment.centre, by), segment.sweep});
    moved.end = Plus(end, by);
    return moved;
}

Contour Translated(const Contour &contour, Point by)
{
    Contour moved;
    for (const Loop &loop : contour)
        moved.push_back(loop.translated(by));
    return moved;
}

Extent ExtentOf(const Contour &contour)
{
    Extent extent {INFINITY, -INFINITY, INFINITY, -INFINITY};
    const auto include = [&extent](Point p) {
        extent.minX = std::min(extent.minX, p.x);
        extent.maxX = std::max(extent.maxX, p.x);
        extent.minY = std::min(extent.minY, p.y);
        extent.maxY = std::max(extent.maxY, p.y);
    };
    for (const Loop &loop : contour) {
        for (const Segment &segment : loop.segments()) {
            include(segment.from);
            include(segment.to);
            // An arc reaches farther than its ends where it passes east, north, west or south
            // of its centre.
            VisitArcPointsAlong(segment, {1, 0}, include);
            VisitArcPointsAlong(segment, {0, 1}, include);
        }
    }
    return extent;
}

Contour Without(const Contour &contour, const std::vector<Extent> &boxes)
{
    Contour region = contour;
    for (const Extent &box : boxes) {
        // Left of the box, right of it, and below and above it between its sides.
        const std::vector<std::vector<HalfPlane>> around {{{Keep::Left, box.minX}},
            {{Keep::Right, box.maxX}},
            {{Keep::Right, box.minX}, {Keep::Left, box.maxX}, {Keep::Below, box.minY}},
            {{Keep::Right, box.minX}, {Keep::Left, box.maxX}, {Keep::Above, box.maxY}}};
        Contour next;
        for (const Loop &loop : region) {
            if (!Overlap(ExtentOf({loop}), box)) {
                next.push_back(loop);
                continue;
            }
            for (const std::vector<HalfPlane> &part : around) {
                std::optional<Loop> piece = loop;
                for (const HalfPlane &h : part) {
                    if (piece)
                        piece = Clipped(*piece, h);
                }
                if (piece)
                    next.push_back(*piece);
            }
        }
        region = std::move(next);
    }
    return region;
}

std::optional<Properties> PropertiesOf(const Contour &contour)
{
    Properties p;
    p.area = ContourIntegral(contour, 1, 0, Along::Y); // A = ∮ x dy
    if (!(p.area > 0.0) || !std::isfinite(p.area))
        return std::nullopt;
    p.centroid.x = ContourIntegral(contour, 2, 0, Along::Y) / 2 / p.area; // ∫x dA = ½∮ x² dy
    p.centroid.y = -ContourIntegral(contour, 0, 2, Along::X) / 2 / p.area; // ∫y dA = −½∮ y² dx
    // The second moments about the centroid itself, which keeps them free of cancellation.
    const Contour centred = Translated(contour, {-p.centroid.x, -p.centroid.y});
    p.Ix = -ContourIntegral(centred, 0, 3, Along::X) / 3; // ∫y² dA = −⅓∮ y³ dx
    p.Iy = ContourIntegral(centred, 3, 0, Along::Y) / 3; // ∫x² dA = ⅓∮ x³ dy
    p.Ixy = ContourIntegral(centred, 2, 1, Along::Y) / 2; // ∫xy dA = ½∮ x²y dy
    if (std::abs(p.Ixy) <= NegligibleProduct * (p.Ix + p.Iy)) {
        p.Ixy = 0.0;
        p.Iu = std::max(p.Ix, p.Iy);
        p.Iv = std::min(p.Ix, p.Iy);
        p.angle = p.Ix >= p.Iy ? 0.0 : Pi / 2;
    } else {
        const double mean = (p.Ix + p.Iy) / 2;
        const double radius = std::hypot((p.Ix - p.Iy) / 2, p.Ixy);
        p.Iu = mean + radius;
        p.Iv = mean - radius;
        // I(θ) = Ix cos²θ + Iy sin²θ − 2 Ixy sinθ cosθ is largest where tan 2θ = −2Ixy / (Ix − Iy)
        p.angle = std::atan2(-2 * p.Ixy, p.Ix - p.Iy) / 2;
        if (p.angle <= -Pi / 2)
            p.angle += Pi;
    }
    p.ix = std::sqrt(p.Ix / p.area);
    p.iy = std::sqrt(p.Iy / p.area);
    p.iu = std::sqrt(p.Iu / p.area);
    p.iv = std::sqrt(p.Iv / p.area);
    const Extent extent = ExtentOf(contour);
    p.Zx = p.Ix / std::max(extent.maxY - p.centroid.y, p.centroid.y - extent.minY);
    p.Zy = p.Iy / std::max(extent.maxX - p.centroid.x, p.centroid.x - extent.minX);
    return p;
}

std::optional<double> UnsymmetricBendingModulus(const Contour &contour)
{
    const std::optional<Properties> p = PropertiesOf(contour);
    if (!p)
        return std::nullopt;
    // σ·Iy/M = ((y − Cy) − k·(x − Cx)) / (Ix − k·Ixy) with k = Ixy/Iy: divided through by Iy so
    // that with Ixy = 0 it is Ix over the farthest fibre's distance, Zx to the last digit.
    const double k = p->Ixy / p->Iy;
    double peak = 0.0;
    const auto include = [&](Point at) {
        peak = std::max(peak, std::abs((at.y - p->centroid.y) - k * (at.x - p->centroid.x)));
    };
    // σ is linear in x and y, so it peaks on the boundary: at a corner, or inside an arc where
    // its gradient (−k, 1) runs along the radius.
    const Point gradient {-k, 1.0};
    const Point direction = Times(gradient, 1 / Length(gradient));
    for (const Loop &loop : contour) {
        for (const Segment &segment : loop.segments()) {
            include(segment.from);
            include(segment.to);
            VisitArcPointsAlong(segment, direction, include);
        }
    }
    return (p->Ix - k * p->Ixy) / peak;
}

std::optional<ShearCut> ShearCutAt(const Contour &contour, Axis axis)
{
    const std::optional<Properties> p = PropertiesOf(contour);
    if (!p)
        return std::nullopt;
    // About the centroid, and for the x axis turned a quarter clockwise, (x, y) → (y, −x): the
    // cut is then x = 0 and the part kept, x > 0.
    const auto place = [&](Point at) {
        const Point d = Minus(at, p->centroid);
        return axis == Axis::Y ? d : Point {d.y, -d.x};
    };
    ShearCut cut;
    // Material lies left of the boundary, so above a point where it crosses into x > 0 is
    // inside, and below one where it leaves: the chords add up to Σ y leaving − Σ y entering.
    // A point on the line counts with x ≤ 0, which puts a crossing at a corner on the line once.
    const auto cross = [&cut](Point at, bool entering) { cut.width += entering ? -at.y : at.y; };
    for (const Loop &loop : contour) {
        for (const Segment &edge : loop.segments()) {
            const Segment segment {
                place(edge.from), place(edge.to), place(edge.centre), edge.sweep};
            const std::vector<double> parameters = SplitAtYAxis(segment);
            bool beyond = segment.from.x > 0;
            for (std::size_t i = 0; i + 1 < parameters.size(); ++i) {
                const Segment piece = Piece(segment, parameters[i], parameters[i + 1]);
                const bool kept = PointAt(segment, (parameters[i] + parameters[i + 1]) / 2).x > 0;
                if (kept != beyond)
                    cross(piece.from, kept);
                beyond = kept;
                // ∫x dA = ½∮ x² dy round the part kept; its closing run along x = 0 adds nothing.
                if (kept)
                    cut.Q += LineIntegral(piece, 2, 0, Along::Y) / 2;
            }
            if ((segment.to.x > 0) != beyond)
                cross(segment.to, !beyond);
        }
    }
    return cut;
}

} // namespace Shapes
