// The beam file menu of the analysis window.
#include "ui/analysis/frmanalysis.h"

#include "ui_frmanalysis.h"

#include "core/messages.h"
#include "io/beamfile.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/titleblockdialog.h"
#include "ui/common/messagebox.h"
#include "ui/common/shortcuts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

namespace {

const QString BeamFilter = QStringLiteral("SORVEKの梁 (*.sorvek)");

} // namespace

QMenuBar *frmAnalysis::createFileMenu()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MenuBar"));
    layout()->setMenuBar(bar);
    QMenu *file = bar->addMenu(QStringLiteral("ファイル (&F)"));
    file->setObjectName(QStringLiteral("MenuFile"));
    const std::tuple<const char *, QString, QList<QKeySequence>, void (frmAnalysis::*)()> items[] {
        {"MenuOpenBeam", QStringLiteral("梁を開く..."), {QKeySequence::Open},
            &frmAnalysis::MenuOpenBeam_Click},
        {"MenuSaveBeam", QStringLiteral("梁を保存"), {QKeySequence::Save},
            &frmAnalysis::MenuSaveBeam_Click},
        {"MenuSaveBeamAs", QStringLiteral("梁を名前を付けて保存..."), {},
            &frmAnalysis::MenuSaveBeamAs_Click},
        {"MenuTitleBlock", QStringLiteral("計算書の表題..."), {},
            &frmAnalysis::MenuTitleBlock_Click},
        {"MenuClose", Messages::CloseCommand(),
            KeysWith(QKeySequence::Close, {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &frmAnalysis::MenuClose_Click},
    };
    for (const auto &[name, text, key, handler] : items) {
        QAction *action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(key);
        connect(action, &QAction::triggered, this, handler);
    }
    return bar;
}

// Hidden, as its title bar's close box does: the window keeps its beam and its size.
void frmAnalysis::MenuClose_Click()
{
    close();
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
        m_beamDialog->setNameFilter(BeamFilter);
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
    if (path.isEmpty())
        return;
    const DecodedBeamFile loaded = LoadBeamFile(path);
    if (!loaded.error.isEmpty()) {
        ShowMessage(this, Messages::LoadFailed().arg(QDir::toNativeSeparators(path), loaded.error));
        return;
    }
    const BeamFile &f = loaded.file;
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
    loadBeam(f.beam, LoadingOfRecord(record));
    // a named section gives its own Z, as after a run
    const bool sectionZ = record.section && SectionModulus(*record.section);
    m_ui->TextSectionModulus->setReadOnly(sectionZ);
    m_ui->TextSectionModulus->setText(
        sectionZ ? m_analysis.texts.sectionModulus : m_settings.sectionModulus.value_or(QString()));
    m_ui->TextStrength->setText(m_settings.strength.value_or(QString()));
    m_ui->TextLimitRatio->setText(m_settings.limitRatio.value_or(QString()));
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
    m_editor->undoStack()->setClean();
    if (m_beamDialog)
        m_beamDialog->selectFile(path); // offered again next time
    showTitle();
    return true;
}
