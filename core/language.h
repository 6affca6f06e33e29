#pragma once

#include <QString>

#include <array>
#include <optional>

// The language people read. Japanese is the design's; the program's own texts are written in it
// and translated into English.
enum class Language { Japanese, English };

struct LanguageChoice {
    Language language;
    const char *key; // kept in the settings and read from SORVEK_LANGUAGE
    const char *text; // the menu's entry, in its own language whatever the one in use
};

const std::array<LanguageChoice, 2> &LanguageChoices();
std::optional<Language> LanguageOfKey(const QString &key);
QString LanguageKey(Language language);

// English for a system interface language of English (en, en_US, …), Japanese for any other.
Language SystemLanguage(const QString &uiLanguage);

// The language a session starts in: SORVEK_LANGUAGE, else the one remembered in the settings,
// else the system's (QLocale's first interface language, read from LANGUAGE, LC_ALL, LANG).
Language StartLanguage();

// Installs the translations of the program and of Qt's own texts for the language, replacing
// those of the one before. Qt then sends every widget a LanguageChange event. Call after the
// application object exists. False when a translation is not installed, which leaves its texts
// in the language they are written in.
bool UseLanguage(Language language);
Language LanguageInUse();

// Keeps the language in the settings for the next session.
void RememberLanguage(Language language);
