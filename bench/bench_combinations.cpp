// Every combination of a beam of many loads by case, with pattern loading: the solve of each
// case, every combination's extremes and checks, and the envelope, as one edit asks for them.
// Run: bench_combinations   (target: 20 combinations of 6 cases, 1,000 loads, 5 supports and
// pattern loading over 4 spans within 20 ms)
#include "core/analysis.h"
#include "core/choices.h"
#include "core/record.h"
#include "core/sections.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A 12 m H-400×200×8×13 of SS400 on five pins, four spans of 3 m, with `count` loads, a third
// each of point forces, couples and partial uniform loads, dealt in turn to the cases G, P, S,
// W, K and X.
CalculationRecord Record(int count)
{
    constexpr double L = 12000;
    CalculationRecord record;
    record.input.digits = 3;
    record.section = JisSteelSection(QStringLiteral("H-400×200×8×13"), BendingAxis::Strong).section;
    record.materialText = QStringLiteral("一般構造用鋼SS400");
    record.material = *FindByText(Materials(), record.materialText);
    CaseLoads loading;
    for (const CaseKind kind : {CaseKind::Snow, CaseKind::Wind, CaseKind::Seismic, CaseKind::Other})
        loading.cases.push_back(NewCase(kind, loading.cases));
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        const double x = L * random.generateDouble();
        const QString loadCase = loading.cases[std::size_t(i) % loading.cases.size()].name;
        switch (i % 3) {
        case 0:
            loading.loads.push_back({PointLoad {8000 * random.generateDouble(), x}, loadCase});
            break;
        case 1:
            loading.loads.push_back(
                {MomentLoad {3e6 * random.generateDouble() - 1.5e6, x}, loadCase});
            break;
        default:
            loading.loads.push_back(
                {DistributedLoad {x, x + (L - x) * random.generateDouble(), 2, 2}, loadCase});
        }
    }
    loading.pattern = true;
    // 20 combinations: long and short terms of every mix of the cases with factors 0.35 to 1.5
    std::vector<Combination> combinations;
    for (int i = 0; i < 20; ++i) {
        Combination c {QStringLiteral("C%1").arg(i + 1), i % 2 ? LoadTerm::Short : LoadTerm::Long,
            {{"G", 1}, {"P", 1}}};
        for (std::size_t k = 2; k < loading.cases.size(); ++k) {
            if ((i >> (k - 2)) & 1)
                c.factors.emplace_back(loading.cases[k].name, 0.35 + 0.05 * double(i));
        }
        combinations.push_back(c);
    }
    loading.combinations = combinations;
    Beam frame {
        L, 205000, record.section->I, {Pin(0), Pin(3000), Pin(6000), Pin(9000), Pin(L)}, {}};
    record.beam = LoadedBeam(frame, loading);
    record.loading = loading;
    return record;
}

} // namespace

class BenchCombinations : public QObject {
    Q_OBJECT

private slots:
    void analyse_data()
    {
        QTest::addColumn<int>("count");
        for (const int count : {100, 1000})
            QTest::newRow(qPrintable(QStringLiteral("%1 loads").arg(count))) << count;
    }
    void analyse()
    {
        QFETCH(int, count);
        const CalculationRecord record = Record(count);
        AnalysisSettings settings;
        settings.check.lb = 1000;
        BeamAnalysis analysis;
        QBENCHMARK
        {
            analysis = AnalyseBeam(record, settings);
        }
        QCOMPARE(analysis.combinations.size(), std::size_t(20));
        QCOMPARE(analysis.combinations.front().patternStretches, 4); // P on or off on each span
        QVERIFY(analysis.member.check.ok());
    }
};

QTEST_APPLESS_MAIN(BenchCombinations)
#include "bench_combinations.moc"
