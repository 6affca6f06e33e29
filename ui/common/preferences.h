#pragma once

#include "core/language.h"
#include "core/units.h"

#include <QObject>

// The language and the units in use, which every window reads and the 設定 menu changes. A change
// of language reaches the windows as Qt's LanguageChange event; a change of units by the signal.
class Preferences : public QObject {
    Q_OBJECT

public:
    static Preferences &instance();

    const UnitChoice &units() const { return m_units; }
    const UnitSet &unitSet() const { return m_units.units; }
    // Changes the units in use and remembers them for the next session.
    void setUnits(const UnitChoice &units);
    void setUnitSystem(UnitSystem system);

    // Changes the language at once and remembers it.
    void setLanguage(Language language);

signals:
    void unitsChanged();

private:
    Preferences();
    UnitChoice m_units;
};
