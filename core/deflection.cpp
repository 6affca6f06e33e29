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
    if (!FindByText(LoadCases(), in.loadCase))
        return Messages::LoadCase;
    if (!emptyOrNumber(in.load))
        return Messages::Load;
    if (!positiveNumber(in.span))
        return Messages::Span;
    if (!positiveNumber(in.modulus))
        return Messages::Modulus;
    if (!(in.sectionI > 0))
        return Messages::SectionI;
    if (!emptyOrNumber(in.selfWeight))
        return Messages::SelfWeight;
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

QString ComputeSelfWeight(const QString &spanText, double area, double density, qint16 digits)
{
    const auto span = NumberText::toNumber(spanText);
    if (!span)
        return {};
    const double weight = (area * *span) * density;
    if (!std::isfinite(weight))
        return {};
    return RoundedText(weight, digits);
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

    const LoadCaseInfo &loadCase = *FindByText(LoadCases(), in.loadCase);
    const double L = number(in.span);

    DeflectionOutput out;
    out.selfWeightMode = in.selfWeightMode;
    out.selfWeight = in.selfWeight;
    if (out.selfWeight.isEmpty()) {
        out.selfWeight = ComputeSelfWeight(in.span, in.sectionArea, in.density, in.digits);
        out.selfWeightWorkedOut = true;
        out.selfWeightMode = SelfWeightAdded;
    }
    const double S = out.selfWeightMode == SelfWeightAdded ? number(out.selfWeight) : 0.0;
    const double ymax
        = MaximumDeflection(loadCase, number(in.load), L, number(in.modulus), in.sectionI, S);
    const QString deflection = RoundedText(ymax, in.digits);
    // A value whose 15-digit text lies beyond double range would read back as no number.
    if (!std::isfinite(ymax) || !NumberText::toNumber(deflection)) {
        out.message = Messages::OutOfRange;
        return out;
    }

    const double theta = std::atan(ymax / (L * loadCase.leverFraction));
    QString angle = converter.toDegrees(theta).value_or(QString());
    if (!NumberText::toNumber(angle).value_or(0.0))
        angle.clear();

    out.deflection = deflection;
    out.angle = RoundText(angle, in.digits);
    return out;
}
