#include "tests/common/widgettest.h"

#include "core/language.h"
#include "tests/common/ownsettings.h"
#include "tests/common/sharedvalues.h"
#include "ui/common/fonts.h"
#include "ui/common/preferences.h"

#include <QLocale>
#include <QTest>

void WidgetTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    // settings of its own; the design's language and units
    UseOwnSettings();
    QVERIFY(UseLanguage(Language::Japanese));
    Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
    InstallJapaneseFonts();
}

void WidgetTest::init()
{
    ResetSharedValues();
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void WidgetTest::cleanup()
{
    const QStringList unexpected = m_watchdog->unexpected();
    m_watchdog.reset();
    QCOMPARE(unexpected, QStringList());
}
