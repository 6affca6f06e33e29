#include "ui/analysis/curves.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/mainwindow/form1.h"

#include "core/messages.h"
#include "core/programsettings.h"
#include "core/sections.h"
#include "io/beamfile.h"
#include "tests/common/bytes.h"
#include "tests/common/calculation.h"
#include "tests/common/driving.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/geometry.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "tests/common/twospanbeam.h"
#include "ui/common/preferences.h"

#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <QXYSeries>
#include <QtTest>

#include <optional>

// The analysis window as a user reaches it: through the main window's menu, after a calculation.
namespace {

// The largest values of the worked cantilever to three decimals, in the order of the window's rows.
const QStringList WorkedValues {"-144.452", "-121226", "1000", "0.774", "2000", "60.613"};

const QStringList ValueNames {"最大せん断力 Vmax", "最大曲げモーメント Mmax",
    "最大曲げモーメントの位置 x", "接線の最大たわみ角 θmax", "断面係数 Z", "最大曲げ応力 σmax"};

// The check against the material's strength, where no allowable-stress check applies.
const QStringList StrengthNames {"材料の強さ", "安全率", "たわみ制限 L/", "許容たわみ", "判定"};
const QString StrengthTitle = QStringLiteral("強度に対する検討（許容応力度設計ではありません）");

// The worked cantilever of 超々ジュラルミンA7075, which has no F (E 72000, 2.8e-6 kg/mm³): the
// self weight 600·1000·2.8e-6 = 1.68 kg, w = 0.016464 N/mm, M = −98·1000 − w·1000²/2 = −106232
// N·mm, σ = 106232/2000 = 53.116 N/mm²; Ymax = 98·1000³/(3·72000·20000) + w·1000⁴/(8·72000·20000)
// = 22.685 + 1.429 = 24.114 mm. Checked against its guaranteed strength, 460 (JIS H 4000).
Calculation AluminiumBar()
{
    Calculation bar = WorkedCalculation();
    bar.material = QStringLiteral("超々ジュラルミンA7075");
    return bar;
}

// The ratios of the allowable-stress check of the H on two spans, in the order the check lists
// them: each sign's bending, the shear, each span's deflection and 告示1459.
const QStringList TwoSpanRatios {"正の曲げ σb/fb", "負の曲げ σb/fb", "せん断 τ/fs",
    "第1スパン 検定比", "第1スパン 告示1459の検定比", "第2スパン 検定比",
    "第2スパン 告示1459の検定比"};

// H-200×100×5.5×8 of SS400 on two spans of 3000 mm under 10 N/mm, from a beam file:
//   I = (100·200³ − 94.5·184³)/12 = 17609323 mm⁴ with the four fillets of r 8 (JIS G 3192), each
//   (1 − π/4)·8² = 13.74 mm² at 92 − 1.79 = 90.21 mm from the axis: 447130 more, I = 1.80566e7,
//   Z = I/100 = 180566 mm³;
//   M = 9·w·l²/128 = 6328125 N·mm at 3l/8 in each span, −w·l²/8 = −11.25e6 over the middle
//   support; both flanges braced at the supports, lb 3000: fb = 89000·800/(3000·200) = 118.67
//   over 235·{2/3 − (4/15)·112.6²/119.84²} = 101.4 (i 26.65, Λ 119.84); σb = 35.046: 0.295 and
//   σb = 62.304: 0.525; V = 5·w·l/8 = 18750 N, τ = 18750/1012 = 18.53 over fs 90.45: 0.205;
//   each span a propped cantilever, δ = 0.0054165·w·l⁴/(E·I) = 1.1853 mm = l/2531 (Roark):
//   300/2531 = 0.119 and, D/l = 1/15, 告示1459 250/2531 = 0.099.
const QStringList TwoSpanValues {"0.295", "0.525", "0.205", "0.119", "0.099", "0.119", "0.099"};

const QStringList PointNames {
    "たわみ y(x)", "たわみ角 θ(x)", "せん断力 V(x)", "曲げモーメント M(x)"};

enum class Before { Nothing, FailedRun, ClearAll };

// What the window is shown: a run of the main window or a beam file.
enum class Shown { TwoSpanH, WorkedBar, AluminiumBar, NoMaterial };

// What gives the window a new beam.
enum class NewBeam { Run, File, LinkAgain };

// A bar whose tangent slope lies beyond double range while the main window's Ymax does not:
// 1000 kg at the end of a 0.01 mm cantilever, E 1e-300, a typed I 1e-10, no self weight.
// θmax = P·L²/(2·E·I) = 9800·1e-4/(2·1e-310) = 4.9e309 rad; Ymax = P·L³/(3·E·I) = 3.27e307 mm.
Calculation SteepCantilever()
{
    return {"片持梁集中荷重", "1000", "0.01", "直接入力", {"1e-10"}, {}, "1e-300", "0"};
}

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(NewBeam)
Q_DECLARE_METATYPE(Calculation)
Q_DECLARE_METATYPE(UnitSystem)
Q_DECLARE_METATYPE(Language)

class TestAnalysisWindow : public MainWindowTest {
    Q_OBJECT

    QStringList texts(const QStringList &names)
    {
        QStringList shown;
        for (const QString &name : names)
            shown << analysisBox(name)->text();
        return shown;
    }

    // The boxes named 判定 that are shown: one, or the window gives two verdicts.
    QList<QLineEdit *> shownVerdicts() const
    {
        QList<QLineEdit *> shown;
        for (QLineEdit *box : analysisWindow()->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == QStringLiteral("判定") && box->isVisible())
                shown << box;
        }
        return shown;
    }
    QString verdict() const
    {
        const QList<QLineEdit *> shown = shownVerdicts();
        return shown.size() == 1 ? shown[0]->text()
                                 : QStringLiteral("(%1 verdicts)").arg(shown.size());
    }

    void show(Shown shown)
    {
        switch (shown) {
        case Shown::TwoSpanH:
            openBeamFile(TwoSpanH());
            return;
        case Shown::WorkedBar:
            runWorkedCase();
            break;
        case Shown::AluminiumBar:
            Calculate(m_window.get(), AluminiumBar());
            break;
        case Shown::NoMaterial: {
            Calculation typedE = WorkedCalculation();
            typedE.material.clear();
            typedE.modulus = QStringLiteral("210000");
            typedE.selfWeight = QStringLiteral("0"); // no density to work it out with
            Calculate(m_window.get(), typedE);
            break;
        }
        }
        openAnalysis();
    }

    QString emptyReason() { return Control<QLabel>(analysisWindow(), "LabelEmpty")->text(); }
    QString message() { return Control<QLabel>(analysisWindow(), "LabelMessage")->text(); }
    bool showsAnalysis()
    {
        return Control<QStackedWidget>(analysisWindow(), "Pages")->currentWidget()->objectName()
            == QStringLiteral("PageAnalysis");
    }

    // Saves the figure chosen in the window's list through its file dialog.
    void saveFigure(const QString &figure, const QString &path, const QString &type = {})
    {
        Control<QComboBox>(analysisWindow(), "ComboFigure")->setCurrentText(figure);
        QCOMPARE(
            Modal::answer(
                [&] { Drive::click(Control<QPushButton>(analysisWindow(), "CommandSaveFigure")); },
                {[&](QWidget *dialog) {
                    if (!type.isEmpty())
                        Drive::pick(Control<QComboBox>(dialog, "fileTypeCombo"), type);
                    Modal::choose(path)(dialog);
                }}),
            QString());
    }

    // The summary's table's cells, row by row.
    QStringList cells(const char *table) const
    {
        const auto *t = Control<QTableWidget>(analysisWindow(), table);
        QStringList texts;
        for (int row = 0; row < t->rowCount(); ++row) {
            for (int column = 0; column < t->columnCount(); ++column)
                texts << t->item(row, column)->text();
        }
        return texts;
    }

    // The entries of 最近使ったファイル as the menu shows them, its tips the paths.
    QList<std::pair<QString, QString>> recentEntries() const
    {
        auto *menu = Control<QMenu>(analysisWindow(), "MenuRecentFiles");
        menu->popup(QPoint());
        QList<std::pair<QString, QString>> entries;
        for (const QAction *action : menu->actions()) {
            if (action->isEnabled())
                entries.append({action->text().remove(QLatin1Char('&')), action->toolTip()});
        }
        menu->hide();
        return entries;
    }

private slots:
    void oneVerdict_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<bool>("checked"); // by allowable stresses
        QTest::addColumn<QString>("verdict");

        QTest::newRow("H on two spans") << Shown::TwoSpanH << true << "OK";
        QTest::newRow("SS400 bar") << Shown::WorkedBar << true << "NG（たわみ 2.29）";
        // 24.114 mm beyond 1000/250 = 4
        QTest::newRow("A7075 bar")
            << Shown::AluminiumBar << false << Messages::VerdictDeflectionFails();
        QTest::newRow("no material") << Shown::NoMaterial << false << "";
    }

    // The allowable-stress check, where it applies, is the window's one verdict; elsewhere the
    // check against the strength gives it, under a title that says it is none, its strength the
    // material's guaranteed one and never called F.
    void oneVerdict()
    {
        QFETCH(Shown, shown);
        QFETCH(bool, checked);
        QFETCH(QString, verdict);

        show(shown);
        QCOMPARE(shownVerdicts().size(), 1);
        QCOMPARE(this->verdict(), verdict);
        const auto *group = Control<QWidget>(analysisWindow(), "CheckGroup");
        QCOMPARE(group->isAncestorOf(shownVerdicts()[0]), checked);
        const auto *strength = Control<QGroupBox>(analysisWindow(), "FrameStrength");
        QCOMPARE(strength->isVisible(), !checked);
        QCOMPARE(strength->title(), StrengthTitle);
        for (const QString &name : StrengthNames)
            QCOMPARE(analysisBox(name)->isVisible(), !checked);
        QCOMPARE(Control<QLabel>(analysisWindow(), "LabelNameStrength")->text(), "材料の強さ");
        if (shown == Shown::AluminiumBar)
            QCOMPARE(texts({"材料の強さ", "安全率"}), (QStringList {"460", "8.66"})); // 460/53.116
    }

    // The group shows the analysis's own check: its ratios and verdict are those of the member
    // check of the beam and settings the window holds, worked out apart in TwoSpanH.
    void groupShowsTheAnalysisCheck()
    {
        show(Shown::TwoSpanH);
        QCOMPARE(texts(TwoSpanRatios), TwoSpanValues);
        const frmAnalysis *window = analysisWindow();
        const BeamAnalysis analysis = AnalyseBeam(*window->record(), window->settings());
        const MemberCheck &c = analysis.member.check;
        QVERIFY2(c.ok() && c.allowableStress, qPrintable(c.message));
        ShownTexts shown(analysis.digits);
        QStringList ratios;
        for (const CheckRow &row : c.rows)
            ratios << shown(row.ratio);
        QCOMPARE(texts(TwoSpanRatios), ratios);
        QCOMPARE(verdict(), VerdictText(c.rows, analysis.digits));
    }

    // An axial load typed into the table of the H on two spans is checked with the bending, and
    // the member's role sets its slenderness limit; undone, the beam is checked as before. The
    // member is 6000 mm long, its buckling lengths that by default: λ = 6000/iy = 6000/22.3914 =
    // 267.960 (iy from the contour with its fillets, √(1337139/2666.938)), beyond Λ = 119.840, so
    // fc = 0.277·235/(267.960/119.840)² = 13.020 N/mm²; σc = 50000/2666.938 = 18.748. Against
    // 250 for a member other than a column λ/250 = 1.072, against 200 for a column 1.340.
    void axialLoadTypedAndUndone()
    {
        show(Shown::TwoSpanH);
        // the window itself active again, its file dialog gone, for the table's editors
        analysisWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysisWindow());
        auto *role = Control<QComboBox>(analysisWindow(), "ComboRole");
        QVERIFY(!role->isVisible()); // nothing to set for a beam without an axial force
        auto *loads = Control<QTableView>(analysisWindow(), "TableLoads");
        const int steps = analysisWindow()->findChild<QUndoStack *>()->index();
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandAddLoad"));
        const int row = loads->model()->rowCount() - 1;
        Drive::editCell(loads, row, 0, QStringLiteral("軸力"));
        QCOMPARE(loads->model()->index(row, 1).data().toString(), QString()); // at no x
        Drive::editCell(loads, row, 3, QStringLiteral("50kN"), QStringLiteral("50000"));
        QVERIFY(role->isVisible());
        QCOMPARE(role->currentText(), QStringLiteral("その他"));
        QCOMPARE(analysisBox("座屈長さ lkx")->placeholderText(), QStringLiteral("部材長さ"));
        QCOMPARE(texts({"軸力 N", "軸力 σc", "軸力 fc", "細長比 λ", "細長比 検定比"}),
            (QStringList {"50000", "18.748", "13.02", "267.96", "1.072"}));
        const auto keys = [this] {
            QList<CheckKey> keys;
            const frmAnalysis *window = analysisWindow();
            for (const CheckRow &row :
                AnalyseBeam(*window->record(), window->settings()).member.check.rows)
                keys << row.key;
            return keys;
        };
        QVERIFY(keys().contains(CheckKey::CompressionBending));
        QVERIFY(keys().contains(CheckKey::CompressionEdge));

        Drive::pick(role, QStringLiteral("柱"));
        QCOMPARE(analysisWindow()->settings().check.role, MemberRole::Column);
        QCOMPARE(texts({"細長比 検定比"}), QStringList {"1.34"});
        Drive::type(analysisBox("座屈長さ lky"), QStringLiteral("2000"));
        // λ = max(6000/82.283, 2000/22.3914) = 89.320, 89.320/200 = 0.447
        QCOMPARE(texts({"細長比 λ", "細長比 検定比"}), (QStringList {"89.32", "0.447"}));

        // 編集 > 元に戻す, once for each step: the row added, its kind and its value
        auto *undo = analysisWindow()->findChild<QAction *>(QStringLiteral("UndoEdit"));
        const QUndoStack *stack = analysisWindow()->findChild<QUndoStack *>();
        for (int i = stack->index(); i > steps; --i)
            undo->trigger();
        QCOMPARE(stack->index(), steps);
        QCOMPARE(loads->model()->rowCount(), row);
        QVERIFY(!keys().contains(CheckKey::CompressionBending));
        QVERIFY(!role->isVisible());
        QCOMPARE(texts(TwoSpanRatios), TwoSpanValues);
    }

    void summaryOfTwoSpans_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<QStringList>("reactions"); // R and M of each support
        QTest::addColumn<QStringList>("largest"); // Vmax, Mmax
        QTest::addColumn<QStringList>("copied"); // lines of the copy

        // The H on two spans of l = 3000 mm under w = 10 N/mm (TwoSpanH): by the three-moment
        // equation the middle support takes −w·l²/8 = −11.25e6 N·mm; the ends 3·w·l/8 = 11250
        // N, the middle 2·5·w·l/8 = 37500 N; pins hold no moment. |V| is largest beside the
        // middle support, 5·w·l/8 = 18750 N, left of it 11250 − 30000 = −18750 N.
        QTest::newRow("N-mm") << UnitSystem::NewtonMillimetre
                              << QStringList {"11250", "0", "37500", "0", "11250", "0"}
                              << QStringList {"-18750", "-11250000"}
                              << QStringList {"要約: 最大せん断力 Vmax\t-18750\tN",
                                     "支点2の反力 R\t37500\tN",
                                     "第2スパンの最大たわみ δ\t1.185\tmm"};
        QTest::newRow("kN-m") << UnitSystem::KilonewtonMetre
                              << QStringList {"11.25", "0", "37.5", "0", "11.25", "0"}
                              << QStringList {"-18.75", "-11.25"}
                              << QStringList {"要約: 最大曲げモーメント Mmax\t-11.25\tkN·m",
                                     "支点1の反力 R\t11.25\tkN", "支点2のモーメント M\t0\tkN·m"};
    }

    // The summary of the H on two spans: the reactions and the largest values in the units in
    // use, each span's deflection with its ratio, the check's verdict and its largest ratio.
    // Each span is a propped cantilever, δ = 0.0054165·w·l⁴/(E·I) = 1.1853 mm = l/2531 (Roark;
    // TwoSpanValues), whatever the units, as deflections are in mm in both; the largest ratio is
    // the hogging moment's, 0.525.
    void summaryOfTwoSpans()
    {
        QFETCH(UnitSystem, units);
        QFETCH(QStringList, reactions);
        QFETCH(QStringList, largest);
        QFETCH(QStringList, copied);

        show(Shown::TwoSpanH);
        Preferences::instance().setUnitSystem(units);
        QCOMPARE(cells("SummaryReactions"), reactions);
        QCOMPARE(
            cells("SummaryDeflections"), QStringList(2, QStringLiteral("δ = 1.185 mm (1/2531)")));
        QCOMPARE(texts({"要約: 最大せん断力 Vmax", "要約: 最大曲げモーメント Mmax"}), largest);
        QCOMPARE(texts({"要約: 判定", "要約: 最大の検定比"}), (QStringList {"OK", "0.525"}));
        QVERIFY(analysisBox("要約: 最大の検定比の検定と組合せ")->text().startsWith("負の曲げ"));

        QGuiApplication::clipboard()->clear();
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandCopy"));
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        for (const QString &line : copied)
            QVERIFY2(lines.contains(line), qPrintable(line));
        QVERIFY(lines.contains(QStringLiteral("第1スパンのたわみの比 δ/l\t1/2531\t")));
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
    }

    void valuesInUnits_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<QStringList>("largest"); // Vmax, Mmax, its x; each with its unit
        QTest::addColumn<QStringList>("point"); // y, θ, V and M at x = 3000 mm, with units
        QTest::addColumn<double>("position"); // x = 3000 mm in the length unit
        QTest::addColumn<double>("modulus"); // Z = 180566 mm³ in its unit
        QTest::addColumn<double>("stress"); // σmax = 62.304 N/mm² in its unit
        QTest::addColumn<double>("allowable"); // l/300 = 10 mm in the length unit
        QTest::addColumn<QString>("readout"); // the moment's part of the crosshair's readout

        // The H on two spans (TwoSpanH, TwoSpanRatios): V beside the middle support 5·w·l/8 =
        // 18750 N, M over it −w·l²/8 = −11.25e6 N·mm at x = 3000 mm, where by symmetry y = 0 and
        // θ = 0, V −18750 N left of it and +18750 N right. σ = 11.25e6/180566 = 62.304 N/mm²;
        // each span's limit l/300 = 10 mm.
        // kN-m: 18.75 kN, 11.25 kN·m, lengths in mm, Z 180.566 cm³, σ in N/mm².
        QTest::newRow("kN-m") << UnitSystem::KilonewtonMetre
                              << QStringList {"-18.75 kN", "-11.25 kN·m", "3000 mm"}
                              << QStringList {"0 mm", "0 °", "左 -18.75 / 右 18.75 kN",
                                     "-11.25 kN·m"}
                              << 3000.0 << 180.566 << 62.304 << 10.0 << "kN·m";
        // US customary, 1 kip = 1000 · 0.45359237 kg · 9.80665 m/s² = 4448.2216 N, 1 in = 25.4
        // mm, 1 ft = 304.8 mm: 18750/4448.2216 = 4.2152 kip; 11.25e6/(4448.2216 · 304.8) =
        // 8.2976 kip·ft; 3000/25.4 = 118.110 in; Z 180566/25.4³ = 11.0188 in³; σ 62.304 /
        // (4448.2216/25.4²) = 9.0364 ksi; 10/25.4 = 0.39370 in.
        QTest::newRow("kip-in") << UnitSystem::KipInch
                                << QStringList {"-4.215 kip", "-8.298 kip·ft", "118.11 in"}
                                << QStringList {"0 in", "0 °", "左 -4.215 / 右 4.215 kip",
                                       "-8.298 kip·ft"}
                                << 118.110 << 11.0188 << 9.0364 << 0.39370 << "kip·ft";
    }

    // The 値 tab, the point query, the crosshair and the copy follow the units in use at once:
    // the values converted, with their units' symbols, and the x typed as "3 m" the same x.
    void valuesInUnits()
    {
        QFETCH(UnitSystem, units);
        QFETCH(QStringList, largest);
        QFETCH(QStringList, point);
        QFETCH(double, position);
        QFETCH(double, modulus);
        QFETCH(double, stress);
        QFETCH(double, allowable);
        QFETCH(QString, readout);
        const auto restore = qScopeGuard(
            [] { Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre); });

        show(Shown::TwoSpanH);
        frmAnalysis *analysis = analysisWindow();
        Drive::type(analysisBox("位置 x"), QStringLiteral("3 m"));
        // the crosshair over the middle support, whose readout follows the units too
        auto *view = Control<QChartView>(analysis, "Plot4");
        QChart *chart = view->chart();
        const QPointF support(
            chart->mapToPosition(QPointF(3000, 0)).x(), chart->plotArea().center().y());
        const QPoint at = view->mapFromScene(chart->mapToScene(support));
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        Preferences::instance().setUnitSystem(units);

        // a box's text with its unit's symbol beside it
        const auto withUnit = [&](const QString &name) {
            const QLineEdit *box = analysisBox(name);
            const auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
            const QString unit
                = qobject_cast<QLabel *>(grid->itemAtPosition(row, 2)->widget())->text();
            return box->text() + u' ' + unit;
        };
        const auto near = [](const QString &text, double expected) {
            // to the relative 1e-4 of the working, or half the last of three decimals
            return std::abs(text.toDouble() - expected) <= std::max(1e-4 * expected, 5e-4);
        };
        QStringList shown;
        for (const QString &name : ValueNames.first(3))
            shown << withUnit(name);
        QCOMPARE(shown, largest);
        shown.clear();
        for (const QString &name : PointNames)
            shown << withUnit(name);
        QCOMPARE(shown, point);
        QVERIFY2(near(analysisBox("位置 x")->text(), position),
            qPrintable(analysisBox("位置 x")->text()));
        QVERIFY2(near(analysisBox("断面係数 Z")->text(), modulus),
            qPrintable(analysisBox("断面係数 Z")->text()));
        QVERIFY2(near(analysisBox("最大曲げ応力 σmax")->text(), stress),
            qPrintable(analysisBox("最大曲げ応力 σmax")->text()));
        QVERIFY2(near(analysisBox("許容たわみ")->text(), allowable),
            qPrintable(analysisBox("許容たわみ")->text()));

        // x within a pixel or two of the middle support, M there in the new unit
        const QString line = Control<QLabel>(analysis, "LabelReadout")->text();
        const QStringList parts = line.split(QStringLiteral("　　"));
        const QString length = UnitsOfSystem(units).of(Quantity::Length).symbol;
        QVERIFY2(
            parts.value(0).startsWith(QStringLiteral("x = ")) && parts.value(0).endsWith(length),
            qPrintable(line));
        QVERIFY2(std::abs(parts.value(0).section(u' ', 2, 2).toDouble() - position) < position / 50,
            qPrintable(line));
        QVERIFY2(
            parts.value(4).startsWith(QStringLiteral("M = -")) && parts.value(4).endsWith(readout),
            qPrintable(line));

        QGuiApplication::clipboard()->clear();
        Drive::click(Control<QPushButton>(analysis, "CommandCopy"));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        for (const QString &copied : {QStringLiteral("最大せん断力 Vmax\t%1").arg(largest[0]),
                 QStringLiteral("曲げモーメント M(x)\t%1").arg(point[3])}) {
            const QString expected = copied.section(u' ', 0, -2) + u'\t' + copied.section(u' ', -1);
            QVERIFY2(lines.contains(expected), qPrintable(expected));
        }
    }

    // A strength typed in one unit is the same strength in another, and a typed x names its own.
    void typedValuesInUnits()
    {
        const auto restore = qScopeGuard(
            [] { Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre); });
        show(Shown::AluminiumBar);
        // σ = 53.116 N/mm² (AluminiumBar) against 106.232 N/mm²: a safety of 2
        Drive::type(analysisBox("材料の強さ"), QStringLiteral("106.232"));
        QCOMPARE(analysisBox("安全率")->text(), QStringLiteral("2"));
        // 106.232 N/mm² = 106.232/6.894757 = 15.4077 ksi (1 ksi = 4448.2216 N / 25.4² mm²)
        Preferences::instance().setUnitSystem(UnitSystem::KipInch);
        QVERIFY2(std::abs(analysisBox("材料の強さ")->text().toDouble() - 15.4077) < 1e-3,
            qPrintable(analysisBox("材料の強さ")->text()));
        QCOMPARE(analysisBox("安全率")->text(), QStringLiteral("2"));
        QCOMPARE(
            analysisBox("最大曲げ応力 σmax")->text(), QStringLiteral("7.704")); // 53.116/6.894757
        // 212.464 N/mm² typed in ksi, 30.8154 ksi: a safety of 4
        Drive::type(analysisBox("材料の強さ"), QStringLiteral("30.8154"));
        QCOMPARE(analysisBox("安全率")->text(), QStringLiteral("4"));
        // a unit of the quantity typed with it, and one of another refused
        Drive::type(analysisBox("材料の強さ"), QStringLiteral("106.232 N/mm2"));
        QCOMPARE(analysisBox("安全率")->text(), QStringLiteral("2"));
        Drive::type(analysisBox("材料の強さ"), QStringLiteral("106 kN"));
        QCOMPARE(analysisBox("安全率")->text(), QString());
        QVERIFY2(message().contains(Messages::StrengthMissing()), qPrintable(message()));
    }

    void geometryInBothLanguages_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }

    // On a laptop's screen every caption of every tab reads whole and overlaps nothing.
    void geometryInBothLanguages()
    {
        QFETCH(Language, language);
        const auto restore = qScopeGuard([] { UseLanguageNow(Language::Japanese); });
        show(Shown::TwoSpanH);
        frmAnalysis *analysis = analysisWindow();
        analysis->resize(1366, 768);
        UseLanguageNow(language);
        auto *tabs = Control<QTabBar>(analysis, "TabsBeam");
        QStringList faults;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QTest::qWait(20); // the layout settles
            for (const QString &fault : GeometryFaults(analysis))
                faults << tabs->tabText(tab) + QStringLiteral(": ") + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The undo and redo of 編集 name their command in the language switched to.
    void undoCaptionsInEnglish()
    {
        const auto restore = qScopeGuard([] { UseLanguageNow(Language::Japanese); });
        show(Shown::TwoSpanH);
        Drive::type(analysisBox("スパン L"), QStringLiteral("6100"));
        const auto *undo = analysisWindow()->findChild<QAction *>(QStringLiteral("UndoEdit"));
        const auto *redo = analysisWindow()->findChild<QAction *>(QStringLiteral("RedoEdit"));
        QVERIFY(undo->text().startsWith(QStringLiteral("元に戻す")));
        UseLanguageNow(Language::English);
        QVERIFY2(undo->text().startsWith(QStringLiteral("Undo")), qPrintable(undo->text()));
        QCOMPARE(redo->text(), QStringLiteral("Redo"));
    }

    void layoutOnALaptop_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("1366 × 768") << QSize(1366, 768);
        QTest::newRow("1340 × 700") << QSize(1340, 700);
    }

    // On a laptop's screen everything is in sight at once and readable: the summary, the check,
    // every table of each tab six rows high at least, the four curves; no value box narrower
    // than its value.
    void layoutOnALaptop()
    {
        QFETCH(QSize, size);

        show(Shown::TwoSpanH);
        frmAnalysis *analysis = analysisWindow();
        analysis->resize(size);
        QTest::qWait(50); // the layout settles
        QCOMPARE(analysis->size(), size);
        const QRect window = analysis->rect();
        const auto inWindow = [&](const QWidget *w) {
            return w->isVisible()
                && window.contains(QRect(w->mapTo(analysis, QPoint()), w->size()));
        };
        for (const QLineEdit *box : analysis->findChildren<QLineEdit *>()) {
            if (!box->isVisible() || !box->isReadOnly())
                continue;
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            QVERIFY2(
                box->width() - 2 * frame - 4 >= box->fontMetrics().horizontalAdvance(box->text()),
                qPrintable(box->accessibleName() + ": " + box->text()));
        }
        for (const char *name : {"SummaryReactions", "SummaryDeflections"}) {
            const auto *table = Control<QTableWidget>(analysis, name);
            QVERIFY(inWindow(table));
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString text = table->item(table->rowCount() - 1, column)->text();
                QVERIFY2(table->columnWidth(column) >= table->fontMetrics().horizontalAdvance(text),
                    qPrintable(text));
            }
        }
        QVERIFY(inWindow(Control<QWidget>(analysis, "CheckArea")));
        for (int i = 1; i <= 4; ++i) {
            const auto *plot
                = Control<QChartView>(analysis, qPrintable(QStringLiteral("Plot%1").arg(i)));
            QVERIFY(inWindow(plot));
            QVERIFY2(plot->height() >= 80, qPrintable(QString::number(plot->height())));
        }
        auto *tabs = Control<QTabBar>(analysis, "TabsBeam");
        int tablesShown = 0; // supports, loads, cases, combinations, results
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QTest::qWait(20);
            int tables = 0;
            for (const QTableView *table : analysis->findChildren<QTableView *>()) {
                if (!table->isVisible() || qobject_cast<const QTableWidget *>(table))
                    continue;
                ++tables;
                QVERIFY(inWindow(table));
                QVERIFY2(table->viewport()->height()
                        >= 6 * table->verticalHeader()->defaultSectionSize(),
                    qPrintable(tabs->tabText(tab) + ": " + table->accessibleName()));
            }
            tablesShown += tables;
        }
        QCOMPARE(tablesShown, 5);
    }

    // 最近使ったファイル: the five beams opened or saved last, newest first, each by its name
    // with its path as the tip; one gone since is taken off the list when chosen, with a message.
    void recentFiles()
    {
        ProgramSettings().remove(QStringLiteral("recentFiles"));
        for (int i = 1; i <= 6; ++i)
            openBeamFile(TwoSpanH(), QStringLiteral("beam%1.sorvek").arg(i));
        QList<std::pair<QString, QString>> expected;
        for (int i = 6; i >= 2; --i) {
            const QString name = QStringLiteral("beam%1.sorvek").arg(i);
            expected.append({QStringLiteral("%1 %2").arg(7 - i).arg(name),
                QDir::toNativeSeparators(file(name))});
        }
        QCOMPARE(recentEntries(), expected);
        // opened again: first, and only once
        openBeamFile(TwoSpanH(), QStringLiteral("beam3.sorvek"));
        QCOMPARE(recentEntries()[0].second, QDir::toNativeSeparators(file("beam3.sorvek")));
        QCOMPARE(recentEntries().size(), 5);

        QVERIFY(QFile::remove(file("beam5.sorvek")));
        auto *menu = Control<QMenu>(analysisWindow(), "MenuRecentFiles");
        menu->popup(QPoint());
        QAction *gone = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->toolTip() == QDir::toNativeSeparators(file("beam5.sorvek")))
                gone = action;
        }
        QVERIFY(gone);
        QString text;
        QCOMPARE(Modal::answer([&] { gone->trigger(); }, {Modal::read(text)}), QString());
        menu->hide();
        QVERIFY2(text.contains(QDir::toNativeSeparators(file("beam5.sorvek"))), qPrintable(text));
        QCOMPARE(recentEntries().size(), 4);
        QVERIFY(!frmAnalysis::recentFiles().contains(file("beam5.sorvek")));
        // another is opened by its entry
        openBeamFile(TwoSpanH(), QStringLiteral("other.sorvek"));
        QCOMPARE(ProgramSettings().value("recentFiles").toStringList().size(), 5);
    }

    // The beam's file dialog first opens in the documents folder, then where a beam was last
    // opened or saved.
    void fileDialogStartsInTheDocuments()
    {
        ProgramSettings().remove(QStringLiteral("recentFiles"));
        // a machine's documents folder may not have been made yet
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const bool made = !QFileInfo::exists(documents) && QDir().mkpath(documents);
        const auto removeMade = qScopeGuard([&] {
            if (made)
                QDir(documents).removeRecursively();
        });
        frmAnalysis *analysis = openAnalysis();
        QAction *open = analysis->findChild<QAction *>("MenuOpenBeam");
        QString folder;
        const Modal::Answer where = [&folder](QWidget *dialog) {
            folder = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
            Modal::cancelFileDialog()(dialog);
        };
        QCOMPARE(Modal::answer([&] { open->trigger(); }, {where}), QString());
        QCOMPARE(folder, QDir(documents).absolutePath());
        openBeamFile(TwoSpanH());
        QCOMPARE(Modal::answer([&] { open->trigger(); }, {where}), QString());
        QCOMPARE(folder, QDir(m_dir->path()).absolutePath());
    }

    // Stale results are greyed, and the status bar says why, while the tables stay in use; once
    // fresh again nothing of it stays.
    // After an input of the main window's run changes, the window showing that run greys its
    // results, the tables not, with the reason in its status bar, until the next 実行. A beam of
    // the window's own is solved at every edit and is never stale.
    void staleResults()
    {
        show(Shown::WorkedBar);
        frmAnalysis *analysis = analysisWindow();
        const QList<QWidget *> results {Control<QWidget>(analysis, "Summary"),
            Control<QWidget>(analysis, "CheckArea"), Control<QWidget>(analysis, "Plot1"),
            Control<QWidget>(analysis, "FrameValues")};
        auto *status = Control<QStatusBar>(analysis, "StatusBar");
        const auto shownStale = [&](bool stale) {
            for (const QWidget *w : results) {
                if (w->isEnabled() == stale)
                    return false;
            }
            return Control<QWidget>(analysis, "Plots")->graphicsEffect()->isEnabled() == stale
                && status->currentMessage() == (stale ? Messages::ResultsStale() : QString())
                && Control<QWidget>(analysis, "BeamEditor")->isEnabled() && status->isVisible();
        };
        QVERIFY(shownStale(false));
        Drive::pick(list("Combo1"), QStringLiteral("両端支持梁集中荷重"));
        QVERIFY(shownStale(true));
        QCOMPARE(status->currentMessage(),
            QStringLiteral("入力が変更されました。「実行」で計算し直して下さい。"));
        run();
        QVERIFY(shownStale(false));
        Drive::pick(list("Combo1"), QStringLiteral("片持梁集中荷重"));
        QVERIFY(shownStale(true));
        // an edit makes the beam the window's own, solved as it stands
        Drive::type(analysisBox("スパン L"), QStringLiteral("1100"));
        QCOMPARE(analysis->record()->beam.span, 1100.0);
        QVERIFY(shownStale(false));
    }

    // Maximised on a 1366 × 768 screen, less a title bar, the window fits, and the check's
    // verdict and every ratio are in sight without scrolling.
    void checkInSightOnASmallScreen()
    {
        frmAnalysis *analysis = openAnalysis();
        analysis->resize(1366, 728);
        show(Shown::TwoSpanH);
        QCOMPARE(analysis->size(), QSize(1366, 728));
        const auto *area = Control<QScrollArea>(analysis, "CheckArea");
        // in the window, and not cut off by the column's scrolling
        const auto inSight = [&](const QLineEdit *box) {
            const QRect at(box->mapTo(analysis, QPoint()), box->size());
            const QRect viewport(
                area->viewport()->mapTo(analysis, QPoint()), area->viewport()->size());
            return box->isVisible() && analysis->rect().contains(at) && viewport.contains(at);
        };
        QList<QLineEdit *> boxes = shownVerdicts();
        QCOMPARE(boxes.size(), 1);
        for (const QString &name : TwoSpanRatios)
            boxes << analysisBox(name);
        for (const QLineEdit *box : boxes)
            QTRY_VERIFY2(inSight(box), qPrintable(box->accessibleName()));
    }

    // The same beam keeps what was typed for it: edited in the window's tables, and shown again
    // through the menu.
    void settingsStayWithTheirBeam()
    {
        show(Shown::WorkedBar);
        Drive::type(analysisBox("基準強度 F"), QStringLiteral("300"));
        Drive::type(analysisBox("スパン L"), QStringLiteral("1200"));
        analysisWindow()->close();
        openAnalysis();
        QCOMPARE(analysisBox("スパン L")->text(), QStringLiteral("1200"));
        QCOMPARE(analysisBox("基準強度 F")->text(), QStringLiteral("300"));
        QCOMPARE(analysisWindow()->settings().check.F, std::optional(300.0));
    }

    void settingsBelongToTheirBeam_data()
    {
        QTest::addColumn<NewBeam>("newBeam");

        QTest::newRow("a new run") << NewBeam::Run;
        QTest::newRow("a file opened") << NewBeam::File;
        QTest::newRow("the link turned on again") << NewBeam::LinkAgain;
    }

    // What was typed for one beam does not carry over to the next, which starts from the
    // defaults. "Cを計算" on the H on two spans: each length from a support to the middle one has
    // M = 0 at one end and −w·l²/8 at the other, no larger moment between: C = 1.75.
    void settingsBelongToTheirBeam()
    {
        QFETCH(NewBeam, newBeam);

        show(Shown::WorkedBar);
        if (newBeam == NewBeam::Run) {
            Drive::type(analysisBox("基準強度 F"), QStringLiteral("300"));
            QCOMPARE(analysisWindow()->settings().check.F, std::optional(300.0));
            run();
            QCOMPARE(analysisBox("基準強度 F")->text(), QStringLiteral("235"));
        } else {
            openBeamFile(TwoSpanH());
            Drive::click(Control<QPushButton>(analysisWindow(), "CommandMomentGradient"));
            QVERIFY(analysisWindow()->settings().check.momentGradient);
            QCOMPARE(texts({"正の曲げ C", "負の曲げ C"}), (QStringList {"1.75", "1.75"}));
            if (newBeam == NewBeam::File)
                openBeamFile(TwoSpanH());
            else
                Drive::click(Control<QCheckBox>(analysisWindow(), "CheckLinked"));
            QCOMPARE(analysisBox("補正係数 C")->text(), QStringLiteral("1"));
        }
        QVERIFY(analysisWindow()->settings().check == CheckSettings {});
    }

    // The new menu stands between the settings and the help, which keep their places.
    void menu()
    {
        QStringList titles;
        for (QAction *menu : m_window->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList {"ファイル (F)", "設定 (S)", "表示 (V)", "ヘルプ (H)"}));
        auto *item = m_window->findChild<QAction *>("メニュー解析");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("たわみ曲線と断面力"));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    }

    void workedCase()
    {
        runWorkedCase();
        frmAnalysis *analysis = openAnalysis();
        QVERIFY(analysis);
        QCOMPARE(analysis->windowTitle(), QStringLiteral("梁の解析 — メインウィンドウの計算"));
        QVERIFY(!analysis->isModal());
        QVERIFY(showsAnalysis());
        QCOMPARE(texts(ValueNames), WorkedValues);
        QVERIFY(analysisBox("断面係数 Z")->isReadOnly());
        // SS400: the allowable-stress check gives the verdict; the tip's δ = 98·1000³/(3·210000·
        // 20000) + 0.046452·1000⁴/(8·210000·20000) = 7.778 + 1.383 = 9.160 mm against 1000/250:
        // 2.29 (σb = 60.613 over fb = ft = 235/1.5 = 156.67: 0.39)
        QCOMPARE(verdict(), QStringLiteral("NG（たわみ 2.29）"));
        for (int i = 1; i <= 4; ++i) {
            auto *view = Control<QChartView>(analysis, qPrintable(QStringLiteral("Plot%1").arg(i)));
            QVERIFY(view->chart()->series().size() >= 2); // the curve and its extreme
        }
    }

    void typedSettingsChangeTheVerdict_data()
    {
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("shown"); // safety, allowable, verdict
        QTest::addColumn<QString>("message");

        // the A7075 bar: σ 53.116, Ymax 24.114 mm; 245/53.116 = 4.613, 50/53.116 = 0.941
        QTest::newRow("both pass")
            << "245"
            << "40" << QStringList {"4.613", "25", Messages::VerdictPasses()} << "";
        QTest::newRow("stress fails")
            << "50"
            << "40" << QStringList {"0.941", "25", Messages::VerdictStressFails()} << "";
        QTest::newRow("both fail")
            << "50"
            << "250" << QStringList {"0.941", "4", Messages::VerdictBothFail()} << "";
        QTest::newRow("strength not a number")
            << "x"
            << "250" << QStringList {"", "4", ""} << Messages::StrengthMissing();
    }

    void typedSettingsChangeTheVerdict()
    {
        QFETCH(QString, strength);
        QFETCH(QString, ratio);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);

        show(Shown::AluminiumBar);
        Drive::type(analysisBox("材料の強さ"), strength);
        Drive::type(analysisBox("たわみ制限 L/"), ratio);
        QCOMPARE((QStringList {texts({"安全率", "許容たわみ"}) << verdict()}), shown);
        QCOMPARE(this->message(), message);
    }

    void emptyStates_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("reason");

        QTest::newRow("no run yet") << Before::Nothing << Messages::NotCalculatedYet();
        QTest::newRow("failed run") << Before::FailedRun << Messages::Span();
        QTest::newRow("clear all") << Before::ClearAll << Messages::Cleared();
    }

    // Shown both when the window opens afterwards and while it is open.
    void emptyStates()
    {
        QFETCH(Before, before);
        QFETCH(QString, reason);

        const auto bringAbout = [&] {
            if (before == Before::FailedRun) {
                Drive::type(box("Text2"), QString());
                QCOMPARE(Modal::message([&] { run(); }), reason);
            } else if (before == Before::ClearAll) {
                Drive::click(control<QPushButton>("Command4"));
            }
        };
        if (before != Before::Nothing) {
            runWorkedCase();
            bringAbout();
        }
        openAnalysis();
        QVERIFY(!showsAnalysis());
        QCOMPARE(emptyReason(), reason);
        // a beam again: the check's boxes show the defaults in use, as nobody typed into them
        runWorkedCase();
        QCOMPARE(texts({"基準強度 F", "補正係数 C", "たわみの制限 1/"}),
            (QStringList {"235", "1", "250"}));

        if (before == Before::Nothing)
            return;
        QVERIFY(showsAnalysis());
        bringAbout();
        QVERIFY(!showsAnalysis());
        QCOMPARE(emptyReason(), reason);
        QCOMPARE(analysisBox("最大せん断力 Vmax")->text(), QString()); // nothing stale behind it
    }

    void pointQuery_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("message");

        const QString outOfSpan = Messages::PositionOutOfSpan().arg("1000");
        QTest::newRow("free end") << "0" << QStringList {"9.16", "-0.774", "-98", "0"} << "";
        QTest::newRow("fixed end") << "1000" << QStringList {"0", "0", "-144.452", "-121226"} << "";
        const QStringList fixedEnd {"0", "0", "-144.452", "-121226"};
        QTest::newRow("fixed end in metres") << "1 m" << fixedEnd << "";
        const auto fault = [](const QString &reason) {
            return Messages::FieldFault().arg(Messages::PointPosition(), reason);
        };
        QTest::newRow("not a number")
            << "abc" << QStringList(4, QString()) << fault(Messages::NotNumber());
        QTest::newRow("a force") << "3 kN" << QStringList(4, QString())
                                 << fault(Messages::UnitOfOtherQuantity().arg(
                                        "kN", QuantityName(Quantity::Length)));
        QTest::newRow("beyond the span") << "1200" << QStringList(4, QString()) << outOfSpan;
    }

    void pointQuery()
    {
        QFETCH(QString, x);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);

        runWorkedCase();
        openAnalysis();
        Drive::type(analysisBox("位置 x"), QStringLiteral("500"));
        QVERIFY(!analysisBox("たわみ y(x)")->text().isEmpty());
        Drive::type(analysisBox("位置 x"), x);
        QCOMPARE(texts(PointNames), shown);
        QCOMPARE(this->message(), message);
    }

    // The digits of the run, as the sheet prints them: another choice of digits counts from the
    // next "実行". The self weight shows 4.7 kg to one decimal, but 4.74 kg is the load:
    // V = 98 + 4.74·9.8 = 144.452 N.
    void digits()
    {
        Drive::pick(list("Combo4"), QStringLiteral("0.0"));
        runWorkedCase();
        openAnalysis();
        const QStringList names {"最大せん断力 Vmax", "接線の最大たわみ角 θmax"};
        QCOMPARE(texts(names), (QStringList {"-144.5", "0.8"}));
        control<QAction>("メニュー0")->trigger();
        openAnalysis();
        QCOMPARE(texts(names), (QStringList {"-144.5", "0.8"}));
        run();
        QCOMPARE(texts(names), (QStringList {"-144", "1"}));
    }

    void valuesOutOfRange_data()
    {
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("typed"); // "box=text" into the analysis window
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QStringList>("messages");

        const QStringList outOfRange {Messages::OutOfRange()};
        // 1000 / 1e-310 = 1e313 mm, beyond the largest double 1.8e308
        QTest::newRow("allowable deflection")
            << AluminiumBar() << QStringList {"たわみ制限 L/=1e-310"}
            << QStringList {"許容たわみ", "判定"} << outOfRange;
        // a typed I with no area and a self weight of 0: |Mmax| = 98 N · 1000 mm = 98000 N·mm,
        // and 98000 / 1e-320 = 9.8e324 N/mm²
        QTest::newRow("bending stress")
            << Calculation {"片持梁集中荷重", "10", "1000", "直接入力", {"20000"},
                   "一般構造用鋼SS400", {}, "0"}
            << QStringList {"断面係数 Z=1e-320"}
            << QStringList {"最大曲げ応力 σmax", "安全率", "判定"} << outOfRange;
        QTest::newRow("tangent slope")
            << SteepCantilever() << QStringList {} << QStringList {"接線の最大たわみ角 θmax"}
            << QStringList {Messages::OutOfRange(), Messages::LargeDeflection()};
    }

    // The box of a value beyond range is empty, the message says why, no verdict is given, and
    // no box anywhere shows a number that is not one.
    void valuesOutOfRange()
    {
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, emptied);
        QFETCH(QStringList, messages);

        Calculate(m_window.get(), calculation);
        QVERIFY(!box("Text4")->text().isEmpty());
        openAnalysis();
        QVERIFY(showsAnalysis());
        for (const QString &entry : typed)
            Drive::type(analysisBox(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        QCOMPARE(texts(emptied), QStringList(emptied.size(), QString()));
        QCOMPARE(verdict(), QString());
        QCOMPARE(message(), messages.join(u'\n'));
        for (const QLineEdit *shown : analysisWindow()->findChildren<QLineEdit *>())
            QVERIFY2(!shown->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                    && !shown->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                qPrintable(shown->accessibleName() + u' ' + shown->text()));
    }

    // The slope beyond range everywhere it would stand: the point query, the crosshair readout
    // and its chart, while the deflection beside it is shown.
    void slopeOutOfRangeAlongTheSpan()
    {
        Calculate(m_window.get(), SteepCantilever());
        frmAnalysis *analysis = openAnalysis();
        QCOMPARE(analysisBox("最大せん断力 Vmax")->text(), QStringLiteral("-9800"));
        Drive::type(analysisBox("位置 x"), QStringLiteral("0"));
        QCOMPARE(analysisBox("たわみ角 θ(x)")->text(), QString());
        QVERIFY(analysisBox("たわみ y(x)")->text().endsWith(QStringLiteral("E+307")));
        QCOMPARE(message().split(u'\n'),
            (QStringList {
                Messages::OutOfRange(), Messages::LargeDeflection(), Messages::OutOfRange()}));

        auto *slope = Control<QChartView>(analysis, "Plot2");
        for (QAbstractSeries *series : slope->chart()->series())
            QCOMPARE(static_cast<QXYSeries *>(series)->count(), 0);
        auto *view = Control<QChartView>(analysis, "Plot1");
        QVERIFY(static_cast<QXYSeries *>(view->chart()->series().at(0))->count() > 0);
        const QPoint at
            = view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea().center()));
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        const QString readout = Control<QLabel>(analysis, "LabelReadout")->text();
        QVERIFY2(readout.contains(QStringLiteral("y = "))
                && !readout.contains(QStringLiteral("θ = "))
                && readout.endsWith(Messages::OutOfRange()),
            qPrintable(readout));
    }

    // The main window's Ymax is 1.2e298 mm, but the fixed-end moments of 1e300 kg overflow the
    // solution; the window says so instead of going blank, and keeps the beam to edit.
    void solverRefusesWithAReason()
    {
        Calculation fixed = WorkedCalculation();
        fixed.loadCase = QStringLiteral("両端固定梁集中荷重");
        fixed.load = QStringLiteral("1e300");
        openAnalysis();
        Calculate(m_window.get(), fixed);
        QVERIFY(!box("Text4")->text().isEmpty());
        QVERIFY(showsAnalysis());
        QCOMPARE(message(), Messages::OutOfRange());
        QCOMPARE(texts(ValueNames.mid(0, 4)), QStringList(4, QString()));
        QCOMPARE(analysisBox("スパン L")->text(), QStringLiteral("1000"));
    }

    void largeDeflection_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("typed"); // "box=text" into the analysis window
        QTest::addColumn<QString>("verdict");

        const QString aluminium = QStringLiteral("超々ジュラルミンA7075");
        QTest::newRow("failing checks stand")
            << aluminium << QStringList {} << Messages::VerdictBothFail();
        // allowable 3000 / 0.01 = 300000 mm ≥ Ymax = 10976·3000³/(3·72000·20000) + 5.04·9.8/3000
        // ·3000⁴/(8·72000·20000) = 68716 mm; σmax = (10976·3000 + 0.016464·3000²/2) / 2000 =
        // 16501 N/mm² ≤ 1e9
        QTest::newRow("no plain OK")
            << aluminium << QStringList {"材料の強さ=1e9", "たわみ制限 L/=0.01"}
            << Messages::VerdictBeyondSmallDeflection();
        // SS400: Ymax = 23631.983 mm over the overhang of 3000 is 1/0.127, within a typed 1/0.1;
        // σb = 16569 N/mm² within fb = ft = 1e9/1.5
        QTest::newRow("no plain OK from the check")
            << "一般構造用鋼SS400" << QStringList {"基準強度 F=1e9", "たわみの制限 1/=0.1"}
            << Messages::VerdictBeyondSmallDeflection();
    }

    // A 3 m cantilever of the 30 × 20 bar with 1120 kg at its end deflects far beyond L/10 = 300
    // mm: of SS400 P·L³/(3·E·I) = 10976·3000³/(3·210000·20000) = 23520 mm, and S·g·L³/(8·E·I) =
    // 111.983 mm more by its self weight of S = 600·3000·7.9e-6 = 14.22 kg.
    void largeDeflection()
    {
        QFETCH(QString, material);
        QFETCH(QStringList, typed);

        Calculation beam = WorkedCalculation();
        beam.material = material;
        beam.load = QStringLiteral("1120");
        beam.span = QStringLiteral("3000");
        Calculate(m_window.get(), beam);
        if (material == WorkedCalculation().material)
            QCOMPARE(box("Text4")->text(), QStringLiteral("23631.983"));
        openAnalysis();
        for (const QString &entry : typed)
            Drive::type(analysisBox(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
        QTEST(verdict(), "verdict");
        QCOMPARE(message(), Messages::LargeDeflection());
    }

    void oneInstanceKeepsItsSize()
    {
        runWorkedCase();
        frmAnalysis *first = openAnalysis();
        first->resize(1000, 1000);
        first->close();
        QVERIFY(!first->isVisible());
        QCOMPARE(openAnalysis(), first);
        QCOMPARE(m_window->findChildren<frmAnalysis *>().size(), 1);
        QVERIFY(first->isVisible());
        QCOMPARE(first->size(), QSize(1000, 1000));
    }

    // The middle of the plot reads the middle of the span, also where the x axis is drawn in
    // units of 10³ mm (from 10⁴ mm on).
    void crosshairReadsAllFour_data()
    {
        QTest::addColumn<QString>("span");
        QTest::newRow("1000 mm") << QStringLiteral("1000");
        QTest::newRow("12000 mm, ×10³") << QStringLiteral("12000");
    }

    void crosshairReadsAllFour()
    {
        QFETCH(QString, span);
        runWorkedCase();
        frmAnalysis *analysis = openAnalysis();
        if (span != QStringLiteral("1000")) {
            Drive::type(Control<QLineEdit>(analysis, "TextSpan"), span);
            QCoreApplication::processEvents();
        }
        auto *view = Control<QChartView>(analysis, "Plot4");
        const QRectF plot = view->chart()->plotArea();
        const QPoint at = view->mapFromScene(view->chart()->mapToScene(plot.center()));
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        const QString readout = Control<QLabel>(analysis, "LabelReadout")->text();
        const double x = readout.section(QLatin1Char(' '), 2, 2).toDouble();
        const double middle = span.toDouble() / 2;
        // the middle, to a pixel or two of a plot some hundreds of pixels wide
        QVERIFY2(std::abs(x - middle) < middle / 50, qPrintable(readout));
        for (const char *symbol : {"y = ", "θ = ", "V = ", "M = "})
            QVERIFY2(readout.contains(QString::fromUtf8(symbol)), qPrintable(readout));
    }

    // 梁を保存 writes over the window's own file without a question, unless the file is
    // read-only: that is asked about in words of its own, No by default, and stays read-only.
    void saveOwnBeamFile_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("answer"); // none where nothing is asked

        QTest::newRow("writable") << false << int(QMessageBox::NoButton);
        QTest::newRow("read-only, replaced") << true << int(QMessageBox::Yes);
        QTest::newRow("read-only, kept") << true << int(QMessageBox::No);
    }

    void saveOwnBeamFile()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, answer);

        openBeamFile(TwoSpanH());
        const QString path = file(QStringLiteral("beam.sorvek"));
        WriteAll(path, "earlier");
        const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, read));
        QString question;
        bool noByDefault = false;
        QList<Modal::Answer> answers;
        if (answer != QMessageBox::NoButton)
            answers << [&](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    noByDefault = box->defaultButton() == box->button(QMessageBox::No);
                Modal::read(question, QMessageBox::StandardButton(answer))(w);
            };
        frmAnalysis *analysis = analysisWindow();
        analysis->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysis);
        QCOMPARE(Modal::answer(
                     [&] { QTest::keyClick(analysis, Qt::Key_S, Qt::ControlModifier); }, answers),
            QString());

        if (readOnly) {
            QCOMPARE(question, Messages::ReplaceReadOnlyFile().arg(QDir::toNativeSeparators(path)));
            QVERIFY(noByDefault);
            QCOMPARE(QFile::permissions(path)
                    & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                QFile::Permissions());
        }
        if (answer == QMessageBox::No)
            QCOMPARE(ReadAll(path), QByteArray("earlier"));
        else
            QCOMPARE(LoadBeamFile(path).error, QString());
    }

    void saveFigures_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type"); // the dialog's file type, when one is picked
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("curves");

        QTest::newRow("all four as PNG") << "4つの図"
                                         << "curves.png"
                                         << ""
                                         << "curves.png" << 4;
        QTest::newRow("the moment as SVG") << "曲げモーメント M(x)"
                                           << "moment.svg"
                                           << ""
                                           << "moment.svg" << 1;
        QTest::newRow("SVG type, no suffix") << "たわみ y(x)"
                                             << "deflection"
                                             << "SVG 画像 (*.svg)"
                                             << "deflection.svg" << 1;
    }

    void saveFigures()
    {
        QFETCH(QString, figure);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, written);
        QFETCH(int, curves);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        runWorkedCase();
        openAnalysis();
        saveFigure(figure, dir.filePath(name), type);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {written});
        if (written.endsWith(QStringLiteral(".png"))) {
            const QImage image(dir.filePath(written));
            QCOMPARE(image.size(), QSize(1200, curves * 320));
            return;
        }
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QVERIFY(svg.contains(QStringLiteral("<svg")));
        QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 1200 %1\"").arg(curves * 320)));
        QVERIFY(svg.count(QStringLiteral("<polyline")) > 100); // the curve, the axes, the grid
    }

    void unwritableFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "curves.png";
        QTest::newRow("SVG") << "curves.svg";
    }

    // A reason, which the window shows with the file's name, and no file.
    void unwritableFigure()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/") + name);
        QVERIFY(!SaveCurves(path, BeamAnalysis(), {Curve::Moment}).isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void figureKeptWhenTheDiskIsFull_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("PNG") << "curves.png";
        // QSvgGenerator's stream writes its first 16 KiB at once, which the limit cuts
        QTest::newRow("SVG") << "curves.svg";
    }

    // The disk fills while the figure is written: the earlier file stays as it was, no part of
    // the new one is left, and the window says why in words.
    void figureKeptWhenTheDiskIsFull()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QByteArray earlier = "earlier figure";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
        file.close();
        runWorkedCase();
        openAnalysis();
        Control<QComboBox>(analysisWindow(), "ComboFigure")->setCurrentText("4つの図");

        // only from the user's yes to replacing until the message
        std::optional<FileSizeLimit> full;
        const Modal::Answer replace = [&](QWidget *w) {
            full.emplace(2000);
            Modal::press(QMessageBox::Yes)(w);
        };
        QString message;
        const Modal::Answer read = [&](QWidget *w) {
            full.reset();
            Modal::read(message)(w);
        };
        QCOMPARE(
            Modal::answer(
                [&] { Drive::click(Control<QPushButton>(analysisWindow(), "CommandSaveFigure")); },
                {Modal::choose(path), replace, read}),
            QString());
        full.reset();

        QCOMPARE(message,
            Messages::FigureNotSaved().arg(
                QDir::toNativeSeparators(path), Messages::FileSizeLimitReached()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {name});
    }

    void copyValues_data()
    {
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<QStringList>("verdictRows");

        QTest::newRow("allowable-stress check")
            << WorkedCalculation() << QStringList {"判定\tNG（たわみ 2.29）\t"};
        QTest::newRow("strength check")
            << AluminiumBar()
            << QStringList {"材料の強さ\t460\tN/mm²", "安全率\t8.66\t", "たわみ制限 L/\t250\t",
                   "許容たわみ\t4\tmm", "判定\t" + Messages::VerdictDeflectionFails() + "\t"};
    }

    // Ctrl+C outside the boxes: one row per box shown, name, value and unit, for a spreadsheet:
    // the largest values, the one verdict, the values at x, the summary.
    void copyValues()
    {
        QFETCH(Calculation, calculation);
        QFETCH(QStringList, verdictRows);

        Calculate(m_window.get(), calculation);
        frmAnalysis *analysis = openAnalysis();
        Drive::type(analysisBox("位置 x"), QStringLiteral("1000"));
        Control<QWidget>(analysis, "Plot1")->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(analysis, Qt::Key_C, Qt::ControlModifier);
        const QStringList rows
            = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // then the summary: verdict, ratio, its row, Vmax and Mmax; the cantilever's one support,
        // R and M; its one overhang, δ and δ/l
        const qsizetype summaryRows = 5 + 2 + 2;
        QCOMPARE(rows.size(),
            ValueNames.size() + verdictRows.size() + 1 + PointNames.size() + summaryRows);
        QVERIFY2(rows[0].startsWith(QStringLiteral("最大せん断力 Vmax\t-1")), qPrintable(rows[0]));
        QCOMPARE(rows.mid(ValueNames.size(), verdictRows.size()), verdictRows);
        QCOMPARE(rows[ValueNames.size() + verdictRows.size()], QStringLiteral("位置 x\t1000\tmm"));
        QVERIFY(rows[rows.size() - summaryRows - 1].startsWith(
            QStringLiteral("曲げモーメント M(x)\t-1")));
    }

    // The window keeps the program's input rules: Enter presses the focused button, a wheel
    // over its closed list changes nothing.
    // A beam of 3,000 spans is solved off the window's thread: the window answers at once,
    // says it is solving, and shows the newest beam's answer once it is ready, never an earlier
    // one that finished later.
    void largeBeamSolvedOffTheWindowsThread()
    {
        const auto spans = [](double w) {
            BeamFile f = TwoSpanH();
            f.beam.span = 3000 * 1000.0;
            f.beam.supports.clear();
            for (int i = 0; i <= 3000; ++i)
                f.beam.supports.push_back(Pin(i * 1000.0));
            f.beam.loads = {DistributedLoad {0, f.beam.span, w, w}};
            return f;
        };
        openBeamFile(spans(1));
        QCOMPARE(message(), Messages::Solving());
        const BeamFile newest = spans(2);
        openBeamFile(newest);
        QTRY_VERIFY_WITH_TIMEOUT(message() != Messages::Solving(), 20000);
        const BeamAnalysis expected
            = AnalyseBeam(RecordOfBeamFile(newest, std::nullopt), SettingsOfBeamFile(newest));
        QCOMPARE(Control<QLineEdit>(analysisWindow(), "TextMoment")->text(), expected.texts.moment);
        QCOMPARE(verdict(), VerdictText(expected.member.check.rows, expected.digits));
    }

    void inputRules()
    {
        runWorkedCase();
        frmAnalysis *analysis = openAnalysis();
        auto *figures = Control<QComboBox>(analysis, "ComboFigure");
        const int shown = figures->currentIndex();
        QWheelEvent wheel(QPointF(5, 5), figures->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(figures, &wheel);
        QCOMPARE(figures->currentIndex(), shown);

        QGuiApplication::clipboard()->clear();
        auto *copy = Control<QPushButton>(analysis, "CommandCopy");
        copy->setFocus();
        QTest::keyClick(copy, Qt::Key_Return);
        QVERIFY(
            QGuiApplication::clipboard()->text().startsWith(QStringLiteral("最大せん断力 Vmax")));
    }
};

QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysiswindow.moc"
