#include "core/beamdraft.h"

#include "core/messages.h"

#include <QtTest>

#include <functional>

// The texts of the analysis window's tables as a beam and its loads by case.
namespace {

// 6000 mm on three pins; in G a 亀甲 floor load over the whole length, 2000 N/m² over a width of
// 1500 mm rising over 1000 mm (three line loads of 3 N/mm at most), and a point load; in P
// 事務室 for a floor, in S the snow of 30 cm on a 20° roof; typed combinations and 交互荷重; an
// axial compression in G and a tension in P.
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
    loading.axialLoads = {{50000, DeadCaseName}, {-12500, QStringLiteral("P")}};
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
Q_DECLARE_METATYPE(Quantity)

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
        // the axial loads after the others, at no x
        QCOMPARE(draft.loads.size(), 6u);
        QCOMPARE(draft.loads[4].kind, LoadKind::Axial);
        QCOMPARE(draft.loads[5].loadCase, QStringLiteral("P"));
        QCOMPARE(draft.loads[5].value, QStringLiteral("-12500"));
        QVERIFY(draft.loads[4].x.isEmpty());
        const DraftBeam read = ReadDraft(draft);
        QVERIFY(!read.fault);
        QCOMPARE(read.loading, Loading());
        QCOMPARE(read.beam, LoadedBeam(Frame(), Loading()));
        QCOMPARE(read.beam.loads.size(), 6u); // the 亀甲 in three parts
        QCOMPARE(read.rows.loads.size(), 4u); // one for each row but the axial ones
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
        // a unit of another quantity is refused with its own reason, a text with no digit is no
        // number whatever its letters
        QTest::newRow("length where a force goes")
            << Change([](BeamDraft &d) { d.loads[1].value = QStringLiteral("5 m"); })
            << DraftFault(BeamFault {BeamField::LoadValue, 1,
                   Messages::UnitOfOtherQuantity().arg("m", QuantityName(Quantity::Force))});
        QTest::newRow("letters where a width goes")
            << Change([](BeamDraft &d) { d.loads[2].width = QStringLiteral("mm"); })
            << DraftFault(LoadingFault {Part::Width, 2, Messages::NotNumber()});
        // an axial row is no line load: the rows behind it keep their own numbers
        QTest::newRow("a load behind an axial row off the beam") << Change([](BeamDraft &d) {
            d.loads.insert(d.loads.begin(), d.loads[4]);
            d.loads[2].x = QStringLiteral("7000");
        }) << DraftFault(BeamFault {BeamField::LoadPosition, 2, Messages::OutsideBeam()});
        QTest::newRow("axial force not a number")
            << Change([](BeamDraft &d) { d.loads[5].value = QStringLiteral("x"); })
            << DraftFault(BeamFault {BeamField::LoadValue, 5, Messages::NotNumber()});
        QTest::newRow("axial load of a case not listed")
            << Change([](BeamDraft &d) { d.loads[4].loadCase = QStringLiteral("W"); })
            << DraftFault(LoadingFault {Part::LoadCase, 4, Messages::UnknownCase().arg("W")});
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

    // A typed text as the draft keeps it: the core's number, or the text where it reads as none.
    void typedTextInTheCoresUnits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("kept");

        QTest::newRow("kN") << "20" << Quantity::Force << "kN"
                            << "20000";
        // a unit typed wins over the column's: 20 kN in a kgf column
        QTest::newRow("unit typed") << "20kN" << Quantity::Force << "kgf"
                                    << "20000";
        // 1.5 kgf = 1.5 · 9.80665 N
        QTest::newRow("kgf") << "1.5" << Quantity::Force << "kgf"
                             << "14.709975";
        // 9.6 kN/m = 9.6 N/mm
        QTest::newRow("kN/m") << "9.6" << Quantity::DistributedLoad << "kN/m"
                              << "9.6";
        // 2 in = 50.8 mm
        QTest::newRow("inches") << "2" << Quantity::Length << "in"
                                << "50.8";
        QTest::newRow("no number") << "abc" << Quantity::Force << "kN"
                                   << "abc";
        QTest::newRow("unit of a length") << "5 m" << Quantity::Force << "kN"
                                          << "5 m";
    }

    void typedTextInTheCoresUnits()
    {
        QFETCH(QString, typed);
        QFETCH(Quantity, quantity);
        QFETCH(QString, unit);
        const Unit *in = FindUnit(quantity, unit);
        QVERIFY(in);
        QTEST(DraftText(typed, quantity, *in), "kept");
    }

    // A draft's number as shown in a unit, to the digits; a text that is no number stays.
    void shownInTheUnitInUse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Quantity>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("shown");

        // 10 kN: 10000 / 9.80665 = 1019.7162 kgf, 10000 / 4448.2216 = 2.24809 kip
        QTest::newRow("N") << "10000" << Quantity::Force << "N"
                           << "10000";
        QTest::newRow("kN") << "10000" << Quantity::Force << "kN"
                            << "10";
        QTest::newRow("kgf") << "10000" << Quantity::Force << "kgf"
                             << "1019.716";
        QTest::newRow("kip") << "10000" << Quantity::Force << "kip"
                             << "2.248";
        // the main window's self weight, 4.74 kg/m · 9.8: 0.046452 N/mm to 3 decimals
        QTest::newRow("self weight") << "0.046452" << Quantity::DistributedLoad << "N/mm"
                                     << "0.046";
        QTest::newRow("not a number") << "1,000" << Quantity::Force << "kN"
                                      << "1,000";
    }

    void shownInTheUnitInUse()
    {
        QFETCH(QString, text);
        QFETCH(Quantity, quantity);
        QFETCH(QString, unit);
        const Unit *in = FindUnit(quantity, unit);
        QVERIFY(in);
        QTEST(ShownDraftText(text, *in, 3), "shown");
    }

    // A draft's text with its own unit reads in it.
    void textWithItsUnit()
    {
        BeamDraft draft = DraftOf(Frame(), Loading());
        draft.loads[1].value = QStringLiteral("2 kN");
        const DraftBeam read = ReadDraft(draft);
        QVERIFY(!read.fault);
        QCOMPARE(std::get<PointLoad>(read.loading.loads[1].value).force, 2000.0);
    }

    // A factor left empty leaves its case out of the combination.
    // A change keeps the rows it replaced and what replaced them, and the rest of the beam only
    // where that changed; done on the draft before it gives the one after, undone the one before.
    void changeKeepsWhatItTouched_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("supportsRemoved");
        QTest::addColumn<int>("supportsInserted");
        QTest::addColumn<int>("loadsRemoved");
        QTest::addColumn<int>("loadsInserted");
        QTest::addColumn<bool>("rest");
        QTest::newRow("a load's value")
            << Change([](BeamDraft &d) { d.loads[1].value = "2000"; }) << 0 << 0 << 1 << 1 << false;
        QTest::newRow("a load added")
            << Change([](BeamDraft &d) { d.loads.push_back(NewLoadRow(d)); }) << 0 << 0 << 0 << 1
            << false;
        QTest::newRow("the first load removed")
            << Change([](BeamDraft &d) { d.loads.erase(d.loads.begin()); }) << 0 << 0 << 1 << 0
            << false;
        // two rows alike side by side: one of them goes, the other stays
        QTest::newRow("one of two rows alike removed") << Change([](BeamDraft &d) {
            d.supports.push_back(d.supports.back());
            d.supports.erase(d.supports.begin() + 1);
        }) << 1 << 1 << 0 << 0 << false;
        QTest::newRow("a support's hold") << Change([](BeamDraft &d) {
            d.supports[1].vertical = Hold::Spring;
            d.supports[1].k = "500";
        }) << 1 << 1 << 0 << 0 << false;
        QTest::newRow("the span") << Change([](BeamDraft &d) { d.span = "7000"; }) << 0 << 0 << 0
                                  << 0 << true;
        QTest::newRow("a combination and a load's case") << Change([](BeamDraft &d) {
            d.combinations->front().name = "常時";
            d.loads[2].loadCase = DeadCaseName;
        }) << 0 << 0 << 1 << 1 << true;
        QTest::newRow("nothing") << Change([](BeamDraft &) {}) << 0 << 0 << 0 << 0 << false;
    }

    void changeKeepsWhatItTouched()
    {
        QFETCH(Change, change);
        const BeamDraft before = DraftOf(Frame(), Loading());
        BeamDraft after = before;
        change(after);
        const DraftChange step = ChangeBetween(before, after);
        QTEST(int(step.supports.removed.size()), "supportsRemoved");
        QTEST(int(step.supports.inserted.size()), "supportsInserted");
        QTEST(int(step.loads.removed.size()), "loadsRemoved");
        QTEST(int(step.loads.inserted.size()), "loadsInserted");
        QTEST(step.rest.has_value(), "rest");
        QCOMPARE(step.empty(), before == after);
        BeamDraft draft = before;
        Apply(draft, step);
        QVERIFY(draft == after);
        Revert(draft, step);
        QVERIFY(draft == before);
    }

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
