// Saves two pictures of the analysis window at 1600 × 1200: the whole window after a rolled H
// beam carrying a uniform load, and its tables once that beam is edited into an overhang
// carrying two loads.
// analysis_screenshot <analysis.png> <beam-editing.png>
#include "core/language.h"
#include "tools/workedcase.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/fonts.h"
#include "ui/mainwindow/form1.h"

#include <QApplication>
#include <QKeySequence>

using namespace WorkedCase;

namespace {

// The beam, 5500 mm long on pins at 0 and 4000 mm, overhanging by 1500 mm: 8 kN at the tip
// and 2 N/mm over the span from 1000 to 4000 mm.
BeamDraft Overhang(BeamDraft draft)
{
    draft.span = QStringLiteral("5500");
    draft.supports.clear();
    for (const char *x : {"0", "4000"}) {
        SupportRow pin;
        pin.x = QString::fromLatin1(x);
        draft.supports.push_back(pin);
    }
    draft.loads = {{{}, LoadKind::Point, QStringLiteral("5500"), {}, QStringLiteral("8000"), {}},
        {{}, LoadKind::Distributed, QStringLiteral("1000"), QStringLiteral("4000"),
            QStringLiteral("2"), QStringLiteral("2")}};
    return draft;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // the language and the units of SORVEK_LANGUAGE and SORVEK_UNITS, as the program starts
    UseLanguage(StartLanguage());
    InstallJapaneseFonts();
    Form1 form;
    form.show();
    int result = 1;
    QTimer::singleShot(500, [&] {
        enterRolledBeam(&form);
        find<QAction>(&form, "メニュー解析")->trigger();
        frmAnalysis *analysis = form.findChild<frmAnalysis *>();
        analysis->setGeometry(0, 0, 1600, 1200);
        type(analysis, "TextPosition", QStringLiteral("1000"));
        emit find<QLineEdit>(analysis, "TextPosition")->textEdited(QStringLiteral("1000"));
        QTimer::singleShot(500, [&, analysis] {
            auto *editor = find<BeamEditor>(analysis, "BeamEditor");
            result = analysis->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            editor->setEdit(Overhang(editor->draft()));
            QTimer::singleShot(500, [&, analysis, editor] {
                QWidget *page = editor->parentWidget();
                const QRect tables = editor->geometry().united(editor->properties()->geometry());
                if (!page->grab(tables.adjusted(-6, -6, 6, 6))
                         .save(QString::fromLocal8Bit(argv[2])))
                    result = 1;
                // exit, not quit: quitting would ask about the edited beam
                app.exit(result);
            });
        });
    });
    app.exec();
    return result;
}
