// The beam file menu of the analysis window.
#include "ui/analysis/frmanalysis.h"

#include "ui_frmanalysis.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/programsettings.h"
#include "io/beamfile.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/listsheets.h"
#include "ui/analysis/titleblockdialog.h"
#include "ui/batch/batchwindow.h"
#include "ui/common/messagebox.h"
#include "ui/common/shortcuts.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUndoStack>

namespace {

const QString RecentFilesKey = QStringLiteral("recentFiles");
// As many as a menu shows at a glance, each with its number key.
constexpr qsizetype MostRecentFiles = 5;

QString BeamFilter()
{
    return frmAnalysis::tr("SORVEKの梁 (*.sorvek)");
}

} // namespace

QMenuBar *frmAnalysis::createFileMenu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    layout()->setMenuBar(bar);
    m_fileMenu = bar->addMenu(QString());
    m_fileMenu->setObjectName(QStringLiteral("MenuFile"));
    const std::tuple<const char *, QList<QKeySequence>, void (frmAnalysis::*)()> items[] {
        {"MenuOpenBeam", {QKeySequence::Open}, &frmAnalysis::MenuOpenBeam_Click},
        {"MenuSaveBeam", {QKeySequence::Save}, &frmAnalysis::MenuSaveBeam_Click},
        {"MenuSaveBeamAs", {}, &frmAnalysis::MenuSaveBeamAs_Click},
        {"MenuBatchCheck", {}, &frmAnalysis::MenuBatchCheck_Click},
        {"MenuTitleBlock", {}, &frmAnalysis::MenuTitleBlock_Click},
        {"MenuClose", KeysWith(QKeySequence::Close, {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &frmAnalysis::MenuClose_Click},
    };
    for (const auto &[name, key, handler] : items) {
        QAction *action = m_fileMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(key);
        connect(action, &QAction::triggered, this, handler);
        if (action->objectName() == QLatin1String("MenuOpenBeam")) {
            // the files of other windows and sessions too: the list is read as the menu opens
            m_recentMenu = new QMenu(m_fileMenu);
            m_recentMenu->setObjectName(QStringLiteral("MenuRecentFiles"));
            m_recentMenu->setToolTipsVisible(true);
            m_fileMenu->addMenu(m_recentMenu);
            connect(m_recentMenu, &QMenu::aboutToShow, this, &frmAnalysis::showRecentFiles);
        }
    }
    return bar;
}

void frmAnalysis::relabelFileMenu()
{
    m_fileMenu->setTitle(tr("ファイル (&F)"));
    m_recentMenu->setTitle(tr("最近使ったファイル"));
    const std::pair<const char *, QString> texts[] {{"MenuOpenBeam", tr("梁を開く...")},
        {"MenuSaveBeam", tr("梁を保存")}, {"MenuSaveBeamAs", tr("梁を名前を付けて保存...")},
        {"MenuBatchCheck", tr("一括検定...")}, {"MenuTitleBlock", tr("計算書の表題...")},
        {"MenuClose", Messages::CloseCommand()}};
    for (const auto &[name, text] : texts)
        findChild<QAction *>(QString::fromLatin1(name))->setText(text);
    if (m_beamDialog)
        m_beamDialog->setNameFilter(BeamFilter());
}

QStringList frmAnalysis::recentFiles()
{
    return ProgramSettings().value(RecentFilesKey).toStringList();
}

// Newest first, each once, at most MostRecentFiles.
void frmAnalysis::rememberFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    ProgramSettings().setValue(RecentFilesKey, files.mid(0, MostRecentFiles));
}

QString frmAnalysis::startFolder()
{
    const QStringList files = recentFiles();
    const QString recent = files.isEmpty() ? QString() : QFileInfo(files[0]).absolutePath();
    return !recent.isEmpty() && QFileInfo(recent).isDir()
        ? recent
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// "1 beam.sorvek" …, the whole path as its tip; &1 … &5 choose by key.
void frmAnalysis::showRecentFiles()
{
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QStringLiteral("MenuRecentFile%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { MenuRecentFile_Click(path); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("（なし）"))->setEnabled(false);
}

// A file gone since is taken off the list, with a message.
void frmAnalysis::MenuRecentFile_Click(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QStringList files = recentFiles();
        files.removeAll(path);
        ProgramSettings().setValue(RecentFilesKey, files);
        ShowMessage(this,
            tr("「%1」が見つかりません。最近使ったファイルの一覧から削除しました。")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (maySetAside())
        openBeam(path);
}

// Hidden, as its title bar's close box does: the window keeps its beam and its size.
void frmAnalysis::MenuClose_Click()
{
    close();
}

// One window for the beam lists, kept with the list it shows; each menu choice asks for a list.
void frmAnalysis::MenuBatchCheck_Click()
{
    if (!m_batch) {
        m_batch = new BatchWindow(
            this, [] { return startFolder(); }, [this](const BeamFile &f) { openBeamFile(f); },
            [this](const QString &path, const std::vector<ListBeam> &beams,
                const std::vector<CheckedListBeam> &checked) {
                return WriteListSheets(path, beams, checked, QDateTime::currentDateTime(), m_units);
            });
    }
    m_batch->show();
    m_batch->raise();
    m_batch->activateWindow();
    m_batch->chooseList();
}

// What the sheet's title block says; kept while the window lives.
void frmAnalysis::MenuTitleBlock_Click()
{
    if (const std::optional<TitleBlock> edited = EditTitleBlock(this, m_titleBlock))
        m_titleBlock = *edited;
}

// The chosen path, or empty for a cancelled dialog.
QString frmAnalysis::chooseBeamFile(bool save)
{
    if (!m_beamDialog) {
        m_beamDialog = new QFileDialog(this);
        m_beamDialog->setObjectName(QStringLiteral("BeamDialog"));
        m_beamDialog->setNameFilter(BeamFilter());
        m_beamDialog->setDirectory(startFolder());
        m_beamDialog->setOption(QFileDialog::DontConfirmOverwrite); // MayWrite asks
    }
    m_beamDialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    m_beamDialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (m_beamDialog->exec() != QDialog::Accepted || m_beamDialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = m_beamDialog->selectedFiles().constFirst();
    return save ? BeamFilePath(chosen) : chosen;
}

// A file is taken whole: its beam, and the settings it holds, on the main window's last run for
// the digits, without that run's section and material, which are the file's now.
bool frmAnalysis::maySetAside()
{
    if (!m_record || m_editor->undoStack()->isClean())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), Messages::SaveChanges(),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.button(QMessageBox::Save)->setText(Messages::SaveButton());
    box.button(QMessageBox::Discard)->setText(Messages::DiscardButton());
    box.button(QMessageBox::Cancel)->setText(Messages::CancelButton());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: {
        if (!m_beamPath.isEmpty())
            return saveBeam(m_beamPath, false);
        const QString path = chooseBeamFile(true);
        return !path.isEmpty() && saveBeam(path, true);
    }
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void frmAnalysis::MenuOpenBeam_Click()
{
    if (!maySetAside())
        return;
    const QString path = chooseBeamFile(false);
    if (!path.isEmpty())
        openBeam(path);
}

void frmAnalysis::openBeam(const QString &path)
{
    const DecodedBeamFile loaded = LoadBeamFile(path);
    if (!loaded.error.isEmpty()) {
        ShowMessage(this, Messages::LoadFailed().arg(QDir::toNativeSeparators(path), loaded.error));
        return;
    }
    showBeamFile(loaded.file, path);
    rememberFile(path);
}

void frmAnalysis::openBeamFile(const BeamFile &file)
{
    if (!maySetAside())
        return;
    showBeamFile(file, QString());
    show();
    raise();
    activateWindow();
}

// The beam of a file read whole; path: the file it came from, empty for one not saved yet.
void frmAnalysis::showBeamFile(const BeamFile &f, const QString &path)
{
    const CalculationRecord record = RecordOfBeamFile(f, m_main);
    {
        const QSignalBlocker blocker(m_linked);
        m_linked->setChecked(false);
    }
    m_beamPath = path;
    m_record = record;
    // the settings as the file keeps them, the defaults where it keeps none; the title block as
    // the file keeps it, else as it was
    startSettings(SettingsOfBeamFile(f));
    if (f.titleBlock)
        m_titleBlock = *f.titleBlock;
    m_ui->Pages->setCurrentWidget(m_ui->PageAnalysis);
    // a named section gives its own Z, as after a run
    m_ui->TextSectionModulus->setReadOnly(record.section && SectionModulus(*record.section));
    loadBeam(f.beam, LoadingOfRecord(record));
    // what the file keeps in the core's units, shown in the units in use; the rest as showValues
    // put it
    const auto kept = [this](QLineEdit *box, const std::optional<QString> &setting,
                          std::optional<Quantity> quantity) {
        const std::optional<double> value = setting ? NumberText::toNumber(*setting) : std::nullopt;
        if (value && !box->isReadOnly())
            box->setText(NumberText::fromDouble(
                quantity ? FromCore(*value, m_units.of(*quantity)) : *value));
    };
    kept(m_ui->TextSectionModulus, m_settings.sectionModulus, Quantity::SectionModulus);
    kept(m_ui->TextStrength, m_settings.strength, Quantity::Stress);
    kept(m_ui->TextLimitRatio, m_settings.limitRatio, std::nullopt);
    showTitle();
}

void frmAnalysis::MenuSaveBeam_Click()
{
    if (m_beamPath.isEmpty())
        MenuSaveBeamAs_Click();
    else
        saveBeam(m_beamPath, false);
}

void frmAnalysis::MenuSaveBeamAs_Click()
{
    if (!m_record)
        return;
    const QString path = chooseBeamFile(true);
    if (!path.isEmpty())
        saveBeam(path, true);
}

// A beam whose supports let it move is written, as it is read; a cell that is not right is not.
bool frmAnalysis::saveBeam(const QString &path, bool confirm)
{
    if (!m_record)
        return false;
    const DraftBeam read = ReadDraft(m_editor->draft());
    const auto *beamFault = read.fault ? std::get_if<BeamFault>(&*read.fault) : nullptr;
    if (read.fault && !(beamFault && beamFault->field == BeamField::Supports)) {
        ShowMessage(this, Messages::BeamNotSavable().arg(faultText(read)));
        return false;
    }
    // the window's own file is asked about only when it is read-only
    if (!MayWrite(this, path, Messages::SaveFailed(),
            confirm ? Replacing::Ask : Replacing::AskIfReadOnly))
        return false;
    // the beam and its loading as solved: in full precision while the tables read as loaded
    BeamFile file = BeamFileOf(m_record->beam, *m_record);
    file.sectionModulus = m_analysis.sectionModulus;
    file.strength = m_analysis.strength;
    file.limitRatio = m_analysis.limitRatio;
    file.check = m_settings.check;
    file.titleBlock = m_titleBlock;
    const QString reason = SaveBeamFile(path, file);
    if (!reason.isEmpty()) {
        ShowMessage(this, Messages::SaveFailed().arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    m_beamPath = path;
    rememberFile(path);
    m_editor->undoStack()->setClean();
    if (m_beamDialog)
        m_beamDialog->selectFile(path); // offered again next time
    showTitle();
    return true;
}
