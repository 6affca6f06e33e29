// Saves a picture of the analysis window at 1280 × 1024 after the worked case:
// analysis_screenshot <file.png>
#include "tools/workedcase.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>
#include <QKeySequence>

using namespace WorkedCase;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    InstallJapaneseFonts();
    Form1 form;
    form.show();
    int result = 1;
    QTimer::singleShot(500, [&] {
        enter(&form);
        find<QAction>(&form, "メニュー解析")->trigger();
        frmAnalysis *analysis = form.findChild<frmAnalysis *>();
        analysis->setGeometry(0, 0, 1280, 1024);
        type(analysis, "TextPosition", QStringLiteral("500"));
        emit find<QLineEdit>(analysis, "TextPosition")->textEdited(QStringLiteral("500"));
        QTimer::singleShot(500, [&, analysis] {
            result = analysis->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    return result;
}
