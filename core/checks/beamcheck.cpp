#include "core/checks/beamcheck.h"

#include "core/checks/widththickness.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/shapes/contour.h"
#include "core/shapes/jisfamilies.h"
#include "core/shapes/jistables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The plate thickness F is read at for a typed section when none is typed: 平12建告第2464号's
// first range, plates up to 40 mm.
constexpr double TypedPlateThickness = 40;

// The n of D/l ≤ 1/n under which 平12建告第1459号 第1 requires the deflection check of a steel
// beam, for a typed F with no material.
constexpr double SteelArticle1459Depth = 15;

// The region mirrored in the line y = x, so that bending about y becomes bending about x. A
// mirror turns a loop's sense, so each is run back to keep its material on the left.
Shapes::Contour Mirrored(const Shapes::Contour &contour)
{
    const auto swap = [](Shapes::Point p) { return Shapes::Point {p.y, p.x}; };
    Shapes::Contour mirrored;
    for (const Shapes::Loop &loop : contour) {
        const std::vector<Shapes::Segment> edges = loop.segments();
        Shapes::Loop turned(swap(edges.front().from));
        // the last edge, when straight, is the closing one, which the new loop draws itself
        const std::size_t count = edges.back().isArc() ? edges.size() : edges.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            if (edges[i].isArc())
                turned.arcAround(swap(edges[i].centre), -edges[i].sweep);
            else
                turned.lineTo(swap(edges[i].to));
        }
        mirrored.push_back(turned.reversed());
    }
    return mirrored;
}

// A section's contour bent about x as the axis asks.
Shapes::Contour Bent(const Shapes::Contour &contour, BendingAxis axis)
{
    return axis == BendingAxis::Strong ? contour : Mirrored(contour);
}

// The contour of a size, bent about x as the axis asks.
std::optional<Shapes::Contour> BentContour(const Shapes::Size &size, BendingAxis axis)
{
    const std::optional<Shapes::Contour> contour = size.family->contour(size.dimensions);
    if (!contour)
        return contour;
    return Bent(*contour, axis);
}

// Bending about a geometric axis of a section whose geometric axes are not principal: the
// curvature in the plane of the load is M·Iy/(E·(Ix·Iy − Ixy²)) and across it M·Ixy/(E·(…)),
// where the solved beam took M/(E·Ix) (Timoshenko & Gere, Mechanics of Materials, bending of
// unsymmetric beams).
std::optional<UnsymmetricBending> UnsymmetricBendingOf(const Shapes::Size &size, BendingAxis axis)
{
    const std::optional<Shapes::Contour> contour = BentContour(size, axis);
    const std::optional<Shapes::Properties> p
        = contour ? Shapes::PropertiesOf(*contour) : std::nullopt;
    const std::optional<double> modulus
        = contour ? Shapes::UnsymmetricBendingModulus(*contour) : std::nullopt;
    if (!p || !modulus)
        return std::nullopt;
    const double determinant = p->Ix * p->Iy - p->Ixy * p->Ixy;
    return UnsymmetricBending {
        *modulus, p->Ix * p->Iy / determinant, p->Ix * std::abs(p->Ixy) / determinant};
}

// τ = V·Q/(I·t) at the neutral axis of a channel bent about its weak axis, as V/Aw.
std::optional<double> WeakAxisShearArea(const Shapes::Size &size)
{
    const std::optional<Shapes::Contour> contour = size.family->contour(size.dimensions);
    const std::optional<Shapes::Properties> p
        = contour ? Shapes::PropertiesOf(*contour) : std::nullopt;
    const std::optional<Shapes::ShearCut> cut
        = contour ? Shapes::ShearCutAt(*contour, Shapes::Axis::Y) : std::nullopt;
    if (!p || !cut || !(cut->Q > 0))
        return std::nullopt;
    return p->Iy * cut->width / cut->Q;
}

// Moments this small beside the largest are the solve's rounding, of no sign.
constexpr double RoundingMoment = 1e-9;

// A JIS size by its family: H and channels (a lip channel, JIS G 3350, is a channel of one
// thickness) with their plates, an angle by its legs, a rectangular tube as a box laid in its
// axis of bending, a pipe.
void JisMemberSection(const SectionResult &r, const CheckSettings &settings, MemberSection &s)
{
    const Shapes::Size *size = Shapes::FindJisSize(r.designation);
    if (!size)
        return;
    const auto dimension = [&r](const char *symbol) {
        return DimensionOf(r, QString::fromLatin1(symbol)).value_or(0);
    };
    const Shapes::Family *family = size->family;
    const bool strong = r.axis == BendingAxis::Strong;
    s.axis = r.axis;
    s.size = size;
    if (family == &Shapes::HSection() || family == &Shapes::Channel()) {
        s.shape = family == &Shapes::HSection() ? CheckShape::HShape : CheckShape::Channel;
        s.depth = dimension("H");
        s.width = dimension("B");
        s.webThickness = dimension("t1");
        s.flangeThickness = dimension("t2");
    } else if (family == &Shapes::LipChannel()) {
        s.shape = CheckShape::Channel;
        s.depth = dimension("H");
        s.width = dimension("A");
        s.webThickness = s.flangeThickness = dimension("t");
    } else if (family == &Shapes::EqualAngle() || family == &Shapes::UnequalAngle()) {
        // the leg A stands along y: bending about x puts it in the plane of the load
        s.shape = CheckShape::Angle;
        s.depth = strong ? dimension("A") : dimension("B");
        s.width = strong ? dimension("B") : dimension("A");
        s.webThickness = s.flangeThickness = dimension("t");
        if (!settings.restrained)
            s.unsymmetric = UnsymmetricBendingOf(*size, r.axis);
    } else if (family == &Shapes::SquareTube()) {
        s.shape = CheckShape::Box;
        s.depth = strong ? dimension("A") : dimension("B");
        s.width = strong ? dimension("B") : dimension("A");
        s.webThickness = s.flangeThickness = dimension("t");
    } else if (family == &Shapes::RoundTube()) {
        s.shape = CheckShape::Pipe;
        s.depth = s.width = dimension("D");
        s.webThickness = s.flangeThickness = dimension("t");
    }
    if (s.shape == CheckShape::Channel && !strong)
        s.contourShearArea = WeakAxisShearArea(*size);
}

// The largest moment of one sign on from ≤ x ≤ to, both sides of every jump and where V = 0
// inside a piece, the only places a piece's cubic M can peak; 0 where M never has that sign.
Extreme LargestMomentOn(
    const BeamSolution &solution, double from, double to, double sign, bool ends = true)
{
    Extreme largest {from, 0};
    const auto take = [&](double x, double m) {
        const bool inside = ends ? x >= from && x <= to : x > from && x < to;
        if (inside && sign * m > sign * largest.value)
            largest = {x, m};
    };
    take(from, solution.at(from).moment);
    take(to, solution.fromLeft(to).moment);
    const std::span<const BeamSolution::Piece> pieces = solution.piecesOn(from, to);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const BeamSolution::Piece &piece = pieces[i];
        take(piece.from, piece.moment[0]);
        // just left of the piece: the end of the one before
        take(piece.from,
            i > 0 ? PolynomialValue(pieces[i - 1].moment, piece.from - pieces[i - 1].from)
                  : solution.fromLeft(piece.from).moment);
        const auto &[v0, v1, v2] = piece.shear; // V = v0 + v1·t + v2·t²
        std::vector<double> roots;
        if (v2 != 0) {
            const double d = v1 * v1 - 4 * v2 * v0;
            if (d >= 0)
                roots = {(-v1 + std::sqrt(d)) / (2 * v2), (-v1 - std::sqrt(d)) / (2 * v2)};
        } else if (v1 != 0) {
            roots = {-v0 / v1};
        }
        for (const double t : roots) {
            if (t > 0 && piece.from + t < piece.to)
                take(piece.from + t, PolynomialValue(piece.moment, t));
        }
    }
    return largest;
}

// The effective section in place of the whole one: its A, its Z about the axis of bending and, for
// an angle free to move sideways, its modulus about the principal axes. The deflection stays the
// whole section's, as do the plates that fb reads.
void TakeEffective(MemberSection &s, const PlateCheck &plates)
{
    const Shapes::Properties &p = *plates.effective;
    s.area = p.area;
    s.sectionModulus = s.axis == BendingAxis::Strong ? p.Zx : p.Zy;
    if (s.unsymmetric) {
        const std::optional<double> modulus
            = Shapes::UnsymmetricBendingModulus(Bent(*plates.effectiveContour, s.axis));
        s.unsymmetric->modulus = modulus.value_or(0);
    }
}

// What the check leaves to the designer for the shape: the torsion of a section whose shear
// centre lies off the plane of the load (a channel bent about its strong axis, an angle), the
// local compression of a web under point loads and reactions, and an H's 保有耐力横補剛.
QStringList UncheckedNotes(const MemberSection &s)
{
    const bool strong = s.axis == BendingAxis::Strong;
    QStringList notes;
    if ((s.shape == CheckShape::Channel && strong) || s.shape == CheckShape::Angle)
        notes.append(Messages::TorsionNotChecked());
    if (s.shape == CheckShape::HShape || s.shape == CheckShape::Channel
        || s.shape == CheckShape::Box)
        notes.append(Messages::WebCripplingNotChecked());
    if (s.shape == CheckShape::HShape && strong)
        notes.append(Messages::PlasticBracingNotChecked());
    return notes;
}

} // namespace

MemberSection MemberSectionOf(const SectionResult &r, const CheckSettings &settings)
{
    const auto size = [&r](const char *symbol) {
        return DimensionOf(r, QString::fromLatin1(symbol)).value_or(0);
    };
    MemberSection s;
    s.area = r.hasArea ? r.A : 0;
    s.sectionModulus = SectionModulus(r).value_or(0);
    if (s.area > 0) {
        s.radiusX = std::sqrt(r.I / s.area);
        s.radiusY = std::sqrt(r.Imin / s.area);
    }
    switch (r.kind) {
    case SectionKind::SolidRectangle:
        s.shape = CheckShape::SolidRectangle;
        s.depth = size("h");
        s.width = size("b");
        break;
    case SectionKind::HollowRectangle: {
        s.shape = CheckShape::Box;
        s.depth = size("h1");
        s.width = size("b1");
        const bool byThickness = DimensionOf(r, QStringLiteral("t")).has_value();
        s.webThickness = byThickness ? size("t") : (s.width - size("b2")) / 2;
        s.flangeThickness = byThickness ? size("t") : (s.depth - size("h2")) / 2;
        break;
    }
    case SectionKind::SolidRound:
        s.shape = CheckShape::SolidRound;
        s.depth = DimensionOf(r, QStringLiteral("d")).value_or(2 * size("r"));
        s.width = s.depth;
        break;
    case SectionKind::HollowRound:
        s.shape = CheckShape::Pipe;
        s.depth = size("d1");
        s.width = s.depth;
        s.webThickness = (size("d1") - size("d2")) / 2;
        s.flangeThickness = s.webThickness;
        break;
    case SectionKind::DirectInput:
        s.shape = CheckShape::TypedSection;
        s.depth = settings.depth.value_or(0);
        s.flangeArea = settings.flangeArea.value_or(0);
        s.teeRadius = settings.teeRadius.value_or(0);
        break;
    case SectionKind::JisSteel:
        JisMemberSection(r, settings, s);
        break;
    }
    return s;
}

std::optional<SectionPlates> PlatesOfSection(const SectionResult &section, const Material *material)
{
    const MemberSection s = MemberSectionOf(section);
    if (!s.size)
        return std::nullopt;
    SectionPlates plates;
    plates.thickness = GoverningThickness(s).value_or(TypedPlateThickness);
    // the 規準's limits are carbon steel's: stainless and aluminium have rules of their own
    std::optional<double> F = material && material->checkRules == CheckRules::CarbonSteel
        ? DesignStrengthOf(*material, plates.thickness)
        : std::nullopt;
    plates.assumedF = !F;
    if (plates.assumedF)
        F = DesignStrengthOf(
            *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400")), TypedPlateThickness);
    plates.check = CheckPlates(*s.size, *F, SteelDesignModulus, false, s.axis);
    return plates;
}

std::vector<MomentDemand> MomentDemands(
    const BeamSolution &solution, const CheckSettings &settings, std::optional<MomentSign> only)
{
    std::vector<MomentDemand> demands;
    for (const MomentSign sign : {MomentSign::Positive, MomentSign::Negative}) {
        if (only && sign != *only)
            continue;
        const bool positive = sign == MomentSign::Positive;
        const std::optional<double> spacing
            = positive ? settings.topSpacing() : settings.bottomSpacing();
        for (const BracedLength &length : BracedLengths(solution.beam(), spacing)) {
            const Extreme peak
                = LargestMomentOn(solution, length.from, length.to, positive ? 1 : -1);
            if (peak.value == 0)
                continue;
            double C = settings.C;
            if (settings.momentGradient) {
                const double inside = std::max(
                    std::abs(LargestMomentOn(solution, length.from, length.to, 1, false).value),
                    std::abs(LargestMomentOn(solution, length.from, length.to, -1, false).value));
                C = length.toFreeEnd ? 1
                                     : MomentGradientFactorOf(solution.at(length.from).moment,
                                         solution.fromLeft(length.to).moment, inside);
            }
            demands.push_back({sign, std::abs(peak.value), peak.x, length, C});
        }
    }
    // A sign reached by rounding alone, as the hogging 10⁻¹⁵ of a simple beam, is no demand. The
    // lengths of either sign cover the beam, so the largest peak is the beam's largest |M|.
    const auto largest = std::ranges::max_element(demands, {}, &MomentDemand::moment);
    if (largest != demands.end())
        std::erase_if(demands, [noise = RoundingMoment * largest->moment](const MomentDemand &d) {
            return d.moment <= noise;
        });
    return demands;
}

BeamCheck MemberCheckOf(const BeamAnalysis &analysis, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings)
{
    if (!analysis.solution) {
        BeamCheck b;
        b.check.message = Messages::SheetNotSolved();
        return b;
    }
    return MemberCheckOf(*analysis.solution, analysis.extremes.shear.value, analysis.sectionModulus,
        section, material, settings);
}

BeamDemands DemandsOf(
    const BeamSolution &solution, double shear, const CheckSettings &settings, double axialForce)
{
    return {MomentDemands(solution, settings), shear, StretchDeflections(solution), axialForce};
}

BeamCheck MemberCheckOf(const BeamSolution &solution, double shear,
    std::optional<double> sectionModulus, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings, bool judgesDeflection,
    double axialForce)
{
    return MemberCheckOf(solution.beam(), DemandsOf(solution, shear, settings, axialForce),
        sectionModulus, section, material, settings, judgesDeflection);
}

BeamCheck MemberCheckOf(const Beam &beam, const BeamDemands &demands,
    std::optional<double> sectionModulus, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings, bool judgesDeflection)
{
    BeamCheck b;
    if (!material && !settings.F) {
        b.check.message = Messages::CheckNeedsMaterial();
        return b;
    }
    // A typed F makes a steel of a beam with no material, never of aluminium or stainless.
    const CheckRules rules = material ? material->checkRules : CheckRules::CarbonSteel;
    MemberCheckInput &in = b.input;
    in.section = section;
    if (!(in.section.sectionModulus > 0)) // a typed section's Z is the analysis's box
        in.section.sectionModulus = sectionModulus.value_or(0);
    b.typedF = settings.F.has_value() && rules == CheckRules::CarbonSteel;
    if (rules == CheckRules::CarbonSteel) {
        std::optional<double> thickness = GoverningThickness(section);
        if (!thickness) {
            thickness = settings.thickness.value_or(TypedPlateThickness);
            if (!settings.F && !settings.thickness)
                b.notes.append(Messages::TypedSectionThickness());
        }
        in.F = settings.F ? settings.F : DesignStrengthOf(*material, thickness);
        if (!in.F) // a steel beyond its F's thicknesses
            in.F = std::numeric_limits<double>::quiet_NaN();
        in.article1459Depth = material ? material->article1459Depth : SteelArticle1459Depth;
        if (beam.E != SteelDesignModulus)
            b.notes.append(Messages::SteelModulusNote().arg(SteelDesignModulus));
    } else {
        in.guaranteedStrength = material->guaranteedStrength;
        if (rules == CheckRules::Stainless)
            b.notes.append(Messages::StainlessNotApplied());
        in.article1459Depth = material->article1459Depth;
    }
    if (rules == CheckRules::CarbonSteel && in.F && std::isfinite(*in.F) && *in.F > 0
        && section.size) {
        b.plates = CheckPlates(
            *section.size, *in.F, SteelDesignModulus, demands.axialForce > 0, section.axis);
        if (!b.plates->message.isEmpty()) {
            b.check.message = b.plates->message;
            return b;
        }
        if (b.plates->effective)
            TakeEffective(in.section, *b.plates);
    }
    in.term = settings.term;
    in.flangeBraced = settings.flangeBraced;
    // a typed spacing that cannot be used is refused, never taken as the supports
    const std::array spacings {settings.lb, settings.lbTop, settings.lbBottom};
    const auto unusable = std::ranges::find_if(
        spacings, [&](const std::optional<double> &lb) { return !UsableSpacing(beam, lb); });
    if (unusable != spacings.end() && in.F && BucklesLaterally(in.section, in.flangeBraced)) {
        b.check.message = std::isfinite(**unusable) && **unusable > 0
            ? Messages::UnbracedLengthTooShort().arg(MostBracedLengths)
            : Messages::UnbracedLengthMissing();
        return b;
    }
    in.moments = demands.moments;
    in.shear = demands.shear;
    in.axialForce = demands.axialForce;
    in.bucklingLengthX = settings.lkx.value_or(beam.span);
    in.bucklingLengthY = settings.lky.value_or(beam.span);
    in.role = settings.role;
    in.judgesDeflection = judgesDeflection;
    for (const StretchDeflection &d : demands.deflections)
        in.deflections.push_back({d.stretch, d.deflection.value, d.deflection.x,
            settings.limitRatio.value_or(DefaultLimitRatio(d.stretch.kind))});
    b.check = CheckMember(in);

    if (section.shape == CheckShape::Angle)
        b.notes.append(
            section.unsymmetric ? Messages::AnglePrincipalAxes() : Messages::AngleRestrained());
    const bool freeEnd
        = std::ranges::any_of(in.moments, [](const MomentDemand &m) { return m.length.toFreeEnd; });
    if (freeEnd && BucklesLaterally(in.section, in.flangeBraced))
        b.notes.append(Messages::OverhangBracing());
    if (b.plates && b.plates->effective)
        b.notes.append(Messages::EffectiveSectionNote());
    if (b.plates && b.plates->lightGauge)
        b.notes.append(Messages::LightGaugeNotApplied());
    if (b.check.axial && b.check.axial->slenderness > b.check.axial->slendernessLimit)
        b.notes.append(SlendernessLimitReason(in.role));
    b.notChecked = UncheckedNotes(section);
    return b;
}
