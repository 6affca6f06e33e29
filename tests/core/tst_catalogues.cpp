#include "core/angleconverter.h"
#include "core/beam.h"
#include "core/buckling.h"
#include "core/choices.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/materials.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(CheckRules)

namespace {

// The beam every load case is checked on: 1000 mm of a 30 × 20 mm steel bar.
constexpr double Span = 1000;
constexpr double Modulus = 210000;
constexpr double SectionI = 20000;

// The largest deflection of the beam the load case describes, as the beam solver finds it.
Extreme SolvedDeflection(const LoadCaseInfo &loadCase, double load, double selfWeight)
{
    const auto solved = Solve(DesignBeam(loadCase, {load, Span, Modulus, SectionI, selfWeight}));
    return solved ? FindExtremes(*solved).deflection : Extreme {0, NAN};
}

// How far x lies from the nearer support.
double DistanceToHeldEnd(Support support, double x)
{
    double distance = INFINITY;
    for (const BeamSupport &held : SupportsOf(support, Span))
        distance = std::min(distance, std::abs(held.x - x));
    return distance;
}

} // namespace

// The fixed tables chosen by list text: each entry's figures against what they stand for.
class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void loadCases_data();
    void loadCases();
    void materials_data();
    void materials();
    void buildingSteels_data();
    void buildingSteels();
    void checkRules_data();
    void checkRules();
    void lookupsAreExact();
};

void TestCatalogues::loadCases_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < LoadCases().size(); ++i)
        QTest::newRow(qPrintable(LoadCases()[i].text)) << int(i);
}

// The design's coefficients k and c give the deflection the beam solver finds for the load and
// for the self weight, and the lever of the angle is the distance from the largest deflection to
// the nearer held end.
void TestCatalogues::loadCases()
{
    QFETCH(int, index);
    const LoadCaseInfo &loadCase = LoadCases()[index];

    const Extreme byLoad = SolvedDeflection(loadCase, 1, 0);
    QCOMPARE(MaximumDeflection(loadCase, 1, Span, Modulus, SectionI, 0), byLoad.value);
    const Extreme byWeight = SolvedDeflection(loadCase, 0, 1);
    QCOMPARE(MaximumDeflection(loadCase, 0, Span, Modulus, SectionI, 1), byWeight.value);
    QCOMPARE(DistanceToHeldEnd(loadCase.support, byLoad.x) / Span, loadCase.leverFraction);

    const Beam beam = DesignBeam(loadCase, {1, Span, Modulus, SectionI, 0});
    QCOMPARE(std::holds_alternative<DistributedLoad>(beam.loads.front()), loadCase.distributed);
    QCOMPARE(loadCase.unit, loadCase.distributed ? QStringLiteral("kg/mm") : QStringLiteral("kg"));
    QCOMPARE(loadCase.prefix, loadCase.distributed ? QStringLiteral("w =") : QStringLiteral("W ="));
}

void TestCatalogues::materials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selfWeight"); // kg, of 1000 mm of a 30 × 20 mm bar
    QTest::addColumn<QString>("deflection"); // mm, of the worked cantilever without self weight

    // clang-format off
    QTest::newRow("stainless") << "ステンレス鋼" << "4.8" << "8.167";
    QTest::newRow("SS400") << "一般構造用鋼SS400" << "4.74" << "7.778";
    QTest::newRow("aluminium") << "アルミニウム" << "1.62" << "22.685";
    QTest::newRow("A2017") << "ジュラルミンA2017" << "1.68" << "23.671";
    QTest::newRow("A2024") << "超ジュラルミンA2024" << "1.68" << "22.072";
    QTest::newRow("A7075") << "超々ジュラルミンA7075" << "1.68" << "22.685";
    // fused silica, 2.20 g/cm³: 600 mm² · 1000 mm · 2.2e-6 kg/mm³ = 1.32 kg
    QTest::newRow("quartz glass, half-width kana") << "合成石英ｶﾞﾗｽ(20℃)" << "1.32" << "23.333";
    // The steels for building structures, E 205000 N/mm², 7.85 g/cm³:
    // 600 mm² · 1000 mm · 7.85e-6 kg/mm³ = 4.71 kg; 98 N · 1000³ mm³ / (3 · 205000 · 20000) = 7.967 mm
    QTest::newRow("SN400B") << "建築構造用SN400B" << "4.71" << "7.967";
    QTest::newRow("SN490B") << "建築構造用SN490B" << "4.71" << "7.967";
    QTest::newRow("SM490A") << "溶接構造用SM490A" << "4.71" << "7.967";
    QTest::newRow("STK400") << "一般構造用炭素鋼鋼管STK400" << "4.71" << "7.967";
    QTest::newRow("STKR400") << "一般構造用角形鋼管STKR400" << "4.71" << "7.967";
    QTest::newRow("SSC400") << "一般構造用軽量形鋼SSC400" << "4.71" << "7.967";
    QTest::newRow("BCR295") << "建築構造用冷間ロール成形角形鋼管BCR295" << "4.71" << "7.967";
    // clang-format on
}

// What a material gives the user: the self weight worked out from its density, narrowed to
// single precision as the window stores it, and the deflection with its modulus as the window
// writes it into the modulus box.
void TestCatalogues::materials()
{
    QFETCH(QString, text);
    const Material *material = FindByText(Materials(), text);
    QVERIFY(material);
    QTEST(
        ComputeSelfWeight(QStringLiteral("1000"), 600, float(material->density), 3), "selfWeight");

    const DeflectionInput input {QStringLiteral("片持梁集中荷重"), QStringLiteral("10"),
        QStringLiteral("1000"), QString::number(material->modulus), QStringLiteral("0"),
        SelfWeightIgnored, SectionI, 600, material->density, 3};
    QTEST(CalculateDeflection(input, UnavailableAngleConverter()).deflection, "deflection");
}

// F by 平成12年建設省告示第2464号 (structure.jp/databook/data123.htm): SN400, STK400, STKR400
// and SSC400 235 N/mm² up to 40 mm, 215 over 40; SN490 and SM490 325 and 295; BCR295 295, its
// symbol's figure, with nothing published over 40 mm. The yield point each standard guarantees up
// to 16 mm: JIS G 3136 SN400B 235, SN490B 325; JIS G 3106 SM490A 325; JIS G 3444 STK400 235;
// JIS G 3466 STKR400 245; JIS G 3350 SSC400 245; the BCR295 product rule 295.
void TestCatalogues::buildingSteels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("F40");
    QTest::addColumn<std::optional<double>>("F41");
    QTest::addColumn<double>("yield");

    // clang-format off
    QTest::newRow("SN400B") << "建築構造用SN400B" << std::optional(235.0) << std::optional(215.0) << 235.0;
    QTest::newRow("SN490B") << "建築構造用SN490B" << std::optional(325.0) << std::optional(295.0) << 325.0;
    QTest::newRow("SM490A") << "溶接構造用SM490A" << std::optional(325.0) << std::optional(295.0) << 325.0;
    QTest::newRow("STK400") << "一般構造用炭素鋼鋼管STK400" << std::optional(235.0) << std::optional(215.0) << 235.0;
    QTest::newRow("STKR400") << "一般構造用角形鋼管STKR400" << std::optional(235.0) << std::optional(215.0) << 245.0;
    QTest::newRow("SSC400") << "一般構造用軽量形鋼SSC400" << std::optional(235.0) << std::optional(215.0) << 245.0;
    QTest::newRow("BCR295") << "建築構造用冷間ロール成形角形鋼管BCR295" << std::optional(295.0) << std::optional<double>() << 295.0;
    // clang-format on
}

// Each carbon steel for building structures follows the notice's F and the check's carbon-steel
// rules; its strength, proportional limit and guaranteed strength alike, is its yield point.
void TestCatalogues::buildingSteels()
{
    QFETCH(QString, text);
    const Material *material = FindByText(Materials(), text);
    QVERIFY(material);
    QTEST(DesignStrengthOf(*material, 40.0), "F40");
    QTEST(DesignStrengthOf(*material, 41.0), "F41");
    QTEST(material->strength, "yield");
    QTEST(material->guaranteedStrength, "yield");
    QCOMPARE(material->columnLimit, ColumnLimitRule::DesignStrength);
    QCOMPARE(material->checkRules, CheckRules::CarbonSteel);
}

void TestCatalogues::checkRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CheckRules>("rules");

    // clang-format off
    QTest::newRow("stainless") << "ステンレス鋼" << CheckRules::Stainless;
    QTest::newRow("SS400") << "一般構造用鋼SS400" << CheckRules::CarbonSteel;
    QTest::newRow("aluminium") << "アルミニウム" << CheckRules::StrengthOnly;
    QTest::newRow("A7075") << "超々ジュラルミンA7075" << CheckRules::StrengthOnly;
    QTest::newRow("quartz glass") << "合成石英ｶﾞﾗｽ(20℃)" << CheckRules::StrengthOnly;
    // clang-format on
}

// Only carbon steel is checked as 許容応力度; stainless has F but not yet its own rules.
void TestCatalogues::checkRules()
{
    QFETCH(QString, text);
    const Material *material = FindByText(Materials(), text);
    QVERIFY(material);
    QTEST(material->checkRules, "rules");
}

void TestCatalogues::lookupsAreExact()
{
    QVERIFY(!FindByText(LoadCases(), QString()));
    QVERIFY(!FindByText(LoadCases(), QStringLiteral(" 片持梁集中荷重")));
    // full-width kana is another text
    QVERIFY(!FindByText(Materials(), QStringLiteral("合成石英ガラス(20℃)")));
    QVERIFY(!FindByText(EndConditions(), QStringLiteral("固定＋自由"))); // only the ASCII plus sign
    QCOMPARE(FindByText(EndConditions(), QStringLiteral("固定+固定"))->coefficient, 4.0);
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
