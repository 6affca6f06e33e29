#include "core/messages.h"
#include "core/programsettings.h"
#include "core/units.h"
#include "tests/common/ownsettings.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(UnitSystem)

// The units people read and type: their factors from the exact definitions, the four systems,
// typed values with a unit, and the units kept between sessions.
class TestUnits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip();
    void knownValues_data();
    void knownValues();
    void presets_data();
    void presets();
    void readIn_data();
    void readIn();
    void refused_data();
    void refused();
    void startFromEnvironment();
    void startFromSettings_data();
    void startFromSettings();
    void rememberOneQuantity();
};

namespace {

const Unit &UnitOf(Quantity quantity, const char *key)
{
    const Unit *unit = FindUnit(quantity, QString::fromLatin1(key));
    if (!unit)
        qFatal("no unit %s", key);
    return *unit;
}

// Within a few rounding steps of the expected value, relatively.
bool Near(double actual, double expected, double ulps = 4)
{
    return std::abs(actual - expected)
        <= ulps * std::numeric_limits<double>::epsilon() * std::abs(expected);
}

} // namespace

void TestUnits::initTestCase()
{
    UseOwnSettings();
}

void TestUnits::init()
{
    ProgramSettings().clear();
    qunsetenv("SORVEK_UNITS");
}

void TestUnits::cleanup()
{
    init();
}

// One multiplication and one division: the value comes back within two roundings.
void TestUnits::roundTrip()
{
    for (int q = 0; q < QuantityCount; ++q) {
        for (const Unit &unit : UnitsOf(Quantity(q))) {
            for (const double x : {1.0, 0.1, 12345.678, -42.5, 1e-9, 7.3e12}) {
                const double back = ToCore(FromCore(x, unit), unit);
                QVERIFY2(Near(back, x, 2),
                    qPrintable(QStringLiteral("%1: %2 came back as %3")
                                   .arg(unit.symbol)
                                   .arg(x, 0, 'g', 17)
                                   .arg(back, 0, 'g', 17)));
            }
        }
    }
}

void TestUnits::knownValues_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("core"); // the core's value of one of the unit

    // From the exact definitions: 1 kgf = 9.80665 N; 1 lbf = 0.45359237 × 9.80665 N
    // = 4.4482216152605 N; 1 in = 25.4 mm, 1 ft = 304.8 mm (worked in 30-digit decimals).
    QTest::newRow("kgf") << Quantity::Force << "kgf" << 9.80665;
    QTest::newRow("tf") << Quantity::Force << "tf" << 9806.65;
    QTest::newRow("lbf") << Quantity::Force << "lbf" << 4.4482216152605;
    QTest::newRow("kip") << Quantity::Force << "kip" << 4448.2216152605;
    QTest::newRow("ft") << Quantity::Length << "ft" << 304.8;
    QTest::newRow("m") << Quantity::Length << "m" << 1000.0;
    // 1 kN/m = 1000 N / 1000 mm
    QTest::newRow("kN/m") << Quantity::DistributedLoad << "kN/m" << 1.0;
    // 1 kgf/m = 9.80665 N / 1000 mm
    QTest::newRow("kgf/m") << Quantity::DistributedLoad << "kgf/m" << 0.00980665;
    // 4448.2216152605 N / 304.8 mm
    QTest::newRow("kip/ft") << Quantity::DistributedLoad << "kip/ft" << 14.593902937206365;
    // 4448.2216152605 N × 304.8 mm = 1 355 817.9483314004 N·mm
    QTest::newRow("kip·ft") << Quantity::Moment << "kip.ft" << 1355817.9483314004;
    // 1000 × 9.80665 N × 1000 mm
    QTest::newRow("tf·m") << Quantity::Moment << "tf.m" << 9.80665e6;
    // 9.80665 N × 10 mm
    QTest::newRow("kgf·cm") << Quantity::Moment << "kgf.cm" << 98.0665;
    QTest::newRow("kN·m") << Quantity::Moment << "kN.m" << 1e6;
    // 4.4482216152605 N / (0.3048 m)² = 4.4482216152605 / 0.09290304 = 47.880258980335843 N/m²
    QTest::newRow("psf") << Quantity::Pressure << "psf" << 47.880258980335843;
    QTest::newRow("kN/m²") << Quantity::Pressure << "kN/m2" << 1000.0;
    QTest::newRow("kgf/m²") << Quantity::Pressure << "kgf/m2" << 9.80665;
    // 4448.2216152605 N / 645.16 mm² = 6.8947572931683613 N/mm²
    QTest::newRow("ksi") << Quantity::Stress << "ksi" << 6.8947572931683613;
    // 9.80665 N / 100 mm²
    QTest::newRow("kgf/cm²") << Quantity::Stress << "kgf/cm2" << 0.0980665;
    // 25.4⁴ = 416 231.4256 mm⁴
    QTest::newRow("in⁴") << Quantity::SecondMoment << "in4" << 416231.4256;
    QTest::newRow("cm⁴") << Quantity::SecondMoment << "cm4" << 1e4;
    // 25.4³ = 16 387.064 mm³
    QTest::newRow("in³") << Quantity::SectionModulus << "in3" << 16387.064;
    QTest::newRow("cm³") << Quantity::SectionModulus << "cm3" << 1e3;
    // 25.4² = 645.16 mm²
    QTest::newRow("in²") << Quantity::Area << "in2" << 645.16;
    QTest::newRow("cm²") << Quantity::Area << "cm2" << 100.0;
    // 4448.2216152605 N / 25.4 mm = 175.12683524647638 N/mm
    QTest::newRow("kip/in") << Quantity::Stiffness << "kip/in" << 175.12683524647638;
    // 4448.2216152605 N × 25.4 mm = 112 984.8290276167 N·mm
    QTest::newRow("kip·in/rad") << Quantity::RotationalStiffness << "kip.in/rad"
                                << 112984.8290276167;
    QTest::newRow("kN·m/rad") << Quantity::RotationalStiffness << "kN.m/rad" << 1e6;
}

void TestUnits::knownValues()
{
    QFETCH(Quantity, quantity);
    QFETCH(QString, unit);
    QFETCH(double, core);
    const Unit *found = FindUnit(quantity, unit);
    QVERIFY(found);
    QVERIFY2(
        Near(ToCore(1, *found), core), qPrintable(QString::number(ToCore(1, *found), 'g', 17)));
    QVERIFY(Near(FromCore(core, *found), 1));
}

void TestUnits::presets_data()
{
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("symbols"); // in the order of the quantities

    QTest::newRow("SI N-mm") << UnitSystem::NewtonMillimetre << "N-mm"
                             << QStringList {"N", "mm", "N/mm", "N·mm", "N/m²", "N/mm²", "mm⁴",
                                    "mm³", "mm²", "N/mm", "N·mm/rad"};
    QTest::newRow("SI kN-m") << UnitSystem::KilonewtonMetre << "kN-m"
                             << QStringList {"kN", "mm", "kN/m", "kN·m", "kN/m²", "N/mm²", "cm⁴",
                                    "cm³", "cm²", "kN/m", "kN·m/rad"};
    QTest::newRow("engineering kgf-cm") << UnitSystem::KilogramForceCentimetre << "kgf-cm"
                                        << QStringList {"kgf", "cm", "kgf/m", "kgf·cm", "kgf/m²",
                                               "kgf/cm²", "cm⁴", "cm³", "cm²", "N/mm", "N·mm/rad"};
    QTest::newRow("US kip-in") << UnitSystem::KipInch << "kip-in"
                               << QStringList {"kip", "in", "kip/ft", "kip·ft", "psf", "ksi", "in⁴",
                                      "in³", "in²", "kip/in", "kip·in/rad"};
}

void TestUnits::presets()
{
    QFETCH(UnitSystem, system);
    QFETCH(QString, key);
    QFETCH(QStringList, symbols);
    QCOMPARE(UnitSystemOfKey(key), std::optional(system));
    const UnitSet set = UnitsOfSystem(system);
    QStringList shown;
    for (int q = 0; q < QuantityCount; ++q)
        shown << set.of(Quantity(q)).symbol;
    QCOMPARE(shown, symbols);
}

void TestUnits::readIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("unit"); // the box's
    QTest::addColumn<double>("core");

    QTest::newRow("kN in a box of N") << "20kN" << Quantity::Force << "N" << 20000.0;
    QTest::newRow("no unit: the box's") << "2.5" << Quantity::Force << "kN" << 2500.0;
    QTest::newRow("N in a box of kN") << "1e3 N" << Quantity::Force << "kN" << 1000.0;
    QTest::newRow("negative") << "-5 kN" << Quantity::Force << "N" << -5000.0;
    QTest::newRow("full width") << "20 ｋＮ" << Quantity::Force << "N" << 20000.0;
    QTest::newRow("full-width digits") << "１２ cm4" << Quantity::SecondMoment << "mm4" << 120000.0;
    // 1 kip = 4448.2216152605 N
    QTest::newRow("kip") << "1 kip" << Quantity::Force << "N" << 4448.2216152605;
    // 9.6 kN/m = 9600 N / 1000 mm
    QTest::newRow("kN/m") << "9.6 kN/m" << Quantity::DistributedLoad << "N/mm" << 9.6;
    QTest::newRow("m") << "3 m" << Quantity::Length << "mm" << 3000.0;
    QTest::newRow("kN·m") << "1 kN·m" << Quantity::Moment << "N.mm" << 1e6;
    QTest::newRow("kNm") << "1 kNm" << Quantity::Moment << "N.mm" << 1e6;
    QTest::newRow("kN*m") << "1 kN*m" << Quantity::Moment << "N.mm" << 1e6;
    QTest::newRow("kN m") << "1 kN m" << Quantity::Moment << "N.mm" << 1e6;
    QTest::newRow("superscript") << "20 kN/m²" << Quantity::Pressure << "N/m2" << 20000.0;
    QTest::newRow("plain 2") << "20 kN/m2" << Quantity::Pressure << "N/m2" << 20000.0;
}

void TestUnits::readIn()
{
    QFETCH(QString, text);
    QFETCH(Quantity, quantity);
    QFETCH(QString, unit);
    QFETCH(double, core);
    const std::variant<double, UnitFault> read
        = ReadIn(text, quantity, UnitOf(quantity, qPrintable(unit)));
    QVERIFY2(std::holds_alternative<double>(read),
        qPrintable(std::holds_alternative<UnitFault>(read) ? std::get<UnitFault>(read).message
                                                           : QString()));
    QVERIFY2(Near(std::get<double>(read), core),
        qPrintable(QString::number(std::get<double>(read), 'g', 17)));
}

void TestUnits::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("message");

    QTest::newRow("grouping comma")
        << "2,900 N/m²" << Quantity::Pressure << Messages::GroupingComma();
    QTest::newRow("full-width comma")
        << "2，900" << Quantity::Pressure << Messages::GroupingComma();
    QTest::newRow("moment in a force box")
        << "20 kN·m" << Quantity::Force
        << QStringLiteral("単位「kN·m」はこの欄（力）には使えません");
    QTest::newRow("length in a moment box")
        << "5 m" << Quantity::Moment
        << QStringLiteral("単位「m」はこの欄（モーメント）には使えません");
    QTest::newRow("unknown unit") << "5 parsec" << Quantity::Length
                                  << Messages::UnknownUnit().arg("parsec", "長さ");
    QTest::newRow("letters") << "abc" << Quantity::Force << Messages::NotNumber();
    QTest::newRow("a unit alone") << "kN" << Quantity::Force << Messages::NotNumber();
    QTest::newRow("empty") << "" << Quantity::Force << Messages::NotNumber();
    QTest::newRow("too large") << "1e999 kN" << Quantity::Force << Messages::NumberTooLarge();
}

void TestUnits::refused()
{
    QFETCH(QString, text);
    QFETCH(Quantity, quantity);
    QFETCH(QString, message);
    const std::variant<double, UnitFault> read = ReadIn(text, quantity, CoreUnit(quantity));
    QVERIFY(std::holds_alternative<UnitFault>(read));
    QCOMPARE(std::get<UnitFault>(read).message, message);
}

// SORVEK_UNITS names the session's system, whatever the settings keep.
void TestUnits::startFromEnvironment()
{
    ProgramSettings settings;
    settings.setValue("units", "N-mm");
    settings.setValue("unit/force", "kN");
    settings.sync();
    qputenv("SORVEK_UNITS", "kip-in");
    QCOMPARE(StartUnits(), (UnitChoice {UnitSystem::KipInch, UnitsOfSystem(UnitSystem::KipInch)}));
    // a key of no system is passed over
    qputenv("SORVEK_UNITS", "furlong-fortnight");
    QCOMPARE(StartUnits().system, UnitSystem::NewtonMillimetre);
}

void TestUnits::startFromSettings_data()
{
    QTest::addColumn<QString>("system"); // empty: none kept
    QTest::addColumn<QString>("force"); // empty: none kept
    QTest::addColumn<UnitSystem>("expectedSystem");
    QTest::addColumn<QString>("expectedForce");

    QTest::newRow("nothing kept: kN-m") << ""
                                        << "" << UnitSystem::KilonewtonMetre << "kN";
    QTest::newRow("a system") << "kgf-cm"
                              << "" << UnitSystem::KilogramForceCentimetre << "kgf";
    QTest::newRow("a system and a force") << "N-mm"
                                          << "tf" << UnitSystem::NewtonMillimetre << "tf";
    QTest::newRow("unknown system") << "cgs"
                                    << "" << UnitSystem::KilonewtonMetre << "kN";
    QTest::newRow("force of no unit") << "N-mm"
                                      << "stone" << UnitSystem::NewtonMillimetre << "N";
}

void TestUnits::startFromSettings()
{
    QFETCH(QString, system);
    QFETCH(QString, force);
    QFETCH(UnitSystem, expectedSystem);
    QFETCH(QString, expectedForce);
    {
        ProgramSettings settings;
        if (!system.isEmpty())
            settings.setValue("units", system);
        if (!force.isEmpty())
            settings.setValue("unit/force", force);
    }
    UnitChoice expected {expectedSystem, UnitsOfSystem(expectedSystem)};
    expected.units.units[std::size_t(Quantity::Force)]
        = &UnitOf(Quantity::Force, qPrintable(expectedForce));
    QCOMPARE(StartUnits(), expected);
}

// One quantity set on its own is kept as itself; the others follow the system, so that they
// are not kept at all.
void TestUnits::rememberOneQuantity()
{
    UnitChoice choice {UnitSystem::KipInch, UnitsOfSystem(UnitSystem::KipInch)};
    choice.units.units[std::size_t(Quantity::Length)] = &UnitOf(Quantity::Length, "ft");
    RememberUnits(choice);
    QCOMPARE(StartUnits(), choice);
    {
        ProgramSettings settings;
        QCOMPARE(settings.value("units").toString(), QStringLiteral("kip-in"));
        settings.beginGroup("unit");
        QCOMPARE(settings.childKeys(), QStringList {"length"});
        QCOMPARE(settings.value("length").toString(), QStringLiteral("ft"));
    }
    // back to the system's own: nothing on its own is kept
    choice.units = UnitsOfSystem(UnitSystem::KipInch);
    RememberUnits(choice);
    QCOMPARE(StartUnits(), choice);
    ProgramSettings settings;
    settings.beginGroup("unit");
    QCOMPARE(settings.childKeys(), QStringList());
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
