#include "core/choices.h"
#include "core/loading.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/record.h"
#include "core/selection.h"
#include "core/selfweight.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// The lightest JIS size of a beam, worked out by hand from the published properties of JIS G 3192
// (JFE Steel's table of H sections: A, Ix, Zx, and the unit mass 0.785 kg/m per cm²) and the
// closed forms of the beam. Every beam is of 建築構造用SN400B (E 205000 N/mm², F 235 N/mm²), its
// compression flange braced along its length, so that fb = ft = F/1.5 = 156.67 N/mm² long-term
// (鋼構造許容応力度設計規準 5.1); the deflection limit is L/300.

namespace {

// w of a size in N/mm: its mass per metre × 9.8 / 1000.
constexpr double Gravity = 9.8;

struct Span {
    double length;
    int spans; // of equal length, pinned at each end
};

// A beam of `spans` equal spans under G and P (N/mm) over its length, with no section yet.
CalculationRecord BeamOf(Span span, double g, double p)
{
    const double L = span.length * span.spans;
    Beam frame {L, 205000, 1, {}, {}};
    for (int i = 0; i <= span.spans; ++i)
        frame.supports.push_back(Pin(span.length * i));
    CaseLoads loading;
    loading.loads.push_back({DistributedLoad {0, L, g, g}, QStringLiteral("G")});
    if (p > 0)
        loading.loads.push_back({DistributedLoad {0, L, p, p}, QStringLiteral("P")});
    CalculationRecord record;
    record.input.digits = 3;
    record.materialText = QStringLiteral("建築構造用SN400B");
    record.material = *FindByText(Materials(), record.materialText);
    record.beam = LoadedBeam(frame, loading);
    record.loading = loading;
    return record;
}

AnalysisSettings Braced()
{
    AnalysisSettings settings;
    settings.check.flangeBraced = true;
    return settings;
}

const SelectionCandidate &Named(const SectionSelection &selection, const QString &designation)
{
    const auto found
        = std::ranges::find(selection.candidates, designation, &SelectionCandidate::designation);
    if (found == selection.candidates.end())
        qFatal("%s is not among the candidates", qPrintable(designation));
    return *found;
}

// The properties the tables list agree with those of a size's contour within 0.5 %.
bool Near(double value, double expected)
{
    return std::abs(value - expected) <= 0.01 * expected;
}

} // namespace

Q_DECLARE_METATYPE(Span)

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void lightest_data()
    {
        QTest::addColumn<Span>("span");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("p");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<double>("largestDepth"); // 0: none
        QTest::addColumn<double>("largestRatio"); // 0: none
        QTest::addColumn<QString>("lightest");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("governingRow");
        QTest::addColumn<QString>("lighter"); // the size just lighter, which fails
        QTest::addColumn<double>("lighterRatio");
        QTest::addColumn<QString>("lighterRow");
        const QStringList narrow {QStringLiteral("h-narrow")};
        // A simple span of 6000 mm under G 10 N/mm, M = wL²/8, δ = 5wL⁴/(384EI), δ/(L/300):
        // H-298×149×5.5×8 (40.80 cm², 32.0 kg/m, Ix 6320 cm⁴, Zx 424 cm³): w = 10.314 N/mm,
        //   M = 46.41 kN·m, σ = 109.5 N/mm², 109.5/156.67 = 0.699; δ = 13.43 mm, 0.672.
        // H-250×125×6×9 (36.97 cm², 29.0 kg/m, Ix 3960 cm⁴, Zx 317 cm³): w = 10.284 N/mm,
        //   σ = 146.0 N/mm², 0.932; δ = 21.38 mm against 20 mm, 1.069: its deflection fails.
        QTest::newRow("simple span")
            << Span {6000, 1} << 10.0 << 0.0 << narrow << 0.0 << 0.0 << "H-298×149×5.5×8" << 0.699
            << Messages::CheckBending() << "H-250×125×6×9" << 1.069 << Messages::CheckDeflection();
        // At most 0.65: H-298×149×5.5×8's 0.699 is beyond; H-300×150×6.5×9 (46.78 cm², 36.7
        // kg/m, Ix 7210 cm⁴, Zx 481 cm³): w = 10.360 N/mm, σ = 96.92 N/mm², 0.619; δ = 11.83
        // mm, 0.591.
        QTest::newRow("largest ratio")
            << Span {6000, 1} << 10.0 << 0.0 << narrow << 0.0 << 0.65 << "H-300×150×6.5×9" << 0.619
            << Messages::CheckBending() << "H-298×149×5.5×8" << 0.699 << Messages::CheckBending();
        // At most 260 mm deep, of the narrow and medium tables: H-244×175×7×11 (55.49 cm², 43.6
        // kg/m, Ix 6040 cm⁴, Zx 495 cm³): w = 10.427 N/mm, δ = 14.21 mm, 0.711; σ = 94.79
        // N/mm², 0.605. Just lighter, H-194×150×6×9 (38.11 cm², 29.9 kg/m, Ix 2630 cm⁴):
        // w = 10.293 N/mm, δ = 32.22 mm, 1.611.
        QTest::newRow("largest depth")
            << Span {6000, 1} << 10.0 << 0.0
            << QStringList {QStringLiteral("h-narrow"), QStringLiteral("h-medium")} << 260.0 << 0.0
            << "H-244×175×7×11" << 0.711 << Messages::CheckDeflection() << "H-194×150×6×9" << 1.611
            << Messages::CheckDeflection();
        // Two spans of 5000 mm under G 12 and P 8 N/mm, long-term G + P = 20 N/mm and w of the
        // size: M = wL²/8 over the middle support (hogging, the bottom flange compressed),
        // above 9wL²/128 in the spans.
        // H-298×149×5.5×8: w = 20.314 N/mm, M = 63.48 kN·m, σ = 149.7 N/mm², 0.956; δ =
        //   wL⁴/(185EI) = 5.30 mm, 0.318.
        // H-250×125×6×9: w = 20.284 N/mm, M = 63.39 kN·m, σ = 200.0 N/mm², 1.276.
        const QString hogging
            = Messages::CheckOfPart().arg(Messages::CheckBending(), Messages::NegativeMoment());
        QTest::newRow("two spans")
            << Span {5000, 2} << 12.0 << 8.0 << narrow << 0.0 << 0.0 << "H-298×149×5.5×8" << 0.956
            << hogging << "H-250×125×6×9" << 1.276 << hogging;
    }
    void lightest()
    {
        QFETCH(Span, span);
        QFETCH(double, g);
        QFETCH(double, p);
        QFETCH(double, largestDepth);
        QFETCH(double, largestRatio);
        QFETCH(QString, lightest);
        QFETCH(double, ratio);
        QFETCH(QString, governingRow);
        QFETCH(QString, lighter);
        QFETCH(double, lighterRatio);
        QFETCH(QString, lighterRow);
        SelectionLimits limits;
        QFETCH(QStringList, families);
        limits.families = families;
        if (largestDepth > 0)
            limits.largestDepth = largestDepth;
        if (largestRatio > 0)
            limits.largestRatio = largestRatio;
        const SectionSelection selection = SelectSection(BeamOf(span, g, p), Braced(), limits);

        QVERIFY(selection.lightest >= 0);
        const SelectionCandidate &best = selection.candidates[std::size_t(selection.lightest)];
        QCOMPARE(best.designation, lightest);
        QVERIFY2(Near(best.ratio, ratio), qPrintable(QString::number(best.ratio)));
        QCOMPARE(best.governingRow, governingRow);
        QCOMPARE(best.governing, QStringLiteral("長期"));
        // every size lighter fails, the one just lighter for the reason worked out above
        for (int i = 0; i < selection.lightest; ++i)
            QVERIFY2(!selection.candidates[std::size_t(i)].ok,
                qPrintable(selection.candidates[std::size_t(i)].designation));
        const SelectionCandidate &failing = Named(selection, lighter);
        QVERIFY(!failing.ok);
        QVERIFY(failing.reason.isEmpty());
        QVERIFY2(Near(failing.ratio, lighterRatio), qPrintable(QString::number(failing.ratio)));
        QCOMPARE(failing.governingRow, lighterRow);
        QCOMPARE(selection.candidates[std::size_t(selection.lightest - 1)].designation, lighter);

        // by mass, then depth, nothing deeper than asked, and only the families asked for
        for (std::size_t i = 1; i < selection.candidates.size(); ++i) {
            const SelectionCandidate &a = selection.candidates[i - 1], &b = selection.candidates[i];
            QVERIFY(a.mass < b.mass || (a.mass == b.mass && a.depth <= b.depth));
        }
        for (const SelectionCandidate &c : selection.candidates) {
            QVERIFY(families.contains(c.family));
            if (limits.largestDepth)
                QVERIFY2(c.depth <= *limits.largestDepth, qPrintable(c.designation));
        }
    }

    // A beam of no material has no F: no size can be checked, and none is chosen.
    void uncheckable()
    {
        CalculationRecord record = BeamOf({6000, 1}, 10, 0);
        record.materialText.clear();
        record.material.reset();
        const SectionSelection selection
            = SelectSection(record, Braced(), {{QStringLiteral("channel")}});
        QCOMPARE(selection.lightest, -1);
        QVERIFY(!selection.candidates.empty());
        for (const SelectionCandidate &c : selection.candidates) {
            QVERIFY(!c.ok);
            QVERIFY2(!c.reason.isEmpty(), qPrintable(c.designation));
        }
    }

    // The tables by the names of their files, each size in the one that lists it.
    void familyKeys_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("family");
        QTest::newRow("wide") << "H-200x200x8x12"
                              << "h-wide";
        QTest::newRow("medium") << "H-194×150×6×9"
                                << "h-medium";
        QTest::newRow("narrow") << "H-200×100×5.5×8"
                                << "h-narrow";
        QTest::newRow("none") << "H-300x150" << QString();
    }
    void familyKeys()
    {
        QFETCH(QString, designation);
        QFETCH(QString, family);
        QCOMPARE(FamilyKeyOf(designation).value_or(QString()), family);
    }

    // The self weight follows the size: 0.785 kg/m per cm² × 9.8 / 1000 in N/mm, once.
    void selfWeightFollowsTheSection()
    {
        // H-200×100×5.5×8: 26.67 cm², 20.94 kg/m, 0.2052 N/mm; H-300×150×6.5×9: 46.78 cm²,
        // 36.72 kg/m, 0.3599 N/mm
        const SectionResult small
            = JisSteelSection(QStringLiteral("H-200×100×5.5×8"), BendingAxis::Strong).section;
        const SectionResult large
            = JisSteelSection(QStringLiteral("H-300×150×6.5×9"), BendingAxis::Strong).section;
        QVERIFY(Near(SelfWeightIntensity(small), 26.67 * 0.785 * Gravity / 1000));
        CalculationRecord record = WithSection(BeamOf({6000, 1}, 10, 0), small);
        record = WithSection(record, large);
        QCOMPARE(record.section->designation, large.designation);
        QCOMPARE(record.beam.I, large.I);
        std::vector<DesignLoad> weights;
        std::ranges::copy_if(
            record.loading->loads, std::back_inserter(weights), &DesignLoad::selfWeight);
        QCOMPARE(weights.size(), std::size_t(1));
        const auto &w = std::get<DistributedLoad>(weights.front().value);
        QVERIFY(Near(w.start, 46.78 * 0.785 * Gravity / 1000));
        QCOMPARE(w.end, w.start);
        QCOMPARE(w.to, 6000.0);
        QCOMPARE(weights.front().loadCase, QStringLiteral("G"));
        // the beam solved carries the loads: G 10 N/mm and the weight
        QCOMPARE(record.beam.loads.size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
