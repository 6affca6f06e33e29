#pragma once

#include "core/angleconverter.h"
#include "core/buckling.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/messages.h"
#include "core/record.h"
#include "core/sections.h"
#include "io/calculationsheet.h"
#include "ui/common/captions.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QPicture>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class frmAnalysis;

namespace Ui {
class Form1;
}

// The main window: every input and result box, the three pictures and all menus.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // angleConverter turns the deflection angle into degrees.
    explicit Form1(
        std::unique_ptr<AngleConverter> angleConverter = std::make_unique<AngleConverter>(),
        QWidget *parent = nullptr);
    ~Form1() override;

    bool resultsStale() const { return m_stale; }

signals:
    // The results shown stop (true) or start again (false) belonging to the inputs on screen.
    void resultsStaleChanged(bool stale);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setUpFonts();
    void setUpCaptions();
    void createStatusBar();
    void placeInScrollArea();
    void connectControls();
    void connectMenus();
    void labelMenus();
    QList<QLabel *> displays() const;
    void fitCaptions();
    void retranslate();
    void Form_Load();

    CaptionFit captionFit(const QLabel *label) const;
    void setCaption(QLabel *label, const QString &text);
    void setListText(QComboBox *list, const QString &text);
    const LoadCaseInfo *showLoadCase();
    void showSection(const SectionResult &section);
    void showSectionPicture();
    BucklingResult bucklingResult() const;
    void showBuckling(const BucklingResult &result);
    void showStatus();
    void memberChanged();
    void inputChanged();
    void setStale(bool stale);
    void setSelfWeight(const QString &text, bool typed);
    void showSelfWeightSource();
    void showLoadAndSpan();
    void handOverRecord();
    QFileDialog *commonDialog1();
    QString chooseResultFile(QFileDialog::AcceptMode mode);
    bool hasCalculation();
    CalculationSheet calculationSheet() const;
    QString chooseSheetFile();

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo3_Change(const QString &text);
    void Combo4_Change(const QString &text);
    void Combo5_Click();
    void Combo5_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Option1_Click();
    void Option2_Click();
    void Text6_Change(const QString &text);
    void StatusBar1_Tick();

    void メニュー読込み_Click();
    void メニュー保存_Click();
    void メニュー計算書印刷_Click();
    void メニュー計算書PDF_Click();
    void メニュー計算_Click();
    void メニュー終了_Click();
    void メニュー荷重_Click(const QAction *item);
    void メニュー梁_Click(const QAction *item);
    void メニュー有効桁数_Click(const QAction *item);
    void メニュー解析_Click();
    void メニューバージョン_Click();

    std::unique_ptr<Ui::Form1> m_ui;
    std::unique_ptr<AngleConverter> m_angleConverter;
    SelfWeightMode m_selfWeightMode = SelfWeightAdded;
    // Text6 holds a self weight the user typed, kept by "実行"; otherwise "実行" works it out
    // again for the inputs of that run.
    bool m_selfWeightTyped = false;
    // The last section a dialog computed; none after a result file is read, which holds no sizes.
    std::optional<SectionResult> m_section;
    std::optional<CalculationRecord> m_record; // the last successful "実行"
    // Why there is none, in the language in use: the message of a failed run is the core's, in
    // the language of that run.
    std::function<QString()> m_noRecordReason = &Messages::NotCalculatedYet;
    frmAnalysis *m_analysisWindow = nullptr; // made when its menu item is first chosen
    std::optional<BucklingResult> m_buckling; // the figures the buckling frame shows
    // Counts the changes of the member (span, E, section, material), so that the sheet shows the
    // buckling figures only when they were worked out for the member of its calculation.
    int m_memberRevision = 0;
    int m_recordRevision = -1; // the member of m_record
    int m_bucklingRevision = -1; // the member of m_buckling
    // The inputs of the last "実行" have changed since: its results are greyed.
    bool m_stale = false;
    QPicture m_jisPicture; // the JIS size of m_section to scale, shown by Image2
    QString m_resultFilePath; // the result file saved since the last "実行", named on the sheet
    QLabel *m_textPanel = nullptr;
    QLabel *m_datePanel = nullptr;
    QLabel *m_timePanel = nullptr;
    QTimer m_clock;
    // CommonDialog1: made on first use and kept for the window's life.
    QFileDialog *m_commonDialog1 = nullptr;
    // The sheet's file dialog: made on first use and kept, so that it offers the name chosen
    // last.
    QFileDialog *m_sheetDialog = nullptr;
};
