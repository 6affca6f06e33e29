#include "core/buckling.h"

#include "core/messages.h"
#include "core/numbertext.h"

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

SlendernessResult ComputeSlenderness(const SlendernessInput &in)
{
    const auto span = NumberText::toNumber(in.span);
    if (!span || *span <= 0)
        return {Messages::Span, {}};
    if (!(in.sectionI > 0))
        return {Messages::SectionI, {}};
    if (!(in.endCoefficient > 0))
        return {Messages::EndCondition, {}};
    if (!(in.sectionArea > 0))
        return {Messages::SectionArea, {}};

    const double lambda = *span * std::pow(in.sectionArea / (in.endCoefficient * in.sectionI), 0.5);
    if (!std::isfinite(lambda))
        return {Messages::OutOfRange, {}};
    return {{}, RoundedText(lambda, in.digits)};
}
