#include "ui/common/settingsmenu.h"

#include "core/choices.h"
#include "core/language.h"
#include "core/units.h"
#include "ui/common/preferences.h"
#include "ui/common/unitsdialog.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>

SettingsItems::SettingsItems(QMenu *menu, bool titled)
    : QObject(menu)
    , m_menu(menu)
    , m_titled(titled)
{
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    m_languages = menu->addMenu(QString());
    m_languages->setObjectName(QStringLiteral("LanguageMenu"));
    m_languageGroup = new QActionGroup(this);
    for (const LanguageChoice &choice : LanguageChoices()) {
        // each language's entry is in its own language, so that it is found in either
        QAction *item = m_languages->addAction(QString::fromUtf8(choice.text));
        item->setCheckable(true);
        item->setData(int(choice.language));
        m_languageGroup->addAction(item);
        const Language language = choice.language;
        connect(item, &QAction::triggered, this,
            [language] { Preferences::instance().setLanguage(language); });
    }
    m_units = menu->addMenu(QString());
    m_units->setObjectName(QStringLiteral("UnitsMenu"));
    m_unitGroup = new QActionGroup(this);
    // units set one by one check no preset
    m_unitGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const UnitSystemChoice &choice : UnitSystemChoices()) {
        QAction *item = m_units->addAction(QString());
        item->setCheckable(true);
        item->setData(int(choice.system));
        m_unitGroup->addAction(item);
        const UnitSystem system = choice.system;
        // choosing the preset in use again leaves it checked
        connect(item, &QAction::triggered, this, [this, system] {
            Preferences::instance().setUnitSystem(system);
            showChecks();
        });
    }
    m_units->addSeparator();
    m_customUnits = m_units->addAction(QString());
    connect(m_customUnits, &QAction::triggered, this, [this] {
        Preferences &preferences = Preferences::instance();
        if (const auto units = ChooseUnits(preferences.unitSet(), m_menu->window()))
            preferences.setUnits({preferences.units().system, *units});
    });
    // the units may change through another window's menu
    connect(&Preferences::instance(), &Preferences::unitsChanged, this, &SettingsItems::showChecks);
    connect(menu, &QMenu::aboutToShow, this, &SettingsItems::showChecks);
    // a menu is re-labelled by its window's retranslation, these items by this one
    menu->installEventFilter(this);
    retranslate();
}

bool SettingsItems::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void SettingsItems::retranslate()
{
    if (m_titled)
        m_menu->setTitle(tr("設定"));
    // in both languages, so that someone who cannot read the one in use still finds it
    m_languages->setTitle(QStringLiteral("言語 / Language"));
    m_units->setTitle(tr("単位"));
    const QList<QAction *> presets = m_unitGroup->actions();
    for (qsizetype i = 0; i < presets.size(); ++i)
        presets[i]->setText(LabelOf(UnitSystemChoices()[std::size_t(i)]));
    m_customUnits->setText(tr("個別に設定..."));
    showChecks();
}

void SettingsItems::showChecks()
{
    for (QAction *item : m_languageGroup->actions())
        item->setChecked(Language(item->data().toInt()) == LanguageInUse());
    const UnitSet &inUse = Preferences::instance().unitSet();
    for (QAction *item : m_unitGroup->actions())
        item->setChecked(UnitsOfSystem(UnitSystem(item->data().toInt())) == inUse);
}

void AddSettingsItems(QMenu *menu)
{
    new SettingsItems(menu, false);
}

QMenu *AddSettingsMenu(QMenuBar *bar)
{
    auto *menu = new QMenu(bar);
    menu->setObjectName(QStringLiteral("SettingsMenu"));
    new SettingsItems(menu, true);
    bar->addMenu(menu);
    return menu;
}
