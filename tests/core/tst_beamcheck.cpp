#include "core/checks/beamcheck.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "tests/common/membersections.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LoadTerm)
Q_DECLARE_METATYPE(Beam)
Q_DECLARE_METATYPE(SectionResult)
Q_DECLARE_METATYPE(CheckShape)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(BendingAxis)

// The member check of a solved beam: the largest values, the defaults and C from the moments.
class TestBeamCheck : public QObject {
    Q_OBJECT

private slots:
    void workedBeam_data();
    void workedBeam();
    void defaults();
    void momentGradient_data();
    void momentGradient();
    void cantilever();
    void spans();
    void bothSigns();
    void weakAxis();
    void angle();
    void typedSection();
    void materialRules();
    void sectionsOfTheDialogs_data();
    void sectionsOfTheDialogs();
    void effectiveSection();
    void axialForce();
    void notChecked_data();
    void notChecked();
};

namespace {

constexpr double Span = 3000;

const Material &SS400()
{
    return *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400"));
}

// The analysis as the window has it: the beam solved, its extremes and the 1/300 limit.
BeamAnalysis Analysed(const Beam &beam)
{
    BeamAnalysis a;
    a.solution = Solve(beam);
    a.extremes = FindExtremes(*a.solution);
    a.limitRatio = 300;
    return a;
}

Beam Simple(std::vector<Load> loads)
{
    return {Span, 205000, 1.81e7, SupportsOf(Support::SimplySupported, Span), std::move(loads)};
}

bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

// H-200×100×5.5×8 of SS400 (t 8 ≤ 40: F 235) simply supported over 3000 mm with 10 N/mm, lb the
// span, C 1:
//   i = 26.65 mm, lb/i = 112.6, Λ = 119.8: 235·{2/3 − (4/15)·112.6²/119.8²} = 101.4 and
//   89000/(3000·200/800) = 118.67 N/mm², which governs; short-term 1.5 times, 178.0;
//   M = w·L²/8 = 11.25 kN·m, σb = 11.25e6/181000 = 62.155 N/mm²;
//   V = w·L/2 = 15 kN, Aw = (200 − 2·8)·5.5 = 1012 mm², τ = 14.822 N/mm²;
//   fs = 235/(1.5·√3) = 90.45 long-term;
//   δ = 5·w·L⁴/(384·E·I) = 5·10·3000⁴/(384·205000·1.81e7) = 2.8425 mm, δ/L = 1/1055.4;
//   D/L = 200/3000 = 1/15: 告示1459 applies.
void TestBeamCheck::workedBeam_data()
{
    QTest::addColumn<LoadTerm>("term");
    QTest::addColumn<double>("fb");
    QTest::addColumn<double>("fs");

    QTest::newRow("long-term") << LoadTerm::Long << 118.667 << 90.45;
    QTest::newRow("short-term") << LoadTerm::Short << 178.0 << 135.68;
}

void TestBeamCheck::workedBeam()
{
    QFETCH(LoadTerm, term);
    QFETCH(double, fb);
    QFETCH(double, fs);

    const BeamAnalysis analysis = Analysed(Simple({DistributedLoad {0, Span, 10, 10}}));
    CheckSettings settings;
    settings.term = term;
    const BeamCheck b = MemberCheckOf(analysis, H200(), SS400(), settings);
    const MemberCheck &c = b.check;
    QVERIFY2(c.ok(), qPrintable(c.message));
    QVERIFY(c.allowableStress);
    QCOMPARE(b.input.F, std::optional(235.0));
    QVERIFY(!b.typedF);
    QVERIFY(near(c.bending.fb, fb, 0.01));
    QVERIFY(near(c.fs, fs, 0.01));
    QVERIFY(c.bending.lateralBuckling);
    QVERIFY(near(c.bending.lateralBuckling->inelastic, 101.4, 0.05));
    QVERIFY(near(c.bendingStress, 62.155, 0.001));
    QVERIFY(near(*c.shearArea, 1012, 1e-9));
    QVERIFY(near(*c.shearStress, 14.822, 0.001));
    QVERIFY(near(1 / c.deflectionRatio, 1055.4, 0.1));
    QVERIFY(c.article1459Applies);
    QCOMPARE(c.rows.size(), 4);
    QCOMPARE(VerdictText(c.rows, 2), QStringLiteral("OK"));
}

// Without lb the flanges are braced at the supports only, never across one; the limit is 1/300
// for a span and 1/250 for an overhang; a material with no F is checked against its strength.
void TestBeamCheck::defaults()
{
    Beam overhang = Simple({PointLoad {1000, Span}});
    overhang.supports = {Pin(0), Pin(1000)}; // a 2000 mm overhang
    const BeamCheck steel = MemberCheckOf(Analysed(overhang), H200(), SS400(), {});
    QVERIFY2(steel.check.ok(), qPrintable(steel.check.message));
    QCOMPARE(steel.check.stretches.size(), 2u);
    QCOMPARE(steel.check.stretches[0].limit, 1 / 300.0);
    QCOMPARE(steel.check.stretches[1].limit, 1 / 250.0);
    // the tip load hogs the beam on both sides of the pin at 1000; the bottom flange's lengths
    // end there, the overhang's at the free end
    QCOMPARE(steel.check.bendings.size(), 1u);
    QCOMPARE(steel.check.bendings[0].demand.sign, MomentSign::Negative);
    QCOMPARE(steel.check.bendings[0].demand.x, 1000.0);
    const std::vector<MomentDemand> demands = MomentDemands(*Solve(overhang), {});
    QCOMPARE(demands.size(), 2u);
    QCOMPARE(demands[0].length.to, 1000.0);
    QVERIFY(!demands[0].length.toFreeEnd);
    QCOMPARE(demands[1].length.from, 1000.0);
    QCOMPARE(demands[1].length.to, Span);
    QVERIFY(demands[1].length.toFreeEnd);
    QVERIFY(steel.notes.contains(Messages::OverhangBracing()));

    const BeamAnalysis analysis = Analysed(Simple({PointLoad {1000, 1500}}));
    CheckSettings typed;
    typed.F = 325;
    typed.lb = 1000;
    typed.limitRatio = 500;
    const BeamCheck custom = MemberCheckOf(analysis, H200(), SS400(), typed);
    QVERIFY(custom.typedF);
    QCOMPARE(custom.input.F, std::optional(325.0));
    // braced every 1000 from the left support: the peak PL/4 at 1500 lies on 1000…2000
    QCOMPARE(custom.check.bendings[0].demand.length.from, 1000.0);
    QCOMPARE(custom.check.bendings[0].demand.length.to, 2000.0);
    QCOMPARE(custom.check.stretches[0].limit, 1 / 500.0);
    // a spacing of 1/1000 of the span is the finest taken; a finer one, down to the smallest
    // double, is refused with its reason rather than walked length by length
    typed.lb = Span / MostBracedLengths;
    QVERIFY(MemberCheckOf(analysis, H200(), SS400(), typed).check.ok());
    QCOMPARE(BracedLengths(analysis.solution->beam(), typed.lb).size(), 1000u);
    for (const double fine : {Span / MostBracedLengths / 2, 1e-308}) {
        typed.lb = fine;
        QCOMPARE(MemberCheckOf(analysis, H200(), SS400(), typed).check.message,
            Messages::UnbracedLengthTooShort().arg(MostBracedLengths));
    }

    const Material &aluminium = *FindByText(Materials(), QStringLiteral("アルミニウム"));
    const BeamCheck strength = MemberCheckOf(analysis, H200(), aluminium, {});
    QVERIFY(strength.check.ok());
    QVERIFY(!strength.check.allowableStress);
    QCOMPARE(strength.check.rows.first().key, CheckKey::Strength);
    QCOMPARE(strength.check.rows.first().limit, 95.0); // JIS H 4000 1100-H14 σ0.2 minimum

    QCOMPARE(MemberCheckOf(analysis, H200(), std::nullopt, {}).check.message,
        Messages::CheckNeedsMaterial());
}

// C of each braced length from its own moments ("Cを計算"):
//   a uniform load: both ends carry no moment, C = 1;
//   a couple at one end only: M falls linearly to 0, M2/M1 = 0, C = 1.75;
//   equal couples bending it into an S (double curvature): M2/M1 = +1, 1.75 + 1.05 + 0.3 = 3.1,
//     capped at 2.3;
//   equal couples bending it in one curve: M2/M1 = −1, C = 1.75 − 1.05 + 0.3 = 1.0;
//   a fixed-ended beam with a point load at mid-span, lb L/2: each half runs from −PL/8 at the
//     wall to +PL/8 under the load, M2/M1 = +1, C = 2.3;
//   a cantilever: its length ends at the free end, where nothing braces the flange: C = 1, not
//     the 1.75 of M2 = 0 at a brace.
void TestBeamCheck::momentGradient_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<std::optional<double>>("lb");
    QTest::addColumn<double>("C");

    const double m = 5e6;
    Beam fixed {
        Span, 205000, 1.81e7, SupportsOf(Support::FixedFixed, Span), {PointLoad {1000, Span / 2}}};
    Beam cantilever {
        Span, 205000, 1.81e7, SupportsOf(Support::Cantilever, Span), {PointLoad {1000, 0}}};
    const std::optional<double> supports;
    QTest::newRow("uniform load") << Simple({DistributedLoad {0, Span, 10, 10}}) << supports << 1.0;
    QTest::newRow("one end couple") << Simple({MomentLoad {m, 0}}) << supports << 1.75;
    QTest::newRow("double curvature, capped")
        << Simple({MomentLoad {m, 0}, MomentLoad {m, Span}}) << supports << 2.3;
    QTest::newRow("single curvature")
        << Simple({MomentLoad {m, 0}, MomentLoad {-m, Span}}) << supports << 1.0;
    QTest::newRow("fixed ends, braced at mid-span") << fixed << std::optional(Span / 2) << 2.3;
    QTest::newRow("cantilever") << cantilever << supports << 1.0;
}

void TestBeamCheck::momentGradient()
{
    QFETCH(Beam, beam);
    QFETCH(std::optional<double>, lb);
    QFETCH(double, C);

    const auto solution = Solve(beam);
    QVERIFY(solution);
    CheckSettings settings;
    settings.lb = lb;
    settings.momentGradient = true;
    const std::vector<MomentDemand> demands = MomentDemands(*solution, settings);
    QVERIFY(!demands.empty());
    for (const MomentDemand &d : demands)
        QVERIFY2(near(d.C, C, 1e-9), qPrintable(QString::number(d.C)));
}

// H-300×150×6.5×9 (SS400, F 235) as a 4000 mm cantilever with a tip load, C from the moments:
// the T is the flange 150 × 9 and the web 6.5 from 9 to 50: A = 1616.5, I = 9·150³/12 + 41·6.5³/12
// = 2532188, i = 39.578; lb/i = 101.066, Λ² = 14361.7; C = 1 (the length ends at the free end):
// fb1 = 235·(2/3 − (4/15)·10214.3/14361.7) = 112.09, fb2 = 89000·1350/(4000·300) = 100.13, so
// fb = 112.09 (with C = 1.75 it would be 131.2).
void TestBeamCheck::cantilever()
{
    const SectionResult h300 = JisSteelSection("H-300×150×6.5×9", BendingAxis::Strong).section;
    Beam beam {4000, 205000, h300.I, SupportsOf(Support::Cantilever, 4000), {PointLoad {1000, 0}}};
    CheckSettings settings;
    settings.momentGradient = true;
    const BeamCheck b = MemberCheckOf(Analysed(beam), MemberSectionOf(h300), SS400(), settings);
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QCOMPARE(b.check.bendings.size(), 1u);
    QCOMPARE(b.check.bendings[0].demand.C, 1.0);
    QVERIFY(near(b.check.bendings[0].allowance.fb, 112.09, 0.01));
    // one overhang from the wall, against 1/250
    QCOMPARE(b.check.stretches.size(), 1u);
    QCOMPARE(b.check.stretches[0].demand.stretch.kind, StretchKind::Overhang);
    QCOMPARE(b.check.stretches[0].limit, 1 / 250.0);
}

// Each span's deflection over its own length, from the chord between its supports, and an
// overhang's tip over the overhang (E 205000, I 1.81e7 of H-200×100×5.5×8, SS400):
//   two equal spans l under w: each span is a propped cantilever, δmax = (39 + 55√33)/65536 ·
//     w·l⁴/(E·I) = 0.0054165·w·l⁴/(E·I) (Roark, continuous beams; the propped cantilever's
//     exact maximum at (1 + √33)/16·l);
//   spans 4000 + 8000 under w: three moments, M_B = −w·(l1³ + l2³)/(8·(l1 + l2)) = −6000·w;
//     in the long span y = w·x·(l³ − 2l·x² + x³)/(24EI) − |M_B|·x·(l − x)·(2l − x)/(6EI·l) with x
//     from the far support; its largest value, found below by sampling that closed form, is
//     l/199.7 at w = 5 N/mm, failing both 1/300 and 告示1459's 1/250;
//   an overhang c = 3000 beyond a 6000 span with P at its tip: δ = P·c²·(a + c)/(3EI).
void TestBeamCheck::spans()
{
    const double E = 205000, I = 1.81e7, w = 5;
    const auto check = [&](const Beam &beam) {
        const BeamCheck b = MemberCheckOf(Analysed(beam), H200(), SS400(), {});
        return b.check;
    };

    const double l = 6000;
    Beam twoSpans {2 * l, E, I, {Pin(0), Pin(l), Pin(2 * l)}, {DistributedLoad {0, 2 * l, w, w}}};
    const MemberCheck equal = check(twoSpans);
    QVERIFY2(equal.ok(), qPrintable(equal.message));
    QCOMPARE(equal.stretches.size(), 2u);
    const double propped = (39 + 55 * std::sqrt(33.0)) / 65536 * w * std::pow(l, 4) / (E * I);
    for (const StretchResult &r : equal.stretches)
        QVERIFY(near(r.ratio, propped / l, 1e-9 * propped / l));
    QVERIFY(near(equal.stretches[0].demand.x, (1 + std::sqrt(33.0)) / 16 * l, 1e-3));

    Beam unequal {12000, E, I, {Pin(0), Pin(4000), Pin(12000)}, {DistributedLoad {0, 12000, w, w}}};
    const MemberCheck uneven = check(unequal);
    const double lLong = 8000, mB = w * (std::pow(4000.0, 3) + std::pow(lLong, 3)) / (8 * 12000);
    double largest = 0;
    for (int k = 0; k <= 200000; ++k) {
        const double x = lLong * k / 200000;
        const double y = w * x * (std::pow(lLong, 3) - 2 * lLong * x * x + x * x * x) / (24 * E * I)
            - mB * x * (lLong - x) * (2 * lLong - x) / (6 * E * I * lLong);
        largest = std::max(largest, y);
    }
    QCOMPARE(uneven.stretches.size(), 2u);
    QVERIFY(near(uneven.stretches[1].ratio, largest / lLong, 1e-9 * largest / lLong));
    QVERIFY(!uneven.stretches[1].passes());
    QVERIFY(uneven.stretches[1].article1459Applies); // D/l = 200/8000 ≤ 1/15
    QVERIFY(!uneven.passes());

    const double a = 6000, c = 3000, P = 1000;
    Beam overhang {a + c, E, I, {Pin(0), Pin(a)}, {PointLoad {P, a + c}}};
    const MemberCheck tip = check(overhang);
    QCOMPARE(tip.stretches.size(), 2u);
    const StretchResult &o = tip.stretches[1];
    QCOMPARE(o.demand.stretch.kind, StretchKind::Overhang);
    const double expected = P * c * c * (a + c) / (3 * E * I);
    QVERIFY(near(o.inPlane, expected, 1e-9 * expected));
    QCOMPARE(o.demand.x, a + c);
    QVERIFY(near(o.ratio, expected / c, 1e-12));
    QVERIFY(!o.article1459Applies); // the notice's l is a span's
}

// A continuous beam's two signs, each on its own flange's braced lengths (two spans of 6000
// under w = 2 N/mm): the sagging peak 9·w·l²/128 = 5.0625e6 N·mm at 3l/8 = 2250 on the top
// flange, braced every 2000, lies on 2000…4000; the hogging peak w·l²/8 = 9e6 N·mm over the
// middle support on the bottom flange, braced at the supports only, 0…6000 or 6000…12000.
void TestBeamCheck::bothSigns()
{
    const double l = 6000, w = 2;
    Beam beam {
        2 * l, 205000, 1.81e7, {Pin(0), Pin(l), Pin(2 * l)}, {DistributedLoad {0, 2 * l, w, w}}};
    CheckSettings settings;
    settings.lbTop = 2000;
    const BeamCheck b = MemberCheckOf(Analysed(beam), H200(), SS400(), settings);
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QCOMPARE(b.check.bendings.size(), 2u);
    const BendingResult &sagging = b.check.bendings[0];
    QCOMPARE(sagging.demand.sign, MomentSign::Positive);
    QVERIFY(near(sagging.demand.moment, 9 * w * l * l / 128, 1e-3));
    QVERIFY(near(sagging.demand.x, 2250, 1e-6) || near(sagging.demand.x, 2 * l - 2250, 1e-6));
    QCOMPARE(sagging.demand.length.length(), 2000.0);
    const BendingResult &hogging = b.check.bendings[1];
    QCOMPARE(hogging.demand.sign, MomentSign::Negative);
    QVERIFY(near(hogging.demand.moment, w * l * l / 8, 1e-3));
    QCOMPARE(hogging.demand.x, l);
    QCOMPARE(hogging.demand.length.length(), l);
    // 89000·800/(6000·200) = 59.333 governs the bottom flange's 6000 (the first form is lower)
    QVERIFY(near(hogging.allowance.fb, 59.333, 0.001));
    QVERIFY(near(hogging.stress, 9e6 / 181000, 1e-6));
    QCOMPARE(b.check.rows[0].name, QStringLiteral("正の曲げ"));
    QCOMPARE(b.check.rows[1].name, QStringLiteral("負の曲げ"));
}

// H-200×100×5.5×8 on its weak axis: τ is the flanges' peak, 1.5·V/(2·B·t2), and 告示1459 reads
// D = B = 100: over 1500 D/l = 1/15 applies, where H = 200 would give 2/15 and not apply. A
// channel's weak-axis τ is V·Q/(I·t) at its neutral axis: [-150×75×6.5×10, whose Iy is the
// table's 116.9 cm⁴ with Cx = 22.8 mm: the flanges, 10 thick at mid-width and tapering at 5°,
// are 10 + (40.75 − x)·tan 5° thick, 11.57 at x = Cx, so t = 23.14; beyond Cx they give
// Q = 2∫u·(10 + (17.95 − u)·0.08749)du over 0…52.2 = 23231 mm³ (the toes' rounding left out):
// Aw = I·t/Q ≈ 1169000·23.14/23231 = 1164, within 3 %.
void TestBeamCheck::weakAxis()
{
    const SectionResult weak = JisSteelSection("H-200×100×5.5×8", BendingAxis::Weak).section;
    Beam beam {
        1500, 205000, weak.I, SupportsOf(Support::SimplySupported, 1500), {PointLoad {10000, 750}}};
    const BeamCheck b = MemberCheckOf(Analysed(beam), MemberSectionOf(weak), SS400(), {});
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QVERIFY(near(*b.check.shearArea, 2 * 100 * 8 / 1.5, 1e-9));
    QVERIFY(near(*b.check.shearStress, 5000 / (2 * 100 * 8 / 1.5), 1e-9));
    QVERIFY(b.check.article1459Applies);

    const MemberSection channel
        = MemberSectionOf(JisSteelSection("[-150×75×6.5×10", BendingAxis::Weak).section);
    QVERIFY(channel.contourShearArea);
    QVERIFY(near(*channel.contourShearArea, 1164, 1164 * 0.03));
}

// L-75×75×6 (JIS G 3192 table: Ix = Iy = 46.1 cm⁴, Iu = 73.2, Iv = 19.0, Zx = 8.47 cm³, Cx = Cy =
// 2.06 cm) free to move sideways: |Ixy| = (Iu − Iv)/2 = 27.1 cm⁴, Ix·Iy − Ixy² = Iu·Iv = 1390.8;
// the solved deflection (with Ix) becomes Iy/(Iu·Iv)·Ix = 1.528 times in the plane of the load and
// Ix·|Ixy|/(Iu·Iv) = 0.898 times across it. σ = M·(Iy·y − Ixy·x)/(Iu·Iv) peaks on the rounded
// toe (r2 = 4) of the upright leg, centre (2, 71) from the heel: the point 4 mm along (27.1, 46.1)
// from it, (4.03, 74.45), is (−16.57, 53.89) from the centroid, where Iy·y − Ixy·x = 46.1·5.389 −
// 27.1·1.657 = 203.5 cm⁴·cm: the modulus is 1390.8/203.5 = 6.834 cm³, against Zx 8.47.
void TestBeamCheck::angle()
{
    const SectionResult l75 = JisSteelSection("L-75×75×6", BendingAxis::Strong).section;
    const MemberSection s = MemberSectionOf(l75);
    QCOMPARE(s.shape, CheckShape::Angle);
    QVERIFY(s.unsymmetric);
    QVERIFY(near(s.unsymmetric->modulus, 6834, 6834 * 0.01));
    QVERIFY(near(s.unsymmetric->inPlane, 1.528, 0.01));
    QVERIFY(near(s.unsymmetric->across, 0.898, 0.01));
    QCOMPARE(GoverningThickness(s), std::optional(6.0)); // F 235, as a plate up to 40 mm

    Beam beam {
        4000, 205000, l75.I, SupportsOf(Support::SimplySupported, 4000), {PointLoad {1000, 2000}}};
    const BeamCheck b = MemberCheckOf(Analysed(beam), s, SS400(), {});
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QCOMPARE(b.input.F, std::optional(235.0));
    // PL/4 = 1e6 N·mm over the modulus; δ = PL³/(48EI) split into both parts
    QVERIFY(near(b.check.bendingStress, 1e6 / s.unsymmetric->modulus, 1e-9));
    const double solved = 1000 * std::pow(4000.0, 3) / (48 * 205000 * l75.I);
    QVERIFY(near(b.check.stretches[0].inPlane, solved * s.unsymmetric->inPlane, 1e-9));
    QVERIFY(near(b.check.stretches[0].across, solved * s.unsymmetric->across, 1e-9));
    // fb by the second form: h the upright leg 75, Af the other leg 75·6
    QVERIFY(near(b.check.bending.fb, 89000 * 450 / (4000 * 75.0), 1e-9)); // 133.5 < ft
    QVERIFY(b.check.shearArea);

    CheckSettings held;
    held.restrained = true;
    const MemberSection geometric = MemberSectionOf(l75, held);
    QVERIFY(!geometric.unsymmetric);
    const BeamCheck h = MemberCheckOf(Analysed(beam), geometric, SS400(), held);
    QVERIFY(near(h.check.bendingStress, 1e6 / *l75.Z, 1e-9));
    QVERIFY(h.notes.contains(Messages::AngleRestrained()));
}

// A typed section has no flange the check knows: refused without one, checked with h, Af and i;
// F is a plate's up to 40 mm unless a thickness is typed.
void TestBeamCheck::typedSection()
{
    const BeamAnalysis analysis = Analysed(Simple({DistributedLoad {0, Span, 10, 10}}));
    MemberSection typed;
    typed.sectionModulus = 181000;
    const BeamCheck refused = MemberCheckOf(analysis, typed, SS400(), {});
    QCOMPARE(refused.check.message, Messages::TypedSectionNeedsFlange());
    QVERIFY(refused.check.rows.isEmpty());

    CheckSettings flange;
    flange.depth = 200;
    flange.flangeArea = 800;
    flange.teeRadius = 26.6476;
    const SectionResult direct = DirectInputSection("18100000", "2667").section;
    MemberSection given = MemberSectionOf(direct, flange);
    given.sectionModulus = 181000;
    const BeamCheck accepted = MemberCheckOf(analysis, given, SS400(), flange);
    QVERIFY2(accepted.check.ok(), qPrintable(accepted.check.message));
    QCOMPARE(accepted.input.F, std::optional(235.0)); // not the 215 of a plate over 40 mm
    QVERIFY(accepted.notes.contains(Messages::TypedSectionThickness()));
    QVERIFY(near(accepted.check.bending.fb, 118.667, 0.001)); // as the H of the worked beam
    QVERIFY(accepted.check.article1459Applies); // D/l = 200/3000

    CheckSettings braced;
    braced.flangeBraced = true;
    braced.thickness = 50;
    const BeamCheck ft = MemberCheckOf(analysis, typed, SS400(), braced);
    QVERIFY2(ft.check.ok(), qPrintable(ft.check.message));
    QCOMPARE(ft.input.F, std::optional(215.0)); // 40 < t ≤ 100
    QVERIFY(near(ft.check.bending.fb, 215 / 1.5, 1e-9));
}

// Each material by its own rules, H-200×100×5.5×8 over 2000 (D/l = 1/10):
//   SS400: 告示1459 asks for the check of a steel beam only at D/l ≤ 1/15, so not here;
//   A2017: no F, so against its guaranteed 0.2 % proof stress 195 (JIS H 4000), and the notice's
//     row for aluminium alloy beams, D/l ≤ 1/10, applies;
//   stainless: its own allowable stresses are not carried, so no 許容応力度 check at all, and not
//     the carbon-steel F 235 even when F is typed.
void TestBeamCheck::materialRules()
{
    Beam beam {
        2000, 205000, 1.81e7, SupportsOf(Support::SimplySupported, 2000), {PointLoad {1000, 1000}}};
    const BeamAnalysis analysis = Analysed(beam);
    const BeamCheck steel = MemberCheckOf(analysis, H200(), SS400(), {});
    QVERIFY(steel.check.allowableStress);
    QVERIFY(!steel.check.article1459Applies);

    const BeamCheck aluminium = MemberCheckOf(
        analysis, H200(), *FindByText(Materials(), QStringLiteral("ジュラルミンA2017")), {});
    QVERIFY(!aluminium.check.allowableStress);
    QCOMPARE(aluminium.check.rows.first().limit, 195.0);
    QVERIFY(aluminium.check.article1459Applies);

    CheckSettings typed;
    typed.F = 235;
    const BeamCheck stainless = MemberCheckOf(
        analysis, H200(), *FindByText(Materials(), QStringLiteral("ステンレス鋼")), typed);
    QVERIFY(stainless.check.ok());
    QVERIFY(!stainless.check.allowableStress);
    QVERIFY(!stainless.typedF);
    QVERIFY(stainless.notes.contains(Messages::StainlessNotApplied()));
    QCOMPARE(stainless.check.rows.first().key, CheckKey::Strength);
}

// The dialogs' sections as the check reads them; the thickness F is read at.
void TestBeamCheck::sectionsOfTheDialogs_data()
{
    QTest::addColumn<SectionResult>("section");
    QTest::addColumn<CheckShape>("shape");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("wall");
    QTest::addColumn<std::optional<double>>("thickness");

    QTest::newRow("角材 30 × 20") << SolidRectangleSection("30", "20").section
                                  << CheckShape::SolidRectangle << 20.0 << 0.0
                                  << std::optional(20.0);
    QTest::newRow("中空角材 50 × 100 × 3.2")
        << HollowRectangleByThickness("50", "100", "3.2").section << CheckShape::Box << 100.0 << 3.2
        << std::optional(3.2);
    QTest::newRow("中空角材 100/80 × 60/40")
        << HollowRectangleByInnerSizes("100", "80", "60", "40").section << CheckShape::Box << 60.0
        << 10.0 << std::optional(10.0);
    QTest::newRow("丸棒 r 5") << SolidRoundSection("5", true).section << CheckShape::SolidRound
                              << 10.0 << 0.0 << std::optional(10.0);
    QTest::newRow("中空丸棒 20/10") << HollowRoundSection("20", "10").section << CheckShape::Pipe
                                    << 20.0 << 5.0 << std::optional(5.0);
    QTest::newRow("直接入力") << DirectInputSection("20000").section << CheckShape::TypedSection
                              << 0.0 << 0.0 << std::optional<double>();
    // JIS sizes by their designations: H×B×t1×t2, a rectangular tube A×B×t laid in its axis.
    QTest::newRow("H-200×100×5.5×8")
        << JisSteelSection("H-200×100×5.5×8", BendingAxis::Strong).section << CheckShape::HShape
        << 200.0 << 5.5 << std::optional(8.0);
    QTest::newRow("[-100×50×5×7.5")
        << JisSteelSection("[-100×50×5×7.5", BendingAxis::Strong).section << CheckShape::Channel
        << 100.0 << 5.0 << std::optional(7.5);
    QTest::newRow("□-100×50×3.2 weak axis")
        << JisSteelSection("□-100×50×3.2", BendingAxis::Weak).section << CheckShape::Box << 50.0
        << 3.2 << std::optional(3.2);
    QTest::newRow("L-75×75×6") << JisSteelSection("L-75×75×6", BendingAxis::Strong).section
                               << CheckShape::Angle << 75.0 << 6.0 << std::optional(6.0);
    QTest::newRow("C-100×50×20×2.3")
        << JisSteelSection("C-100×50×20×2.3", BendingAxis::Strong).section << CheckShape::Channel
        << 100.0 << 2.3 << std::optional(2.3);
    QTest::newRow("○-48.6×2.3") << JisSteelSection("○-48.6×2.3", BendingAxis::Strong).section
                                << CheckShape::Pipe << 48.6 << 2.3 << std::optional(2.3);
}

void TestBeamCheck::sectionsOfTheDialogs()
{
    QFETCH(SectionResult, section);
    QFETCH(std::optional<double>, thickness);

    const MemberSection s = MemberSectionOf(section);
    QTEST(s.shape, "shape");
    QTEST(s.depth, "depth");
    QTEST(s.webThickness, "wall");
    QCOMPARE(GoverningThickness(s), thickness);
}

// □-300×300×4.5 of STKR400 (F 235) over 6000 mm with 10 kN at its middle: its top and bottom
// walls exceed 1.6√(E/F) (tst_widththickness works the effective section: A 4480.746 mm², Z
// 394035.0 mm³ against the whole 508449). M = PL/4 = 15e6 N·mm, σb = 15e6/394035.0 = 38.0677
// N/mm² (29.501 on the whole section); the deflection stays the whole section's, PL³/(48EI).
// H-200×100×5.5×8's plates fit, and it is checked as ever.
void TestBeamCheck::effectiveSection()
{
    const SectionResult box = JisSteelSection("□-300×300×4.5", BendingAxis::Strong).section;
    const Beam beam {
        6000, 205000, box.I, SupportsOf(Support::SimplySupported, 6000), {PointLoad {10000, 3000}}};
    const Material &stkr = *FindByText(Materials(), QStringLiteral("一般構造用角形鋼管STKR400"));
    const BeamCheck b = MemberCheckOf(Analysed(beam), MemberSectionOf(box), stkr, {});
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QVERIFY(b.plates && b.plates->effective);
    QVERIFY(near(b.input.section.sectionModulus, 394035.0, 0.1));
    QVERIFY(near(b.input.section.area, 4480.746, 1e-3));
    QVERIFY(near(b.check.bendingStress, 38.0677, 1e-4));
    QVERIFY(b.notes.contains(Messages::EffectiveSectionNote()));
    const double whole = 10000 * std::pow(6000.0, 3) / (48 * 205000 * box.I);
    QVERIFY(near(b.check.stretches[0].inPlane, whole, 1e-9));

    const BeamAnalysis analysis = Analysed(Simple({DistributedLoad {0, Span, 10, 10}}));
    const SectionResult h = JisSteelSection("H-200×100×5.5×8", BendingAxis::Strong).section;
    const BeamCheck plain = MemberCheckOf(analysis, MemberSectionOf(h), SS400(), {});
    QVERIFY(plain.plates && plain.plates->fits() && !plain.plates->effective);
    QCOMPARE(plain.input.section.sectionModulus, *h.Z);
    QVERIFY(!plain.notes.contains(Messages::EffectiveSectionNote()));

    // a round tube beyond its D/t has no effective section: ○-216.3×4.5 (D/t 48.07) of a typed F
    // 500, whose limit 0.114·205000/500 = 46.74 it exceeds
    const SectionResult pipe = JisSteelSection("○-216.3×4.5", BendingAxis::Strong).section;
    CheckSettings strong;
    strong.F = 500;
    QCOMPARE(MemberCheckOf(analysis, MemberSectionOf(pipe), SS400(), strong).check.message,
        Messages::PipeBeyondLimit());
}

// H-300×150×6.5×9 of SS400, its compression flange held, simply supported over 6000 mm under 5
// N/mm and an axial compression of 50 kN (tst_checks works it with the table's A 4678, Zx 481000,
// iy 32.93: σc/fc + σb/fb = 0.678136, (σb − σc)/ft = 0.230357, λ 182.2); here A, Z and i come
// from the size's contour, which agree with the table to its figures. lk is the span unless
// typed: lky 3000 makes λ = max(6000/124.0, 3000/32.93) = 91.1.
void TestBeamCheck::axialForce()
{
    const SectionResult h = JisSteelSection("H-300×150×6.5×9", BendingAxis::Strong).section;
    const Beam beam {6000, 205000, h.I, SupportsOf(Support::SimplySupported, 6000),
        {DistributedLoad {0, 6000, 5, 5}}};
    const BeamAnalysis analysis = Analysed(beam);
    CheckSettings braced;
    braced.flangeBraced = true;
    const BeamCheck b = MemberCheckOf(*analysis.solution, analysis.extremes.shear.value, h.Z,
        MemberSectionOf(h), SS400(), braced, true, 50000);
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QCOMPARE(b.input.axialForce, 50000.0);
    QCOMPARE(b.input.bucklingLengthX, 6000.0);
    QCOMPARE(b.input.bucklingLengthY, 6000.0);
    QVERIFY(near(b.check.axial->slenderness, 182.2, 0.1));
    const auto ratioOf = [&b](CheckKey key) {
        const auto row = std::ranges::find(b.check.rows, key, &CheckRow::key);
        return row == b.check.rows.end() ? qQNaN() : row->ratio;
    };
    QVERIFY(near(ratioOf(CheckKey::CompressionBending), 0.678136, 0.002));
    QVERIFY(near(ratioOf(CheckKey::CompressionEdge), 0.230357, 0.001));
    QVERIFY(near(ratioOf(CheckKey::Slenderness), 182.2 / 250, 0.001));
    QCOMPARE(VerdictText(b.check.rows, 2), QStringLiteral("OK"));

    CheckSettings shorter = braced;
    shorter.lky = 3000;
    const BeamCheck s = MemberCheckOf(*analysis.solution, analysis.extremes.shear.value, h.Z,
        MemberSectionOf(h), SS400(), shorter, true, 50000);
    QVERIFY(near(s.check.axial->slenderness, 91.1, 0.05));

    // as a column with lk 8000 (λ = 8000/32.93 = 242.9 > 200, 令第65条) it fails on the
    // slenderness alone (fc = 0.277·235/(242.9/119.84)² = 15.85, σc/fc + σb/fb = 0.674 + 0.299
    // = 0.973), with the reason among the notes
    CheckSettings column = braced;
    column.role = MemberRole::Column;
    column.lkx = column.lky = 8000;
    const BeamCheck c = MemberCheckOf(*analysis.solution, analysis.extremes.shear.value, h.Z,
        MemberSectionOf(h), SS400(), column, true, 50000);
    QCOMPARE(VerdictText(c.check.rows, 2),
        Messages::VerdictFails().arg(Messages::FailingCheck().arg(
            Messages::CheckSlenderness(), RoundedText(c.check.axial->slenderness / 200, 2))));
    QVERIFY(c.notes.contains(SlendernessLimitReason(MemberRole::Column)));
}

// What the check does not cover, by shape: the torsion of a channel bent about its strong axis
// and of an angle, whose shear centres lie off the plane of the load; the local compression of
// webs under point loads and reactions; an H's 保有耐力横補剛. A lip channel is also checked
// without the light-gauge rules, and says so.
void TestBeamCheck::notChecked_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<BendingAxis>("axis");
    QTest::addColumn<QStringList>("notChecked");
    QTest::addColumn<bool>("lightGauge");

    QTest::newRow("H") << "H-200×100×5.5×8" << BendingAxis::Strong
                       << QStringList {Messages::WebCripplingNotChecked(),
                              Messages::PlasticBracingNotChecked()}
                       << false;
    QTest::newRow("H, weak axis") << "H-200×100×5.5×8" << BendingAxis::Weak
                                  << QStringList {Messages::WebCripplingNotChecked()} << false;
    QTest::newRow("lip channel") << "C-100×50×20×2.3" << BendingAxis::Strong
                                 << QStringList {Messages::TorsionNotChecked(),
                                        Messages::WebCripplingNotChecked()}
                                 << true;
    QTest::newRow("channel, weak axis")
        << "[-150×75×6.5×10" << BendingAxis::Weak
        << QStringList {Messages::WebCripplingNotChecked()} << false;
    QTest::newRow("angle") << "L-75×75×6" << BendingAxis::Strong
                           << QStringList {Messages::TorsionNotChecked()} << false;
    QTest::newRow("pipe") << "○-48.6×2.3" << BendingAxis::Strong << QStringList {} << false;
}

void TestBeamCheck::notChecked()
{
    QFETCH(QString, designation);
    QFETCH(BendingAxis, axis);
    QFETCH(bool, lightGauge);

    const SectionResult section = JisSteelSection(designation, axis).section;
    const Beam beam {2000, 205000, section.I, SupportsOf(Support::SimplySupported, 2000),
        {PointLoad {100, 1000}}};
    const BeamCheck b = MemberCheckOf(Analysed(beam), MemberSectionOf(section), SS400(), {});
    QVERIFY2(b.check.ok(), qPrintable(b.check.message));
    QTEST(b.notChecked, "notChecked");
    QCOMPARE(b.notes.contains(Messages::LightGaugeNotApplied()), lightGauge);
}

QTEST_GUILESS_MAIN(TestBeamCheck)
#include "tst_beamcheck.moc"
