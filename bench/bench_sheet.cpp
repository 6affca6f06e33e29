// Time to write the calculation sheet of the worked case as PDF, font embedding included.
// Target: under 200 ms, and a 件名 of any length adding time in proportion to it only.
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
    void writePdf_data()
    {
        QTest::addColumn<QString>("subject");

        QTest::newRow("worked case") << WorkedSheet().titleBlock.subject;
        // one word without a space, which a line lays out to its end
        QTest::newRow("subject of 100 characters") << QString(100, u'a');
        QTest::newRow("subject of 100,000 characters") << QString(100000, u'a');
    }

    // The renderer alone, on a sheet of rows and two pictures.
    void writePdf()
    {
        QFETCH(QString, subject);
        CalculationSheet sheet = WorkedSheet();
        sheet.titleBlock.subject = subject;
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
            const CalculationSheet sheet
                = AnalysedSheet(*worked.record, {}, worked.buckling, QDateTime::currentDateTime(),
                    QStringLiteral("beam1.csv"), UnitsOfSystem(DefaultUnitSystem));
            QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        }
    }
};

QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
