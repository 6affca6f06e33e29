// The choice of a size over every H section of JIS G 3192 (the wide, medium and narrow tables),
// each checked with its own weight for every combination, as 「断面を選定...」 and --select ask.
// Run: bench_selection   (target: a 3-span beam under G, P and S with the default combinations
// within 50 ms)
#include "core/choices.h"
#include "core/materials.h"
#include "core/record.h"
#include "core/selection.h"

#include <QTest>

namespace {

// Three spans of 6000 mm of 建築構造用SN400B, pinned at each support, under G 8, P 6 and S 3 N/mm
// over the whole length, its compression flanges braced at 2000 mm.
CalculationRecord ThreeSpans()
{
    constexpr double Span = 6000;
    CaseLoads loading;
    loading.cases.push_back(NewCase(CaseKind::Snow, loading.cases));
    const QString snow = loading.cases.back().name;
    for (const auto &[loadCase, w] : {std::pair {DeadCaseName, 8.0},
             std::pair {QStringLiteral("P"), 6.0}, std::pair {snow, 3.0}})
        loading.loads.push_back({DistributedLoad {0, 3 * Span, w, w}, loadCase});
    const Beam frame {3 * Span, 205000, 1, {Pin(0), Pin(Span), Pin(2 * Span), Pin(3 * Span)}, {}};
    CalculationRecord record;
    record.input.digits = 3;
    record.materialText = QStringLiteral("建築構造用SN400B");
    record.material = *FindByText(Materials(), record.materialText);
    record.beam = LoadedBeam(frame, loading);
    record.loading = loading;
    return record;
}

} // namespace

class BenchSelection : public QObject {
    Q_OBJECT

private slots:
    void everyHSection()
    {
        const CalculationRecord record = ThreeSpans();
        AnalysisSettings settings;
        settings.check.lb = 2000;
        SelectionLimits limits;
        limits.families
            = {QStringLiteral("h-wide"), QStringLiteral("h-medium"), QStringLiteral("h-narrow")};
        SectionSelection selection;
        QBENCHMARK
        {
            selection = SelectSection(record, settings, limits);
        }
        QVERIFY(selection.candidates.size() > 50);
        QVERIFY(selection.lightest >= 0);
    }
};

QTEST_APPLESS_MAIN(BenchSelection)
#include "bench_selection.moc"
