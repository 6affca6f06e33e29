#include "cli/commandline.h"
#include "core/language.h"
#include "core/version.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before any QApplication, which would need a display.
    if (WantsCommandLine(argc, argv))
        return RunCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(SorvekVersion::Program));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.sorvek.Sorvek"));
    UseLanguage(StartLanguage());
    InstallJapaneseFonts(); // before any window, so the layout is measured in the right face
    Form1 form;
    form.show();
    return app.exec();
}
