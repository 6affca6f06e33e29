#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <variant>

// The units people read and type. The core keeps N and mm (and area loads in N/m²); a value is
// converted where it is shown or typed, never relabelled.

enum class Quantity {
    Force,
    Length,
    DistributedLoad,
    Moment,
    Pressure, // of area loads
    Stress,
    SecondMoment,
    SectionModulus,
    Area,
    Stiffness, // of a spring support
    RotationalStiffness,
};
inline constexpr int QuantityCount = 11;

struct Unit {
    const char *key; // what the settings store: "kN/m", "cm4", ...
    QString symbol; // what people read: "kN/m", "cm⁴", ...
    double factor; // the core's value of one of this unit: N, mm, N/m², ... per unit
};

// The units of a quantity, the core's first.
std::span<const Unit> UnitsOf(Quantity quantity);
const Unit &CoreUnit(Quantity quantity);
const Unit *FindUnit(Quantity quantity, const QString &keyOrSymbol);

// The quantity's name for messages and the units dialog: "力", "長さ", ...
QString QuantityName(Quantity quantity);
// Its key in the settings: "force", "length", ...
QString QuantityKey(Quantity quantity);

// The unit chosen for each quantity.
struct UnitSet {
    std::array<const Unit *, QuantityCount> units {};
    const Unit &of(Quantity quantity) const { return *units[std::size_t(quantity)]; }
    friend bool operator==(const UnitSet &, const UnitSet &) = default;
};

// The presets of the 単位 menu.
enum class UnitSystem { NewtonMillimetre, KilonewtonMetre, KilogramForceCentimetre, KipInch };

struct UnitSystemChoice {
    UnitSystem system;
    const char *key; // what the settings and SORVEK_UNITS hold: "N-mm", "kN-m", ...
    QString text; // the menu's entry
};
const std::array<UnitSystemChoice, 4> &UnitSystemChoices();
std::optional<UnitSystem> UnitSystemOfKey(const QString &key);
UnitSet UnitsOfSystem(UnitSystem system);
inline constexpr UnitSystem DefaultUnitSystem = UnitSystem::KilonewtonMetre;

// The units a session starts with: the system of SORVEK_UNITS, else the system remembered in the
// settings with each quantity set on its own there, else the default system.
struct UnitChoice {
    UnitSystem system = DefaultUnitSystem; // the preset the units start from
    UnitSet units = UnitsOfSystem(DefaultUnitSystem);
    friend bool operator==(const UnitChoice &, const UnitChoice &) = default;
};
UnitChoice StartUnits();
// Keeps the system, and each unit that differs from it, for the next session.
void RememberUnits(const UnitChoice &choice);

// The core's value in the unit, and a value in the unit in the core's.
double FromCore(double value, const Unit &unit);
double ToCore(double value, const Unit &unit);

// A core value as shown in the unit: RoundToDigits to the digits, then the general conversion;
// nothing for a value that is not finite or beyond what a box can show.
std::optional<QString> ShownIn(double value, const Unit &unit, qint16 digits);

// A typed value: a number, optionally followed by a unit of the quantity ("20kN", "9.6 kN/m"),
// read in the given unit without one; the core's value. Or why it is refused.
struct UnitFault {
    QString message;
};
std::variant<double, UnitFault> ReadIn(const QString &text, Quantity quantity, const Unit &unit);

// Why a text is not a number, as a table's cell or a box names it: "数値ではありません", ...
namespace NumberText {
enum class Fault;
}
QString NumberFaultReason(NumberText::Fault fault);
