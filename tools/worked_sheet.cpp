// Writes the calculation sheet of the design's worked case as PDF, for the pictures in docs/:
// worked_sheet <file.pdf>
#include "tools/workedcalculation.h"
#include "ui/analysis/analysissheet.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv); // the curves are drawn by Qt Charts, which needs widgets
    if (argc != 2) {
        std::fputs("usage: worked_sheet <file.pdf>\n", stderr);
        return 2;
    }
    const WorkedCalculation worked = CalculateWorkedCase();
    if (!worked.record) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(worked.message));
        return 1;
    }
    const CalculationSheet sheet = AnalysedSheet(*worked.record, {}, worked.buckling,
        QDateTime(QDate(2004, 3, 15), QTime(9, 30, 5)), QStringLiteral("beam1.csv"));
    if (const QString reason = WriteCalculationSheetPdf(QString::fromLocal8Bit(argv[1]), sheet);
        !reason.isEmpty()) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
