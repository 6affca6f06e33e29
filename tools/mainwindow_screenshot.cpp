// Saves a picture of the maximised main window with a worked case filled in:
// mainwindow_screenshot <file.png>
#include "core/language.h"
#include "tools/workedcase.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>
#include <QScreen>

using namespace WorkedCase;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    // the language and the units of SORVEK_LANGUAGE and SORVEK_UNITS, as the program starts
    UseLanguage(StartLanguage());
    InstallJapaneseFonts();
    Form1 form;
    form.show();
    int result = 1;
    QTimer::singleShot(500, [&] {
        // Without a window manager (as under Xvfb) nobody carries out the maximise.
        if (form.geometry() != form.screen()->availableGeometry())
            form.setGeometry(form.screen()->availableGeometry());
        enter(&form);
        QTimer::singleShot(300, [&] {
            result = form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            app.quit();
        });
    });
    app.exec();
    return result;
}
