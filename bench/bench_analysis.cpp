// The analysis window's redraw after "実行": handing it the worked case and painting it; and one
// edit in its load table, solved again and drawn: curves, values and the beam.
// Run: QT_QPA_PLATFORM=offscreen bench_analysis   (target: under 16 ms, with 10 combinations too)
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/record.h"
#include "core/sections.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/fonts.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTableView>
#include <QtTest>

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

class BenchAnalysis : public QObject {
    Q_OBJECT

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

private slots:
    void initTestCase()
    {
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
};

QTEST_MAIN(BenchAnalysis)
#include "bench_analysis.moc"
