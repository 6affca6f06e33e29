#include "ui/mainwindow/form1.h"

#include "ui_form1.h"

#include "core/deflection.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/module1.h"
#include "core/numbertext.h"
#include "io/calculationsheet.h"
#include "io/resultfile.h"
#include "io/sheetcontents.h"
#include "ui/analysis/analysissheet.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/messagebox.h"
#include "ui/common/preferences.h"
#include "ui/mainwindow/choicelist.h"

#include <QDateTime>
#include <QDir>
#include <QPixmapCache>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <cmath>

// The main window's files: the result file read and saved, the calculation sheet printed and
// saved as PDF.
namespace {

// The dialog shown for one file of the type filter names; cancelling gives nothing. A save
// dialog asks nothing about replacing: the name chosen may still get its suffix, and the window
// asks about the name it writes.
QString ChooseFile(QFileDialog &dialog, QFileDialog::AcceptMode mode, const QString &filter)
{
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Made on first use, as it is slow to build, and kept, so that it offers the name chosen last.
QFileDialog *Form1::commonDialog1()
{
    if (!m_commonDialog1) {
        m_commonDialog1 = new QFileDialog(this);
        m_commonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    }
    return m_commonDialog1;
}

// The file dialog offers the name chosen last in either command.
QString Form1::chooseResultFile(QFileDialog::AcceptMode mode)
{
    return ChooseFile(*commonDialog1(), mode, tr("CSVファイル(*.csv)"));
}

void Form1::メニュー読込み_Click()
{
    const QString path = chooseResultFile(QFileDialog::AcceptOpen);
    if (path.isEmpty())
        return;
    // The whole file is read before any control changes.
    const DecodedResultFile loaded = LoadResultFile(path);
    if (!loaded.error.isEmpty()) {
        ShowMessage(this, ResultFileLoadFailedMessage(path, loaded.error));
        return;
    }
    // The results shown are the file's: there is no calculation to analyse or print until
    // "実行", nor one whose inputs the file's would change.
    m_record.reset();
    const ResultFileContents &c = loaded.contents;
    // the file holds the keys of its choices, shown as their labels
    setListText(m_ui->Combo1, LabelOfKey(LoadCases(), c.loadCase));
    m_ui->Text1->setText(c.load);
    m_ui->Text2->setText(c.span);
    setListText(m_ui->Combo3, LabelOfKey(Materials(), c.material));
    m_ui->Text3->setText(c.modulus);
    setListText(m_ui->Combo2, LabelOfKey(SectionChoices(), c.section));
    m_ui->Label4->setText(c.inertia);
    m_ui->Text7->setText(c.area);
    m_ui->Text4->setText(c.deflection);
    m_ui->Text5->setText(c.angle);
    showLoadCase(); // captions and diagram only: the load-and-span dialog is not opened here
    // The file's I and area are the section's from now on; its sizes, and so its weak axis and
    // its Z, are not in the file and are unknown, unless it names a JIS size with the I of one
    // of its axes: that section is known whole again. The density follows the material's text.
    const auto stored = [](const QString &text) {
        const float value = float(NumberText::toNumber(text).value_or(0.0));
        return std::isfinite(value) && value > 0 ? value : 0.0f;
    };
    m_section = JisSteelSectionOfI(c.section, stored(c.inertia));
    if (m_section)
        setListText(m_ui->Combo2, LabelOf(ChoiceOf(SectionKind::JisSteel)));
    Combo2_Click();
    Module1::SectionI = stored(c.inertia);
    Module1::SectionArea = m_section ? float(m_section->A) : stored(c.area);
    Module1::SectionIMin = m_section ? float(m_section->Imin) : 0.0f;
    setSelfWeight(c.selfWeight,
        !IsWorkedOutSelfWeight(
            c.selfWeight, c.span, Module1::SectionArea, Module1::MaterialDensity));
    memberChanged();
    m_noRecordReason = &Messages::FileLoaded;
    handOverRecord();
    setStale(false);
}

void Form1::メニュー保存_Click()
{
    const QString chosen = chooseResultFile(QFileDialog::AcceptSave);
    if (chosen.isEmpty())
        return;
    const QString path = ResultFilePath(chosen);
    if (!MayWrite(this, path, Messages::SaveFailed()))
        return;
    // The file stores the keys of the choices, whatever the language. A JIS section is saved as
    // its designation, which names the size the list does not show.
    const QString section = KeyIn(m_ui->Combo2, SectionChoices());
    const bool jis = m_section && m_section->kind == SectionKind::JisSteel
        && SectionKindFor(section) == SectionKind::JisSteel;
    const ResultFileContents contents {KeyIn(m_ui->Combo1, LoadCases()), m_ui->Text1->text(),
        m_ui->Text2->text(), KeyIn(m_ui->Combo3, Materials()), m_ui->Text3->text(),
        jis ? m_section->designation : section, m_ui->Label4->text(), m_ui->Text7->text(),
        m_ui->Text6->text(), m_ui->Text4->text(), m_ui->Text5->text()};
    // the unit of the load case on screen, as its table writes it
    const LoadCaseInfo *loadCase = ChosenIn(m_ui->Combo1, LoadCases());
    const QString unit = loadCase ? loadCase->unit : m_ui->Label9->text();
    const QString reason = SaveResultFile(path, contents, unit, QDateTime::currentDateTime());
    if (!reason.isEmpty()) {
        ShowMessage(this, ResultFileSaveFailedMessage(path, reason));
        return;
    }
    commonDialog1()->selectFile(path); // the name offered next time is the file written
    m_resultFilePath = path;
}

// A sheet needs a successful "実行"; without one, the refusal is shown.
bool Form1::hasCalculation()
{
    if (!m_record)
        ShowMessage(this, Messages::NoSheet());
    return m_record.has_value();
}

// The sheet of the last successful "実行", made now: its date is the time it is printed or saved.
CalculationSheet Form1::calculationSheet() const
{
    // the beam, stresses and checks as the analysis window shows them, with what was typed there
    const bool shown = m_analysisWindow && m_analysisWindow->record();
    const CalculationRecord &record = shown ? *m_analysisWindow->record() : *m_record;
    // "算出" worked out the main window's beam, not an edited one
    const bool sameBeam = record.beam == m_record->beam;
    CalculationSheet sheet
        = AnalysedSheet(record, shown ? m_analysisWindow->settings() : AnalysisSettings(),
            sameBeam && m_bucklingRevision == m_recordRevision ? m_buckling : std::nullopt,
            QDateTime::currentDateTime(), m_resultFilePath, Preferences::instance().unitSet());
    if (m_analysisWindow)
        sheet.titleBlock = m_analysisWindow->titleBlock();
    return sheet;
}

// The preview leads on to the system's print dialog through its print button. It and its printer
// are made for each command and destroyed when it closes, with the pages drawn: megabytes that a
// window opened now and then should not keep.
void Form1::メニュー計算書印刷_Click()
{
    if (!hasCalculation())
        return;
    const CalculationSheet sheet = calculationSheet();
    QString refused;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(sheet.title);
        printer.setPageLayout(CalculationSheetLayout());
        QPrintPreviewDialog preview(&printer, this);
        preview.setObjectName(QStringLiteral("SheetPreview"));
        // on the paper chosen in the preview or the print dialog; a sheet that cannot hold its
        // calculation closes the preview and says why, rather than show blank pages
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet, &refused, &preview](QPrinter *device) {
                refused = PaintCalculationSheet(
                    *device, CalculationSheetLayout(device->pageLayout().pageSize()), sheet);
                if (!refused.isEmpty())
                    QTimer::singleShot(0, &preview, &QDialog::reject);
            });
        preview.exec();
    }
    // the pixmaps of the preview's icons, which its next opening would draw anew under new keys
    QPixmapCache::clear();
    if (!refused.isEmpty())
        ShowMessage(this, refused);
}

QString Form1::chooseSheetFile()
{
    if (!m_sheetDialog) {
        m_sheetDialog = new QFileDialog(this);
        m_sheetDialog->setObjectName(QStringLiteral("SheetDialog"));
    }
    return ChooseFile(*m_sheetDialog, QFileDialog::AcceptSave, tr("PDFファイル(*.pdf)"));
}

void Form1::メニュー計算書PDF_Click()
{
    if (!hasCalculation())
        return;
    const QString chosen = chooseSheetFile();
    if (chosen.isEmpty())
        return;
    const QString path = CalculationSheetPdfPath(chosen);
    if (!MayWrite(this, path, Messages::SheetSaveFailed()))
        return;
    if (const QString reason = WriteCalculationSheetPdf(path, calculationSheet());
        !reason.isEmpty())
        ShowMessage(this, Messages::SheetSaveFailed().arg(QDir::toNativeSeparators(path), reason));
}
