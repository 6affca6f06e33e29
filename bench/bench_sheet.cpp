// Time to write the calculation sheet of the worked case as PDF, font embedding included.
// Target: under 200 ms.
#include "io/calculationsheet.h"
#include "tests/io/workedsheet.h"
#include "tools/workedcalculation.h"
#include "ui/analysis/analysissheet.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

class BenchSheet : public QObject {
    Q_OBJECT

private slots:
    // The renderer alone, on a sheet of rows and two pictures.
    void writePdf()
    {
        const CalculationSheet sheet = WorkedSheet();
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.pdf");
        QBENCHMARK
        {
            QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        }
    }

    // What the menu item does: analyse the beam, draw its four curves, lay out and write.
    void analysedSheetPdf()
    {
        const WorkedCalculation worked = CalculateWorkedCase();
        QVERIFY(worked.record);
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.pdf");
        QBENCHMARK
        {
            const CalculationSheet sheet = AnalysedSheet(*worked.record, {}, worked.buckling,
                QDateTime::currentDateTime(), QStringLiteral("beam1.csv"));
            QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        }
    }
};

QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
