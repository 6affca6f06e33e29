// The analysis window's redraw after "実行": handing it the worked case and painting it; and one
// edit in its load table, solved again and drawn: curves, values and the beam.
// Run: QT_QPA_PLATFORM=offscreen bench_analysis   (target: under 16 ms, with 10 combinations too;
// with 1000 loads too, and under 8 ms with 100)
#include "bench/manyloads.h"
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/programsettings.h"
#include "core/record.h"
#include "core/sections.h"
#include "io/beamfile.h"
#include "tests/common/ownsettings.h"
#include "tools/residentmemory.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/fonts.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>

// Counts the paint events of a widget.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// One action on the load table, each a frame: its value typed (98 and 196 N in turn), a row
// added and then removed, the last edit undone and then redone, or the beam's file opened again
// from the recent files.
enum class TableAction { Edit, Add, Undo, Open };

class BenchAnalysis : public QObject {
    Q_OBJECT

    QHash<int, double> m_baseline; // each action's median milliseconds with one load

    frmAnalysis m_window;
    CalculationRecord m_record;
    CalculationRecord m_heavier; // another beam, so that every redraw changes the curves
    bool m_heavy = false; // the load table holds 196 N, not 98

    // The first load's value typed into its cell, 98 and 196 N in turn, each edit timed as a frame
    // the event loop makes: the charts' layouts, then the paint of all that the edit made dirty,
    // and no more; a full repaint() would paint every chart a second time. The moment plot must
    // be painted after every edit.
    void timeEdits()
    {
        QAbstractItemModel *loads
            = m_window.findChild<QTableView *>(QStringLiteral("TableLoads"))->model();
        const QModelIndex value = loads->index(0, 3);
        PaintCounter painted(
            m_window.findChild<QAbstractScrollArea *>(QStringLiteral("Plot4"))->viewport());
        int edits = 0;
        QBENCHMARK
        {
            // on from the last run's value, so that every edit changes it
            m_heavy = !m_heavy;
            loads->setData(value, m_heavy ? QStringLiteral("196") : QStringLiteral("98"));
            ++edits;
            QCoreApplication::processEvents();
        }
        QCOMPARE(painted.count, edits);
    }

    // A 6 m beam on two pins carrying count loads of G spread along it, each third one
    // distributed, every load at a place of its own.
    CalculationRecord showLoads(int count)
    {
        const CaseLoads loading = ManyLoads(count);
        CalculationRecord record = m_record;
        record.loading = loading;
        record.beam = LoadedBeam({6000, 205000, 2e7, {Pin(0), Pin(6000)}, {}}, loading);
        // an edit has let go of the main window's calculation: taken up again, the edits given up
        // without the question whether to save them
        editor()->undoStack()->setClean();
        m_window.findChild<QCheckBox *>(QStringLiteral("CheckLinked"))->setChecked(true);
        m_window.showCalculation(record, {});
        QCoreApplication::processEvents();
        return record;
    }

    BeamEditor *editor() { return m_window.findChild<BeamEditor *>(); }

private slots:
    void initTestCase()
    {
        UseOwnSettings();
        InstallJapaneseFonts();
        m_record.input.sectionI = 20000;
        m_record.loadCase = *FindByText(LoadCases(), QStringLiteral("片持梁集中荷重"));
        m_record.load = 10;
        m_record.span = 1000;
        m_record.modulus = 210000;
        m_record.selfWeight = 4.74;
        m_record.material = *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400"));
        m_record.section
            = SolidRectangleSection(QStringLiteral("30"), QStringLiteral("20")).section;
        m_record.beam = CalculatedBeam(m_record);
        m_heavier = m_record;
        m_heavier.load = 25;
        m_heavier.beam = CalculatedBeam(m_heavier);
        m_window.resize(1280, 1024);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_window.showCalculation(m_record, {});
        QCoreApplication::processEvents();
    }

    // The new curves drawn into the window's backing store, as the screen would show them.
    void redrawAfterRun()
    {
        int i = 0;
        QBENCHMARK
        {
            m_window.showCalculation(++i % 2 ? m_heavier : m_record, {});
            QCoreApplication::sendPostedEvents(); // the charts' layout
            m_window.repaint();
        }
    }

    // The point load's value typed into its cell, 98 and 196 N in turn.
    void redrawAfterEdit() { timeEdits(); }

    // The same edit on a two-span floor beam of G, P, S, W and K checked for 10 combinations of
    // the designer's own (target: one frame, 16 ms).
    void redrawAfterEditOfCombinations()
    {
        CaseLoads loading;
        for (const CaseKind kind : {CaseKind::Snow, CaseKind::Wind, CaseKind::Seismic})
            loading.cases.push_back(NewCase(kind, loading.cases));
        loading.loads = {{PointLoad {98, 1500}, "G"}};
        for (std::size_t i = 0; i < loading.cases.size(); ++i) {
            const double w = 0.5 + double(i);
            loading.loads.push_back({DistributedLoad {0, 8000, w, w}, loading.cases[i].name});
        }
        std::vector<Combination> combinations;
        for (int i = 0; i < 10; ++i)
            combinations.push_back({QStringLiteral("C%1").arg(i + 1),
                i % 2 ? LoadTerm::Short : LoadTerm::Long,
                {{"G", 1}, {"P", 1}, {"S", 0.1 * i}, {"W", i % 3 ? 1.0 : -1.0}, {"K", 0.2 * i}}});
        loading.combinations = combinations;
        CalculationRecord record = m_record;
        record.section
            = JisSteelSection(QStringLiteral("H-300×150×6.5×9"), BendingAxis::Strong).section;
        record.loading = loading;
        record.beam = LoadedBeam(
            {8000, 205000, record.section->I, {Pin(0), Pin(4000), Pin(8000)}, {}}, loading);
        m_window.showCalculation(record, {});
        QCoreApplication::processEvents();
        timeEdits();
    }

    void tableActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("loads");
        const std::pair<const char *, TableAction> actions[] {{"edit", TableAction::Edit},
            {"add", TableAction::Add}, {"undo", TableAction::Undo}, {"open", TableAction::Open}};
        for (const auto &[name, action] : actions) {
            for (const int loads : {1, 100, 1000})
                QTest::addRow("%s %d loads", name, loads) << int(action) << loads;
        }
    }

    // Each action as the event loop makes its frame, and its median as a ratio to the same
    // action's with one load, measured first in the same run.
    void tableActions()
    {
        QFETCH(int, action);
        QFETCH(int, loads);
        const CalculationRecord record = showLoads(loads);
        QAbstractItemModel *model
            = m_window.findChild<QTableView *>(QStringLiteral("TableLoads"))->model();
        QUndoStack *undo = editor()->undoStack();
        auto *add = m_window.findChild<QPushButton *>(QStringLiteral("CommandAddLoad"));
        auto *remove = m_window.findChild<QPushButton *>(QStringLiteral("CommandRemoveLoad"));
        QCOMPARE(model->rowCount(), loads);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beam.sorvek"));
        if (TableAction(action) == TableAction::Open) {
            QVERIFY(SaveBeamFile(path, BeamFileOf(record.beam, record)).isEmpty());
            ProgramSettings().setValue(QStringLiteral("recentFiles"), QStringList {path});
        }
        auto *recent = m_window.findChild<QMenu *>(QStringLiteral("MenuRecentFiles"));
        if (TableAction(action) == TableAction::Undo) {
            model->setData(model->index(0, 3), QStringLiteral("150"));
            QCoreApplication::processEvents();
        }
        std::vector<double> times;
        int i = 0;
        QBENCHMARK
        {
            QElapsedTimer timer;
            timer.start();
            const bool odd = ++i % 2;
            switch (TableAction(action)) {
            case TableAction::Edit:
                model->setData(
                    model->index(0, 3), odd ? QStringLiteral("196") : QStringLiteral("98"));
                break;
            case TableAction::Add:
                (odd ? add : remove)->click();
                break;
            case TableAction::Undo:
                odd ? undo->undo() : undo->redo();
                break;
            case TableAction::Open:
                emit recent->aboutToShow();
                recent->findChild<QAction *>(QStringLiteral("MenuRecentFile1"))->trigger();
                break;
            }
            QCoreApplication::processEvents();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::ranges::sort(times);
        const double median = times[times.size() / 2];
        if (loads == 1)
            m_baseline[action] = median;
        qInfo("median %.2f ms a frame, %.2f times the frame with one load", median,
            median / m_baseline.value(action, median));
    }

    // The memory 400 edits of a value at 1000 loads keep for undo (target: under 5 MiB).
    void memoryOfEdits()
    {
        showLoads(1000);
        QAbstractItemModel *model
            = m_window.findChild<QTableView *>(QStringLiteral("TableLoads"))->model();
        // the caches of drawing and measuring filled before the count starts
        for (int i = 0; i < 10; ++i) {
            model->setData(model->index(0, 3), QString::number(100 + i));
            QCoreApplication::processEvents();
        }
        const double before = ResidentMegabytes();
        for (int i = 0; i < 400; ++i) {
            model->setData(model->index(i % 50, 3), QString::number(200 + i));
            QCoreApplication::processEvents();
        }
        const double grown = ResidentMegabytes() - before;
        qInfo("resident memory grew %.1f MiB over 400 edits", grown);
        QTest::setBenchmarkResult(grown * 1024 * 1024, QTest::BytesAllocated);
    }
};

QTEST_MAIN(BenchAnalysis)
#include "bench_analysis.moc"
