#include "core/angleconverter.h"
#include "core/deflection.h"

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
    const AngleConverter converter;
    // A 30 × 20 mm bar of SS400, results to three decimals.
    const DeflectionInput input {QStringLiteral("片持梁集中荷重"), QStringLiteral("10"),
        QStringLiteral("1000"), QStringLiteral("210000"), selfWeight, SelfWeightAdded, 20000, 600,
        float(7.9e-6), 3};
    DeflectionOutput out;
    QBENCHMARK
    {
        out = CalculateDeflection(input, converter);
    }
    QCOMPARE(out.deflection, QStringLiteral("9.16"));
}

QTEST_GUILESS_MAIN(BenchCalculation)
#include "bench_calculation.moc"
