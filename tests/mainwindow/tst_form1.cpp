#include "ui/mainwindow/form1.h"

#include "assets/diagramcatalogue.h"
#include "core/angleconverter.h"
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/messages.h"
#include "core/module1.h"
#include "tests/common/calculation.h"
#include "tests/common/driving.h"
#include "tests/common/invalidinputs.h"
#include "tests/common/longtext.h"
#include "tests/common/widgettest.h"
#include "ui/common/picturebox.h"
#include "ui/mainwindow/form10.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Records whether "実行" could be pressed while the angle was being converted.
class RecordingConverter : public AngleConverter {
public:
    std::optional<QString> toDegrees(double radians) const override
    {
        enabledDuring << button->isEnabled();
        return AngleConverter::toDegrees(radians);
    }

    const QPushButton *button = nullptr; // set once the window exists
    mutable QList<bool> enabledDuring;
};

// What Form10 is answered with when a distributed load case opens it.
void answerLoadAndSpan(QWidget *w, const QString &total, const QString &span)
{
    QVERIFY(qobject_cast<Form10 *>(w));
    Drive::perform(w, {"Text1=" + total, "Text2=" + span, "Command1"});
}

void cancelLoadAndSpan(QWidget *w)
{
    QVERIFY(qobject_cast<Form10 *>(w));
    Drive::perform(w, {"Command2"});
}

} // namespace

class TestForm1 : public WidgetTest {
    Q_OBJECT

    std::unique_ptr<Form1> m_window;

    template<class T> T *control(const char *name) const
    {
        return Control<T>(m_window.get(), name);
    }

    QAction *menuItem(const QString &name) { return m_window->findChild<QAction *>(name); }

    void openWindow(std::unique_ptr<AngleConverter> converter = std::make_unique<AngleConverter>())
    {
        showNew(m_window, std::move(converter));
    }

    // A 30 × 20 mm rectangle, as its section dialog stores it.
    static void useRectangle()
    {
        Module1::SectionI = 20000;
        Module1::SectionIMin = 20000;
        Module1::SectionArea = 600;
    }

    // The first worked case: a cantilever of SS400 with 10 kg at its end, 1000 mm long.
    void enterCantilever()
    {
        useRectangle();
        Drive::pick(control<QComboBox>("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::type(control<QLineEdit>("Text1"), QStringLiteral("10"));
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("1000"));
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
    }

    void calculate() { Drive::click(control<QPushButton>("Command1")); }

    // With the cantilever entered and 4.74 kg in the self-weight box, the deflection that "実行"
    // shows: 9.16 while the weight is added, 7.778 while it is not.
    QString deflectionWithWeightInBox()
    {
        control<QLineEdit>("Text6")->setText(QStringLiteral("4.74"));
        calculate();
        return control<QLineEdit>("Text4")->text();
    }

private slots:
    void init()
    {
        WidgetTest::init();
        openWindow();
    }

    void cleanup()
    {
        m_window.reset();
        WidgetTest::cleanup();
    }

    void startUp()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("SORVEK"));
        QVERIFY(m_window->windowState() & Qt::WindowMaximized);
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(control<QComboBox>("Combo1")->hasFocus());

        QVERIFY(control<QRadioButton>("Option1")->isChecked());
        QVERIFY(control<QLineEdit>("Text6")->isEnabled());
        QCOMPARE(Module1::DigitCount, qint16(3));
        for (QLineEdit *box : m_window->findChildren<QLineEdit *>(QRegularExpression("^Text")))
            QCOMPARE(box->text(), QString());
        for (QLabel *annotation :
            {control<QLabel>("Label35"), control<QLabel>("Label36"), control<QLabel>("Label37")})
            QCOMPARE(annotation->text(), QString());

        const std::pair<QComboBox *, QStringList> lists[] {
            {control<QComboBox>("Combo1"),
                {"片持梁集中荷重", "片持梁等分布荷重", "両端支持梁集中荷重", "両端支持梁等分布荷重",
                    "両端固定梁集中荷重", "両端固定梁等分布荷重"}},
            {control<QComboBox>("Combo2"),
                {"角材", "中空角材", "丸棒", "中空丸棒", "直接入力", "JIS形鋼"}},
            {control<QComboBox>("Combo3"),
                {"ステンレス鋼", "一般構造用鋼SS400", "アルミニウム", "ジュラルミンA2017",
                    "超ジュラルミンA2024", "超々ジュラルミンA7075", "合成石英ｶﾞﾗｽ(20℃)",
                    "建築構造用SN400B", "建築構造用SN490B", "溶接構造用SM490A",
                    "一般構造用炭素鋼鋼管STK400", "一般構造用角形鋼管STKR400",
                    "一般構造用軽量形鋼SSC400", "建築構造用冷間ロール成形角形鋼管BCR295"}},
            {control<QComboBox>("Combo4"),
                {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000"}},
            {control<QComboBox>("Combo5"), {"固定+自由", "回転+回転", "回転+固定", "固定+固定"}},
        };
        for (const auto &[list, entries] : lists) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            QCOMPARE(shown, entries);
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(),
                list == control<QComboBox>("Combo4") ? QStringLiteral("0.000") : QString());
        }

        // 有 is selected: the weight in the box is added.
        enterCantilever();
        QCOMPARE(deflectionWithWeightInBox(), QStringLiteral("9.16"));
    }

    // The Japanese short forms, whatever the locale.
    void statusBarDateAndTime()
    {
        const QString date = control<QLabel>("StatusBar1Date")->text();
        const QString time = control<QLabel>("StatusBar1Time")->text();
        QVERIFY2(
            QRegularExpression("^\\d{4}/\\d{2}/\\d{2}$").match(date).hasMatch(), qPrintable(date));
        QVERIFY2(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}$").match(time).hasMatch(),
            qPrintable(time));
        QVERIFY(!time.startsWith(u'0') || time.startsWith(QStringLiteral("0:")));
    }

    void focusOrder()
    {
        const QStringList expected {"Combo1", "Command2", "Combo2", "Text1", "Text2", "Combo3",
            "Text3", "Command1", "Command3", "Text4", "Text5", "Option1", "Option2", "Text6",
            "Command4", "Combo4", "Text7", "Combo5", "Command5", "Command6"};
        QStringList order;
        QWidget *w = control<QComboBox>("Combo1");
        do {
            if (expected.contains(w->objectName()) && !order.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != control<QComboBox>("Combo1"));
        QCOMPARE(order, expected);
    }

    void calculation_data()
    {
        QTest::addColumn<QString>("loadCase");
        QTest::addColumn<QString>("load"); // typed into the window, or the dialog's total load
        QTest::addColumn<QString>("span");
        QTest::addColumn<bool>("selfWeight");
        QTest::addColumn<QString>("shownLoad");
        QTest::addColumn<QString>("shownSelfWeight");
        QTest::addColumn<QString>("deflection");
        QTest::addColumn<QString>("angle");

        // clang-format off
        QTest::newRow("cantilever, point load") << "片持梁集中荷重" << "10" << "1000" << true << "10" << "4.74" << "9.16" << "0.525";
        QTest::newRow("simple supports, load over the span") << "両端支持梁等分布荷重" << "20" << "2000" << true << "0.01" << "9.48" << "7.165" << "0.411";
        QTest::newRow("cantilever, point load, 無") << "片持梁集中荷重" << "10" << "1000" << false << "10" << "0" << "7.778" << "0.446";
        // clang-format on
    }

    void calculation()
    {
        QFETCH(QString, loadCase);
        QFETCH(QString, load);
        QFETCH(QString, span);
        QFETCH(bool, selfWeight);

        useRectangle();
        if (FindByText(LoadCases(), loadCase)->distributed) {
            QCOMPARE(Modal::answer([&] { Drive::pick(control<QComboBox>("Combo1"), loadCase); },
                         {[&](QWidget *w) { answerLoadAndSpan(w, load, span); }}),
                QString());
        } else {
            Drive::pick(control<QComboBox>("Combo1"), loadCase);
            Drive::type(control<QLineEdit>("Text1"), load);
            Drive::type(control<QLineEdit>("Text2"), span);
        }
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        if (!selfWeight)
            Drive::click(control<QRadioButton>("Option2"));
        calculate();

        QTEST(control<QLineEdit>("Text1")->text(), "shownLoad");
        QTEST(control<QLineEdit>("Text6")->text(), "shownSelfWeight");
        QTEST(control<QLineEdit>("Text4")->text(), "deflection");
        QTEST(control<QLineEdit>("Text5")->text(), "angle");
        QVERIFY(control<QPushButton>("Command1")->isEnabled());
    }

    void calculationRuns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("実行") << "Command1";
        QTest::newRow("計算") << "Command6";
        QTest::newRow("計算実行") << "メニュー計算";
    }

    void calculationRuns()
    {
        QFETCH(QString, how);
        enterCantilever();
        if (QAction *item = menuItem(how))
            item->trigger();
        else
            Drive::click(Control<QAbstractButton>(m_window.get(), qUtf8Printable(how)));
        QCOMPARE(control<QLineEdit>("Text4")->text(), QStringLiteral("9.16"));
    }

    // What the user sees of a refused calculation: the message, and the results of an earlier
    // run gone.
    void validationMessages_data() { AddInvalidInputRows(true); }

    void validationMessages()
    {
        QFETCH(InvalidInput, input);

        Module1::SectionI = input.sectionI;
        Module1::SectionArea = input.area;
        Module1::MaterialDensity = input.density;
        if (!input.loadCase.isEmpty())
            Drive::pick(control<QComboBox>("Combo1"), input.loadCase);
        Drive::type(control<QLineEdit>("Text1"), input.load);
        Drive::type(control<QLineEdit>("Text2"), input.span);
        Drive::type(control<QLineEdit>("Text3"), input.modulus);
        Drive::type(control<QLineEdit>("Text6"), input.selfWeight);
        Drive::type(control<QLineEdit>("Text4"), QStringLiteral("1"));
        Drive::type(control<QLineEdit>("Text5"), QStringLiteral("2"));

        QCOMPARE(Modal::message([&] { calculate(); }), input.message);
        QCOMPARE(control<QLineEdit>("Text4")->text(), QString());
        QCOMPARE(control<QLineEdit>("Text5")->text(), QString());
        QCOMPARE(control<QLineEdit>("Text6")->text(), input.selfWeight);
        QVERIFY(control<QPushButton>("Command1")->isEnabled());
    }

    // A text far beyond Qt's default limit is kept whole and judged whole: cut short, each of
    // these would read as a number.
    void longTextsJudgedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");

        QTest::newRow("load") << "Text1" << Messages::Load();
        QTest::newRow("span") << "Text2" << Messages::Span();
        QTest::newRow("modulus") << "Text3" << Messages::Modulus();
        QTest::newRow("self weight") << "Text6" << Messages::SelfWeight();
    }

    void longTextsJudgedWhole()
    {
        QFETCH(QString, box);

        enterCantilever();
        auto *entry = control<QLineEdit>(qUtf8Printable(box));
        QVERIFY(entry);
        const QString text = LongTextEndingInLetter(QStringLiteral("1000"));
        Paste(entry, text);
        QCOMPARE(entry->text(), text);

        QTEST(Modal::message([&] { calculate(); }), "message");
        QCOMPARE(control<QLineEdit>("Text4")->text(), QString());
        QCOMPARE(entry->text(), text);
    }

    void command1DisabledDuringConversion()
    {
        auto converter = std::make_unique<RecordingConverter>();
        RecordingConverter *recorder = converter.get();
        openWindow(std::move(converter));
        recorder->button = control<QPushButton>("Command1");
        enterCantilever();
        calculate();
        QCOMPARE(recorder->enabledDuring, QList<bool> {false});
        QVERIFY(control<QPushButton>("Command1")->isEnabled());
        QCOMPARE(control<QLineEdit>("Text5")->text(), QStringLiteral("0.525"));
    }

    void unavailableConverterLeavesNoAngle()
    {
        openWindow(std::make_unique<UnavailableAngleConverter>());
        enterCantilever();
        calculate();
        QCOMPARE(control<QLineEdit>("Text4")->text(), QStringLiteral("9.16"));
        QCOMPARE(control<QLineEdit>("Text5")->text(), QString());
        QVERIFY(control<QPushButton>("Command1")->isEnabled());
    }

    void selfWeightOptions()
    {
        enterCantilever();
        Drive::click(control<QRadioButton>("Option2"));
        QVERIFY(!control<QLineEdit>("Text6")->isEnabled());
        QCOMPARE(control<QLineEdit>("Text6")->text(), QStringLiteral("0"));

        // A weight in the box (as a result file leaves it) adds nothing while 無 is selected.
        QCOMPARE(deflectionWithWeightInBox(), QStringLiteral("7.778"));

        Drive::click(control<QRadioButton>("Option1"));
        QVERIFY(control<QLineEdit>("Text6")->isEnabled());
        QCOMPARE(control<QLineEdit>("Text6")->text(), QStringLiteral("4.74"));
        QCOMPARE(deflectionWithWeightInBox(), QStringLiteral("9.16"));
    }

    void selfWeightWorkedOutAfterClearAll()
    {
        enterCantilever();
        Drive::click(control<QRadioButton>("Option2"));
        Drive::click(control<QPushButton>("Command4"));
        QCOMPARE(control<QLineEdit>("Text6")->text(), QString());
        QVERIFY(!control<QLineEdit>("Text6")->isEnabled());

        enterCantilever();
        calculate();
        QCOMPARE(control<QLineEdit>("Text6")->text(), QStringLiteral("4.74"));
        QVERIFY(control<QLineEdit>("Text6")->isEnabled());
        QCOMPARE(control<QLineEdit>("Text4")->text(), QStringLiteral("9.16"));
        // Working the weight out selected 有 again: the weight is added from now on.
        QCOMPARE(deflectionWithWeightInBox(), QStringLiteral("9.16"));
    }

    void clearAll()
    {
        enterCantilever();
        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("角材"));
        Drive::pick(control<QComboBox>("Combo4"), QStringLiteral("0.0000"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        control<QLabel>("Label4")->setText(QStringLiteral("20000"));
        control<QLineEdit>("Text7")->setText(QStringLiteral("600"));
        calculate();

        Drive::click(control<QPushButton>("Command4"));

        for (QComboBox *list : {control<QComboBox>("Combo1"), control<QComboBox>("Combo2"),
                 control<QComboBox>("Combo3")}) {
            QCOMPARE(list->currentText(), QString());
            QCOMPARE(list->currentIndex(), -1);
        }
        QCOMPARE(control<QLabel>("Label4")->text(), QString());
        for (QLineEdit *box : m_window->findChildren<QLineEdit *>(QRegularExpression("^Text")))
            QCOMPARE(box->text(), QString());
        QCOMPARE(control<QComboBox>("Combo4")->currentText(), QStringLiteral("0.0000"));
        QCOMPARE(control<QComboBox>("Combo5")->currentText(), QStringLiteral("回転+回転"));
        for (QLabel *display :
            {control<QLabel>("Label33"), control<QLabel>("Label40"), control<QLabel>("Label41")})
            QCOMPARE(display->text(), QString());
        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("荷重 W"));
        QVERIFY(control<QLineEdit>("Text6")->isEnabled());
        QCOMPARE(Module1::SectionI, 20000.f);
        QCOMPARE(Module1::MaterialDensity, float(7.9e-6));
        QCOMPARE(Module1::DigitCount, qint16(4));
        QCOMPARE(Module1::EndCoefficient, 1.0);
    }

    void exits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("終了 button") << "Command3";
        QTest::newRow("終了 menu item") << "メニュー終了";
        QTest::newRow("Ctrl+Q") << "";
    }

    void exits()
    {
        QFETCH(QString, how);
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        if (how.isEmpty())
            QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
        else if (QAction *item = menuItem(how))
            item->trigger();
        else
            Drive::click(Control<QAbstractButton>(m_window.get(), qUtf8Printable(how)));
        QVERIFY(!m_window->isVisible());
    }

    void loadCaseFromMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("loadCase");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("asksLoadAndSpan");

        // clang-format off
        const QString point = QStringLiteral("荷重 W");
        const QString uniform = QStringLiteral("単位長さ当たりの荷重 w");
        QTest::newRow("片集") << "メニュー片集" << "片持梁集中荷重" << point << "W =" << "kg" << false;
        QTest::newRow("片等") << "メニュー片等" << "片持梁等分布荷重" << uniform << "w =" << "kg/mm" << true;
        QTest::newRow("両支集") << "メニュー両支集" << "両端支持梁集中荷重" << point << "W =" << "kg" << false;
        QTest::newRow("両支等") << "メニュー両支等" << "両端支持梁等分布荷重" << uniform << "w =" << "kg/mm" << true;
        QTest::newRow("両固集") << "メニュー両固集" << "両端固定梁集中荷重" << point << "W =" << "kg" << false;
        QTest::newRow("両固等") << "メニュー両固等" << "両端固定梁等分布荷重" << uniform << "w =" << "kg/mm" << true;
        // clang-format on
    }

    // The menu item and the list entry do the same; a distributed case asks every time.
    void loadCaseFromMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, loadCase);
        QFETCH(bool, asksLoadAndSpan);

        for (const bool fromMenu : {true, false, true}) {
            const auto choose = [&] {
                if (fromMenu)
                    menuItem(item)->trigger();
                else
                    Drive::pick(control<QComboBox>("Combo1"), loadCase);
            };
            if (asksLoadAndSpan)
                QCOMPARE(Modal::answer(choose, {cancelLoadAndSpan}), QString());
            else
                choose();
            QCOMPARE(control<QComboBox>("Combo1")->currentText(), loadCase);
            QTEST(control<QLabel>("Label7")->text(), "heading");
            QTEST(control<QLabel>("Label8")->text(), "prefix");
            QTEST(control<QLabel>("Label9")->text(), "unit");
            QCOMPARE(control<PictureBox>("Image1")->picture(),
                DiagramCatalogue::LoadDiagramFor(loadCase));
        }
    }

    void loadAndSpanDialog()
    {
        Drive::type(control<QLineEdit>("Text1"), QStringLiteral("5"));
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("300"));
        QCOMPARE(Modal::answer(
                     [&] {
                         Drive::pick(
                             control<QComboBox>("Combo1"), QStringLiteral("片持梁等分布荷重"));
                     },
                     {[](QWidget *w) {
                         QCOMPARE(w->windowTitle(), QStringLiteral("荷重とスパンの設定"));
                         QVERIFY(w->isModal());
                         cancelLoadAndSpan(w);
                     }}),
            QString());
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("5"));
        QCOMPARE(control<QLineEdit>("Text2")->text(), QStringLiteral("300"));

        QCOMPARE(Modal::answer(
                     [&] { menuItem(QStringLiteral("メニュー片等"))->trigger(); }, {[](QWidget *w) {
                         answerLoadAndSpan(w, QStringLiteral("20"), QStringLiteral("2000"));
                     }}),
            QString());
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("0.01"));
        QCOMPARE(control<QLineEdit>("Text2")->text(), QStringLiteral("2000"));

        // A fresh dialog each time, and a point load keeps the load as it stands.
        QCOMPARE(Modal::answer(
                     [&] { menuItem(QStringLiteral("メニュー片等"))->trigger(); }, {[](QWidget *w) {
                         QVERIFY(qobject_cast<Form10 *>(w));
                         Drive::verifyEntries(w, {"Text1=", "Text2="});
                         cancelLoadAndSpan(w);
                     }}),
            QString());
        Drive::pick(control<QComboBox>("Combo1"), QStringLiteral("両端支持梁集中荷重"));
        QCOMPARE(control<QLabel>("Label9")->text(), QStringLiteral("kg"));
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("0.01"));
    }

    void sectionChoice_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("section");
        // clang-format off
        QTest::newRow("角材") << "メニュー角材" << "角材";
        QTest::newRow("中空角材") << "メニュー中空角材" << "中空角材";
        QTest::newRow("丸棒") << "メニュー丸棒" << "丸棒";
        QTest::newRow("中空丸棒") << "メニュー中空丸棒" << "中空丸棒";
        // clang-format on
    }

    // No section dialog opens: that is "条件入力".
    void sectionChoice()
    {
        QFETCH(QString, item);
        QFETCH(QString, section);
        menuItem(item)->trigger();
        QCOMPARE(control<QComboBox>("Combo2")->currentText(), section);
        QCOMPARE(
            control<PictureBox>("Image2")->picture(), DiagramCatalogue::SectionPictureFor(section));

        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("直接入力"));
        QCOMPARE(
            control<PictureBox>("Image2")->picture(), DiagramCatalogue::SectionPictureFor(section));
        Drive::pick(control<QComboBox>("Combo2"), section);
        QCOMPARE(
            control<PictureBox>("Image2")->picture(), DiagramCatalogue::SectionPictureFor(section));
    }

    void menusFollowLists_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("notInMenu");
        // clang-format off
        QTest::newRow("load cases") << "メニュー荷重" << "Combo1" << QStringList();
        QTest::newRow("sections") << "メニュー梁" << "Combo2" << QStringList {"直接入力"};
        QTest::newRow("digits") << "メニュー有効桁数" << "Combo4" << QStringList();
        // clang-format on
    }

    // A menu of choices offers the entries of its list, in list order, but for those it leaves
    // out.
    void menusFollowLists()
    {
        QFETCH(QString, menu);
        QFETCH(QString, list);
        QStringList items;
        for (const QAction *item :
            Control<QMenu>(m_window.get(), qUtf8Printable(menu))->actions()) {
            if (!item->isSeparator())
                items << item->text();
        }
        const QComboBox *entries = Control<QComboBox>(m_window.get(), qUtf8Printable(list));
        QStringList texts;
        for (int i = 0; i < entries->count(); ++i)
            texts << entries->itemText(i);
        QFETCH(QStringList, notInMenu);
        QStringList offered = texts;
        for (const QString &text : notInMenu)
            QVERIFY(offered.removeAll(text) == 1);
        QCOMPARE(items, offered);
    }

    void digitsMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("digits");
        const QStringList captions {
            "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000"};
        for (int i = 0; i < captions.size(); ++i) {
            const QString item = QStringLiteral("メニュー") + QString(i + 1, u'0');
            QTest::newRow(qPrintable(captions[i])) << item << captions[i] << i;
        }
    }

    void digitsMenu()
    {
        QFETCH(QString, item);
        QFETCH(int, digits);
        Module1::DigitCount = 9;
        menuItem(item)->trigger();
        QTEST(control<QComboBox>("Combo4")->currentText(), "caption");
        QCOMPARE(Module1::DigitCount, qint16(digits));
    }

    // However its text changes, the box sets the digits; the next calculation rounds with them.
    void digitsBoxFollowsText()
    {
        Drive::pick(control<QComboBox>("Combo4"), QStringLiteral("0.00000"));
        QCOMPARE(Module1::DigitCount, qint16(5));
        Drive::type(control<QComboBox>("Combo4")->lineEdit(), QStringLiteral("0.0"));
        QCOMPARE(Module1::DigitCount, qint16(1));
        Drive::type(control<QComboBox>("Combo4")->lineEdit(), QStringLiteral("1.5"));
        QCOMPARE(Module1::DigitCount, qint16(1));
        QCOMPARE(control<QComboBox>("Combo4")->count(), 8);

        Drive::type(control<QComboBox>("Combo4")->lineEdit(), QStringLiteral("0.0"));
        enterCantilever();
        calculate();
        // The box shows 4.7 kg; the 4.74 kg worked out is what is added: Ymax 9.160.
        QCOMPARE(control<QLineEdit>("Text6")->text(), QStringLiteral("4.7"));
        QCOMPARE(control<QLineEdit>("Text4")->text(), QStringLiteral("9.2"));
        QCOMPARE(control<QLineEdit>("Text5")->text(), QStringLiteral("0.5"));
    }

    // Text set by program or typed is no choice from the list, also when the focus moves on.
    void changeIsNoClick()
    {
        const std::pair<QComboBox *, QString> lists[] {
            {control<QComboBox>("Combo1"), "片持梁等分布荷重"},
            {control<QComboBox>("Combo2"), "丸棒"}, {control<QComboBox>("Combo3"), "アルミニウム"},
            {control<QComboBox>("Combo5"), "固定+固定"}};
        for (const auto &[list, entry] : lists) {
            list->setFocus();
            list->setEditText(entry);
            QTest::keyClick(list, Qt::Key_Tab);
        }
        for (const auto &[list, entry] : lists) {
            list->setFocus();
            list->clearEditText();
            QInputMethodEvent typed; // as a Japanese input method enters the text
            typed.setCommitString(entry);
            QApplication::sendEvent(list->lineEdit(), &typed);
            QCOMPARE(list->currentText(), entry);
            QTest::keyClick(list, Qt::Key_Return);
            QTest::keyClick(list, Qt::Key_Tab);
        }
        Drive::type(control<QComboBox>("Combo2")->lineEdit(), QStringLiteral("box"));
        QTest::keyClick(control<QComboBox>("Combo2"), Qt::Key_Return);

        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("荷重"));
        QCOMPARE(control<QLineEdit>("Text3")->text(), QString());
        QCOMPARE(Module1::MaterialDensity, 0.f);
        QCOMPARE(control<QLabel>("Label35")->text(), QString());
        QCOMPARE(Module1::EndCoefficient, 0.0);
        QCOMPARE(control<QComboBox>("Combo2")->count(), 6);
    }

    void materials_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<float>("density");
        // clang-format off
        QTest::newRow("アルミニウム") << "アルミニウム" << "72000" << float(2.7e-6);
        QTest::newRow("超々ジュラルミンA7075") << "超々ジュラルミンA7075" << "72000" << float(2.8e-6);
        QTest::newRow("ステンレス鋼") << "ステンレス鋼" << "200000" << float(8.0e-6);
        // clang-format on
    }

    void materials()
    {
        QFETCH(QString, material);
        QFETCH(float, density);
        Drive::pick(control<QComboBox>("Combo3"), material);
        QTEST(control<QLineEdit>("Text3")->text(), "modulus");
        QCOMPARE(Module1::MaterialDensity, density);

        // A modulus typed afterwards keeps the material's density.
        Drive::type(control<QLineEdit>("Text3"), QStringLiteral("100000"));
        QCOMPARE(Module1::MaterialDensity, density);
    }

    void buckling_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("stress");
        QTest::addColumn<bool>("outsideEuler");
        QTest::addColumn<QString>("fcLong");
        QTest::addColumn<QString>("naShort");
        // 30 × 20 mm of SS400, 1000 mm long, its sizes not given by a dialog: F is SS400's
        // smallest, 215 N/mm² (over 40 mm thick), the safe side, so Λ = 1500/√(215/1.5) = 125.29.
        // λ > Λ: fc = 0.277·F/(λ/Λ)² = 0.277·1500²·1.5/λ² (31.1625 at λ 173.205);
        // λ = 86.603: (λ/Λ)² = 0.47778, ν = 1.81852, fc = 215·(1 − 0.19111)/1.81852 = 95.633;
        // Na short = 1.5·fc·600 N, shown in kN.
        // clang-format off
        QTest::newRow("回転+回転") << "回転+回転" << 1.0 << "173.205" << "41452.338" << "69.087"
                                   << false << "31.163" << "28.046";
        QTest::newRow("固定+自由") << "固定+自由" << 0.25 << "346.41" << "10363.085" << "17.272"
                                   << false << "7.791" << "7.012";
        QTest::newRow("固定+固定") << "固定+固定" << 4.0 << "86.603" << "165809.354" << "276.349"
                                   << true << "95.633" << "86.07";
        // clang-format on
    }

    void buckling()
    {
        QFETCH(QString, condition);
        QFETCH(double, coefficient);
        QFETCH(bool, outsideEuler);

        useRectangle();
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("1000"));
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(control<QComboBox>("Combo5"), condition);
        QCOMPARE(Module1::EndCoefficient, coefficient);
        QCOMPARE(control<PictureBox>("Image3")->picture(),
            DiagramCatalogue::EndConditionPictureFor(condition));
        const QColor titleText = m_window->palette().color(QPalette::HighlightedText);
        const std::pair<QLabel *, QString> annotations[] {{control<QLabel>("Label35"), "P (N)"},
            {control<QLabel>("Label36"), "σ (N/mm2)"}, {control<QLabel>("Label37"), "L"}};
        for (const auto &[label, text] : annotations) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), titleText);
            QVERIFY(label->width() >= label->sizeHint().width());
        }

        Drive::click(control<QPushButton>("Command5"));
        QTEST(control<QLabel>("Label33")->text(), "lambda");
        QTEST(control<QLabel>("Label40")->text(), "load");
        QTEST(control<QLabel>("Label41")->text(), "stress");
        QCOMPARE(control<QLabel>("Label34")->text(), QStringLiteral(">125.29"));
        QTEST(control<QLabel>("LabelCompressionLong")->text(), "fcLong");
        QTEST(control<QLabel>("LabelAxialLoadShort")->text(), "naShort");
        const QColor normal = control<QLabel>("Label33")->palette().color(QPalette::WindowText);
        for (QLabel *display : {control<QLabel>("Label40"), control<QLabel>("Label41")}) {
            const QColor shown = display->palette().color(QPalette::WindowText);
            QCOMPARE(shown != normal, outsideEuler);
        }
        // a column beyond λ 200 is refused (令第65条), its fc and Na greyed
        const bool refused = control<QLabel>("Label33")->text().toDouble() > 200;
        const QString article65 = Messages::ColumnSlendernessLimit().arg(200);
        QStringList notes;
        if (refused)
            notes << article65;
        if (outsideEuler)
            notes << Messages::EulerOutOfRange().arg(control<QLabel>("Label33")->text(), "125.29");
        QCOMPARE(control<QLabel>("StatusBar1Text")->text(), notes.join(QStringLiteral("　")));
        QCOMPARE(control<QLabel>("LabelSlendernessVerdict")->text(),
            refused ? QStringLiteral("NG") : QStringLiteral("OK"));
        QCOMPARE(control<QLabel>("LabelCompressionLong")->isEnabled(), !refused);

        // A slender column afterwards takes the warning back: λ = 3000·√(600/(4·20000)) = 259.8,
        // beyond 200.
        if (outsideEuler) {
            Drive::type(control<QLineEdit>("Text2"), QStringLiteral("3000"));
            Drive::click(control<QPushButton>("Command5"));
            QCOMPARE(control<QLabel>("Label40")->palette().color(QPalette::WindowText), normal);
            QCOMPARE(control<QLabel>("StatusBar1Text")->text(), article65);
        }
    }

    // H-100×100×6×8 (r 8) of SS400 pinned at both ends (回転+回転, n = 1): A = 2·100·8 + 84·6 +
    // (4 − π)·8² = 2158.9 mm², Iy = 2·8·100³/12 + 84·6³/12 + four fillets of 13.73 mm² about
    // 6/2 + 1.79 mm off the web's middle = 1 333 333 + 1512 + 1258 = 1 336 103 mm⁴, so iy =
    // 24.88 mm (JIS G 3192: 2.49 cm). 6000 mm: λ = 6000/24.88 = 241.2 > 200, refused by
    // 令第65条; 3000 mm: λ = 120.6, within it.
    void columnAgainstArticle65_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<bool>("refused");
        QTest::newRow("6000 mm") << "6000" << 241.2 << true;
        QTest::newRow("3000 mm") << "3000" << 120.6 << false;
    }

    void columnAgainstArticle65()
    {
        QFETCH(QString, span);
        QFETCH(double, lambda);
        QFETCH(bool, refused);
        EnterSection(m_window.get(), QStringLiteral("JIS形鋼"), {"TextFilter=100x100", "Option1"});
        QCOMPARE(control<QLabel>("LabelDesignation")->text(), QStringLiteral("H-100×100×6×8"));
        Drive::type(control<QLineEdit>("Text2"), span);
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        QVERIFY2(std::abs(control<QLabel>("Label33")->text().toDouble() - lambda) < 0.1,
            qPrintable(control<QLabel>("Label33")->text()));
        QCOMPARE(control<QLabel>("LabelSlendernessLimit")->text(), QStringLiteral("λ ≤ 200"));
        const QLabel *verdict = control<QLabel>("LabelSlendernessVerdict");
        QCOMPARE(verdict->text(), refused ? QStringLiteral("NG") : QStringLiteral("OK"));
        const QString reason = QStringLiteral("令第65条により柱の有効細長比は200以下");
        QCOMPARE(verdict->accessibleDescription(), refused ? reason : QString());
        QCOMPARE(control<QLabel>("StatusBar1Text")->text().contains(reason), refused);
        // fc and Na are still there, greyed: never a value to use
        for (const char *name : {"LabelCompressionLong", "LabelCompressionShort",
                 "LabelAxialLoadLong", "LabelAxialLoadShort"}) {
            QVERIFY(!control<QLabel>(name)->text().isEmpty());
            QCOMPARE(control<QLabel>(name)->isEnabled(), !refused);
        }
        QVERIFY(!verdict->accessibleName().isEmpty());
    }

    // A column of thin walls carries its force on the effective section, its λ the whole
    // section's. □-300×300×4.5 of SS400 (F = 235): each wall b/t = 300/4.5 = 66.7 exceeds
    // 1.6√(205000/235) = 1.6 × 29.535 = 47.26 (鋼構造許容応力度設計規準 8, in compression), so
    // 300 − 47.26 × 4.5 = 87.34 mm of each of the four walls is left out: Ae = A − 4 × 87.34 × 4.5
    // = A − 1572.2 mm², and Na = fc·Ae.
    void thinWalledColumnOnItsEffectiveArea()
    {
        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("JIS形鋼"));
        QCOMPARE(Modal::answer(
                     [&] { Drive::click(control<QPushButton>("Command2")); }, {[](QWidget *dialog) {
                         auto *families = Control<QListWidget>(dialog, "ListFamily");
                         families->setCurrentItem(
                             families->findItems(QStringLiteral("角形鋼管"), Qt::MatchExactly)
                                 .constFirst());
                         Drive::perform(dialog, {"TextFilter=300x300x4.5", "Command1"});
                     }}),
            QString());
        QCOMPARE(control<QLabel>("LabelDesignation")->text(), QStringLiteral("□-300×300×4.5"));
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("3000"));
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        const double fc = control<QLabel>("LabelCompressionLong")->text().toDouble();
        const double Na = control<QLabel>("LabelAxialLoadLong")->text().toDouble(); // kN
        const double effective = Module1::SectionArea - 1572.2;
        QVERIFY2(std::abs(Na - fc * effective / 1000) < 0.01 * Na,
            qPrintable(QStringLiteral("Na %1 kN, fc %2, Ae %3").arg(Na).arg(fc).arg(effective)));
        QVERIFY(control<QLabel>("StatusBar1Text")->text().contains(QStringLiteral("有効断面")));
    }

    // The JIS dialog works its width-thickness ratios out for the material chosen here.
    // H-338×351×13×13 of SN490B: F = 325 N/mm² at t2 = 13 mm ≤ 40 (平12建告第2464号), so its flange
    // (B/2)/t2 = 175.5/13 = 13.5 exceeds 0.53√(205000/325) = 0.53·25.115 = 13.31.
    void sectionDialogReadsMaterial()
    {
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("建築構造用SN490B"));
        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("JIS形鋼"));
        QString basis, flange;
        QCOMPARE(
            Modal::answer(
                [&] { Drive::click(control<QPushButton>("Command2")); }, {[&](QWidget *dialog) {
                    Drive::perform(dialog, {"TextFilter=338x351"});
                    QCoreApplication::processEvents(); // which shows the rows of the size
                    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                        if (label->accessibleName() == QStringLiteral("幅厚比の F と E"))
                            basis = label->text();
                        if (label->accessibleName() == QStringLiteral("判定 フランジ (B/2)/t2"))
                            flange = label->text();
                    }
                    Drive::perform(dialog, {"Command2"});
                }}),
            QString());
        QVERIFY2(basis.startsWith(QStringLiteral("F = 325 N/mm²（建築構造用SN490B、板厚 13 mm、")),
            qPrintable(basis));
        QCOMPARE(flange, QStringLiteral("超過"));
    }

    // A stocky rolled column fills the frame's displays: I 1e10, A 36400 and Imin 1.6e8 mm⁴ (about
    // H-912×302) typed, so F is SS400's smallest, 215, and Λ = 125.29; L 1000, 回転+回転:
    // i = √(1.6e8/36400) = 66.299, λ = 15.0831, (λ/Λ)² = 0.0144926, ν = 1.5096617,
    // fc = 215·(1 − 0.4·0.0144926)/1.5096617 = 141.5904, short 212.38563 N/mm²; Na short =
    // 212.38563·36400 = 7730837 N, which the display holds as 7730.837 kN.
    void columnDisplaysHoldTheirValues()
    {
        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("直接入力"));
        const Modal::Answer typed = [](QWidget *dialog) {
            Drive::perform(
                dialog, {"Text1=10000000000", "Text2=36400", "Text3=160000000", "Command1"});
        };
        QCOMPARE(Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); }, {typed}),
            QString());
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("1000"));
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        QCOMPARE(control<QLabel>("LabelAxialLoadShort")->text(), QStringLiteral("7730.837"));
        for (const char *name : {"Label33", "Label40", "Label41", "LabelCompressionCaption",
                 "LabelCompressionLong", "LabelCompressionShort", "LabelAxialLoadCaption",
                 "LabelAxialLoadLong", "LabelAxialLoadShort"}) {
            const QLabel *display = control<QLabel>(name);
            QVERIFY2(display->fontMetrics().horizontalAdvance(display->text())
                    <= display->contentsRect().width(),
                qPrintable(QStringLiteral("%1: %2").arg(name, display->text())));
        }
    }

    // 中空角材 50 × 100 × 3.2 of SS400 from its dialog, pinned at both ends: t 3.2 ≤ 40 gives
    // F 235 and Λ = 1500/√(235/1.5) = 119.84. Imin = (100·50³ − 93.6·43.6³)/12 = 395188.19,
    // A = 919.04, i = 20.7366.
    //   L 2000: λ = 96.448 ≤ Λ, (λ/Λ)² = 0.64771, ν = 1.93181,
    //     fc = 235·(1 − 0.4·0.64771)/1.93181 = 90.130, short 135.195; Na = fc·A = 82.833 kN;
    //   L 3000: λ = 144.673 > Λ, fc = 0.277·235/(λ/Λ)² = 44.666, short 67.000; Na 41.050 kN.
    void columnEitherSideOfLimit_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QStringList>("allowances"); // fc long, short, Na long, short

        QTest::newRow("λ 96.45 ≤ Λ")
            << "2000"
            << "96.448" << QStringList {"90.13", "135.195", "82.833", "124.25"};
        QTest::newRow("λ 144.67 > Λ")
            << "3000"
            << "144.673" << QStringList {"44.666", "67", "41.05", "61.575"};
    }

    void columnEitherSideOfLimit()
    {
        QFETCH(QString, span);
        QFETCH(QStringList, allowances);

        Drive::pick(control<QComboBox>("Combo2"), QStringLiteral("中空角材"));
        const Modal::Answer sizes = [](QWidget *dialog) {
            Drive::perform(dialog, {"Text5=50", "Text6=100", "Text7=3.2", "Command1"});
        };
        QCOMPARE(Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); }, {sizes}),
            QString());
        Drive::type(control<QLineEdit>("Text2"), span);
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        QTEST(control<QLabel>("Label33")->text(), "lambda");
        QCOMPARE(control<QLabel>("Label34")->text(), QStringLiteral(">119.84"));
        const QStringList shown {control<QLabel>("LabelCompressionLong")->text(),
            control<QLabel>("LabelCompressionShort")->text(),
            control<QLabel>("LabelAxialLoadLong")->text(),
            control<QLabel>("LabelAxialLoadShort")->text()};
        QCOMPARE(shown, allowances);
        for (const char *name : {"LabelCompressionLong", "LabelCompressionShort",
                 "LabelAxialLoadLong", "LabelAxialLoadShort"})
            QVERIFY(!control<QLabel>(name)->accessibleName().isEmpty());

        // A material with no F: no fc or Na, and the status bar says why.
        Drive::pick(control<QComboBox>("Combo3"), QStringLiteral("アルミニウム"));
        Drive::click(control<QPushButton>("Command5"));
        QCOMPARE(control<QLabel>("LabelCompressionLong")->text(), QString());
        QVERIFY(control<QLabel>("StatusBar1Text")
                    ->text()
                    .contains(Messages::ColumnWithoutDesignStrength()));
    }

    // A typed modulus with no material chosen is judged against the frame's fixed 100.
    void bucklingWithTypedModulus()
    {
        useRectangle();
        Drive::type(control<QLineEdit>("Text2"), QStringLiteral("500"));
        Drive::type(control<QLineEdit>("Text3"), QStringLiteral("210000"));
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        Drive::click(control<QPushButton>("Command5"));
        QCOMPARE(control<QLabel>("Label33")->text(), QStringLiteral("86.603"));
        QCOMPARE(control<QLabel>("StatusBar1Text")->text(),
            Messages::EulerOutOfRange().arg("86.603", "100") + QStringLiteral("　")
                + Messages::ColumnWithoutDesignStrength());
        QCOMPARE(control<QLabel>("Label34")->text(), QStringLiteral(">100"));
    }

    void bucklingFailures_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("no end condition") << "" << "1000" << "210000" << Messages::EndCondition();
        QTest::newRow("bad span") << "回転+回転" << "abc" << "210000" << Messages::Span();
        QTest::newRow("no modulus") << "回転+回転" << "1000" << "" << Messages::Modulus();
        // clang-format on
    }

    // Any failure empties all three displays: earlier figures would pass for this member's.
    void bucklingFailures()
    {
        QFETCH(QString, condition);
        QFETCH(QString, span);
        QFETCH(QString, modulus);

        useRectangle();
        Drive::type(control<QLineEdit>("Text2"), span);
        Drive::type(control<QLineEdit>("Text3"), modulus);
        if (!condition.isEmpty())
            Drive::pick(control<QComboBox>("Combo5"), condition);
        for (QLabel *display :
            {control<QLabel>("Label33"), control<QLabel>("Label40"), control<QLabel>("Label41")})
            display->setText(QStringLiteral("5"));
        QTEST(Modal::message([&] { Drive::click(control<QPushButton>("Command5")); }), "message");
        for (QLabel *display :
            {control<QLabel>("Label33"), control<QLabel>("Label40"), control<QLabel>("Label41")})
            QCOMPARE(display->text(), QString());
    }

    // A longer caption grows its label instead of being cut off.
    void captionsFitTheirText()
    {
        QCOMPARE(Modal::answer(
                     [&] {
                         Drive::pick(
                             control<QComboBox>("Combo1"), QStringLiteral("片持梁等分布荷重"));
                     },
                     {cancelLoadAndSpan}),
            QString());
        for (QLabel *label : m_window->centralWidget()->findChildren<QLabel *>()) {
            if (label->frameShape() == QFrame::NoFrame)
                QVERIFY2(
                    label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // clang-format off
        QTest::newRow("Text1") << "Text1" << "荷重" << "Label8";
        QTest::newRow("Text2") << "Text2" << "スパン L" << "Label11";
        QTest::newRow("Text3") << "Text3" << "縦弾性係数 E" << "Label15";
        QTest::newRow("Text4") << "Text4" << "最大たわみ Ymax" << "Label19";
        QTest::newRow("Text5") << "Text5" << "最大たわみ角度 θmax" << "Label22";
        QTest::newRow("Text6") << "Text6" << "自重" << "Label26";
        QTest::newRow("Text7") << "Text7" << "断面積" << "Label32";
        QTest::newRow("Combo1") << "Combo1" << "荷重の種類" << "Label1";
        QTest::newRow("Combo2") << "Combo2" << "梁の断面" << "Label2";
        QTest::newRow("Combo3") << "Combo3" << "材質" << "Label13";
        QTest::newRow("Combo4") << "Combo4" << "計算値の有効桁数" << "";
        QTest::newRow("Combo5") << "Combo5" << "末端条件" << "Label28";
        QTest::newRow("Form10 Text1") << "Form10/Text1" << "総荷重" << "Label1";
        QTest::newRow("Form10 Text2") << "Form10/Text2" << "スパン" << "Label3";
        // clang-format on
    }

    void accessibleNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        Form10 dialog;
        QWidget *form = path.startsWith(QStringLiteral("Form10/")) ? static_cast<QWidget *>(&dialog)
                                                                   : m_window.get();
        const QString name = path.section(u'/', -1);
        auto *widget = form->findChild<QWidget *>(name);
        QVERIFY(widget);
        QTEST(widget->accessibleName(), "name");
        if (!label.isEmpty())
            QCOMPARE(form->findChild<QLabel *>(label)->buddy(), widget);
    }

    // A wheel step over a closed list is no pick: it neither changes the list nor runs its Click,
    // which may open a dialog.
    void wheelOverClosedListChangesNothing()
    {
        Drive::pick(control<QComboBox>("Combo4"), QStringLiteral("0.0"));
        const QList<QComboBox *> lists {control<QComboBox>("Combo1"), control<QComboBox>("Combo2"),
            control<QComboBox>("Combo3"), control<QComboBox>("Combo4"),
            control<QComboBox>("Combo5")};
        QStringList textsBefore;
        for (QComboBox *list : lists)
            textsBefore << list->currentText();

        for (QComboBox *list : lists) {
            for (const int step : {-120, -120, -120, 120}) {
                const QPointF inside = list->rect().center();
                QWheelEvent wheel(inside, list->mapToGlobal(inside), {}, QPoint(0, step),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(list, &wheel);
            }
        }

        QStringList textsAfter;
        for (QComboBox *list : lists) {
            textsAfter << list->currentText();
            QCOMPARE(list->currentIndex(), lists.indexOf(list) == 3 ? 1 : -1);
        }
        QCOMPARE(textsAfter, textsBefore);
        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("荷重"));
        QCOMPARE(control<PictureBox>("Image2")->picture(), nullptr);
        QCOMPARE(control<QLineEdit>("Text3")->text(), QString());
        QCOMPARE(Module1::DigitCount, qint16(1));
        QCOMPARE(control<QLabel>("Label35")->text(), QString());
    }

    void enterPressesOnlyTheFocusedButton_data()
    {
        QTest::addColumn<QString>("focus");
        for (const char *button :
            {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
            QTest::newRow(button) << button;
        for (const char *other : {"Text1", "Text4", "Combo3", "Combo4", "Option2"})
            QTest::newRow(other) << other;
    }

    // Enter presses the focused button as Space does; no button is a default button that
    // Enter elsewhere would press.
    void enterPressesOnlyTheFocusedButton()
    {
        QFETCH(QString, focus);
        enterCantilever();
        Drive::pick(control<QComboBox>("Combo5"), QStringLiteral("回転+回転"));
        const QList<QPushButton *> buttons = m_window->findChildren<QPushButton *>();
        QList<std::shared_ptr<QSignalSpy>> clicks;
        for (QPushButton *button : buttons)
            clicks << std::make_shared<QSignalSpy>(button, &QPushButton::clicked);

        auto *target = control<QWidget>(qUtf8Printable(focus));
        target->setFocus();
        QVERIFY(target->hasFocus());
        const auto press = [&] { QTest::keyClick(target, Qt::Key_Return); };
        if (focus == QStringLiteral("Command2")) // 条件入力 opens the section dialog
            QCOMPARE(Modal::answer(press, {[](QWidget *w) { w->close(); }}), QString());
        else
            press();

        for (qsizetype i = 0; i < buttons.size(); ++i)
            QCOMPARE(clicks[i]->count(), buttons[i] == target ? 1 : 0);
        for (QPushButton *button : buttons)
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    // However small the window, every control can be scrolled into view.
    void everyControlReachableAt800x600()
    {
        m_window->showNormal();
        m_window->resize(800, 600);
        auto *scrollArea = m_window->findChild<QScrollArea *>();
        QVERIFY(scrollArea);
        QTRY_VERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scrollArea->verticalScrollBar()->maximum() > 0);
        const QWidget *viewport = scrollArea->viewport();
        const QList<QWidget *> controls
            = control<QWidget>("centralwidget")->findChildren<QWidget *>();
        QVERIFY(controls.size() > 60);
        for (QWidget *control : controls) {
            if (!control->isVisible())
                continue;
            scrollArea->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
            QVERIFY2(viewport->rect().contains(shown), qPrintable(control->objectName()));
        }
    }

    // A window as large as the layout shows it whole, without scroll bars.
    void noScrollBarsWhenLayoutFits()
    {
        m_window->showNormal();
        m_window->resize(1280, 900);
        auto *scrollArea = m_window->findChild<QScrollArea *>();
        QTRY_COMPARE(scrollArea->width(), 1280);
        QTRY_VERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(!scrollArea->verticalScrollBar()->isVisible());
        QCOMPARE(control<QPushButton>("Command3")->mapTo(scrollArea->viewport(), QPoint(0, 0)),
            control<QPushButton>("Command3")
                ->mapTo(control<QWidget>("centralwidget"), QPoint(0, 0)));
    }

    void slendernessDisplayOnWindowBackground()
    {
        const QImage shown = control<QLabel>("Label33")->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.rect().center()),
            control<QLineEdit>("Text2")->palette().color(QPalette::Base));
    }

    // A display is read by its text, not by a name of its own.
    void displaysReadTheirText()
    {
        for (QLabel *display : {control<QLabel>("Label4"), control<QLabel>("Label33"),
                 control<QLabel>("Label40"), control<QLabel>("Label41")}) {
            QCOMPARE(display->accessibleName(), QString());
            display->setText(QStringLiteral("12.5"));
            QCOMPARE(QAccessible::queryAccessibleInterface(display)->text(QAccessible::Name),
                QStringLiteral("12.5"));
        }
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
