#include "ui/mainwindow/form1.h"

#include "core/messages.h"
#include "core/module1.h"
#include "tests/common/bytes.h"
#include "tests/common/driving.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "tests/common/poppler.h"
#include "ui/analysis/frmanalysis.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <cmath>

// Every number the main window, the analysis window and the sheet show belongs to the inputs on
// screen: nothing kept from an earlier step is used again without a word.
namespace {

using Modal::Answer;

// A result file of a 50 × 100 bar of SS400 under 0.1 kg/mm over 3000 mm, as the program writes
// it: I = 50·100³/12 = 4166667 mm⁴, A = 5000 mm², S = 5000·3000·7.9e-6 = 118.5 kg.
QByteArray FileOf50x100Bar()
{
    const QString text = QStringLiteral(
        "\"たわみ計算結果\"\r\n\r\n\"初期条件\"\r\n"
        "\"荷重の種類\",\"荷重kg/mm\",\"スパンmm\",\"材質\",\"縦弾性係数N/mm2\",\"梁の断面\"\r\n"
        "\"両端支持梁等分布荷重\",\"0.1\",\"3000\",\"一般構造用鋼SS400\",\"210000\",\"角材\"\r\n"
        "\"計算結果\"\r\n"
        "\"断面二次モーメントmm4\",\"梁の断面mm2\",\"自重kg\",\"最大全たわみmm\","
        "\"最大たわみ角度°\"\r\n"
        "\"4166667\",\"5000\",\"118.5\",\"1.648\",\"0.063\"\r\n#2026-12-20 10:00:00#\r\n");
    QStringEncoder cp932("CP932");
    return cp932.encode(text);
}

} // namespace

class TestCurrentInputs : public MainWindowTest {
    Q_OBJECT

    QString analysed(const QString &accessibleName)
    {
        openAnalysis();
        return analysisBox(accessibleName)->text();
    }

    QStringList buckling() const
    {
        return {caption("Label33"), caption("Label40"), caption("Label41")};
    }

    void load(const QString &path)
    {
        m_window->activateWindow();
        QCOMPARE(Modal::answer(trigger("メニュー読込み"), {Modal::choose(path)}), QString());
    }

private slots:
    // A self weight the program worked out is worked out again for the span and section of the
    // next run. L 2000: S = 600·2000·7.9e-6 = 9.48 kg,
    // Ymax = 98·2000³/(3·210000·20000) + 9.48·9.8·2000³/(8·210000·20000) = 62.222 + 22.120.
    // 60 × 40: I = 60·40³/12 = 320000, A = 2400, S = 37.92 kg,
    // Ymax = 98·2000³/(3·210000·320000) + 37.92·9.8·2000³/(8·210000·320000) = 3.889 + 5.530,
    // beyond L/250 = 8 mm.
    void workedOutSelfWeightFollowsTheMember()
    {
        enterWorkedCase();
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("4.74"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("9.16"));
        QCOMPARE(caption("LabelSelfWeightSource"), Messages::SelfWeightWorkedOut());

        Drive::type(box("Text2"), QStringLiteral("2000"));
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("9.48"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("84.342"));

        enterSection(QStringLiteral("角材"), {"Text1=60", "Text2=40"});
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("37.92"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("9.419"));
        QCOMPARE(analysed(QStringLiteral("判定")), Messages::VerdictDeflectionFails());
    }

    // A typed self weight is the user's: kept through other spans, and told apart.
    void typedSelfWeightIsKept()
    {
        enterWorkedCase();
        run();
        Drive::type(box("Text6"), QStringLiteral("10"));
        QCOMPARE(caption("LabelSelfWeightSource"), Messages::SelfWeightTyped());
        Drive::type(box("Text2"), QStringLiteral("2000"));
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("10"));
        QCOMPARE(caption("LabelSelfWeightSource"), Messages::SelfWeightTyped());
        QCOMPARE(box("Text6")->accessibleDescription(), Messages::SelfWeightTyped());
        // 62.222 + 10·9.8·2000³/(8·210000·20000) = 62.222 + 23.333
        QCOMPARE(box("Text4")->text(), QStringLiteral("85.556"));

        // emptied, it is the program's again
        Drive::type(box("Text6"), QString());
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("9.48"));
        QCOMPARE(caption("LabelSelfWeightSource"), Messages::SelfWeightWorkedOut());
    }

    // The digits round what is shown, never what the next step computes with: at no decimals
    // S shows 5, but 4.74 kg is the load, so V = 98 + 4.74·9.8 = 144.452 N and
    // M = 98·1000 + 46.452·500 = 121226 N·mm.
    void digitsRoundOnlyWhatIsShown()
    {
        enterWorkedCase();
        control<QAction>("メニュー0")->trigger();
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("5"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("9"));
        QCOMPARE(analysed(QStringLiteral("最大せん断力 Vmax")), QStringLiteral("-144"));
        QCOMPARE(analysed(QStringLiteral("最大曲げモーメント Mmax")), QStringLiteral("-121226"));

        control<QAction>("メニュー0000")->trigger(); // "0.000"
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("4.74"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("9.16"));
    }

    // After a load, "実行" computes with the file's I and area and the density of the material
    // it names: 5·0.98·3000⁴/(384·210000·4166667) + 5·118.5·9.8·3000³/(384·210000·4166667)
    // = 1.181 + 0.467 = 1.648 mm. The earlier 30 × 20 bar gave 246.094 with S 0.
    void loadedFileIsTheMember_data()
    {
        QTest::addColumn<bool>("sectionBefore");
        QTest::newRow("after a 30 × 20 bar") << true;
        QTest::newRow("fresh window") << false;
    }

    void loadedFileIsTheMember()
    {
        QFETCH(bool, sectionBefore);
        const QString path = file(QStringLiteral("bar.csv"));
        WriteAll(path, FileOf50x100Bar());
        if (sectionBefore)
            enterSection(QStringLiteral("角材"), {"Text1=30", "Text2=20"});
        load(path);
        QCOMPARE(caption("Label4"), QStringLiteral("4166667"));
        Drive::type(box("Text6"), QString());
        run();
        QCOMPARE(box("Text6")->text(), QStringLiteral("118.5"));
        QCOMPARE(box("Text4")->text(), QStringLiteral("1.648"));

        // The file holds no sizes: the weak axis is unknown, and so is Z.
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        QCOMPARE(Modal::message([&] { buckle(); }), Messages::WeakAxisMissing());
        QCOMPARE(buckling(), QStringList(3, QString()));
        QCOMPARE(analysed(QStringLiteral("断面係数 Z")), QString());
    }

    // A JIS size is a member like the others, with its Z and its weak axis. H-200×100×5.5×8 by
    // JIS G 3192: Ix 1810 cm⁴, Iy 134 cm⁴, Zx 181 cm³, Zy 26.8 cm³. 100 kg at the end of a
    // 1000 mm cantilever of SS400 (E 210000), no self weight:
    // strong axis Ymax = 100·9.8·1000³/(3·210000·1.81e7) = 0.0859 mm, weak axis
    // 100·9.8·1000³/(3·210000·1.34e6) = 1.161 mm. Pinned at both ends (n = 1) it buckles about
    // the weak axis whichever it bends about: Pk = π²·210000·1.34e6/1000² = 2.777e6 N.
    void jisSectionReachesEveryCalculation_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::addColumn<double>("deflection");
        QTest::addColumn<double>("Z"); // mm³
        QTest::newRow("strong") << "Option1" << 0.0859 << 181e3;
        QTest::newRow("weak") << "Option2" << 1.161 << 26.8e3;
    }

    void jisSectionReachesEveryCalculation()
    {
        QFETCH(QString, axis);
        QFETCH(double, deflection);
        QFETCH(double, Z);
        // within the published values' rounding: 3 significant figures
        const auto near = [](const QString &text, double published) {
            return std::abs(text.toDouble() / published - 1) < 0.004;
        };

        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::type(box("Text1"), QStringLiteral("100"));
        Drive::type(box("Text2"), QStringLiteral("1000"));
        enterSection(QStringLiteral("JIS形鋼"), {"TextFilter=200x100", axis});
        Drive::pick(list("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        Drive::click(control<QRadioButton>("Option2"));
        run();
        QVERIFY2(near(box("Text4")->text(), deflection), qPrintable(box("Text4")->text()));
        const QString z = analysed(QStringLiteral("断面係数 Z"));
        QVERIFY2(near(z, Z), qPrintable(z));

        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        buckle();
        QVERIFY2(near(caption("Label40"), 2.777e6), qPrintable(caption("Label40")));

        // The sheet names the size, its standard, the axis and the method.
        const QStringList lines = sheetLines();
        for (const QString &start : {QStringLiteral("梁の断面H-200×100×5.5×8"),
                 QStringLiteral("規格JISG3192"), QStringLiteral("寸法r8mm"),
                 QStringLiteral("断面係数ZZ=Z") + (axis == "Option1" ? u'x' : u'y'),
                 QStringLiteral("断面性能は断面の輪郭（直線と円弧）からグリーンの定理で算出")})
            QVERIFY2(Poppler::hasLineStarting(lines, start),
                qPrintable(start + "\n" + lines.join('\n')));
    }

    // The result file names the JIS size, and reading it back knows the whole section again,
    // bent about the axis of the file's I; a file whose I is neither axis's is a section of
    // unknown sizes, as any other file.
    void jisSectionSavedAndLoaded_data()
    {
        QTest::addColumn<QString>("axis");
        QTest::newRow("strong") << "Option1";
        QTest::newRow("weak") << "Option2";
    }

    void jisSectionSavedAndLoaded()
    {
        QFETCH(QString, axis);
        const QString path = file(QStringLiteral("h.csv"));
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        Drive::type(box("Text1"), QStringLiteral("100"));
        Drive::type(box("Text2"), QStringLiteral("1000"));
        enterSection(QStringLiteral("JIS形鋼"), {"TextFilter=200x100", axis});
        Drive::pick(list("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        run();
        const QString deflection = box("Text4")->text();
        const QString z = analysed(QStringLiteral("断面係数 Z"));
        const float iMin = Module1::SectionIMin;
        QCOMPARE(Modal::answer(trigger("メニュー保存"), {Modal::choose(path)}), QString());
        const QByteArray saved = ReadAll(path);
        QVERIFY(saved.contains(Cp932(QStringLiteral(",\"H-200×100×5.5×8\"\r\n"))));

        showNew(m_window);
        load(path);
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("JIS形鋼"));
        QCOMPARE(Module1::SectionIMin, iMin);
        Drive::type(box("Text6"), QString());
        run();
        QCOMPARE(box("Text4")->text(), deflection);
        QCOMPARE(analysed(QStringLiteral("断面係数 Z")), z);
        // saved again as the same size
        QCOMPARE(Modal::answer(trigger("メニュー保存"),
                     {Modal::choose(path), Modal::press(QMessageBox::Yes)}),
            QString());
        QVERIFY(ReadAll(path).contains(Cp932(QStringLiteral(",\"H-200×100×5.5×8\"\r\n"))));

        // The I of neither axis.
        QByteArray other = saved;
        other.replace(Cp932(QStringLiteral("\r\n\"%1\",").arg(caption("Label4"))),
            Cp932(QStringLiteral("\r\n\"12345\",")));
        WriteAll(path, other);
        showNew(m_window);
        load(path);
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("H-200×100×5.5×8"));
        QCOMPARE(Module1::SectionI, 12345.0f);
        QCOMPARE(Module1::SectionIMin, 0.0f);
    }

    // A load ends the last calculation: no sheet, and the analysis window says why, until the
    // next "実行". A self weight the file holds is the program's when it is what the file's
    // section, span and material give.
    void loadEndsTheCalculation()
    {
        const QString path = file(QStringLiteral("bar.csv"));
        WriteAll(path, FileOf50x100Bar());
        enterWorkedCase();
        run();
        frmAnalysis *analysis = openAnalysis();
        QVERIFY(analysis);
        load(path);
        QCOMPARE(control<QLabel>("LabelSelfWeightSource")->text(), Messages::SelfWeightWorkedOut());
        QCOMPARE(Modal::message(trigger("メニュー計算書PDF")), Messages::NoSheet());
        QCOMPARE(Modal::message(trigger("メニュー計算書印刷")), Messages::NoSheet());
        QCOMPARE(Control<QStackedWidget>(analysis, "Pages")->currentWidget()->objectName(),
            QStringLiteral("PageEmpty"));
        QCOMPARE(Control<QLabel>(analysis, "LabelEmpty")->text(), Messages::FileLoaded());
        run();
        QCOMPARE(Control<QStackedWidget>(analysis, "Pages")->currentWidget()->objectName(),
            QStringLiteral("PageAnalysis"));
    }

    // A typed I is only I: A and Imin count when typed with it, never another section's.
    // H-200×100×5.5×8 (JIS G 3192): I 1810 cm⁴, A 26.67 cm², Iy 134 cm⁴. As a pinned column of
    // 4000 mm: Pk = π²·210000·1.34e6/4000² = 173581.667 N about the weak axis, where the strong
    // axis's I gave 2344647.896 N.
    void typedSectionKeepsOnlyWhatWasTyped_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("runMessage");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("selfWeight");
        QTest::addColumn<QString>("bucklingMessage");
        QTest::addColumn<QString>("load");

        // clang-format off
        QTest::newRow("I only") << QStringList {"Text1=1.81e7"} << Messages::SelfWeightNeedsArea()
            << "" << "" << Messages::WeakAxisMissing() << "";
        QTest::newRow("I and A") << QStringList {"Text1=1.81e7", "Text2=2667"} << ""
            << "2667" << "84.277" << Messages::WeakAxisMissing() << "";
        QTest::newRow("I, A and Imin") << QStringList {"Text1=1.81e7", "Text2=2667", "Text3=1.34e6"}
            << "" << "2667" << "84.277" << "" << "173581.667";
        // clang-format on
    }

    void typedSectionKeepsOnlyWhatWasTyped()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, runMessage);

        enterSection(QStringLiteral("角材"), {"Text1=30", "Text2=20"});
        Drive::pick(list("Combo1"), QStringLiteral("両端支持梁集中荷重"));
        Drive::type(box("Text1"), QStringLiteral("100"));
        Drive::type(box("Text2"), QStringLiteral("4000"));
        Drive::pick(list("Combo3"), QStringLiteral("一般構造用鋼SS400"));
        enterSection(QStringLiteral("直接入力"), entries);
        QTEST(box("Text7")->text(), "area");

        // S = 2667·4000·7.9e-6 = 84.277 kg
        QCOMPARE(Modal::message([&] { run(); }), runMessage);
        QTEST(box("Text6")->text(), "selfWeight");

        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        QTEST(Modal::message([&] { buckle(); }), "bucklingMessage");
        QTEST(caption("Label40"), "load");
    }

    // Beyond a deflection of L/10 the status bar says that small-deflection theory, behind every
    // formula, no longer holds: 1000 kg at the end of a 3000 mm cantilever with I 17500 mm⁴
    // deflects 9800·3000³/(3·210000·17500) = 24000 mm.
    void largeDeflectionIsSaid()
    {
        enterWorkedCase();
        run();
        QCOMPARE(caption("StatusBar1Text"), QString());

        Drive::type(box("Text1"), QStringLiteral("1000"));
        Drive::type(box("Text2"), QStringLiteral("3000"));
        enterSection(QStringLiteral("直接入力"), {"Text1=17500"});
        Drive::click(control<QRadioButton>("Option2"));
        run();
        QCOMPARE(box("Text4")->text(), QStringLiteral("24000"));
        QCOMPARE(caption("StatusBar1Text"), Messages::LargeDeflection());
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        QCOMPARE(caption("StatusBar1Text"), Messages::LargeDeflection());
    }

    // The buckling frame's figures belong to the member they were worked out for: a change of
    // span, modulus, section, material or end condition empties them.
    void bucklingFrameEmptiedByAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("span") << "span";
        QTest::newRow("modulus") << "modulus";
        QTest::newRow("section") << "section";
        QTest::newRow("material") << "material";
        QTest::newRow("end condition") << "end condition";
    }

    void bucklingFrameEmptiedByAChange()
    {
        QFETCH(QString, change);
        enterWorkedCase();
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        buckle();
        QVERIFY(!caption("Label33").isEmpty());

        if (change == "span")
            Drive::type(box("Text2"), QStringLiteral("1200"));
        else if (change == "modulus")
            Drive::type(box("Text3"), QStringLiteral("200000"));
        else if (change == "section")
            enterSection(QStringLiteral("角材"), {"Text1=40", "Text2=20"});
        else if (change == "material")
            Drive::pick(list("Combo3"), QStringLiteral("ステンレス鋼"));
        else
            Drive::pick(list("Combo5"), QStringLiteral("固定+固定"));
        QCOMPARE(buckling(), QStringList(3, QString()));
        QCOMPARE(control<QLabel>("StatusBar1Text")->text(), QString());
    }

    // The sheet's buckling section and result file are this calculation's: figures worked out
    // for the member of this run, a file saved since it.
    void sheetShowsOnlyThisCalculation()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        enterWorkedCase();
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        run();
        buckle();
        QCOMPARE(
            Modal::answer(trigger("メニュー保存"), {Modal::choose(file("beam1.csv"))}), QString());
        QStringList lines = sheetLines();
        QVERIFY(Poppler::hasLineStarting(lines, QStringLiteral("7座屈")));
        QVERIFY(Poppler::hasLineStarting(lines, QStringLiteral("結果ファイルbeam1.csv")));

        // figures for a longer column, while the run is of the 1000 mm beam
        Drive::type(box("Text2"), QStringLiteral("1200"));
        buckle();
        QVERIFY(!caption("Label33").isEmpty());
        lines = sheetLines();
        QVERIFY(!Poppler::hasLineStarting(lines, QStringLiteral("7座屈")));

        // a new run is in no file until it is saved
        run();
        lines = sheetLines();
        QVERIFY(Poppler::hasLineStarting(lines, QStringLiteral("7座屈")));
        QVERIFY(!Poppler::hasLineStarting(lines, QStringLiteral("結果ファイル")));
    }
};

QTEST_MAIN(TestCurrentInputs)
#include "tst_currentinputs.moc"
