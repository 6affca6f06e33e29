// Writes the calculation sheet of a rolled beam as PDF, with its title block filled in, for the
// pictures in docs/: worked_sheet <file.pdf>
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
    const WorkedCalculation worked = CalculateRolledBeam();
    if (!worked.record) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(worked.message));
        return 1;
    }
    CalculationSheet sheet = AnalysedSheet(*worked.record, {}, worked.buckling,
        QDateTime(QDate(2026, 12, 21), QTime(9, 30, 5)), QStringLiteral("G1.csv"),
        UnitsOfSystem(DefaultUnitSystem));
    sheet.titleBlock = {QStringLiteral("○○倉庫 増築工事"), QStringLiteral("2G1"),
        QStringLiteral("倉庫（積載荷重 一般）"), QStringLiteral("設計 太郎"),
        QStringLiteral("照査 次郎"), QStringLiteral("承認 三郎"), QStringLiteral("2026年12月21日")};
    if (const QString reason = WriteCalculationSheetPdf(QString::fromLocal8Bit(argv[1]), sheet);
        !reason.isEmpty()) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
