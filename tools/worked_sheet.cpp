// Writes the calculation sheet of the design's worked case as PDF, for the pictures in docs/:
// worked_sheet <file.pdf>
#include "core/angleconverter.h"
#include "core/buckling.h"
#include "core/choices.h"
#include "core/deflection.h"
#include "core/materials.h"
#include "core/record.h"
#include "core/sections.h"
#include "io/calculationsheet.h"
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
    // 10 kg at the end of a 1000 mm cantilever of SS400 with a 30 × 20 mm section, self weight
    // included, three decimals; the same bar as a column pinned at both ends.
    const SectionResult section
        = SolidRectangleSection(QStringLiteral("30"), QStringLiteral("20")).section;
    const Material &steel = *FindByText(Materials(), QStringLiteral("一般構造用鋼SS400"));
    const qint16 digits = 3;
    const DeflectionInput input {QStringLiteral("片持梁集中荷重"), QStringLiteral("10"),
        QStringLiteral("1000"), QString::number(steel.modulus), QString(), SelfWeightAdded,
        double(float(section.I)), double(float(section.A)), double(float(steel.density)), digits};
    const DeflectionOutput output = CalculateDeflection(input, AngleConverter());
    const std::optional<CalculationRecord> record = RecordOf(input, output, steel.text, section);
    if (!record) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(output.message));
        return 1;
    }
    const double pinnedBothEnds
        = FindByText(EndConditions(), QStringLiteral("回転+回転"))->coefficient;
    const BucklingResult buckling
        = ComputeBuckling({input.span, input.modulus, double(float(section.Imin)),
            double(float(section.A)), pinnedBothEnds, steel.strength, digits});
    const CalculationSheet sheet = AnalysedSheet(*record, {}, buckling,
        QDateTime(QDate(2004, 3, 15), QTime(9, 30, 5)), QStringLiteral("beam1.csv"));
    if (const QString reason = WriteCalculationSheetPdf(QString::fromLocal8Bit(argv[1]), sheet);
        !reason.isEmpty()) {
        std::fprintf(stderr, "worked_sheet: %s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
