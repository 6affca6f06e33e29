#include "core/shapes/contour.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace Shapes;

// The integrator against regions whose properties are known in closed form.
class TestContour : public QObject {
    Q_OBJECT

private slots:
    void closedForms_data();
    void closedForms();
    void principalAxes_data();
    void principalAxes();
    void roundedCorners();
    void roundingThatDoesNotFit_data();
    void roundingThatDoesNotFit();
    void unsymmetricModulus_data();
    void unsymmetricModulus();
    void shearCut_data();
    void shearCut();
    void without_data();
    void without();
    void noArea();
};

namespace {

constexpr double Pi = std::numbers::pi;

Loop Rectangle(double x0, double y0, double b, double h)
{
    return Loop({x0, y0}).lineTo({x0 + b, y0}).lineTo({x0 + b, y0 + h}).lineTo({x0, y0 + h});
}

// The regions by name, so that a row of the table can name one.
Contour Region(const QString &name)
{
    if (name == "rectangle")
        return {Rectangle(10, 20, 30, 60)};
    if (name == "hollow rectangle")
        return {Rectangle(-50, -30, 100, 60), Rectangle(-40, -20, 80, 40).reversed()};
    if (name == "annulus")
        return {Loop::circle({5, -7}, 50), Loop::circle({5, -7}, 40, true)};
    if (name == "quarter disc")
        return {Loop({0, 0}).lineTo({20, 0}).arcAround({0, 0}, Pi / 2)};
    if (name == "half disc")
        return {Loop({-20, 0}).lineTo({20, 0}).arcAround({0, 0}, Pi)};
    if (name == "half disc, arc split")
        return {
            Loop({-20, 0}).lineTo({20, 0}).arcAround({0, 0}, Pi / 3).arcAround({0, 0}, 2 * Pi / 3)};
    // R 20 over the angles 30° to 210°
    if (name == "turned half disc")
        return {Loop({10 * std::sqrt(3.0), 10}).arcAround({0, 0}, Pi)};
    if (name == "disc")
        return {Loop::circle({5, -7}, 20)};
    // Legs 75, thickness 6, the heel at the origin.
    if (name == "equal angle")
        return {Loop({0, 0}).lineTo({75, 0}).lineTo({75, 6}).lineTo({6, 6}).lineTo({6, 75}).lineTo(
            {0, 75})};
    // Symmetric about x = 0, with corners on it.
    if (name == "kite")
        return {Loop({-30, 0}).lineTo({0, -10}).lineTo({30, 0}).lineTo({0, 20})};
    // 2 × 1 with another 2 × 1 on it moved 1 right: edges run along y = Cy = 1.
    if (name == "step")
        return {Loop({0, 0})
                    .lineTo({2, 0})
                    .lineTo({2, 1})
                    .lineTo({3, 1})
                    .lineTo({3, 2})
                    .lineTo({1, 2})
                    .lineTo({1, 1})
                    .lineTo({0, 1})};
    // B 75, H 150, web t1 6.5, flanges t2 10, the web along x = 0 to 6.5.
    if (name == "channel")
        return {Loop({0, 0})
                    .lineTo({75, 0})
                    .lineTo({75, 10})
                    .lineTo({6.5, 10})
                    .lineTo({6.5, 140})
                    .lineTo({75, 140})
                    .lineTo({75, 150})
                    .lineTo({0, 150})};
    return {};
}

struct Expected {
    double A, Cx, Cy, Ix, Iy, Ixy, Zx, Zy;
};

void CompareClose(
    double actual, double expected, double scale, const char *what, double tolerance = 1e-12)
{
    // Relative to the size of the quantity, so that an exact 0 compares too.
    if (std::abs(actual - expected) > tolerance * scale)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                             .arg(QLatin1String(what))
                             .arg(actual, 0, 'g', 17)
                             .arg(expected, 0, 'g', 17)));
}

// Every property of a region but its radii.
void CompareProperties(const Properties &p, const Expected &expected, double tolerance = 1e-12)
{
    const double size = std::sqrt(expected.A);
    const double I = expected.Ix + expected.Iy;
    CompareClose(p.area, expected.A, expected.A, "A", tolerance);
    CompareClose(p.centroid.x, expected.Cx, size, "Cx", tolerance);
    CompareClose(p.centroid.y, expected.Cy, size, "Cy", tolerance);
    CompareClose(p.Ix, expected.Ix, I, "Ix", tolerance);
    CompareClose(p.Iy, expected.Iy, I, "Iy", tolerance);
    CompareClose(p.Ixy, expected.Ixy, I, "Ixy", tolerance);
    CompareClose(p.Zx, expected.Zx, expected.Zx, "Zx", tolerance);
    CompareClose(p.Zy, expected.Zy, expected.Zy, "Zy", tolerance);
}

} // namespace

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Shapes::Axis)
Q_DECLARE_METATYPE(Shapes::Extent)

void TestContour::closedForms_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<Expected>("expected");

    // 30 wide, 60 high, corner at (10, 20): A = 1800, C (25, 50), Ix = 30·60³/12 = 540000,
    // Iy = 60·30³/12 = 135000, Zx = 30·60²/6 = 18000, Zy = 60·30²/6 = 9000.
    QTest::newRow("rectangle") << "rectangle"
                               << Expected {1800, 25, 50, 540000, 135000, 0, 18000, 9000};
    // 100 × 60 less 80 × 40: A = 6000 − 3200 = 2800, Ix = (100·60³ − 80·40³)/12 = 1373333.3,
    // Iy = (60·100³ − 40·80³)/12 = 3293333.3, Zx = Ix/30, Zy = Iy/50.
    QTest::newRow("hollow rectangle") << "hollow rectangle"
                                      << Expected {2800, 0, 0, 16480000.0 / 12, 39520000.0 / 12, 0,
                                             16480000.0 / 12 / 30, 39520000.0 / 12 / 50};
    // D 100, d 80 about (5, −7): A = π(100² − 80²)/4, I = π(100⁴ − 80⁴)/64, Z = I/50; the
    // farthest fibres lie inside the one arc of each circle.
    const double ringI = Pi * (1e8 - 4096e4) / 64;
    QTest::newRow("annulus") << "annulus"
                             << Expected {
                                    Pi * 3600 / 4, 5, -7, ringI, ringI, 0, ringI / 50, ringI / 50};
    // R 20 in the first quadrant: A = πR²/4, C = 4R/3π each way, Ix = Iy = (π/16 − 4/9π)R⁴,
    // Ixy = R⁴/8 − A·C² = (1/8 − 4/9π)R⁴, the farthest fibre R − 4R/3π away (at a corner).
    const double R4 = 160000, c = 80 / (3 * Pi);
    const double quarterI = (Pi / 16 - 4 / (9 * Pi)) * R4;
    QTest::newRow("quarter disc") << "quarter disc"
                                  << Expected {Pi * 100, c, c, quarterI, quarterI,
                                         (0.125 - 4 / (9 * Pi)) * R4, quarterI / (20 - c),
                                         quarterI / (20 - c)};
    // R 20 on its diameter: A = πR²/2, Cy = 4R/3π, Ix = (π/8 − 8/9π)R⁴, Iy = πR⁴/8; the top
    // fibre, R − Cy above the centroid, is the middle of the arc and no vertex.
    const double halfIx = (Pi / 8 - 8 / (9 * Pi)) * R4;
    const Expected half {
        Pi * 200, 0, c, halfIx, Pi * R4 / 8, 0, halfIx / (20 - c), Pi * R4 / 8 / 20};
    QTest::newRow("half disc") << "half disc" << half;
    QTest::newRow("half disc, arc split") << "half disc, arc split" << half;
}

void TestContour::closedForms()
{
    QFETCH(QString, region);
    QFETCH(Expected, expected);
    const std::optional<Properties> p = PropertiesOf(Region(region));
    QVERIFY(p);
    CompareProperties(*p, expected);
    CompareClose(p->ix, std::sqrt(expected.Ix / expected.A), std::sqrt(expected.A), "ix");
}

void TestContour::principalAxes_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("Ixy");
    QTest::addColumn<double>("angle");

    // 60 along x′ by 20 along y′, turned by θ: I about x′ is 60·20³/12 = 40000 and about y′
    // 20·60³/12 = 360000, so Iu = 360000 about y′, at θ + 90°, and Iv = 40000;
    // Ixy = (360000 − 40000)·sinθ·cosθ.
    QTest::newRow("30°") << 30.0 << 320000 * std::sin(Pi / 6) * std::cos(Pi / 6) << -60.0;
    QTest::newRow("-45°") << -45.0 << -160000.0 << 45.0;
    QTest::newRow("90°") << 90.0 << 0.0 << 0.0;
    QTest::newRow("0°") << 0.0 << 0.0 << 90.0;
}

void TestContour::principalAxes()
{
    QFETCH(double, degrees);
    QFETCH(double, Ixy);
    QFETCH(double, angle);
    const double t = degrees * Pi / 180;
    const auto turned = [t](double x, double y) {
        return Corner {{x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t)}};
    };
    const std::optional<Loop> loop
        = RoundedPolygon({turned(-30, -10), turned(30, -10), turned(30, 10), turned(-30, 10)});
    QVERIFY(loop);
    const std::optional<Properties> p = PropertiesOf({*loop});
    QVERIFY(p);
    CompareClose(p->Ixy, Ixy, 400000, "Ixy");
    CompareClose(p->Iu, 360000, 400000, "Iu");
    CompareClose(p->Iv, 40000, 400000, "Iv");
    CompareClose(p->angle * 180 / Pi, angle, 180, "angle");
    CompareClose(p->iv, std::sqrt(40000.0 / 1200), 1, "iv");
}

void TestContour::roundedCorners()
{
    // A 100 square with outer corners of radius 10 around a 80 square hole with corners of 5:
    // each rounding takes (1 − π/4)r² off its corner, so
    //   A = 100² − (4 − π)·10² − 80² + (4 − π)·5² = 3600 − 75(4 − π);
    // its symmetry puts the centroid at the centre and Ixy at 0.
    const std::optional<Loop> outer
        = RoundedPolygon({{{-50, -50}, 10}, {{50, -50}, 10}, {{50, 50}, 10}, {{-50, 50}, 10}});
    const std::optional<Loop> inner
        = RoundedPolygon({{{-40, -40}, 5}, {{40, -40}, 5}, {{40, 40}, 5}, {{-40, 40}, 5}});
    QVERIFY(outer && inner);
    const std::optional<Properties> p = PropertiesOf({*outer, inner->reversed()});
    QVERIFY(p);
    CompareClose(p->area, 3600 - 75 * (4 - Pi), 3600, "A");
    CompareClose(p->centroid.x, 0, 100, "Cx");
    CompareClose(p->Ixy, 0, p->Ix, "Ixy");
    QCOMPARE(p->Iu, p->Ix);
    // The farthest fibre is the flat face, 50 from the centre.
    CompareClose(p->Zx, p->Ix / 50, p->Zx, "Zx");
    // A concave rounding (a 20 × 20 square less its 10 × 10 top right quarter, the inner
    // corner rounded by 4) adds (1 − π/4)·4² back: A = 300 + 16 − 4π.
    const std::optional<Loop> notch
        = RoundedPolygon({{{0, 0}}, {{20, 0}}, {{20, 10}}, {{10, 10}, 4}, {{10, 20}}, {{0, 20}}});
    QVERIFY(notch);
    CompareClose(PropertiesOf({*notch})->area, 316 - 4 * Pi, 316, "notch A");
}

void TestContour::roundingThatDoesNotFit_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("fits");

    // Two roundings of 5 on a 10 edge meet exactly; one more and they overlap.
    QTest::newRow("meeting") << 5.0 << true;
    QTest::newRow("overlapping") << 5.001 << false;
}

void TestContour::roundingThatDoesNotFit()
{
    QFETCH(double, radius);
    QFETCH(bool, fits);
    const std::optional<Loop> loop
        = RoundedPolygon({{{0, 0}, radius}, {{10, 0}, radius}, {{10, 40}}, {{0, 40}}});
    QCOMPARE(bool(loop), fits);
    // Two corners at one point leave no edge between them to round.
    QVERIFY(!RoundedPolygon({{{0, 0}}, {{0, 0}}, {{10, 10}}}));
}

void TestContour::unsymmetricModulus_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<bool>("principal");

    // With Ixy = 0 the modulus is Zx: 30·60²/6 for the rectangle, I/50 for the annulus, and for
    // the half disc Ix/(R − 4R/3π), its top fibre inside the arc.
    const double R4 = 160000, c = 80 / (3 * Pi);
    QTest::newRow("rectangle") << "rectangle" << 18000.0 << true;
    QTest::newRow("annulus") << "annulus" << Pi * (1e8 - 4096e4) / 64 / 50 << true;
    QTest::newRow("half disc") << "half disc" << (Pi / 8 - 8 / (9 * Pi)) * R4 / (20 - c) << true;
    // Legs 75 × 6 along x and 69 × 6 above it: A = 450 + 414 = 864,
    // Cx = Cy = (450·37.5 + 414·3)/864 = 671/32 = 20.96875;
    // Ix = Iy = 75·6³/12 + 450·17.96875² + 6·69³/12 + 414·19.53125² = 15002469/32;
    // Ixy = 450·16.53125·(−17.96875) + 414·(−17.96875)·19.53125 = −8926875/32.
    // Iy·(y − Cy) − Ixy·(x − Cx) at the heel (0, 0) −15680263.5, the tips (75, 0) 5242099.78,
    // (75, 6) 8055062.72, (6, 75) 21155562.28, (0, 75) 19481773.22, the inner corner (6, 6)
    // −11193511.5; the peak is at (6, 75), so (Ix·Iy − Ixy²)/21155562.28 = 56089883808/8357753
    // = 6711.12, well below Zx = Ix/(75 − Cy) = 8676.96.
    QTest::newRow("equal angle") << "equal angle" << 56089883808.0 / 8357753 << false;
    // The half disc turned by β = 30°: its own moments, about the diameter Ie = (π/8 − 8/9π)R⁴
    // and about the symmetry axis Im = πR⁴/8, give Ix = Ie·cos²β + Im·sin²β,
    // Iy = Ie·sin²β + Im·cos²β, Ixy = (Im − Ie)·sinβ·cosβ and Ix·Iy − Ixy² = Ie·Im; the centroid
    // is 4R/3π along (−sinβ, cosβ). With g = (−Ixy, Iy) the stress goes with g·(p − C): the
    // diameter's ends (±R cosβ, ±R sinβ) give 286269 and 637491, but at 110.8°, inside the arc's
    // 30° to 210°, g runs along the radius and gives R·|g| − g·C = 640477, more.
    const double Ie = (Pi / 8 - 8 / (9 * Pi)) * R4, Im = Pi / 8 * R4;
    const double s = 0.5, co = std::sqrt(3.0) / 2;
    const double Ixy = (Im - Ie) * s * co, Iy = Ie * s * s + Im * co * co;
    const double gC = -Ixy * (-c * s) + Iy * (c * co);
    QTest::newRow("turned half disc")
        << "turned half disc" << Ie * Im / (20 * std::hypot(Ixy, Iy) - gC) << false;
}

void TestContour::unsymmetricModulus()
{
    QFETCH(QString, region);
    QFETCH(double, modulus);
    QFETCH(bool, principal);
    const Contour contour = Region(region);
    const std::optional<Properties> p = PropertiesOf(contour);
    const std::optional<double> actual = UnsymmetricBendingModulus(contour);
    QVERIFY(p && actual);
    CompareClose(*actual, modulus, modulus, "modulus");
    QCOMPARE(p->Ixy == 0.0, principal);
    if (principal)
        QCOMPARE(*actual, p->Zx);
    // Apart from the search for the peak: |Iy·(y − Cy) − Ixy·(x − Cx)| sampled densely along
    // every edge, which falls short of the peak by under (π/N)²·R·|g|/2 on an arc.
    constexpr int N = 400000;
    double peak = 0.0;
    for (const Loop &loop : contour) {
        for (const Segment &segment : loop.segments()) {
            const double a
                = std::atan2(segment.from.y - segment.centre.y, segment.from.x - segment.centre.x);
            for (int i = 0; i <= N; ++i) {
                const double u = double(i) / N;
                const Point at = segment.isArc()
                    ? Point {segment.centre.x + segment.radius() * std::cos(a + u * segment.sweep),
                        segment.centre.y + segment.radius() * std::sin(a + u * segment.sweep)}
                    : Point {segment.from.x + u * (segment.to.x - segment.from.x),
                        segment.from.y + u * (segment.to.y - segment.from.y)};
                peak = std::max(peak,
                    std::abs(p->Iy * (at.y - p->centroid.y) - p->Ixy * (at.x - p->centroid.x)));
            }
        }
    }
    const double sampled = (p->Ix * p->Iy - p->Ixy * p->Ixy) / peak;
    QVERIFY2(std::abs(*actual - sampled) <= 1e-9 * sampled,
        qPrintable(QStringLiteral("%1 against %2 sampled")
                       .arg(*actual, 0, 'g', 17)
                       .arg(sampled, 0, 'g', 17)));
}

void TestContour::shearCut_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<Shapes::Axis>("axis");
    QTest::addColumn<double>("Q");
    QTest::addColumn<double>("width");

    // b 30 × h 60: Q = b·h²/8 and t = b about x, so τ = V·(bh²/8)/((bh³/12)·b) = 1.5·V/A;
    // Q = h·b²/8 and t = h about y.
    QTest::newRow("rectangle, x") << "rectangle" << Axis::X << 13500.0 << 30.0;
    QTest::newRow("rectangle, y") << "rectangle" << Axis::Y << 6750.0 << 60.0;
    // 100 × 60 less 80 × 40, the hole's share taken off: Q = (100·60² − 80·40²)/8 about x and
    // (60·100² − 40·80²)/8 about y, t = 60 − 40 across the top and bottom, 100 − 80 across the
    // sides.
    QTest::newRow("hollow rectangle, x") << "hollow rectangle" << Axis::X << 29000.0 << 20.0;
    QTest::newRow("hollow rectangle, y") << "hollow rectangle" << Axis::Y << 43000.0 << 20.0;
    // r 20: half the disc, πr²/2 at 4r/3π, has Q = 2r³/3 on a chord t = 2r, so
    // τ = V·(2r³/3)/((πr⁴/4)·2r) = 4V/3A; the annulus D 100, d 80 the same less its hole.
    QTest::newRow("disc, x") << "disc" << Axis::X << 16000.0 / 3 << 40.0;
    QTest::newRow("disc, y") << "disc" << Axis::Y << 16000.0 / 3 << 40.0;
    QTest::newRow("annulus, x") << "annulus" << Axis::X << 2 * (125000.0 - 64000) / 3 << 20.0;
    QTest::newRow("annulus, y") << "annulus" << Axis::Y << 2 * (125000.0 - 64000) / 3 << 20.0;
    // The half disc R 20 on its diameter: about y, the quarter disc πR²/4 at 4R/3π, Q = R³/3 on
    // t = R. About x, at c = 4R/3π above the diameter: the arc is cut at two arbitrary angles,
    // t = 2√(R² − c²) and Q = ∫ from c to R of (y − c)·2√(R² − y²) dy
    //   = ⅔(R² − c²)^3/2 − c·(R²·acos(c/R) − c·√(R² − c²)).
    const double R = 20, c = 4 * R / (3 * Pi), w = std::sqrt(R * R - c * c);
    const double halfQ = 2.0 / 3 * w * w * w - c * (R * R * std::acos(c / R) - c * w);
    QTest::newRow("half disc, y") << "half disc" << Axis::Y << 8000.0 / 3 << 20.0;
    QTest::newRow("half disc, x") << "half disc" << Axis::X << halfQ << 2 * w;
    QTest::newRow("half disc, arc split, x") << "half disc, arc split" << Axis::X << halfQ << 2 * w;
    // The kite's half beyond x = 0 is a triangle of base t = 10 + 20 on the line and height 30,
    // its centroid a third of the height out: Q = (30·30/2)·(30/3).
    QTest::newRow("kite, y") << "kite" << Axis::Y << 4500.0 << 30.0;
    // The step: above y = 1 the upper 2 × 1, Q = 2·1·½ = 1, and the width there, x from 1 to 3,
    // is 2 on either side of the line.
    QTest::newRow("step, x") << "step" << Axis::X << 1.0 << 2.0;
    // The channel B 75, H 150, t1 6.5, t2 10: A = 2·75·10 + 130·6.5 = 2345,
    // Cx = (2·750·37.5 + 845·3.25)/2345 = 58996.25/2345 = 25.16 > t1, so only the two flanges
    // lie beyond it: Q = 2·t2·(B − Cx)²/2 on t = 2·t2. About x, at H/2:
    // Q = 750·(75 − 5) + 6.5·65²/2 = 66231.25 on the web, t = t1.
    const double channelCx = 58996.25 / 2345;
    QTest::newRow("channel, y") << "channel" << Axis::Y << 10 * (75 - channelCx) * (75 - channelCx)
                                << 20.0;
    QTest::newRow("channel, x") << "channel" << Axis::X << 66231.25 << 6.5;
}

void TestContour::shearCut()
{
    QFETCH(QString, region);
    QFETCH(Shapes::Axis, axis);
    QFETCH(double, Q);
    QFETCH(double, width);
    const std::optional<ShearCut> cut = ShearCutAt(Region(region), axis);
    QVERIFY(cut);
    CompareClose(cut->Q, Q, Q, "Q");
    CompareClose(cut->width, width, width, "t");
}

// Regions with a box left out, against the closed forms of what stays.
void TestContour::without_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<Extent>("box");
    QTest::addColumn<Expected>("expected");

    // The rectangle's part right of x = 30 cut off: 20 × 60 from (10, 20): A = 1200, C (20, 50),
    // Ix = 20·60³/12 = 360000, Iy = 60·20³/12 = 40000, Zx = 12000, Zy = 4000.
    QTest::newRow("end") << "rectangle" << Extent {30, 50, 0, 100}
                         << Expected {1200, 20, 50, 360000, 40000, 0, 12000, 4000};
    // The hollow rectangle's top wall (y 20…30) losing its middle 20 mm: 200 mm² at y = 25 out,
    // A = 2600, Cy = −200·25/2600 = −1.92308; Ix = 1373333.3 − (20·10³/12 + 200·25²) −
    // 2600·Cy² = 1237051.28, Iy = 3293333.3 − 10·20³/12 = 3286666.67; the bottom fibre, 30 − Cy
    // below, gives Zx = Ix/31.92308, and the corners still stand: Zy = Iy/50.
    QTest::newRow("middle of a wall")
        << "hollow rectangle" << Extent {-10, 10, 15, 40}
        << Expected {2600, 0, -25.0 / 13, 1237051.282051282, 3286666.666666667, 0,
               1237051.282051282 / (30 + 25.0 / 13), 3286666.666666667 / 50};
    // The disc of R 20 about (5, −7) right of its centre cut off, its arc split at the top and
    // the bottom: a half disc on x = 5, Cx = 5 − 4R/3π, Ix = πR⁴/8, Iy = (π/8 − 8/9π)R⁴; its
    // farthest fibres R above and below, and R − 4R/3π west.
    const double R4 = 160000, c = 80 / (3 * Pi);
    const double halfI = (Pi / 8 - 8 / (9 * Pi)) * R4;
    QTest::newRow("through an arc") << "disc" << Extent {5, 40, -40, 30}
                                    << Expected {Pi * 200, 5 - c, -7, Pi * R4 / 8, halfI, 0,
                                           Pi * R4 / 8 / 20, halfI / (20 - c)};
}

void TestContour::without()
{
    QFETCH(QString, region);
    QFETCH(Extent, box);
    QFETCH(Expected, expected);
    const std::optional<Properties> p = PropertiesOf(Without(Region(region), {box}));
    QVERIFY(p);
    // the clip's crossings are computed, so a few more digits go than in closedForms
    CompareProperties(*p, expected, 1e-9);

    // a box clear of the region leaves it as it was
    const Contour whole = Region(region);
    const Contour same = Without(whole, {{1000, 1010, 1000, 1010}});
    QCOMPARE(PropertiesOf(same)->area, PropertiesOf(whole)->area);
}

void TestContour::noArea()
{
    // An outline run clockwise encloses no material; nor does a hole alone.
    QVERIFY(!PropertiesOf({Rectangle(0, 0, 10, 10).reversed()}));
    QVERIFY(!PropertiesOf({Loop::circle({0, 0}, 10, true)}));
    QVERIFY(!PropertiesOf({}));
    QVERIFY(!UnsymmetricBendingModulus({Rectangle(0, 0, 10, 10).reversed()}));
    QVERIFY(!ShearCutAt({Loop::circle({0, 0}, 10, true)}, Axis::X));
}

QTEST_GUILESS_MAIN(TestContour)
#include "tst_contour.moc"
