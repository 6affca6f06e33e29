#include "ui/common/preferences.h"

Preferences &Preferences::instance()
{
    static Preferences preferences;
    return preferences;
}

Preferences::Preferences()
    : m_units(StartUnits())
{
}

void Preferences::setUnits(const UnitChoice &units)
{
    RememberUnits(units);
    if (units == m_units)
        return;
    m_units = units;
    emit unitsChanged();
}

void Preferences::setUnitSystem(UnitSystem system)
{
    setUnits({system, UnitsOfSystem(system)});
}

void Preferences::setLanguage(Language language)
{
    RememberLanguage(language);
    if (language != LanguageInUse())
        UseLanguage(language);
}
