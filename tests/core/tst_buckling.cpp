#include "core/buckling.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "tests/common/sectionshapes.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<ColumnMaterial>)
Q_DECLARE_METATYPE(MemberRole)

// The buckling frame's figures for a section as its dialog gives it and the window stores it.
class TestBuckling : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void eulerRange_data();
    void eulerRange();
    void compression_data();
    void compression();
    void failures_data();
    void failures();
    void working_data();
    void working();
    void slendernessLimit_data();
    void slendernessLimit();
};

namespace {

const ColumnMaterial SS400 {ColumnLimitRule::DesignStrength, 235};

// A column of SS400 (E 210000, F 235), 1000 mm long, results to three decimals; the area and
// the weaker I as the single-precision shared values hold them.
BucklingInput Column(const SectionResult &section, double n)
{
    return {QStringLiteral("1000"), QStringLiteral("210000"), float(section.Imin),
        section.hasArea ? float(section.A) : 600.0f, n, SS400, 3};
}

} // namespace

// Worked out apart from the program, with Imin the smaller of the two axes' I:
//   30 × 20 and 20 × 30: Imin = 30·20³/12 = 20000, A = 600;
//   hollow 100 × 60 less 80 × 40 (and 60 × 100 with a 10 mm wall, lying flat):
//     Imin = (100·60³ − 80·40³)/12 = 1373333.33, A = 2800;
//   round d 10: I = 3.141592·10⁴/64 = 490.87375, A = 78.5398;
//   hollow round 20/10: I = 7363.106, A = 235.619; a typed I 12345.678 with A 600 and Imin = I;
//   λ = L·√(A/(n·Imin)), P = n·π²·E·Imin/L², σ = P/A; Λ = 1500/√(235/1.5) = 119.84.
void TestBuckling::figures_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("stress");
    QTest::addColumn<bool>("euler");

    // clang-format off
    QTest::addRow("rectangle upright, 固定+自由") << "rectangle" << QStringList {"30", "20"} << "固定+自由"
        << "346.41" << "10363.085" << "17.272" << true;
    QTest::addRow("rectangle upright, 回転+回転") << "rectangle" << QStringList {"30", "20"} << "回転+回転"
        << "173.205" << "41452.338" << "69.087" << true;
    QTest::addRow("rectangle upright, 回転+固定") << "rectangle" << QStringList {"30", "20"} << "回転+固定"
        << "122.474" << "82904.677" << "138.174" << true;
    QTest::addRow("rectangle upright, 固定+固定") << "rectangle" << QStringList {"30", "20"} << "固定+固定"
        << "86.603" << "165809.354" << "276.349" << false;
    QTest::addRow("rectangle flat, 固定+自由") << "rectangle" << QStringList {"20", "30"} << "固定+自由"
        << "346.41" << "10363.085" << "17.272" << true;
    QTest::addRow("rectangle flat, 回転+回転") << "rectangle" << QStringList {"20", "30"} << "回転+回転"
        << "173.205" << "41452.338" << "69.087" << true;
    QTest::addRow("rectangle flat, 回転+固定") << "rectangle" << QStringList {"20", "30"} << "回転+固定"
        << "122.474" << "82904.677" << "138.174" << true;
    QTest::addRow("rectangle flat, 固定+固定") << "rectangle" << QStringList {"20", "30"} << "固定+固定"
        << "86.603" << "165809.354" << "276.349" << false;
    QTest::addRow("hollow by sizes, 固定+自由") << "hollow by sizes" << QStringList {"100", "80", "60", "40"} << "固定+自由"
        << "90.307" << "711598.499" << "254.142" << false;
    QTest::addRow("hollow by sizes, 回転+回転") << "hollow by sizes" << QStringList {"100", "80", "60", "40"} << "回転+回転"
        << "45.153" << "2846393.996" << "1016.569" << false;
    QTest::addRow("hollow by sizes, 回転+固定") << "hollow by sizes" << QStringList {"100", "80", "60", "40"} << "回転+固定"
        << "31.928" << "5692787.991" << "2033.139" << false;
    QTest::addRow("hollow by sizes, 固定+固定") << "hollow by sizes" << QStringList {"100", "80", "60", "40"} << "固定+固定"
        << "22.577" << "11385575.983" << "4066.277" << false;
    QTest::addRow("hollow by thickness, flat, 固定+自由") << "hollow by thickness" << QStringList {"60", "100", "10"} << "固定+自由"
        << "90.307" << "711598.499" << "254.142" << false;
    QTest::addRow("hollow by thickness, flat, 回転+回転") << "hollow by thickness" << QStringList {"60", "100", "10"} << "回転+回転"
        << "45.153" << "2846393.996" << "1016.569" << false;
    QTest::addRow("hollow by thickness, flat, 回転+固定") << "hollow by thickness" << QStringList {"60", "100", "10"} << "回転+固定"
        << "31.928" << "5692787.991" << "2033.139" << false;
    QTest::addRow("hollow by thickness, flat, 固定+固定") << "hollow by thickness" << QStringList {"60", "100", "10"} << "固定+固定"
        << "22.577" << "11385575.983" << "4066.277" << false;
    QTest::addRow("round, 固定+自由") << "diameter" << QStringList {"10"} << "固定+自由"
        << "800" << "254.348" << "3.238" << true;
    QTest::addRow("round, 回転+回転") << "diameter" << QStringList {"10"} << "回転+回転"
        << "400" << "1017.393" << "12.954" << true;
    QTest::addRow("round, 回転+固定") << "diameter" << QStringList {"10"} << "回転+固定"
        << "282.843" << "2034.786" << "25.908" << true;
    QTest::addRow("round, 固定+固定") << "diameter" << QStringList {"10"} << "固定+固定"
        << "200" << "4069.573" << "51.815" << true;
    QTest::addRow("hollow round, 固定+自由") << "hollow round" << QStringList {"20", "10"} << "固定+自由"
        << "357.771" << "3815.225" << "16.192" << true;
    QTest::addRow("hollow round, 回転+回転") << "hollow round" << QStringList {"20", "10"} << "回転+回転"
        << "178.885" << "15260.899" << "64.769" << true;
    QTest::addRow("hollow round, 回転+固定") << "hollow round" << QStringList {"20", "10"} << "回転+固定"
        << "126.491" << "30521.798" << "129.539" << true;
    QTest::addRow("hollow round, 固定+固定") << "hollow round" << QStringList {"20", "10"} << "固定+固定"
        << "89.443" << "61043.596" << "259.077" << false;
    QTest::addRow("direct, 固定+自由") << "direct" << QStringList {"12345.678", "600", "12345.678"} << "固定+自由"
        << "440.908" << "6396.965" << "10.662" << true;
    QTest::addRow("direct, 回転+回転") << "direct" << QStringList {"12345.678", "600", "12345.678"} << "回転+回転"
        << "220.454" << "25587.861" << "42.646" << true;
    QTest::addRow("direct, 回転+固定") << "direct" << QStringList {"12345.678", "600", "12345.678"} << "回転+固定"
        << "155.885" << "51175.721" << "85.293" << true;
    QTest::addRow("direct, 固定+固定") << "direct" << QStringList {"12345.678", "600", "12345.678"} << "固定+固定"
        << "110.227" << "102351.442" << "170.586" << false;
    // clang-format on
}

void TestBuckling::figures()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, entries);
    QFETCH(QString, condition);

    const double n = FindByText(EndConditions(), condition)->coefficient;
    const BucklingResult r = ComputeBuckling(Column(ComputeSection(shape, entries).section, n));
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QTEST(r.slenderness, "lambda");
    QTEST(r.load, "load");
    QTEST(r.stress, "stress");
    QTEST(r.eulerApplies, "euler");
    QCOMPARE(r.limitSlenderness, QStringLiteral("119.84"));
    QCOMPARE(r.limitLabel, QStringLiteral(">119.84"));
    QCOMPARE(r.validityNote.isEmpty(), r.eulerApplies);
}

// 10 × 20 mm, E 200000, pinned at both ends: Imin = 20·10³/12 = 1666.667, A = 200;
// λ = L·√(200/1666.667) = 0.34641·L, P = π²·200000·1666.667/L² (3289.868 N at L 1000).
// The limits: Λ = 1500/√(235/1.5) = 119.84 for F 235, whatever E; aluminium (σ0.2 at least
// 95) λp = π·√(2·200000/95) = 203.853; glass (σ 50) λp = π·√(200000/50) = 198.692.
void TestBuckling::eulerRange_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<std::optional<ColumnMaterial>>("material");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("lambdaP");
    QTest::addColumn<bool>("euler");

    const ColumnMaterial aluminium {ColumnLimitRule::JohnsonTangency, 95};
    const ColumnMaterial glass {ColumnLimitRule::ElasticToFracture, 50};
    // clang-format off
    QTest::newRow("slender F 235") << "1000" << std::optional(SS400) << "346.41" << "3289.868"
                                   << "119.84" << true;
    QTest::newRow("just below Λ") << "345.8" << std::optional(SS400) << "119.789" << "27512.402"
                                  << "119.84" << false;
    QTest::newRow("just above Λ") << "346" << std::optional(SS400) << "119.858" << "27480.605"
                                  << "119.84" << true;
    QTest::newRow("aluminium, λ 173") << "500" << std::optional(aluminium) << "173.205"
                                      << "13159.472" << "203.853" << false;
    // SUS304A's F 235 bounds Euler's range as SS400's does, but fc is carbon steel's alone.
    QTest::newRow("stainless") << "1000" << std::optional(ColumnMaterial {ColumnLimitRule::DesignStrength, 235, false})
                               << "346.41" << "3289.868" << "119.84" << true;
    QTest::newRow("glass, λ 207.8") << "600" << std::optional(glass) << "207.846" << "9138.522"
                                    << "198.692" << true;
    // A typed modulus with no material: the frame's fixed 100.
    QTest::newRow("no material, λ 100.1") << "289" << std::optional<ColumnMaterial>() << "100.113"
                                          << "39389.711" << "100" << true;
    QTest::newRow("no material, λ 99.8") << "288.1" << std::optional<ColumnMaterial>() << "99.801"
                                         << "39636.196" << "100" << false;
    // clang-format on
}

void TestBuckling::eulerRange()
{
    QFETCH(QString, span);
    QFETCH(std::optional<ColumnMaterial>, material);

    const BucklingResult r = ComputeBuckling(
        {span, QStringLiteral("200000"), float(20.0 * 1000 / 12), 200, 1.0, material, 3});
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QTEST(r.slenderness, "lambda");
    QTEST(r.load, "load");
    QTEST(r.limitSlenderness, "lambdaP");
    QCOMPARE(r.limitLabel, u'>' + r.limitSlenderness);
    QTEST(r.eulerApplies, "euler");
    const QString note = Messages::EulerOutOfRange().arg(r.slenderness, r.limitSlenderness);
    QCOMPARE(r.validityNote, r.eulerApplies ? QString() : note);
    // fc and Na only from an F
    const bool fromF = material && material->rule == ColumnLimitRule::DesignStrength;
    const bool fc = fromF && material->carbonSteel;
    QCOMPARE(r.compressionLong.isEmpty(), !fc);
    QCOMPARE(r.axialLoadShort.isEmpty(), !fc);
    QCOMPARE(r.allowanceNote,
        fc          ? QString()
            : fromF ? Messages::ColumnStainless()
                    : Messages::ColumnWithoutDesignStrength());
}

// fc either side of Λ = 119.840 (F 235), worked by hand:
//   中空角材 50 × 100 × 3.2 about its weak axis: Imin = (100·50³ − 93.6·43.6³)/12 = 395188.19,
//   A = 5000 − 93.6·43.6 = 919.04, i = 20.7366;
//   L 2000: λ = 96.448, (λ/Λ)² = 0.64771, ν = 3/2 + (2/3)·0.64771 = 1.93181,
//     fc = 235·(1 − 0.4·0.64771)/1.93181 = 90.130, Na = 90.130·919.04 = 82833.4 N;
//   L 3000: λ = 144.673 > Λ, fc = 0.277·235/(144.673/119.840)² = 44.666, Na = 41050.2 N.
// Short-term: 1.5 times each.
void TestBuckling::compression_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<std::optional<double>>("nu");
    QTest::addColumn<double>("fc");
    QTest::addColumn<double>("na");

    QTest::newRow("inelastic, λ 96.45")
        << "2000"
        << "96.448" << std::optional(1.93181) << 90.13032 << 82833.37;
    QTest::newRow("elastic, λ 144.67")
        << "3000"
        << "144.673" << std::optional<double>() << 44.66636 << 41050.17;
}

void TestBuckling::compression()
{
    QFETCH(QString, span);
    QFETCH(std::optional<double>, nu);
    QFETCH(double, fc);
    QFETCH(double, na);

    const BucklingResult r
        = ComputeBuckling({span, QStringLiteral("210000"), 395188.19, 919.04, 1.0, SS400, 3});
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QTEST(r.slenderness, "lambda");
    const BucklingFigures &f = r.figures;
    QVERIFY(f.longTerm && f.shortTerm);
    QCOMPARE(f.longTerm->safetyFactor.has_value(), nu.has_value());
    if (nu)
        QVERIFY(std::abs(*f.longTerm->safetyFactor - *nu) < 1e-5);
    QVERIFY(std::abs(f.longTerm->fc - fc) < 1e-4);
    QVERIFY(std::abs(f.shortTerm->fc - 1.5 * fc) < 1e-4);
    QVERIFY(std::abs(f.longTerm->load - na) < 0.05);
    QVERIFY(std::abs(f.shortTerm->load - 1.5 * na) < 0.1);
    QCOMPARE(r.compressionLong, RoundedText(fc, 3));
    QCOMPARE(r.axialLoadShort, RoundedText(1.5 * na / 1000, 3)); // in kN
}

void TestBuckling::failures_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("modulus");
    QTest::addColumn<double>("weakAxisI");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("no end condition") << "1000" << "210000" << 20000.0 << 600.0 << 0.0
                                      << Messages::EndCondition();
    // No weak axis: no section yet, a typed I without Imin, or a result file, which holds no sizes.
    QTest::newRow("no weak axis") << "1000" << "210000" << 0.0 << 600.0 << 1.0
                                  << Messages::WeakAxisMissing();
    QTest::newRow("no area (typed I without A)") << "1000" << "210000" << 20000.0 << 0.0 << 1.0
                                                 << Messages::SectionArea();
    QTest::newRow("span empty") << "" << "210000" << 20000.0 << 600.0 << 1.0 << Messages::Span();
    QTest::newRow("span zero") << "0" << "210000" << 20000.0 << 600.0 << 1.0 << Messages::Span();
    QTest::newRow("modulus empty") << "1000" << "" << 20000.0 << 600.0 << 1.0 << Messages::Modulus();
    QTest::newRow("modulus negative") << "1000" << "-5" << 20000.0 << 600.0 << 1.0
                                      << Messages::Modulus();
    QTest::newRow("end condition checked first") << "" << "" << 0.0 << 0.0 << 0.0
                                                 << Messages::EndCondition();
    QTest::newRow("load beyond range") << "1e-160" << "1e300" << 20000.0 << 600.0 << 1.0
                                       << Messages::OutOfRange();
    // clang-format on
}

void TestBuckling::failures()
{
    QFETCH(QString, span);
    QFETCH(QString, modulus);
    QFETCH(double, weakAxisI);
    QFETCH(double, area);
    QFETCH(double, n);

    const BucklingResult r = ComputeBuckling({span, modulus, weakAxisI, area, n, SS400, 3});
    QTEST(r.message, "message");
    QVERIFY(r.slenderness.isEmpty() && r.load.isEmpty() && r.stress.isEmpty());
    QVERIFY(r.validityNote.isEmpty());
}

// The numbers the sheet shows the working with, for the 30 × 20 bar of the worked case:
// lk = L/√n, i = √(Imin/A) = √(20000/600) = 5.7735, λ = lk/i, Pk = π²·E·Imin/lk²,
// Λ = 1500/√(235/1.5) = 119.840319.
void TestBuckling::working_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<std::optional<ColumnMaterial>>("material");
    QTest::addColumn<double>("bucklingLength");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("limit");

    const double pi2 = 9.869604401089358; // π²
    // clang-format off
    QTest::newRow("固定+自由, SS400") << "固定+自由" << std::optional(SS400) << 2000.0
        << pi2 * 210000 * 20000 / 4e6 << 119.840319;
    QTest::newRow("回転+回転, SS400") << "回転+回転" << std::optional(SS400) << 1000.0
        << pi2 * 210000 * 20000 / 1e6 << 119.840319;
    QTest::newRow("固定+固定, no material") << "固定+固定" << std::optional<ColumnMaterial>() << 500.0
        << pi2 * 210000 * 20000 / 2.5e5 << 100.0;
    // clang-format on
}

void TestBuckling::working()
{
    QFETCH(QString, condition);
    QFETCH(std::optional<ColumnMaterial>, material);
    QFETCH(double, bucklingLength);
    QFETCH(double, load);
    QFETCH(double, limit);

    const double n = FindByText(EndConditions(), condition)->coefficient;
    const BucklingResult r = ComputeBuckling(
        {QStringLiteral("1000"), QStringLiteral("210000"), 20000, 600, n, material, 3});
    const BucklingFigures &f = r.figures;
    QCOMPARE(f.endCondition, condition);
    QCOMPARE(f.input.span, QStringLiteral("1000"));
    QCOMPARE(f.input.material.has_value(), material.has_value());
    QCOMPARE(f.span, 1000.0);
    QCOMPARE(f.modulus, 210000.0);
    QCOMPARE(f.bucklingLength, bucklingLength);
    QVERIFY(qFuzzyCompare(f.gyrationRadius, 5.773502691896258));
    QVERIFY(qFuzzyCompare(f.slenderness, bucklingLength / 5.773502691896258));
    QVERIFY(qFuzzyCompare(f.load, load));
    QVERIFY(qFuzzyCompare(f.stress, load / 600));
    QVERIFY(std::abs(f.limitSlenderness - limit) < 1e-5);
}

// 建築基準法施行令第65条: a column at most λ 200, another compression member 250. H-100×100×6×8
// (r 8): A = 6·84 + 2·100·8 + (4 − π)·8² = 2158.94 mm²; Iy = 2·8·100³/12 + 84·6³/12 = 1334845
// and the four fillets, 13.735 mm² each about 4.79 mm from the web's middle, ≈ 1290 more:
// 1336100 mm⁴ (JIS 134 cm⁴), iy = 24.88 mm. Pin-ended (n 1) over 6000 mm: λ = 6000/24.88 = 241.2,
// beyond a column's 200 and within another member's 250; over 4000 mm, 160.8 within both. fc and
// Na are worked out either way, and stand refused beyond the limit. Aluminium lies outside the
// article, which is of steel.
void TestBuckling::slendernessLimit_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<MemberRole>("role");
    QTest::addColumn<std::optional<ColumnMaterial>>("material");
    QTest::addColumn<std::optional<double>>("limit");
    QTest::addColumn<bool>("refused");

    const ColumnMaterial aluminium {ColumnLimitRule::JohnsonTangency, 175, false};
    QTest::newRow("column beyond 200")
        << "6000" << MemberRole::Column << std::optional(SS400) << std::optional(200.0) << true;
    QTest::newRow("other member within 250")
        << "6000" << MemberRole::Other << std::optional(SS400) << std::optional(250.0) << false;
    QTest::newRow("column within 200")
        << "4000" << MemberRole::Column << std::optional(SS400) << std::optional(200.0) << false;
    QTest::newRow("no material, held as steel")
        << "6000" << MemberRole::Column << std::optional<ColumnMaterial>() << std::optional(200.0)
        << true;
    QTest::newRow("aluminium") << "6000" << MemberRole::Column << std::optional(aluminium)
                               << std::optional<double>() << false;
}

void TestBuckling::slendernessLimit()
{
    QFETCH(QString, span);
    QFETCH(MemberRole, role);
    QFETCH(std::optional<ColumnMaterial>, material);
    QFETCH(std::optional<double>, limit);
    QFETCH(bool, refused);

    const SectionResult h = JisSteelSection("H-100×100×6×8", BendingAxis::Strong).section;
    BucklingInput in {span, QStringLiteral("205000"), h.Imin, h.A, 1.0, material, 1};
    in.role = role;
    const BucklingResult r = ComputeBuckling(in);
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QVERIFY(std::abs(r.figures.slenderness - span.toDouble() / 24.88) < 0.05);
    QCOMPARE(r.figures.slendernessLimit, limit);
    QCOMPARE(r.slendernessRefused, refused);
    const QString reason = SlendernessLimitReason(role);
    if (!limit)
        QVERIFY(r.slendernessVerdict.isEmpty());
    else
        QCOMPARE(r.slendernessVerdict,
            refused ? Messages::VerdictFails().arg(reason) : Messages::VerdictPasses());
    QCOMPARE(r.slendernessNote, refused ? reason : QString());
    QCOMPARE(SlendernessLimitReason(MemberRole::Column),
        QStringLiteral("令第65条により柱の有効細長比は200以下"));
    if (material && material->carbonSteel)
        QVERIFY(!r.compressionLong.isEmpty()); // still worked out, marked by slendernessRefused
}

QTEST_GUILESS_MAIN(TestBuckling)
#include "tst_buckling.moc"
