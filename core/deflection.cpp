#include "core/deflection.h"

#include "core/angleconverter.h"
#include "core/choices.h"
#include "core/constants.h"
#include "core/loadcase.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <cmath>

namespace {

// Empty texts still mean something here (no load, self weight to be worked out); other
// texts must be numbers.
bool emptyOrNumber(const QString &text)
{
    return text.isEmpty() || NumberText::toNumber(text).has_value();
}

bool positiveNumber(const QString &text)
{
    const auto value = NumberText::toNumber(text);
    return value && *value > 0;
}

QString firstFailure(const DeflectionInput &in)
{
    if (!FindByLabel(LoadCases(), in.loadCase))
        return Messages::LoadCase();
    if (!emptyOrNumber(in.load))
        return Messages::Load();
    if (!positiveNumber(in.span))
        return Messages::Span();
    if (!positiveNumber(in.modulus))
        return Messages::Modulus();
    if (!(in.sectionI > 0))
        return Messages::SectionI();
    if (!emptyOrNumber(in.selfWeight))
        return Messages::SelfWeight();
    // A self weight to be worked out needs this section's area and this material's density:
    // another section's or material's would give a number that belongs to neither.
    if (in.selfWeight.isEmpty() && !(in.sectionArea > 0))
        return Messages::SelfWeightNeedsArea();
    if (in.selfWeight.isEmpty() && !(in.density > 0))
        return Messages::SelfWeightNeedsDensity();
    return {};
}

DeflectionOutput failure(const DeflectionInput &in, const QString &message)
{
    DeflectionOutput out;
    out.message = message;
    out.selfWeight = in.selfWeight;
    out.selfWeightMode = in.selfWeightMode;
    return out;
}

double number(const QString &text)
{
    return NumberText::toNumber(text).value_or(0.0);
}

} // namespace

double SelfWeight(double span, double area, double density)
{
    return (area * span) * density;
}

QString ComputeSelfWeight(const QString &spanText, double area, double density, qint16 digits)
{
    const auto span = NumberText::toNumber(spanText);
    if (!span || !(area > 0) || !(density > 0))
        return {};
    return FiniteText(SelfWeight(*span, area, density), digits).value_or(QString());
}

bool IsWorkedOutSelfWeight(
    const QString &selfWeight, const QString &spanText, double area, double density)
{
    for (const DigitsChoice &digits : DigitsChoices()) {
        const QString worked = ComputeSelfWeight(spanText, area, density, digits.count);
        if (!worked.isEmpty() && worked == selfWeight)
            return true;
    }
    return false;
}

double MaximumDeflection(
    const LoadCaseInfo &loadCase, double W, double L, double E, double I, double S)
{
    const double P = (loadCase.distributed ? W * L : W) * Gravity;
    const double L3 = std::pow(L, 3);
    return (loadCase.deflectionCoefficient * P) * L3 / (E * I)
        + ((loadCase.selfWeightCoefficient * S) * Gravity) * L3 / (E * I);
}

DeflectionOutput CalculateDeflection(const DeflectionInput &in, const AngleConverter &converter)
{
    if (const QString message = firstFailure(in); !message.isEmpty())
        return failure(in, message);

    const LoadCaseInfo &loadCase = *FindByLabel(LoadCases(), in.loadCase);
    const double L = number(in.span);

    DeflectionOutput out;
    out.selfWeightMode = in.selfWeightMode;
    out.selfWeight = in.selfWeight;
    out.selfWeightValue = number(in.selfWeight);
    if (out.selfWeight.isEmpty()) {
        out.selfWeightValue = SelfWeight(L, in.sectionArea, in.density);
        const std::optional<QString> shown = FiniteText(out.selfWeightValue, in.digits);
        if (!shown)
            return failure(in, Messages::OutOfRange());
        out.selfWeight = *shown;
        out.selfWeightWorkedOut = true;
        out.selfWeightMode = SelfWeightAdded;
    }
    const double S = out.selfWeightMode == SelfWeightAdded ? out.selfWeightValue : 0.0;
    const double ymax
        = MaximumDeflection(loadCase, number(in.load), L, number(in.modulus), in.sectionI, S);
    const std::optional<QString> deflection = FiniteText(ymax, in.digits);
    if (!deflection) {
        out.message = Messages::OutOfRange();
        return out;
    }
    out.deflectionValue = ymax;

    const double theta = std::atan(ymax / (L * loadCase.leverFraction));
    QString angle = converter.toDegrees(theta).value_or(QString());
    if (!NumberText::toNumber(angle).value_or(0.0))
        angle.clear();

    out.deflection = *deflection;
    out.angle = RoundText(angle, in.digits);
    return out;
}
