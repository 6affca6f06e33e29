#include "core/angleconverter.h"
#include "core/deflection.h"
#include "core/module1.h"

#include <QTest>

// One whole calculation from the window's input texts to the texts it shows.
class BenchCalculation : public QObject {
    Q_OBJECT

private slots:
    void wholeCalculation_data();
    void wholeCalculation();
};

void BenchCalculation::wholeCalculation_data()
{
    QTest::addColumn<QString>("selfWeight");
    QTest::newRow("self weight worked out") << QString();
    QTest::newRow("self weight given") << QStringLiteral("4.74");
}

void BenchCalculation::wholeCalculation()
{
    QFETCH(QString, selfWeight);
    Module1::SectionI = 20000.0f;
    Module1::SectionArea = 600.0f;
    Module1::MaterialDensity = float(7.9e-6);
    const AngleConverter converter;
    const DeflectionInput input {QStringLiteral("片持梁集中荷重"), QStringLiteral("10"),
        QStringLiteral("1000"), QStringLiteral("210000"), selfWeight, QStringLiteral("0.000"),
        SelfWeightAdded};
    DeflectionOutput out;
    QBENCHMARK
    {
        out = CalculateDeflection(input, converter);
    }
    QCOMPARE(out.deflection, QStringLiteral("9.16"));
}

QTEST_GUILESS_MAIN(BenchCalculation)
#include "bench_calculation.moc"
