#include "core/messages.h"
#include "tests/common/driving.h"
#include "tests/common/geometry.h"
#include "tests/common/widgettest.h"
#include "ui/about/frmabout.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using WindowAction = std::function<void(frmAbout *)>;
Q_DECLARE_METATYPE(WindowAction)

namespace {

frmAbout *OpenAbout()
{
    ShowAboutDialog();
    frmAbout *dialog = CurrentAboutDialog();
    if (dialog && !QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

} // namespace

class TestFrmAbout : public WidgetTest {
    Q_OBJECT

private slots:
    void cleanup();
    void opensLoaded();
    void closes_data();
    void closes();
    void secondOpeningBringsSameWindow();
    void mainWindowStaysUsable();
    void sysInfoUnavailable_data();
    void sysInfoUnavailable();
    void geometry_data();
    void geometry();
};

void TestFrmAbout::cleanup()
{
    UseLanguageNow(Language::Japanese);
    if (frmAbout *dialog = CurrentAboutDialog())
        dialog->close();
    QTRY_VERIFY(!CurrentAboutDialog());
    WidgetTest::cleanup();
}

void TestFrmAbout::opensLoaded()
{
    frmAbout *dialog = OpenAbout();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("SORVEKのﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(Control<QLabel>(dialog, "lblVersion")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 3.0.2"));
    QCOMPARE(Control<QLabel>(dialog, "lblTitle")->text(), QStringLiteral("SORVEK"));
    QCOMPARE(Control<QLabel>(dialog, "lblDescription")->text(),
        QStringLiteral("この製品は梁のたわみを今すぐ知りたいという時に非常に便利です。"));
    QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(dialog, "cmdOK"));
    QCOMPARE(dialog->geometry(),
        QRect(dialog->screen()->geometry().topLeft() + QPoint(156, 129), QSize(382, 237)));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!dialog->parentWidget());
    QVERIFY(!dialog->isModal());
    // The icon's box is the design's 540 × 540 twips, holding the 32 × 32 icon.
    auto *icon = Control<QLabel>(dialog, "picIcon");
    QCOMPARE(icon->geometry(), QRect(16, 16, 36, 36));
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
}

void TestFrmAbout::closes_data()
{
    QTest::addColumn<WindowAction>("action");

    QTest::newRow("OK") << WindowAction(
        [](frmAbout *d) { Drive::click(Control<QPushButton>(d, "cmdOK")); });
    QTest::newRow("Enter") << WindowAction(
        [](frmAbout *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    QTest::newRow("Esc") << WindowAction(
        [](frmAbout *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    QTest::newRow("close box") << WindowAction([](frmAbout *d) { d->close(); });
}

// Closing discards the window: the next opening loads a new one.
void TestFrmAbout::closes()
{
    QFETCH(WindowAction, action);

    QPointer<frmAbout> dialog = OpenAbout();
    QVERIFY(dialog);
    action(dialog);
    QTRY_VERIFY(!dialog);
    QVERIFY(!CurrentAboutDialog());
}

void TestFrmAbout::secondOpeningBringsSameWindow()
{
    QPointer<frmAbout> first = OpenAbout();
    QVERIFY(first);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    ShowAboutDialog();
    QVERIFY(first);
    QCOMPARE(CurrentAboutDialog(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    QCOMPARE(Control<QLabel>(first, "lblVersion")->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 3.0.2"));
}

// A stand-in for the main window takes clicks through the window system while the dialog is
// open; a modal dialog would block them.
void TestFrmAbout::mainWindowStaysUsable()
{
    QWidget main;
    auto *layout = new QVBoxLayout(&main);
    auto *button = new QPushButton(QStringLiteral("実行"));
    layout->addWidget(button);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QSignalSpy clicked(button, &QPushButton::clicked);

    QVERIFY(OpenAbout());
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(
        main.windowHandle(), Qt::LeftButton, {}, button->mapTo(&main, button->rect().center()));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(CurrentAboutDialog());
}

void TestFrmAbout::sysInfoUnavailable_data()
{
    QTest::addColumn<WindowAction>("press");

    QTest::newRow("click") << WindowAction(
        [](frmAbout *d) { Drive::click(Control<QPushButton>(d, "cmdSysInfo")); });
    QTest::newRow("Alt+S") << WindowAction([](frmAbout *d) {
        // A button pressed through its access key clicks a moment later.
        QSignalSpy clicked(Control<QPushButton>(d, "cmdSysInfo"), &QPushButton::clicked);
        QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
        clicked.wait(1000);
    });
    QTest::newRow("Enter on the button") << WindowAction([](frmAbout *d) {
        Control<QPushButton>(d, "cmdSysInfo")->setFocus();
        QTest::keyClick(Control<QPushButton>(d, "cmdSysInfo"), Qt::Key_Return);
    });
}

// Without a system registry the button can only say so; the dialog stays open.
void TestFrmAbout::sysInfoUnavailable()
{
    QFETCH(WindowAction, press);

    QPointer<frmAbout> dialog = OpenAbout();
    QVERIFY(dialog);
    QCOMPARE(Modal::message([&] { press(dialog); }), Messages::NoSystemInformation());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
}

// Every caption fits and overlaps nothing, in Japanese and once the language changes to English
// while the window is open, which retranslates it.
void TestFrmAbout::geometry_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Japanese") << Language::Japanese;
    QTest::newRow("English") << Language::English;
}

void TestFrmAbout::geometry()
{
    QFETCH(Language, language);
    frmAbout *dialog = OpenAbout();
    QVERIFY(dialog);
    UseLanguageNow(language);
    QCOMPARE(dialog->windowTitle(), frmAbout::tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(QStringLiteral("SORVEK")));
    const QStringList faults = GeometryFaults(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
