// Saves a picture of the About dialog: about_screenshot <file.png>
#include "ui/about/frmabout.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    InstallJapaneseFonts();
    ShowAboutDialog();
    int result = 1;
    // Grab once the window has been laid out and painted.
    QTimer::singleShot(500, [&] {
        result = CurrentAboutDialog()->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return result;
}
