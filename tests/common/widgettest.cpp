#include "tests/common/widgettest.h"

#include "core/language.h"
#include "tests/common/sharedvalues.h"
#include "ui/common/fonts.h"

#include <QLocale>
#include <QTest>

void WidgetTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY(UseLanguage(Language::Japanese));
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
