#pragma once

#include "io/beamfile.h"
#include "tests/common/driving.h"
#include "tests/common/widgettest.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/mainwindow/form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The fixture of the suites that drive the main window: a new window shown for each test and a
// folder of its own for the files it writes, with the main window's controls by their names and
// the steps every such suite takes (a run, the worked case, the analysis window, the sheet).
class MainWindowTest : public WidgetTest {
    Q_OBJECT

protected:
    template<class T> T *control(const char *name) const
    {
        return Control<T>(m_window.get(), name);
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QString caption(const char *name) const;

    QString file(const QString &name) const { return m_dir->filePath(name); }
    // The files of the test's folder, hidden ones too.
    QStringList files() const;

    // The menu item, chosen.
    std::function<void()> trigger(const char *item);
    // Ctrl and the key, which need the main window active. The offscreen platform leaves a
    // closed dialog active; a window manager would give the main window back.
    std::function<void()> shortcut(Qt::Key key);

    // The section picked and its dialog's boxes filled in as steps ("Text1=30", "Option1").
    void enterSection(const QString &section, const QStringList &steps);
    void run(); // "実行"
    void buckle(); // "座屈計算"

    // The design's worked case (WorkedCalculation), entered as far as "実行", or run.
    void enterWorkedCase();
    void runWorkedCase();

    // The analysis window, once Ctrl+D has opened it.
    frmAnalysis *analysisWindow() const;
    // Ctrl+D; the window it opens, exposed, or none.
    frmAnalysis *openAnalysis();
    // The analysis window's box of that accessible name.
    QLineEdit *analysisBox(const QString &accessibleName) const;
    // The beam file, saved in the test's folder and opened through the analysis window's menu.
    void openBeamFile(const BeamFile &beam, const QString &name = QStringLiteral("beam.sorvek"));

    // The sheet of the calculation, saved through its menu item as beam1.pdf in the test's
    // folder, page by page, line by line without spaces.
    QList<QStringList> sheetPages();
    QStringList sheetLines();

    std::unique_ptr<Form1> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;

protected slots:
    void init();
    void cleanup();
};
