#include "core/checks/column.h"

#include "core/messages.h"
#include "core/numbertext.h"

#include <cmath>
#include <numbers>

double ColumnLimitSlenderness(ColumnLimitRule rule, double E, double strength)
{
    switch (rule) {
    case ColumnLimitRule::DesignStrength:
        return LimitSlenderness(strength);
    case ColumnLimitRule::JohnsonTangency:
        return std::numbers::pi * std::sqrt(2 * E / strength);
    case ColumnLimitRule::ElasticToFracture:
        break;
    }
    return std::numbers::pi * std::sqrt(E / strength);
}

std::optional<ColumnMaterial> ColumnMaterialOf(
    const Material &material, std::optional<double> thickness)
{
    const auto strength = material.columnLimit == ColumnLimitRule::DesignStrength
        ? DesignStrengthOf(material, thickness)
        : material.guaranteedStrength;
    if (!strength)
        return std::nullopt;
    return ColumnMaterial {
        material.columnLimit, *strength, material.checkRules == CheckRules::CarbonSteel};
}

std::optional<double> ColumnLimitOf(
    const Material &material, double E, std::optional<double> thickness)
{
    const auto column = ColumnMaterialOf(material, thickness);
    if (!column)
        return std::nullopt;
    return ColumnLimitSlenderness(column->rule, E, column->strength);
}

QString ColumnLimitLabel(double limit, qint16 digits)
{
    return Messages::ColumnLimitLabel().arg(RoundedText(limit, digits));
}

QString ColumnLimitFormula(ColumnLimitRule rule)
{
    switch (rule) {
    case ColumnLimitRule::DesignStrength:
        return Messages::LimitFromDesignStrength();
    case ColumnLimitRule::JohnsonTangency:
        return Messages::LimitFromJohnson();
    case ColumnLimitRule::ElasticToFracture:
        break;
    }
    return Messages::LimitFromFracture();
}

ColumnAllowance AllowableCompression(double F, double slenderness, double area, LoadTerm term)
{
    ColumnAllowance c;
    c.limit = LimitSlenderness(F);
    const double r2 = (slenderness / c.limit) * (slenderness / c.limit);
    double fc = 0;
    if (slenderness <= c.limit) {
        c.safetyFactor = 1.5 + 2.0 / 3.0 * r2;
        fc = F * (1 - 0.4 * r2) / *c.safetyFactor;
    } else {
        fc = 0.277 * F / r2;
    }
    c.fc = fc * TermFactor(term);
    c.load = c.fc * area;
    return c;
}

const std::array<MemberRoleChoice, 2> &MemberRoleChoices()
{
    static const std::array<MemberRoleChoice, 2> choices {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "柱")), QStringLiteral("column"),
            MemberRole::Column},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "その他")), QStringLiteral("other"),
            MemberRole::Other},
    }};
    return choices;
}

double SlendernessLimit(MemberRole role)
{
    return role == MemberRole::Column ? 200 : 250;
}

QString SlendernessLimitReason(MemberRole role)
{
    const QString reason = role == MemberRole::Column ? Messages::ColumnSlendernessLimit()
                                                      : Messages::MemberSlendernessLimit();
    return reason.arg(SlendernessLimit(role));
}
