#include "core/analysis.h"

#include "core/constants.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <cmath>

namespace {

// A box's text as a value that a ratio may divide by.
std::optional<double> Positive(const QString &text)
{
    const std::optional<double> value = NumberText::toNumber(text);
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

// The default when the box was not typed into, otherwise what it says.
std::optional<double> Setting(const std::optional<QString> &typed, std::optional<double> fallback)
{
    return typed ? Positive(*typed) : fallback;
}

QString TextOf(std::optional<double> value, qint16 digits)
{
    return value ? RoundedText(*value, digits) : QString();
}

QString VerdictOf(bool deflectionPasses, bool stressPasses)
{
    if (deflectionPasses && stressPasses)
        return Messages::VerdictPasses;
    if (!deflectionPasses && !stressPasses)
        return Messages::VerdictBothFail;
    return deflectionPasses ? Messages::VerdictStressFails : Messages::VerdictDeflectionFails;
}

} // namespace

std::optional<double> SectionModulus(const SectionResult &section)
{
    const auto half = [&](const QString &symbol) -> std::optional<double> {
        const std::optional<double> depth = DimensionOf(section, symbol);
        return depth ? std::optional(section.I / (*depth / 2)) : std::nullopt;
    };
    switch (section.kind) {
    case SectionKind::SolidRectangle: {
        const std::optional<double> b = DimensionOf(section, QStringLiteral("b"));
        const std::optional<double> h = DimensionOf(section, QStringLiteral("h"));
        return b && h ? std::optional(*b * *h * *h / 6) : std::nullopt;
    }
    case SectionKind::HollowRectangle:
        return half(QStringLiteral("h1"));
    case SectionKind::SolidRound: {
        const std::optional<double> d = DimensionOf(section, QStringLiteral("d"));
        const std::optional<double> r = DimensionOf(section, QStringLiteral("r"));
        const std::optional<double> diameter = d ? d : r ? std::optional(*r * 2) : std::nullopt;
        return diameter ? std::optional(DesignPi * std::pow(*diameter, 3) / 32) : std::nullopt;
    }
    case SectionKind::HollowRound:
        return half(QStringLiteral("d1"));
    case SectionKind::DirectInput:
        break;
    }
    return std::nullopt;
}

double DefaultLimitRatio(Support support)
{
    return support == Support::Cantilever ? 250 : 300;
}

BeamAnalysis AnalyseBeam(const CalculationRecord &record, const AnalysisSettings &settings)
{
    BeamAnalysis a;
    const double selfWeight = record.selfWeightIncluded ? record.selfWeight : 0;
    a.solution = Solve(DesignBeam(record.loadCase,
        {record.load, record.span, record.modulus, record.input.sectionI, selfWeight}));
    if (!a.solution) {
        a.message = Messages::OutOfRange;
        return a;
    }
    a.curve = Sample(*a.solution, CurvePoints);
    a.extremes = FindExtremes(*a.solution);
    a.slopeDegrees = std::abs(Degrees(a.extremes.slope.value));
    CheckBeam(a, record, settings);
    return a;
}

void CheckBeam(BeamAnalysis &a, const CalculationRecord &record, const AnalysisSettings &settings)
{
    // Nothing of the earlier settings stays.
    a.digits = settings.digits;
    a.message.clear();
    a.sectionModulus = a.stress = a.strength = a.safety = a.limitRatio = a.allowableDeflection
        = std::nullopt;
    a.deflectionPasses = a.stressPasses = std::nullopt;
    const std::optional<double> shapeModulus
        = record.section ? SectionModulus(*record.section) : std::nullopt;
    a.sectionModulus = shapeModulus ? shapeModulus : Setting(settings.sectionModulus, std::nullopt);
    a.strength = Setting(settings.strength,
        record.material ? std::optional(record.material->strength) : std::nullopt);
    a.limitRatio = Setting(settings.limitRatio, DefaultLimitRatio(record.loadCase.support));

    const double moment = std::abs(a.extremes.moment.value);
    if (a.sectionModulus)
        a.stress = moment / *a.sectionModulus;
    if (a.stress && a.strength) {
        a.stressPasses = *a.stress <= *a.strength;
        if (*a.stress > 0)
            a.safety = *a.strength / *a.stress;
    }
    if (a.limitRatio) {
        a.allowableDeflection = record.span / *a.limitRatio;
        a.deflectionPasses = std::abs(a.extremes.deflection.value) <= *a.allowableDeflection;
    }
    if (!a.sectionModulus)
        a.message = Messages::SectionModulusMissing;
    else if (!a.strength)
        a.message = Messages::StrengthMissing;
    else if (!a.limitRatio)
        a.message = Messages::LimitRatioMissing;

    const qint16 n = settings.digits;
    a.texts = {RoundedText(a.extremes.shear.value, n), RoundedText(a.extremes.moment.value, n),
        RoundedText(a.extremes.moment.x, n), RoundedText(a.slopeDegrees, n),
        TextOf(a.sectionModulus, n), TextOf(a.stress, n), TextOf(a.strength, n),
        TextOf(a.safety, n), TextOf(a.limitRatio, n), TextOf(a.allowableDeflection, n),
        a.deflectionPasses && a.stressPasses ? VerdictOf(*a.deflectionPasses, *a.stressPasses)
                                             : QString()};
}

PointQuery PointTexts(const BeamSolution &solution, double x, qint16 digits)
{
    const BeamPoint point = solution.at(x);
    return {{}, RoundedText(point.deflection, digits), RoundedText(Degrees(point.slope), digits),
        RoundedText(point.shear, digits), RoundedText(point.moment, digits)};
}

PointQuery QueryPoint(const BeamAnalysis &analysis, const QString &x, qint16 digits)
{
    if (!analysis.solution || x.trimmed().isEmpty())
        return {};
    const double span = analysis.solution->beam().span;
    const std::optional<double> position = NumberText::toNumber(x);
    if (!position || !(*position >= 0 && *position <= span))
        return {Messages::PositionOutOfSpan.arg(RoundedText(span, digits)), {}, {}, {}, {}};
    return PointTexts(*analysis.solution, *position, digits);
}
