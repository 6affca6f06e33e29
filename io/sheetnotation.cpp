#include "io/sheetnotation.h"

#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

QString Superscript(int power)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = power < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(power)))
        text += superscripts.at(digit.digitValue());
    return text;
}

bool Pinned(const BeamSupport &s)
{
    return s.vertical.hold == Hold::Fixed && s.rotation.hold == Hold::Free;
}

bool Clamped(const BeamSupport &s)
{
    return s.vertical.hold == Hold::Fixed && s.rotation.hold == Hold::Fixed;
}

} // namespace

double SheetUnit::shownValue(double worked) const
{
    return worked / std::pow(10.0, decimals);
}

QString SheetUnit::inWorking(const QString &shownText) const
{
    return decimals == 0 ? shownText : shownText + QStringLiteral("×10") + Superscript(decimals);
}

QString SheetUnit::fromWorked() const
{
    return decimals == 0 ? QString() : QStringLiteral(" × 10") + Superscript(-decimals);
}

SheetUnit SheetUnits::For(const QString &unit)
{
    for (const SheetUnit *u :
        {&Force, &ForcePerLength, &Moment, &RotationalStiffness, &SecondMoment, &SectionModulus}) {
        if (u->worked == unit)
            return *u;
    }
    return {unit, unit, 0};
}

std::optional<QString> SheetComputedText(double worked, const SheetUnit &unit)
{
    return SignificantText(unit.shownValue(worked), SheetFigures);
}

std::optional<QString> SheetTypedText(double worked, const SheetUnit &unit)
{
    // 15 figures hold every digit typed, and drop what the division adds beyond them
    const double shown = unit.shownValue(worked);
    if (!std::isfinite(shown))
        return std::nullopt;
    return NumberText::fromDouble(shown);
}

SupportKind SupportKindOf(const Beam &beam, std::size_t index)
{
    const BeamSupport &s = beam.supports[index];
    if (s.vertical.hold == Hold::Spring || s.rotation.hold == Hold::Spring)
        return SupportKind::Spring;
    if (Clamped(s))
        return SupportKind::Fixed;
    if (s.vertical.hold == Hold::Free)
        return s.rotation.hold == Hold::Fixed ? SupportKind::Rotation : SupportKind::Free;
    const auto begin = beam.supports.begin();
    if (std::any_of(begin, beam.supports.end(), Clamped))
        return SupportKind::Roller;
    return std::find_if(begin, beam.supports.end(), Pinned) - begin == std::ptrdiff_t(index)
        ? SupportKind::Pin
        : SupportKind::Roller;
}

QString SupportKindText(SupportKind kind)
{
    switch (kind) {
    case SupportKind::Pin:
        return QStringLiteral("ピン");
    case SupportKind::Roller:
        return QStringLiteral("ローラー");
    case SupportKind::Fixed:
        return QStringLiteral("固定");
    case SupportKind::Spring:
        return QStringLiteral("ばね");
    case SupportKind::Rotation:
        return QStringLiteral("回転拘束");
    case SupportKind::Free:
        break;
    }
    return QStringLiteral("自由");
}
