#include "core/checks/widththickness.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

// The coefficients of 鋼構造許容応力度設計規準 8.1 (平板要素の幅厚比) and 8.2 (円形鋼管の径厚比),
// 日本建築学会: at F 235 and E 205000 they give 15.7, 13.0, 47.3, 70.9 and 99.4. No readable
// copy of the 規準's table was found (the pages that quote it, kentiku-kouzou.jp/
// koukouzou-habaatuhiseigenchi.html among them, give it as a picture), so the coefficients stand
// unconfirmed against its text. Where a choice is left the check takes the safe side: widths
// measured wide (the families' plates), a plate held at both edges to the two-edge limit unless
// it is a web in bending, and both flanges of a beam as compressed, for the moment of either sign.
constexpr double OneEdgeCoefficient = 0.53; // 一縁支持他縁自由: a flange's outstand, a lip
constexpr double AngleLegCoefficient = 0.44; // 山形鋼の辺
constexpr double TwoEdgesCoefficient = 1.6; // 二縁支持: a wall in compression, a compressed web
constexpr double WebInBendingCoefficient = 2.4; // はりのウェブ
constexpr double PipeWallCoefficient = 0.114; // 円形鋼管 D/t ≤ 0.114·E/F

// A plate's offset from the neutral axis this small beside its width is the contour's rounding:
// the plate lies on the axis.
constexpr double OnTheAxis = 1e-9;

// The box of material a plate loses at one of its places: along its width over the part left
// out, across it a thickness either side of its middle, which holds the whole plate and nothing
// of the plates it meets. A plate held at one edge loses the part at its free edge, running a
// thickness past it to take in the toe's rounding; one held at both, the middle of its width.
Shapes::Extent RemovedBox(const PlateRatio &r, const Shapes::PlatePlace &place)
{
    const Shapes::Point along {place.end.x - place.root.x, place.end.y - place.root.y};
    const double length = std::hypot(along.x, along.y);
    const double t = r.plate.thickness;
    const bool freeEdge = r.plate.support == Shapes::PlateSupport::OneEdge
        || r.plate.support == Shapes::PlateSupport::AngleLeg;
    const double from = freeEdge ? length - r.removed : (length - r.removed) / 2;
    const double to = freeEdge ? length + t : (length + r.removed) / 2;
    const auto at = [&](double s, double across) {
        // across runs a quarter turn from along; the box takes either side
        return Shapes::Point {place.root.x + (along.x * s - along.y * across) / length,
            place.root.y + (along.y * s + along.x * across) / length};
    };
    const Shapes::Point a = at(from, -t), b = at(to, t);
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// Whether a plate held at both edges is a web in bending: with no axial compression, its width
// runs in the plane of bending (along y for the strong axis, along x for the weak one), or it lies
// across the plane on the neutral axis, where bending does not compress it.
bool WebInBending(
    const Shapes::Plate &plate, BendingAxis axis, Shapes::Point centroid, bool compressed)
{
    if (compressed || plate.places.empty())
        return false;
    const bool strong = axis == BendingAxis::Strong;
    return std::ranges::all_of(plate.places, [&](const Shapes::PlatePlace &p) {
        const bool alongY = std::abs(p.end.y - p.root.y) > std::abs(p.end.x - p.root.x);
        // across the plane a plate lies at one offset from the neutral axis, its root's
        const double offset = strong ? p.root.y - centroid.y : p.root.x - centroid.x;
        return alongY == strong || std::abs(offset) <= OnTheAxis * plate.width;
    });
}

} // namespace

double PlateLimitCoefficient(Shapes::PlateSupport support, bool webInBending)
{
    switch (support) {
    case Shapes::PlateSupport::OneEdge:
        return OneEdgeCoefficient;
    case Shapes::PlateSupport::AngleLeg:
        return AngleLegCoefficient;
    case Shapes::PlateSupport::TwoEdges:
        return webInBending ? WebInBendingCoefficient : TwoEdgesCoefficient;
    case Shapes::PlateSupport::PipeWall:
        break;
    }
    return PipeWallCoefficient;
}

double PlateLimit(Shapes::PlateSupport support, double coefficient, double E, double F)
{
    return support == Shapes::PlateSupport::PipeWall ? coefficient * E / F
                                                     : coefficient * std::sqrt(E / F);
}

bool PlateCheck::fits() const
{
    return std::ranges::all_of(plates, &PlateRatio::fits);
}

PlateCheck CheckPlates(
    const Shapes::Size &size, double F, double E, bool compressed, BendingAxis axis)
{
    PlateCheck check;
    check.F = F;
    check.E = E;
    check.compressed = compressed;
    check.axis = axis;
    check.lightGauge = size.family->lightGauge();
    const std::optional<Shapes::Contour> contour = size.family->contour(size.dimensions);
    const std::optional<Shapes::Properties> whole
        = contour ? Shapes::PropertiesOf(*contour) : std::nullopt;
    if (!whole) {
        check.message = Messages::OutOfRange();
        return check;
    }
    std::vector<Shapes::Extent> boxes;
    for (const Shapes::Plate &plate : size.family->plates(size.dimensions)) {
        PlateRatio r;
        r.plate = plate;
        r.ratio = plate.width / plate.thickness;
        r.coefficient = PlateLimitCoefficient(
            plate.support, WebInBending(plate, axis, whole->centroid, compressed));
        r.limit = PlateLimit(plate.support, r.coefficient, E, F);
        if (!r.fits() && plate.support == Shapes::PlateSupport::PipeWall) {
            check.message = Messages::PipeBeyondLimit();
        } else if (!r.fits()) {
            r.removed = plate.width - r.limit * plate.thickness;
            for (const Shapes::PlatePlace &place : plate.places)
                boxes.push_back(RemovedBox(r, place));
        }
        check.plates.push_back(r);
    }
    if (check.fits() || !check.message.isEmpty())
        return check;
    check.effectiveContour = Shapes::Without(*contour, boxes);
    check.effective = Shapes::PropertiesOf(*check.effectiveContour);
    if (!check.effective)
        check.message = Messages::OutOfRange();
    return check;
}

QString PlateLimitFormula(const PlateRatio &r)
{
    const bool pipe = r.plate.support == Shapes::PlateSupport::PipeWall;
    return (pipe ? QStringLiteral("%1·E/F") : QStringLiteral("%1√(E/F)"))
        .arg(NumberText::fromDouble(r.coefficient));
}

QString PlateLine(const PlateRatio &r, const NumberWriter &number)
{
    const QString limit = PlateLimitFormula(r);
    const QString ratio = r.plate.measure + QStringLiteral(" = ") + number(r.plate.width)
        + QLatin1Char('/') + number(r.plate.thickness) + QStringLiteral(" = ") + number(r.ratio);
    return r.fits()
        ? Messages::PlateFits().arg(ChoiceLabel(r.plate.name), ratio, limit, number(r.limit))
        : Messages::PlateExceeds().arg(ChoiceLabel(r.plate.name), ratio, limit, number(r.limit),
            number(r.limit * r.plate.thickness), number(r.removed));
}

QStringList PlateWorking(const PlateCheck &check, qint16 digits)
{
    const NumberWriter number = [digits](double v) { return RoundedText(v, digits); };
    QStringList lines;
    for (const PlateRatio &r : check.plates)
        lines.append(PlateLine(r, number));
    if (check.effective) {
        const Shapes::Properties &p = *check.effective;
        lines.append(Messages::EffectiveSectionWorking().arg(
            number(p.area), number(p.Ix), number(p.Iy), number(p.Zx), number(p.Zy)));
    }
    return lines;
}
