#include "core/beam.h"
#include "core/constants.h"
#include "core/deflection.h"
#include "core/loadcase.h"

#include <QTest>

#include <cmath>

namespace {

// A 30 × 20 mm steel bar, one metre long.
constexpr double L = 1000;
constexpr double E = 210000;
constexpr double I = 20000;
constexpr double EI = E * I;
constexpr double P = 1000; // N
constexpr double q = 2; // N/mm
constexpr double Tolerance = 1e-12;

Beam standardBeam(Support support, bool distributed)
{
    Beam beam {support, L, E, I, {}};
    if (distributed)
        beam.loads.push_back(UniformLoad {q, 0, L});
    else
        beam.loads.push_back(PointLoad {P, support == Support::Cantilever ? 0 : L / 2});
    return beam;
}

// The units the handbook writes its results in: y in P·L³/EI, θ in P·L²/EI, V in P and M in
// P·L, or with q·L in place of P for a uniform load.
struct Units {
    double deflection, slope, shear, moment;
};

Units unitsFor(bool distributed)
{
    const double W = distributed ? q * L : P;
    return {W * L * L * L / EI, W * L * L / EI, W, W * L};
}

BeamSolution solved(const Beam &beam)
{
    const std::optional<BeamSolution> solution = Solve(beam);
    if (!solution)
        qFatal("the beam has no solution");
    return *solution;
}

bool near(double actual, double expected, double scale)
{
    return std::abs(actual - expected) <= Tolerance * std::abs(scale);
}

#define COMPARE_NEAR(actual, expected, scale)                                                      \
    do {                                                                                           \
        const double actualValue = (actual);                                                       \
        const double expectedValue = (expected);                                                   \
        if (!near(actualValue, expectedValue, (scale)))                                            \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(QLatin1String(#actual))                                      \
                                 .arg(actualValue, 0, 'g', 17)                                     \
                                 .arg(expectedValue, 0, 'g', 17)));                                \
    } while (false)

void addStandardColumns()
{
    QTest::addColumn<Support>("support");
    QTest::addColumn<bool>("distributed");
}

// Handbook deflection of a simply supported beam under P at a: x ≤ a and x ≥ a.
double simplyPointDeflection(double force, double a, double x)
{
    const double b = L - a;
    if (x <= a)
        return force * b * x * (L * L - b * b - x * x) / (6 * L * EI);
    return force * a * (L - x) * (2 * L * x - x * x - a * a) / (6 * L * EI);
}

double simplyPointMoment(double force, double a, double x)
{
    return x <= a ? force * (L - a) * x / L : force * a * (L - x) / L;
}

// Handbook reactions of a fixed-fixed beam under P at a.
Reaction fixedPointLeft(double force, double a)
{
    const double b = L - a;
    return {force * b * b * (3 * a + b) / (L * L * L), -force * a * b * b / (L * L)};
}

Reaction fixedPointRight(double force, double a)
{
    const double b = L - a;
    return {force * a * a * (a + 3 * b) / (L * L * L), -force * a * a * b / (L * L)};
}

} // namespace

// The beam solver against the handbook's closed forms and the main window's deflection.
class TestBeam : public QObject {
    Q_OBJECT

private slots:
    void designDeflection_data();
    void designDeflection();
    void handbookExtremes_data();
    void handbookExtremes();
    void valuesAlongSpan_data();
    void valuesAlongSpan();
    void shearOnBothSidesOfPointLoad();
    void pointLoadOffCentre_data();
    void pointLoadOffCentre();
    void offCentreExtremeDeflection();
    void fixedEndsOffCentre();
    void superposition_data();
    void superposition();
    void unsolvableBeams_data();
    void unsolvableBeams();
    void sampleSpansTheBeam();
};

void TestBeam::designDeflection_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<double>("selfWeight");
    for (int i = 0; i < int(LoadCases().size()); ++i) {
        const QByteArray text = LoadCases()[i].text.toUtf8();
        QTest::newRow(text + ", self weight") << i << 4.74;
        QTest::newRow(text + ", no self weight") << i << 0.0;
    }
}

// The largest deflection is the main window's k·P·L³/(E·I) + c·S·g·L³/(E·I).
void TestBeam::designDeflection()
{
    QFETCH(int, caseIndex);
    QFETCH(double, selfWeight);
    const LoadCaseInfo &loadCase = LoadCases()[caseIndex];
    const double W = loadCase.distributed ? 0.01 : 10;
    const Beam beam = DesignBeam(loadCase, {W, L, E, I, selfWeight});

    const double expected = MaximumDeflection(loadCase, W, L, E, I, selfWeight);
    const Extreme deflection = FindExtremes(solved(beam)).deflection;
    COMPARE_NEAR(deflection.value, expected, expected);
    const double where = loadCase.leverFraction == 1 ? 0 : L / 2;
    QVERIFY(std::abs(deflection.x - where) < 1e-9 * L);
}

void TestBeam::handbookExtremes_data()
{
    addStandardColumns();
    // Reactions, then each extreme as its signed value and its x / L; in the units of unitsFor.
    QTest::addColumn<Reaction>("left");
    QTest::addColumn<Reaction>("right");
    QTest::addColumn<Extreme>("shear");
    QTest::addColumn<Extreme>("moment");
    QTest::addColumn<Extreme>("slope");
    const double root3 = std::sqrt(3.0);
    // clang-format off
    QTest::newRow("cantilever, tip load") << Support::Cantilever << false
        << Reaction {0, 0} << Reaction {1, -1}
        << Extreme {0, -1} << Extreme {1, -1} << Extreme {0, -1.0 / 2};
    QTest::newRow("cantilever, uniform") << Support::Cantilever << true
        << Reaction {0, 0} << Reaction {1, -1.0 / 2}
        << Extreme {1, -1} << Extreme {1, -1.0 / 2} << Extreme {0, -1.0 / 6};
    QTest::newRow("simply supported, centre load") << Support::SimplySupported << false
        << Reaction {1.0 / 2, 0} << Reaction {1.0 / 2, 0}
        << Extreme {0, 1.0 / 2} << Extreme {0.5, 1.0 / 4} << Extreme {0, 1.0 / 16};
    QTest::newRow("simply supported, uniform") << Support::SimplySupported << true
        << Reaction {1.0 / 2, 0} << Reaction {1.0 / 2, 0}
        << Extreme {0, 1.0 / 2} << Extreme {0.5, 1.0 / 8} << Extreme {0, 1.0 / 24};
    QTest::newRow("fixed ends, centre load") << Support::FixedFixed << false
        << Reaction {1.0 / 2, -1.0 / 8} << Reaction {1.0 / 2, -1.0 / 8}
        << Extreme {0, 1.0 / 2} << Extreme {0, -1.0 / 8} << Extreme {0.25, 1.0 / 64};
    QTest::newRow("fixed ends, uniform") << Support::FixedFixed << true
        << Reaction {1.0 / 2, -1.0 / 12} << Reaction {1.0 / 2, -1.0 / 12}
        << Extreme {0, 1.0 / 2} << Extreme {0, -1.0 / 12}
        << Extreme {(3 - root3) / 6, 1 / (72 * root3)};
    // clang-format on
}

void TestBeam::handbookExtremes()
{
    QFETCH(Support, support);
    QFETCH(bool, distributed);
    QFETCH(Reaction, left);
    QFETCH(Reaction, right);
    QFETCH(Extreme, shear);
    QFETCH(Extreme, moment);
    QFETCH(Extreme, slope);
    const Units unit = unitsFor(distributed);
    const BeamSolution solution = solved(standardBeam(support, distributed));

    COMPARE_NEAR(solution.left().force, left.force * unit.shear, unit.shear);
    COMPARE_NEAR(solution.left().moment, left.moment * unit.moment, unit.moment);
    COMPARE_NEAR(solution.right().force, right.force * unit.shear, unit.shear);
    COMPARE_NEAR(solution.right().moment, right.moment * unit.moment, unit.moment);

    const BeamExtremes found = FindExtremes(solution);
    const auto check = [](const Extreme &actual, const Extreme &expected, double scale) {
        COMPARE_NEAR(actual.value, expected.value * scale, expected.value * scale);
        QVERIFY2(
            std::abs(actual.x - expected.x * L) < 1e-9 * L, qPrintable(QString::number(actual.x)));
    };
    check(found.shear, shear, unit.shear);
    check(found.moment, moment, unit.moment);
    check(found.slope, slope, unit.slope);
}

void TestBeam::valuesAlongSpan_data()
{
    addStandardColumns();
    QTest::addColumn<double>("xOverL");
    // y, θ, V and M in the units of unitsFor; V is the value just right of x, at L just left.
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("V");
    QTest::addColumn<double>("M");
    const Support cantilever = Support::Cantilever;
    const Support simply = Support::SimplySupported;
    const Support fixed = Support::FixedFixed;
    // clang-format off
    QTest::newRow("cantilever tip load, 0") << cantilever << false << 0.0 << 1.0 / 3 << -1.0 / 2 << -1.0 << 0.0;
    QTest::newRow("cantilever tip load, L/4") << cantilever << false << 0.25 << 81.0 / 384 << -15.0 / 32 << -1.0 << -1.0 / 4;
    QTest::newRow("cantilever tip load, L/2") << cantilever << false << 0.5 << 5.0 / 48 << -3.0 / 8 << -1.0 << -1.0 / 2;
    QTest::newRow("cantilever tip load, L") << cantilever << false << 1.0 << 0.0 << 0.0 << -1.0 << -1.0;
    QTest::newRow("cantilever uniform, 0") << cantilever << true << 0.0 << 1.0 / 8 << -1.0 / 6 << 0.0 << 0.0;
    QTest::newRow("cantilever uniform, L/4") << cantilever << true << 0.25 << 171.0 / 2048 << -21.0 / 128 << -1.0 / 4 << -1.0 / 32;
    QTest::newRow("cantilever uniform, L/2") << cantilever << true << 0.5 << 17.0 / 384 << -7.0 / 48 << -1.0 / 2 << -1.0 / 8;
    QTest::newRow("cantilever uniform, L") << cantilever << true << 1.0 << 0.0 << 0.0 << -1.0 << -1.0 / 2;
    QTest::newRow("simply centre load, 0") << simply << false << 0.0 << 0.0 << 1.0 / 16 << 1.0 / 2 << 0.0;
    QTest::newRow("simply centre load, L/4") << simply << false << 0.25 << 11.0 / 768 << 3.0 / 64 << 1.0 / 2 << 1.0 / 8;
    QTest::newRow("simply centre load, L/2") << simply << false << 0.5 << 1.0 / 48 << 0.0 << -1.0 / 2 << 1.0 / 4;
    QTest::newRow("simply centre load, L") << simply << false << 1.0 << 0.0 << -1.0 / 16 << -1.0 / 2 << 0.0;
    QTest::newRow("simply uniform, 0") << simply << true << 0.0 << 0.0 << 1.0 / 24 << 1.0 / 2 << 0.0;
    QTest::newRow("simply uniform, L/4") << simply << true << 0.25 << 19.0 / 2048 << 11.0 / 384 << 1.0 / 4 << 3.0 / 32;
    QTest::newRow("simply uniform, L/2") << simply << true << 0.5 << 5.0 / 384 << 0.0 << 0.0 << 1.0 / 8;
    QTest::newRow("simply uniform, L") << simply << true << 1.0 << 0.0 << -1.0 / 24 << -1.0 / 2 << 0.0;
    QTest::newRow("fixed centre load, 0") << fixed << false << 0.0 << 0.0 << 0.0 << 1.0 / 2 << -1.0 / 8;
    QTest::newRow("fixed centre load, L/4") << fixed << false << 0.25 << 1.0 / 384 << 1.0 / 64 << 1.0 / 2 << 0.0;
    QTest::newRow("fixed centre load, L/2") << fixed << false << 0.5 << 1.0 / 192 << 0.0 << -1.0 / 2 << 1.0 / 8;
    QTest::newRow("fixed centre load, L") << fixed << false << 1.0 << 0.0 << 0.0 << -1.0 / 2 << -1.0 / 8;
    QTest::newRow("fixed uniform, 0") << fixed << true << 0.0 << 0.0 << 0.0 << 1.0 / 2 << -1.0 / 12;
    QTest::newRow("fixed uniform, L/4") << fixed << true << 0.25 << 3.0 / 2048 << 1.0 / 128 << 1.0 / 4 << 1.0 / 96;
    QTest::newRow("fixed uniform, L/2") << fixed << true << 0.5 << 1.0 / 384 << 0.0 << 0.0 << 1.0 / 24;
    QTest::newRow("fixed uniform, L") << fixed << true << 1.0 << 0.0 << 0.0 << -1.0 / 2 << -1.0 / 12;
    // clang-format on
}

void TestBeam::valuesAlongSpan()
{
    QFETCH(Support, support);
    QFETCH(bool, distributed);
    QFETCH(double, xOverL);
    QFETCH(double, y);
    QFETCH(double, theta);
    QFETCH(double, V);
    QFETCH(double, M);
    const Units unit = unitsFor(distributed);
    const BeamPoint p = solved(standardBeam(support, distributed)).at(xOverL * L);
    COMPARE_NEAR(p.deflection, y * unit.deflection, unit.deflection);
    COMPARE_NEAR(p.slope, theta * unit.slope, unit.slope);
    COMPARE_NEAR(p.shear, V * unit.shear, unit.shear);
    COMPARE_NEAR(p.moment, M * unit.moment, unit.moment);
}

void TestBeam::shearOnBothSidesOfPointLoad()
{
    const BeamSolution simply = solved(standardBeam(Support::SimplySupported, false));
    QCOMPARE(simply.shearFromLeft(L / 2), P / 2);
    QCOMPARE(simply.shear(L / 2), -P / 2);

    // At the ends both give the end section's own value.
    const BeamSolution cantilever = solved(standardBeam(Support::Cantilever, false));
    QCOMPARE(cantilever.shearFromLeft(0), -P);
    QCOMPARE(cantilever.shear(L), -P);
    QCOMPARE(cantilever.shearFromLeft(L), -P);

    // A lift at the end of a part load: the largest shear is the side just left of it.
    const BeamSolution lifted = solved(
        {Support::Cantilever, L, E, I, {UniformLoad {q, 0, L / 2}, PointLoad {-q * L / 4, L / 2}}});
    const Extreme shear = FindExtremes(lifted).shear;
    QCOMPARE(shear.x, L / 2);
    QCOMPARE(shear.value, -q * L / 2);
}

void TestBeam::pointLoadOffCentre_data()
{
    QTest::addColumn<double>("x");
    QTest::newRow("left end") << 0.0;
    QTest::newRow("left of the load") << 150.0;
    QTest::newRow("under the load") << 300.0;
    QTest::newRow("right of the load") << 650.0;
    QTest::newRow("right end") << L;
}

// P at a = 300 on a simply supported beam against y(x) and M(x) of the handbook.
void TestBeam::pointLoadOffCentre()
{
    QFETCH(double, x);
    const double a = 300;
    const BeamSolution solution = solved({Support::SimplySupported, L, E, I, {PointLoad {P, a}}});
    const Units unit = unitsFor(false);
    COMPARE_NEAR(solution.left().force, P * (L - a) / L, P);
    COMPARE_NEAR(solution.right().force, P * a / L, P);
    COMPARE_NEAR(solution.deflection(x), simplyPointDeflection(P, a, x), unit.deflection);
    COMPARE_NEAR(solution.moment(x), simplyPointMoment(P, a, x), unit.moment);
}

// The largest deflection lies between load points, at x = √((L² − b²)/3).
void TestBeam::offCentreExtremeDeflection()
{
    const double a = 700;
    const double b = L - a;
    const BeamSolution solution = solved({Support::SimplySupported, L, E, I, {PointLoad {P, a}}});
    const Extreme found = FindExtremes(solution).deflection;
    const double expected = P * b * std::pow(L * L - b * b, 1.5) / (9 * std::sqrt(3.0) * L * EI);
    COMPARE_NEAR(found.value, expected, expected);
    QVERIFY(std::abs(found.x - std::sqrt((L * L - b * b) / 3)) < 1e-6);
}

// Reactions P·b²(3a + b)/L³ and end moments P·a·b²/L² of the handbook.
void TestBeam::fixedEndsOffCentre()
{
    const double a = 300;
    const double b = L - a;
    const BeamSolution solution = solved({Support::FixedFixed, L, E, I, {PointLoad {P, a}}});
    const Reaction left = fixedPointLeft(P, a);
    const Reaction right = fixedPointRight(P, a);
    COMPARE_NEAR(solution.left().force, left.force, P);
    COMPARE_NEAR(solution.left().moment, left.moment, P * L);
    COMPARE_NEAR(solution.right().force, right.force, P);
    COMPARE_NEAR(solution.right().moment, right.moment, P * L);
    const double underLoad = P * std::pow(a, 3) * std::pow(b, 3) / (3 * std::pow(L, 3) * EI);
    COMPARE_NEAR(solution.deflection(a), underLoad, underLoad);
}

void TestBeam::superposition_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<Reaction>("left");
    QTest::addColumn<Reaction>("right");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("M");

    // P at 300 and q over the whole span; y and M at mid-span.
    const double x = L / 2;
    const double uniformY = 5 * q * std::pow(L, 4) / (384 * EI);
    const double uniformM = q * L * L / 8;
    QTest::newRow("simply supported: point and uniform")
        << Beam {Support::SimplySupported, L, E, I, {PointLoad {P, 300}, UniformLoad {q, 0, L}}}
        << Reaction {P * 0.7 + q * L / 2, 0} << Reaction {P * 0.3 + q * L / 2, 0} << x
        << simplyPointDeflection(P, 300, x) + uniformY << simplyPointMoment(P, 300, x) + uniformM;

    // q over the left half: by symmetry the mid-span values are half those of the full load.
    QTest::newRow("simply supported: uniform over the left half")
        << Beam {Support::SimplySupported, L, E, I, {UniformLoad {q, 0, L / 2}}}
        << Reaction {3 * q * L / 8, 0} << Reaction {q * L / 8, 0} << x << uniformY / 2
        << uniformM / 2;

    // The handbook's fixed-end moments 11qL²/192 and 5qL²/192 of a load over the left half.
    QTest::newRow("fixed ends: uniform over the left half")
        << Beam {Support::FixedFixed, L, E, I, {UniformLoad {q, 0, L / 2}}}
        << Reaction {13 * q * L / 32, -11 * q * L * L / 192}
        << Reaction {3 * q * L / 32, -5 * q * L * L / 192} << 0.0 << 0.0 << -11 * q * L * L / 192;

    // 2P at 200 and P at 600; the left end moment at x = 0.
    const Reaction first = fixedPointLeft(2 * P, 200);
    const Reaction second = fixedPointLeft(P, 600);
    const Reaction firstRight = fixedPointRight(2 * P, 200);
    const Reaction secondRight = fixedPointRight(P, 600);
    QTest::newRow("fixed ends: two point loads")
        << Beam {Support::FixedFixed, L, E, I, {PointLoad {2 * P, 200}, PointLoad {P, 600}}}
        << Reaction {first.force + second.force, first.moment + second.moment}
        << Reaction {firstRight.force + secondRight.force, firstRight.moment + secondRight.moment}
        << 0.0 << 0.0 << first.moment + second.moment;
}

void TestBeam::superposition()
{
    QFETCH(Beam, beam);
    QFETCH(Reaction, left);
    QFETCH(Reaction, right);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, M);
    const BeamSolution solution = solved(beam);
    const double force = 3 * P;
    COMPARE_NEAR(solution.left().force, left.force, force);
    COMPARE_NEAR(solution.left().moment, left.moment, force * L);
    COMPARE_NEAR(solution.right().force, right.force, force);
    COMPARE_NEAR(solution.right().moment, right.moment, force * L);
    COMPARE_NEAR(solution.deflection(x), y, force * std::pow(L, 3) / EI);
    COMPARE_NEAR(solution.moment(x), M, force * L);
}

void TestBeam::unsolvableBeams_data()
{
    QTest::addColumn<Beam>("beam");
    const Support simply = Support::SimplySupported;
    const double nan = std::nan("");
    QTest::newRow("zero span") << Beam {simply, 0, E, I, {}};
    QTest::newRow("negative E") << Beam {simply, L, -E, I, {}};
    QTest::newRow("I not a number") << Beam {simply, L, E, nan, {}};
    QTest::newRow("infinite span") << Beam {simply, INFINITY, E, I, {}};
    QTest::newRow("point load past the end") << Beam {simply, L, E, I, {PointLoad {P, L + 1}}};
    QTest::newRow("point load before the start") << Beam {simply, L, E, I, {PointLoad {P, -1}}};
    QTest::newRow("uniform load reversed") << Beam {simply, L, E, I, {UniformLoad {q, 600, 400}}};
    QTest::newRow("force not a number") << Beam {simply, L, E, I, {PointLoad {nan, 10}}};
    QTest::newRow("E·I below the smallest double")
        << Beam {simply, L, 1e-200, 1e-200, {PointLoad {P, L / 2}}};
    QTest::newRow("solution overflows") << Beam {simply, L, E, I, {PointLoad {1e300, L / 2}}};
}

void TestBeam::unsolvableBeams()
{
    QFETCH(Beam, beam);
    QVERIFY(!Solve(beam));
}

void TestBeam::sampleSpansTheBeam()
{
    const BeamSolution solution = solved(standardBeam(Support::SimplySupported, true));
    const std::vector<BeamPoint> points = Sample(solution, 1000);
    QCOMPARE(points.size(), std::size_t(1000));
    QCOMPARE(points.front().x, 0.0);
    QCOMPARE(points.back().x, L);
    QCOMPARE(points[333].x, L * 333 / 999);
    QCOMPARE(points[333].moment, solution.moment(points[333].x));
    QVERIFY(Sample(solution, 1).empty());
}

QTEST_GUILESS_MAIN(TestBeam)
#include "tst_beam.moc"
