#include "core/language.h"

#include "core/programsettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const QString LanguageSetting = QStringLiteral("language");

struct Translators {
    Language language = Language::Japanese;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators &Installed()
{
    static Translators translators;
    return translators;
}

// A translator loaded from the file, or nothing when it is not there.
std::unique_ptr<QTranslator> Loaded(
    const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

const std::array<LanguageChoice, 2> &LanguageChoices()
{
    static const std::array<LanguageChoice, 2> choices {{
        {Language::Japanese, "ja", "日本語"},
        {Language::English, "en", "English"},
    }};
    return choices;
}

std::optional<Language> LanguageOfKey(const QString &key)
{
    for (const LanguageChoice &c : LanguageChoices()) {
        if (key == QLatin1String(c.key))
            return c.language;
    }
    return std::nullopt;
}

QString LanguageKey(Language language)
{
    for (const LanguageChoice &c : LanguageChoices()) {
        if (c.language == language)
            return QString::fromLatin1(c.key);
    }
    return {};
}

Language SystemLanguage(const QString &uiLanguage)
{
    const QString code = uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0);
    return code.compare(u"en", Qt::CaseInsensitive) == 0 ? Language::English : Language::Japanese;
}

Language StartLanguage()
{
    if (const std::optional<Language> session
        = LanguageOfKey(qEnvironmentVariable("SORVEK_LANGUAGE")))
        return *session;
    const ProgramSettings settings;
    if (const std::optional<Language> remembered
        = LanguageOfKey(settings.value(LanguageSetting).toString()))
        return *remembered;
    const QStringList system = QLocale::system().uiLanguages();
    return SystemLanguage(system.isEmpty() ? QString() : system.first());
}

bool UseLanguage(Language language)
{
    Translators &t = Installed();
    // a translator removes itself when it is destroyed
    t.program.reset();
    t.qt.reset();
    t.language = language;
    if (language == Language::English) { // Qt's own texts are English already
        t.program
            = Loaded(QLocale(QLocale::English), QStringLiteral("sorvek"), QStringLiteral(":/i18n"));
        return t.program != nullptr;
    }
    t.qt = Loaded(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return t.qt != nullptr;
}

Language LanguageInUse()
{
    return Installed().language;
}

void RememberLanguage(Language language)
{
    ProgramSettings().setValue(LanguageSetting, LanguageKey(language));
}
