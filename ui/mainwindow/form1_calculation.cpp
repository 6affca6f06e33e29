#include "ui/mainwindow/form1.h"

#include "ui_form1.h"

#include "assets/diagramcatalogue.h"
#include "assets/pictures.h"
#include "core/analysis.h"
#include "core/angleconverter.h"
#include "core/buckling.h"
#include "core/checks/beamcheck.h"
#include "core/choices.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/module1.h"
#include "core/numbertext.h"
#include "core/record.h"
#include "core/sections.h"
#include "core/shapes/jistables.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/messagebox.h"
#include "ui/common/warning.h"
#include "ui/mainwindow/choicelist.h"
#include "ui/mainwindow/form10.h"
#include "ui/sections/sectiondialogs.h"

// The main window's calculation: the lists, buttons and options that choose and compute, the
// menus that stand for them, and the windows that show the result.
namespace {

bool SameSection(const SectionResult &a, const SectionResult &b)
{
    return a.kind == b.kind && a.I == b.I && a.A == b.A && a.Imin == b.Imin
        && a.hasArea == b.hasArea && a.dimensions == b.dimensions && a.Z == b.Z
        && a.designation == b.designation && a.axis == b.axis;
}

} // namespace

// The captions and the load diagram of the case in Combo1; an unknown text changes nothing.
const LoadCaseInfo *Form1::showLoadCase()
{
    const LoadCaseInfo *loadCase = ChosenIn(m_ui->Combo1, LoadCases());
    if (loadCase) {
        setCaption(m_ui->Label7, ChoiceLabel(loadCase->heading));
        setCaption(m_ui->Label8, ChoiceLabel(loadCase->prefix));
        setCaption(m_ui->Label9, ChoiceLabel(loadCase->unit));
        m_ui->Image1->setPicture(DiagramCatalogue::LoadDiagramFor(loadCase->text));
    }
    return loadCase;
}

void Form1::showLoadAndSpan()
{
    Form10 dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_ui->Text1->setText(dialog.loadPerLength());
    m_ui->Text2->setText(dialog.span());
}

void Form1::Combo1_Click()
{
    const LoadCaseInfo *loadCase = showLoadCase();
    if (loadCase && loadCase->distributed)
        showLoadAndSpan();
}

void Form1::Combo2_Click()
{
    showSectionPicture();
}

// The picture of the section chosen: the JIS size of the last section to scale, with its
// designation beside, while the list names JIS sections; else the list entry's picture.
void Form1::showSectionPicture()
{
    const SectionChoice *choice = ChosenIn(m_ui->Combo2, SectionChoices());
    const bool jis = choice && choice->kind == SectionKind::JisSteel && m_section
        && m_section->kind == SectionKind::JisSteel;
    const Shapes::Size *size = jis ? Shapes::FindJisSize(m_section->designation) : nullptr;
    m_ui->LabelDesignation->setText(size ? m_section->designation : QString());
    if (!size) {
        m_ui->Image2->setPicture(
            DiagramCatalogue::SectionPictureFor(choice ? choice->text : QString()));
        return;
    }
    m_jisPicture = JisSectionPicture(*size, m_ui->Image2->contentsRect().size());
    m_ui->Image2->setPicture(&m_jisPicture);
    m_ui->Image2->update(); // the box holds the picture itself, drawn anew
}

void Form1::Combo3_Click()
{
    const Material *material = ChosenIn(m_ui->Combo3, Materials());
    if (!material)
        return;
    m_ui->Text3->setText(QString::number(material->modulus));
}

// The density is the material's that the text names: a text that names none gives none, so
// that no self weight is worked out from a material no longer chosen.
void Form1::Combo3_Change(const QString &text)
{
    const Material *material = FindByLabel(Materials(), text);
    Module1::MaterialDensity = material ? float(material->density) : 0.0f;
    memberChanged();
}

// Sets DigitCount from the box's text when it is a digits text; any other text leaves it.
void Form1::Combo4_Change(const QString &text)
{
    const DigitsChoice *choice = FindByLabel(DigitsChoices(), text);
    if (const auto digits = DigitCountForText(choice ? choice->text : text))
        Module1::DigitCount = *digits;
}

void Form1::Combo5_Click()
{
    const EndConditionInfo *condition = ChosenIn(m_ui->Combo5, EndConditions());
    if (!condition)
        return;
    m_ui->Image3->setPicture(DiagramCatalogue::EndConditionPictureFor(condition->text));
    const std::pair<QLabel *, QString> annotations[] {
        {m_ui->Label35, QStringLiteral("P (N)")},
        {m_ui->Label36, QStringLiteral("σ (N/mm2)")},
        {m_ui->Label37, QStringLiteral("L")},
    };
    for (const auto &[label, text] : annotations) {
        setCaption(label, text);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, palette().color(QPalette::HighlightedText));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
    }
    Module1::EndCoefficient = condition->coefficient;
}

void Form1::Combo5_Change()
{
    showBuckling({});
}

void Form1::Command1_Click()
{
    Combo4_Change(m_ui->Combo4->currentText()); // the results follow the digits the box shows
    // An empty self weight is worked out: so is one the program worked out for an earlier run.
    const bool workOut = m_selfWeightMode == SelfWeightAdded && !m_selfWeightTyped;
    const DeflectionInput input {KeyIn(m_ui->Combo1, LoadCases()), m_ui->Text1->text(),
        m_ui->Text2->text(), m_ui->Text3->text(), workOut ? QString() : m_ui->Text6->text(),
        m_selfWeightMode, Module1::SectionI, Module1::SectionArea, Module1::MaterialDensity,
        Module1::DigitCount};
    // No second run may start while the angle conversion is outstanding.
    m_ui->Command1->setEnabled(false);
    const DeflectionOutput output = CalculateDeflection(input, *m_angleConverter);
    m_ui->Command1->setEnabled(true);

    {
        const QSignalBlocker sameRun(m_ui->Text6); // this run's own self weight is no new input
        setSelfWeight(output.selfWeight, m_selfWeightTyped && !output.selfWeightWorkedOut);
    }
    if (output.selfWeightWorkedOut) {
        m_ui->Text6->setEnabled(true);
        m_selfWeightMode = output.selfWeightMode;
        showSelfWeightSource();
    }
    m_record = RecordOf(input, output, KeyIn(m_ui->Combo3, Materials()), m_section);
    m_noRecordReason = [message = output.message] { return message; };
    m_recordRevision = m_memberRevision;
    m_resultFilePath.clear(); // no file holds this calculation until it is saved
    handOverRecord();
    setStale(false);
    if (!output.message.isEmpty()) {
        m_ui->Text4->clear();
        m_ui->Text5->clear();
        ShowMessage(this, output.message);
        return;
    }
    m_ui->Text4->setText(output.deflection);
    m_ui->Text5->setText(output.angle);
}

void Form1::Command2_Click()
{
    const auto kind = SectionKindFor(KeyIn(m_ui->Combo2, SectionChoices()));
    if (!kind)
        return;
    const SectionDialogAnswer answer = OpenSectionDialog(
        *kind, this, Module1::DigitCount, m_section, ChosenIn(m_ui->Combo3, Materials()));
    if (answer.section)
        showSection(*answer.section);
    else if (answer.cancelled)
        m_ui->Label4->clear();
}

// Keeps the section a dialog computed and shows I unrounded and the area rounded, as stored. A
// typed I without a typed area or Imin leaves them unknown (0), never those of an earlier shape.
void Form1::showSection(const SectionResult &section)
{
    // a dialog closed with OK on the section it opened with changes no figure
    const bool changed = !m_section || !SameSection(*m_section, section);
    m_section = section;
    Module1::SectionI = float(section.I);
    Module1::SectionIMin = float(section.Imin);
    Module1::SectionArea = section.hasArea ? float(section.A) : 0.0f;
    m_ui->Label4->setText(NumberText::fromSingle(Module1::SectionI));
    m_ui->Text7->setText(
        section.hasArea ? RoundedText(Module1::SectionArea, Module1::DigitCount) : QString());
    showSectionPicture();
    if (changed)
        memberChanged();
}

void Form1::Command3_Click()
{
    close();
}

void Form1::Command4_Click()
{
    m_record.reset(); // first: clearing the inputs of a calculation no longer shown greys nothing
    for (QComboBox *list : {m_ui->Combo1, m_ui->Combo2, m_ui->Combo3})
        setListText(list, {});
    m_ui->Label4->clear();
    showBuckling({});
    for (QLineEdit *box :
        {m_ui->Text1, m_ui->Text2, m_ui->Text3, m_ui->Text4, m_ui->Text5, m_ui->Text6, m_ui->Text7})
        box->clear();
    setSelfWeight({}, false);
    m_noRecordReason = &Messages::Cleared;
    handOverRecord();
    setStale(false);
}

void Form1::Command5_Click()
{
    Combo5_Click();
    const BucklingResult result = bucklingResult();
    showBuckling(result);
    m_bucklingRevision = m_memberRevision;
    if (!result.message.isEmpty())
        ShowMessage(this, result.message);
}

// The buckling figures of the member on screen.
BucklingResult Form1::bucklingResult() const
{
    // Without a material chosen from the list the frame's fixed limit stands.
    const Material *material = ChosenIn(m_ui->Combo3, Materials());
    const std::optional<MemberSection> member
        = m_section ? std::optional(MemberSectionOf(*m_section)) : std::nullopt;
    const std::optional<double> thickness = member ? GoverningThickness(*member) : std::nullopt;
    return ComputeBuckling({m_ui->Text2->text(), m_ui->Text3->text(), Module1::SectionIMin,
        Module1::SectionArea, Module1::EndCoefficient,
        material ? ColumnMaterialOf(*material, thickness) : std::nullopt, Module1::DigitCount,
        MemberRole::Column, // the frame takes the member as a column
        member ? member->size : nullptr, member ? member->axis : BendingAxis::Strong});
}

// A failure empties the displays: earlier figures would pass for this member's. Figures outside
// the range of Euler's formula stand in the warning colour, with the reason in the status bar.
void Form1::showBuckling(const BucklingResult &result)
{
    m_ui->Label33->setText(result.slenderness);
    m_ui->Label40->setText(result.load);
    m_ui->Label41->setText(result.stress);
    setCaption(m_ui->Label34,
        result.limitLabel.isEmpty() ? ColumnLimitLabel(DefaultLimitSlenderness, 0)
                                    : result.limitLabel);
    m_ui->LabelCompressionLong->setText(result.compressionLong);
    m_ui->LabelCompressionShort->setText(result.compressionShort);
    m_ui->LabelAxialLoadLong->setText(result.axialLoadLong);
    m_ui->LabelAxialLoadShort->setText(result.axialLoadShort);
    const bool warn = !result.validityNote.isEmpty();
    for (QLabel *display : {m_ui->Label40, m_ui->Label41})
        ShowAsWarning(display, warn);
    // λ against 令第65条's limit; beyond it fc and Na stand greyed, never a value to use
    const std::optional<double> &limit = result.figures.slendernessLimit;
    const bool limited = limit && !result.slenderness.isEmpty();
    // a formula of symbols and a number: nothing to translate
    m_ui->LabelSlendernessLimit->setText(
        limited ? QStringLiteral("λ ≤ %1").arg(NumberText::fromDouble(*limit)) : QString());
    m_ui->LabelSlendernessVerdict->setText(!limited ? QString()
            : result.slendernessRefused             ? Messages::SlendernessRefused()
                                                    : Messages::VerdictPasses());
    m_ui->LabelSlendernessVerdict->setToolTip(result.slendernessNote);
    m_ui->LabelSlendernessVerdict->setAccessibleDescription(result.slendernessNote);
    ShowAsWarning(m_ui->LabelSlendernessVerdict, result.slendernessRefused);
    for (QLabel *allowance : {m_ui->LabelCompressionLong, m_ui->LabelCompressionShort,
             m_ui->LabelAxialLoadLong, m_ui->LabelAxialLoadShort})
        allowance->setEnabled(!result.slendernessRefused);
    showStatus();
    m_buckling = result.slenderness.isEmpty() ? std::nullopt : std::optional(result);
    showStatus();
}

// What the status bar says of the figures shown: the last run's and the buckling frame's.
void Form1::showStatus()
{
    QStringList notes;
    if (m_record && BeyondSmallDeflection(m_record->output.deflectionValue, m_record->span))
        notes << Messages::LargeDeflection();
    if (m_buckling)
        notes << m_buckling->slendernessNote << m_buckling->validityNote
              << m_buckling->allowanceNote;
    if (m_stale)
        notes << Messages::ResultsStale();
    notes.removeAll(QString());
    m_textPanel->setText(notes.join(QStringLiteral("　")));
}

// Figures of a member that has changed would pass for the new member's.
void Form1::memberChanged()
{
    ++m_memberRevision;
    showBuckling({});
    inputChanged();
}

// Results shown stand for the inputs of their run only.
void Form1::inputChanged()
{
    if (m_record)
        setStale(true);
}

// Stale results are greyed, with the reason in the status bar.
void Form1::setStale(bool stale)
{
    const bool changed = stale != m_stale;
    m_stale = stale;
    for (QLineEdit *result : {m_ui->Text4, m_ui->Text5}) {
        QPalette colours = result->palette();
        colours.setColor(QPalette::Text,
            palette().color(stale ? QPalette::Disabled : QPalette::Active, QPalette::Text));
        result->setPalette(colours);
    }
    showStatus();
    if (changed)
        emit resultsStaleChanged(stale);
}

// The program writes the self weight; typed says whether it is still the user's.
void Form1::setSelfWeight(const QString &text, bool typed)
{
    m_ui->Text6->setText(text);
    m_selfWeightTyped = typed && !text.trimmed().isEmpty();
    showSelfWeightSource();
}

void Form1::Text6_Change(const QString &text)
{
    m_selfWeightTyped = !text.trimmed().isEmpty();
    showSelfWeightSource();
}

// Whether the self weight is the user's, kept, or the program's, worked out again by "実行".
void Form1::showSelfWeightSource()
{
    const bool shown = m_selfWeightMode == SelfWeightAdded && !m_ui->Text6->text().isEmpty();
    const QString source = !shown ? QString()
        : m_selfWeightTyped       ? Messages::SelfWeightTyped()
                                  : Messages::SelfWeightWorkedOut();
    m_ui->LabelSelfWeightSource->setText(source);
    m_ui->Text6->setAccessibleDescription(source);
}

void Form1::Command6_Click()
{
    Command1_Click();
}

void Form1::Option1_Click()
{
    m_selfWeightMode = SelfWeightAdded;
    m_ui->Text6->setEnabled(true);
    Combo4_Change(m_ui->Combo4->currentText());
    setSelfWeight(ComputeSelfWeight(m_ui->Text2->text(), Module1::SectionArea,
                      Module1::MaterialDensity, Module1::DigitCount),
        false);
}

void Form1::Option2_Click()
{
    m_selfWeightMode = SelfWeightIgnored;
    m_ui->Text6->setEnabled(false);
    setSelfWeight(QStringLiteral("0"), false);
}

void Form1::メニュー計算_Click()
{
    Command1_Click();
}

void Form1::メニュー荷重_Click(const QAction *item)
{
    m_ui->Combo1->setEditText(item->text());
    Combo1_Click();
}

void Form1::メニュー梁_Click(const QAction *item)
{
    m_ui->Combo2->setEditText(item->text());
    Combo2_Click();
}

void Form1::メニュー有効桁数_Click(const QAction *item)
{
    m_ui->Combo4->setEditText(item->text());
    // The box gives no Change when it already shows this text.
    Combo4_Change(item->text());
}

// The analysis window shows the last calculation; it reads nothing of this window's controls.
void Form1::handOverRecord()
{
    if (m_analysisWindow)
        m_analysisWindow->showCalculation(m_record, m_noRecordReason());
}

void Form1::メニュー解析_Click()
{
    // Made once and handed every calculation since: showing it again is no new beam, and keeps
    // what was typed for the one shown.
    if (!m_analysisWindow) {
        m_analysisWindow = new frmAnalysis(this);
        m_analysisWindow->setWindowIcon(windowIcon());
        m_analysisWindow->setResultsStale(m_stale);
        connect(this, &Form1::resultsStaleChanged, m_analysisWindow, &frmAnalysis::setResultsStale);
        handOverRecord();
    }
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
}
