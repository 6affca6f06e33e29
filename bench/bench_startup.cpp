// Start-up of the program to the first painted frame of its maximised main window, against a
// program that shows an empty QMainWindow, both launched afresh as processes in the same run.
// Run: QT_QPA_PLATFORM=offscreen bench_startup   (or under xvfb-run with QT_QPA_PLATFORM=xcb)
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char ChildOption[] = "--start";

// Tells the parent once the window has been painted for the first time, then ends.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

// The child: starts as the program does (or with an empty window) and shows the window.
int startWindow(int argc, char **argv, bool program)
{
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (program) {
        InstallJapaneseFonts();
        window = std::make_unique<Form1>();
    } else {
        window = std::make_unique<QMainWindow>();
        window->setWindowState(Qt::WindowMaximized);
    }
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}

// From launching the process to its report of the first painted frame.
qint64 startUpNs(bool program)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(ChildOption),
            program ? QStringLiteral("program") : QStringLiteral("empty")});
    while (!child.canReadLine() && child.waitForReadyRead(10000)) { }
    const qint64 elapsed = timer.nsecsElapsed();
    const bool painted = child.readLine().startsWith("painted");
    child.waitForFinished();
    return painted ? elapsed : -1;
}

} // namespace

class BenchStartup : public QObject {
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<bool>("program");
        QTest::newRow("empty QMainWindow") << false;
        QTest::newRow("Form1") << true;
    }

    void startUp()
    {
        QFETCH(bool, program);
        QBENCHMARK
        {
            QVERIFY(startUpNs(program) > 0);
        }
    }

    // Alternating launches, so that both kinds see the same machine load.
    void ratioToEmptyWindow()
    {
        constexpr int runs = 21;
        QList<qint64> empty;
        QList<qint64> program;
        for (int i = 0; i < runs; ++i) {
            empty << startUpNs(false);
            program << startUpNs(true);
        }
        QVERIFY(!empty.contains(-1) && !program.contains(-1));
        std::sort(empty.begin(), empty.end());
        std::sort(program.begin(), program.end());
        const double e = empty[runs / 2] / 1e6;
        const double p = program[runs / 2] / 1e6;
        qInfo("first painted frame after launch, median of %d: empty QMainWindow %.1f ms, "
              "Form1 %.1f ms, ratio %.2f (target below 1.5)",
            runs, e, p, p / e);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], ChildOption) == 0)
        return startWindow(argc, argv, std::strcmp(argv[2], "program") == 0);
    QCoreApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
