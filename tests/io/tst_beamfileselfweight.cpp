#include "core/messages.h"
#include "io/beamfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

// "selfWeight": true in a beam file: the own weight of its JIS section, a load of G over the span.

namespace {

// A 6000 mm span of H-200×100×5.5×8 under G 10 N/mm, with the fields given added.
QByteArray File(const QString &more)
{
    return QStringLiteral(R"({"format": "sorvek-beam", "version": 1, "length": 6000, "E": 205000,
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 6000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 10, "end": 10}]%1})")
        .arg(more)
        .toUtf8();
}

const QString Section = QStringLiteral(R"(, "section": "H-200×100×5.5×8")");

} // namespace

class TestBeamFileSelfWeight : public QObject {
    Q_OBJECT

private slots:
    void read()
    {
        const DecodedBeamFile decoded = DecodeBeamFile(File(Section + R"(, "selfWeight": true)"));
        QCOMPARE(decoded.error, QString());
        QVERIFY(decoded.file.loading);
        const std::vector<DesignLoad> &loads = decoded.file.loading->loads;
        QCOMPARE(loads.size(), std::size_t(2));
        QVERIFY(!loads.front().selfWeight);
        QVERIFY(loads.back().selfWeight);
        QCOMPARE(loads.back().loadCase, QStringLiteral("G"));
        // JIS G 3192: 26.67 cm² × 0.785 kg/m per cm² = 20.94 kg/m; × 9.8 / 1000 = 0.2052 N/mm
        const auto &w = std::get<DistributedLoad>(loads.back().value);
        QVERIFY2(std::abs(w.start - 0.2052) < 0.001, qPrintable(QString::number(w.start)));
        QCOMPARE(w.end, w.start);
        QCOMPARE(w.from, 0.0);
        QCOMPARE(w.to, 6000.0);
        QCOMPARE(decoded.file.beam.loads.size(), std::size_t(2));

        // written as the key again, not as a load, so that it follows the section it is read with
        const QByteArray saved = EncodeBeamFile(decoded.file);
        const QJsonObject root = QJsonDocument::fromJson(saved).object();
        QCOMPARE(root.value("selfWeight"), QJsonValue(true));
        QCOMPARE(root.value("loads").toArray().size(), 1);
        QCOMPARE(DecodeBeamFile(saved).file, decoded.file);
    }

    // Without the key, or false, the file reads as before: its loads alone, and no loads by case.
    void absent_data()
    {
        QTest::addColumn<QString>("more");
        QTest::newRow("absent") << Section;
        QTest::newRow("false") << Section + R"(, "selfWeight": false)";
    }
    void absent()
    {
        QFETCH(QString, more);
        const DecodedBeamFile decoded = DecodeBeamFile(File(more));
        QCOMPARE(decoded.error, QString());
        QVERIFY(!decoded.file.loading);
        QCOMPARE(decoded.file.beam.loads.size(), std::size_t(1));
        QVERIFY(
            !QJsonDocument::fromJson(EncodeBeamFile(decoded.file)).object().contains("selfWeight"));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no section")
            << R"(, "I": 18000000, "selfWeight": true)" << Messages::SelfWeightNeedsSection();
        QTest::newRow("not a switch") << Section + R"(, "selfWeight": 1)" << Messages::NotBoolean();
        QTest::newRow("no case G")
            << Section + R"(, "selfWeight": true, "cases": [{"name": "D", "kind": "dead"}],
                   "loads": [{"type": "point", "x": 10, "force": 1, "case": "D"}])"
            << Messages::SelfWeightNeedsDeadCase();
    }
    void refused()
    {
        QFETCH(QString, more);
        QFETCH(QString, reason);
        QCOMPARE(DecodeBeamFile(File(more)).error,
            Messages::FieldFault().arg(QStringLiteral("selfWeight"), reason));
    }
};

QTEST_GUILESS_MAIN(TestBeamFileSelfWeight)
#include "tst_beamfileselfweight.moc"
