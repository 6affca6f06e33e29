#include "ui/analysis/areadialogs.h"

#include "core/messages.h"
#include "tests/common/driving.h"
#include "tests/common/modal.h"
#include "tests/common/widgettest.h"
#include "ui/common/preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The dialogs that give an area load its pressure, as a user fills them in.
Q_DECLARE_METATYPE(UnitSystem)
class TestAreaDialogs : public WidgetTest {
    Q_OBJECT

private slots:
    // An office floor's 2900 N/m² in the units in use: 2.9 kN/m², and in psf
    // 2900 / (4.4482216 N / 0.09290304 m²) = 2900 / 47.880259 = 60.568.
    void liveLoadInTheUnitsInUse_data()
    {
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("unit");

        QTest::newRow("kN-m") << UnitSystem::KilonewtonMetre << "2.9"
                              << "kN/m²";
        QTest::newRow("kip-in") << UnitSystem::KipInch << "60.568"
                                << "psf";
    }

    void liveLoadInTheUnitsInUse()
    {
        QFETCH(UnitSystem, system);
        Preferences::instance().setUnitSystem(system);
        QString shown;
        QStringList labels;
        const Modal::Answer read = [&](QWidget *dialog) {
            Drive::pick(Control<QComboBox>(dialog, "ComboRoomUse"), QStringLiteral("事務室"));
            Drive::pick(
                Control<QComboBox>(dialog, "ComboLoadedMember"), QStringLiteral("(い) 床・小梁"));
            shown = Control<QLineEdit>(dialog, "TextPressure")->text();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labels << label->text();
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        };
        QCOMPARE(Modal::answer([&] { PickLiveLoad(nullptr, std::nullopt, 3); }, {read}), QString());
        Preferences::instance().setUnitSystem(UnitSystem::NewtonMillimetre);
        QTEST(shown, "pressure");
        QFETCH(QString, unit);
        QVERIFY2(labels.contains(unit), qPrintable(labels.join(u'|')));
    }

    void liveLoad_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("pressure"); // 建築基準法施行令第85条第1項の表, N/m²
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("column");

        QTest::newRow("office floor") << "事務室"
                                      << "(い) 床・小梁"
                                      << "2900" << int(RoomUse::Office) << int(LoadedMember::Floor);
        QTest::newRow("classroom girder")
            << "教室"
            << "(ろ) 大梁・柱・基礎"
            << "2100" << int(RoomUse::Classroom) << int(LoadedMember::Girder);
        QTest::newRow("garage, seismic")
            << "自動車車庫及び通路"
            << "(は) 地震力"
            << "2000" << int(RoomUse::Garage) << int(LoadedMember::Seismic);
    }

    // The pressure of the room and member picked is shown, and OK gives both.
    void liveLoad()
    {
        QFETCH(QString, use);
        QFETCH(QString, member);
        QFETCH(int, room);
        QFETCH(int, column);

        std::optional<std::pair<RoomUse, LoadedMember>> picked;
        QString shown;
        const Modal::Answer pick = [&](QWidget *dialog) {
            Drive::pick(Control<QComboBox>(dialog, "ComboRoomUse"), use);
            Drive::pick(Control<QComboBox>(dialog, "ComboLoadedMember"), member);
            shown = Control<QLineEdit>(dialog, "TextPressure")->text();
            Drive::click(Control<QPushButton>(dialog, "CommandOK"));
        };
        QCOMPARE(Modal::answer([&] { picked = PickLiveLoad(nullptr, std::nullopt, 3); }, {pick}),
            QString());
        QTEST(shown, "pressure");
        QCOMPARE(picked, std::optional(std::pair {RoomUse(room), LoadedMember(column)}));
    }

    void snowLoad_data()
    {
        QTest::addColumn<QStringList>("typed"); // ρ, d, β
        QTest::addColumn<QStringList>("shown"); // μb, S
        QTest::addColumn<bool>("accepted");

        // S = ρ·d·μb, μb = √cos(1.5β) up to 60°: √cos 45° = 0.8408964
        QTest::newRow("flat roof")
            << QStringList {"20", "100", "0"} << QStringList {"1", "2000"} << true;
        QTest::newRow("30° roof, heavy snow")
            << QStringList {"30", "150", "30"} << QStringList {"0.841", "3784.034"} << true;
        QTest::newRow("beyond 60°")
            << QStringList {"20", "100", "70"} << QStringList {"0", "0"} << true;
        QTest::newRow("no density")
            << QStringList {"0", "100", "0"} << QStringList {"", ""} << false;
        QTest::newRow("steeper than a wall")
            << QStringList {"20", "100", "95"} << QStringList {"", ""} << false;
        QTest::newRow("depth not a number")
            << QStringList {"20", "abc", "0"} << QStringList {"", ""} << false;
    }

    // μb and S as typed; OK only for a snow the beam can carry, the reason shown otherwise.
    void snowLoad()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(bool, accepted);

        std::optional<SnowInput> given;
        QStringList results;
        QString message;
        bool okEnabled = false;
        const Modal::Answer fill = [&](QWidget *dialog) {
            const char *boxes[] {"TextDensity", "TextDepth", "TextSlope"};
            for (int i = 0; i < 3; ++i)
                Drive::type(Control<QLineEdit>(dialog, boxes[i]), typed[i]);
            results = QStringList {Control<QLineEdit>(dialog, "TextShapeFactor")->text(),
                Control<QLineEdit>(dialog, "TextSnowPressure")->text()};
            message = Control<QLabel>(dialog, "LabelMessage")->text();
            auto *ok = Control<QPushButton>(dialog, "CommandOK");
            okEnabled = ok->isEnabled();
            Drive::click(ok->isEnabled() ? ok : Control<QPushButton>(dialog, "CommandCancel"));
        };
        QCOMPARE(Modal::answer([&] { given = EditSnowLoad(nullptr, std::nullopt, 3); }, {fill}),
            QString());
        QCOMPARE(results, shown);
        QCOMPARE(okEnabled, accepted);
        QCOMPARE(message, accepted ? QString() : Messages::BadSnow());
        if (accepted)
            QCOMPARE(given,
                std::optional(
                    SnowInput {typed[1].toDouble(), typed[0].toDouble(), typed[2].toDouble()}));
        else
            QVERIFY(!given);
    }

    // A row's own snow is offered again as it was.
    void snowLoadStartsFromTheRow()
    {
        QStringList offered;
        const Modal::Answer read = [&](QWidget *dialog) {
            for (const char *name : {"TextDensity", "TextDepth", "TextSlope"})
                offered << Control<QLineEdit>(dialog, name)->text();
            Drive::click(Control<QPushButton>(dialog, "CommandCancel"));
        };
        QCOMPARE(Modal::answer(
                     [&] {
                         QVERIFY(!EditSnowLoad(nullptr, SnowInput {45, 30, 12.5}, 3));
                     },
                     {read}),
            QString());
        QCOMPARE(offered, QStringList({"30", "45", "12.5"}));
    }
};

QTEST_MAIN(TestAreaDialogs)
#include "tst_areadialogs.moc"
