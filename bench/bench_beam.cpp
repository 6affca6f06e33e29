#include "core/beam.h"
#include "core/choices.h"
#include "core/loadcase.h"

#include <QTest>

// The beam along its length for the design's worked case: a 30 × 20 mm SS400 bar as a
// cantilever with 10 kg at its tip and its own 4.74 kg.
class BenchBeam : public QObject {
    Q_OBJECT

private slots:
    void solveAndSample();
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

QTEST_GUILESS_MAIN(BenchBeam)
#include "bench_beam.moc"
