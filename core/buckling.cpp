#include "core/buckling.h"

#include "core/checks/allowable.h"
#include "core/checks/widththickness.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <cmath>
#include <numbers>

const std::array<EndConditionInfo, 4> &EndConditions()
{
    static const std::array<EndConditionInfo, 4> conditions {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "固定+自由")), 0.25},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "回転+回転")), 1.0},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "回転+固定")), 2.0},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "固定+固定")), 4.0},
    }};
    return conditions;
}

namespace {

std::optional<double> positive(const QString &text)
{
    const auto value = NumberText::toNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

BucklingResult failed(const QString &message)
{
    BucklingResult result;
    result.message = message;
    return result;
}

} // namespace

BucklingResult ComputeBuckling(const BucklingInput &in)
{
    if (!(in.endCoefficient > 0))
        return failed(Messages::EndCondition());
    if (!(in.weakAxisI > 0))
        return failed(Messages::WeakAxisMissing());
    if (!(in.area > 0))
        return failed(Messages::SectionArea());
    const auto L = positive(in.span);
    if (!L)
        return failed(Messages::Span());
    const auto E = positive(in.modulus);
    if (!E)
        return failed(Messages::Modulus());

    const double n = in.endCoefficient;
    const double lambda = *L * std::sqrt(in.area / (n * in.weakAxisI));
    const double load = n * std::numbers::pi * std::numbers::pi * *E * in.weakAxisI / (*L * *L);
    const double stress = load / in.area;
    const double limit = in.material
        ? ColumnLimitSlenderness(in.material->rule, *E, in.material->strength)
        : DefaultLimitSlenderness;
    const std::optional<QString> slenderness = FiniteText(lambda, in.digits);
    const std::optional<QString> loadText = FiniteText(load, in.digits);
    const std::optional<QString> stressText = FiniteText(stress, in.digits);
    if (!slenderness || !loadText || !stressText)
        return failed(Messages::OutOfRange());
    BucklingResult result;
    result.slenderness = *slenderness;
    result.load = *loadText;
    result.stress = *stressText;
    result.limitSlenderness = RoundedText(limit, in.digits);
    result.limitLabel = ColumnLimitLabel(limit, in.digits);
    result.eulerApplies = lambda > limit;
    if (!result.eulerApplies)
        result.validityNote
            = Messages::EulerOutOfRange().arg(result.slenderness, result.limitSlenderness);

    BucklingFigures &f = result.figures;
    f.input = in;
    // named by the n it used, which the list's text need not match once it is edited
    for (const EndConditionInfo &condition : EndConditions()) {
        if (condition.coefficient == n)
            f.endCondition = condition.text;
    }
    f.span = *L;
    f.modulus = *E;
    f.bucklingLength = *L / std::sqrt(n);
    f.gyrationRadius = std::sqrt(in.weakAxisI / in.area);
    f.slenderness = lambda;
    f.limitSlenderness = limit;
    f.load = load;
    f.stress = stress;
    // 令第65条 is of steel (令第64条: 炭素鋼 and ステンレス鋼, the materials with an F); a
    // modulus typed with no material is held to it too, the safe side.
    if (!in.material || in.material->rule == ColumnLimitRule::DesignStrength) {
        f.slendernessLimit = SlendernessLimit(in.role);
        result.slendernessRefused = lambda > *f.slendernessLimit;
        result.slendernessVerdict = result.slendernessRefused
            ? Messages::VerdictFails().arg(SlendernessLimitReason(in.role))
            : Messages::VerdictPasses();
        if (result.slendernessRefused)
            result.slendernessNote = SlendernessLimitReason(in.role);
    }
    if (!in.material || in.material->rule != ColumnLimitRule::DesignStrength) {
        result.allowanceNote = Messages::ColumnWithoutDesignStrength();
        return result;
    }
    if (!in.material->carbonSteel) {
        result.allowanceNote = Messages::ColumnStainless();
        return result;
    }
    // Plates beyond their width-thickness limits leave the force the effective section; λ stays
    // the whole section's (鋼構造許容応力度設計規準 8).
    double area = in.area;
    if (in.size) {
        const PlateCheck plates
            = CheckPlates(*in.size, in.material->strength, SteelDesignModulus, true, in.axis);
        if (!plates.message.isEmpty()) {
            result.allowanceNote = plates.message;
            return result;
        }
        if (plates.effective) {
            f.effectiveArea = area = plates.effective->area;
            result.allowanceNote = Messages::EffectiveSectionNote();
        }
    }
    f.longTerm = AllowableCompression(in.material->strength, lambda, area, LoadTerm::Long);
    f.shortTerm = AllowableCompression(in.material->strength, lambda, area, LoadTerm::Short);
    result.compressionLong = RoundedText(f.longTerm->fc, in.digits);
    result.compressionShort = RoundedText(f.shortTerm->fc, in.digits);
    // finite: Pk, of the same A and λ, was. In kN, as designers compare axial forces, so that the
    // frame's displays hold a rolled column's millions of N.
    result.axialLoadLong = RoundedText(f.longTerm->load / 1000, in.digits);
    result.axialLoadShort = RoundedText(f.shortTerm->load / 1000, in.digits);
    return result;
}
