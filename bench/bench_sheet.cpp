// Time to write the calculation sheet of the worked case as PDF, font embedding included.
// Target: under 200 ms.
#include "io/calculationsheet.h"
#include "tests/io/workedsheet.h"

#include <QTemporaryDir>
#include <QTest>

class BenchSheet : public QObject {
    Q_OBJECT

private slots:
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
};

QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
