// The command line's answers against the program's own start and exit (`sorvek --version`),
// each launched afresh as a process, alternating so that all see the same machine load.
// Run: bench_commandline
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace {

// From launching the program to its exit; -1 when it failed.
qint64 RunNs(const QStringList &arguments)
{
    QProcess program;
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(SORVEK_PROGRAM), arguments);
    const bool finished = program.waitForFinished(30000);
    const qint64 elapsed = timer.nsecsElapsed();
    return finished && program.exitCode() == 0 ? elapsed : -1;
}

double MedianMs(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]) / 1e6;
}

} // namespace

class BenchCommandLine : public QObject {
    Q_OBJECT

private slots:
    void ratioToVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--section H") << QStringList {"--section", "H-200×100×5.5×8"};
        // the last size of the last table, so that a look-up runs through all of them
        QTest::newRow("--section lip channel") << QStringList {"--section", "C-60×30×10×1.6"};
        QTest::newRow("--sections") << QStringList {"--sections"};
    }

    void ratioToVersion()
    {
        QFETCH(QStringList, arguments);
        constexpr int Runs = 31;
        QList<qint64> version;
        QList<qint64> asked;
        for (int i = 0; i < Runs; ++i) {
            version << RunNs({"--version"});
            asked << RunNs(arguments);
        }
        QVERIFY(!version.contains(-1) && !asked.contains(-1));
        const double v = MedianMs(version);
        const double a = MedianMs(asked);
        qInfo("%s, median of %d: --version %.1f ms, asked %.1f ms, ratio %.2f (target below 1.2)",
            qPrintable(arguments.join(' ')), Runs, v, a, a / v);
    }
};

QTEST_GUILESS_MAIN(BenchCommandLine)
#include "bench_commandline.moc"
