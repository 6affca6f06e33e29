#include "core/checks/membercheck.h"

#include "core/checks/shear.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// 平成12年建設省告示第1459号 第2: the deflection times the deformation factor (1 for steel and
// aluminium) over the span at most 1/250.
constexpr double Article1459Limit = 250;

bool positive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool sized(const MemberSection &s)
{
    const bool plates = positive(s.depth) && positive(s.width) && positive(s.webThickness)
        && positive(s.flangeThickness) && 2 * s.flangeThickness < s.depth;
    switch (s.shape) {
    case CheckShape::HShape:
    case CheckShape::Channel:
        return plates && s.webThickness < s.width;
    case CheckShape::Box:
        return plates && 2 * s.webThickness < s.width;
    case CheckShape::Angle:
        return plates && s.flangeThickness < s.width;
    case CheckShape::Pipe:
    case CheckShape::SolidRectangle:
    case CheckShape::SolidRound:
        return positive(s.area) && positive(s.depth);
    case CheckShape::TypedSection:
        break;
    }
    return true;
}

MemberCheck failed(const QString &message)
{
    MemberCheck check;
    check.message = message;
    return check;
}

CheckRow row(CheckKey key, const QString &name, double value, double limit)
{
    return {key, name, value, limit, value / limit};
}

// A row of a sum of ratios, its limit 1, with its working.
CheckRow row(CheckKey key, const QString &name, double value, const QString &formula,
    const QList<double> &figures)
{
    return {key, name, value, 1, value, formula, figures};
}

// A row's name with the part it is of, when there is more than one.
QString named(const QString &check, const QString &part, bool several)
{
    return several ? Messages::CheckOfPart().arg(check, part) : check;
}

// The rows of an axial force with the bending of every length of each sign that occurs, each row
// at its worst length; an unloaded beam's as a bending of 0. 鋼構造許容応力度設計規準 6.1 (圧縮力
// と曲げモーメント) and 6.2 (引張力と曲げモーメント); σb of the compression flange against fb, of
// the tension flange against ft.
void AppendAxialRows(MemberCheck &c, const MemberCheckInput &in,
    const std::array<std::vector<BendingResult>, 2> &lengths)
{
    const MemberSection &s = in.section;
    const double F = *in.F;
    AxialResult a;
    a.force = in.axialForce;
    a.stress = std::abs(in.axialForce) / s.area;
    const bool compressed = in.axialForce > 0;
    double fc = 0;
    if (compressed) {
        a.slenderness = SlendernessOf(s, in.bucklingLengthX, in.bucklingLengthY);
        a.slendernessLimit = SlendernessLimit(in.role);
        a.allowance = AllowableCompression(F, a.slenderness, s.area, in.term);
        fc = a.allowance->fc;
    }
    c.axial = a;
    const double sigma = a.stress;
    const bool bothSigns = !lengths[0].empty() && !lengths[1].empty();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::vector<BendingResult> ofSign = lengths[i];
        if (lengths[0].empty() && lengths[1].empty() && i == 0) {
            BendingResult none;
            none.allowance = AllowableBending(s, F, 1, 1, in.term, true);
            ofSign.push_back(none);
        }
        if (ofSign.empty())
            continue;
        const QString sign = i == 0 ? Messages::PositiveMoment() : Messages::NegativeMoment();
        // each formula at the length where it is largest
        std::optional<CheckRow> first, second;
        for (const BendingResult &b : ofSign) {
            const double sb = b.stress, fb = b.allowance.fb;
            const CheckRow one = compressed
                ? row(CheckKey::CompressionBending, {}, sigma / fc + sb / fb,
                    QStringLiteral("σc/fc + σb/fb = %1/%2 + %3/%4"), {sigma, fc, sb, fb})
                : row(CheckKey::TensionBending, {}, (sigma + sb) / c.ft,
                    QStringLiteral("(σt + σb)/ft = (%1 + %2)/%3"), {sigma, sb, c.ft});
            const CheckRow two = compressed
                ? row(CheckKey::CompressionEdge, {}, (sb - sigma) / c.ft,
                    QStringLiteral("(σb − σc)/ft = (%1 − %2)/%3"), {sb, sigma, c.ft})
                : row(CheckKey::TensionEdge, {}, (sb - sigma) / fb,
                    QStringLiteral("(σb − σt)/fb = (%1 − %2)/%3"), {sb, sigma, fb});
            if (!first || one.ratio > first->ratio)
                first = one;
            if (!second || two.ratio > second->ratio)
                second = two;
        }
        first->name = named(
            compressed ? Messages::CheckCompressionBending() : Messages::CheckTensionBending(),
            sign, bothSigns);
        second->name
            = named(compressed ? Messages::CheckCompressionEdge() : Messages::CheckTensionEdge(),
                sign, bothSigns);
        c.rows.append(*first);
        c.rows.append(*second);
    }
    if (compressed) {
        CheckRow slender = row(
            CheckKey::Slenderness, Messages::CheckSlenderness(), a.slenderness, a.slendernessLimit);
        if (s.shape == CheckShape::Angle) {
            slender.formula = QStringLiteral("λ = lk/iv = %1/%2");
            slender.figures = {std::max(in.bucklingLengthX, in.bucklingLengthY), s.radiusY};
        } else {
            slender.formula = QStringLiteral("λ = max(lkx/ix, lky/iy) = max(%1/%2, %3/%4)");
            slender.figures = {in.bucklingLengthX, s.radiusX, in.bucklingLengthY, s.radiusY};
        }
        c.rows.append(slender);
    }
}

} // namespace

QString WorkingText(const CheckRow &row, qint16 digits)
{
    return WorkingText(row, [digits](double v) { return RoundedText(v, digits); });
}

QString WorkingText(const CheckRow &row, const NumberWriter &number)
{
    QString text = row.formula;
    for (const double figure : row.figures)
        text = text.arg(number(figure));
    return text;
}

std::optional<double> LargestRatioOf(const MemberCheck &check, std::initializer_list<CheckKey> keys)
{
    std::optional<double> largest;
    for (const CheckRow &row : check.rows) {
        if (std::ranges::find(keys, row.key) != keys.end())
            largest = std::max(largest.value_or(row.ratio), row.ratio);
    }
    return largest;
}

bool MemberCheck::passes() const
{
    return ok() && std::ranges::all_of(rows, &CheckRow::passes);
}

bool Article1459Applies(double depth, double span, double n)
{
    return depth * n <= span; // D/l ≤ 1/n, exact at the boundary
}

MemberCheck CheckMember(const MemberCheckInput &in)
{
    const MemberSection &s = in.section;
    const double modulus = s.unsymmetric ? s.unsymmetric->modulus : s.sectionModulus;
    if (!positive(modulus))
        return failed(Messages::SectionModulusMissing());
    if (!sized(s))
        return failed(Messages::CheckSectionSizes());
    if (in.F ? !positive(*in.F) : !positive(in.guaranteedStrength))
        return failed(in.F ? Messages::DesignStrengthMissing() : Messages::StrengthMissing());
    if (in.deflections.empty())
        return failed(Messages::Span());
    if (in.F && s.shape == CheckShape::TypedSection && !BucklesLaterally(s, in.flangeBraced)
        && !in.flangeBraced)
        return failed(Messages::TypedSectionNeedsFlange());
    const bool buckles = in.F && BucklesLaterally(s, in.flangeBraced);
    for (const MomentDemand &m : in.moments) {
        if (buckles && !positive(m.length.length()))
            return failed(Messages::UnbracedLengthMissing());
        if (buckles && !(m.C >= 1 && m.C <= MaximumMomentGradientFactor))
            return failed(Messages::MomentGradientOutOfRange());
        if (!std::isfinite(m.moment))
            return failed(Messages::OutOfRange());
    }
    for (const DeflectionDemand &d : in.deflections) {
        if (!positive(d.limitRatio))
            return failed(Messages::LimitRatioMissing());
        if (!std::isfinite(d.deflection))
            return failed(Messages::OutOfRange());
    }
    if (!std::isfinite(in.shear) || !std::isfinite(in.axialForce))
        return failed(Messages::OutOfRange());
    const bool axial = in.axialForce != 0;
    const bool compressed = in.axialForce > 0;
    if (axial && !in.F)
        return failed(Messages::AxialNeedsDesignStrength());
    if (axial && !positive(s.area))
        return failed(Messages::SectionArea());
    if (compressed && !(positive(s.radiusX) && positive(s.radiusY)))
        return failed(Messages::WeakAxisMissing());
    if (compressed && !(positive(in.bucklingLengthX) && positive(in.bucklingLengthY)))
        return failed(Messages::BucklingLengthMissing());

    MemberCheck c;
    c.allowableStress = in.F.has_value();
    c.shearArea = ShearArea(s);
    if (c.shearArea)
        c.shearStress = std::abs(in.shear) / *c.shearArea;

    // Each sign's governing length: the largest σb/fb of its lengths; every length of each sign
    // for the rows of an axial force, whose largest may lie on another.
    std::array<std::vector<BendingResult>, 2> lengths;
    for (const MomentSign sign : {MomentSign::Positive, MomentSign::Negative}) {
        std::optional<BendingResult> worst;
        for (const MomentDemand &m : in.moments) {
            if (m.sign != sign || !(m.moment > 0))
                continue;
            BendingResult b;
            b.demand = m;
            b.stress = m.moment / modulus;
            const double limit = c.allowableStress
                ? (b.allowance
                    = AllowableBending(s, *in.F, m.length.length(), m.C, in.term, in.flangeBraced))
                      .fb
                : in.guaranteedStrength;
            b.ratio = b.stress / limit;
            lengths[sign == MomentSign::Positive ? 0 : 1].push_back(b);
            if (!worst || b.ratio > worst->ratio)
                worst = b;
        }
        if (worst)
            c.bendings.push_back(*worst);
    }
    if (c.allowableStress) {
        const double F = *in.F;
        c.ft = AllowableTension(F, in.term);
        c.fs = AllowableShear(F, in.term);
    }
    const bool bothSigns = c.bendings.size() > 1;
    for (const BendingResult &b : c.bendings) {
        const QString sign = b.demand.sign == MomentSign::Positive ? Messages::PositiveMoment()
                                                                   : Messages::NegativeMoment();
        c.rows.append(c.allowableStress
                ? row(CheckKey::Bending, named(Messages::CheckBending(), sign, bothSigns), b.stress,
                    b.allowance.fb)
                : row(CheckKey::Strength, named(Messages::CheckStrength(), sign, bothSigns),
                    b.stress, in.guaranteedStrength));
    }
    if (c.bendings.empty()) // an unloaded beam: nothing bends it
        c.rows.append(c.allowableStress
                ? row(CheckKey::Bending, Messages::CheckBending(), 0,
                    AllowableBending(s, *in.F, 1, 1, in.term, true).fb)
                : row(CheckKey::Strength, Messages::CheckStrength(), 0, in.guaranteedStrength));
    if (axial)
        AppendAxialRows(c, in, lengths);
    if (c.allowableStress && c.shearStress)
        c.rows.append(row(CheckKey::Shear, Messages::CheckShear(), *c.shearStress, c.fs));

    const auto spans = std::ranges::count(in.deflections, StretchKind::Span,
        [](const DeflectionDemand &d) { return d.stretch.kind; });
    const double depth = DepthInPlane(s);
    int spanNumber = 0;
    for (const DeflectionDemand &d : in.deflections) {
        StretchResult r;
        r.demand = d;
        if (d.stretch.kind == StretchKind::Span)
            r.name = Messages::SpanNumber().arg(++spanNumber);
        else
            r.name = d.stretch.from == 0 ? Messages::LeftOverhang() : Messages::RightOverhang();
        const UnsymmetricBending plain {modulus, 1, 0};
        const UnsymmetricBending &u = s.unsymmetric ? *s.unsymmetric : plain;
        r.inPlane = d.deflection * u.inPlane;
        r.across = d.deflection * u.across;
        r.ratio = std::hypot(r.inPlane, r.across) / d.stretch.length();
        r.limit = 1 / d.limitRatio;
        r.article1459Applies = in.judgesDeflection && d.stretch.kind == StretchKind::Span
            && in.article1459Depth && positive(depth)
            && Article1459Applies(depth, d.stretch.length(), *in.article1459Depth);
        c.stretches.push_back(r);
        if (!in.judgesDeflection)
            continue;
        c.rows.append(row(CheckKey::Deflection,
            named(Messages::CheckDeflection(), r.name, in.deflections.size() > 1), r.ratio,
            r.limit));
        if (r.article1459Applies)
            c.rows.append(
                row(CheckKey::Article1459, named(Messages::CheckArticle1459(), r.name, spans > 1),
                    r.ratio, 1 / Article1459Limit));
    }

    // the governing values, which one-line summaries show
    const auto worstBending = std::ranges::max_element(c.bendings, {}, &BendingResult::ratio);
    if (worstBending != c.bendings.end()) {
        c.bending = worstBending->allowance;
        c.bendingStress = worstBending->stress;
    } else if (c.allowableStress) {
        c.bending = AllowableBending(s, *in.F, 1, 1, in.term, true);
    }
    const auto worstStretch = std::ranges::max_element(
        c.stretches, {}, [](const StretchResult &r) { return r.ratio / r.limit; });
    c.deflectionRatio = worstStretch->ratio;
    c.limitRatio = 1 / worstStretch->limit;
    c.article1459Applies = std::ranges::any_of(c.stretches, &StretchResult::article1459Applies);

    for (const CheckRow &r : c.rows) {
        if (!std::isfinite(r.ratio) || !std::isfinite(r.limit))
            return failed(Messages::OutOfRange());
    }
    return c;
}

QString VerdictText(const QList<CheckRow> &rows, qint16 digits, const QString &combination)
{
    QStringList failing;
    for (const CheckRow &r : rows) {
        if (!r.passes())
            failing.append(Messages::FailingCheck().arg(r.name, RoundedText(r.ratio, digits)));
    }
    if (failing.isEmpty())
        return Messages::VerdictPasses();
    const QString checks = failing.join(Messages::FailingCheckSeparator());
    return Messages::VerdictFails().arg(
        combination.isEmpty() ? checks : Messages::CombinationVerdict().arg(combination, checks));
}
