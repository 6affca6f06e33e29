#include "ui/analysis/frmanalysis.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "io/beamfile.h"
#include "tests/common/driving.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "tests/common/twospanbeam.h"
#include "ui/common/preferences.h"

#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

// Load cases and their combinations in the analysis window, as a user enters them.
//
// The beam: H-200×100×5.5×8 of SS400 on two spans l = 3000 mm, pinned at 0, 3000 and 6000 mm,
// its dead load G = 10 N/mm over both spans (a beam file, shown to 3 decimals). Of the section
// (JIS G 3192, the fillets r 8 included) I = 18056554 mm⁴ and Z = I/100 = 180565.5 mm³; both
// flanges braced at the supports, lb = 3000: fb = 89000·Af/(lb·h) = 89000·800/(3000·200) =
// 118.667 long-term, 178.0 short-term; fs = 235/(1.5·√3) = 90.452 and 135.678; Aw = (200 −
// 2·8)·5.5 = 1012 mm².
//
// Two equal spans under w over both: M = −w·l²/8 over the middle support, the largest; V =
// 5·w·l/8 beside it; δ = 0.0054165·w·l⁴/(E·I) in each span, as a propped cantilever (Roark).
namespace {

// The columns of the table of results.
enum { Mark, Name, Term, Moment, Shear, Deflection, Bending, ShearRatio };

// Whether a ratio as shown is the one worked out by hand, to the rounding of the working.
bool Near(const QString &shown, double worked)
{
    const std::optional<double> value = NumberText::toNumber(shown);
    return value && std::abs(*value - worked) <= 1.5e-3;
}

} // namespace

class TestCombinations : public MainWindowTest {
    Q_OBJECT

    QTableView *loads() { return Control<QTableView>(analysisWindow(), "TableLoads"); }
    QTableView *results()
    {
        return Control<QTableView>(analysisWindow(), "TableCombinationResults");
    }
    int resultRows() { return results()->model()->rowCount(); }
    QString result(int row, int column)
    {
        return results()->model()->index(row, column).data().toString();
    }
    QStringList resultRow(int row)
    {
        QStringList texts;
        for (int column = 0; column < results()->model()->columnCount(); ++column)
            texts << result(row, column);
        return texts;
    }
    // A row of the table of results clicked.
    void chooseResult(int row)
    {
        openTab(2);
        const QModelIndex name = results()->model()->index(row, Name);
        QTest::mouseClick(
            results()->viewport(), Qt::LeftButton, {}, results()->visualRect(name).center());
    }
    QString moment() { return analysisBox(QStringLiteral("最大曲げモーメント Mmax"))->text(); }
    // The check group's verdict, the one shown where the allowable-stress check applies.
    QString verdict()
    {
        for (QLineEdit *box : analysisWindow()->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == QStringLiteral("判定") && box->isVisible())
                return box->text();
        }
        return {};
    }

    void openTab(int index)
    {
        auto *tabs = Control<QTabBar>(analysisWindow(), "TabsBeam");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }
    void undo() { QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier); }
    void redo()
    {
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // The offscreen platform leaves a closed dialog active, where a window manager would give
    // the window back.
    void activate()
    {
        analysisWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysisWindow());
    }

    // Ctrl and the key in the window, its file dialog answered with path.
    void fileKey(Qt::Key key, const QString &path)
    {
        activate();
        QCOMPARE(Modal::answer([&] { QTest::keyClick(analysisWindow(), key, Qt::ControlModifier); },
                     {Modal::choose(path)}),
            QString());
        activate();
    }

    // A cell edited as Drive does, in the window made active again: a list's popup closed in
    // the cell before may leave no window active.
    void edit(QTableView *table, int row, int column, const QString &text)
    {
        activate();
        Drive::editCell(table, row, column, text);
    }

    void openTwoSpans()
    {
        QVERIFY(analysisWindow() || openAnalysis());
        const QString path = file(QStringLiteral("two.sorvek"));
        QCOMPARE(SaveBeamFile(path, TwoSpanH()), QString());
        fileKey(Qt::Key_O, path);
    }

    // A new area load over the whole beam, its width typed; the row it is in.
    int addAreaLoad(const QString &width)
    {
        loads()->setFocus();
        QTest::keyClick(loads(), Qt::Key_Insert);
        const int row = loads()->model()->rowCount() - 1;
        edit(loads(), row, 0, QStringLiteral("面荷重"));
        edit(loads(), row, 1, QStringLiteral("0"));
        edit(loads(), row, 7, width);
        return row;
    }

    // The button's dialog for the row, answered.
    void fillRow(int row, const char *button, const Modal::Answer &answer)
    {
        loads()->setCurrentIndex(loads()->model()->index(row, 6));
        QCOMPARE(
            Modal::answer(
                [&] { Drive::click(Control<QPushButton>(analysisWindow(), button)); }, {answer}),
            QString());
        activate();
    }

    // P: 事務室 of 令第85条, taken for a floor, 2900 N/m² over 2000 mm: 5.8 N/mm. S: ρ 20 N/m²
    // per cm of 100 cm on a flat roof, 2000 N/m² over 7500 mm: 15 N/mm, the case set last.
    void addLiveAndSnow()
    {
        const int live = addAreaLoad(QStringLiteral("2000"));
        fillRow(live, "CommandLiveLoad", [](QWidget *dialog) {
            Drive::pick(Control<QComboBox>(dialog, "ComboRoomUse"), QStringLiteral("事務室"));
            Drive::pick(
                Control<QComboBox>(dialog, "ComboLoadedMember"), QStringLiteral("(い) 床・小梁"));
            QCOMPARE(Control<QLineEdit>(dialog, "TextPressure")->text(), QStringLiteral("2900"));
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        });
        QCOMPARE(loads()->model()->index(live, 6).data().toString(), QStringLiteral("2900"));
        QVERIFY2(loads()
                     ->model()
                     ->index(live, 6)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .contains(QStringLiteral("2.9 kN/m²")),
            qPrintable(loads()->model()->index(live, 6).data(Qt::ToolTipRole).toString()));
        edit(loads(), live, 5, QStringLiteral("P"));

        openTab(1);
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandAddCase"));
        auto *cases = Control<QTableView>(analysisWindow(), "TableCases");
        QCOMPARE(cases->model()->index(2, 0).data().toString(), QStringLiteral("S"));
        QCOMPARE(cases->model()->index(2, 1).data().toString(), QStringLiteral("積雪"));
        openTab(0);
        const int snow = addAreaLoad(QStringLiteral("7500"));
        fillRow(snow, "CommandSnowLoad", [](QWidget *dialog) {
            QCOMPARE(Control<QLineEdit>(dialog, "TextDensity")->text(), QStringLiteral("20"));
            Drive::type(Control<QLineEdit>(dialog, "TextDepth"), QStringLiteral("100"));
            QCOMPARE(
                Control<QLineEdit>(dialog, "TextSnowPressure")->text(), QStringLiteral("2000"));
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        });
        QCOMPARE(loads()->model()->index(snow, 6).data().toString(), QStringLiteral("2000"));
        edit(loads(), snow, 5, QStringLiteral("S"));
    }

private slots:
    // 長期 = G + P = 15.8 N/mm: M = 15.8·3000²/8 = 17775000 N·mm, V = 5·15.8·3000/8 = 29625 N;
    //   σb = 17775000/180565.5 = 98.44 over 118.667: 0.830; τ = 29625/1012 = 29.27 over 90.452:
    //   0.324; δ = 0.0054165·15.8·3000⁴/(205000·18056554) = 1.873 mm = l/1602 against l/300:
    //   0.187.
    // 短期（積雪） = G + P + S = 30.8 N/mm: M = 34650000 N·mm, V = 57750 N; σb = 191.90 over
    //   178.0: 1.078, which governs; τ = 57.07 over 135.678: 0.421; no deflection limit.
    void casesGiveTheirCombinations()
    {
        openTwoSpans();
        addLiveAndSnow();
        QCOMPARE(resultRows(), 2);
        const QStringList longTerm = resultRow(0), snow = resultRow(1);
        QCOMPARE(
            longTerm.mid(Mark, Deflection), QStringList({"", "長期", "長期", "17775000", "29625"}));
        QVERIFY2(Near(longTerm[Deflection], 0.187), qPrintable(longTerm.join(u' ')));
        QVERIFY2(Near(longTerm[Bending], 0.830), qPrintable(longTerm.join(u' ')));
        QVERIFY2(Near(longTerm[ShearRatio], 0.324), qPrintable(longTerm.join(u' ')));
        QCOMPARE(snow.mid(Mark, Deflection + 1),
            QStringList({"◎", "短期（積雪）", "短期", "34650000", "57750", ""}));
        QVERIFY2(Near(snow[Bending], 1.078), qPrintable(snow.join(u' ')));
        QVERIFY2(Near(snow[ShearRatio], 0.421), qPrintable(snow.join(u' ')));
        QCOMPARE(results()->model()->index(1, Mark).data(Qt::AccessibleTextRole).toString(),
            Messages::GoverningCombination());
        // in kN-m at once, the ratios as they were: 17775000 N·mm = 17.775 kN·m, 29625 N = 29.625
        // kN
        Preferences::instance().setUnitSystem(UnitSystem::KilonewtonMetre);
        const QStringList inKilonewtons {
            results()->model()->headerData(Moment, Qt::Horizontal).toString(),
            results()->model()->headerData(Shear, Qt::Horizontal).toString(), result(0, Moment),
            result(0, Shear), result(0, Bending)};
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QCOMPARE(inKilonewtons,
            QStringList({"|M|max [kN·m]", "|V|max [kN]", "17.775", "29.625", longTerm[Bending]}));
        QCOMPARE(result(0, Moment), QStringLiteral("17775000"));
        // the window shows the governing one until another is chosen
        QCOMPARE(moment(), QStringLiteral("-34650000"));
        QVERIFY2(verdict().startsWith(u"NG（短期（積雪）"), qPrintable(verdict()));

        chooseResult(0);
        QCOMPARE(moment(), QStringLiteral("-17775000"));
        QCOMPARE(verdict(), Messages::VerdictPasses());

        // the envelope of both: the largest and the smallest moment at each x, two lines
        auto *curves = Control<QComboBox>(analysisWindow(), "ComboCurves");
        QStringList choices;
        for (int i = 0; i < curves->count(); ++i)
            choices << curves->itemText(i);
        QCOMPARE(choices, QStringList({"組合せ", "G", "P", "S", "包絡線"}));
        Drive::pick(curves, QStringLiteral("包絡線"));
        int drawn = 0;
        for (QAbstractSeries *series :
            Control<QChartView>(analysisWindow(), "Plot4")->chart()->series()) {
            const auto *line = qobject_cast<QLineSeries *>(series);
            if (line && line->count() > 0)
                ++drawn;
        }
        QCOMPARE(drawn, 2);

        // undone, the snow load is in G again: one combination of 30.8 N/mm
        undo();
        QCOMPARE(resultRows(), 1);
        QCOMPARE(resultRow(0).mid(Name, 3), QStringList({"長期", "長期", "34650000"}));
        redo();
        QCOMPARE(resultRows(), 2);
    }

    // The combinations typed and put back, pattern loading on and off, each one step to undo.
    // S at 0.5 in 短期（積雪）: 10 + 5.8 + 7.5 = 23.3 N/mm, M = 23.3·3000²/8 = 26212500 N·mm.
    // 交互荷重 puts P on one span alone as well: there R = 10·3000·3/8 + 5.8·3000·7/16 = 18862.5 N
    // at the end, M = R²/(2·15.8) = 11259301 N·mm in that span, beside 15.8·9·3000²/128 = 9998438
    // with P on both; σb = 11259301/180565.5 = 62.36 over 118.667: 0.525 against 0.467.
    void combinationEditsUndo()
    {
        openTwoSpans();
        addLiveAndSnow();
        openTab(1);
        auto *combinations = Control<QTableView>(analysisWindow(), "TableCombinations");
        QCOMPARE(
            combinations->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("S"));
        edit(combinations, 1, 4, QStringLiteral("0.5"));
        QCOMPARE(result(1, Moment), QStringLiteral("26212500"));
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandDefaultCombinations"));
        QCOMPARE(result(1, Moment), QStringLiteral("34650000"));
        QCOMPARE(combinations->model()->index(1, 4).data().toString(), QStringLiteral("1"));
        undo();
        QCOMPARE(result(1, Moment), QStringLiteral("26212500"));
        QCOMPARE(combinations->model()->index(1, 4).data().toString(), QStringLiteral("0.5"));
        undo();
        QCOMPARE(result(1, Moment), QStringLiteral("34650000"));

        // the long-term combination shown, its positive bending
        chooseResult(0);
        QLineEdit *positive = analysisBox(QStringLiteral("正の曲げ σb/fb"));
        QVERIFY2(Near(positive->text(), 0.467), qPrintable(positive->text()));
        openTab(1);
        Drive::click(Control<QCheckBox>(analysisWindow(), "CheckPattern"));
        QVERIFY2(Near(positive->text(), 0.525), qPrintable(positive->text()));
        undo();
        QVERIFY(!Control<QCheckBox>(analysisWindow(), "CheckPattern")->isChecked());
        QVERIFY2(Near(positive->text(), 0.467), qPrintable(positive->text()));
    }

    // A case renamed takes its loads and factors along; one removed leaves its load marked. In
    // 多雪区域 (令第82条) 長期（積雪） adds 0.7·S: 15.8 + 10.5 = 26.3 N/mm, M = 26.3·3000²/8 =
    // 29587500 N·mm.
    void casesAndRegion()
    {
        openTwoSpans();
        addLiveAndSnow();
        openTab(1);
        auto *cases = Control<QTableView>(analysisWindow(), "TableCases");
        edit(cases, 1, 0, QStringLiteral("L"));
        QCOMPARE(loads()->model()->index(1, 5).data().toString(), QStringLiteral("L"));
        QCOMPARE(result(0, Moment), QStringLiteral("17775000"));

        Drive::pick(
            Control<QComboBox>(analysisWindow(), "ComboRegion"), QStringLiteral("多雪区域"));
        QCOMPARE(resultRows(), 3);
        QCOMPARE(resultRow(1).mid(Name, 3), QStringList({"長期（積雪）", "長期", "29587500"}));
        undo();
        QCOMPARE(resultRows(), 2);

        cases->setCurrentIndex(cases->model()->index(2, 0));
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandRemoveCase"));
        QCOMPARE(cases->model()->rowCount(), 2);
        QVERIFY(loads()->model()->index(2, 5).data(Qt::BackgroundRole).isValid());
        QCOMPARE(Control<QLabel>(analysisWindow(), "LabelMessage")->text(),
            "荷重 3行目 荷重ケース: " + Messages::UnknownCase().arg(QStringLiteral("S")));
        undo();
        QCOMPARE(cases->model()->rowCount(), 3);
        QCOMPARE(resultRows(), 2);
    }

    // A bad factor is marked where it stands and named in the message; the beam is not solved.
    void badFactorIsMarked()
    {
        openTwoSpans();
        addLiveAndSnow();
        openTab(1);
        auto *combinations = Control<QTableView>(analysisWindow(), "TableCombinations");
        edit(combinations, 0, 3, QStringLiteral("x"));
        QVERIFY(combinations->model()->index(0, 3).data(Qt::BackgroundRole).isValid());
        QCOMPARE(Control<QLabel>(analysisWindow(), "LabelMessage")->text(),
            "組合せ 1行目 P: " + Messages::NotNumber());
        QCOMPARE(moment(), QString());
        QCOMPARE(resultRows(), 0);
        undo();
        QVERIFY(!combinations->model()->index(0, 3).data(Qt::BackgroundRole).isValid());
        QCOMPARE(resultRows(), 2);
    }

    // Saved over the file it came from and opened again, the cases, the area loads with their
    // sources and the combinations come back into the tables.
    void loadingTravelsWithTheFile()
    {
        openTwoSpans();
        addLiveAndSnow();
        activate();
        QTest::keyClick(analysisWindow(), Qt::Key_S, Qt::ControlModifier);
        const QString path = file(QStringLiteral("cases.sorvek"));
        QVERIFY(QFile::copy(file(QStringLiteral("two.sorvek")), path));
        const DecodedBeamFile saved = LoadBeamFile(path);
        QCOMPARE(saved.error, QString());
        QVERIFY(saved.file.loading);
        QCOMPARE(saved.file.loading, analysisWindow()->record()->loading);
        const AreaLoad &live = std::get<AreaLoad>(saved.file.loading->loads[1].value);
        QCOMPARE(live.use, std::optional(std::pair {RoomUse::Office, LoadedMember::Floor}));

        openTwoSpans();
        QCOMPARE(resultRows(), 1);
        fileKey(Qt::Key_O, path);
        QCOMPARE(loads()->model()->index(1, 6).data().toString(), QStringLiteral("2900"));
        QCOMPARE(loads()->model()->index(2, 5).data().toString(), QStringLiteral("S"));
        QCOMPARE(resultRow(1).mid(Name, 3), QStringList({"短期（積雪）", "短期", "34650000"}));
    }
};

QTEST_MAIN(TestCombinations)
#include "tst_combinations.moc"
