#pragma once

#include "core/analysis.h"
#include "core/record.h"
#include "core/units.h"
#include "io/calculationsheet.h"

#include <QFutureWatcher>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class BatchWindow;
class BeamDrawing;
class BeamEditor;
struct BeamFile;
class CheckGroup;
class CombinationResults;
class CurveView;
struct DraftBeam;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineSeries;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabBar;
class ResultSummary;

// "梁の解析": a beam along its span, its largest values and checks, and the values at any x.
// The beam starts as the one of the last successful "実行" and is edited in the window's tables;
// every edit solves it again. Modeless; closing it only hides it, so it keeps its size.
namespace Ui {
class frmAnalysis;
}

class frmAnalysis : public QWidget {
    Q_OBJECT

public:
    explicit frmAnalysis(QWidget *parent = nullptr);
    ~frmAnalysis() override;

    // The last successful calculation, or nothing and why; shown while the window follows the
    // main window. Every value is shown to the digits of that run, as the sheet shows it.
    void showCalculation(const std::optional<CalculationRecord> &record, const QString &reason);

    // What the user typed into the editable boxes for the calculation shown.
    const AnalysisSettings &settings() const { return m_settings; }
    // What the sheet's title block says, as typed in "計算書の表題...".
    const TitleBlock &titleBlock() const { return m_titleBlock; }
    // The calculation shown, its beam as the tables give it, a bad cell included; nothing while
    // the window shows none.
    const std::optional<CalculationRecord> &record() const { return m_record; }

    // Whether the beam shown may be replaced or the program end: at once while nothing of it
    // is unsaved; otherwise after asking, saved first if the user says so. False: cancelled,
    // or the save failed.
    bool maySetAside();

    // Whether the results still belong to the inputs: stale, they are greyed and the status bar
    // says to run again, while the beam's tables stay in use.
    void setResultsStale(bool stale);
    bool resultsStale() const { return m_stale; }

    // A beam as if its file had been opened, once the beam shown may be set aside (maySetAside);
    // the window shown, with no file of its own until it is saved.
    void openBeamFile(const BeamFile &file);

    // The beam files opened or saved last, newest first, as the settings keep them.
    static QStringList recentFiles();

protected:
    void changeEvent(QEvent *event) override;

private:
    void relabel(); // the texts the code sets, in the language in use
    void relabelUndo();
    void relabelUnits();
    void showUnits(); // the units in use changed: every value again, what was typed converted
    void showStale();
    void showMain(); // the main window's last calculation
    void loadBeam(const Beam &beam, const CaseLoads &loading);
    void solveDraft();
    QString faultText(const DraftBeam &read) const;
    void showUnsolved(QString reason); // a copy, as for showEmpty
    void showTitle();
    void showEmpty(QString reason); // a copy: it may be the text of the analysis it clears
    void drawCurves();
    void showCurveChoices();
    CurveChoice curveChoice() const;
    void showValues();
    void startSettings(const AnalysisSettings &settings);
    void recheck();
    void showPoint();
    void showMessages();
    void showCrosshair(double x);
    QString valuesText() const;
    QFileDialog *figureDialog();

    void showAnalysis(BeamAnalysis analysis);
    void TextSectionModulus_Change(const QString &text);
    void TextStrength_Change(const QString &text);
    void TextLimitRatio_Change(const QString &text);
    void TextPosition_Change();
    void CheckLinked_Toggle(bool linked);
    void MenuOpenBeam_Click();
    void MenuSaveBeam_Click();
    void MenuSaveBeamAs_Click();
    void MenuTitleBlock_Click();
    void MenuClose_Click();
    void MenuSelectSection_Click();
    void CheckGroup_Edit();
    void Results_Choose(const QString &combination);
    QMenuBar *createFileMenu();
    void relabelFileMenu();
    void showRecentFiles();
    void MenuRecentFile_Click(const QString &path);
    void openBeam(const QString &path);
    void showBeamFile(const BeamFile &file, const QString &path);
    void MenuBatchCheck_Click();
    static void rememberFile(const QString &path);
    // Where a file dialog first opens: the folder of the newest recent file, else the documents.
    static QString startFolder();
    QString chooseBeamFile(bool save);
    // confirm: ask before replacing a file (a save as); a save to the file shown does not ask.
    // Whether it was saved.
    bool saveBeam(const QString &path, bool confirm);
    void Editor_Edit();
    void CommandSaveFigure_Click();
    void CommandCopy_Click();

    std::unique_ptr<Ui::frmAnalysis> m_ui;
    ResultSummary *m_summary = nullptr;
    QStatusBar *m_status = nullptr;
    bool m_stale = false;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QTabBar *m_tabs = nullptr;
    QLabel *m_curvesCaption = nullptr;
    BeamEditor *m_editor = nullptr;
    CheckGroup *m_checkGroup = nullptr;
    QWidget *m_checkArea = nullptr; // the check's column, the strength check's included
    CombinationResults *m_results = nullptr;
    QComboBox *m_curves = nullptr; // what the curves draw
    TitleBlock m_titleBlock;
    BeamDrawing *m_drawing = nullptr;
    QCheckBox *m_linked = nullptr;
    std::optional<CalculationRecord> m_main; // the main window's last calculation
    QString m_mainReason; // why there is none
    QString m_beamPath; // the beam file opened or saved last, empty for none
    QFileDialog *m_beamDialog = nullptr; // kept, as the figure's
    BatchWindow *m_batch = nullptr; // made on first use
    // The beam shown: the main window's record, or a copy of it with the edited beam.
    std::optional<CalculationRecord> m_record;
    // The beam last put into the tables, and what their texts read as: while they still read
    // so, the beam shown is that one in full precision.
    struct {
        Beam beam;
        CaseLoads loading;
        Beam readBeam;
        CaseLoads readLoading;
    } m_loaded;
    // The boxes typed into for the beam shown, the check's included; each new beam starts anew.
    AnalysisSettings m_settings;
    BeamAnalysis m_analysis;
    BeamAnalysis m_drawn; // what the curves draw of it (CurvesOf)
    // A beam too large to solve within a frame is solved on a worker; only the newest edit's
    // answer is shown.
    QFutureWatcher<BeamAnalysis> *m_solving = nullptr;
    quint64 m_solveNumber = 0; // of the newest edit
    quint64 m_solvingFor = 0; // of the edit m_solving works on
    QString m_pointMessage;
    QString m_valuesMessage; // a value beyond what a box shows in the unit in use
    UnitSet m_units; // what the boxes were typed in
    std::optional<double> m_crosshairX; // mm, while the readout shows the values there
    // The x typed, converted into other units: the box's text and the x it stands for, exactly,
    // as a text in another unit may read back a hair off a support.
    struct {
        QString text;
        double x = 0;
    } m_convertedPosition;
    std::array<CurveView *, 4> m_views {};
    std::array<QLineSeries *, 4> m_crosshairs {};
    // Made on first use and kept, so that it offers the folder chosen last.
    QFileDialog *m_figureDialog = nullptr;
};
