// Writes a result file with awkward texts to the path given and prints, as JSON, the cells a
// spreadsheet should show for it, row by row.
#include "io/resultfile.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: resultfile_write_sample FILE\n");
        return 2;
    }
    const ResultFileContents c {"両端支持梁等分布荷重", "0.01", "2000", "合成石英ｶﾞﾗｽ(20℃)",
        "72000", "直接入力, \"特注\"", "①～②", "", "4.74", "9.16", "0.525"};
    const QString unit = QStringLiteral("kg/mm");
    const QDateTime savedAt(QDate(2004, 3, 15), QTime(9, 30, 5));
    const QString reason = SaveResultFile(QString::fromLocal8Bit(argv[1]), c, unit, savedAt);
    if (!reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    const QJsonArray rows {
        QJsonArray {"たわみ計算結果"},
        QJsonArray {},
        QJsonArray {"初期条件"},
        QJsonArray {"荷重の種類", "荷重" + unit, "スパンmm", "材質", "縦弾性係数N/mm2", "梁の断面"},
        QJsonArray {c.loadCase, c.load, c.span, c.material, c.modulus, c.section},
        QJsonArray {"計算結果"},
        QJsonArray {
            "断面二次モーメントmm4", "梁の断面mm2", "自重kg", "最大全たわみmm", "最大たわみ角度°"},
        QJsonArray {c.inertia, c.area, c.selfWeight, c.deflection, c.angle},
        QJsonArray {"#2004-03-15 09:30:05#"},
    };
    QTextStream(stdout) << QJsonDocument(rows).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
