#include "core/buckling.h"

#include "core/module1.h"
#include "core/numbertext.h"
#include "core/validation.h"

#include <cmath>

const std::array<EndConditionInfo, 4> &EndConditions()
{
    static const std::array<EndConditionInfo, 4> conditions {{
        {QStringLiteral("固定+自由"), 0.25},
        {QStringLiteral("回転+回転"), 1.0},
        {QStringLiteral("回転+固定"), 2.0},
        {QStringLiteral("固定+固定"), 4.0},
    }};
    return conditions;
}

std::optional<EndConditionInfo> EndConditionFor(const QString &text)
{
    for (const EndConditionInfo &info : EndConditions()) {
        if (info.text == text)
            return info;
    }
    return std::nullopt;
}

SlendernessResult ComputeSlenderness(const QString &spanText)
{
    const auto span = NumberText::toNumber(spanText);
    if (!span || *span <= 0)
        return {Messages::Span, {}};
    if (!(Module1::SectionI > 0))
        return {Messages::SectionI, {}};
    if (!(Module1::EndCoefficient > 0))
        return {Messages::EndCondition, {}};
    if (!(Module1::SectionArea > 0))
        return {Messages::SectionArea, {}};

    const double lambda = *span
        * std::pow(
            double(Module1::SectionArea) / (Module1::EndCoefficient * double(Module1::SectionI)),
            0.5);
    if (!std::isfinite(lambda))
        return {Messages::OutOfRange, {}};
    return {{}, NumberText::fromDouble(RoundToDigits(lambda))};
}
