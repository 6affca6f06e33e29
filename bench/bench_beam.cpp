#include "bench/manyloads.h"
#include "core/analysis.h"
#include "core/beam.h"
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/record.h"
#include "core/sections.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A 5.5 m steel beam on five supports, a fixed end, two pins and two springs, carrying `count`
// loads, a third each of point forces, couples and trapezoids at random places.
Beam MixedBeam(int count)
{
    constexpr double L = 5500;
    Beam beam {L, 205000, 23500000,
        {FixedEnd(0), Pin(1500), {2750, {Hold::Spring, 800}, {Hold::Free}}, Pin(4000),
            {L, {Hold::Spring, 500}, {Hold::Spring, 1e9}}},
        {}};
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        const double x = L * random.generateDouble();
        switch (i % 3) {
        case 0:
            beam.loads.push_back(PointLoad {8000 * random.generateDouble() - 2000, x});
            break;
        case 1:
            beam.loads.push_back(MomentLoad {3e6 * random.generateDouble() - 1.5e6, x});
            break;
        default:
            beam.loads.push_back(DistributedLoad {
                x, x + (L - x) * random.generateDouble(), 4 * random.generateDouble(), -1});
        }
    }
    return beam;
}

void AddCounts()
{
    QTest::addColumn<int>("count");
    for (const int count : {10, 100, 1000, 10000})
        QTest::newRow(qPrintable(QStringLiteral("%1 loads").arg(count))) << count;
}

// count spans of 1 m on alternate pins and fixed supports, a point load in each (the many
// supports), or one simply supported span of count metres with the same loads (the many loads).
Beam Spans(int count, bool supported)
{
    Beam beam {count * 1000.0, 205000, 23500000, {}, {}};
    for (int i = 0; i <= count; ++i) {
        if (supported || i == 0 || i == count)
            beam.supports.push_back(i % 2 ? Pin(i * 1000.0) : FixedEnd(i * 1000.0));
    }
    for (int i = 0; i < count; ++i)
        beam.loads.push_back(PointLoad {1000, i * 1000.0 + 500});
    return beam;
}

} // namespace

// The beam along its length: the design's worked case, a 30 × 20 mm SS400 bar as a cantilever
// with 10 kg at its tip and its own 4.74 kg, and beams of many loads, whose solving, extremes
// and samples must grow no faster than n log n.
class BenchBeam : public QObject {
    Q_OBJECT

private slots:
    void solveAndSample();
    void mixedLoads_data() { AddCounts(); }
    void mixedLoads();
    void extremes_data() { AddCounts(); }
    void extremes();
    void supports_data();
    void supports();
    void analysis_data();
    void analysis();

private:
    double m_perLoad = 0; // ms a load of the whole analysis at 1,000 loads
};

void BenchBeam::solveAndSample()
{
    const LoadCaseInfo &loadCase = *FindByText(LoadCases(), QStringLiteral("片持梁集中荷重"));
    const DesignInputs inputs {10, 1000, 210000, 20000, 4.74};
    std::vector<BeamPoint> points;
    BeamExtremes extremes;
    QBENCHMARK
    {
        const std::optional<BeamSolution> solution = Solve(DesignBeam(loadCase, inputs));
        points = Sample(*solution, 1000);
        extremes = FindExtremes(*solution);
    }
    QCOMPARE(points.size(), std::size_t(1000));
    QCOMPARE(qRound(extremes.deflection.value * 1000), 9160);
}

// Solve, extremes and 1,000 samples, as the analysis window does on each edit.
void BenchBeam::mixedLoads()
{
    QFETCH(int, count);
    const Beam beam = MixedBeam(count);
    std::vector<BeamPoint> points;
    BeamExtremes extremes;
    QBENCHMARK
    {
        const std::optional<BeamSolution> solution = Solve(beam);
        points = Sample(*solution, 1000);
        extremes = FindExtremes(*solution);
    }
    QCOMPARE(points.size(), std::size_t(1000));
    QVERIFY(extremes.moment.value != 0);
}

void BenchBeam::extremes()
{
    QFETCH(int, count);
    const std::optional<BeamSolution> solution = Solve(MixedBeam(count));
    QVERIFY(solution);
    BeamExtremes extremes;
    QBENCHMARK
    {
        extremes = FindExtremes(*solution);
    }
    QVERIFY(extremes.deflection.value != 0);
}

// The solve of many supports beside that of as many loads on two: the banded system keeps both
// linear, 20,000 supports within 100 ms.
void BenchBeam::supports_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("supported");
    for (const int count : {10, 100, 1000, 10000, 20000}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 supports").arg(count))) << count << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 loads").arg(count))) << count << false;
    }
}

void BenchBeam::supports()
{
    QFETCH(int, count);
    QFETCH(bool, supported);
    const Beam beam = Spans(count, supported);
    std::optional<BeamSolution> solution;
    QBENCHMARK
    {
        solution = Solve(beam);
    }
    QVERIFY(solution);
}

// The whole analysis the window makes of an edit (solve, every combination, its check), up to
// the beam file's limit of loads; its time a load as a ratio to that at 1,000 loads, which stays
// near 1 where it grows linearly.
void BenchBeam::analysis_data()
{
    QTest::addColumn<int>("count");
    for (const int count : {1000, 3000, 10000, 17000})
        QTest::newRow(qPrintable(QStringLiteral("%1 loads").arg(count))) << count;
}

void BenchBeam::analysis()
{
    QFETCH(int, count);
    CalculationRecord record;
    record.input.sectionI = 2e7;
    record.loadCase = *FindByText(LoadCases(), QStringLiteral("両端支持梁集中荷重"));
    record.span = 6000;
    record.modulus = 205000;
    record.material = *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400"));
    record.section = SolidRectangleSection(QStringLiteral("100"), QStringLiteral("200")).section;
    const CaseLoads loading = ManyLoads(count, true);
    record.loading = loading;
    record.beam = LoadedBeam({6000, 205000, 2e7, {Pin(0), Pin(6000)}, {}}, loading);
    BeamAnalysis analysed;
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    QBENCHMARK
    {
        analysed = AnalyseBeam(record, {});
        ++runs;
    }
    const double perLoad = double(timer.nsecsElapsed()) / 1e6 / runs / count;
    if (count == 1000)
        m_perLoad = perLoad;
    qInfo(
        "%.3f ms, %.2f times the time a load at 1000 loads", perLoad * count, perLoad / m_perLoad);
    QVERIFY(!analysed.parts.empty());
}

QTEST_GUILESS_MAIN(BenchBeam)
#include "bench_beam.moc"
