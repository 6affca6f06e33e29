#include "core/checks/widththickness.h"
#include "core/messages.h"
#include "core/shapes/jistables.h"

#include <QTest>

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(BendingAxis)

// The plates of JIS sizes against the limits of 鋼構造許容応力度設計規準 8, and the effective
// sections of those beyond them.
class TestWidthThickness : public QObject {
    Q_OBJECT

private slots:
    void ratios_data();
    void ratios();
    void effectiveBox_data();
    void effectiveBox();
    void effectiveAngle();
    void lipChannel();
    void pipeBeyondItsLimit();
    void working();
};

namespace {

constexpr double E = 205000;

const Shapes::Size &Size(const char *designation)
{
    const Shapes::Size *size = Shapes::FindJisSize(QString::fromUtf8(designation));
    Q_ASSERT(size);
    return *size;
}

bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

// √(E/F) = √(205000/235) = 29.5354 at F 235: 0.53·29.5354 = 15.6538 (one edge), 0.44· = 12.9956
// (angle leg), 1.6· = 47.2567 (two edges), 2.4· = 70.8850 (web in bending), and D/t ≤ 0.114·E/F
// = 0.114·872.340 = 99.4468. At F 325, √(630.769) = 25.1151: one edge 13.3110.
//   H-400×200×8×13: flange (B/2)/t2 = 100/13 = 7.6923, web (H − 2t2)/t1 = 374/8 = 46.75, which
//     fits both as a web in bending and, compressed, as a plate held at two edges; bent about the
//     weak axis the web lies on the neutral axis, still a web in bending;
//   H-338×351×13×13 at F 325: 175.5/13 = 13.5 > 13.311;
//   □-300×300×4.5: B/t = 300/4.5 = 66.667, beyond 47.2567 as a wall across the plane of bending,
//     within 70.885 as a web in the plane of bending unless the member is compressed;
//   ○-216.3×4.5: D/t = 48.0667;
//   L-125×75×7: A/t = 17.857 > 12.9956, B/t = 10.714;
//   C-175×50×20×2.3: H/t = 76.087 > 70.885 in bending, and bent about the weak axis the web is
//     its compression flange, against 47.2567; its flange A/t = 21.739 held by the web and the
//     lip, within 47.2567; its lip C/t = 8.696.
void TestWidthThickness::ratios_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("plate");
    QTest::addColumn<double>("F");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<BendingAxis>("axis");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("fits");

    const BendingAxis strong = BendingAxis::Strong, weak = BendingAxis::Weak;
    QTest::newRow("H flange") << "H-400×200×8×13" << 0 << 235.0 << false << strong << 7.6923
                              << 15.6538 << true;
    QTest::newRow("H web in bending")
        << "H-400×200×8×13" << 1 << 235.0 << false << strong << 46.75 << 70.8850 << true;
    QTest::newRow("H web compressed")
        << "H-400×200×8×13" << 1 << 235.0 << true << strong << 46.75 << 47.2567 << true;
    QTest::newRow("H web on the weak axis")
        << "H-400×200×8×13" << 1 << 235.0 << false << weak << 46.75 << 70.8850 << true;
    QTest::newRow("H flange of F 325")
        << "H-338×351×13×13" << 0 << 325.0 << false << strong << 13.5 << 13.3110 << false;
    QTest::newRow("box flange wall")
        << "□-300×300×4.5" << 1 << 235.0 << false << strong << 66.6667 << 47.2567 << false;
    QTest::newRow("box web wall") << "□-300×300×4.5" << 0 << 235.0 << false << strong << 66.6667
                                  << 70.8850 << true;
    QTest::newRow("box web wall compressed")
        << "□-300×300×4.5" << 0 << 235.0 << true << strong << 66.6667 << 47.2567 << false;
    QTest::newRow("box walls about the weak axis")
        << "□-300×300×4.5" << 0 << 235.0 << false << weak << 66.6667 << 47.2567 << false;
    QTest::newRow("pipe") << "○-216.3×4.5" << 0 << 235.0 << true << strong << 48.0667 << 99.4468
                          << true;
    QTest::newRow("angle long leg")
        << "L-125×75×7" << 0 << 235.0 << false << strong << 17.8571 << 12.9956 << false;
    QTest::newRow("angle short leg")
        << "L-125×75×7" << 1 << 235.0 << false << strong << 10.7143 << 12.9956 << true;
    QTest::newRow("lip channel web")
        << "C-175×50×20×2.3" << 0 << 235.0 << false << strong << 76.0870 << 70.8850 << false;
    QTest::newRow("lip channel flange")
        << "C-175×50×20×2.3" << 1 << 235.0 << false << strong << 21.7391 << 47.2567 << true;
    QTest::newRow("lip channel web about the weak axis")
        << "C-175×50×20×2.3" << 0 << 235.0 << false << weak << 76.0870 << 47.2567 << false;
    QTest::newRow("lip channel lip")
        << "C-175×50×20×2.3" << 2 << 235.0 << false << strong << 8.6957 << 15.6538 << true;
}

void TestWidthThickness::ratios()
{
    QFETCH(QString, designation);
    QFETCH(int, plate);
    QFETCH(double, F);
    QFETCH(bool, compressed);
    QFETCH(BendingAxis, axis);
    QFETCH(double, ratio);
    QFETCH(double, limit);
    QFETCH(bool, fits);
    const PlateCheck check = CheckPlates(Size(qPrintable(designation)), F, E, compressed, axis);
    const PlateRatio &r = check.plates.at(std::size_t(plate));
    QVERIFY2(near(r.ratio, ratio, 1e-4), qPrintable(QString::number(r.ratio)));
    QVERIFY2(near(r.limit, limit, 1e-4), qPrintable(QString::number(r.limit)));
    QCOMPARE(r.fits(), fits);
    QCOMPARE(check.fits() && check.message.isEmpty(), !check.effective.has_value());
}

// □-300×300×4.5 of F 235 (corners of 2t = 9 outside, t = 4.5 inside), bent about either axis:
// the two walls across the plane of bending keep 47.2567·4.5 = 212.655 mm and lose the middle
// 300 − 212.655 = 87.345 mm each, a plain plate of the flat part (|x| ≤ 43.67 < 150 − 9).
//   Whole: a rounded square B×B with corners r has A = B² − 4r²(1 − π/4) and, about its middle,
//   I = B⁴/12 − 4·(r·((B/2)³ − (B/2 − r)³)/3 − [c²·πr²/4 + 2c·r³/3 + πr⁴/16]), c = B/2 − r (the
//   square r × r at each corner less its quarter circle). Outer 300, r 9: A = 89930.46,
//   I = 674 829 040; inner 291, r 4.5: A = 84663.61, I = 598 561 737; the tube A = 5266.852
//   mm², I = 76 267 303 mm⁴ (JIS: 52.67 cm², 7630 cm⁴).
//   Left out: 2·87.345·4.5 = 786.11 mm² at y = ±147.75: I falls by 2·(87.345·4.5³/12 +
//   87.345·4.5·147.75²) = 17 162 058.
//   Effective: A = 4480.746 mm², I = 59 105 245 mm⁴, Z = I/150 = 394 035.0 mm³ (whole 508 449).
void TestWidthThickness::effectiveBox_data()
{
    QTest::addColumn<BendingAxis>("axis");
    QTest::newRow("strong") << BendingAxis::Strong;
    QTest::newRow("weak") << BendingAxis::Weak;
}

void TestWidthThickness::effectiveBox()
{
    QFETCH(BendingAxis, axis);
    const PlateCheck check = CheckPlates(Size("□-300×300×4.5"), 235, E, false, axis);
    QVERIFY(check.message.isEmpty());
    const PlateRatio &across = check.plates[axis == BendingAxis::Strong ? 1 : 0];
    QVERIFY(near(across.removed, 87.345, 1e-3));
    QCOMPARE(check.plates[axis == BendingAxis::Strong ? 0 : 1].removed, 0.0);
    QVERIFY(check.effective);
    const Shapes::Properties &p = *check.effective;
    QVERIFY(near(p.area, 4480.746, 1e-3));
    const bool strong = axis == BendingAxis::Strong;
    QVERIFY(near(strong ? p.Ix : p.Iy, 59105245, 1));
    QVERIFY(near(strong ? p.Zx : p.Zy, 394035.0, 0.1));
    // about the other axis the strips lie at the middle: I less 2·4.5·87.345³/12 = 499 783
    QVERIFY(near(strong ? p.Iy : p.Ix, 76267303 - 2 * 4.5 * std::pow(87.345, 3) / 12, 1));
}

// L-125×75×7 (r1 10, r2 5) of F 235: its long leg keeps 12.9956·7 = 90.969 mm and loses its toe,
// 125 − 90.969 = 34.031 mm, the rounding r2 of its toe with it. A = t(A + B − t) +
// (1 − π/4)(r1² − 2r2²) = 7·193 + 0.21460·50 = 1361.730 mm² (JIS rounds 1 − π/4 to 0.215:
// 13.62 cm²); left out, the plain 34.031 × 7 less the rounding's missing corner r2²(1 − π/4) =
// 5.365: 238.217 − 5.365 = 232.852. Effective A = 1128.878 mm², and the leg now ends at 90.969
// from the heel.
void TestWidthThickness::effectiveAngle()
{
    const PlateCheck check = CheckPlates(Size("L-125×75×7"), 235, E, false, BendingAxis::Strong);
    QVERIFY(check.effective && check.effectiveContour);
    QVERIFY(near(check.plates[0].removed, 34.031, 1e-3));
    QVERIFY(near(check.effective->area, 1128.878, 1e-3));
    QVERIFY(near(Shapes::ExtentOf(*check.effectiveContour).maxY, 90.969, 1e-3));
    QCOMPARE(Shapes::ExtentOf(*check.effectiveContour).maxX, 75.0); // the short leg whole
}

// C-175×50×20×2.3 of F 235 bent about its strong axis: its web keeps 70.885·2.3 = 163.036 mm and
// loses the middle 11.964 mm. Bent with an outer radius 2t and an inner t, the section is its
// straight parts, (H − 4t) + 2(A − 4t) + 2(C − 2t) = 165.8 + 81.6 + 30.8 = 278.2 mm long, and four
// quarter rings of (π/4)·((2t)² − t²) = 12.465 mm²: A = 278.2·2.3 + 4·12.465 = 689.72 mm²;
// effective 689.72 − 11.964·2.3 = 662.20. Light gauge: the light-gauge rules are not applied.
void TestWidthThickness::lipChannel()
{
    const PlateCheck check
        = CheckPlates(Size("C-175×50×20×2.3"), 235, E, false, BendingAxis::Strong);
    QVERIFY(check.lightGauge);
    QVERIFY(check.effective);
    QVERIFY(near(check.plates[0].removed, 11.964, 1e-3));
    QVERIFY(near(check.effective->area, 689.72 - 11.964 * 2.3, 0.01));
    QVERIFY(!CheckPlates(Size("H-400×200×8×13"), 235, E, false, BendingAxis::Strong).lightGauge);
}

// ○-216.3×4.5, D/t = 48.07, against a steel of F 500: 0.114·205000/500 = 46.74. The 規準 has no
// effective section for a round tube, so there is none, and the check says why.
void TestWidthThickness::pipeBeyondItsLimit()
{
    const PlateCheck check = CheckPlates(Size("○-216.3×4.5"), 500, E, true, BendingAxis::Strong);
    QVERIFY(!check.fits());
    QVERIFY(near(check.plates[0].limit, 46.74, 1e-9));
    QCOMPARE(check.message, Messages::PipeBeyondLimit());
    QVERIFY(!check.effective);
}

// The working to two decimals: each plate's ratio against its limit, and the effective section.
void TestWidthThickness::working()
{
    const QStringList h
        = PlateWorking(CheckPlates(Size("H-400×200×8×13"), 235, E, false, BendingAxis::Strong), 2);
    QCOMPARE(h,
        QStringList({QStringLiteral("フランジ: (B/2)/t2 = 100/13 = 7.69 ≤ 0.53√(E/F) = 15.65"),
            QStringLiteral("ウェブ: (H − 2t2)/t1 = 374/8 = 46.75 ≤ 2.4√(E/F) = 70.88")}));

    const QStringList box
        = PlateWorking(CheckPlates(Size("□-300×300×4.5"), 235, E, false, BendingAxis::Strong), 1);
    QCOMPARE(box.size(), 3);
    QCOMPARE(box[1],
        QStringLiteral(
            "辺: B/t = 300/4.5 = 66.7 > 1.6√(E/F) = 47.3、有効幅 212.7 mm（87.3 mm を除く）"));
    QVERIFY(box[2].startsWith(QStringLiteral("有効断面: A = 4480.7 mm²、Ix = 59105245.4 mm⁴")));
}

QTEST_GUILESS_MAIN(TestWidthThickness)
#include "tst_widththickness.moc"
