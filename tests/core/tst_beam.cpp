#include "core/beam.h"
#include "core/constants.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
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

Beam beamOn(std::vector<BeamSupport> supports, std::vector<Load> loads)
{
    return {L, E, I, std::move(supports), std::move(loads)};
}

DistributedLoad uniform(double from, double to, double w)
{
    return {from, to, w, w};
}

Beam standardBeam(Support support, bool distributed)
{
    if (distributed)
        return beamOn(SupportsOf(support, L), {uniform(0, L, q)});
    return beamOn(
        SupportsOf(support, L), {PointLoad {P, support == Support::Cantilever ? 0 : L / 2}});
}

// The units the handbook writes its results in: y in P·L³/EI, θ in P·L²/EI, V in P and M in
// P·L, or with q·L in place of P for a uniform load.
struct Units {
    double deflection, slope, shear, moment;
};

Units unitsOf(double force)
{
    return {force * L * L * L / EI, force * L * L / EI, force, force * L};
}

Units unitsFor(bool distributed)
{
    return unitsOf(distributed ? q * L : P);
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

// One value a row of a table expects at x.
enum class Quantity { Deflection, Slope, Moment };
struct Probe {
    double x;
    Quantity quantity;
    double value;
};

// The downward resultant of every load and its clockwise moment about x = L, worked out from
// the loads alone: a trapezoid as a uniform part at its middle and a triangle at two thirds.
struct Statics {
    double force = 0;
    double momentAboutEnd = 0;
    double size = 0; // Σ|force| and Σ|moment|/L, the scale of rounding
};

Statics staticsOf(const Beam &beam)
{
    Statics s;
    const double Lb = beam.span;
    for (const Load &load : beam.loads) {
        if (const auto *point = std::get_if<PointLoad>(&load)) {
            s.force += point->force;
            s.momentAboutEnd -= point->force * (Lb - point->position);
            s.size += std::abs(point->force);
        } else if (const auto *moment = std::get_if<MomentLoad>(&load)) {
            s.momentAboutEnd += moment->moment;
            s.size += std::abs(moment->moment) / Lb;
        } else {
            const auto &d = std::get<DistributedLoad>(load);
            const double l = d.to - d.from;
            const double rectangle = d.start * l;
            const double triangle = (d.end - d.start) * l / 2;
            s.force += rectangle + triangle;
            s.momentAboutEnd
                -= rectangle * (Lb - d.from - l / 2) + triangle * (Lb - d.from - 2 * l / 3);
            s.size += std::abs(rectangle) + std::abs(triangle);
        }
    }
    return s;
}

// The intensity at x of the distributed loads that cover it, as the loads define it.
double intensityAt(const Beam &beam, double x)
{
    double w = 0;
    for (const Load &load : beam.loads) {
        if (const auto *d = std::get_if<DistributedLoad>(&load)) {
            if (x > d->from && x < d->to)
                w += d->start + (d->end - d->start) * (x - d->from) / (d->to - d->from);
        }
    }
    return w;
}

double positionOf(const Load &load)
{
    if (const auto *point = std::get_if<PointLoad>(&load))
        return point->position;
    if (const auto *moment = std::get_if<MomentLoad>(&load))
        return moment->position;
    return std::get<DistributedLoad>(load).from;
}

// A beam of random length, supports and loads that holds: 1 to 5 supports each fixed, free or a
// spring in both movements, and 1 to 12 loads of every kind.
Beam randomBeam(QRandomGenerator &random)
{
    const auto between
        = [&random](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
    for (;;) {
        Beam beam {between(500, 8000), between(7e4, 2.1e5), between(1e4, 5e7), {}, {}};
        const auto restraint = [&](double stiffness) {
            switch (random.bounded(3)) {
            case 0:
                return Restraint {Hold::Fixed};
            case 1:
                return Restraint {Hold::Free};
            }
            return Restraint {Hold::Spring, stiffness * between(0.1, 10)};
        };
        const double EIL = beam.E * beam.I / beam.span;
        for (int i = 0, n = 1 + random.bounded(5); i < n; ++i)
            beam.supports.push_back(
                {between(0, beam.span), restraint(EIL / beam.span / beam.span), restraint(EIL)});
        for (int i = 0, n = 1 + random.bounded(12); i < n; ++i) {
            const double x = between(0, beam.span);
            switch (random.bounded(3)) {
            case 0:
                beam.loads.push_back(PointLoad {between(-2000, 5000), x});
                break;
            case 1:
                beam.loads.push_back(MomentLoad {between(-1e6, 1e6), x});
                break;
            default:
                beam.loads.push_back(
                    DistributedLoad {x, between(x, beam.span), between(-3, 6), between(-3, 6)});
            }
        }
        if (!FaultOf(beam))
            return beam;
    }
}

} // namespace

Q_DECLARE_METATYPE(Probe)

// The beam solver against the handbook's closed forms, statics and the main window's deflection.
class TestBeam : public QObject {
    Q_OBJECT

private slots:
    void presetsGiveTheMainWindowsDeflection_data();
    void presetsGiveTheMainWindowsDeflection();
    void handbookExtremes_data();
    void handbookExtremes();
    void valuesAlongSpan_data();
    void valuesAlongSpan();
    void shearOnBothSidesOfPointLoad();
    void offCentreExtremeDeflection();
    void handbookBeams_data();
    void handbookBeams();
    void randomBeamsAreInEquilibrium();
    void tiesNameEveryPlace_data();
    void tiesNameEveryPlace();
    void refusals_data();
    void refusals();
    void overflowIsRefused();
    void closeClamps();
    void zeroByStatics();
    void manySupports();
    void sampleSpansTheBeam();
};

void TestBeam::presetsGiveTheMainWindowsDeflection_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("selfWeight");
    for (int i = 0; i < int(LoadCases().size()); ++i) {
        const QByteArray text = LoadCases()[i].text.toUtf8();
        const double W = LoadCases()[i].distributed ? 0.01 : 10;
        QTest::newRow(text + ", worked bar") << i << W << L << 4.74;
        QTest::newRow(text + ", no self weight") << i << W << L << 0.0;
        QTest::newRow(text + ", odd figures") << i << W * 3.7 << 2345.6 << 17.3;
    }
}

// The largest deflection is the main window's Ymax = k·P·L³/(E·I) + c·S·g·L³/(E·I) in every
// digit count it shows, where it is, at the free end or mid-span.
void TestBeam::presetsGiveTheMainWindowsDeflection()
{
    QFETCH(int, caseIndex);
    QFETCH(double, load);
    QFETCH(double, span);
    QFETCH(double, selfWeight);
    const LoadCaseInfo &loadCase = LoadCases()[caseIndex];
    const Beam beam = DesignBeam(loadCase, {load, span, E, I, selfWeight});

    const double expected = MaximumDeflection(loadCase, load, span, E, I, selfWeight);
    const Extreme deflection = FindExtremes(solved(beam)).deflection;
    for (const DigitsChoice &digits : DigitsChoices())
        QCOMPARE(RoundedText(deflection.value, digits.count), RoundedText(expected, digits.count));
    QVERIFY2(std::abs(deflection.value - expected) <= 16 * DBL_EPSILON * expected,
        qPrintable(QString::number(deflection.value / expected - 1)));
    const double where = loadCase.leverFraction == 1 ? 0 : span / 2;
    QVERIFY(std::abs(deflection.x - where) < 1e-9 * span);
}

void TestBeam::handbookExtremes_data()
{
    addStandardColumns();
    // Reactions at x = 0 and L (a cantilever has none at 0): the upward force and the couple,
    // the jump of M, so −M(L) at the right end; then each extreme as its signed value and its
    // x / L; in the units of unitsFor.
    QTest::addColumn<Reaction>("left");
    QTest::addColumn<Reaction>("right");
    QTest::addColumn<Extreme>("shear");
    QTest::addColumn<Extreme>("moment");
    QTest::addColumn<Extreme>("slope");
    const double root3 = std::sqrt(3.0);
    // clang-format off
    QTest::newRow("cantilever, tip load") << Support::Cantilever << false
        << Reaction {0, 0, 0} << Reaction {1, 1, 1}
        << Extreme {0, -1} << Extreme {1, -1} << Extreme {0, -1.0 / 2};
    QTest::newRow("cantilever, uniform") << Support::Cantilever << true
        << Reaction {0, 0, 0} << Reaction {1, 1, 1.0 / 2}
        << Extreme {1, -1} << Extreme {1, -1.0 / 2} << Extreme {0, -1.0 / 6};
    QTest::newRow("simply supported, centre load") << Support::SimplySupported << false
        << Reaction {0, 1.0 / 2, 0} << Reaction {1, 1.0 / 2, 0}
        << Extreme {0, 1.0 / 2} << Extreme {0.5, 1.0 / 4} << Extreme {0, 1.0 / 16};
    QTest::newRow("simply supported, uniform") << Support::SimplySupported << true
        << Reaction {0, 1.0 / 2, 0} << Reaction {1, 1.0 / 2, 0}
        << Extreme {0, 1.0 / 2} << Extreme {0.5, 1.0 / 8} << Extreme {0, 1.0 / 24};
    QTest::newRow("fixed ends, centre load") << Support::FixedFixed << false
        << Reaction {0, 1.0 / 2, -1.0 / 8} << Reaction {1, 1.0 / 2, 1.0 / 8}
        << Extreme {0, 1.0 / 2} << Extreme {0, -1.0 / 8} << Extreme {0.25, 1.0 / 64};
    QTest::newRow("fixed ends, uniform") << Support::FixedFixed << true
        << Reaction {0, 1.0 / 2, -1.0 / 12} << Reaction {1, 1.0 / 2, 1.0 / 12}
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

    const std::vector<Reaction> &reactions = solution.reactions();
    const Reaction &atRight = reactions.back();
    QCOMPARE(atRight.x, L);
    COMPARE_NEAR(atRight.force, right.force * unit.shear, unit.shear);
    COMPARE_NEAR(atRight.moment, right.moment * unit.moment, unit.moment);
    if (support != Support::Cantilever) {
        QCOMPARE(reactions.front().x, 0.0);
        COMPARE_NEAR(reactions.front().force, left.force * unit.shear, unit.shear);
        COMPARE_NEAR(reactions.front().moment, left.moment * unit.moment, unit.moment);
    }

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
    const BeamSolution lifted = solved(beamOn(
        SupportsOf(Support::Cantilever, L), {uniform(0, L / 2, q), PointLoad {-q * L / 4, L / 2}}));
    const Extreme shear = FindExtremes(lifted).shear;
    QCOMPARE(shear.x, L / 2);
    QCOMPARE(shear.value, -q * L / 2);
}

// P at a = 700 on a simply supported beam: the largest deflection lies between load points, at
// x = √((L² − b²)/3), P·b·(L² − b²)^1.5 / (9√3·L·EI); y and M along the span as the handbook.
void TestBeam::offCentreExtremeDeflection()
{
    const double a = 700;
    const double b = L - a;
    const BeamSolution solution = solved(beamOn({Pin(0), Pin(L)}, {PointLoad {P, a}}));
    const Extreme found = FindExtremes(solution).deflection;
    const double expected = P * b * std::pow(L * L - b * b, 1.5) / (9 * std::sqrt(3.0) * L * EI);
    COMPARE_NEAR(found.value, expected, expected);
    QVERIFY(std::abs(found.x - std::sqrt((L * L - b * b) / 3)) < 1e-6);
    const Units unit = unitsOf(P);
    for (const double x : {0.0, 150.0, a, 850.0, L}) {
        COMPARE_NEAR(solution.deflection(x), simplyPointDeflection(P, a, x), unit.deflection);
        COMPARE_NEAR(solution.moment(x), simplyPointMoment(P, a, x), unit.moment);
    }
}

void TestBeam::handbookBeams_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<std::vector<Reaction>>("reactions"); // as the solution lists them
    QTest::addColumn<QList<Probe>>("probes");
    QTest::addColumn<double>("force"); // the size of the loads, for the tolerance

    using enum Quantity;

    // Fixed at 0, pinned at L, q over the span. The pin's force makes the tip deflection of
    // the cantilever, q·L⁴/8EI, vanish: R·L³/3EI = q·L⁴/8EI, R = 3qL/8; the wall takes 5qL/8
    // and −qL²/8. M = 9qL²/128 at 5L/8 where V = 0; at L/2 the cantilever's
    // q·x²(6L² − 4Lx + x²)/24EI = 17qL⁴/384EI less the pin's R·x²(3L − x)/6EI = 15qL⁴/384EI.
    QTest::newRow("propped cantilever")
        << beamOn({FixedEnd(0), Pin(L)}, {uniform(0, L, q)})
        << std::vector<Reaction> {{0, 5 * q * L / 8, -q * L * L / 8}, {L, 3 * q * L / 8, 0}}
        << QList<Probe> {{5 * L / 8, Moment, 9 * q * L * L / 128},
               {L / 2, Deflection, q * std::pow(L, 4) / (192 * EI)}}
        << q * L;

    // Pins at 0 and a = 800, P at the tip of the 200 mm overhang c. Moments about the pins:
    // R_B = P·L/a, R_A = −P·c/a. M(a) = −P·c; the tip deflects P·c²·L/3EI (the overhang as a
    // cantilever, P·c³/3EI, plus its turn at B, P·c·a/3EI, times c); between the pins the beam
    // rises most at a/√3, by P·c·a²/(9√3·EI).
    const double a = 800;
    const double c = L - a;
    QTest::newRow("overhang") << beamOn({Pin(0), Pin(a)}, {PointLoad {P, L}})
                              << std::vector<Reaction> {{0, -P * c / a, 0}, {a, P * L / a, 0}}
                              << QList<Probe> {{a, Moment, -P * c},
                                     {L, Deflection, P * c * c * L / (3 * EI)},
                                     {a / std::sqrt(3.0), Deflection,
                                         -P * c * a * a / (9 * std::sqrt(3.0) * EI)},
                                     {a, Deflection, 0}}
                              << P;

    // Pins at 0, 400 and 1000, q over both spans. Three moments: 2·M_B·(l₁ + l₂) =
    // −q(l₁³ + l₂³)/4, M_B = −35000·q; each span's end forces q·l/2 ± M_B/l.
    const double MB = -q * (std::pow(400.0, 3) + std::pow(600.0, 3)) / (8 * L);
    QTest::newRow("two unequal spans")
        << beamOn({Pin(0), Pin(400), Pin(L)}, {uniform(0, L, q)})
        << std::vector<Reaction> {{0, q * 200 + MB / 400, 0},
               {400, q * 500 - MB / 400 - MB / 600, 0}, {L, q * 300 + MB / 600, 0}}
        << QList<Probe> {{400, Moment, MB}, {400, Deflection, 0}} << q * L;

    // Both ends fixed, P at a = 300 (b = 700) and a clockwise couple M₀ at c = 600 (d = 400).
    // Handbook fixed-end values, superposed: P gives −P·a·b²/L² at A, −P·a²·b/L² at B and
    // R_A = P·b²(3a + b)/L³; M₀ gives +M₀·d(2c − d)/L² at A, −M₀·c(2d − c)/L² at B and
    // R_A = −6·M₀·c·d/L³. The couples are the jumps of M: M(0⁺) at A, −M(L⁻) at B. Under P,
    // M = M(0⁺) + R_A·a.
    {
        const double pa = 300, pb = L - pa, M0 = 2e5, mc = 600, md = L - mc;
        const double RA
            = P * pb * pb * (3 * pa + pb) / std::pow(L, 3) - 6 * M0 * mc * md / std::pow(L, 3);
        const double CA = -P * pa * pb * pb / (L * L) + M0 * md * (2 * mc - md) / (L * L);
        const double MBend = -P * pa * pa * pb / (L * L) - M0 * mc * (2 * md - mc) / (L * L);
        QTest::newRow("fixed ends, off-centre load and couple")
            << beamOn({FixedEnd(0), FixedEnd(L)}, {PointLoad {P, pa}, MomentLoad {M0, mc}})
            << std::vector<Reaction> {{0, RA, CA}, {L, P - RA, -MBend}}
            << QList<Probe> {{pa, Moment, CA + RA * pa}} << P;
    }

    // Fixed at 0, free at L, w from 2 at the wall to 5 at the tip: a uniform 2 and a triangle
    // rising to 3. The wall takes (w₁ + w₂)L/2 and −L²(w₁ + 2w₂)/6; the tip deflects
    // w₁L⁴/8EI + 11(w₂ − w₁)L⁴/120EI and turns w₁L³/6EI + (w₂ − w₁)L³/8EI (handbook
    // cantilever, load rising to the free end).
    {
        const double w1 = 2, w2 = 5;
        QTest::newRow("trapezoid on a cantilever")
            << beamOn({FixedEnd(0)}, {DistributedLoad {0, L, w1, w2}})
            << std::vector<Reaction> {{0, (w1 + w2) * L / 2, -L * L * (w1 + 2 * w2) / 6}}
            << QList<Probe> {{L, Deflection,
                                 w1 * std::pow(L, 4) / (8 * EI)
                                     + 11 * (w2 - w1) * std::pow(L, 4) / (120 * EI)},
                   {L, Slope,
                       w1 * std::pow(L, 3) / (6 * EI) + (w2 - w1) * std::pow(L, 3) / (8 * EI)}}
            << w2 * L;
    }

    // Fixed at 0, a spring k = 3EI/L³ under the tip load P: the tip is a spring 3EI/L³ in
    // series with nothing, so y = P/(k + 3EI/L³) = P·L³/6EI and the spring takes k·y = P/2.
    {
        const double k = 3 * EI / std::pow(L, 3);
        QTest::newRow("vertical spring")
            << beamOn({FixedEnd(0), {L, {Hold::Spring, k}, {Hold::Free}}}, {PointLoad {P, L}})
            << std::vector<Reaction> {{0, P / 2, -P * L / 2}, {L, P / 2, 0}}
            << QList<Probe> {{L, Deflection, P * std::pow(L, 3) / (6 * EI)}} << P;
    }

    // Pinned at both ends, the left one also held by kθ = 3EI/L, q over the span. The end
    // turns qL³/24EI under q and C·L/3EI under its couple C; C = −kθ·θ gives
    // θ(0) = qL³/48EI and C = −qL²/16. Moments about B: R_A = qL/2 − C/L = 9qL/16.
    {
        const double kTheta = 3 * EI / L;
        QTest::newRow("rotational spring")
            << beamOn({{0, {Hold::Fixed}, {Hold::Spring, kTheta}}, Pin(L)}, {uniform(0, L, q)})
            << std::vector<Reaction> {{0, 9 * q * L / 16, -q * L * L / 16}, {L, 7 * q * L / 16, 0}}
            << QList<Probe> {{0, Slope, q * std::pow(L, 3) / (48 * EI)}} << q * L;
    }

    // Four pins, three equal spans l, q throughout: the handbook's continuous beam, forces
    // 0.4, 1.1, 1.1 and 0.4·q·l and M = −q·l²/10 over the inner pins.
    {
        const double l = L / 3;
        QTest::newRow("three spans")
            << beamOn({Pin(0), Pin(l), Pin(2 * l), Pin(L)}, {uniform(0, L, q)})
            << std::vector<Reaction> {{0, 0.4 * q * l, 0}, {l, 1.1 * q * l, 0},
                   {2 * l, 1.1 * q * l, 0}, {L, 0.4 * q * l, 0}}
            << QList<Probe> {{l, Moment, -q * l * l / 10}, {2 * l, Moment, -q * l * l / 10}}
            << q * L;
    }
}

void TestBeam::handbookBeams()
{
    QFETCH(Beam, beam);
    QFETCH(std::vector<Reaction>, reactions);
    QFETCH(QList<Probe>, probes);
    QFETCH(double, force);
    const BeamSolution solution = solved(beam);
    const Units unit = unitsOf(force);

    QCOMPARE(solution.reactions().size(), reactions.size());
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        QCOMPARE(solution.reactions()[i].x, reactions[i].x);
        COMPARE_NEAR(solution.reactions()[i].force, reactions[i].force, unit.shear);
        COMPARE_NEAR(solution.reactions()[i].moment, reactions[i].moment, unit.moment);
    }
    for (const Probe &probe : probes) {
        const BeamPoint p = solution.at(probe.x);
        switch (probe.quantity) {
        case Quantity::Deflection:
            COMPARE_NEAR(p.deflection, probe.value, unit.deflection);
            break;
        case Quantity::Slope:
            COMPARE_NEAR(p.slope, probe.value, unit.slope);
            break;
        case Quantity::Moment:
            COMPARE_NEAR(p.moment, probe.value, unit.moment);
            break;
        }
    }
}

// Statics and the beam's own equations on random beams: the reactions balance the loads in
// force and moment; between loads V = dM/dx, dV/dx = −w, −M/EI = dθ/dx and θ = dy/dx; M jumps
// by each couple and V by each force; each support holds what it holds, a spring by its
// stiffness; and no value along the beam exceeds the extremes, which are the values at their x.
void TestBeam::randomBeamsAreInEquilibrium()
{
    QRandomGenerator random(20240521);
    for (int round = 0; round < 200; ++round) {
        const Beam beam = randomBeam(random);
        const BeamSolution solution = solved(beam);
        const Statics loads = staticsOf(beam);
        const double Lb = beam.span;
        const double EIb = beam.E * beam.I;
        const double force = loads.size;
        const QByteArray where = "round " + QByteArray::number(round);

        double up = 0;
        double turning = loads.momentAboutEnd;
        for (const Reaction &r : solution.reactions()) {
            up += r.force;
            turning += r.force * (Lb - r.x) + r.moment;
        }
        QVERIFY2(std::abs(up - loads.force) <= 1e-10 * force, where);
        QVERIFY2(std::abs(turning) <= 1e-10 * force * Lb, where);

        std::vector<double> breaks {0, Lb};
        for (const Load &load : beam.loads) {
            breaks.push_back(positionOf(load));
            if (const auto *d = std::get_if<DistributedLoad>(&load))
                breaks.push_back(d->to);
        }
        for (const BeamSupport &s : beam.supports)
            breaks.push_back(s.x);
        std::sort(breaks.begin(), breaks.end());
        for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
            const double gap = breaks[i + 1] - breaks[i];
            if (gap < 1e-3 * Lb)
                continue;
            const double x = breaks[i] + gap / 2;
            const double h = gap / 1024;
            const BeamPoint left = solution.at(x - h);
            const BeamPoint right = solution.at(x + h);
            const BeamPoint mid = solution.at(x);
            // A central difference is exact for V, a quadratic, and near so for the others.
            QVERIFY2(std::abs((right.shear - left.shear) / (2 * h) + intensityAt(beam, x))
                    <= 1e-8 * force / Lb,
                where);
            QVERIFY2(std::abs((right.moment - left.moment) / (2 * h) - mid.shear) <= 1e-6 * force,
                where);
            QVERIFY2(std::abs((right.slope - left.slope) / (2 * h) + mid.moment / EIb)
                    <= 1e-6 * force / EIb * Lb,
                where);
            QVERIFY2(std::abs((right.deflection - left.deflection) / (2 * h) - mid.slope)
                    <= 1e-6 * force / EIb * Lb * Lb,
                where);
        }

        for (const Load &load : beam.loads) {
            const double x = positionOf(load);
            if (const auto *moment = std::get_if<MomentLoad>(&load))
                QVERIFY2(
                    std::abs(solution.at(x).moment - solution.fromLeft(x).moment - moment->moment)
                        <= 1e-9 * force * Lb,
                    where);
            if (const auto *point = std::get_if<PointLoad>(&load))
                QVERIFY2(std::abs(solution.shearFromLeft(x) - solution.shear(x) - point->force)
                        <= 1e-9 * force,
                    where);
        }

        for (std::size_t i = 0; i < beam.supports.size(); ++i) {
            const BeamSupport &s = beam.supports[i];
            const Reaction &r = solution.reactions()[i];
            const BeamPoint p = solution.at(s.x);
            const double y = force * Lb * Lb * Lb / EIb;
            const double theta = force * Lb * Lb / EIb;
            switch (s.vertical.hold) {
            case Hold::Fixed:
                QVERIFY2(std::abs(p.deflection) <= 1e-10 * y, where);
                break;
            case Hold::Free:
                QCOMPARE(r.force, 0.0);
                break;
            case Hold::Spring:
                QVERIFY2(
                    std::abs(r.force - s.vertical.stiffness * p.deflection) <= 1e-9 * force, where);
            }
            switch (s.rotation.hold) {
            case Hold::Fixed:
                QVERIFY2(std::abs(p.slope) <= 1e-10 * theta, where);
                break;
            case Hold::Free:
                QCOMPARE(r.moment, 0.0);
                break;
            case Hold::Spring:
                QVERIFY2(std::abs(r.moment + s.rotation.stiffness * p.slope) <= 1e-9 * force * Lb,
                    where);
            }
        }

        const BeamExtremes extremes = FindExtremes(solution);
        const auto atOrBeside = [&](const Extreme &e, double BeamPoint::*quantity) {
            const double scale = std::max(std::abs(e.value), 1e-300);
            return std::abs(solution.at(e.x).*quantity - e.value) <= 1e-9 * scale
                || std::abs(solution.fromLeft(e.x).*quantity - e.value) <= 1e-9 * scale;
        };
        QVERIFY2(atOrBeside(extremes.deflection, &BeamPoint::deflection), where);
        QVERIFY2(atOrBeside(extremes.slope, &BeamPoint::slope), where);
        QVERIFY2(atOrBeside(extremes.shear, &BeamPoint::shear), where);
        QVERIFY2(atOrBeside(extremes.moment, &BeamPoint::moment), where);
        for (const BeamPoint &p : Sample(solution, 2001)) {
            QVERIFY2(
                std::abs(p.deflection) <= std::abs(extremes.deflection.value) * (1 + 1e-9), where);
            QVERIFY2(std::abs(p.slope) <= std::abs(extremes.slope.value) * (1 + 1e-9), where);
            QVERIFY2(std::abs(p.shear) <= std::abs(extremes.shear.value) * (1 + 1e-9), where);
            QVERIFY2(std::abs(p.moment) <= std::abs(extremes.moment.value) * (1 + 1e-9), where);
        }
    }
}

void TestBeam::tiesNameEveryPlace_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<double BeamPoint::*>("quantity");
    QTest::addColumn<std::vector<Extreme>>("places");

    // M = −PL/8 at both walls and +PL/8 under the load.
    QTest::newRow("fixed ends, centre load: moment")
        << standardBeam(Support::FixedFixed, false) << &BeamPoint::moment
        << std::vector<Extreme> {{0, -P * L / 8}, {L / 2, P * L / 8}, {L, -P * L / 8}};
    // V = ±P/2 on each half: its ends, both sides of the load.
    QTest::newRow("simply supported, centre load: shear")
        << standardBeam(Support::SimplySupported, false) << &BeamPoint::shear
        << std::vector<Extreme> {{0, P / 2}, {L / 2, P / 2}, {L / 2, -P / 2}, {L, -P / 2}};
    // A couple M₀ at mid-span of pinned ends: R_A = −M₀/L, so M = −M₀/2 just left of it and
    // +M₀/2 just right.
    QTest::newRow("simply supported, centre couple: moment")
        << beamOn({Pin(0), Pin(L)}, {MomentLoad {P * L, L / 2}}) << &BeamPoint::moment
        << std::vector<Extreme> {{L / 2, -P * L / 2}, {L / 2, P * L / 2}};
    // Symmetric: the ends turn ∓qL³/24EI.
    QTest::newRow("simply supported, uniform: slope")
        << standardBeam(Support::SimplySupported, true) << &BeamPoint::slope
        << std::vector<Extreme> {
               {0, q * std::pow(L, 3) / (24 * EI)}, {L, -q * std::pow(L, 3) / (24 * EI)}};
}

void TestBeam::tiesNameEveryPlace()
{
    QFETCH(Beam, beam);
    QFETCH(double BeamPoint::*, quantity);
    QFETCH(std::vector<Extreme>, places);
    const BeamExtremes extremes = FindExtremes(solved(beam));
    const std::vector<Extreme> &found = quantity == &BeamPoint::moment ? extremes.places.moment
        : quantity == &BeamPoint::shear                                ? extremes.places.shear
                                                                       : extremes.places.slope;
    const Extreme &first = quantity == &BeamPoint::moment ? extremes.moment
        : quantity == &BeamPoint::shear                   ? extremes.shear
                                                          : extremes.slope;
    QCOMPARE(found.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        QVERIFY2(std::abs(found[i].x - places[i].x) < 1e-9 * L, qPrintable(QString::number(i)));
        COMPARE_NEAR(found[i].value, places[i].value, places[i].value);
    }
    QCOMPARE(first.x, found.front().x);
    QCOMPARE(first.value, found.front().value);
}

void TestBeam::refusals_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<BeamField>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");

    const double nan = std::nan("");
    const std::vector<BeamSupport> pins {Pin(0), Pin(L)};
    const auto withLoads = [&](std::vector<Load> loads) { return beamOn(pins, std::move(loads)); };
    const auto withSupports = [&](std::vector<BeamSupport> supports) {
        return beamOn(std::move(supports), {PointLoad {P, L / 2}});
    };
    using F = BeamField;
    // clang-format off
    QTest::newRow("zero span") << Beam {0, E, I, pins, {}} << F::Span << -1 << Messages::NotPositive();
    QTest::newRow("infinite span") << Beam {INFINITY, E, I, pins, {}} << F::Span << -1 << Messages::NotFinite();
    QTest::newRow("negative E") << Beam {L, -E, I, pins, {}} << F::E << -1 << Messages::NotPositive();
    QTest::newRow("I not a number") << Beam {L, E, nan, pins, {}} << F::I << -1 << Messages::NotFinite();
    QTest::newRow("E·I below the smallest double") << Beam {L, 1e-200, 1e-200, pins, {}} << F::I << -1 << Messages::OutOfRange();
    QTest::newRow("support past the end") << withSupports({Pin(0), Pin(L + 1)}) << F::SupportX << 1 << Messages::OutsideBeam();
    QTest::newRow("support before the start") << withSupports({Pin(-1), Pin(L)}) << F::SupportX << 0 << Messages::OutsideBeam();
    QTest::newRow("two supports at one x") << withSupports({Pin(L), Pin(0), FixedEnd(L)}) << F::SupportX << 2 << Messages::SupportsAtOneX();
    QTest::newRow("vertical spring of 0") << withSupports({Pin(0), {L, {Hold::Spring, 0}, {Hold::Free}}}) << F::SupportVertical << 1 << Messages::NotPositive();
    QTest::newRow("rotation spring not a number") << withSupports({{0, {Hold::Fixed}, {Hold::Spring, nan}}, Pin(L)}) << F::SupportRotation << 0 << Messages::NotFinite();
    QTest::newRow("point load past the end") << withLoads({PointLoad {P, 1}, PointLoad {P, L + 1}}) << F::LoadPosition << 1 << Messages::OutsideBeam();
    QTest::newRow("force not a number") << withLoads({PointLoad {nan, 10}}) << F::LoadValue << 0 << Messages::NotFinite();
    QTest::newRow("couple before the start") << withLoads({MomentLoad {P, -1}}) << F::LoadPosition << 0 << Messages::OutsideBeam();
    QTest::newRow("couple infinite") << withLoads({MomentLoad {INFINITY, 1}}) << F::LoadValue << 0 << Messages::NotFinite();
    QTest::newRow("distributed from outside") << withLoads({DistributedLoad {-5, 10, q, q}}) << F::LoadFrom << 0 << Messages::OutsideBeam();
    QTest::newRow("distributed to outside") << withLoads({DistributedLoad {5, L + 10, q, q}}) << F::LoadTo << 0 << Messages::OutsideBeam();
    QTest::newRow("distributed reversed") << withLoads({DistributedLoad {600, 400, q, q}}) << F::LoadTo << 0 << Messages::LoadEndNotRight();
    QTest::newRow("distributed of no length") << withLoads({DistributedLoad {400, 400, q, q}}) << F::LoadTo << 0 << Messages::LoadEndNotRight();
    QTest::newRow("distributed start not a number") << withLoads({DistributedLoad {0, L, nan, q}}) << F::LoadStart << 0 << Messages::NotFinite();
    QTest::newRow("distributed end infinite") << withLoads({DistributedLoad {0, L, q, -INFINITY}}) << F::LoadEnd << 0 << Messages::NotFinite();
    QTest::newRow("no support") << withSupports({}) << F::Supports << -1 << Messages::NoSupport();
    QTest::newRow("supports that hold nothing") << withSupports({{0, {Hold::Free}, {Hold::Free}}}) << F::Supports << -1 << Messages::NoSupport();
    QTest::newRow("a single pin") << withSupports({Pin(300)}) << F::Supports << -1 << Messages::Pivot().arg("300");
    QTest::newRow("a single spring") << withSupports({{L, {Hold::Spring, 5}, {Hold::Free}}}) << F::Supports << -1 << Messages::Pivot().arg("1000");
    QTest::newRow("rotation held, vertical free") << withSupports({{0, {Hold::Free}, {Hold::Fixed}}, {L, {Hold::Free}, {Hold::Spring, 1e6}}}) << F::Supports << -1 << Messages::NoVerticalSupport();
    // 0.001 mm apart on a 10 m beam, a free 5 m on either side: beside them the lengths are
    // 5·10⁶ times as long, and the answer would keep none of its digits
    QTest::newRow("clamps 0.001 mm apart") << Beam {10000, E, I, {FixedEnd(5000), FixedEnd(5000.001)}, {PointLoad {P, 10000}}}
        << F::SupportX << 1 << Messages::SupportsTooClose().arg("5000", "5000.001");
    QTest::newRow("only free rotations beside one pin") << withSupports({Pin(0), {L, {Hold::Free}, {Hold::Free}}}) << F::Supports << -1 << Messages::Pivot().arg("0");
    // clang-format on
}

void TestBeam::refusals()
{
    QFETCH(Beam, beam);
    QFETCH(BeamField, field);
    QFETCH(int, index);
    QFETCH(QString, message);
    const std::optional<BeamFault> fault = FaultOf(beam);
    QVERIFY(fault);
    QCOMPARE(fault->field, field);
    QCOMPARE(fault->index, index);
    QCOMPARE(fault->message, message);
    QVERIFY(!Solve(beam));
}

// Every part is valid, but the values are beyond double range.
// Clamps 1 mm apart at 5000 and 5001 on a 10 m beam with P at its free end x = 10000: the
// length between two clamps has no load, so it neither moves nor carries force, and the clamp at
// 5001 holds the 4999 mm cantilever alone: R = P, C = −P·4999 (the jump of M from −4999·P to 0);
// the clamp at 5000 carries nothing (statics of the cantilever).
void TestBeam::closeClamps()
{
    const Beam beam {10000, E, I, {FixedEnd(5000), FixedEnd(5001)}, {PointLoad {P, 10000}}};
    const BeamSolution solution = solved(beam);
    const std::vector<Reaction> &r = solution.reactions();
    QVERIFY(std::abs(r[0].force) <= 1e-6 * P);
    QVERIFY(std::abs(r[0].moment) <= 1e-6 * P * 4999);
    QVERIFY(std::abs(r[1].force - P) <= 1e-9 * P);
    QVERIFY(std::abs(r[1].moment + P * 4999) <= 1e-9 * P * 4999);
    // the tip of the cantilever: P·l³/(3EI)
    QVERIFY(std::abs(solution.deflection(10000) - P * std::pow(4999.0, 3) / (3 * E * I))
        <= 1e-6 * P * std::pow(4999.0, 3) / (3 * E * I));
}

// 20,000 spans of 1000 mm on pins under q: far from the ends each support carries q·l and the
// moment over it is −q·l²/12, that of a span with both ends fixed (the end spans' influence dies
// away by the factor 2 − √3 a span: Timoshenko, Strength of Materials, continuous beams).
// Couples alone: on two pins bending the beam in one curve, C at x = 0 and −C at L, each pin's
// reaction is (C − C)/L = 0; on a cantilever nothing but the wall's couple balances them. Either
// way V = 0 all along, exactly, not as rounding (statics), since V and M are the solve's own
// unknowns rather than differences of the movements.
void TestBeam::zeroByStatics()
{
    const double C = 1.23e6;
    const Beam pins = beamOn({Pin(0), Pin(L)}, {MomentLoad {C, 0}, MomentLoad {-C, L}});
    const Beam cantilever = beamOn({FixedEnd(L)},
        {MomentLoad {C, 0}, MomentLoad {-0.7 * C, 0.41 * L}, MomentLoad {2 * C, 0.74 * L}});
    for (const Beam &beam : {pins, cantilever}) {
        const BeamSolution solution = solved(beam);
        for (const Reaction &r : solution.reactions())
            QCOMPARE(r.force, 0.0);
        for (const double x : {0.0, L / 3, L / 2, L})
            QCOMPARE(solution.shear(x), 0.0);
    }
    QVERIFY(std::abs(solved(pins).moment(L / 2) - C) <= 1e-12 * C);
}

void TestBeam::manySupports()
{
    constexpr int spans = 20000;
    const double l = 1000;
    Beam beam {spans * l, E, I, {}, {DistributedLoad {0, spans * l, q, q}}};
    for (int i = 0; i <= spans; ++i)
        beam.supports.push_back(Pin(i * l));
    const BeamSolution solution = solved(beam);
    double up = 0;
    for (const Reaction &r : solution.reactions())
        up += r.force;
    QVERIFY(std::abs(up - q * spans * l) <= 1e-9 * q * spans * l);
    const Reaction &middle = solution.reactions()[spans / 2];
    QVERIFY(std::abs(middle.force - q * l) <= 1e-9 * q * l);
    QVERIFY(std::abs(solution.moment(spans / 2 * l) + q * l * l / 12) <= 1e-9 * q * l * l);
}

void TestBeam::overflowIsRefused()
{
    const Beam beam = beamOn({Pin(0), Pin(L)}, {PointLoad {1e305, L / 2}});
    QVERIFY(!FaultOf(beam));
    QVERIFY(!Solve(beam));
    // finite in every piece's start, but P·L³/3 = 3·10³⁰⁹ at the free end of a cantilever
    const Beam tip {1e70, 1, 1, {FixedEnd(0)}, {PointLoad {1e100, 1e70}}};
    QVERIFY(!FaultOf(tip));
    QVERIFY(!Solve(tip));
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
