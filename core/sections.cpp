#include "core/sections.h"

#include "core/choices.h"
#include "core/constants.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/shapes/jistables.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

constexpr double Pi = DesignPi;
constexpr double OneTwelfth = 1.0 / 12;

// Every entry must be a number greater than 0 on its own; an empty or unreadable entry is 0.
bool allPositive(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!(v > 0))
            return false;
    }
    return true;
}

double entry(const QString &text)
{
    return NumberText::toNumber(text).value_or(0.0);
}

bool fitsSingle(double value)
{
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// The value as a single-precision number, or 0 when it does not fit one.
double single(double value)
{
    return fitsSingle(value) ? double(float(value)) : 0.0;
}

// I of an outer minus an inner rectangle about the axis along their widths.
double HollowI(double outerWidth, double outerHeight, double innerWidth, double innerHeight)
{
    return OneTwelfth
        * (outerWidth * std::pow(outerHeight, 3) - innerWidth * std::pow(innerHeight, 3));
}

SectionOutcome failed(const QString &message)
{
    return {message, {}};
}

// I and A must fit the single-precision shared values they are stored in, and stay greater than 0
// there: a stored 0 would read as "no section set" at the next calculation.
SectionOutcome result(SectionResult section)
{
    if (!fitsSingle(section.I) || !fitsSingle(section.Imin)
        || (section.hasArea && !fitsSingle(section.A)))
        return failed(Messages::TooLarge());
    if (!(float(section.I) > 0) || !(float(section.Imin) > 0)
        || (section.hasArea && !(float(section.A) > 0)))
        return failed(Messages::TooSmall());
    return {{}, std::move(section)};
}

// A typed value that is kept in single precision, or the reason it cannot be: not a positive
// number, or a positive number beyond single precision either way.
struct SingleEntry {
    double value = 0;
    QString message;
};

SingleEntry singleEntry(const QString &text)
{
    const double value = entry(text);
    if (!(value > 0))
        return {0, Messages::Positive()};
    if (!fitsSingle(value))
        return {0, Messages::TooLarge()};
    if (!(float(value) > 0))
        return {0, Messages::TooSmall()};
    return {double(float(value)), {}};
}

} // namespace

const std::array<SectionChoice, 6> &SectionChoices()
{
    static const std::array<SectionChoice, 6> choices {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "角材")), SectionKind::SolidRectangle},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "中空角材")), SectionKind::HollowRectangle},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "丸棒")), SectionKind::SolidRound},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "中空丸棒")), SectionKind::HollowRound},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "直接入力")), SectionKind::DirectInput},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "JIS形鋼")), SectionKind::JisSteel},
    }};
    return choices;
}

const SectionChoice &ChoiceOf(SectionKind kind)
{
    const auto &choices = SectionChoices();
    return *std::find_if(choices.begin(), choices.end(),
        [kind](const SectionChoice &choice) { return choice.kind == kind; });
}

std::optional<SectionKind> SectionKindFor(const QString &text)
{
    // An empty list, as after start-up, asks for I directly.
    if (text.isEmpty())
        return SectionKind::DirectInput;
    if (const SectionChoice *choice = FindByLabel(SectionChoices(), text))
        return choice->kind;
    return std::nullopt;
}

std::optional<double> DimensionOf(const SectionResult &section, const QString &symbol)
{
    for (const SectionDimension &dimension : section.dimensions) {
        if (dimension.symbol == symbol)
            return dimension.value;
    }
    return std::nullopt;
}

SectionOutcome SolidRectangleSection(const QString &bText, const QString &hText)
{
    const double b = entry(bText), h = entry(hText);
    if (!allPositive({b, h}))
        return failed(Messages::Positive());
    const double I = b * OneTwelfth * std::pow(h, 3);
    return result(
        {SectionKind::SolidRectangle, I, b * h, std::min(I, h * OneTwelfth * std::pow(b, 3)), true,
            {{QStringLiteral("b"), b}, {QStringLiteral("h"), h}}, b * h * h / 6});
}

SectionOutcome HollowRectangleByInnerSizes(
    const QString &b1Text, const QString &b2Text, const QString &h1Text, const QString &h2Text)
{
    const double b1 = entry(b1Text), b2 = entry(b2Text), h1 = entry(h1Text), h2 = entry(h2Text);
    if (!allPositive({b1, b2, h1, h2}))
        return failed(Messages::Positive());
    if (!(b1 > b2) || !(h1 > h2))
        return failed(Messages::OuterInner());
    const double I = HollowI(b1, h1, b2, h2);
    return result({SectionKind::HollowRectangle, I, b1 * h1 - b2 * h2,
        std::min(I, HollowI(h1, b1, h2, b2)), true,
        {{QStringLiteral("b1"), b1}, {QStringLiteral("b2"), b2}, {QStringLiteral("h1"), h1},
            {QStringLiteral("h2"), h2}},
        I / (h1 / 2)});
}

SectionOutcome HollowRectangleByThickness(
    const QString &b1Text, const QString &h1Text, const QString &tText)
{
    const double b1 = entry(b1Text), h1 = entry(h1Text), t = entry(tText);
    if (!allPositive({b1, h1, t}))
        return failed(Messages::Positive());
    if (!(b1 > 2 * t) || !(h1 > 2 * t))
        return failed(Messages::Thickness());
    const double bi = b1 - 2 * t, hi = h1 - 2 * t;
    const double I = HollowI(b1, h1, bi, hi);
    return result({SectionKind::HollowRectangle, I, b1 * h1 - bi * hi,
        std::min(I, HollowI(h1, b1, hi, bi)), true,
        {{QStringLiteral("b1"), b1}, {QStringLiteral("h1"), h1}, {QStringLiteral("t"), t}},
        I / (h1 / 2)});
}

SectionOutcome SolidRoundSection(const QString &xText, bool isRadius)
{
    const SingleEntry typed = singleEntry(xText);
    if (!typed.message.isEmpty())
        return failed(typed.message);
    const double x = typed.value;
    if (isRadius) {
        const double I = Pi * std::pow(x, 4) / 4;
        return result({SectionKind::SolidRound, I, Pi * std::pow(x, 2), I, true,
            {{QStringLiteral("r"), x}}, Pi * std::pow(x, 3) / 4});
    }
    const double I = Pi * std::pow(x, 4) / 64;
    return result({SectionKind::SolidRound, I, Pi * std::pow(x / 2, 2), I, true,
        {{QStringLiteral("d"), x}}, Pi * std::pow(x, 3) / 32});
}

SectionOutcome HollowRoundSection(const QString &d1Text, const QString &d2Text)
{
    const double d1 = entry(d1Text), d2 = entry(d2Text);
    if (!allPositive({d1, d2}))
        return failed(Messages::Positive());
    if (!(single(d1 - d2) > 0))
        return failed(Messages::Diameters());
    const double I = (Pi / 64) * (std::pow(d1, 4) - std::pow(d2, 4));
    return result({SectionKind::HollowRound, I, Pi * std::pow(d1 / 2, 2) - Pi * std::pow(d2 / 2, 2),
        I, true, {{QStringLiteral("d1"), d1}, {QStringLiteral("d2"), d2}}, I / (d1 / 2)});
}

SectionOutcome JisSteelSection(const QString &designation, BendingAxis axis)
{
    const Shapes::Size *size = Shapes::FindJisSize(designation);
    const std::optional<Shapes::SizeProperties> properties
        = size ? Shapes::PropertiesOfSize(*size) : std::nullopt;
    if (!properties)
        return failed(Messages::NoJisSize());
    const Shapes::Properties &p = properties->section;
    SectionResult section {
        SectionKind::JisSteel, 0, p.area, p.Iv, true, {}, {}, size->designation(), axis};
    const bool strong = axis == BendingAxis::Strong;
    section.I = strong ? p.Ix : p.Iy;
    section.Z = strong ? p.Zx : p.Zy;
    const QStringList symbols = size->family->symbols();
    for (qsizetype i = 0; i < symbols.size(); ++i)
        section.dimensions.append({symbols[i], size->dimensions[std::size_t(i)]});
    return result(std::move(section));
}

std::optional<SectionResult> JisSteelSectionOfI(const QString &designation, double I)
{
    // 7 significant figures hold I to within 5e-7 of itself; the two axes' I lie far apart.
    constexpr double Figures7 = 1e-6;
    for (BendingAxis axis : {BendingAxis::Strong, BendingAxis::Weak}) {
        SectionOutcome outcome = JisSteelSection(designation, axis);
        if (outcome.ok() && std::abs(outcome.section.I - I) <= Figures7 * outcome.section.I)
            return std::move(outcome.section);
    }
    return std::nullopt;
}

SectionOutcome DirectInputSection(
    const QString &iText, const QString &aText, const QString &iMinText)
{
    const SingleEntry I = singleEntry(iText);
    if (!I.message.isEmpty())
        return failed(I.message);
    // A and Imin may stay empty: they are then unknown, never taken from another section.
    const auto optional = [](const QString &text) {
        return text.trimmed().isEmpty() ? SingleEntry() : singleEntry(text);
    };
    const SingleEntry A = optional(aText);
    if (!A.message.isEmpty())
        return failed(A.message);
    const SingleEntry Imin = optional(iMinText);
    if (!Imin.message.isEmpty())
        return failed(Imin.message);
    if (Imin.value > I.value)
        return failed(Messages::WeakAxisAboveI());
    return {{},
        {SectionKind::DirectInput, I.value, A.value, Imin.value, A.value > 0,
            {{QStringLiteral("I"), I.value}}}};
}
