#include "core/messages.h"
#include "tests/common/bytes.h"
#include "tests/common/calculation.h"
#include "tests/common/driving.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "tests/common/poppler.h"
#include "tests/common/targets.h"
#include "tests/io/workedsheet.h"
#include "ui/common/preferences.h"
#include "ui/mainwindow/form1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// The calculation sheet as a user gets it from the main window: printed through the preview,
// saved as PDF and read back with poppler's tools.
namespace {

enum class Before { Nothing, FailedRun, AllClear };
enum class Failure { MissingFolder, FileSizeLimit };

// The line above each page's number is never a section's heading.
void VerifyNoHeadingEndsAPage(const QList<QStringList> &pages)
{
    static const QRegularExpression heading(
        QStringLiteral("^[0-9]+(条件|断面|たわみ|応力と判定|座屈|支点と荷重|反力|たわみと断面力|"
                       "荷重表|荷重の組合せ|断面検定（許容応力度）.*|結論)$"));
    for (const QStringList &page : pages) {
        QVERIFY(page.size() >= 2);
        QVERIFY2(!heading.match(page[page.size() - 2]).hasMatch(), qPrintable(page.join(u'\n')));
    }
}

// For the test's length, the units of a system (the sheet's as a Japanese designer writes it:
// kN, kN·m, cm⁴ and cm³, lengths in mm); then the suite's N and mm again.
class UsingUnits {
public:
    explicit UsingUnits(UnitSystem system) { Preferences::instance().setUnitSystem(system); }
    ~UsingUnits() { Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre); }
    UsingUnits(const UsingUnits &) = delete;
    UsingUnits &operator=(const UsingUnits &) = delete;
};

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Calculation)
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(UnitSystem)

class TestReport : public MainWindowTest {
    Q_OBJECT

    // The design's worked case: 10 kg at the end of a 1000 mm cantilever of SS400 with a
    // 30 × 20 mm section, then the same bar as a column pinned at both ends.
    void calculateWorkedCase()
    {
        runWorkedCase();
        QCOMPARE(box("Text4")->text(), QStringLiteral("9.16"));
        buckleAsPinnedColumn();
    }

    void buckleAsPinnedColumn()
    {
        Drive::pick(list("Combo5"), QStringLiteral("回転+回転"));
        buckle();
        QVERIFY(!caption("Label33").isEmpty());
    }

private slots:
    void sheetShowsWhatTheWindowShows()
    {
        const UsingUnits units(UnitSystem::KilonewtonMetre);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        calculateWorkedCase();
        QCOMPARE(
            Modal::answer(trigger("メニュー保存"), {Modal::choose(file("beam1.csv"))}), QString());
        // the name without ".pdf", which the save adds
        QCOMPARE(
            Modal::answer(trigger("メニュー計算書PDF"), {Modal::choose(file("beam1"))}), QString());
        QCOMPARE(files(), QStringList({"beam1.csv", "beam1.pdf"}));

        const QStringList lines = Poppler::lines(file("beam1.pdf"));
        QVERIFY(!lines.isEmpty());
        // checked by its allowable stresses, so titled
        QCOMPARE(lines.first(), QStringLiteral("梁の断面検定計算書"));
        // one date, the day it was made, in 作成日 as the title block's dialog writes it
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(lines.join(QString()).count(today), 1);
        QVERIFY(lines.contains(today));
        for (const QString &header :
            {QStringLiteral("プログラムSORVEK3.0.2"), QStringLiteral("結果ファイルbeam1.csv"),
                QStringLiteral("1条件"), QStringLiteral("2断面"), QStringLiteral("3たわみ"),
                QStringLiteral("4断面検定（許容応力度）"),
                Messages::SheetStandards().simplified().remove(u' '),
                // δ 9.16 mm over 1000 against 1/250 (a cantilever), 9.16/1000 × 250 = 2.29, the
                // largest ratio, as for 告示1459 (20/1000 ≤ 1/15); no bracket in another
                QStringLiteral("以上より、本部材は長期荷重に対して安全でない。"
                               "長期荷重時の検定比2.29>1.0のためNG"),
                QStringLiteral("7座屈"), QStringLiteral("自重によるたわみを含めて計算しています。"),
                QStringLiteral("λ>Λのため、オイラーの式を適用できます。"),
                QStringLiteral("図1荷重図図2断面図"),
                QStringLiteral("図3たわみy(x)図4たわみ角θ(x)"),
                QStringLiteral("図5せん断力V(x)図6曲げモーメントM(x)")}) {
            QVERIFY2(Poppler::hasLineStarting(lines, header), qPrintable(header));
        }

        // label, then the value and unit at the end of its line: the windows' inputs as typed,
        // and the design's figures for what the sheet works out, to 4 figures in kN and kN·m
        const std::pair<QString, QString> rows[] {
            {"荷重の種類", list("Combo1")->currentText()},
            {"集中荷重W", box("Text1")->text() + caption("Label9")},
            {"スパンL", box("Text2")->text() + "mm"},
            {"材質", list("Combo3")->currentText()},
            {"縦弾性係数E", box("Text3")->text() + "N/mm²"},
            {"自重S", "4.74kg"}, // 600 × 1000 × 7.9×10⁻⁶
            {"梁の断面", list("Combo2")->currentText()},
            // section properties in cm⁴, cm³ and cm²: 20000 mm⁴ = 2 cm⁴, 2000 mm³ = 2 cm³
            {"断面二次モーメントI", "2cm⁴"},
            {"断面積A", "6cm²"}, // 600 mm², as typed in Text7
            {"最大たわみYmax", "9.16mm"}, // 7.7778 + 1.3825 = 9.1603
            {"最大たわみ角θmax(弦)", "0.525°"}, // tan⁻¹(9.16 / 1000) = 0.5248°
            {"細長比λ", "173.2"}, // 1000 / 5.7735
            // forces in kN: Pk = π²·210000·20000/1000² = 41452.338 N
            {"座屈荷重Pk", "41.45kN"},
            {"座屈応力σk", "69.09N/mm²"}, // 41452.338 / 600
            {"末端条件", list("Combo5")->currentText()},
            {"集中荷重P", "0.098kN"}, // P = 10 × 9.8 = 98 N
            {"幅b", "30mm"},
            {"高さh", "20mm"},
            {"断面係数Z", "2cm³"},
            {"最小断面二次モーメントImin", "2cm⁴"},
            {"荷重によるたわみδP", "7.778mm"},
            {"自重によるたわみδS", "1.383mm"},
            // P·L²/(2EI) + w·L³/(6EI) = 0.0116667 + 0.0018433 rad = 0.77407°
            {"最大たわみ角θmax(接線)", "0.7741°"},
            {"末端条件の係数n", "1"},
            {"座屈長さlk", "1000mm"}, // L / √1
            {"断面二次半径i", "5.774mm"}, // √(20000 / 600)
            {"基準強度F", "235N/mm²"}, // SS400, 20 mm thick
            {"限界細長比Λ", "119.8"}, // 1500 / √(235 / 1.5) = 119.84
            // λ 173.205 > Λ: fc = 0.277·235/(λ/Λ)² = 31.163, Na = fc·600 = 18698 N, short-term
            // 1.5 times
            {"許容圧縮応力度fc（長期）", "31.16N/mm²"},
            {"許容圧縮応力度fc（短期）", "46.74N/mm²"},
            {"許容軸力Na（長期）", "18.7kN"},
            {"許容軸力Na（短期）", "28.05kN"},
            // V = −98 − 0.046452·1000 = −144.452 N; M = −(98·1000 + 0.046452·1000²/2) =
            // −121226 N·mm at the wall, hogging; σ = |M| / Z = 121226 / 2000
            {"最大せん断力Vmax", "-0.1445kN"},
            {"負の曲げモーメントMx=1000mm", "-0.1212kN·m"},
            {"曲げ応力度σb", "60.61N/mm²"},
            // F 235: ft = 156.667, fb = ft for a solid bar; fs = 235/(1.5·√3) = 90.452;
            // Aw = A/1.5 = 400, τ = 144.452/400 = 0.3611
            {"許容曲げ応力度fb", "156.7N/mm²"},
            {"許容せん断応力度fs", "90.45N/mm²"},
            {"せん断応力度τ", "0.3611N/mm²"},
            // δ/l = 9.16/1000 = 1/109 against a cantilever's 1/250: 2.29
            {"左張出しのたわみの検定比δ/l=9.16/1000=1/109≤1/250", "2.29"},
        };
        for (const auto &[label, shown] : rows) {
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
                return line.startsWith(label) && line.endsWith(shown);
            });
            QVERIFY2(found, qPrintable(label + u' ' + shown));
        }
        for (const QString &line : lines)
            QVERIFY2(!line.contains("E-0") && !line.contains("E+"), qPrintable(line));
        // the working from its row's line on, wrapped within its column
        const std::pair<QString, QString> workings[] {
            {"断面二次モーメントI", "I = b × h³ / 12 = 30 × 20³ / 12"},
            {"断面係数Z", "Z = b × h² / 6 = 30 × 20² / 6"},
            {"自重S", "S = A × L × ρ = 600 × 1000 × 7.9×10⁻⁶"},
            {"最大たわみ角θmax(弦)", "θmax = tan⁻¹(Ymax / L) = tan⁻¹(9.16 / 1000)"},
            {"座屈長さlk", "lk = L / √n = 1000 / √1"},
            {"断面二次半径i", "i = √(Imin / A) = √(20000 / 600)"},
            {"細長比λ", "λ = lk / i = 1000 / 5.774"},
            {"限界細長比Λ", "Λ = 1500 / √(F / 1.5) = 1500 / √(235 / 1.5)"},
            {"許容圧縮応力度fc（長期）",
                "fc = 0.277 × F / (λ / Λ)² = 0.277 × 235 / (173.2 / 119.8)²"},
            {"許容軸力Na（長期）", "Na = fc × A × 10⁻³ = 31.16 × 600 × 10⁻³"},
            {"座屈荷重Pk",
                "Pk = n × π² × E × Imin / L² = π² × E × Imin / lk² × 10⁻³ = π² × 210000 × "
                "20000 / 1000² × 10⁻³"},
            {"座屈応力σk", "σk = Pk / A = 41.45×10³ / 600"},
            {"集中荷重P", "P = W × 9.8 × 10⁻³ = 10 × 9.8 × 10⁻³"},
            {"曲げ応力度σb", "σb = |M| / Z = |0.1212×10⁶| / 2000"},
        };
        for (const auto &[label, working] : workings) {
            const auto row = std::find_if(lines.begin(), lines.end(),
                [&](const QString &line) { return line.startsWith(label); });
            QVERIFY2(
                row != lines.end() && Poppler::wordsFollow(lines, row - lines.begin(), working),
                qPrintable(working));
        }

        // name type encoding emb sub uni object ID; the name may hold spaces, the rest do not
        const QStringList fonts
            = Poppler::run("pdffonts", {file("beam1.pdf")}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        const bool embedded = std::any_of(fonts.begin(), fonts.end(), [](const QString &line) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            return columns.size() >= 6 && columns[0].endsWith("IPAPGothic")
                && columns[columns.size() - 5] == "yes";
        });
        QVERIFY2(embedded, qPrintable(fonts.join(u'\n')));
    }

    // What is typed into the analysis window stands on the sheet as that window shows it.
    void sheetTakesTheAnalysisWindowsEntries()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        calculateWorkedCase();
        QWidget *analysis = openAnalysis();
        QVERIFY(analysis);
        Drive::type(analysisBox(QStringLiteral("たわみ制限 L/")), QStringLiteral("100"));
        const QStringList lines = sheetLines();
        for (const char *row : {"左張出しのたわみの検定比δ/l=9.16/1000=1/109≤1/1000.916"}) {
            const bool found = std::any_of(lines.begin(), lines.end(),
                [&](const QString &line) { return line.contains(QString::fromUtf8(row)); });
            QVERIFY2(found, row);
        }
    }

    // The sheet the main window saves is in the units in use when it is saved, converted from
    // the run's N and mm: the worked case's L = 1000 mm = 39.37 in (1 in = 25.4 mm) and
    // P = 10 kg × 9.8 = 98 N = 0.02203 kip (1 kip = 4448.222 N), its working in N.
    void sheetTakesTheUnitsInUse_data()
    {
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QStringList>("lines"); // each the start of a line of the sheet
        QTest::newRow("SI (N・mm)") << UnitSystem::NewtonMillimetre
                                    << QStringList {"スパンL1000mm", "集中荷重PP=W×9.8=10×9.898N"};
        QTest::newRow("US customary")
            << UnitSystem::KipInch
            // and the note that the workings are in N and mm, as kip is no power of ten of N
            << QStringList {"スパンL39.37in", "集中荷重PP=W×9.8=10×9.8=98N0.02203kip",
                   "式はN・mm単位で計算し"};
    }

    void sheetTakesTheUnitsInUse()
    {
        QFETCH(UnitSystem, system);
        QFETCH(QStringList, lines);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        calculateWorkedCase();
        const UsingUnits units(system);
        const QStringList sheet = sheetLines();
        for (const QString &start : lines)
            QVERIFY2(Poppler::hasLineStarting(sheet, start), qPrintable(start));
    }

    // The check group's term and the title block typed in the analysis window stand on the sheet.
    void sheetTakesTheCheckAndTheTitleBlock()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        calculateWorkedCase();
        QWidget *analysis = openAnalysis();
        QVERIFY(analysis);
        Drive::pick(Control<QComboBox>(analysis, "ComboTerm"), QStringLiteral("短期"));
        const Modal::Answer titleBlock = [](QWidget *dialog) {
            for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
                if (box->accessibleName() == QStringLiteral("件名"))
                    Drive::typeCommitted(box, QStringLiteral("倉庫棟"));
            }
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        };
        QCOMPARE(Modal::answer([&] { Control<QAction>(analysis, "MenuTitleBlock")->trigger(); },
                     {titleBlock}),
            QString());
        const QString sheet = sheetLines().join(QString());
        QVERIFY2(sheet.contains(QStringLiteral("倉庫棟")), qPrintable(sheet.left(400)));
        QVERIFY2(sheet.contains(QStringLiteral("短期")), qPrintable(sheet.left(400)));
    }

    // A beam by load case opened in the analysis window stands so on the sheet the main window
    // saves: each case with its loads, the combinations, and the one that governs concluded on
    // (TwoSpanFloorBeam: 短期（積雪）, σb/fb = 224.7/235 = 0.956, as tst_calculationsheet works
    // it out).
    void sheetSetsOutTheLoadCases()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        runWorkedCase();
        frmAnalysis *analysis = openAnalysis();
        QVERIFY(analysis);
        const QString path = file(QStringLiteral("floor.sorvek"));
        QCOMPARE(SaveBeamFile(path, TwoSpanFloorBeam()), QString());
        analysis->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysis);
        QCOMPARE(Modal::answer([&] { QTest::keyClick(analysis, Qt::Key_O, Qt::ControlModifier); },
                     {Modal::choose(path)}),
            QString());

        const QList<QStringList> pages = sheetPages();
        const QStringList lines = Poppler::joined(pages);
        for (const char *line : {"3荷重表", "荷重ケースP積載荷重積載", "7荷重の組合せ",
                 "長期G+P長期", "短期（積雪）G+P+S短期", "10結論"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        const auto office = std::find_if(lines.begin(), lines.end(),
            [](const QString &line) { return line.startsWith(QStringLiteral("P-1面荷重w")); });
        QVERIFY(office != lines.end());
        QVERIFY(Poppler::wordsFollow(lines, office - lines.begin(),
            QStringLiteral("積載荷重 事務室（床）2900 N/m² × 負担幅 3.000 m = 8.70 kN/m")));
        QVERIFY(Poppler::wordsFollow(lines, 0,
            QStringLiteral(
                "以上より、本部材はすべての荷重の組合せに対して安全である。"
                "最も大きい検定比は短期（積雪）荷重時の負の曲げの 0.956 ≤ 1.0 のため OK")));
        VerifyNoHeadingEndsAPage(pages);
    }

    void sheetStatesOnlyThisCalculation_data()
    {
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("typed"); // "box=text" into the analysis window
        QTest::addColumn<QStringList>("lines"); // each the start of a line of the sheet
        QTest::addColumn<QStringList>("absent"); // found nowhere on the sheet

        const Calculation worked = WorkedCalculation();
        // prompts to type something, and numbers that are none
        const QStringList prompts {Messages::SectionModulusMissing(), Messages::StrengthMissing(),
            Messages::LimitRatioMissing(), Messages::OutOfRange(), "inf", "nan"};

        // A typed I has no section picture and no Z; the curves follow the load diagram. Its
        // area is typed with it; its Imin is not, so none is printed.
        Calculation typedI = worked;
        typedI.section = QStringLiteral("直接入力");
        typedI.dimensions = QStringList {"20000", "600"};
        QTest::newRow("typed I") << typedI << QStringList {}
                                 << QStringList {Messages::SheetNoSectionModulus(), "図1荷重図",
                                        "図2たわみy(x)図3たわみ角θ(x)",
                                        "図4せん断力V(x)図5曲げモーメントM(x)",
                                        "断面二次モーメントII=20000mm⁴2cm⁴", "断面積AA=600mm²6cm²"}
                                 << prompts
                + QStringList {"図7", "断面図", "最小断面二次モーメント"};

        Calculation typedModulus = worked;
        typedModulus.material.clear();
        typedModulus.modulus = QStringLiteral("206000");
        typedModulus.selfWeight = QStringLiteral("4.74"); // no material, so no density
        QTest::newRow("typed modulus")
            << typedModulus << QStringList {}
            << QStringList {Messages::SheetNoStrength(), "縦弾性係数E206000N/mm²"}
            << prompts + QStringList {"材質", "密度"};

        // 1000 / 1e-310 = 1e313, beyond double range; the typed limit stands as typed
        QTest::newRow("allowable beyond range")
            << worked << QStringList {"たわみ制限 L/=1e-310"}
            << QStringList {Messages::SheetOutOfRange(), "たわみ制限L/n1e-310"}
            << prompts + QStringList {"δa=L/n", "NG（", "OK"};

        // W = w·L = 0.01 kg/mm × 2000 mm = 20 kg; q = 0.01 × 9.8 = 0.098 N/mm
        QTest::newRow("distributed load")
            << Calculation {"両端支持梁等分布荷重", "0.01", "2000", "角材", {"30", "20"},
                   "一般構造用鋼SS400", {}, {}}
            << QStringList {}
            << QStringList {"等分布荷重w0.01kg/mm", "等分布荷重qq=w×9.8=0.01×9.80.098kN/m",
                   "総荷重WW=w×L=0.01×200020kg"}
            << prompts;

        Calculation typedSelfWeight = worked;
        typedSelfWeight.selfWeight = QStringLiteral("5");
        QTest::newRow("typed self weight")
            << typedSelfWeight << QStringList {} << QStringList {"自重S入力値5kg"}
            << prompts + QStringList {"A×L×ρ"};

        // 1120 kg at the end of 3000 mm deflect 23632 mm, beyond L/10
        Calculation longBeam = worked;
        longBeam.load = QStringLiteral("1120");
        longBeam.span = QStringLiteral("3000");
        QTest::newRow("large deflection")
            << longBeam << QStringList {} << QStringList {Messages::LargeDeflection()} << prompts;

        // Ymax 1.2e298 mm, but the fixed-end moments of 1e300 kg overflow: no curves
        Calculation fixedEnds = worked;
        fixedEnds.loadCase = QStringLiteral("両端固定梁集中荷重");
        fixedEnds.load = QStringLiteral("1e300");
        QTest::newRow("beam not solved")
            << fixedEnds << QStringList {}
            << QStringList {Messages::SheetNotSolved(), "図1荷重図図2断面図", "4応力と判定"}
            << prompts + QStringList {"図3", "最大曲げ応力"};
    }

    // A check that could not be made says why in words; nothing asks the reader to type, and
    // no page ends on a heading.
    void sheetStatesOnlyThisCalculation()
    {
        const UsingUnits units(UnitSystem::KilonewtonMetre);
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        QVERIFY2(Poppler::available(), Poppler::Missing);

        Calculate(m_window.get(), calculation);
        QVERIFY(!box("Text4")->text().isEmpty());
        QWidget *analysis = openAnalysis();
        QVERIFY(analysis);
        for (const QString &entry : typed)
            Drive::type(analysisBox(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        const QList<QStringList> pages = sheetPages();
        const QStringList sheet = Poppler::joined(pages);
        for (const QString &line : lines) {
            const QString start = Poppler::squeezed(line);
            QVERIFY2(Poppler::hasLineStarting(sheet, start), qPrintable(line));
        }
        const QString all = sheet.join(QString());
        for (const QString &text : absent)
            QVERIFY2(!all.contains(Poppler::squeezed(text), Qt::CaseInsensitive), qPrintable(text));
        VerifyNoHeadingEndsAPage(pages);
    }

    // Every number the sheet works out stands to 4 significant figures, in kN and kN·m, whatever
    // digits the windows show, though they were changed and "算出" pressed again since. A round
    // bar of d 10: I = Imin = 3.141592·10⁴/64 = 490.8737 mm⁴ = 0.04909 cm⁴, A = 3.141592·5² =
    // 78.5398 mm² = 0.7854 cm², i = √(I/A) = 2.5, Pk = π²·210000·490.8737/1000² = 1017.393 N
    // = 1.017 kN; V = −98 − 78.54·7.9×10⁻⁶·9.8·1000 = −104.081 N; M = 98·1000 + 0.0060806·1000²/2 =
    // 101040 N·mm over Z = π·10³/32 = 98.175 mm³, σ = 1029.2 N/mm².
    void sheetWritesFourFigures()
    {
        const UsingUnits units(UnitSystem::KilonewtonMetre);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        Drive::pick(list("Combo4"), QStringLiteral("0.0"));
        Calculation round = WorkedCalculation();
        round.section = QStringLiteral("丸棒");
        round.dimensions = QStringList {"10"};
        Calculate(m_window.get(), round);
        buckleAsPinnedColumn();
        QWidget *analysis = openAnalysis();
        QVERIFY(analysis);
        control<QAction>("メニュー0")->trigger();
        buckle();
        // the windows keep their own digits
        QCOMPARE(caption("Label40"), QStringLiteral("1017"));
        QCOMPARE(analysisBox("最大曲げ応力 σmax")->text(), QStringLiteral("1029.2"));

        const QStringList lines = sheetLines();
        const QString all = lines.join(QString());
        const std::pair<QString, QString> rows[] {
            {"断面二次モーメントI", "0.04909cm⁴"},
            {"最小断面二次モーメントImin", "0.04909cm⁴"},
            {"断面積A", "0.7854cm²"},
            {"断面二次半径i", "2.5mm"},
            {"座屈荷重Pk", "1.017kN"},
            {"最大せん断力Vmax", "-0.1041kN"},
            {"曲げ応力度σb", "1029N/mm²"},
        };
        for (const auto &[label, shown] : rows) {
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
                return line.startsWith(label) && line.endsWith(shown);
            });
            QVERIFY2(found, qPrintable(label + u' ' + shown));
        }
        for (const char *formula :
            {"×490.9)", "√(490.9/78.54)", "π²×210000×490.9/1000²", "=490.9mm⁴", "1.017×10³/78.54"})
            QVERIFY2(all.contains(QString::fromUtf8(formula)), formula);
        QVERIFY(!all.contains(QStringLiteral("490.87")));
    }

    void refusesWithoutACalculation_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QByteArray>("item");

        for (const char *item : {"メニュー計算書印刷", "メニュー計算書PDF"}) {
            QTest::addRow("%s before any run", item) << Before::Nothing << QByteArray(item);
            QTest::addRow("%s after a failed run", item) << Before::FailedRun << QByteArray(item);
            QTest::addRow("%s after all clear", item) << Before::AllClear << QByteArray(item);
        }
    }

    void refusesWithoutACalculation()
    {
        QFETCH(Before, before);
        QFETCH(QByteArray, item);
        if (before != Before::Nothing) {
            calculateWorkedCase();
            if (before == Before::FailedRun) {
                Drive::type(box("Text2"), QString());
                QCOMPARE(Modal::message([&] { run(); }), Messages::Span());
            } else {
                Drive::click(control<QPushButton>("Command4"));
            }
        }
        QCOMPARE(Modal::message(trigger(item.constData())), Messages::NoSheet());
        QCOMPARE(Modal::active(), nullptr);
    }

    void asksOnceBeforeReplacing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QMessageBox::StandardButton>("answer");

        QTest::newRow("named with .pdf, replaced") << "beam1.pdf" << QMessageBox::Yes;
        QTest::newRow("named with .pdf, kept") << "beam1.pdf" << QMessageBox::No;
        QTest::newRow(".pdf added, replaced") << "beam1" << QMessageBox::Yes;
    }

    void asksOnceBeforeReplacing()
    {
        QFETCH(QString, chosen);
        QFETCH(QMessageBox::StandardButton, answer);
        calculateWorkedCase();
        const QString path = file("beam1.pdf");
        WriteAll(path, "old");

        QString question;
        QCOMPARE(Modal::answer(trigger("メニュー計算書PDF"),
                     {Modal::choose(file(chosen)), Modal::read(question, answer)}),
            QString());
        QCOMPARE(question, Messages::ReplaceFile().arg(QDir::toNativeSeparators(path)));
        QCOMPARE(files(), QStringList {"beam1.pdf"});
        if (answer == QMessageBox::Yes)
            QVERIFY(ReadAll(path).startsWith("%PDF"));
        else
            QCOMPARE(ReadAll(path), QByteArray("old"));
    }

    // As for the result file: a link leading nowhere is asked about, a FIFO refused unasked.
    void namesNotHeldByAFile_data()
    {
        QTest::addColumn<Target>("target");

        QTest::newRow("link leading nowhere") << Target::DanglingLink;
        QTest::newRow("FIFO") << Target::Fifo;
        QTest::newRow("link to a FIFO") << Target::LinkToFifo;
    }

    void namesNotHeldByAFile()
    {
        QFETCH(Target, target);
        calculateWorkedCase();
        const QString path = file("beam1.pdf");
        const QString elsewhere = file("elsewhere.pdf");
        MakeTarget(target, path, elsewhere);
        QString question;
        QString message;
        QCOMPARE(Modal::answer(trigger("メニュー計算書PDF"),
                     {Modal::choose(path),
                         target == Target::DanglingLink ? Modal::read(question, QMessageBox::Yes)
                                                        : Modal::read(message)}),
            QString());

        const QString shown = QDir::toNativeSeparators(path);
        if (target == Target::DanglingLink) {
            QCOMPARE(question, Messages::ReplaceFile().arg(shown));
            QVERIFY(ReadAll(elsewhere).startsWith("%PDF"));
        } else {
            QCOMPARE(message, Messages::SheetSaveFailed().arg(shown, Messages::NotRegularFile()));
            QVERIFY(!QFileInfo(path).isFile());
        }
    }

    void reportsAFailedWrite_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<double>("cut"); // where the size limit falls, as a share of the sheet
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing folder")
            << Failure::MissingFolder << 0.0 << Messages::FolderMissing();
        // in a flush of the file's buffer, and part-way through the large write of the font
        QTest::newRow("file size limit, early")
            << Failure::FileSizeLimit << 0.02 << Messages::FileSizeLimitReached();
        QTest::newRow("file size limit, halfway")
            << Failure::FileSizeLimit << 0.5 << Messages::FileSizeLimitReached();
    }

    void reportsAFailedWrite()
    {
        QFETCH(Failure, failure);
        QFETCH(double, cut);
        QFETCH(QString, reason);
        calculateWorkedCase();
        QString path = file("missing/beam1.pdf");
        QList<Modal::Answer> answers {Modal::choose(path)};
        QString question;
        QString message;
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == Failure::FileSizeLimit) {
            const QTemporaryDir whole;
            QCOMPARE(Modal::answer(trigger("メニュー計算書PDF"),
                         {Modal::choose(whole.filePath("whole.pdf"))}),
                QString());
            const qint64 sheetSize = QFileInfo(whole.filePath("whole.pdf")).size();
            path = file("beam1.pdf");
            WriteAll(path, "old");
            answers = {Modal::choose(path), Modal::read(question, QMessageBox::Yes)};
            limit = std::make_unique<FileSizeLimit>(rlim_t(cut * double(sheetSize)));
        }
        answers.append(Modal::read(message));
        const QString problem = Modal::answer(trigger("メニュー計算書PDF"), answers);
        limit.reset();
        QCOMPARE(problem, QString());

        QCOMPARE(message, Messages::SheetSaveFailed().arg(QDir::toNativeSeparators(path), reason));
        QCOMPARE(
            ReadAll(path), failure == Failure::FileSizeLimit ? QByteArray("old") : QByteArray());
        QCOMPARE(
            files(), failure == Failure::FileSizeLimit ? QStringList {"beam1.pdf"} : QStringList());
    }

    // Each command's preview paints the sheet of the latest calculation, and is gone once it
    // closes, with its printer and pages.
    void previewShowsTheLatestSheet()
    {
        calculateWorkedCase();
        QList<QImage> shown;
        const Modal::Answer look = [&shown](QWidget *w) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
            QVERIFY(preview);
            auto *view = preview->findChild<QPrintPreviewWidget *>();
            QTRY_VERIFY(view->pageCount() > 0);
            shown.append(view->grab().toImage());
            preview->reject();
        };
        QCOMPARE(Modal::answer(trigger("メニュー計算書印刷"), {look}), QString());
        QCOMPARE(m_window->findChild<QPrintPreviewDialog *>(), nullptr);

        Drive::type(box("Text1"), QStringLiteral("20"));
        run();
        QCOMPARE(Modal::answer(trigger("メニュー計算書印刷"), {look}), QString());
        QCOMPARE(m_window->findChild<QPrintPreviewDialog *>(), nullptr);
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0] != shown[1]);
    }

    void previewShowsTheSheet()
    {
        calculateWorkedCase();
        int pages = 0;
        const Modal::Answer look = [&pages](QWidget *w) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
            QVERIFY(preview);
            auto *view = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(view);
            QTRY_VERIFY(view->pageCount() > 0);
            pages = view->pageCount();
            preview->reject();
        };
        QCOMPARE(Modal::answer(shortcut(Qt::Key_P), {look}), QString());
        // the worked case with its supports and loads, its four curves two to a line, its buckling
        // check and fc, as on A4 paper
        QCOMPARE(pages, 4);
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
