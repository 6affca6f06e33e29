#include "core/buckling.h"
#include "core/choices.h"
#include "core/loadcase.h"
#include "core/materials.h"

#include <QTest>

// The fixed tables chosen by list text.
class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void loadCases_data();
    void loadCases();
    void materials_data();
    void materials();
    void lookupsAreExact();
};

void TestCatalogues::loadCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("lever");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("unit");

    // clang-format off
    QTest::newRow("cantilever point") << "片持梁集中荷重" << 1.0 / 3 << 1.0 << 1.0 / 8 << "kg";
    QTest::newRow("cantilever uniform") << "片持梁等分布荷重" << 1.0 / 8 << 1.0 << 1.0 / 8 << "kg/mm";
    QTest::newRow("simple point") << "両端支持梁集中荷重" << 1.0 / 48 << 0.5 << 5.0 / 384 << "kg";
    QTest::newRow("simple uniform") << "両端支持梁等分布荷重" << 5.0 / 384 << 0.5 << 5.0 / 384
                                    << "kg/mm";
    QTest::newRow("fixed point") << "両端固定梁集中荷重" << 1.0 / 192 << 0.5 << 1.0 / 384 << "kg";
    QTest::newRow("fixed uniform") << "両端固定梁等分布荷重" << 1.0 / 384 << 0.5 << 1.0 / 384
                                   << "kg/mm";
    // clang-format on
}

void TestCatalogues::loadCases()
{
    QFETCH(QString, text);
    const LoadCaseInfo *info = FindByText(LoadCases(), text);
    QVERIFY(info);
    QTEST(info->deflectionCoefficient, "k");
    QTEST(info->leverFraction, "lever");
    QTEST(info->selfWeightCoefficient, "c");
    QTEST(info->unit, "unit");
    QCOMPARE(info->distributed, info->unit == QStringLiteral("kg/mm"));
    QCOMPARE(info->prefix, info->distributed ? QStringLiteral("w =") : QStringLiteral("W ="));
}

void TestCatalogues::materials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<float>("density");

    // clang-format off
    QTest::newRow("stainless") << "ステンレス鋼" << 200000 << 7.99999998e-6f;
    QTest::newRow("SS400") << "一般構造用鋼SS400" << 210000 << float(7.9e-6);
    QTest::newRow("aluminium") << "アルミニウム" << 72000 << float(2.7e-6);
    QTest::newRow("A2017") << "ジュラルミンA2017" << 69000 << float(2.8e-6);
    QTest::newRow("A2024") << "超ジュラルミンA2024" << 74000 << float(2.8e-6);
    QTest::newRow("A7075") << "超々ジュラルミンA7075" << 72000 << float(2.8e-6);
    QTest::newRow("quartz glass, half-width kana") << "合成石英ｶﾞﾗｽ(20℃)" << 70000
                                                   << float(2.9e-6);
    // clang-format on
}

void TestCatalogues::materials()
{
    QFETCH(QString, text);
    const Material *m = FindByText(Materials(), text);
    QVERIFY(m);
    QTEST(int(m->modulus), "modulus");
    QTEST(float(m->density), "density");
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
