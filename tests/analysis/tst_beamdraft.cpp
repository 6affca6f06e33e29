#include "core/beamdraft.h"

#include "core/messages.h"

#include <QtTest>

#include <functional>

// The texts of the analysis window's tables as a beam and its loads by case.
namespace {

// 6000 mm on three pins; in G a 亀甲 floor load over the whole length, 2000 N/m² over a width of
// 1500 mm rising over 1000 mm (three line loads of 3 N/mm at most), and a point load; in P
// 事務室 for a floor, in S the snow of 30 cm on a 20° roof; typed combinations and 交互荷重.
Beam Frame()
{
    return {6000, 205000, 1.8e7, {Pin(0), Pin(3000), Pin(6000)}, {}};
}

CaseLoads Loading()
{
    CaseLoads loading;
    loading.cases.push_back(NewCase(CaseKind::Snow, loading.cases));
    AreaLoad floor {
        0, 6000, 1500, 2000, std::nullopt, std::nullopt, AreaDistribution::Trapezoid, 1000};
    AreaLoad office {0, 3000, 3000, 0, std::pair {RoomUse::Office, LoadedMember::Floor},
        std::nullopt, AreaDistribution::Uniform, 0};
    AreaLoad snow {
        0, 6000, 2000, 0, std::nullopt, SnowInput {30, 20, 20}, AreaDistribution::Uniform, 0};
    loading.loads = {{floor, DeadCaseName}, {PointLoad {1000, 4500}, DeadCaseName},
        {office, QStringLiteral("P")}, {snow, QStringLiteral("S")}};
    loading.region = SnowRegion::HeavySnow;
    loading.combinations = std::vector<Combination> {
        {QStringLiteral("長期"), LoadTerm::Long, {{DeadCaseName, 1}, {QStringLiteral("P"), 1}}},
        {QStringLiteral("短期（積雪）"), LoadTerm::Short,
            {{DeadCaseName, 1}, {QStringLiteral("P"), 1}, {QStringLiteral("S"), 0.7}}}};
    loading.pattern = true;
    return loading;
}

// The draft of Frame and Loading with one text changed.
using Change = std::function<void(BeamDraft &)>;

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(DraftFault)

class TestBeamDraft : public QObject {
    Q_OBJECT

private slots:
    // A beam file's loading into the tables and back is the same loading, its line loads those
    // of LoadedBeam.
    void loadingComesBack()
    {
        const BeamDraft draft = DraftOf(Frame(), Loading());
        QCOMPARE(draft.loads[2].kind, LoadKind::Area);
        QCOMPARE(draft.loads[3].loadCase, QStringLiteral("S"));
        const DraftBeam read = ReadDraft(draft);
        QVERIFY(!read.fault);
        QCOMPARE(read.loading, Loading());
        QCOMPARE(read.beam, LoadedBeam(Frame(), Loading()));
        QCOMPARE(read.beam.loads.size(), 6u); // the 亀甲 in three parts
        QCOMPARE(read.rows.loads.size(), 4u); // one for each row
    }

    // The main window's self weight is a dead load marked as such, and comes back by its name.
    void selfWeightRow()
    {
        BeamDraft draft = DraftOf(Frame(), Loading());
        draft.loads[1].name = SelfWeightName;
        const CaseLoads loading = ReadDraft(draft).loading;
        QVERIFY(loading.loads[1].selfWeight);
        QVERIFY(!loading.loads[0].selfWeight);
        QCOMPARE(DraftOf(Frame(), loading).loads[1].name, SelfWeightName);
    }

    void faultNamesTheRow_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<DraftFault>("fault");

        using Part = LoadingFault::Part;
        // the point load's row is 1, though the 亀甲 before it is three line loads
        QTest::newRow("point load off the beam")
            << Change([](BeamDraft &d) { d.loads[1].x = QStringLiteral("7000"); })
            << DraftFault(BeamFault {BeamField::LoadPosition, 1, Messages::OutsideBeam()});
        QTest::newRow("area load beyond the beam")
            << Change([](BeamDraft &d) { d.loads[3].to = QStringLiteral("6500"); })
            << DraftFault(BeamFault {BeamField::LoadTo, 3, Messages::OutsideBeam()});
        QTest::newRow("width not a number")
            << Change([](BeamDraft &d) { d.loads[0].width = QStringLiteral("abc"); })
            << DraftFault(LoadingFault {Part::Width, 0, Messages::NotNumber()});
        QTest::newRow("width not positive")
            << Change([](BeamDraft &d) { d.loads[2].width = QStringLiteral("-1"); })
            << DraftFault(LoadingFault {Part::Width, 2, Messages::NotPositive()});
        QTest::newRow("pressure typed, not a number")
            << Change([](BeamDraft &d) { d.loads[0].value = QStringLiteral("x"); })
            << DraftFault(LoadingFault {Part::Pressure, 0, Messages::NotNumber()});
        // 2 · 3500 > 6000
        QTest::newRow("rise beyond half the length")
            << Change([](BeamDraft &d) { d.loads[0].rise = QStringLiteral("3500"); })
            << DraftFault(LoadingFault {Part::Rise, 0, Messages::BadRise()});
        QTest::newRow("case not listed")
            << Change([](BeamDraft &d) { d.loads[1].loadCase = QStringLiteral("W"); })
            << DraftFault(LoadingFault {Part::LoadCase, 1, Messages::UnknownCase().arg("W")});
        QTest::newRow("factor not a number")
            << Change([](BeamDraft &d) { (*d.combinations)[1].factors[2].second = "0.7a"; })
            << DraftFault(LoadingFault {Part::Factor, 1, Messages::NotNumber()});
        QTest::newRow("two cases of a name")
            << Change([](BeamDraft &d) { d.cases[2].name = QStringLiteral("P"); })
            << DraftFault(LoadingFault {Part::Case, 2, Messages::CaseNameTaken().arg("P")});
    }

    void faultNamesTheRow()
    {
        QFETCH(Change, change);
        QFETCH(DraftFault, fault);

        BeamDraft draft = DraftOf(Frame(), Loading());
        change(draft);
        const std::optional<DraftFault> read = ReadDraft(draft).fault;
        QVERIFY(read);
        QCOMPARE(read->index(), fault.index());
        const auto fields = [](const DraftFault &f) {
            return std::visit(
                [](const auto &v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, BeamFault>)
                        return std::tuple {int(v.field), -1, v.index, v.message};
                    else
                        return std::tuple {-1, int(v.part), v.index, v.message};
                },
                f);
        };
        QCOMPARE(fields(*read), fields(fault));
    }

    // A factor left empty leaves its case out of the combination.
    void emptyFactorIsNone()
    {
        BeamDraft draft = DraftOf(Frame(), Loading());
        (*draft.combinations)[1].factors[2].second.clear();
        const CaseLoads loading = ReadDraft(draft).loading;
        QCOMPARE((*loading.combinations)[1].factors.size(), 2u);
        QCOMPARE((*loading.combinations)[1].factorOf(QStringLiteral("S")), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestBeamDraft)
#include "tst_beamdraft.moc"
