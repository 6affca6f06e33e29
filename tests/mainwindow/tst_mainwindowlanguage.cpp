#include "ui/mainwindow/form1.h"

#include "assets/pictures.h"
#include "core/buckling.h"
#include "core/choices.h"
#include "core/language.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "core/shapes/jistables.h"
#include "tests/common/bytes.h"
#include "tests/common/calculation.h"
#include "tests/common/driving.h"
#include "tests/common/geometry.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "ui/common/picturebox.h"
#include "ui/common/preferences.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The main window in either language, its 設定 menu, its picture of a JIS size and its results
// once an input of their run has changed.
namespace {

// An English that differs from every source text, whatever translation is installed: each
// text of the Choices and the Form1 contexts gets a mark in front while English is in use.
class MarkedEnglish : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        if (LanguageInUse() != Language::English || (c != "Choices" && c != "Form1"))
            return {};
        return QStringLiteral("EN:") + QString::fromUtf8(source);
    }
};

// The result file without its last line, the time it was written.
QByteArray WithoutTime(const QByteArray &file)
{
    return file.left(file.lastIndexOf("\r\n#"));
}

QAction *ItemOf(const QMenu *menu, const QString &text)
{
    for (QAction *item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

} // namespace

class TestMainWindowLanguage : public MainWindowTest {
    Q_OBJECT

    QMenu *settingsMenu() const { return control<QMenu>("メニュー設定"); }

    // The worked case entered through the lists' labels, in the language in use.
    void runWorkedCaseByLabels()
    {
        Drive::pick(list("Combo1"), LabelOf(LoadCases()[0]));
        Drive::type(box("Text1"), QStringLiteral("10"));
        Drive::type(box("Text2"), QStringLiteral("1000"));
        EnterSection(m_window.get(), LabelOf(ChoiceOf(SectionKind::SolidRectangle)),
            {"Text1=30", "Text2=20"});
        Drive::pick(list("Combo3"), LabelOf(*FindByText(Materials(), "一般構造用鋼SS400")));
        run();
    }

    void enterJis(const QString &filter, const char *axis)
    {
        enterSection(LabelOf(ChoiceOf(SectionKind::JisSteel)),
            {QStringLiteral("TextFilter=") + filter, QString::fromLatin1(axis)});
    }

    bool greyed(const char *name) const
    {
        return box(name)->palette().color(QPalette::Text)
            == m_window->palette().color(QPalette::Disabled, QPalette::Text);
    }

private slots:
    void cleanup()
    {
        UseLanguageNow(Language::Japanese);
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        MainWindowTest::cleanup();
    }

    // Every caption of the window, of the load-and-span dialog and of the units dialog fits and
    // overlaps nothing, with the captions the choices set shown: a distributed load, an end
    // condition, buckling, stale results.
    void geometry_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }

    void geometry()
    {
        QFETCH(Language, language);
        UseLanguageNow(language);
        showNew(m_window);
        QStringList dialogFaults {QStringLiteral("not opened")};
        QCOMPARE(Modal::answer([&] { Drive::pick(list("Combo1"), LabelOf(LoadCases()[3])); },
                     {[&](QWidget *dialog) {
                         dialogFaults = GeometryFaults(dialog);
                         Drive::perform(dialog, {"Command2"});
                     }}),
            QString());
        QVERIFY2(dialogFaults.isEmpty(), qPrintable(dialogFaults.join(u'\n')));
        enterJis(QStringLiteral("200x100"), "Option1");
        Drive::pick(list("Combo3"), LabelOf(*FindByText(Materials(), "一般構造用鋼SS400")));
        Drive::type(box("Text1"), QStringLiteral("0.6"));
        Drive::type(box("Text2"), QStringLiteral("4000"));
        Drive::pick(list("Combo5"), LabelOf(EndConditions()[1]));
        buckle();
        run();
        Drive::type(box("Text1"), QStringLiteral("0.7")); // the status bar tells the results stale
        QVERIFY(m_window->resultsStale());
        const QStringList faults = GeometryFaults(m_window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // the 設定 menu's dialog of units
        QStringList unitFaults {QStringLiteral("not opened")};
        QCOMPARE(
            Modal::answer([&] { control<QMenu>("UnitsMenu")->actions().constLast()->trigger(); },
                {[&](QWidget *dialog) {
                    unitFaults = GeometryFaults(dialog);
                    Modal::dismiss(dialog);
                }}),
            QString());
        QVERIFY2(unitFaults.isEmpty(), qPrintable(unitFaults.join(u'\n')));
    }

    // In English the lists show the labels and hold the keys; the result file holds the keys,
    // byte for byte as the same calculation saved in Japanese, and back in Japanese the lists
    // show the Japanese texts again.
    void listsInEnglishFileInKeys()
    {
        MarkedEnglish marked;
        QCoreApplication::installTranslator(&marked);
        UseLanguageNow(Language::English);
        QComboBox *loadCases = list("Combo1");
        QCOMPARE(loadCases->count(), int(LoadCases().size()));
        for (int i = 0; i < loadCases->count(); ++i) {
            const QString key = LoadCases()[std::size_t(i)].text;
            QCOMPARE(loadCases->itemText(i), ChoiceLabel(key));
            QVERIFY(loadCases->itemText(i) != key);
            QCOMPARE(loadCases->itemData(i).toString(), key);
        }
        runWorkedCaseByLabels();
        // 10 kg at the end of a 1000 mm cantilever of a 30 × 20 bar of SS400 (WorkedCalculation)
        QVERIFY(!box("Text4")->text().isEmpty());
        QCOMPARE(caption("Label9"), ChoiceLabel(QStringLiteral("kg")));
        const QString english = file(QStringLiteral("english.csv"));
        QCOMPARE(Modal::answer(trigger("メニュー保存"), {Modal::choose(english)}), QString());

        UseLanguageNow(Language::Japanese);
        QCOMPARE(loadCases->currentText(), QStringLiteral("片持梁集中荷重"));
        QCOMPARE(list("Combo3")->currentText(), QStringLiteral("一般構造用鋼SS400"));
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("角材"));
        const QString japanese = file(QStringLiteral("japanese.csv"));
        QCOMPARE(Modal::answer(trigger("メニュー保存"), {Modal::choose(japanese)}), QString());
        const QByteArray saved = ReadAll(english);
        QCOMPARE(WithoutTime(saved), WithoutTime(ReadAll(japanese)));
        QVERIFY(saved.contains(Cp932(QStringLiteral("\"片持梁集中荷重\",\"10\",\"1000\","
                                                    "\"一般構造用鋼SS400\""))));

        // read back in English, the file's keys are shown as labels
        UseLanguageNow(Language::English);
        showNew(m_window);
        QCOMPARE(Modal::answer(trigger("メニュー読込み"), {Modal::choose(english)}), QString());
        QCOMPARE(list("Combo1")->currentText(), LabelOf(LoadCases()[0]));
        const QString ss400 = LabelOf(*FindByText(Materials(), "一般構造用鋼SS400"));
        QCOMPARE(list("Combo3")->currentText(), ss400);
        QVERIFY(ss400 != QStringLiteral("一般構造用鋼SS400"));
        QCoreApplication::removeTranslator(&marked);
    }

    // The 設定 menu's language items switch every caption at once and show which is in use.
    void languageThroughMenu()
    {
        MarkedEnglish marked;
        QCoreApplication::installTranslator(&marked);
        QMenu *languages = control<QMenu>("LanguageMenu");
        QCOMPARE(languages->title(), QStringLiteral("言語 / Language"));
        QAction *english = ItemOf(languages, QStringLiteral("English"));
        QAction *japanese = ItemOf(languages, QStringLiteral("日本語"));
        QVERIFY(english && japanese);
        emit settingsMenu()->aboutToShow();
        QVERIFY(japanese->isChecked() && !english->isChecked());
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));

        english->trigger();
        QCOMPARE(LanguageInUse(), Language::English);
        QCOMPARE(StartLanguage(), Language::English); // remembered for the next session
        const QString run = QCoreApplication::translate("Form1", "実行");
        QVERIFY(run != QStringLiteral("実行"));
        QTRY_COMPARE(control<QPushButton>("Command1")->text(), run);
        QVERIFY(english->isChecked() && !japanese->isChecked());
        QCOMPARE(caption("Label7"), ChoiceLabel(QStringLiteral("荷重 W")));
        QVERIFY(caption("Label7") != QStringLiteral("荷重 W"));
        QCOMPARE(list("Combo1")->currentText(), LabelOf(LoadCases()[0]));
        QCOMPARE(control<QAction>("メニュー片集")->text(), LabelOf(LoadCases()[0]));
        QCOMPARE(settingsMenu()->title(), QCoreApplication::translate("Form1", "設定 (S)"));
        QCOMPARE(languages->title(), QStringLiteral("言語 / Language"));

        japanese->trigger();
        QCOMPARE(LanguageInUse(), Language::Japanese);
        QCOMPARE(StartLanguage(), Language::Japanese);
        QTRY_COMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("実行"));
        QCOMPARE(caption("Label7"), QStringLiteral("荷重 W"));
        QCOMPARE(list("Combo1")->currentText(), QStringLiteral("片持梁集中荷重"));
        QCOMPARE(settingsMenu()->title(), QStringLiteral("設定 (S)"));
        QCoreApplication::removeTranslator(&marked);
    }

    // The presets are checkable, the one in use checked; units set one by one check none. The
    // main window's own boxes keep the design's units.
    void unitPresets()
    {
        QMenu *units = control<QMenu>("UnitsMenu");
        QList<QAction *> presets;
        for (const UnitSystemChoice &choice : UnitSystemChoices()) {
            QAction *item = ItemOf(units, LabelOf(choice));
            QVERIFY2(item && item->isCheckable(), qPrintable(LabelOf(choice)));
            presets << item;
        }
        const auto checked = [&] {
            QStringList texts;
            for (const QAction *item : presets) {
                if (item->isChecked())
                    texts << item->text();
            }
            return texts;
        };
        QCOMPARE(checked(), QStringList {LabelOf(UnitSystemChoices()[0])});
        runWorkedCase();
        const QString deflection = box("Text4")->text();

        presets[1]->trigger(); // kN·m
        QVERIFY(Preferences::instance().unitSet() == UnitsOfSystem(UnitSystem::KilonewtonMetre));
        QCOMPARE(checked(), QStringList {LabelOf(UnitSystemChoices()[1])});
        presets[1]->trigger(); // the preset in use again stays checked
        QCOMPARE(checked(), QStringList {LabelOf(UnitSystemChoices()[1])});
        QCOMPARE(box("Text4")->text(), deflection);
        QCOMPARE(caption("Label9"), QStringLiteral("kg"));
        QVERIFY(!m_window->resultsStale());

        // one unit changed in the dialog: cm⁴ → in⁴ for the second moment of area
        QStringList dialogFaults {QStringLiteral("not opened")};
        QCOMPARE(Modal::answer([&] { ItemOf(units, QStringLiteral("個別に設定..."))->trigger(); },
                     {[&](QWidget *dialog) {
                         dialogFaults = GeometryFaults(dialog);
                         auto *list = Control<QComboBox>(dialog, "List_secondMoment");
                         QCOMPARE(list->currentText(), QStringLiteral("cm⁴"));
                         list->setCurrentIndex(list->findText(QStringLiteral("in⁴")));
                         Drive::click(
                             dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
                     }}),
            QString());
        QVERIFY2(dialogFaults.isEmpty(), qPrintable(dialogFaults.join(u'\n')));
        const UnitSet &inUse = Preferences::instance().unitSet();
        QCOMPARE(QLatin1String(inUse.of(Quantity::SecondMoment).key), QLatin1String("in4"));
        QCOMPARE(QLatin1String(inUse.of(Quantity::Force).key), QLatin1String("kN"));
        QCOMPARE(checked(), QStringList());
        QVERIFY(StartUnits().units == inUse); // remembered for the next session
    }

    // The picture is the chosen size to scale, its designation beside it; another section of
    // the list shows its own picture again and no designation.
    void jisPictureAndDesignation_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("designation");
        QTest::newRow("H-200×100") << "200x100"
                                   << "H-200×100×5.5×8";
        QTest::newRow("H-300×150") << "300x150"
                                   << "H-300×150×6.5×9";
    }

    void jisPictureAndDesignation()
    {
        QFETCH(QString, filter);
        QFETCH(QString, designation);
        auto *picture = control<PictureBox>("Image2");
        enterJis(filter, "Option1");
        QCOMPARE(caption("LabelDesignation"), designation);
        QCOMPARE(control<QLabel>("LabelDesignation")->accessibleName(), QStringLiteral("呼び名"));
        const Shapes::Size *size = Shapes::FindJisSize(designation);
        QVERIFY(size);
        QVERIFY(picture->picture());
        QCOMPARE(picture->picture()->data(),
            JisSectionPicture(*size, picture->contentsRect().size()).data());

        Drive::pick(list("Combo2"), QStringLiteral("角材"));
        QCOMPARE(caption("LabelDesignation"), QString());
        QCOMPARE(picture->picture()->data(), SolidRectanglePicture().data());
    }

    // The dialog opens on the size and axis in use: OK changes nothing, not even the buckling
    // figures of the member or the results.
    void jisDialogOpensOnCurrentSize()
    {
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::type(box("Text1"), QStringLiteral("100"));
        Drive::type(box("Text2"), QStringLiteral("1000"));
        enterJis(QStringLiteral("300x150"), "Option2");
        Drive::pick(list("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        buckle();
        run();
        const QStringList shown {caption("Label4"), box("Text7")->text(), caption("Label33"),
            caption("Label40"), box("Text4")->text()};
        QVERIFY(!shown.contains(QString()));

        QString size;
        bool weak = false;
        QCOMPARE(Modal::answer([&] { Drive::click(control<QPushButton>("Command2")); },
                     {[&](QWidget *dialog) {
                         size = Control<QListWidget>(dialog, "ListSize")->currentItem()->text();
                         weak = Control<QRadioButton>(dialog, "Option2")->isChecked();
                         Drive::perform(dialog, {"Command1"});
                     }}),
            QString());
        QCOMPARE(size, QStringLiteral("H-300×150×6.5×9"));
        QVERIFY(weak);
        QCOMPARE((QStringList {caption("Label4"), box("Text7")->text(), caption("Label33"),
                     caption("Label40"), box("Text4")->text()}),
            shown);
        QVERIFY(!m_window->resultsStale());
    }

    // Any input of the last run greys its results, with the reason in the status bar, until
    // the next run; the signal tells each change once.
    void staleResults_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("load") << QStringList {"Text1=20"};
        QTest::newRow("span") << QStringList {"Text2=900"};
        QTest::newRow("modulus") << QStringList {"Text3=200000"};
        QTest::newRow("self weight") << QStringList {"Text6=3"};
        QTest::newRow("no self weight") << QStringList {"Option2"};
        QTest::newRow("section") << QStringList {"section"};
        QTest::newRow("load case") << QStringList {"Combo1"};
        QTest::newRow("material") << QStringList {"Combo3"};
        QTest::newRow("digits") << QStringList {"Combo4"};
    }

    void staleResults()
    {
        QFETCH(QStringList, steps);
        runWorkedCase();
        QVERIFY(!m_window->resultsStale() && !greyed("Text4"));
        QSignalSpy told(m_window.get(), &Form1::resultsStaleChanged);
        const QString step = steps.constFirst();
        if (step == "section")
            enterSection(QStringLiteral("角材"), {"Text1=40", "Text2=20"});
        else if (step == "Combo1")
            Drive::pick(list("Combo1"), QStringLiteral("両端支持梁集中荷重"));
        else if (step == "Combo3")
            Drive::pick(list("Combo3"), QStringLiteral("ステンレス鋼"));
        else if (step == "Combo4")
            Drive::pick(list("Combo4"), QStringLiteral("0.00"));
        else
            Drive::perform(m_window.get(), steps);
        QVERIFY(m_window->resultsStale());
        QVERIFY(greyed("Text4") && greyed("Text5"));
        QVERIFY2(caption("StatusBar1Text").contains(Messages::ResultsStale()),
            qPrintable(caption("StatusBar1Text")));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.constFirst().constFirst().toBool(), true);

        run();
        QVERIFY(!m_window->resultsStale() && !greyed("Text4") && !greyed("Text5"));
        QVERIFY(!caption("StatusBar1Text").contains(Messages::ResultsStale()));
        QCOMPARE(told.count(), 2);
        QCOMPARE(told.constLast().constFirst().toBool(), false);
    }

    // A file read or 全消去 shows results of no run: nothing is greyed after them, and an
    // input changed then greys nothing.
    void staleEndsWithFileOrClear_data()
    {
        QTest::addColumn<bool>("file");
        QTest::newRow("file") << true;
        QTest::newRow("clear") << false;
    }

    void staleEndsWithFileOrClear()
    {
        QFETCH(bool, file);
        const QString path = this->file(QStringLiteral("worked.csv"));
        runWorkedCase();
        QCOMPARE(Modal::answer(trigger("メニュー保存"), {Modal::choose(path)}), QString());
        Drive::type(box("Text1"), QStringLiteral("20"));
        QVERIFY(m_window->resultsStale());
        QSignalSpy told(m_window.get(), &Form1::resultsStaleChanged);
        if (file)
            QCOMPARE(Modal::answer(trigger("メニュー読込み"), {Modal::choose(path)}), QString());
        else
            Drive::click(control<QPushButton>("Command4"));
        QVERIFY(!m_window->resultsStale() && !greyed("Text4"));
        QCOMPARE(told.count(), 1); // told once, not greyed again on the way
        QCOMPARE(told.constFirst().constFirst().toBool(), false);
        Drive::type(box("Text1"), QStringLiteral("30"));
        QVERIFY(!m_window->resultsStale());
    }
};

QTEST_MAIN(TestMainWindowLanguage)
#include "tst_mainwindowlanguage.moc"
