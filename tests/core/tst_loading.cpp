#include "core/analysis.h"
#include "core/loading.h"
#include "core/messages.h"
#include "core/record.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// Loads by case, floor and snow loads, and the combinations a beam is checked for, each against
// values worked by hand.
class TestLoading : public QObject {
    Q_OBJECT

private slots:
    void twoSpanCombinations();
    void heavySnowDefaults();
    void defaultsLeaveOutUnloadedCases();
    void areaLoads_data();
    void areaLoads();
    void snowRoofFactor_data();
    void snowRoofFactor();
    void negativeFactor();
    void patternLoading();
    void deflectionOfDeadAndLiveOnly();
    void oneCaseIsTheBeamItself();
    void spanDeflectionLimit();
    void faults_data();
    void faults();
    void axialForces();
};

namespace {

constexpr double L = 6000; // each span, mm
constexpr double E = 205000;
constexpr double I = 2e8; // mm⁴
constexpr double Z = 1e6; // mm³, typed
constexpr double F = 235;

DesignLoad Uniform(const QString &loadCase, double w, double from = 0, double to = 2 * L)
{
    return {DistributedLoad {from, to, w, w}, loadCase};
}

CaseLoads WithCases(std::vector<DesignLoad> loads, std::vector<CaseKind> more = {})
{
    CaseLoads loading;
    for (const CaseKind kind : more)
        loading.cases.push_back(NewCase(kind, loading.cases));
    loading.loads = std::move(loads);
    return loading;
}

// Two spans of L on three pins, or one span of L on two.
Beam Frame(bool twoSpans = true)
{
    if (twoSpans)
        return {2 * L, E, I, {Pin(0), Pin(L), Pin(2 * L)}, {}};
    return {L, E, I, {Pin(0), Pin(L)}, {}};
}

// A typed section of Z with a typed F, its compression flange held all along: fb = ft = F/1.5
// long-term (建築基準法施行令第90条), 1.5 times that short-term.
struct Checked {
    CalculationRecord record;
    AnalysisSettings settings;
};

Checked Record(const Beam &frame, const CaseLoads &loading)
{
    Checked c;
    c.record.input.digits = 3;
    c.record.section = DirectInputSection(QString::number(I)).section;
    c.record.loading = loading;
    c.record.beam = LoadedBeam(frame, loading);
    c.settings.sectionModulus = QString::number(Z);
    c.settings.check.F = F;
    c.settings.check.flangeBraced = true;
    return c;
}

BeamAnalysis Analysed(const Beam &frame, const CaseLoads &loading)
{
    const Checked c = Record(frame, loading);
    return AnalyseBeam(c.record, c.settings);
}

const CombinationResult &Named(const BeamAnalysis &a, const QString &name)
{
    const auto found = std::ranges::find(
        a.combinations, name, [](const CombinationResult &r) { return r.combination.name; });
    if (found == a.combinations.end())
        qFatal("no combination %s", qPrintable(name));
    return *found;
}

const CheckRow *RowOf(const CombinationResult &r, CheckKey key, const QString &part = {})
{
    const auto found = std::ranges::find_if(r.member.check.rows, [&](const CheckRow &row) {
        return row.key == key && (part.isEmpty() || row.name.contains(part));
    });
    return found == r.member.check.rows.end() ? nullptr : &*found;
}

bool Near(double a, double b, double relative = 1e-9)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

} // namespace

// Two equal spans under a uniform w: the end reactions 3wL/8, the middle one 10wL/8, the moment
// over the middle support −wL²/8 (a propped cantilever's). G 10, P 5 and S 4 N/mm:
//   長期 G+P, w = 15: R = 33750, 112500, 33750 N; M = −15·6000²/8 = −67.5e6 N·mm;
//     σb = 67.5 N/mm², fb = 235/1.5 = 156.667: 0.43085.
//   短期（積雪）G+P+S, w = 19: R = 42750, 142500 N; M = −85.5e6; σb = 85.5, fb = 235: 0.36383.
// The long-term one governs.
void TestLoading::twoSpanCombinations()
{
    const BeamAnalysis a = Analysed(
        Frame(), WithCases({Uniform("G", 10), Uniform("P", 5), Uniform("S", 4)}, {CaseKind::Snow}));
    QCOMPARE(a.combinations.size(), std::size_t(2));
    const CombinationResult &longTerm = Named(a, "長期");
    const CombinationResult &snow = Named(a, "短期（積雪）");
    QCOMPARE(snow.combination.term, LoadTerm::Short);

    QVERIFY(Near(longTerm.reactions[0].force, 33750));
    QVERIFY(Near(longTerm.reactions[1].force, 112500));
    QVERIFY(Near(longTerm.extremes.moment.value, -67.5e6));
    QVERIFY(Near(longTerm.extremes.moment.x, L));
    QVERIFY(Near(snow.reactions[2].force, 42750));
    QVERIFY(Near(snow.reactions[1].force, 142500));
    QVERIFY(Near(snow.extremes.moment.value, -85.5e6));

    const CheckRow *longBending = RowOf(longTerm, CheckKey::Bending, "負");
    const CheckRow *snowBending = RowOf(snow, CheckKey::Bending, "負");
    QVERIFY(longBending && snowBending);
    QVERIFY(Near(longBending->limit, 235 / 1.5));
    QVERIFY(Near(longBending->ratio, 67.5 / (235 / 1.5)));
    QVERIFY(Near(snowBending->limit, 235));
    QVERIFY(Near(snowBending->ratio, 85.5 / 235));
    QCOMPARE(a.combinations[std::size_t(a.governing)].combination.name, QStringLiteral("長期"));
    QVERIFY(Near(longTerm.ratio, 67.5 / (235 / 1.5)));
    // the window's values are the governing combination's
    QVERIFY(Near(a.extremes.moment.value, -67.5e6));
}

// 令第82条 in the 多雪区域: 長期 G+P and G+P+0.7S; 短期 G+P+S, G+P+W, G+P+0.35S+W and
// G+P+0.35S+K. A simple span of L under G 10 and S 4 N/mm: the 長期（積雪）moment is
// (10 + 0.7·4)·6000²/8 = 57.6e6 N·mm, the 短期（地震）one with K 2 N/mm (10 + 1.4 + 2)·L²/8 =
// 60.3e6.
void TestLoading::heavySnowDefaults()
{
    CaseLoads loading = WithCases({Uniform("G", 10, 0, L), Uniform("S", 4, 0, L),
                                      Uniform("W", 3, 0, L), Uniform("K", 2, 0, L)},
        {CaseKind::Snow, CaseKind::Wind, CaseKind::Seismic});
    loading.region = SnowRegion::HeavySnow;
    const std::vector<Combination> defaults = DefaultCombinations(loading);
    QStringList names;
    for (const Combination &c : defaults)
        names << c.name;
    QCOMPARE(names,
        (QStringList {"長期", "長期（積雪）", "短期（積雪）", "短期（暴風）", "短期（暴風・積雪）",
            "短期（地震）"}));
    QCOMPARE(defaults[1].factorOf("S"), 0.7);
    QCOMPARE(defaults[1].term, LoadTerm::Long);
    QCOMPARE(defaults[4].factorOf("S"), 0.35);
    QCOMPARE(defaults[4].factorOf("W"), 1.0);
    QCOMPARE(defaults[5].factorOf("S"), 0.35);
    QCOMPARE(defaults[5].factorOf("K"), 1.0);
    QCOMPARE(defaults[5].factorOf("W"), 0.0);
    QCOMPARE(defaults[0].factorOf("P"), 1.0); // P stands, unloaded as it is

    const BeamAnalysis a = Analysed(Frame(false), loading);
    QVERIFY(Near(Named(a, "長期（積雪）").extremes.moment.value, 57.6e6));
    QVERIFY(Near(Named(a, "短期（地震）").extremes.moment.value, 60.3e6));
    // the long-term snow is checked for stresses, not for deflection
    QVERIFY(!Named(a, "長期（積雪）").judgesDeflection);
    QVERIFY(Named(a, "長期").judgesDeflection);
}

// A combination whose added case has no load is left out: a beam of G alone has 長期 only, and
// checked short-term as a whole it is 短期 (as before load cases).
void TestLoading::defaultsLeaveOutUnloadedCases()
{
    CaseLoads loading = WithCases({Uniform("G", 10)}, {CaseKind::Snow, CaseKind::Wind});
    QCOMPARE(DefaultCombinations(loading).size(), std::size_t(1));
    loading.loads.push_back(Uniform("W", 1));
    const std::vector<Combination> withWind = DefaultCombinations(loading);
    QCOMPARE(withWind.size(), std::size_t(2));
    QCOMPARE(withWind[1].name, QStringLiteral("短期（暴風）"));
    const std::vector<Combination> shortTerm
        = DefaultCombinations(WithCases({Uniform("G", 10)}), LoadTerm::Short);
    QCOMPARE(shortTerm.size(), std::size_t(1));
    QCOMPARE(shortTerm[0].name, QStringLiteral("短期"));
    QCOMPARE(shortTerm[0].term, LoadTerm::Short);
}

void TestLoading::areaLoads_data()
{
    QTest::addColumn<double>("rise");
    QTest::addColumn<double>("moment");
    // 事務室 (い) 床 2900 N/m² (令第85条) × 3000 mm = 8.7 N/mm on a simple span of 6000 mm:
    //   uniform: wL²/8 = 8.7·6000²/8 = 39.15e6 N·mm;
    //   亀甲 of rise a = 1500: w(3L² − 4a²)/24 = 8.7·(108e6 − 9e6)/24 = 35.8875e6;
    //   a triangle, a = L/2: wL²/12 = 26.1e6.
    QTest::newRow("uniform") << 0.0 << 39.15e6;
    QTest::newRow("trapezoid") << 1500.0 << 35.8875e6;
    QTest::newRow("triangle") << 3000.0 << 26.1e6;
}

void TestLoading::areaLoads()
{
    QFETCH(double, rise);
    QFETCH(double, moment);
    AreaLoad area;
    area.from = 0;
    area.to = L;
    area.width = 3000;
    area.use = {RoomUse::Office, LoadedMember::Floor};
    area.distribution = rise > 0 ? AreaDistribution::Trapezoid : AreaDistribution::Uniform;
    area.rise = rise;
    QCOMPARE(PressureOf(area), 2900.0);
    QVERIFY(Near(LineIntensity(area), 8.7));
    if (rise == 0)
        QCOMPARE(AreaWorking(area, "積載荷重"),
            QStringLiteral("積載荷重 事務室（床）2900 N/m² × 負担幅 3.000 m = 8.70 kN/m"));
    const BeamAnalysis a = Analysed(Frame(false), WithCases({{area, "P"}}));
    QVERIFY(Near(a.extremes.moment.value, moment));
    QVERIFY(Near(a.extremes.moment.x, L / 2));
}

void TestLoading::snowRoofFactor_data()
{
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("factor");
    // μb = √cos(1.5β) (令第86条第4項): 30° gives √cos 45° = √(√2/2) = 0.840896; 60° gives
    // √cos 90° = 0, and beyond 60° it is 0.
    QTest::newRow("flat") << 0.0 << 1.0;
    QTest::newRow("30°") << 30.0 << 0.8408964152537145;
    QTest::newRow("60°") << 60.0 << 0.0;
    QTest::newRow("70°") << 70.0 << 0.0;
}

void TestLoading::snowRoofFactor()
{
    QFETCH(double, slope);
    QFETCH(double, factor);
    QVERIFY(std::abs(RoofShapeFactor(slope) - factor) < 1e-8);
    // S = ρ·d·μb: 20 N/m²/cm × 30 cm × μb
    QVERIFY(std::abs(SnowPressure({30, 20, slope}) - 600 * factor) < 1e-6);
}

// 短期（吹上げ）G − W, P left out: a simple span with G 10 and W 30 N/mm takes
// (10 − 30)·6000²/8 = −90e6 N·mm, a hogging moment at mid-span.
void TestLoading::negativeFactor()
{
    CaseLoads loading = WithCases(
        {Uniform("G", 10, 0, L), Uniform("P", 5, 0, L), Uniform("W", 30, 0, L)}, {CaseKind::Wind});
    loading.combinations = {{"短期（吹上げ）", LoadTerm::Short, {{"G", 1}, {"W", -1}}}};
    const BeamAnalysis a = Analysed(Frame(false), loading);
    QCOMPARE(a.combinations.size(), std::size_t(1));
    QVERIFY(Near(a.extremes.moment.value, -90e6));
    // the beam is lifted by (30 − 10)·L = 120 kN: each support holds it down with 60 kN
    QVERIFY(Near(a.combinations[0].reactions[0].force, -60000));
}

// Pattern loading on two spans of L, G 10 on both and P 5: P on span 1 only gives the largest
// sagging moment there. R_A = 3·10·L/8 + 7·5·L/16 = 22500 + 13125 = 35625 N (a uniform load on
// one span of two: 7wL/16 at its own end), V = 0 at x = R_A/15 = 2375 mm, where
// M = R_A²/(2·15) = 42,304,687.5 N·mm. P on both gives only 33750²/30 = 37,968,750.
void TestLoading::patternLoading()
{
    CaseLoads loading = WithCases({Uniform("G", 10), Uniform("P", 5)});
    loading.pattern = true;
    const BeamAnalysis a = Analysed(Frame(), loading);
    const CombinationResult &longTerm = Named(a, "長期");
    QCOMPARE(longTerm.patternStretches, 2); // P on span 1, 2, both, neither
    const CheckRow *sagging = RowOf(longTerm, CheckKey::Bending, "正");
    QVERIFY(sagging);
    QVERIFY(Near(sagging->value * Z, 42304687.5));
    // the hogging moment over the middle support still takes P on both: −15·L²/8
    QVERIFY(Near(longTerm.extremes.moment.value, -67.5e6));
    // the envelope's largest sagging moment lies near x = 2375 at the same value, as sampled
    const auto top = std::ranges::max_element(a.envelope.upper, {}, &BeamPoint::moment);
    QVERIFY(top->moment <= 42304687.5 * (1 + 1e-12));
    QVERIFY(top->moment > 42304687.5 * 0.999);

    QCOMPARE(a.patternMessage, QString());

    loading.pattern = false;
    const BeamAnalysis plain = Analysed(Frame(), loading);
    QVERIFY(Near(RowOf(Named(plain, "長期"), CheckKey::Bending, "正")->value * Z, 37968750));

    // one span has nothing to take on or off: the live load stands whole, and the sheet says so
    loading.pattern = true;
    loading.loads = {Uniform("G", 10, 0, L), Uniform("P", 5, 0, L)};
    const BeamAnalysis single = Analysed(Frame(false), loading);
    QCOMPARE(single.patternMessage, Messages::PatternNeedsSpans());
    QCOMPARE(Named(single, "長期").patternStretches, 0);
    QVERIFY(Near(single.extremes.moment.value, 15 * L * L / 8));
}

// 平12建告第1459号 and the limits of practice judge the deflection of G+P only: the short-term
// snow combination has no deflection row, the long-term one has one per span.
void TestLoading::deflectionOfDeadAndLiveOnly()
{
    const BeamAnalysis a
        = Analysed(Frame(), WithCases({Uniform("G", 10), Uniform("S", 40)}, {CaseKind::Snow}));
    const CombinationResult &longTerm = Named(a, "長期");
    const CombinationResult &snow = Named(a, "短期（積雪）");
    QCOMPARE(
        std::ranges::count(longTerm.member.check.rows, CheckKey::Deflection, &CheckRow::key), 2);
    QCOMPARE(std::ranges::count(snow.member.check.rows, CheckKey::Deflection, &CheckRow::key), 0);
    QCOMPARE(std::ranges::count(snow.member.check.rows, CheckKey::Article1459, &CheckRow::key), 0);
    // the snow's bending (−50·L²/8 = −225e6, σb 225 against 235) governs and is named
    QCOMPARE(
        a.combinations[std::size_t(a.governing)].combination.name, QStringLiteral("短期（積雪）"));
    QCOMPARE(a.member.combination, QStringLiteral("短期（積雪）"));
}

// A beam of bare forces is one combination, 長期, whose values are the beam's own solution's,
// bit for bit.
void TestLoading::oneCaseIsTheBeamItself()
{
    Beam beam = Frame();
    beam.loads = {PointLoad {12000, 2000}, DistributedLoad {1000, 11000, 3, 7}};
    CalculationRecord record;
    record.input.digits = 3;
    record.beam = beam;
    const BeamAnalysis a = AnalyseBeam(record, {});
    const BeamSolution direct = *Solve(beam);
    const BeamExtremes e = FindExtremes(direct);
    QCOMPARE(a.combinations.size(), std::size_t(1));
    QCOMPARE(a.combinations[0].combination.name, QStringLiteral("長期"));
    QCOMPARE(a.extremes.moment.value, e.moment.value);
    QCOMPARE(a.extremes.deflection.value, e.deflection.value);
    QCOMPARE(a.solution->reactions()[1].force, direct.reactions()[1].force);
    QCOMPARE(a.solution->at(4321).slope, direct.at(4321).slope);

    // superposed cases give the same beam to rounding
    CaseLoads split
        = WithCases({{PointLoad {12000, 2000}, "G"}, {DistributedLoad {1000, 11000, 3, 7}, "P"}});
    record.loading = split;
    const BeamAnalysis b = AnalyseBeam(record, {});
    QVERIFY(Near(b.extremes.moment.value, e.moment.value, 1e-12));
    QVERIFY(Near(b.solution->at(4321).deflection, direct.at(4321).deflection, 1e-12));
}

// The limit L/n of the window's deflection check holds for each span: two spans of 6000 mm under
// w = 10 N/mm deflect wL⁴/(185EI) each (a propped cantilever's, 0.0054 wL⁴/EI); with E·I =
// 10·6000⁴/(185·25) that is about 25 mm, beyond 6000/300 = 20 mm though within the whole
// length's 12000/300 = 40.
void TestLoading::spanDeflectionLimit()
{
    Beam beam = Frame();
    beam.I = 10 * std::pow(L, 4) / (185 * 25) / E;
    beam.loads = {DistributedLoad {0, 2 * L, 10, 10}};
    CalculationRecord record;
    record.input.digits = 3;
    record.beam = beam;
    const BeamAnalysis a = AnalyseBeam(record, {});
    QCOMPARE(*a.allowableDeflection, 20.0);
    QVERIFY(std::abs(a.extremes.deflection.value - 25) < 0.2);
    QCOMPARE(a.deflectionPasses, std::optional(false));
}

void TestLoading::faults_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown case") << int(LoadingFault::Part::LoadCase)
                                  << Messages::UnknownCase().arg("Q");
    QTest::newRow("factor of no case")
        << int(LoadingFault::Part::Factor) << Messages::UnknownCase().arg("Q");
    QTest::newRow("rise beyond half") << int(LoadingFault::Part::Rise) << Messages::BadRise();
    QTest::newRow("no width") << int(LoadingFault::Part::Width) << Messages::NotPositive();
}

void TestLoading::faults()
{
    QFETCH(int, part);
    QFETCH(QString, message);
    CaseLoads loading = WithCases({Uniform("G", 10)});
    AreaLoad area {0, L, 3000, 1000, std::nullopt, std::nullopt, AreaDistribution::Trapezoid, 100};
    switch (LoadingFault::Part(part)) {
    case LoadingFault::Part::LoadCase:
        loading.loads[0].loadCase = "Q";
        break;
    case LoadingFault::Part::Factor:
        loading.combinations = {{"長期", LoadTerm::Long, {{"G", 1}, {"Q", 1}}}};
        break;
    case LoadingFault::Part::Rise:
        area.rise = L / 2 + 1;
        loading.loads.push_back({area, "P"});
        break;
    default:
        area.width = 0;
        loading.loads.push_back({area, "P"});
        break;
    }
    const std::optional<LoadingFault> fault = LoadingFaultOf(loading, L);
    QVERIFY(fault);
    QCOMPARE(int(fault->part), part);
    QCOMPARE(fault->message, message);
}

// Axial loads by case add up as the combinations' factors take them, 多雪区域: compressions of G
// 20 kN, P 10 kN and S 30 kN, and W −15 kN, the wind pulling:
//   長期 G+P 30 kN; 長期（積雪）G+P+0.7S 51 kN; 短期（積雪）G+P+S 60 kN; 短期（暴風）G+P+W 15 kN;
//   短期（暴風・積雪）G+P+0.35S+W 25.5 kN.
// Each combination's member check carries its own: a typed section of A 6000 mm² and Imin 1e7
// mm⁴ (i = √(1e7/6000) = 40.82 mm, λ = 6000/40.82 = 147.0 over the span) has σc = N/A.
void TestLoading::axialForces()
{
    CaseLoads loading
        = WithCases({Uniform("G", 10, 0, L), Uniform("S", 4, 0, L), Uniform("W", 3, 0, L)},
            {CaseKind::Snow, CaseKind::Wind});
    loading.region = SnowRegion::HeavySnow;
    loading.axialLoads = {{20000, "G"}, {10000, "P"}, {30000, "S"}, {-15000, "W"}};
    const std::vector<std::pair<QString, double>> expected {{"長期", 30000},
        {"長期（積雪）", 51000}, {"短期（積雪）", 60000}, {"短期（暴風）", 15000},
        {"短期（暴風・積雪）", 25500}};
    const std::vector<Combination> defaults = DefaultCombinations(loading);
    QCOMPARE(defaults.size(), expected.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        QCOMPARE(defaults[i].name, expected[i].first);
        QVERIFY(Near(AxialForceOf(loading, defaults[i]), expected[i].second));
    }

    Checked c = Record(Frame(false), loading);
    c.record.section = DirectInputSection(QString::number(I), "6000", "1e7").section;
    const BeamAnalysis a = AnalyseBeam(c.record, c.settings);
    for (const auto &[name, force] : expected) {
        const CombinationResult &r = Named(a, name);
        QVERIFY2(r.member.check.ok(), qPrintable(r.member.check.message));
        QVERIFY(Near(r.member.input.axialForce, force));
        QVERIFY(Near(r.member.check.axial->stress, force / 6000));
        QVERIFY(RowOf(r, CheckKey::CompressionBending));
        QVERIFY(Near(r.member.check.axial->slenderness, L / std::sqrt(1e7 / 6000)));
    }
    // without axial loads the beam is checked as it always was
    loading.axialLoads.clear();
    Checked plain = Record(Frame(false), loading);
    plain.record.section = c.record.section;
    const BeamAnalysis b = AnalyseBeam(plain.record, plain.settings);
    QVERIFY(!Named(b, "長期").member.check.axial);
    QVERIFY(!RowOf(Named(b, "長期"), CheckKey::CompressionBending));
}

QTEST_APPLESS_MAIN(TestLoading)
#include "tst_loading.moc"
