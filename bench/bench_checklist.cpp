// A beam list of 10,000 rows read, checked and written as its 検定比一覧, as
// `sorvek --check-list LIST.csv --summary OUT.csv` does: once on one core, once on all of them.
// Run: bench_checklist   (target: within 10 s on all cores)
#include "cli/checklistcommand.h"
#include "io/beamlist.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QtTest>

#include <variant>

namespace {

constexpr int Rows = 10000;

// Simple spans of 4000 to 8000 mm of five H sizes in 建築構造用SN400B, each carrying a floor of
// 固定荷重 and an office's 積載荷重 over its 負担幅, so that every row is its own beam.
QByteArray GeneratedList()
{
    const QStringList sizes {QStringLiteral("H-250×125×6×9"), QStringLiteral("H-300×150×6.5×9"),
        QStringLiteral("H-350×175×7×11"), QStringLiteral("H-400×200×8×13"),
        QStringLiteral("H-500×200×10×16")};
    QString text = QStringLiteral("符号,支持,スパン,断面,材質,固定荷重,用途,負担幅,横補剛\n");
    for (int i = 0; i < Rows; ++i)
        text += QStringLiteral("G%1,単純,%2,%3,建築構造用SN400B,%4,事務室,%5,1000\n")
                    .arg(i + 1)
                    .arg(4000 + 250 * (i % 17))
                    .arg(sizes[i % sizes.size()])
                    .arg(3000 + 100 * (i % 7))
                    .arg(2000 + 500 * (i % 5));
    return text.toUtf8();
}

// The list's summary; empty when a row was refused.
QByteArray Summary(const QByteArray &list)
{
    const BeamListFile file = DecodeBeamList(list);
    std::vector<ListBeam> beams;
    for (const ListRow &row : file.rows) {
        std::variant<ListBeam, ListFault> beam = ListBeamOf(row);
        if (std::holds_alternative<ListFault>(beam))
            return {};
        beams.push_back(std::get<ListBeam>(std::move(beam)));
    }
    return EncodeListSummary(beams, CheckListBeams(beams), file.encoding).bytes;
}

} // namespace

class BenchCheckList : public QObject {
    Q_OBJECT

private slots:
    void tenThousandRows()
    {
        const QByteArray list = GeneratedList();
        const int cores = QThread::idealThreadCount();
        QByteArray once;
        for (const int threads : {1, cores}) {
            QThreadPool::globalInstance()->setMaxThreadCount(threads);
            QElapsedTimer timer;
            timer.start();
            const QByteArray summary = Summary(list);
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            QVERIFY(!summary.isEmpty());
            // one line a row after the headings, the same whatever the threads
            QCOMPARE(summary.count('\n'), Rows + 1);
            // every row checked: a verdict, never a reason
            QCOMPARE(summary.count("\"OK\"") + summary.count("\"NG\""), Rows);
            if (once.isEmpty())
                once = summary;
            QCOMPARE(summary, once);
            qInfo("%d thread(s): %.2f s, %.3f ms a row", threads, seconds, seconds * 1e3 / Rows);
        }
    }
};

QTEST_GUILESS_MAIN(BenchCheckList)
#include "bench_checklist.moc"
