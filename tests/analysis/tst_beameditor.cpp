#include "ui/analysis/frmanalysis.h"
#include "ui/mainwindow/form1.h"

#include "core/language.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "core/units.h"
#include "io/beamfile.h"
#include "tests/common/calculation.h"
#include "tests/common/driving.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/poppler.h"
#include "ui/analysis/beamdrawing.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/curves.h"
#include "ui/analysis/drafttable.h"
#include "ui/common/preferences.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// The beam edited in the analysis window's tables, as a user reaches it after the worked
// calculation: 10 kg (98 N) at the free end x = 0 of a cantilever fixed at x = L = 1000 mm, its
// self weight w = 4.74 kg · 9.8 / 1000 mm = 0.046452 N/mm as the row "自重", E = 210000, I = 20000.
// Unedited: V = −98 − w·L = −144.452 N and M = −98·L − w·L²/2 = −121226 N·mm at the wall.
namespace {

struct Cell {
    bool supports; // the table of supports, otherwise of loads
    int row;
    int column;
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(QList<Cell>)
// One kind of change a user makes to the beam.
enum class Change { Cell, AddLoad, RemoveSelfWeight, AddSupport, TypedSpan };
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(UnitSystem)

class TestBeamEditor : public MainWindowTest {
    Q_OBJECT

    QTableView *table(bool supports)
    {
        return Control<QTableView>(analysisWindow(), supports ? "TableSupports" : "TableLoads");
    }
    QString shear() { return analysisBox(QStringLiteral("最大せん断力 Vmax"))->text(); }
    QString moment() { return analysisBox(QStringLiteral("最大曲げモーメント Mmax"))->text(); }
    QString message() { return Control<QLabel>(analysisWindow(), "LabelMessage")->text(); }
    QCheckBox *linked() { return Control<QCheckBox>(analysisWindow(), "CheckLinked"); }
    int rows(bool supports) { return table(supports)->model()->rowCount(); }
    QString cell(bool supports, int row, int column)
    {
        return table(supports)->model()->index(row, column).data().toString();
    }
    void edit(const Cell &c, const QString &shown = QString())
    {
        Drive::editCell(table(c.supports), c.row, c.column, c.text, shown);
    }
    void key(bool supports, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        table(supports)->setFocus();
        QTest::keyClick(table(supports), key, modifiers);
    }

    void openWorkedCase()
    {
        runWorkedCase();
        QVERIFY(openAnalysis());
        activate();
    }

    // Ctrl+O or Ctrl+S in the window, with its dialogs answered; what went wrong, or nothing.
    QString pressed(Qt::Key key, const QList<Modal::Answer> &answers = {})
    {
        return Modal::answer(
            [&] { QTest::keyClick(analysisWindow(), key, Qt::ControlModifier); }, answers);
    }

    // The beam file at path as it reads back.
    static DecodedBeamFile ReadBack(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? DecodeBeamFile(file.readAll())
                                              : DecodedBeamFile {{}, file.errorString()};
    }

    BeamEditor *editor() { return analysisWindow()->findChild<BeamEditor *>(); }

    // Every cell and row name of a table, as a reader sees it.
    QStringList texts(bool supports)
    {
        const QAbstractItemModel *model = table(supports)->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            texts << model->headerData(row, Qt::Vertical).toString();
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->index(row, column).data().toString();
        }
        return texts;
    }

    void activate()
    {
        analysisWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), analysisWindow());
    }

private slots:
    void init()
    {
        MainWindowTest::init();
        openWorkedCase();
    }

    void startsFromTheCalculation()
    {
        QCOMPARE(rows(true), 1);
        QCOMPARE(QStringList({cell(true, 0, 0), cell(true, 0, 1), cell(true, 0, 3)}),
            QStringList({"1000", "固定", "固定"}));
        QCOMPARE(rows(false), 2);
        QCOMPARE(QStringList({cell(false, 0, 0), cell(false, 0, 1), cell(false, 0, 3)}),
            QStringList({"集中荷重", "0", "98"}));
        QCOMPARE(
            table(false)->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("自重"));
        QCOMPARE(analysisBox(QStringLiteral("スパン L"))->text(), QStringLiteral("1000"));
        QCOMPARE(QStringList({shear(), moment()}), QStringList({"-144.452", "-121226"}));
        QVERIFY(linked()->isChecked());
    }

    // The 自重 row shows w to the 3 decimals in use, 0.046, while the solve keeps 0.046452: with
    // 0.046 V would be −98 − 46 = −144.
    void selfWeightRoundedAsShown()
    {
        QCOMPARE(cell(false, 1, 3), QStringLiteral("0.046"));
        QCOMPARE(shear(), QStringLiteral("-144.452"));
        // an edit of another row leaves it whole
        edit({false, 0, 3, "196"});
        QCOMPARE(shear(), QStringLiteral("-242.452"));
    }

    // The worked beam with its point load typed as "10kN", in each preset: the same beam, its
    // numbers converted, the unit in each header.
    void tablesInEachPreset_data()
    {
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QString>("header"); // of the loads' values
        QTest::addColumn<QString>("supportHeader"); // of the supports' x
        // P, the 自重's w, the support's x, the span, I
        QTest::addColumn<QStringList>("texts");

        // the core's units; w = 4.74 kg/m · 9.8 / 1000 = 0.046452 N/mm to 3 decimals
        QTest::newRow("N-mm") << UnitSystem::NewtonMillimetre
                              << "値 P [N] / M [N·mm] / w₁ [N/mm] / N [N]"
                              << "位置 x [mm]"
                              << QStringList {"10000", "0.046", "1000", "1000", "20000"};
        // 0.046452 N/mm = 0.046452 kN/m; I = 20000 mm⁴ = 2 cm⁴
        QTest::newRow("kN-m") << UnitSystem::KilonewtonMetre
                              << "値 P [kN] / M [kN·m] / w₁ [kN/m] / N [kN]"
                              << "位置 x [mm]" << QStringList {"10", "0.046", "1000", "1000", "2"};
        // 10000 / 9.80665 = 1019.7162 kgf; 46.452 N/m / 9.80665 = 4.7368 kgf/m; 1000 mm = 100 cm
        QTest::newRow("kgf-cm") << UnitSystem::KilogramForceCentimetre
                                << "値 P [kgf] / M [kgf·cm] / w₁ [kgf/m] / N [kgf]"
                                << "位置 x [cm]"
                                << QStringList {"1019.716", "4.737", "100", "100", "2"};
        // 10000 / 4448.2216 = 2.24809 kip; 46.452 N/m · 0.3048 / 4448.2216 = 0.00318 kip/ft;
        // 1000 / 25.4 = 39.3701 in; 20000 / 25.4⁴ = 20000 / 416231.43 = 0.04805 in⁴
        QTest::newRow("kip-in") << UnitSystem::KipInch
                                << "値 P [kip] / M [kip·ft] / w₁ [kip/ft] / N [kip]"
                                << "位置 x [in]"
                                << QStringList {"2.248", "0.003", "39.37", "39.37", "0.048"};
    }

    void tablesInEachPreset()
    {
        QFETCH(UnitSystem, system);
        edit({false, 0, 3, "10kN"}, QStringLiteral("10000"));
        const Beam beam = analysisWindow()->record()->beam;
        Preferences::instance().setUnitSystem(system);
        const QString header = table(false)->model()->headerData(3, Qt::Horizontal).toString();
        const QString supportHeader
            = table(true)->model()->headerData(0, Qt::Horizontal).toString();
        const QStringList texts {cell(false, 0, 3), cell(false, 1, 3), cell(true, 0, 0),
            analysisBox(QStringLiteral("スパン L"))->text(),
            analysisBox(QStringLiteral("断面二次モーメント I"))->text()};
        const Beam shown = analysisWindow()->record()->beam;
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QTEST(header, "header");
        QTEST(supportHeader, "supportHeader");
        QTEST(texts, "texts");
        // the units change what is shown, never the beam
        QVERIFY(shown == beam);
        QCOMPARE(std::get<PointLoad>(beam.loads[0]).force, 10000.0);
    }

    // Typed in kN-m: a number in the column's unit or with its own; undone across a change of
    // units, each step comes back in the units then in use.
    void typedInTheUnitInUse()
    {
        Preferences::instance().setUnitSystem(UnitSystem::KilonewtonMetre);
        edit({false, 0, 3, "2"}); // 2 kN
        edit({false, 0, 1, "0.5 m"}, QStringLiteral("500"));
        const auto load
            = [this] { return std::get<PointLoad>(analysisWindow()->record()->beam.loads[0]); };
        const PointLoad typed = load();
        QCOMPARE(QStringList({cell(false, 0, 1), cell(false, 0, 3)}), QStringList({"500", "2"}));
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QCOMPARE(cell(false, 0, 3), QStringLiteral("2000"));
        QCOMPARE(std::pair(typed.force, typed.position), std::pair(2000.0, 500.0));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        // back to the worked 98 N at x = 0
        QCOMPARE(QStringList({cell(false, 0, 1), cell(false, 0, 3)}), QStringList({"0", "98"}));
        QCOMPARE(load().force, 98.0);
    }

    // A box typed into in kgf-cm keeps every keystroke as typed (no "150." made "150" on the
    // way) and gives the beam its value in mm: 150.5 cm = 1505 mm; undone, 1000 mm = 100 cm.
    void boxTypedInTheUnitInUse()
    {
        Preferences::instance().setUnitSystem(UnitSystem::KilogramForceCentimetre);
        QLineEdit *span = analysisBox(QStringLiteral("スパン L"));
        Drive::type(span, QStringLiteral("150.5"));
        const QString typed = span->text();
        const double length = analysisWindow()->record()->beam.span;
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        const QString undone = span->text();
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QCOMPARE(typed, QStringLiteral("150.5"));
        QCOMPARE(length, 1505.0);
        QCOMPARE(undone, QStringLiteral("100"));
        QCOMPARE(span->text(), QStringLiteral("1000"));
    }

    // The moment curve in kip-in, redrawn once the beam is solved again with 196 N at the free
    // end: M = −196·1000 − 23226 = −219226 N·mm = −219226 / (4448.2216 · 304.8) = −0.16169 kip·ft
    // at the wall, x = 1000 / 25.4 = 39.37 in, the x axis in inches with no ×10ⁿ.
    void curvesInTheUnitsInUse()
    {
        Preferences::instance().setUnitSystem(UnitSystem::KipInch);
        edit({false, 0, 3, "0.196 kN"}, QStringLiteral("0.044")); // 196 / 4448.2216 kip
        const QChart *moment = nullptr;
        for (const QChartView *view : analysisWindow()->findChildren<QChartView *>()) {
            if (view->chart()->title() == QStringLiteral("曲げモーメント M(x)"))
                moment = view->chart();
        }
        QVERIFY(moment);
        const QString y = moment->axes(Qt::Vertical).at(0)->titleText();
        const QString x = moment->axes(Qt::Horizontal).at(0)->titleText();
        QString label;
        for (const QGraphicsItem *item : moment->childItems()) {
            if (const auto *text = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                label = text->text();
        }
        const double scale = ChartXScale(1000);
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QCOMPARE(QStringList({x, y, label}),
            QStringList({"x (in)", "M (kip·ft)", "M = -0.162 kip·ft (x = 39.37 in)"}));
        // a point of the axis at 39.37 is the true x = 1000 mm
        QCOMPARE(qRound(39.37 / scale), 1000);
    }

    // In English every header, choice and button of the tables reads so at once.
    void relabelledInEnglish()
    {
        QVERIFY(UseLanguage(Language::English));
        QCoreApplication::processEvents(); // Qt posts the change of language to every widget
        const QStringList texts {table(true)->model()->headerData(0, Qt::Horizontal).toString(),
            table(false)->model()->headerData(3, Qt::Horizontal).toString(),
            table(false)->model()->headerData(1, Qt::Vertical).toString(), cell(false, 0, 0),
            cell(true, 0, 1), Control<QPushButton>(analysisWindow(), "CommandAddSupport")->text()};
        edit({false, 0, 1, "abc"});
        const QString fault = message();
        QVERIFY(UseLanguage(Language::Japanese));
        QCoreApplication::processEvents();
        QCOMPARE(texts,
            QStringList({"x [mm]", "Value P [N] / M [N·mm] / w₁ [N/mm] / N [N]", "Self weight",
                "Point load", "Fixed", "Add support (Ins)"}));
        QVERIFY2(fault.startsWith(QStringLiteral("Loads, row 1, x / x₁: ")), qPrintable(fault));
        QCOMPARE(cell(false, 0, 0), QStringLiteral("集中荷重"));
    }

    // Six rows and the header in sight at the least the tables ask for.
    void sixRowsInSight()
    {
        while (rows(false) < DraftViewRows)
            Drive::click(Control<QPushButton>(analysisWindow(), "CommandAddLoad"));
        QTableView *view = table(false);
        view->setFixedHeight(view->minimumSizeHint().height());
        QTRY_COMPARE(view->height(), view->minimumSizeHint().height());
        QCOMPARE(view->verticalScrollBar()->maximum(), 0);
        const int last = DraftViewRows - 1;
        QVERIFY(
            view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());
    }

    void editsSolveAgain_data()
    {
        QTest::addColumn<QList<Cell>>("edits");
        QTest::addColumn<QString>("shear");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("momentAt");

        // V = −196 − 46.452; M = −196·1000 − 23226
        QTest::newRow("point load doubled") << QList<Cell> {{false, 0, 3, "196"}} << "-242.452"
                                            << "-219226"
                                            << "1000";
        // a couple of 98 N·mm at x = 0 lifts M by 98: M(L) = 98 − 23226; V = −w·L
        QTest::newRow("point load made a couple")
            << QList<Cell> {{false, 0, 0, "モーメント荷重"}} << "-46.452"
            << "-23128"
            << "1000";
        // the point load moved onto the wall goes into it: V = −w·L and M = −w·L²/2 in the beam
        QTest::newRow("point load moved to the wall")
            << QList<Cell> {{false, 0, 1, "1000"}} << "-46.452"
            << "-23226"
            << "1000";
        // the self weight over the half next to the wall only: M = −98·1000 − w·500²/2
        // = −98000 − 5806.5; V = −98 − w·500 = −121.226
        QTest::newRow("self weight over half the span")
            << QList<Cell> {{false, 1, 1, "500"}} << "-121.226"
            << "-103806.5"
            << "1000";
        // a propped cantilever: the pin at x = 0 takes the point load whole, and under w the
        // wall's moment is −w·L²/8 = −5806.5, V there −5·w·L/8 = −29.0325
        QTest::newRow("pin under the free end") << QList<Cell> {{true, 1, 0, "0"}} << "-29.033"
                                                << "-5806.5"
                                                << "1000";
        // fixed at both ends, 98 N at mid-span: −P·L/8 = −12250 and −w·L²/12 = −3871 at both
        // walls, M = −16121 at x = 0 and L alike; V = ±(P + w·L)/2 = ±72.226, first at x = 0
        QTest::newRow("fixed both ends")
            << QList<Cell> {{true, 1, 0, "0"}, {true, 1, 3, "固定"}, {false, 0, 1, "500"}}
            << "72.226"
            << "-16121"
            << "0、1000";
    }

    void editsSolveAgain()
    {
        QFETCH(QList<Cell>, edits);
        for (const Cell &c : edits) {
            if (c.supports && c.row == rows(true))
                Drive::click(Control<QPushButton>(analysisWindow(), "CommandAddSupport"));
            edit(c);
        }
        QTEST(shear(), "shear");
        QTEST(moment(), "moment");
        QTEST(analysisBox(QStringLiteral("最大曲げモーメントの位置 x"))->text(), "momentAt");
        QVERIFY(message().isEmpty());
    }

    // The deflection limit follows the beam: L/250 for the cantilever, L/300 once a pin props it
    // (鋼構造設計規準), so the allowable deflection becomes 1000/300 = 3.333 mm.
    void limitFollowsTheSupports()
    {
        QCOMPARE(analysisBox(QStringLiteral("たわみ制限 L/"))->text(), QStringLiteral("250"));
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandAddSupport"));
        edit({true, 1, 0, "0"});
        QCOMPARE(analysisBox(QStringLiteral("たわみ制限 L/"))->text(), QStringLiteral("300"));
        QCOMPARE(analysisBox(QStringLiteral("許容たわみ"))->text(), QStringLiteral("3.333"));
    }

    void badCell_data()
    {
        QTest::addColumn<Cell>("edit");
        QTest::addColumn<QString>("message");

        // the window names the table, the row as labelled and the column's header without its
        // unit; the file and the command line keep "loads[0].x"
        const QString x = QStringLiteral("荷重 1行目 位置 x / 始点 x₁: ");
        QTest::newRow("not a number") << Cell {false, 0, 1, "abc"} << x + Messages::NotNumber();
        QTest::newRow("too small")
            << Cell {false, 0, 1, "1e-400"} << x + Messages::NumberTooSmall();
        QTest::newRow("too large")
            << Cell {false, 0, 1, QString(400, QLatin1Char('1'))} << x + Messages::NumberTooLarge();
        QTest::newRow("off the beam")
            << Cell {false, 0, 1, "1000.5"} << x + Messages::OutsideBeam();
        // a length typed where a force goes
        QTest::newRow("unit of another quantity") << Cell {false, 0, 3, "5 m"}
                                                  << "荷重 1行目 値: "
                + Messages::UnitOfOtherQuantity().arg("m", QuantityName(Quantity::Force));
        // the row of the self weight is named, not numbered
        QTest::newRow("end left of start")
            << Cell {false, 1, 2, "0"} << "荷重 自重 終点 x₂: " + Messages::LoadEndNotRight();
        QTest::newRow("spring without stiffness")
            << Cell {true, 0, 1, "ばね"} << "支点 1行目 k: " + Messages::NotNumber();
        // the wall made a pin: the beam turns about it
        QTest::newRow("mechanism") << Cell {true, 0, 3, "自由"}
                                   << "支点: " + Messages::Pivot().arg(QStringLiteral("1000"));
    }

    void badCell()
    {
        QFETCH(Cell, edit);
        this->edit(edit);
        QTEST(message(), "message");
        QCOMPARE(QStringList({shear(), moment(), analysisBox(QStringLiteral("安全率"))->text(),
                     analysisBox(QStringLiteral("判定"))->text()}),
            QStringList(4, QString()));
        const QModelIndex marked = table(edit.supports)->model()->index(edit.row, edit.column);
        const bool cellOfTheFault = edit.column != 3 || !edit.supports;
        const bool columnOfStiffness = edit.supports && edit.column == 1;
        if (cellOfTheFault && !columnOfStiffness)
            QVERIFY(marked.data(Qt::BackgroundRole).isValid());
        // put right, the beam is solved again and nothing stays marked
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QStringList({shear(), moment()}), QStringList({"-144.452", "-121226"}));
        QVERIFY(message().isEmpty());
        QVERIFY(!marked.data(Qt::BackgroundRole).isValid());
    }

    // Each kind of change undone gives back the very draft and tables before it, and redone the
    // ones after it; a step keeps only the rows it touched, so this is where it could go wrong.
    void undoRedoRestoresTheDraft_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Cell>("cell");
        QTest::newRow("load value") << Change::Cell << Cell {false, 0, 3, "250"};
        QTest::newRow("load kind") << Change::Cell << Cell {false, 0, 0, "分布荷重"};
        QTest::newRow("self weight's end") << Change::Cell << Cell {false, 1, 2, "600"};
        QTest::newRow("support hold") << Change::Cell << Cell {true, 0, 3, "ばね"};
        QTest::newRow("load added") << Change::AddLoad << Cell {};
        QTest::newRow("row before the last removed") << Change::RemoveSelfWeight << Cell {};
        QTest::newRow("support added") << Change::AddSupport << Cell {};
        QTest::newRow("span typed, one step") << Change::TypedSpan << Cell {};
    }

    void undoRedoRestoresTheDraft()
    {
        QFETCH(Change, change);
        QFETCH(Cell, cell);
        const BeamDraft before = editor()->draft();
        const QStringList shownBefore = texts(false) + texts(true);
        const int steps = editor()->undoStack()->count();
        switch (change) {
        case Change::Cell:
            edit(cell);
            break;
        case Change::AddLoad:
            key(false, Qt::Key_Insert);
            break;
        case Change::RemoveSelfWeight:
            // a row before the last one: the rows after it move up
            key(false, Qt::Key_Insert);
            table(false)->setCurrentIndex(table(false)->model()->index(1, 0));
            key(false, Qt::Key_Delete);
            break;
        case Change::AddSupport:
            key(true, Qt::Key_Insert);
            break;
        case Change::TypedSpan: {
            auto *span = Control<QLineEdit>(analysisWindow(), "TextSpan");
            span->selectAll();
            QTest::keyClicks(span, "1250");
            break;
        }
        }
        const BeamDraft after = editor()->draft();
        const QStringList shownAfter = texts(false) + texts(true);
        QVERIFY(after != before);
        // four keystrokes in one box are one step; the two steps of a row added and removed two
        QCOMPARE(
            editor()->undoStack()->count() - steps, change == Change::RemoveSelfWeight ? 2 : 1);
        for (int i = editor()->undoStack()->count(); i > steps; --i)
            editor()->undoStack()->undo();
        QVERIFY(editor()->draft() == before);
        QCOMPARE(texts(false) + texts(true), shownBefore);
        while (editor()->undoStack()->canRedo())
            editor()->undoStack()->redo();
        QVERIFY(editor()->draft() == after);
        QCOMPARE(texts(false) + texts(true), shownAfter);
    }

    // Many loads at one place are one arrow and one label of their sum, and many at places of
    // their own take no more rows of labels than a few rows' worth: the drawing stays as tall.
    void pictureOfManyLoads_data()
    {
        QTest::addColumn<int>("loads");
        QTest::addColumn<bool>("apart");
        QTest::addColumn<int>("likeLoads");
        QTest::newRow("1000 at one place, as one") << 1000 << false << 1;
        // 100 labels of "98 N" (some 30 px) over 500 px need more rows than the drawing gives
        QTest::newRow("2000 apart, as 1000") << 2000 << true << 1000;
    }

    void pictureOfManyLoads()
    {
        QFETCH(int, loads);
        QFETCH(bool, apart);
        QFETCH(int, likeLoads);
        const auto beam = [apart](int count) {
            Beam beam {6000, 205000, 2e7, {Pin(0), Pin(6000)}, {}};
            for (int i = 0; i < count; ++i)
                beam.loads.push_back(PointLoad {98, apart ? 6000.0 * (i + 0.5) / count : 1500});
            return beam;
        };
        const QFont font = analysisWindow()->font();
        const FigureNumbers numbers {0, false, {}};
        QCOMPARE(BeamDrawingHeight(font, 600, beam(loads), numbers),
            BeamDrawingHeight(font, 600, beam(likeLoads), numbers));
        // the loads at one place drawn as the single load of their sum, but for its label
        if (!apart) {
            const auto picture = [&](const Beam &b) {
                QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.setFont(font);
                painter.setPen(Qt::black);
                PaintBeam(painter, QRectF(image.rect()), b, numbers);
                return image;
            };
            Beam one = beam(1);
            std::get<PointLoad>(one.loads[0]).force = 98 * loads;
            // under the label's row: 200 px less the drawing's height, halved, and a row
            const QImage many = picture(beam(loads)), single = picture(one);
            const int below = int((200 - BeamDrawingHeight(font, 600, one, numbers)) / 2) + 20;
            QCOMPARE(
                many.copy(0, below, 600, 200 - below), single.copy(0, below, 600, 200 - below));
        }
    }

    // Rows by the buttons and keys; every change one step back and forth.
    void addRemoveUndoRedo()
    {
        key(false, Qt::Key_Insert); // 1000 N at mid-span: M(L) = −121226 − 1000·500
        QCOMPARE(rows(false), 3);
        QCOMPARE(moment(), QStringLiteral("-621226"));
        table(false)->setCurrentIndex(table(false)->model()->index(1, 0));
        key(false, Qt::Key_Delete); // the self weight gone: −98000 − 500000
        QCOMPARE(rows(false), 2);
        QCOMPARE(cell(false, 1, 3), QStringLiteral("1000"));
        QCOMPARE(moment(), QStringLiteral("-598000"));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(
            table(false)->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("自重"));
        QCOMPARE(moment(), QStringLiteral("-621226"));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(false), 2);
        QCOMPARE(moment(), QStringLiteral("-121226"));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(moment(), QStringLiteral("-598000"));
        // Ctrl+Y redoes as well; each key is claimed once, or it would be ambiguous and do nothing
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(moment(), QStringLiteral("-621226"));
        QTest::keyClick(analysisWindow(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(moment(), QStringLiteral("-598000"));
        const QList<QKeySequence> redoKeys
            = analysisWindow()->findChild<QAction *>(QStringLiteral("RedoEdit"))->shortcuts();
        for (const QKeySequence &key : redoKeys)
            QCOMPARE(redoKeys.count(key), 1);

        // L typed key by key is one step: 2000 mm, the point load at x = 0 and the wall at L
        // stay: M = −98·2000
        Drive::click(Control<QPushButton>(analysisWindow(), "CommandRemoveLoad"));
        QCOMPARE(rows(false), 1);
        Drive::editCell(table(true), 0, 0, QStringLiteral("2000"));
        Drive::type(analysisBox(QStringLiteral("スパン L")), QStringLiteral("2000"));
        QCOMPARE(moment(), QStringLiteral("-196000"));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(analysisBox(QStringLiteral("スパン L"))->text(), QStringLiteral("1000"));
        QCOMPARE(message(), "支点 1行目 位置 x: " + Messages::OutsideBeam());
    }

    void linkedAndUnlinked()
    {
        const QString main = QStringLiteral("梁の解析 — メインウィンドウの計算");
        const QString edited = QStringLiteral("梁の解析 — 編集した梁");
        QCOMPARE(analysisWindow()->windowTitle(), main);
        edit({false, 0, 3, "196"});
        QVERIFY(!linked()->isChecked());
        QCOMPARE(analysisWindow()->windowTitle(), edited);

        // a new run leaves the edited beam alone: 20 kg is 196 N, M(L) = −196000 − 23226
        Calculation heavier = WorkedCalculation();
        heavier.load = QStringLiteral("30");
        Calculate(m_window.get(), heavier);
        QCOMPARE(cell(false, 0, 3), QStringLiteral("196"));
        QCOMPARE(moment(), QStringLiteral("-219226"));

        // linked again, the edit set aside: the main window's last run, 294 N, with nothing to
        // undo
        QCOMPARE(
            Modal::answer([&] { Drive::click(linked()); }, {Modal::press(QMessageBox::Discard)}),
            QString());
        QCOMPARE(analysisWindow()->windowTitle(), main);
        QCOMPARE(cell(false, 0, 3), QStringLiteral("294"));
        QCOMPARE(moment(), QStringLiteral("-317226"));
        QTest::keyClick(analysisWindow(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(false, 0, 3), QStringLiteral("294"));
    }

    // The beam through its file: written whole by Ctrl+S, which asks for a name the first time,
    // and taken back by Ctrl+O; the title names the file.
    void saveAndOpen()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beam.sorvek"));
        edit({false, 0, 3, "196"});
        QCOMPARE(pressed(Qt::Key_S, {Modal::choose(folder.filePath(QStringLiteral("beam")))}),
            QString());
        QCOMPARE(analysisWindow()->windowTitle(), QStringLiteral("梁の解析 — beam.sorvek"));
        activate();
        const DecodedBeamFile saved = ReadBack(path);
        QCOMPARE(saved.error, QString());
        QCOMPARE(saved.file.beam.loads.size(), 2u);
        QCOMPARE(std::get<PointLoad>(saved.file.beam.loads[0]).force, 196.0);
        QCOMPARE(saved.file.sectionModulus, std::optional(2000.0)); // 30·20²/6
        QCOMPARE(saved.file.strength, std::optional(245.0));

        // saved, the beam opens again without a question; edited, it is asked about first
        edit({false, 0, 3, "500"});
        QCOMPARE(pressed(Qt::Key_O, {Modal::press(QMessageBox::Discard), Modal::choose(path)}),
            QString());
        QCOMPARE(cell(false, 0, 3), QStringLiteral("196"));
        QCOMPARE(moment(), QStringLiteral("-219226"));
        QCOMPARE(analysisBox(QStringLiteral("材料の強さ"))->text(), QStringLiteral("245"));
    }

    // 編集 holds the keys' commands and adds and removes the rows of the table last in use;
    // 閉じる (Ctrl+W) hides the window with its beam.
    void editMenu()
    {
        auto *menu = analysisWindow()->findChild<QMenu *>(QStringLiteral("MenuEdit"));
        QVERIFY(menu);
        QStringList commands;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                commands << action->text().section(u' ', 0, 0);
        }
        QCOMPARE(commands,
            (QStringList {
                "元に戻す", "やり直し", "行を追加", "行を削除", "値をコピー", "断面を選定..."}));
        const auto trigger = [&](const char *name) {
            analysisWindow()->findChild<QAction *>(QString::fromLatin1(name))->trigger();
        };
        // the focus in a table, or in the cell it edits
        const auto focused = [&](bool supports) {
            QWidget *focus = QApplication::focusWidget();
            return focus == table(supports) || table(supports)->isAncestorOf(focus);
        };
        activate();
        table(true)->setFocus();
        QTRY_VERIFY(focused(true));
        trigger("MenuAddRow");
        QCOMPARE(rows(true), 2);
        QCOMPARE(rows(false), 2);
        table(false)->setFocus();
        QTRY_VERIFY(focused(false));
        trigger("MenuAddRow");
        QCOMPARE(rows(false), 3);
        trigger("MenuRemoveRow");
        QCOMPARE(rows(false), 2);
        trigger("UndoEdit");
        QCOMPARE(rows(false), 3);

        QTest::keyClick(analysisWindow(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!analysisWindow()->isVisible());
    }

    // An edited beam is not replaced, by a file or by the main window's, nor the program ended,
    // without a question: キャンセル keeps it and the window, 保存 writes it first.
    void asksBeforeSettingAside()
    {
        QTemporaryDir folder;
        edit({false, 0, 3, "196"});
        QString asked;
        QCOMPARE(pressed(Qt::Key_O, {Modal::read(asked, QMessageBox::Cancel)}), QString());
        QCOMPARE(asked, Messages::SaveChanges());
        QCOMPARE(cell(false, 0, 3), QStringLiteral("196"));
        QCOMPARE(
            Modal::answer([&] { Drive::click(linked()); }, {Modal::press(QMessageBox::Cancel)}),
            QString());
        QVERIFY(!linked()->isChecked());
        QCOMPARE(cell(false, 0, 3), QStringLiteral("196"));
        QCOMPARE(Modal::answer([&] { m_window->close(); }, {Modal::press(QMessageBox::Cancel)}),
            QString());
        QVERIFY(m_window->isVisible());

        // saved first, then the program may end without a further question
        const QString path = folder.filePath(QStringLiteral("kept.sorvek"));
        QCOMPARE(Modal::answer([&] { m_window->close(); },
                     {Modal::press(QMessageBox::Save), Modal::choose(path)}),
            QString());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(std::get<PointLoad>(ReadBack(path).file.beam.loads[0]).force, 196.0);
    }

    // A beam file names a JIS section by its designation: opened, the section's Z is the
    // table's (H-200×100×5.5×8, JIS G 3192: Zx 181 cm³), and saved again, the name stays.
    void jisSectionInTheBeamFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("h.sorvek"));
        const QString designation = QStringLiteral("H-200×100×5.5×8");
        const SectionResult h = JisSteelSection(designation, BendingAxis::Strong).section;
        BeamFile written;
        written.beam = {3000, 205000, h.I, {FixedEnd(0)}, {PointLoad {1000, 3000}}};
        written.section = designation;
        QCOMPARE(SaveBeamFile(path, written), QString());
        QCOMPARE(pressed(Qt::Key_O, {Modal::choose(path)}), QString());
        const double Z
            = NumberText::toNumber(analysisBox(QStringLiteral("断面係数 Z"))->text()).value_or(0);
        QVERIFY2(qAbs(Z - 181e3) <= 0.5e3,
            qPrintable(analysisBox(QStringLiteral("断面係数 Z"))->text()));

        activate();
        QCOMPARE(pressed(Qt::Key_S), QString());
        QCOMPARE(ReadBack(path).file.section, std::optional(designation));
    }

    // The check group's settings and the title block travel with the beam: opened from a
    // file, shown, and saved back unchanged.
    void checkAndTitleBlockInTheBeamFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("b.sorvek"));
        BeamFile written;
        written.beam = {3000, 205000, 1.81e7, {Pin(0), Pin(3000)}, {PointLoad {1000, 1500}}};
        CheckSettings check;
        check.term = LoadTerm::Short;
        check.F = 235;
        check.lb = 1500;
        check.lbBottom = 3000;
        check.C = 1.75;
        check.limitRatio = 250;
        check.flangeBraced = true;
        check.depth = 200;
        check.flangeArea = 800;
        check.teeRadius = 26.65;
        check.thickness = 12;
        written.check = check;
        written.titleBlock = TitleBlock {QStringLiteral("倉庫棟"), QStringLiteral("G1"), {}, {}, {},
            {}, QStringLiteral("2026/12/20")};
        QCOMPARE(SaveBeamFile(path, written), QString());
        QCOMPARE(pressed(Qt::Key_O, {Modal::choose(path)}), QString());
        QCOMPARE(Control<QComboBox>(analysisWindow(), "ComboTerm")->currentText(),
            QStringLiteral("短期"));
        QCOMPARE(analysisWindow()->titleBlock(), *written.titleBlock);

        activate();
        QCOMPARE(pressed(Qt::Key_S), QString());
        const BeamFile saved = ReadBack(path).file;
        QCOMPARE(saved.check, written.check);
        QCOMPARE(saved.titleBlock, written.titleBlock);
    }

    // The sheet is of the beam the window shows: an edited load stands on it, and so does the
    // note that the values come from the elastic solution. M(L) = −196·1000 − 23226 = −219226
    // N·mm, −0.2192 kN·m to the sheet's 4 figures.
    void sheetOfTheEditedBeam()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        edit({false, 0, 3, "196"});
        QCOMPARE(moment(), QStringLiteral("-219226"));
        const QString sheet = sheetLines().join(QString());
        QVERIFY2(
            sheet.contains(Poppler::squeezed(Messages::SheetExactSolution())), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("-0.2192kN·m")), qPrintable(sheet));
    }

    // A file that is refused leaves the beam shown as it was, and the message names the field.
    void openRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.sorvek"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "sorvek-beam", "version": 1, "length": 1000, "E": 205000,
            "I": 1e6, "supports": [{"x": 0, "vertical": "fixed", "rotation": "fixed"}],
            "loads": [{"type": "point", "x": 1200, "force": 10}]})");
        file.close();
        QString text;
        QCOMPARE(pressed(Qt::Key_O, {Modal::choose(path), Modal::read(text)}), QString());
        QVERIFY2(text.contains("loads[0].x: " + Messages::OutsideBeam()), qPrintable(text));
        QCOMPARE(moment(), QStringLiteral("-121226"));
        QVERIFY(linked()->isChecked());
    }

    // Every cell editor keeps the rules: a wheel over a closed list picks nothing.
    void cellEditorsFollowTheInputRules()
    {
        QTableView *supports = table(true);
        supports->setFocus();
        supports->setCurrentIndex(supports->model()->index(0, 1));
        QTest::keyClick(supports, Qt::Key_F2);
        auto *list = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(list);
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QCOMPARE(list->currentText(), QStringLiteral("固定"));
        QTest::keyClick(list, Qt::Key_Escape);
        QCOMPARE(cell(true, 0, 1), QStringLiteral("固定"));
        QTest::keyClick(supports, Qt::Key_F2);
        QTest::keyClick(supports, Qt::Key_Right);
        QTest::keyClick(supports, Qt::Key_F2);
        supports->setCurrentIndex(supports->model()->index(0, 0));
        QTest::keyClick(supports, Qt::Key_F2);
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
    }
};

QTEST_MAIN(TestBeamEditor)
#include "tst_beameditor.moc"
