#include "ui/mainwindow/form10.h"

#include "core/messages.h"
#include "tests/common/driving.h"
#include "tests/common/longtext.h"
#include "tests/common/widgettest.h"

#include <QPushButton>
#include <QtTest>

// The load-and-span dialog on its own: what its OK accepts, what it refuses, which keys it ignores.
class TestForm10 : public WidgetTest {
    Q_OBJECT

    std::unique_ptr<Form10> m_dialog;

    template<class T> T *control(const char *name) const
    {
        return Control<T>(m_dialog.get(), name);
    }

    void enter(const QString &total, const QString &span)
    {
        Drive::type(control<QLineEdit>("Text1"), total);
        Drive::type(control<QLineEdit>("Text2"), span);
    }

private slots:
    void init()
    {
        WidgetTest::init();
        showNew(m_dialog);
    }

    void cleanup()
    {
        m_dialog.reset();
        WidgetTest::cleanup();
    }

    void acceptsLoadAndSpan_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("loadPerLength");

        // clang-format off
        QTest::newRow("20 kg over 2000 mm") << "20" << "2000" << "0.01";
        QTest::newRow("span kept as typed") << "20" << "2e3" << "0.01";
        QTest::newRow("unrounded") << "10" << "3" << "3.33333333333333";
        // clang-format on
    }

    void acceptsLoadAndSpan()
    {
        QFETCH(QString, total);
        QFETCH(QString, span);
        QFETCH(QString, loadPerLength);

        enter(total, span);
        Drive::click(control<QPushButton>("Command1"));

        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->loadPerLength(), loadPerLength);
        QCOMPARE(m_dialog->span(), span);
    }

    void refusesEntriesThatGiveNoLoad_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("span");

        // clang-format off
        QTest::newRow("total not a number") << "abc" << "2000";
        QTest::newRow("total empty") << "" << "2000";
        QTest::newRow("total zero") << "0" << "2000";
        QTest::newRow("total negative") << "-20" << "2000";
        QTest::newRow("span empty") << "20" << "";
        QTest::newRow("span not a number") << "20" << "2000mm";
        QTest::newRow("span zero") << "20" << "0";
        QTest::newRow("span negative") << "20" << "-5";
        QTest::newRow("quotient beyond range") << "1e300" << "1e-300";
        // clang-format on
    }

    void refusesEntriesThatGiveNoLoad()
    {
        QFETCH(QString, total);
        QFETCH(QString, span);

        enter(total, span);
        QCOMPARE(Modal::message([&] { Drive::click(control<QPushButton>("Command1")); }),
            Messages::TotalAndSpan());

        QVERIFY(m_dialog->isVisible());
        QCOMPARE(control<QLineEdit>("Text1")->text(), total);
        QCOMPARE(control<QLineEdit>("Text2")->text(), span);
    }

    // Cut to Qt's default limit, either text would read as a number and close the dialog.
    void longTextsJudgedWhole_data()
    {
        QTest::addColumn<QString>("box");

        QTest::newRow("total") << "Text1";
        QTest::newRow("span") << "Text2";
    }

    void longTextsJudgedWhole()
    {
        QFETCH(QString, box);

        enter(QStringLiteral("20"), QStringLiteral("2000"));
        auto *entry = control<QLineEdit>(qUtf8Printable(box));
        QVERIFY(entry);
        const QString text = LongTextEndingInLetter(QStringLiteral("20"));
        Paste(entry, text);
        QCOMPARE(entry->text(), text);

        QCOMPARE(Modal::message([&] { Drive::click(control<QPushButton>("Command1")); }),
            Messages::TotalAndSpan());
        QVERIFY(m_dialog->isVisible());
    }

    void keysThatDoNotClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");

        QTest::newRow("Esc in a box") << int(Qt::Key_Escape) << "Text1";
        QTest::newRow("Esc on OK") << int(Qt::Key_Escape) << "Command1";
        QTest::newRow("Enter in a box") << int(Qt::Key_Return) << "Text2";
        QTest::newRow("keypad Enter in a box") << int(Qt::Key_Enter) << "Text1";
    }

    void keysThatDoNotClose()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);

        enter(QStringLiteral("20"), QStringLiteral("2000"));
        auto *target = control<QWidget>(qUtf8Printable(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));

        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_dialog->loadPerLength(), QString());
    }

    void enterPressesFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("loadPerLength");

        QTest::newRow("OK") << "Command1" << int(QDialog::Accepted) << "0.01";
        QTest::newRow("Cancel") << "Command2" << int(QDialog::Rejected) << "";
    }

    void enterPressesFocusedButton()
    {
        QFETCH(QString, focus);

        enter(QStringLiteral("20"), QStringLiteral("2000"));
        auto *button = control<QPushButton>(qUtf8Printable(focus));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);

        QVERIFY(!m_dialog->isVisible());
        QTEST(m_dialog->result(), "result");
        QTEST(m_dialog->loadPerLength(), "loadPerLength");
    }

    void cancelCloses()
    {
        enter(QStringLiteral("20"), QStringLiteral("2000"));
        Drive::click(control<QPushButton>("Command2"));
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QVERIFY(!m_dialog->isVisible());
    }

    void focusOrder()
    {
        QStringList order;
        QWidget *w = control<QLineEdit>("Text1");
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != control<QLineEdit>("Text1"));
        QCOMPARE(order, (QStringList {"Text1", "Text2", "Command1", "Command2"}));
    }
};

QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
