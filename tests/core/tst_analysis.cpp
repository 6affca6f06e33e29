#include "core/analysis.h"
#include "core/choices.h"
#include "core/constants.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/record.h"
#include "core/sections.h"

#include <QTest>

#include <cmath>

namespace {

constexpr double L = 1000;
constexpr double E = 210000;
constexpr double I = 20000;

// The worked cantilever: 10 kg at the free end of a 30 × 20 SS400 bar 1000 mm long, its
// self weight 4.74 kg as the main window worked it out.
CalculationRecord Record(const QString &loadCase, bool selfWeightIncluded, bool material,
    const SectionResult &section, qint16 digits = 3)
{
    CalculationRecord record;
    record.input.sectionI = I;
    record.input.digits = digits;
    record.loadCase = *FindByText(LoadCases(), loadCase);
    record.load = 10;
    record.span = L;
    record.modulus = E;
    record.selfWeight = 4.74;
    record.selfWeightIncluded = selfWeightIncluded;
    if (material)
        record.material = *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400"));
    record.section = section;
    record.beam = CalculatedBeam(record);
    return record;
}

SectionResult Rectangle()
{
    return SolidRectangleSection(QStringLiteral("30"), QStringLiteral("20")).section;
}

CalculationRecord WorkedCase()
{
    return Record(QStringLiteral("片持梁集中荷重"), true, true, Rectangle());
}

// A null text stands for a box not typed into.
std::optional<QString> Typed(const QString &text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

} // namespace

Q_DECLARE_METATYPE(SectionResult)
Q_DECLARE_METATYPE(CalculationRecord)

class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    void sectionModulus_data()
    {
        QTest::addColumn<SectionResult>("section");
        QTest::addColumn<double>("expected"); // NaN: no Z

        QTest::newRow("rectangle b·h²/6") << Rectangle() << 2000.0;
        QTest::newRow("hollow rectangle by inner sizes I/(h1/2)")
            << HollowRectangleByInnerSizes("40", "30", "50", "40").section
            << (40.0 * 125000 - 30.0 * 64000) / 12 / 25;
        QTest::newRow("hollow rectangle by thickness I/(h1/2)")
            << HollowRectangleByThickness("40", "50", "5").section
            << (40.0 * 125000 - 30.0 * 64000) / 12 / 25;
        QTest::newRow("round by diameter π·d³/32")
            << SolidRoundSection("20", false).section << DesignPi * 8000 / 32;
        QTest::newRow("round by radius d = 2r")
            << SolidRoundSection("10", true).section << DesignPi * 8000 / 32;
        QTest::newRow("hollow round I/(d1/2)")
            << HollowRoundSection("20", "10").section << DesignPi * (160000 - 10000) / 64 / 10;
        QTest::newRow("typed I") << DirectInputSection("20000").section << qQNaN();
    }

    void sectionModulus()
    {
        QFETCH(SectionResult, section);
        QFETCH(double, expected);

        const std::optional<double> z = SectionModulus(section);
        QCOMPARE(z.has_value(), !std::isnan(expected));
        if (z)
            QVERIFY2(std::abs(*z - expected) <= 1e-12 * expected, qPrintable(QString::number(*z)));
    }

    // The largest values of the worked cantilever against the handbook: a tip load P and the
    // self weight q over the span give V = P + q·L, M = P·L + q·L²/2, θ = P·L²/2EI + q·L³/6EI.
    void workedCaseLargestValues()
    {
        const BeamAnalysis a
            = AnalyseBeam(Record(QStringLiteral("片持梁集中荷重"), true, true, Rectangle(), 6), {});
        const double P = 10 * Gravity;
        const double q = 4.74 * Gravity / L;
        const AnalysisTexts &t = a.texts;
        QCOMPARE(t.shear, RoundedText(-(P + q * L), 6));
        QCOMPARE(t.moment, RoundedText(-(P * L + q * L * L / 2), 6));
        QCOMPARE(t.momentPosition, QStringLiteral("1000"));
        QCOMPARE(
            t.slope, RoundedText((P * L * L / 2 + q * L * L * L / 6) / (E * I) * 180 / M_PI, 6));
        QCOMPARE(t.sectionModulus, QStringLiteral("2000"));
        QCOMPARE(t.strength, QStringLiteral("245"));
        QCOMPARE(t.limitRatio, QStringLiteral("250"));
        QCOMPARE(a.curve.size(), size_t(CurvePoints));
    }

    void checks_data()
    {
        QTest::addColumn<CalculationRecord>("record");
        QTest::addColumn<QString>("z"); // the boxes; a null text: not typed into
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("texts"); // σmax, safety, allowable, verdict
        QTest::addColumn<QString>("message");

        const QString typedNone;
        const SectionResult typedI = DirectInputSection("20000").section;
        const CalculationRecord worked = WorkedCase();
        QTest::newRow("worked case: deflection NG")
            << worked << typedNone << typedNone << typedNone
            << QStringList {"60.613", "4.042", "4", Messages::VerdictDeflectionFails()} << "";
        QTest::newRow("laxer limit: OK")
            << worked << typedNone << typedNone << "100"
            << QStringList {"60.613", "4.042", "10", Messages::VerdictPasses()} << "";
        QTest::newRow("weaker material: stress NG")
            << worked << typedNone << "50"
            << "100" << QStringList {"60.613", "0.825", "10", Messages::VerdictStressFails()} << "";
        QTest::newRow("both NG") << worked << typedNone << "50" << typedNone
                                 << QStringList {"60.613", "0.825", "4",
                                        Messages::VerdictBothFail()}
                                 << "";
        QTest::newRow("equal to the limits passes")
            << worked << typedNone << "60.613"
            << "100" << QStringList {"60.613", "1", "10", Messages::VerdictPasses()} << "";
        QTest::newRow("self weight not added")
            << Record("片持梁集中荷重", false, true, Rectangle()) << typedNone << typedNone
            << typedNone << QStringList {"49", "5", "4", Messages::VerdictDeflectionFails()} << "";
        QTest::newRow("simply supported: L/300, OK")
            << Record("両端支持梁集中荷重", true, true, Rectangle()) << typedNone << typedNone
            << typedNone << QStringList {"15.153", "16.168", "3.333", Messages::VerdictPasses()}
            << "";
        QTest::newRow("typed I with a typed Z")
            << Record("片持梁集中荷重", true, true, typedI) << "1000" << typedNone << typedNone
            << QStringList {"121.226", "2.021", "4", Messages::VerdictDeflectionFails()} << "";
        QTest::newRow("a Z typed for a shape is not read")
            << worked << "1000" << typedNone << typedNone
            << QStringList {"60.613", "4.042", "4", Messages::VerdictDeflectionFails()} << "";
        QTest::newRow("typed I without Z")
            << Record("片持梁集中荷重", true, true, typedI) << typedNone << typedNone << typedNone
            << QStringList {"", "", "4", ""} << Messages::SectionModulusMissing();
        QTest::newRow("typed modulus: no material strength")
            << Record("片持梁集中荷重", true, false, Rectangle()) << typedNone << typedNone
            << typedNone << QStringList {"60.613", "", "4", ""} << Messages::StrengthMissing();
        QTest::newRow("strength emptied")
            << worked << typedNone << "" << typedNone << QStringList {"60.613", "", "4", ""}
            << Messages::StrengthMissing();
        QTest::newRow("limit not a number")
            << worked << typedNone << typedNone << "abc" << QStringList {"60.613", "4.042", "", ""}
            << Messages::LimitRatioMissing();
        QTest::newRow("limit zero")
            << worked << typedNone << typedNone << "0" << QStringList {"60.613", "4.042", "", ""}
            << Messages::LimitRatioMissing();
        // 1000 / 1e-310 = 1e313 lies beyond the largest double, 1.8e308
        QTest::newRow("allowable beyond range")
            << worked << typedNone << typedNone << "1e-310"
            << QStringList {"60.613", "4.042", "", ""} << Messages::OutOfRange();
        // 121226 / 1e-320 = 1.2e325
        QTest::newRow("stress beyond range")
            << Record("片持梁集中荷重", true, true, typedI) << "1e-320" << typedNone << typedNone
            << QStringList {"", "", "4", ""} << Messages::OutOfRange();
        // 1120 kg at the end of 3000 mm: Ymax = 10976·3000³/(3·E·I) + q·3000⁴/(8·E·I) = 23557 mm,
        // beyond L/10, within L/0.1; Mmax = 10976·3000 + q·3000²/2 = 32997678 N·mm with
        // q = 4.74·9.8/3000 N/mm, σmax = Mmax / 2000, safety 1e9 / σmax
        CalculationRecord long3m = worked;
        long3m.load = 1120;
        long3m.span = 3000;
        long3m.beam = CalculatedBeam(long3m);
        QTest::newRow("passing beyond small deflection")
            << long3m << typedNone << "1e9"
            << "0.1"
            << QStringList {"16498.839", "60610.325", "30000",
                   Messages::VerdictBeyondSmallDeflection()}
            << "";
        QTest::newRow("failing beyond small deflection")
            << long3m << typedNone << typedNone << typedNone
            << QStringList {"16498.839", "0.015", "12", Messages::VerdictBothFail()} << "";
    }

    void checks()
    {
        QFETCH(CalculationRecord, record);
        QFETCH(QString, z);
        QFETCH(QString, strength);
        QFETCH(QString, ratio);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);

        const AnalysisSettings settings {Typed(z), Typed(strength), Typed(ratio), {}, {}};
        const BeamAnalysis a = AnalyseBeam(record, settings);
        const AnalysisTexts &t = a.texts;
        QCOMPARE((QStringList {t.stress, t.safety, t.allowableDeflection, t.verdict}), texts);
        QCOMPARE(a.message, message);

        // Checked again after other boxes were typed, nothing of those stays.
        BeamAnalysis again = AnalyseBeam(
            record, {QStringLiteral("1"), QStringLiteral(""), QStringLiteral("1e-310"), {}, {}});
        CheckBeam(again, record, settings);
        const AnalysisTexts &u = again.texts;
        QCOMPARE((QStringList {u.stress, u.safety, u.allowableDeflection, u.verdict}), texts);
        QCOMPARE(again.message, message);
    }

    void beyondSmallDeflection_data()
    {
        QTest::addColumn<double>("deflection");
        QTest::addColumn<bool>("beyond");

        // span 3000 mm: L/10 = 300 mm
        QTest::newRow("L/10 still holds") << 300.0 << false;
        QTest::newRow("upward L/10 still holds") << -300.0 << false;
        QTest::newRow("just beyond") << 300.001 << true;
        QTest::newRow("upward beyond") << -301.0 << true;
        QTest::newRow("24 m") << 24000.0 << true;
        QTest::newRow("not finite") << qInf() << true;
        QTest::newRow("not a number") << qQNaN() << true;
    }

    void beyondSmallDeflection()
    {
        QFETCH(double, deflection);
        QTEST(BeyondSmallDeflection(deflection, 3000), "beyond");
    }

    void unloadedBeamHasNoSafety()
    {
        CalculationRecord record = Record("両端固定梁等分布荷重", false, true, Rectangle());
        record.load = 0;
        record.beam = CalculatedBeam(record);
        const BeamAnalysis a = AnalyseBeam(record, {});
        QCOMPARE(a.texts.stress, QStringLiteral("0"));
        QCOMPARE(a.texts.safety, QString());
        QCOMPARE(a.texts.verdict, Messages::VerdictPasses());
    }

    void pointQuery_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<double>("at"); // NaN: a bad x
        QTest::addColumn<QString>("message");

        const QString outOfSpan = Messages::PositionOutOfSpan().arg("1000");
        QTest::newRow("free end") << "0" << 0.0 << "";
        QTest::newRow("L/4") << "250" << 250.0 << "";
        QTest::newRow("L/2") << "500" << 500.0 << "";
        QTest::newRow("fixed end") << "1000" << 1000.0 << "";
        QTest::newRow("full-width digits") << "２５０" << 250.0 << "";
        QTest::newRow("not a number")
            << "abc" << qQNaN()
            << Messages::FieldFault().arg(Messages::PointPosition(), Messages::NotNumber());
        QTest::newRow("left of the span") << "-1" << qQNaN() << outOfSpan;
        QTest::newRow("right of the span") << "1000.5" << qQNaN() << outOfSpan;
        QTest::newRow("empty asks nothing") << "" << qQNaN() << "";
    }

    // Against the handbook's cantilever, free at x = 0 and fixed at L, with P at the free end
    // and q over the span.
    void pointQuery()
    {
        QFETCH(QString, x);
        QFETCH(double, at);
        QFETCH(QString, message);

        const BeamAnalysis a
            = AnalyseBeam(Record(QStringLiteral("片持梁集中荷重"), true, true, Rectangle(), 6), {});
        const PointQuery query = QueryPoint(a, x, UnitsOfSystem(UnitSystem::NewtonMillimetre));
        QCOMPARE(query.message, message);
        QStringList expected(4, QString());
        if (!std::isnan(at)) {
            const double P = 10 * Gravity, q = 4.74 * Gravity / L, EI = E * I;
            const double y = P / (6 * EI) * (2 * L * L * L - 3 * L * L * at + at * at * at)
                + q / (24 * EI) * (at * at * at * at - 4 * L * L * L * at + 3 * L * L * L * L);
            const double theta
                = P / (2 * EI) * (at * at - L * L) + q / (6 * EI) * (at * at * at - L * L * L);
            expected = QStringList {RoundedText(y, 6), RoundedText(theta * 180 / M_PI, 6),
                RoundedText(-P - q * at, 6), RoundedText(-P * at - q * at * at / 2, 6)};
        }
        QCOMPARE(
            (QStringList {query.deflection, query.slope, query.shear, query.moment}), expected);
    }
};

QTEST_GUILESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
