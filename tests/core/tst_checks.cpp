#include "core/checks/allowable.h"
#include "core/checks/bending.h"
#include "core/checks/column.h"
#include "core/checks/membercheck.h"
#include "core/checks/shear.h"
#include "core/choices.h"
#include "core/materials.h"
#include "core/messages.h"
#include "tests/common/membersections.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LoadTerm)
Q_DECLARE_METATYPE(MemberSection)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(CheckRow)
Q_DECLARE_METATYPE(MemberCheckInput)
Q_DECLARE_METATYPE(MemberRole)
Q_DECLARE_METATYPE(CheckKey)

// The allowable-stress check of a steel member and column, against values worked out by hand.
class TestChecks : public QObject {
    Q_OBJECT

private slots:
    void designStrength_data();
    void designStrength();
    void allowableStresses();
    void lateralBuckling_data();
    void lateralBuckling();
    void momentGradient_data();
    void momentGradient();
    void fbIsFt_data();
    void fbIsFt();
    void shearArea_data();
    void shearArea();
    void memberCheck();
    void article1459_data();
    void article1459();
    void withoutDesignStrength();
    void verdict_data();
    void verdict();
    void refusals_data();
    void refusals();
    void column_data();
    void column();
    void columnLimit_data();
    void columnLimit();
    void axialForce_data();
    void axialForce();
};

namespace {

// Agreement to the hand working's five significant figures.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-4 * std::abs(expected) || actual == expected;
}

#define QNEAR(actual, expected)                                                                    \
    QVERIFY2(near(actual, expected),                                                               \
        qPrintable(QStringLiteral("%1 is not %2").arg(actual, 0, 'g', 10).arg(expected)))

const Material &MaterialNamed(const char *text)
{
    return *FindByText(Materials(), QString::fromUtf8(text));
}

// [-150×75×6.5×10; Zx 115 cm³.
MemberSection Channel150()
{
    return Plates(CheckShape::Channel, BendingAxis::Strong, 150, 75, 6.5, 10, 2371, 115000);
}

MemberSection TypedWithFlange()
{
    MemberSection s = Plates(CheckShape::TypedSection, {}, 200, 0, 0, 0, 2667, 181000);
    s.flangeArea = 800;
    s.teeRadius = 26.6476;
    return s;
}

// One sagging moment on one braced length, and one span.
MomentDemand Sagging(double moment, double lb, double C = 1)
{
    return {MomentSign::Positive, moment, lb / 2, {0, lb, false}, C};
}

DeflectionDemand SpanDeflection(double deflection, double span, double limitRatio)
{
    return {{StretchKind::Span, 0, span}, deflection, span / 2, limitRatio};
}

// SS400 (F 235) beam of H-200×100×5.5×8 over 6000 mm, braced at 3000 mm, C = 1: |M| 20 kN·m,
// |V| 30 kN, δ 15 mm, against 1/300.
MemberCheckInput H200Beam()
{
    MemberCheckInput in;
    in.section = H200();
    in.F = 235;
    in.moments = {Sagging(2e7, 3000)};
    in.shear = 30000;
    in.deflections = {SpanDeflection(15, 6000, 300)};
    in.article1459Depth = 15;
    return in;
}

const CheckRow *RowOf(const MemberCheck &check, CheckKey key)
{
    for (const CheckRow &r : check.rows) {
        if (r.key == key)
            return &r;
    }
    return nullptr;
}

} // namespace

// 平成12年建設省告示第2464号: SS400 235 up to 40 mm, 215 over 40 up to 100 mm, none beyond; with
// no thickness known, the smaller; SUS304A 235 at any thickness; an aluminium alloy has none.
void TestChecks::designStrength_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<std::optional<double>>("thickness");
    QTest::addColumn<std::optional<double>>("F");

    const std::optional<double> none;
    // clang-format off
    QTest::newRow("SS400 16") << "一般構造用鋼SS400" << std::optional(16.0) << std::optional(235.0);
    QTest::newRow("SS400 40") << "一般構造用鋼SS400" << std::optional(40.0) << std::optional(235.0);
    QTest::newRow("SS400 40.5") << "一般構造用鋼SS400" << std::optional(40.5) << std::optional(215.0);
    QTest::newRow("SS400 100") << "一般構造用鋼SS400" << std::optional(100.0) << std::optional(215.0);
    QTest::newRow("SS400 over 100") << "一般構造用鋼SS400" << std::optional(101.0) << none;
    QTest::newRow("SS400 unknown") << "一般構造用鋼SS400" << none << std::optional(215.0);
    QTest::newRow("SUS304A 150") << "ステンレス鋼" << std::optional(150.0) << std::optional(235.0);
    QTest::newRow("A2017") << "ジュラルミンA2017" << std::optional(10.0) << none;
    QTest::newRow("quartz glass") << "合成石英ｶﾞﾗｽ(20℃)" << none << none;
    // clang-format on
}

void TestChecks::designStrength()
{
    QFETCH(QString, material);
    QFETCH(std::optional<double>, thickness);
    QTEST(DesignStrengthOf(*FindByText(Materials(), material), thickness), "F");
}

// F 235: ft = 235/1.5 = 156.667, fs = 235/(1.5·√3) = 90.4515, Λ = 1500/√(235/1.5) = 119.840;
// short-term 1.5 times: 235 and 135.677.
void TestChecks::allowableStresses()
{
    QNEAR(AllowableTension(235, LoadTerm::Long), 156.667);
    QNEAR(AllowableShear(235, LoadTerm::Long), 90.4515);
    QNEAR(AllowableTension(235, LoadTerm::Short), 235.0);
    QNEAR(AllowableShear(235, LoadTerm::Short), 135.677);
    QNEAR(LimitSlenderness(235), 119.840);
    QNEAR(LimitSlenderness(215), 125.290);
}

// F 235, Λ = 119.840, Λ² = 14361.7, ft = 156.667.
// H-200×100×5.5×8: the T is the flange 100 × 8 and the web 5.5 wide from 8 to 200/6 = 33.33, so
// 25.33 high: A = 800 + 139.33 = 939.33, I = 8·100³/12 + 25.33·5.5³/12 = 666666.7 + 351.2,
// i = √(667017.9/939.33) = 26.648; Af = 800.
//   lb 3000, C 1: lb/i = 112.580; first form 235·(2/3 − (4/15)·12674.3/14361.7) = 101.363;
//     second 89000·800/(3000·200) = 118.667, which governs; short-term 178.0.
//   lb 3000, double curvature M2/M1 = 1/3: C = 1.75 + 0.35 + 0.0333 = 2.1333; first form
//     235·(2/3 − (4/15)·0.88251/2.1333) = 130.743 governs over 118.667.
//   lb 1000: lb/i = 37.527, first 150.522, second 356.0: capped at ft 156.667.
// A channel (平13国交告第1024号 第1 三 (3), みぞ形断面材) takes the second form only:
//   [-150×75×6.5×10, lb 4000: 89000·750/(4000·150) = 111.25;
//   C-100×50×20×2.3, lb 2000: Af = 50·2.3 = 115, 89000·115/(2000·100) = 51.175, where the larger
//   of both forms would give 89.68.
// A typed section with h 200, Af 800 and i 26.6476 given is worked as the H above: 118.667.
void TestChecks::lateralBuckling_data()
{
    QTest::addColumn<MemberSection>("section");
    QTest::addColumn<double>("lb");
    QTest::addColumn<double>("C");
    QTest::addColumn<LoadTerm>("term");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("slenderness");
    QTest::addColumn<double>("inelastic");
    QTest::addColumn<double>("elastic");
    QTest::addColumn<double>("fb");
    QTest::addColumn<bool>("capped");

    // clang-format off
    QTest::newRow("H, worked example") << H200() << 3000.0 << 1.0 << LoadTerm::Long
        << 26.6476 << 112.580 << 101.363 << 118.667 << 118.667 << false;
    QTest::newRow("H, worked example, short-term") << H200() << 3000.0 << 1.0 << LoadTerm::Short
        << 26.6476 << 112.580 << 101.363 << 118.667 << 178.0 << false;
    QTest::newRow("H, double curvature") << H200() << 3000.0 << 2.13333 << LoadTerm::Long
        << 26.6476 << 112.580 << 130.743 << 118.667 << 130.743 << false;
    QTest::newRow("H, capped at ft") << H200() << 1000.0 << 1.0 << LoadTerm::Long
        << 26.6476 << 37.5268 << 150.522 << 356.0 << 156.667 << true;
    QTest::newRow("channel") << Channel150() << 4000.0 << 1.0 << LoadTerm::Long
        << 0.0 << 0.0 << 0.0 << 111.25 << 111.25 << false;
    QTest::newRow("lip channel") << Plates(CheckShape::Channel, BendingAxis::Strong, 100, 50, 2.3, 2.3, 537.2, 16100) << 2000.0 << 1.0 << LoadTerm::Long
        << 0.0 << 0.0 << 0.0 << 51.175 << 51.175 << false;
    QTest::newRow("typed section with its flange") << TypedWithFlange() << 3000.0 << 1.0 << LoadTerm::Long
        << 26.6476 << 112.580 << 101.363 << 118.667 << 118.667 << false;
    // clang-format on
}

void TestChecks::lateralBuckling()
{
    QFETCH(MemberSection, section);
    QFETCH(double, lb);
    QFETCH(double, C);
    QFETCH(LoadTerm, term);

    const BendingAllowance allowance = AllowableBending(section, 235, lb, C, term);
    QVERIFY(allowance.lateralBuckling);
    const LateralBuckling &lt = *allowance.lateralBuckling;
    QCOMPARE(allowance.rule,
        section.shape == CheckShape::Channel ? FbRule::ElasticForm : FbRule::LargerForm);
    QFETCH(double, radius);
    QNEAR(lt.radius, radius);
    QFETCH(double, slenderness);
    QNEAR(lt.slenderness, slenderness);
    QNEAR(lt.limit, 119.840);
    QFETCH(double, inelastic);
    QNEAR(lt.inelastic, inelastic);
    QFETCH(double, elastic);
    QNEAR(lt.elastic, elastic);
    QFETCH(double, fb);
    QNEAR(allowance.fb, fb);
    QTEST(lt.cappedAtFt, "capped");
    QVERIFY(BendingAllowanceNote(section).isEmpty());
}

// C = 1.75 + 1.05·r + 0.3·r², r = M2/M1 positive in double curvature, at most 2.3; the end
// moments in the beam's sign convention (sagging positive):
//   equal ends of one sign, a uniform moment: single curvature r = −1, C = 1.0;
//   100 and 50 sagging, or both hogging: r = −0.5, C = 1.75 − 0.525 + 0.075 = 1.3;
//   one end free of moment: r = 0, C = 1.75;
//   60 sagging and 20 hogging, in either order: r = 1/3, C = 2.1333;
//   100 and −50: r = 0.5 gives 2.35, capped at 2.3; 100 and −100: 3.1, capped;
//   a larger moment between the ends, or none at the ends: C = 1.
void TestChecks::momentGradient_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("between");
    QTest::addColumn<double>("C");

    QTest::newRow("uniform moment") << 100.0 << 100.0 << 100.0 << 1.0;
    QTest::newRow("single curvature") << 100.0 << 50.0 << 100.0 << 1.3;
    QTest::newRow("single curvature, hogging") << -100.0 << -50.0 << 100.0 << 1.3;
    QTest::newRow("one end free of moment") << 0.0 << -80.0 << 80.0 << 1.75;
    QTest::newRow("double curvature") << 60.0 << -20.0 << 60.0 << 2.13333;
    QTest::newRow("double curvature, reversed") << -20.0 << 60.0 << 60.0 << 2.13333;
    QTest::newRow("capped") << 100.0 << -50.0 << 100.0 << 2.3;
    QTest::newRow("capped, equal ends") << 100.0 << -100.0 << 100.0 << 2.3;
    QTest::newRow("larger moment between") << 10.0 << 10.0 << 50.0 << 1.0;
    QTest::newRow("no moment at the ends") << 0.0 << 0.0 << 125.0 << 1.0;
}

void TestChecks::momentGradient()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, between);
    QFETCH(double, C);
    QNEAR(MomentGradientFactorOf(a, b, between), C);
}

// Shapes that do not buckle laterally, and a section with no Af or i: fb = ft, 156.667 long-term
// and 235 short-term, with the reason.
void TestChecks::fbIsFt_data()
{
    QTest::addColumn<MemberSection>("section");
    QTest::addColumn<LoadTerm>("term");
    QTest::addColumn<double>("fb");
    QTest::addColumn<QString>("note");

    const auto shape = [](CheckShape s) { return Plates(s, {}, 100, 50, 3.2, 3.2, 900, 20000); };
    // clang-format off
    QTest::newRow("pipe") << shape(CheckShape::Pipe) << LoadTerm::Long << 156.667 << Messages::FbClosedOrSolid();
    QTest::newRow("box") << shape(CheckShape::Box) << LoadTerm::Long << 156.667 << Messages::FbClosedOrSolid();
    QTest::newRow("solid round") << shape(CheckShape::SolidRound) << LoadTerm::Long << 156.667 << Messages::FbClosedOrSolid();
    QTest::newRow("rectangle, short-term") << shape(CheckShape::SolidRectangle) << LoadTerm::Short << 235.0 << Messages::FbClosedOrSolid();
    QTest::newRow("H, weak axis") << H200(BendingAxis::Weak) << LoadTerm::Long << 156.667 << Messages::FbWeakAxis();
    QTest::newRow("channel, weak axis") << Plates(CheckShape::Channel, BendingAxis::Weak, 150, 75, 6.5, 10, 2371, 23200) << LoadTerm::Long << 156.667 << Messages::FbWeakAxis();
    // clang-format on
}

void TestChecks::fbIsFt()
{
    QFETCH(MemberSection, section);
    QFETCH(LoadTerm, term);
    // a long unbraced length that would lower fb far below ft if buckling were checked
    const BendingAllowance allowance = AllowableBending(section, 235, 10000, 1, term);
    QFETCH(double, fb);
    QNEAR(allowance.fb, fb);
    QVERIFY(!allowance.lateralBuckling);
    QTEST(BendingAllowanceNote(section), "note");
}

// Aw, τ = V/Aw:
//   H-200×100×5.5×8 strong axis: (200 − 16)·5.5 = 1012; weak axis both flanges, each a
//     rectangle whose peak is 1.5 times its mean: 2·100·8/1.5 = 1066.67;
//   L-75×75×6: the leg in the plane of the load clear of the other, (75 − 6)·6 = 414;
//   [-150×75×6.5×10: (150 − 20)·6.5 = 845;
//   box 50 × 100 × 3.2: 2·3.2·(100 − 6.4) = 599.04;
//   rectangle 30 × 20, A 600: τ = 1.5·V/A, Aw = 400;
//   round d 10, A 78.5398: τ = 4V/(3A), Aw = 58.9049;
//   pipe 20/10, A 235.619: τ = 2V/A, Aw = 117.810;
//   a typed section: no shape, no Aw.
void TestChecks::shearArea_data()
{
    QTest::addColumn<MemberSection>("section");
    QTest::addColumn<std::optional<double>>("area");

    const auto solid = [](CheckShape s, double depth, double A) {
        return Plates(s, {}, depth, depth, 0, 0, A, 1000);
    };
    // clang-format off
    QTest::newRow("H") << H200() << std::optional(1012.0);
    QTest::newRow("H, weak axis") << H200(BendingAxis::Weak) << std::optional(1066.67);
    QTest::newRow("angle") << Plates(CheckShape::Angle, {}, 75, 75, 6, 6, 872.7, 8470) << std::optional(414.0);
    QTest::newRow("channel") << Channel150() << std::optional(845.0);
    QTest::newRow("box") << Plates(CheckShape::Box, {}, 100, 50, 3.2, 3.2, 919.04, 22000)
        << std::optional(599.04);
    QTest::newRow("rectangle") << solid(CheckShape::SolidRectangle, 30, 600) << std::optional(400.0);
    QTest::newRow("solid round") << solid(CheckShape::SolidRound, 10, 78.5398) << std::optional(58.9049);
    QTest::newRow("pipe") << solid(CheckShape::Pipe, 20, 235.619) << std::optional(117.810);
    QTest::newRow("typed section") << solid(CheckShape::TypedSection, 0, 0) << std::optional<double>();
    // clang-format on
}

void TestChecks::shearArea()
{
    QFETCH(MemberSection, section);
    QFETCH(std::optional<double>, area);
    const auto aw = ShearArea(section);
    QCOMPARE(aw.has_value(), area.has_value());
    if (area)
        QNEAR(*aw, *area);
}

// The H200 beam: σb = 2e7/181000 = 110.497 against fb 118.667: 0.93116; τ = 30000/1012 = 29.6443
// against fs 90.4515: 0.32774; δ/L = 15/6000 = 1/400 against 1/300: 0.75; D/L = 200/6000 = 1/30
// ≤ 1/15, so 告示1459 applies: 1/400 against 1/250, 0.625. Short-term fb 178.0 and fs 135.677
// give 0.62077 and 0.21849; the deflection is the same.
void TestChecks::memberCheck()
{
    MemberCheckInput in = H200Beam();
    const MemberCheck check = CheckMember(in);
    QVERIFY2(check.ok(), qPrintable(check.message));
    QVERIFY(check.allowableStress);
    QNEAR(check.ft, 156.667);
    QNEAR(check.fs, 90.4515);
    QNEAR(check.bending.fb, 118.667);
    QNEAR(check.bendingStress, 110.497);
    QNEAR(*check.shearStress, 29.6443);
    QNEAR(check.deflectionRatio, 0.0025);
    QVERIFY(check.article1459Applies);

    const QList<CheckKey> keys {
        CheckKey::Bending, CheckKey::Shear, CheckKey::Deflection, CheckKey::Article1459};
    QCOMPARE(check.rows.size(), keys.size());
    const double ratios[] {0.931156, 0.327736, 0.75, 0.625};
    for (qsizetype k = 0; k < keys.size(); ++k) {
        QCOMPARE(check.rows[k].key, keys[k]);
        QNEAR(check.rows[k].ratio, ratios[k]);
    }
    QCOMPARE(check.rows[0].name, Messages::CheckBending());
    QNEAR(check.rows[2].limit, 1.0 / 300);
    QCOMPARE(VerdictText(check.rows, 2), Messages::VerdictPasses());

    in.term = LoadTerm::Short;
    const MemberCheck shortTerm = CheckMember(in);
    QNEAR(shortTerm.bending.fb, 178.0);
    QNEAR(shortTerm.fs, 135.677);
    QNEAR(RowOf(shortTerm, CheckKey::Bending)->ratio, 0.620771);
    QNEAR(RowOf(shortTerm, CheckKey::Shear)->ratio, 0.218491);
    QNEAR(RowOf(shortTerm, CheckKey::Deflection)->ratio, 0.75);
}

// 告示1459 for H-200 (D 200): it applies while D/L ≤ 1/15, that is L ≥ 3000. With the limit box
// at 1/200 and δ = L/220, the deflection passes its own limit (200/220 = 0.909) but fails
// 1/250 (250/220 = 1.136) wherever the notice applies.
void TestChecks::article1459_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<QString>("verdict");

    const QString fails = Messages::VerdictFails().arg(
        Messages::FailingCheck().arg(Messages::CheckArticle1459(), QStringLiteral("1.14")));
    QTest::newRow("D/L above 1/15") << 2999.0 << false << Messages::VerdictPasses();
    QTest::newRow("D/L at 1/15") << 3000.0 << true << fails;
    QTest::newRow("D/L below 1/15") << 3001.0 << true << fails;
}

void TestChecks::article1459()
{
    QFETCH(double, span);
    MemberCheckInput in = H200Beam();
    in.moments = {};
    in.shear = 0;
    in.deflections = {SpanDeflection(span / 220, span, 200)};
    const MemberCheck check = CheckMember(in);
    QVERIFY2(check.ok(), qPrintable(check.message));
    QTEST(check.article1459Applies, "applies");
    QNEAR(RowOf(check, CheckKey::Deflection)->ratio, 0.909091);
    QTEST(VerdictText(check.rows, 2), "verdict");
}

// A2017 has no F: the bending stress of a 30 × 20 bar upright (Z = 20·30²/6 = 3000) under
// 2e5 N·mm, 66.667, is checked against its guaranteed 0.2 % proof stress 195: 0.34188; no
// allowable stresses, no shear row, and 告示1459 does not apply (D/L = 30/1000 ≤ 1/15 though).
void TestChecks::withoutDesignStrength()
{
    MemberCheckInput in;
    in.section = Plates(CheckShape::SolidRectangle, {}, 30, 20, 0, 0, 600, 3000);
    in.guaranteedStrength = MaterialNamed("ジュラルミンA2017").guaranteedStrength;
    in.moments = {Sagging(2e5, 1000)};
    in.shear = 1000;
    in.deflections = {SpanDeflection(2, 1000, 300)};
    const MemberCheck check = CheckMember(in);
    QVERIFY2(check.ok(), qPrintable(check.message));
    QVERIFY(!check.allowableStress);
    QVERIFY(!check.article1459Applies);
    QCOMPARE(check.rows.size(), 2);
    QCOMPARE(check.rows[0].key, CheckKey::Strength);
    QNEAR(check.rows[0].ratio, 0.341880);
    QCOMPARE(check.rows[1].key, CheckKey::Deflection);
    QNEAR(check.rows[1].ratio, 0.6); // 2/1000 against 1/300
}

void TestChecks::verdict_data()
{
    QTest::addColumn<QList<CheckRow>>("rows");
    QTest::addColumn<qint16>("digits");
    QTest::addColumn<QString>("verdict");

    const CheckRow bending {CheckKey::Bending, Messages::CheckBending(), 146.0, 118.667, 1.2303};
    const CheckRow shear {CheckKey::Shear, Messages::CheckShear(), 95.0, 90.45, 1.0503};
    const CheckRow atLimit {CheckKey::Deflection, Messages::CheckDeflection(), 0.004, 0.004, 1.0};
    const CheckRow passing {CheckKey::Shear, Messages::CheckShear(), 45.0, 90.45, 0.4975};
    // clang-format off
    QTest::newRow("all pass, one at its limit") << QList {passing, atLimit} << qint16(2) << "OK";
    QTest::newRow("bending fails") << QList {bending, passing, atLimit} << qint16(2) << "NG（曲げ 1.23）";
    QTest::newRow("two fail") << QList {bending, shear} << qint16(2) << "NG（曲げ 1.23・せん断 1.05）";
    QTest::newRow("three decimals") << QList {shear} << qint16(3) << "NG（せん断 1.05）";
    // clang-format on
}

void TestChecks::verdict()
{
    QFETCH(QList<CheckRow>, rows);
    QFETCH(qint16, digits);
    QTEST(VerdictText(rows, digits), "verdict");
}

// Each value the check cannot use, refused with its message.
void TestChecks::refusals_data()
{
    QTest::addColumn<MemberCheckInput>("input");
    QTest::addColumn<QString>("message");

    const auto with = [](auto change) {
        MemberCheckInput in = H200Beam();
        change(in);
        return in;
    };
    // clang-format off
    QTest::newRow("no Z") << with([](MemberCheckInput &in) { in.section.sectionModulus = 0; })
        << Messages::SectionModulusMissing();
    QTest::newRow("flanges meet") << with([](MemberCheckInput &in) { in.section.flangeThickness = 100; })
        << Messages::CheckSectionSizes();
    QTest::newRow("web wider than flange") << with([](MemberCheckInput &in) { in.section.webThickness = 120; })
        << Messages::CheckSectionSizes();
    QTest::newRow("F 0") << with([](MemberCheckInput &in) { in.F = 0; }) << Messages::DesignStrengthMissing();
    QTest::newRow("no F, no strength") << with([](MemberCheckInput &in) { in.F.reset(); })
        << Messages::StrengthMissing();
    QTest::newRow("no span") << with([](MemberCheckInput &in) { in.deflections.clear(); }) << Messages::Span();
    QTest::newRow("limit 0") << with([](MemberCheckInput &in) { in.deflections[0].limitRatio = 0; })
        << Messages::LimitRatioMissing();
    QTest::newRow("lb 0") << with([](MemberCheckInput &in) { in.moments[0].length = {}; }) << Messages::UnbracedLengthMissing();
    QTest::newRow("C below 1") << with([](MemberCheckInput &in) { in.moments[0].C = 0.99; })
        << Messages::MomentGradientOutOfRange();
    QTest::newRow("C above 2.3") << with([](MemberCheckInput &in) { in.moments[0].C = 2.31; })
        << Messages::MomentGradientOutOfRange();
    QTest::newRow("moment not finite") << with([](MemberCheckInput &in) { in.moments[0].moment = qInf(); })
        << Messages::OutOfRange();
    QTest::newRow("typed section without its flange") << with([](MemberCheckInput &in) {
        in.section = Plates(CheckShape::TypedSection, {}, 0, 0, 0, 0, 0, 181000); })
        << Messages::TypedSectionNeedsFlange();
    QTest::newRow("ratio beyond range") << with([](MemberCheckInput &in) { in.section.sectionModulus = 1e-310; })
        << Messages::OutOfRange();
    // an axial force: steel with an F, a section with its area and, under compression, its radii
    // and its buckling lengths
    QTest::newRow("axial force, no F") << with([](MemberCheckInput &in) {
        in.F.reset(); in.guaranteedStrength = 195; in.axialForce = 1000; })
        << Messages::AxialNeedsDesignStrength();
    QTest::newRow("axial force, no A") << with([](MemberCheckInput &in) {
        in.section.area = 0; in.axialForce = -1000; })
        << Messages::SectionArea();
    QTest::newRow("compression, no radius") << with([](MemberCheckInput &in) {
        in.axialForce = 1000; in.bucklingLengthX = in.bucklingLengthY = 6000; })
        << Messages::WeakAxisMissing();
    QTest::newRow("compression, no buckling length") << with([](MemberCheckInput &in) {
        in.section.radiusX = 82.4; in.section.radiusY = 22.2; in.axialForce = 1000; })
        << Messages::BucklingLengthMissing();
    QTest::newRow("axial force not finite") << with([](MemberCheckInput &in) { in.axialForce = qInf(); })
        << Messages::OutOfRange();
    // clang-format on
}

void TestChecks::refusals()
{
    QFETCH(MemberCheckInput, input);
    const MemberCheck check = CheckMember(input);
    QTEST(check.message, "message");
    QVERIFY(check.rows.isEmpty());
}

// 中空角材 50 × 100 × 3.2 of SS400 (F 235), 回転+回転: Imin = (100·50³ − 93.6·43.6³)/12
// = 395188.19, A = 5000 − 93.6·43.6 = 919.04, i = 20.7366.
//   L 2000: λ = 96.4484, (λ/Λ)² = 0.647727, ν = 1.5 + (2/3)·0.647727 = 1.93182,
//     fc = 235·(1 − 0.4·0.647727)/1.93182 = 90.1303, Na = 82833.4 N, short-term 124250.1 N.
//   L 3000: λ = 144.673 > Λ, (λ/Λ)² = 1.45739, fc = 0.277·235/1.45739 = 44.6664, Na = 41050.2 N,
//     short-term 61575.3 N.
//   λ 115, just below Λ: (λ/Λ)² = 0.920852, ν = 2.11390, fc = 235·(1 − 0.368341)/2.11390
//     = 70.2208 (the elastic form would give 70.690), Na = 64535.8 N.
//   λ 0: ν = 1.5, fc = ft = 156.667.
void TestChecks::column_data()
{
    QTest::addColumn<double>("slenderness");
    QTest::addColumn<LoadTerm>("term");
    QTest::addColumn<std::optional<double>>("nu");
    QTest::addColumn<double>("fc");
    QTest::addColumn<double>("load");

    // clang-format off
    QTest::newRow("inelastic") << 96.4484 << LoadTerm::Long << std::optional(1.93182) << 90.1303 << 82833.4;
    QTest::newRow("inelastic, short-term") << 96.4484 << LoadTerm::Short << std::optional(1.93182) << 135.195 << 124250.1;
    QTest::newRow("inelastic, near Λ") << 115.0 << LoadTerm::Long << std::optional(2.11390) << 70.2208 << 64535.8;
    QTest::newRow("elastic") << 144.673 << LoadTerm::Long << std::optional<double>() << 44.6664 << 41050.2;
    QTest::newRow("elastic, short-term") << 144.673 << LoadTerm::Short << std::optional<double>() << 66.9996 << 61575.3;
    QTest::newRow("stocky") << 0.0 << LoadTerm::Long << std::optional(1.5) << 156.667 << 143983.0;
    // clang-format on
}

void TestChecks::column()
{
    QFETCH(double, slenderness);
    QFETCH(LoadTerm, term);
    const ColumnAllowance c = AllowableCompression(235, slenderness, 919.04, term);
    QNEAR(c.limit, 119.840);
    QFETCH(std::optional<double>, nu);
    QCOMPARE(c.safetyFactor.has_value(), nu.has_value());
    if (nu)
        QNEAR(*c.safetyFactor, *nu);
    QFETCH(double, fc);
    QNEAR(c.fc, fc);
    QFETCH(double, load);
    QNEAR(c.load, load);
}

// The limit in use beside λ, one decimal shown:
//   SS400 to 40 mm: Λ = 1500/√(235/1.5) = 119.840; over 40 mm: 1500/√(215/1.5) = 125.290 (the
//     yield point's π·√(210000/245) = 91.98 would call a λ 96.45 column elastic);
//   SUS304A: F 235 as SS400;
//   A1100-H14: π·√(2·72000/95) = 122.312;
//   quartz glass: π·√(70000/50) = 117.548.
void TestChecks::columnLimit_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<std::optional<double>>("thickness");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("formula");

    // clang-format off
    QTest::newRow("SS400") << "一般構造用鋼SS400" << std::optional(8.0) << 119.840 << ">119.8" << Messages::LimitFromDesignStrength();
    QTest::newRow("SS400 thick") << "一般構造用鋼SS400" << std::optional(50.0) << 125.290 << ">125.3" << Messages::LimitFromDesignStrength();
    QTest::newRow("SUS304A") << "ステンレス鋼" << std::optional(8.0) << 119.840 << ">119.8" << Messages::LimitFromDesignStrength();
    QTest::newRow("aluminium") << "アルミニウム" << std::optional<double>() << 122.312 << ">122.3" << Messages::LimitFromJohnson();
    QTest::newRow("quartz glass") << "合成石英ｶﾞﾗｽ(20℃)" << std::optional<double>() << 117.548 << ">117.5" << Messages::LimitFromFracture();
    // clang-format on
}

void TestChecks::columnLimit()
{
    QFETCH(QString, material);
    QFETCH(std::optional<double>, thickness);
    const Material &m = *FindByText(Materials(), material);
    const auto inUse = ColumnLimitOf(m, m.modulus, thickness);
    QVERIFY(inUse);
    QFETCH(double, limit);
    QNEAR(*inUse, limit);
    QTEST(ColumnLimitLabel(*inUse, 1), "label");
    QTEST(ColumnLimitFormula(m.columnLimit), "formula");
    QVERIFY(!ColumnLimitOf(MaterialNamed("一般構造用鋼SS400"), 210000, 120.0)); // beyond F's range
}

// H-300×150×6.5×9 of F 235 (JIS: A 46.78 cm², Zx 481 cm³, ix 12.4 cm, iy 3.293 cm), its
// compression flange held along its length (fb = ft = 156.667), over 6000 mm with the moment of
// 5 N/mm, M = 5·6000²/8 = 22.5 kN·m: σb = 22.5e6/481000 = 46.7775 N/mm². An axial force of 50 kN:
//   compression, lk 6000 both ways: λx = 6000/124 = 48.4, λy = 6000/32.93 = 182.205 governs;
//     Λ = 119.840, (λ/Λ)² = 2.31160 > 1, fc = 0.277·235/2.31160 = 28.1601; σc = 50000/4678 =
//     10.6883; σc/fc + σb/fb = 0.379555 + 0.298580 = 0.678136, (σb − σc)/ft = 36.0892/156.667 =
//     0.230357; λ 182.2 within 250 (0.728819), beyond a column's 200 (0.911023). Short-term:
//     every allowable stress 1.5 times, 0.452090 and 0.153571;
//   tension: σt = 10.6883, (σt + σb)/ft = 0.366803, (σb − σt)/fb = 0.230357, no slenderness.
void TestChecks::axialForce_data()
{
    QTest::addColumn<double>("force");
    QTest::addColumn<LoadTerm>("term");
    QTest::addColumn<MemberRole>("role");
    QTest::addColumn<QList<CheckKey>>("keys");
    QTest::addColumn<QList<double>>("ratios");

    const QList<CheckKey> compressed {
        CheckKey::CompressionBending, CheckKey::CompressionEdge, CheckKey::Slenderness};
    QTest::newRow("compression") << 50000.0 << LoadTerm::Long << MemberRole::Other << compressed
                                 << QList<double> {0.678136, 0.230357, 0.728819};
    QTest::newRow("compression of a column")
        << 50000.0 << LoadTerm::Long << MemberRole::Column << compressed
        << QList<double> {0.678136, 0.230357, 0.911023};
    QTest::newRow("compression, short-term")
        << 50000.0 << LoadTerm::Short << MemberRole::Other << compressed
        << QList<double> {0.452090, 0.153571, 0.728819};
    QTest::newRow("tension") << -50000.0 << LoadTerm::Long << MemberRole::Other
                             << QList<CheckKey> {CheckKey::TensionBending, CheckKey::TensionEdge}
                             << QList<double> {0.366803, 0.230357};
}

void TestChecks::axialForce()
{
    QFETCH(double, force);
    QFETCH(LoadTerm, term);
    QFETCH(MemberRole, role);
    QFETCH(QList<CheckKey>, keys);
    QFETCH(QList<double>, ratios);

    MemberCheckInput in;
    in.section = Plates(CheckShape::HShape, BendingAxis::Strong, 300, 150, 6.5, 9, 4678, 481000);
    in.section.radiusX = 124;
    in.section.radiusY = 32.93;
    in.F = 235;
    in.term = term;
    in.flangeBraced = true;
    in.moments = {Sagging(22.5e6, 6000)};
    in.deflections = {SpanDeflection(10, 6000, 300)};
    in.axialForce = force;
    in.bucklingLengthX = in.bucklingLengthY = 6000;
    in.role = role;
    const MemberCheck c = CheckMember(in);
    QVERIFY2(c.ok(), qPrintable(c.message));
    // the bending row stands as before, the rows of the axial force after it
    QCOMPARE(c.rows.first().key, CheckKey::Bending);
    QVERIFY(c.axial);
    QNEAR(c.axial->stress, 10.6883);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const CheckRow *r = RowOf(c, keys[i]);
        QVERIFY(r);
        QNEAR(r->ratio, ratios[i]);
    }
    const CheckRow *first = RowOf(c, keys[0]);
    QCOMPARE(first->limit, 1.0);
    if (force > 0) {
        QNEAR(c.axial->slenderness, 182.205);
        QNEAR(c.axial->allowance->fc, 28.1601 * TermFactor(term));
        QCOMPARE(first->name, Messages::CheckCompressionBending());
        QCOMPARE(WorkingText(*first, 2),
            term == LoadTerm::Long ? QStringLiteral("σc/fc + σb/fb = 10.69/28.16 + 46.78/156.67")
                                   : QStringLiteral("σc/fc + σb/fb = 10.69/42.24 + 46.78/235"));
    } else {
        QVERIFY(!RowOf(c, CheckKey::Slenderness));
        QCOMPARE(WorkingText(*first, 2), QStringLiteral("(σt + σb)/ft = (10.69 + 46.78)/156.67"));
    }
    // without an axial force, none of its rows
    in.axialForce = 0;
    const MemberCheck plain = CheckMember(in);
    QVERIFY(!plain.axial);
    QCOMPARE(plain.rows.size(), c.rows.size() - keys.size());
}

QTEST_GUILESS_MAIN(TestChecks)
#include "tst_checks.moc"
