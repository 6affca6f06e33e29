#include "core/units.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/programsettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The exact definitions every other factor is built from:
//   standard gravity gn = 9.80665 m/s² (3rd CGPM, 1901), so 1 kgf = 9.80665 N;
//   1 lb = 0.45359237 kg and 1 in = 25.4 mm (the international yard and pound, 1959).
constexpr double Gravity = 9.80665; // N per kgf
constexpr double Pound = 0.45359237 * Gravity; // N per lbf
constexpr double Inch = 25.4; // mm
constexpr double Foot = 12 * Inch;

struct QuantityUnits {
    Quantity quantity;
    const char *key;
    const char *name;
    std::vector<Unit> units;
};

const std::array<QuantityUnits, QuantityCount> &Table()
{
    static const std::array<QuantityUnits, QuantityCount> table {{
        {Quantity::Force, "force", QT_TRANSLATE_NOOP("Units", "力"),
            {{"N", QStringLiteral("N"), 1}, {"kN", QStringLiteral("kN"), 1e3},
                {"kgf", QStringLiteral("kgf"), Gravity},
                {"tf", QStringLiteral("tf"), 1e3 * Gravity}, {"lbf", QStringLiteral("lbf"), Pound},
                {"kip", QStringLiteral("kip"), 1e3 * Pound}}},
        {Quantity::Length, "length", QT_TRANSLATE_NOOP("Units", "長さ"),
            {{"mm", QStringLiteral("mm"), 1}, {"cm", QStringLiteral("cm"), 10},
                {"m", QStringLiteral("m"), 1e3}, {"in", QStringLiteral("in"), Inch},
                {"ft", QStringLiteral("ft"), Foot}}},
        {Quantity::DistributedLoad, "distributedLoad", QT_TRANSLATE_NOOP("Units", "分布荷重"),
            {{"N/mm", QStringLiteral("N/mm"), 1}, {"kN/m", QStringLiteral("kN/m"), 1},
                {"kgf/m", QStringLiteral("kgf/m"), Gravity / 1e3},
                {"lbf/ft", QStringLiteral("lbf/ft"), Pound / Foot},
                {"kip/ft", QStringLiteral("kip/ft"), 1e3 * Pound / Foot}}},
        {Quantity::Moment, "moment", QT_TRANSLATE_NOOP("Units", "モーメント"),
            {{"N.mm", QStringLiteral("N·mm"), 1}, {"N.m", QStringLiteral("N·m"), 1e3},
                {"kN.m", QStringLiteral("kN·m"), 1e6},
                {"kgf.cm", QStringLiteral("kgf·cm"), Gravity * 10},
                {"tf.m", QStringLiteral("tf·m"), 1e3 * Gravity * 1e3},
                {"lbf.in", QStringLiteral("lbf·in"), Pound * Inch},
                {"kip.ft", QStringLiteral("kip·ft"), 1e3 * Pound * Foot}}},
        // the core keeps area loads in N/m²
        {Quantity::Pressure, "pressure", QT_TRANSLATE_NOOP("Units", "面荷重"),
            {{"N/m2", QStringLiteral("N/m²"), 1}, {"kN/m2", QStringLiteral("kN/m²"), 1e3},
                {"kgf/m2", QStringLiteral("kgf/m²"), Gravity},
                {"psf", QStringLiteral("psf"), Pound / (Foot * Foot / 1e6)}}},
        {Quantity::Stress, "stress", QT_TRANSLATE_NOOP("Units", "応力度"),
            {{"N/mm2", QStringLiteral("N/mm²"), 1},
                {"kgf/cm2", QStringLiteral("kgf/cm²"), Gravity / 100},
                {"ksi", QStringLiteral("ksi"), 1e3 * Pound / (Inch * Inch)}}},
        {Quantity::SecondMoment, "secondMoment", QT_TRANSLATE_NOOP("Units", "断面二次モーメント"),
            {{"mm4", QStringLiteral("mm⁴"), 1}, {"cm4", QStringLiteral("cm⁴"), 1e4},
                {"in4", QStringLiteral("in⁴"), Inch * Inch * Inch * Inch}}},
        {Quantity::SectionModulus, "sectionModulus", QT_TRANSLATE_NOOP("Units", "断面係数"),
            {{"mm3", QStringLiteral("mm³"), 1}, {"cm3", QStringLiteral("cm³"), 1e3},
                {"in3", QStringLiteral("in³"), Inch * Inch * Inch}}},
        {Quantity::Area, "area", QT_TRANSLATE_NOOP("Units", "断面積"),
            {{"mm2", QStringLiteral("mm²"), 1}, {"cm2", QStringLiteral("cm²"), 1e2},
                {"in2", QStringLiteral("in²"), Inch * Inch}}},
        {Quantity::Stiffness, "stiffness", QT_TRANSLATE_NOOP("Units", "ばね定数"),
            {{"N/mm", QStringLiteral("N/mm"), 1}, {"kN/m", QStringLiteral("kN/m"), 1},
                {"kip/in", QStringLiteral("kip/in"), 1e3 * Pound / Inch}}},
        {Quantity::RotationalStiffness, "rotationalStiffness",
            QT_TRANSLATE_NOOP("Units", "回転ばね定数"),
            {{"N.mm/rad", QStringLiteral("N·mm/rad"), 1},
                {"kN.m/rad", QStringLiteral("kN·m/rad"), 1e6},
                {"kip.in/rad", QStringLiteral("kip·in/rad"), 1e3 * Pound * Inch}}},
    }};
    return table;
}

const QuantityUnits &Entry(Quantity quantity)
{
    return Table()[std::size_t(quantity)];
}

// A unit as people write it, in one spelling: full-width letters and superscripts as plain
// (NFKC), no blanks, no multiplication sign ("kN·m", "kN m", "kN*m", "kNm" are one).
QString Spelling(const QString &unit)
{
    QString s = unit.normalized(QString::NormalizationForm_KC);
    s.remove(QChar(u' '));
    for (const QChar sign : {u'·', u'・', u'*', u'.', u'-', u'･', u'⋅'})
        s.remove(sign);
    s.remove(u'^');
    return s;
}

bool Spelt(const Unit &unit, const QString &spelling)
{
    return Spelling(unit.symbol) == spelling || Spelling(QString::fromLatin1(unit.key)) == spelling;
}

} // namespace

std::span<const Unit> UnitsOf(Quantity quantity)
{
    return Entry(quantity).units;
}

const Unit &CoreUnit(Quantity quantity)
{
    return Entry(quantity).units.front();
}

const Unit *FindUnit(Quantity quantity, const QString &keyOrSymbol)
{
    const QString spelling = Spelling(keyOrSymbol);
    for (const Unit &unit : Entry(quantity).units) {
        if (QLatin1String(unit.key) == keyOrSymbol || Spelt(unit, spelling))
            return &unit;
    }
    return nullptr;
}

QString QuantityKey(Quantity quantity)
{
    return QString::fromLatin1(Entry(quantity).key);
}

QString QuantityName(Quantity quantity)
{
    return QCoreApplication::translate("Units", Entry(quantity).name);
}

const std::array<UnitSystemChoice, 4> &UnitSystemChoices()
{
    static const std::array<UnitSystemChoice, 4> choices {{
        {UnitSystem::NewtonMillimetre, "N-mm",
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "SI（N・mm）"))},
        {UnitSystem::KilonewtonMetre, "kN-m",
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "SI（kN・m）"))},
        {UnitSystem::KilogramForceCentimetre, "kgf-cm",
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "工学単位（kgf・cm）"))},
        {UnitSystem::KipInch, "kip-in",
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "US customary (kip・in)"))},
    }};
    return choices;
}

std::optional<UnitSystem> UnitSystemOfKey(const QString &key)
{
    for (const UnitSystemChoice &c : UnitSystemChoices()) {
        if (key == QLatin1String(c.key))
            return c.system;
    }
    return std::nullopt;
}

UnitSet UnitsOfSystem(UnitSystem system)
{
    // each system's units by key, in the order of the quantities
    using Keys = std::array<const char *, QuantityCount>;
    static const std::array<Keys, 4> systems {{
        // today's units: the core's own
        {"N", "mm", "N/mm", "N.mm", "N/m2", "N/mm2", "mm4", "mm3", "mm2", "N/mm", "N.mm/rad"},
        // as Japanese steel tables and designers write them, lengths in mm
        {"kN", "mm", "kN/m", "kN.m", "kN/m2", "N/mm2", "cm4", "cm3", "cm2", "kN/m", "kN.m/rad"},
        // the former engineering units; springs keep the core's, as no kgf unit is offered
        {"kgf", "cm", "kgf/m", "kgf.cm", "kgf/m2", "kgf/cm2", "cm4", "cm3", "cm2", "N/mm",
            "N.mm/rad"},
        // US customary, as AISC tables write them
        {"kip", "in", "kip/ft", "kip.ft", "psf", "ksi", "in4", "in3", "in2", "kip/in",
            "kip.in/rad"},
    }};
    UnitSet set;
    const Keys &keys = systems[std::size_t(system)];
    for (int q = 0; q < QuantityCount; ++q)
        set.units[std::size_t(q)]
            = FindUnit(Quantity(q), QString::fromLatin1(keys[std::size_t(q)]));
    return set;
}

namespace {

const QString UnitsSetting = QStringLiteral("units");

QString UnitSetting(Quantity quantity)
{
    return QStringLiteral("unit/") + QuantityKey(quantity);
}

} // namespace

UnitChoice StartUnits()
{
    if (const std::optional<UnitSystem> session
        = UnitSystemOfKey(qEnvironmentVariable("SORVEK_UNITS")))
        return {*session, UnitsOfSystem(*session)};
    const ProgramSettings settings;
    UnitChoice choice;
    choice.system
        = UnitSystemOfKey(settings.value(UnitsSetting).toString()).value_or(DefaultUnitSystem);
    choice.units = UnitsOfSystem(choice.system);
    for (int q = 0; q < QuantityCount; ++q) {
        const Quantity quantity = Quantity(q);
        const QString key = settings.value(UnitSetting(quantity)).toString();
        for (const Unit &unit : UnitsOf(quantity)) {
            if (key == QLatin1String(unit.key))
                choice.units.units[std::size_t(q)] = &unit;
        }
    }
    return choice;
}

void RememberUnits(const UnitChoice &choice)
{
    ProgramSettings settings;
    for (const UnitSystemChoice &c : UnitSystemChoices()) {
        if (c.system == choice.system)
            settings.setValue(UnitsSetting, QString::fromLatin1(c.key));
    }
    const UnitSet preset = UnitsOfSystem(choice.system);
    for (int q = 0; q < QuantityCount; ++q) {
        const Quantity quantity = Quantity(q);
        if (&choice.units.of(quantity) == &preset.of(quantity))
            settings.remove(UnitSetting(quantity));
        else
            settings.setValue(
                UnitSetting(quantity), QString::fromLatin1(choice.units.of(quantity).key));
    }
}

double FromCore(double value, const Unit &unit)
{
    return value / unit.factor;
}

double ToCore(double value, const Unit &unit)
{
    return value * unit.factor;
}

std::optional<QString> ShownIn(double value, const Unit &unit, qint16 digits)
{
    return FiniteText(FromCore(value, unit), digits);
}

QString NumberFaultReason(NumberText::Fault fault)
{
    switch (fault) {
    case NumberText::Fault::TooSmall:
        return Messages::NumberTooSmall();
    case NumberText::Fault::TooLarge:
        return Messages::NumberTooLarge();
    case NumberText::Fault::NotNumber:
        break;
    }
    return Messages::NotNumber();
}

std::variant<double, UnitFault> ReadIn(const QString &text, Quantity quantity, const Unit &unit)
{
    const QString trimmed = text.trimmed();
    // the unit is what follows the number: the first letter or unit sign after it
    qsizetype split = trimmed.size();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i).decompositionTag() == QChar::Wide
            ? trimmed.mid(i, 1).normalized(QString::NormalizationForm_KC).at(0)
            : trimmed.at(i);
        // an exponent's E followed by a digit or a sign belongs to the number
        const bool exponent = (c == u'e' || c == u'E') && i > 0 && i + 1 < trimmed.size()
            && QStringLiteral("0123456789+-０１２３４５６７８９＋－").contains(trimmed.at(i + 1));
        if ((c.isLetter() && !exponent) || c == u'/' || c == u'·' || c == u'・') {
            split = i;
            break;
        }
    }
    const QString number = trimmed.left(split);
    const QString typedUnit = trimmed.mid(split).trimmed();
    // a unit with no number before it is no value, whatever the unit
    if (number.trimmed().isEmpty())
        return UnitFault {Messages::NotNumber()};
    const Unit *in = &unit;
    if (!typedUnit.isEmpty()) {
        in = FindUnit(quantity, typedUnit);
        if (!in) {
            for (int q = 0; q < QuantityCount; ++q) {
                if (const Unit *other = FindUnit(Quantity(q), typedUnit))
                    return UnitFault {
                        Messages::UnitOfOtherQuantity().arg(other->symbol, QuantityName(quantity))};
            }
            return UnitFault {Messages::UnknownUnit().arg(typedUnit, QuantityName(quantity))};
        }
    }
    if (number.contains(u',') || number.contains(u'，'))
        return UnitFault {Messages::GroupingComma()};
    const std::optional<double> value = NumberText::toNumber(number);
    if (!value)
        return UnitFault {NumberFaultReason(*NumberText::faultOf(number))};
    return ToCore(*value, *in);
}
