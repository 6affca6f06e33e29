#pragma once

#include "core/beamlist.h"
#include "io/beamlist.h"

#include <QFutureWatcher>
#include <QWidget>

#include <functional>
#include <vector>

class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// 「一括検定」: a beam list read and every beam of it checked on workers, the window answering the
// while, then the table of results, sortable by any column. A double click opens the row's beam;
// the 検定比一覧, the sheets and the beam files are saved as `sorvek --check-list` writes them.
class BatchWindow : public QWidget {
    Q_OBJECT

public:
    // The sheets of a checked list written to a PDF at path; the reason of a failure, or empty.
    using SheetsWriter = std::function<QString(const QString &path,
        const std::vector<ListBeam> &beams, const std::vector<CheckedListBeam> &checked)>;

    // startFolder: where the list's dialog first opens; open: shows a beam as its file would;
    // writeSheets: the sheets, which the analysis window paints.
    BatchWindow(QWidget *parent, std::function<QString()> startFolder,
        std::function<void(const BeamFile &)> open, SheetsWriter writeSheets);
    ~BatchWindow() override;

    // Asks for a list and checks it; a cancelled dialog leaves the table as it was.
    void chooseList();
    // Reads the list at path and checks it; a list refused shows its reason and checks nothing.
    void checkList(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void relabel();
    void showResults();
    void Checking_Finish();
    void TableResults_DoubleClick(int row);
    void CommandSaveSummary_Click();
    void CommandSaveBeams_Click();
    void CommandSaveSheets_Click();
    // Each dialog made on first use in the folder of the recent files; filter: none when empty.
    QFileDialog *dialog(QFileDialog *&kept, const char *name, const QString &filter);

    std::function<QString()> m_startFolder;
    std::function<void(const BeamFile &)> m_open;
    SheetsWriter m_writeSheets;
    QPushButton *m_openList = nullptr;
    QLabel *m_listCaption = nullptr;
    QLabel *m_list = nullptr;
    QProgressBar *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_saveSummary = nullptr;
    QPushButton *m_saveBeams = nullptr;
    QPushButton *m_saveSheets = nullptr;
    // Made on first use and kept, so that each offers the folder chosen last.
    QFileDialog *m_listDialog = nullptr;
    QFileDialog *m_summaryDialog = nullptr;
    QFileDialog *m_beamsDialog = nullptr;
    QFileDialog *m_sheetsDialog = nullptr;

    // The list being checked or shown: its beams and, once checked, their results in its order.
    QString m_path;
    BeamListFile m_file;
    std::vector<ListBeam> m_beams;
    std::vector<CheckedListBeam> m_checked;
    QFutureWatcher<CheckedListBeam> *m_checking = nullptr;
};
