// The memory the program holds at each stage, against a program that shows an empty
// QMainWindow: at start, after the JIS dialog has been opened and closed, and after the
// calculation sheet's print preview has been shown and closed. Each stage is a process of its
// own, launched afresh, so that no stage fills a cache for another.
// Run: bench_memory   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "core/sections.h"
#include "tools/residentmemory.h"
#include "tools/workedcase.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"
#include "ui/sections/sectiondialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char *const Stages[] {"empty", "start", "jis", "preview"};
constexpr int Runs = 5;

// Lets the window paint and every deferred deletion run, as the program's event loop would
// between two of the user's actions.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The preview is closed once it shows its pages, as a user closes it after reading them.
void ClosePreviewOnceShown()
{
    auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
    if (!preview)
        return;
    preview->grab();
    if (auto *view = preview->findChild<QPrintPreviewWidget *>(); view && view->pageCount() > 0)
        preview->reject();
}

// The child: reaches the stage and prints its resident memory in MB.
int Stage(int argc, char **argv, const char *stage)
{
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (std::strcmp(stage, "empty") == 0) {
        window = std::make_unique<QMainWindow>();
        window->setWindowState(Qt::WindowMaximized);
        window->show();
        Settle();
        std::printf("%.2f\n", ResidentMegabytes());
        return 0;
    }
    InstallJapaneseFonts();
    window = std::make_unique<Form1>();
    window->show();
    Settle();
    if (std::strcmp(stage, "jis") == 0) {
        QTimer::singleShot(
            0, [] { WorkedCase::press(QApplication::activeModalWidget(), "Command2"); });
        OpenSectionDialog(SectionKind::JisSteel, window.get(), 2);
    } else if (std::strcmp(stage, "preview") == 0) {
        WorkedCase::enter(window.get());
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, ClosePreviewOnceShown);
        closer.start(5);
        window->findChild<QAction *>(QStringLiteral("メニュー計算書印刷"))->trigger();
    }
    Settle();
    std::printf("%.2f\n", ResidentMegabytes());
    return 0;
}

double StageMegabytes(const char *stage)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--stage"), QString::fromLatin1(stage)});
    child.waitForFinished(60000);
    bool ok = false;
    const double megabytes = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok && child.exitCode() == 0 ? megabytes : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--stage") == 0)
        return Stage(argc, argv, argv[2]);
    QCoreApplication app(argc, argv);
    std::printf("%-8s %10s %8s   (median of %d processes; targets: jis and preview below 1.5)\n",
        "stage", "RSS (MB)", "ratio", Runs);
    double empty = 0;
    for (const char *stage : Stages) {
        QList<double> runs;
        for (int i = 0; i < Runs; ++i)
            runs << StageMegabytes(stage);
        if (runs.contains(-1)) {
            std::printf("%-8s failed\n", stage);
            return 1;
        }
        std::sort(runs.begin(), runs.end());
        const double median = runs[Runs / 2];
        if (empty == 0)
            empty = median;
        std::printf("%-8s %10.2f %8.2f\n", stage, median, median / empty);
    }
    return 0;
}
