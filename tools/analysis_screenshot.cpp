// Saves a picture of the analysis window at 1280 × 1024 after the worked case:
// analysis_screenshot <file.png>
#include "ui/analysis/frmanalysis.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

template<typename Control> Control *find(const QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromUtf8(name));
}

void type(const QWidget *window, const char *box, const QString &text)
{
    find<QLineEdit>(window, box)->setText(text);
}

void press(const QWidget *window, const char *button)
{
    find<QPushButton>(window, button)->click();
}

void pick(const QWidget *window, const char *name, const QString &entry)
{
    QComboBox *list = find<QComboBox>(window, name);
    const int row = list->findText(entry, Qt::MatchExactly);
    list->setCurrentIndex(row);
    emit list->activated(row);
}

// 10 kg at the free end of a 1000 mm cantilever of SS400, 30 × 20 mm section.
void enterWorkedCase(const QWidget *form)
{
    pick(form, "Combo1", QStringLiteral("片持梁集中荷重"));
    pick(form, "Combo2", QStringLiteral("角材"));
    QTimer::singleShot(0, [] {
        if (const QWidget *dialog = QApplication::activeModalWidget()) {
            type(dialog, "Text1", QStringLiteral("30"));
            type(dialog, "Text2", QStringLiteral("20"));
            press(dialog, "Command1");
        }
    });
    press(form, "Command2");
    pick(form, "Combo3", QStringLiteral("一般構造用鋼SS400"));
    type(form, "Text1", QStringLiteral("10"));
    type(form, "Text2", QStringLiteral("1000"));
    press(form, "Command1");
}

} // namespace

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
        enterWorkedCase(&form);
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
