#pragma once

#include <QSettings>

// The settings the program keeps between sessions (the language, the units, the recent files),
// all under one organisation and application name.
class ProgramSettings : public QSettings {
public:
    ProgramSettings()
        : QSettings(QStringLiteral("SORVEK"), QStringLiteral("SORVEK"))
    {
    }
};
