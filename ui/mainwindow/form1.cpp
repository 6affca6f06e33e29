#include "ui/mainwindow/form1.h"

#include "ui_form1.h"

#include "assets/diagramcatalogue.h"
#include "assets/icons.h"
#include "core/angleconverter.h"
#include "core/buckling.h"
#include "core/choices.h"
#include "core/deflection.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/module1.h"
#include "core/numbertext.h"
#include "core/record.h"
#include "core/sections.h"
#include "io/calculationsheet.h"
#include "io/resultfile.h"
#include "io/sheetcontents.h"
#include "ui/about/frmabout.h"
#include "ui/analysis/analysissheet.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/captions.h"
#include "ui/common/inputrules.h"
#include "ui/common/messagebox.h"
#include "ui/common/warning.h"
#include "ui/mainwindow/form10.h"
#include "ui/sections/sectiondialogs.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleFactory>

namespace {

QStringList TextsOf(const auto &catalogue)
{
    QStringList texts;
    for (const auto &entry : catalogue)
        texts << entry.text;
    return texts;
}

// Twips of the design to pixels at 96 dpi.
constexpr int Px(int twips)
{
    return twips / 15;
}

} // namespace

Form1::Form1(std::unique_ptr<AngleConverter> angleConverter, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::Form1>())
    , m_angleConverter(std::move(angleConverter))
{
    m_ui->setupUi(this);
    setWindowIcon(ApplicationIcon());
    setUpFonts();
    setUpCaptions();
    createStatusBar();
    placeInScrollArea();
    connectControls();
    connectMenus();
    ApplyInputRules(this);
    Form_Load();
}

Form1::~Form1() = default;

// Designer stores whole points only; these faces are sized in quarter points.
void Form1::setUpFonts()
{
    for (QLabel *superscript : {m_ui->Label31, m_ui->Label6, m_ui->Label17, m_ui->Label43}) {
        QFont font = superscript->font();
        font.setPointSizeF(5.25);
        superscript->setFont(font);
    }
    QFont credit = m_ui->Label46->font();
    credit.setPointSizeF(14.25);
    m_ui->Label46->setFont(credit);
}

void Form1::setUpCaptions()
{
    // The design draws a frame's line through the middle of its caption, which leaves room for
    // the first row of controls; the plain Windows style draws frames that way.
    if (QStyle *frameStyle = QStyleFactory::create(QStringLiteral("Windows"))) {
        frameStyle->setParent(this);
        for (QGroupBox *frame :
            {m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->Frame4, m_ui->Frame5})
            frame->setStyle(frameStyle);
    }
    // The λ display is on the window-background colour of the text boxes.
    m_ui->Label33->setBackgroundRole(QPalette::Base);
    const QList<QLabel *> displays {m_ui->Label4, m_ui->Label33, m_ui->Label40, m_ui->Label41};
    for (QLabel *label : m_ui->centralwidget->findChildren<QLabel *>()) {
        if (!displays.contains(label))
            FitCaption(label, captionFit(label));
    }
}

void Form1::createStatusBar()
{
    m_textPanel = new QLabel(m_ui->StatusBar1);
    m_textPanel->setObjectName(QStringLiteral("StatusBar1Text"));
    m_ui->StatusBar1->addWidget(m_textPanel, 1);
    m_datePanel = new QLabel(m_ui->StatusBar1);
    m_datePanel->setObjectName(QStringLiteral("StatusBar1Date"));
    m_timePanel = new QLabel(m_ui->StatusBar1);
    m_timePanel->setObjectName(QStringLiteral("StatusBar1Time"));
    for (QLabel *panel : {m_datePanel, m_timePanel}) {
        panel->setMinimumWidth(Px(1440));
        panel->setAlignment(Qt::AlignCenter);
        m_ui->StatusBar1->addPermanentWidget(panel);
    }
    StatusBar1_Tick();
    connect(&m_clock, &QTimer::timeout, this, &Form1::StatusBar1_Tick);
    m_clock.start(1000);
}

// The layout is fixed and reaches beyond small screens and beyond the design's window size: in a
// scroll area every control stays within reach while the window is smaller than the layout.
void Form1::placeInScrollArea()
{
    QWidget *layout = takeCentralWidget();
    const QRect extent = layout->childrenRect();
    // As much room right of and below the controls as left of and above them.
    layout->setMinimumSize(extent.right() + 1 + extent.left(), extent.bottom() + 1 + extent.top());
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("ScrollArea1"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true); // a larger window gives the layout the room
    scrollArea->setWidget(layout);
    setCentralWidget(scrollArea);
    // Where the window system does not maximise the window, it opens showing the whole layout.
    const QSize whole(layout->minimumWidth(),
        menuBar()->sizeHint().height() + layout->minimumHeight()
            + statusBar()->sizeHint().height());
    resize(whole.boundedTo(screen()->availableSize()));
}

void Form1::connectControls()
{
    // Only an entry picked from the drop-down is a Click: Qt would also pick the entry that
    // matches text typed or set by program once the focus leaves the box. A typed text stays
    // as typed: completing "丸" to "丸棒" would open a dialog the user did not name.
    for (QComboBox *list : {m_ui->Combo1, m_ui->Combo2, m_ui->Combo3, m_ui->Combo4, m_ui->Combo5}) {
        disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        list->setCompleter(nullptr);
    }
    connect(m_ui->Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(m_ui->Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    connect(m_ui->Combo3, &QComboBox::activated, this, &Form1::Combo3_Click);
    connect(m_ui->Combo4, &QComboBox::editTextChanged, this, &Form1::Combo4_Change);
    connect(m_ui->Combo5, &QComboBox::activated, this, &Form1::Combo5_Click);
    connect(m_ui->Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(m_ui->Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(m_ui->Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(m_ui->Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(m_ui->Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(m_ui->Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(m_ui->Option1, &QRadioButton::clicked, this, &Form1::Option1_Click);
    connect(m_ui->Option2, &QRadioButton::clicked, this, &Form1::Option2_Click);
}

void Form1::connectMenus()
{
    connect(m_ui->メニュー読込み, &QAction::triggered, this, &Form1::メニュー読込み_Click);
    connect(m_ui->メニュー保存, &QAction::triggered, this, &Form1::メニュー保存_Click);
    connect(m_ui->メニュー計算書印刷, &QAction::triggered, this, &Form1::メニュー計算書印刷_Click);
    connect(m_ui->メニュー計算書PDF, &QAction::triggered, this, &Form1::メニュー計算書PDF_Click);
    connect(m_ui->メニュー計算, &QAction::triggered, this, &Form1::メニュー計算_Click);
    connect(m_ui->メニュー終了, &QAction::triggered, this, &Form1::メニュー終了_Click);
    connect(m_ui->メニュー解析, &QAction::triggered, this, &Form1::メニュー解析_Click);
    connect(m_ui->メニューバージョン, &QAction::triggered, this, &Form1::メニューバージョン_Click);
    // The items of these three menus are the entries of their lists, in list order (the section
    // menu has no item for direct input), and each does what its caption says.
    const std::tuple<QMenu *, QStringList, void (Form1::*)(const QAction *)> families[] {
        {m_ui->メニュー荷重, TextsOf(LoadCases()), &Form1::メニュー荷重_Click},
        {m_ui->メニュー梁, TextsOf(SectionChoices()), &Form1::メニュー梁_Click},
        {m_ui->メニュー有効桁数, TextsOf(DigitsChoices()), &Form1::メニュー有効桁数_Click},
    };
    for (const auto &[menu, texts, handler] : families) {
        const QList<QAction *> items = menu->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QAction *item = items[i];
            item->setText(texts.value(i));
            connect(
                item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
        }
    }
}

void Form1::Form_Load()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Selecting 有 by program runs its Click behaviour, as a user's click does.
    m_ui->Option1->setChecked(true);
    Option1_Click();
    fillList(m_ui->Combo1, TextsOf(LoadCases()));
    fillList(m_ui->Combo2, TextsOf(SectionChoices()));
    fillList(m_ui->Combo3, TextsOf(Materials()));
    fillList(m_ui->Combo4, TextsOf(DigitsChoices()));
    fillList(m_ui->Combo5, TextsOf(EndConditions()));
    for (QLabel *annotation : {m_ui->Label35, m_ui->Label36, m_ui->Label37})
        setCaption(annotation, {});
    m_ui->Combo1->setFocus();
}

// The olive heading and the credit line have a size of their own in the layout.
CaptionFit Form1::captionFit(const QLabel *label) const
{
    return label == m_ui->Label7 || label == m_ui->Label46 ? CaptionFit::GrowOnly
                                                           : CaptionFit::Text;
}

void Form1::setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    FitCaption(label, captionFit(label));
}

// Filling a list leaves it with no current entry and its text as it was.
void Form1::fillList(QComboBox *list, const QStringList &entries)
{
    const QString text = list->currentText();
    const QSignalBlocker quiet(list); // adding the first entry would make it current
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

// Setting a list's text by program runs none of its Click behaviour.
void Form1::setListText(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

// The captions and the load diagram of the case in Combo1; an unknown text changes nothing.
const LoadCaseInfo *Form1::showLoadCase()
{
    const LoadCaseInfo *loadCase = FindByText(LoadCases(), m_ui->Combo1->currentText());
    if (loadCase) {
        setCaption(m_ui->Label7, loadCase->heading);
        setCaption(m_ui->Label8, loadCase->prefix);
        setCaption(m_ui->Label9, loadCase->unit);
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
    m_ui->Image2->setPicture(DiagramCatalogue::SectionPictureFor(m_ui->Combo2->currentText()));
}

void Form1::Combo3_Click()
{
    const Material *material = FindByText(Materials(), m_ui->Combo3->currentText());
    if (!material)
        return;
    m_ui->Text3->setText(QString::number(material->modulus));
    Module1::MaterialDensity = float(material->density);
}

// Sets DigitCount from the box's text when it is a digits text; any other text leaves it.
void Form1::Combo4_Change(const QString &text)
{
    if (const auto digits = DigitCountForText(text))
        Module1::DigitCount = *digits;
}

void Form1::Combo5_Click()
{
    const EndConditionInfo *condition = FindByText(EndConditions(), m_ui->Combo5->currentText());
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

void Form1::Command1_Click()
{
    Combo4_Change(m_ui->Combo4->currentText()); // the results follow the digits the box shows
    const DeflectionInput input {m_ui->Combo1->currentText(), m_ui->Text1->text(),
        m_ui->Text2->text(), m_ui->Text3->text(), m_ui->Text6->text(), m_selfWeightMode,
        Module1::SectionI, Module1::SectionArea, Module1::MaterialDensity, Module1::DigitCount};
    // No second run may start while the angle conversion is outstanding.
    m_ui->Command1->setEnabled(false);
    const DeflectionOutput output = CalculateDeflection(input, *m_angleConverter);
    m_ui->Command1->setEnabled(true);

    m_ui->Text6->setText(output.selfWeight);
    if (output.selfWeightWorkedOut) {
        m_ui->Text6->setEnabled(true);
        m_selfWeightMode = output.selfWeightMode;
    }
    m_record = RecordOf(input, output, m_ui->Combo3->currentText(), m_section);
    m_noRecordReason = output.message;
    handOverRecord();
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
    const auto kind = SectionKindFor(m_ui->Combo2->currentText());
    if (!kind)
        return;
    const SectionDialogAnswer answer = OpenSectionDialog(*kind, this);
    if (answer.section)
        showSection(*answer.section);
    else if (answer.cancelled)
        m_ui->Label4->clear();
}

// Keeps the section a dialog computed and shows I unrounded and the area rounded, as stored.
void Form1::showSection(const SectionResult &section)
{
    m_section = section;
    Module1::SectionI = float(section.I);
    Module1::SectionIMin = float(section.Imin);
    m_ui->Label4->setText(NumberText::fromSingle(Module1::SectionI));
    if (!section.hasArea)
        return; // direct input keeps the area of the last shape
    Module1::SectionArea = float(section.A);
    m_ui->Text7->setText(RoundedText(Module1::SectionArea, Module1::DigitCount));
}

void Form1::Command3_Click()
{
    close();
}

void Form1::Command4_Click()
{
    for (QComboBox *list : {m_ui->Combo1, m_ui->Combo2, m_ui->Combo3})
        setListText(list, {});
    m_ui->Label4->clear();
    showBuckling({});
    for (QLineEdit *box :
        {m_ui->Text1, m_ui->Text2, m_ui->Text3, m_ui->Text4, m_ui->Text5, m_ui->Text6, m_ui->Text7})
        box->clear();
    m_record.reset();
    m_noRecordReason = Messages::Cleared;
    handOverRecord();
}

void Form1::Command5_Click()
{
    Combo5_Click();
    // Without a material chosen from the list the frame's fixed limit stands.
    const Material *material = FindByText(Materials(), m_ui->Combo3->currentText());
    const BucklingResult result = ComputeBuckling({m_ui->Text2->text(), m_ui->Text3->text(),
        Module1::SectionIMin, Module1::SectionArea, Module1::EndCoefficient,
        material ? std::optional(material->strength) : std::nullopt, Module1::DigitCount});
    showBuckling(result);
    if (!result.message.isEmpty())
        ShowMessage(this, result.message);
}

// A failure empties the displays: earlier figures would pass for this member's. Figures outside
// the range of Euler's formula stand in the warning colour, with the reason in the status bar.
void Form1::showBuckling(const BucklingResult &result)
{
    m_ui->Label33->setText(result.slenderness);
    m_ui->Label40->setText(result.load);
    m_ui->Label41->setText(result.stress);
    const bool warn = !result.validityNote.isEmpty();
    for (QLabel *display : {m_ui->Label40, m_ui->Label41})
        ShowAsWarning(display, warn);
    m_textPanel->setText(result.validityNote);
    m_buckling = result.slenderness.isEmpty() ? std::nullopt : std::optional(result);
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
    m_ui->Text6->setText(ComputeSelfWeight(
        m_ui->Text2->text(), Module1::SectionArea, Module1::MaterialDensity, Module1::DigitCount));
}

void Form1::Option2_Click()
{
    m_selfWeightMode = SelfWeightIgnored;
    m_ui->Text6->setEnabled(false);
    m_ui->Text6->setText(QStringLiteral("0"));
}

void Form1::StatusBar1_Tick()
{
    // The Japanese short forms, the time with its seconds as the Japanese Windows short time
    // has them (Qt's Japanese short time has none), whatever the system locale.
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    m_timePanel->setText(now.toString(QStringLiteral("H:mm:ss")));
}

// Made on first use, as it is slow to build, and kept, so that it offers the name chosen last.
QFileDialog *Form1::commonDialog1()
{
    if (!m_commonDialog1) {
        m_commonDialog1 = new QFileDialog(this);
        m_commonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    }
    return m_commonDialog1;
}

// The file dialog offers the name chosen last in either command; cancelling gives nothing.
QString Form1::chooseResultFile(QFileDialog::AcceptMode mode)
{
    QFileDialog *dialog = commonDialog1();
    dialog->setAcceptMode(mode);
    // The name chosen may still get ".csv"; the window asks about the name it writes.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("CSVファイル(*.csv)"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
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
    const ResultFileContents &c = loaded.contents;
    setListText(m_ui->Combo1, c.loadCase);
    m_ui->Text1->setText(c.load);
    m_ui->Text2->setText(c.span);
    setListText(m_ui->Combo3, c.material);
    m_ui->Text3->setText(c.modulus);
    setListText(m_ui->Combo2, c.section);
    m_ui->Label4->setText(c.inertia);
    m_ui->Text7->setText(c.area);
    m_ui->Text6->setText(c.selfWeight);
    m_ui->Text4->setText(c.deflection);
    m_ui->Text5->setText(c.angle);
    showLoadCase(); // captions and diagram only: the load-and-span dialog is not opened here
    Combo2_Click();
    m_resultFilePath = path;
}

void Form1::メニュー保存_Click()
{
    const QString chosen = chooseResultFile(QFileDialog::AcceptSave);
    if (chosen.isEmpty())
        return;
    const QString path = ResultFilePath(chosen);
    if (QFileInfo::exists(path) && !ConfirmReplace(this, path))
        return;
    const ResultFileContents contents {m_ui->Combo1->currentText(), m_ui->Text1->text(),
        m_ui->Text2->text(), m_ui->Combo3->currentText(), m_ui->Text3->text(),
        m_ui->Combo2->currentText(), m_ui->Label4->text(), m_ui->Text7->text(), m_ui->Text6->text(),
        m_ui->Text4->text(), m_ui->Text5->text()};
    const QString reason
        = SaveResultFile(path, contents, m_ui->Label9->text(), QDateTime::currentDateTime());
    if (!reason.isEmpty()) {
        ShowMessage(this, ResultFileSaveFailedMessage(path, reason));
        return;
    }
    commonDialog1()->selectFile(path); // the name offered next time is the file written
    m_resultFilePath = path;
}

// The sheet of the last successful "実行"; without one, the refusal is shown.
std::optional<CalculationSheet> Form1::calculationSheet()
{
    if (!m_record) {
        ShowMessage(this, Messages::NoSheet);
        return std::nullopt;
    }
    // the stresses and checks as the analysis window shows them, with what was typed there
    return AnalysedSheet(*m_record,
        m_analysisWindow ? m_analysisWindow->settings() : AnalysisSettings(), m_buckling,
        QDateTime::currentDateTime(), m_resultFilePath);
}

// The preview's print button leads on to the system's print dialog.
void Form1::メニュー計算書印刷_Click()
{
    const std::optional<CalculationSheet> sheet = calculationSheet();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet->title);
    printer.setPageLayout(CalculationSheetLayout());
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("SheetPreview"));
    // on the paper chosen in the preview or the print dialog
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&sheet](QPrinter *device) {
        PaintCalculationSheet(
            *device, CalculationSheetLayout(device->pageLayout().pageSize()), *sheet);
    });
    preview.exec();
}

// The name written, ".pdf" added, is asked about once here, so the dialog itself asks nothing.
QString Form1::chooseSheetFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SheetDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QStringLiteral("PDFファイル(*.pdf)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void Form1::メニュー計算書PDF_Click()
{
    const std::optional<CalculationSheet> sheet = calculationSheet();
    if (!sheet)
        return;
    const QString chosen = chooseSheetFile();
    if (chosen.isEmpty())
        return;
    const QString path = CalculationSheetPdfPath(chosen);
    if (QFileInfo::exists(path) && !ConfirmReplace(this, path))
        return;
    if (const QString reason = WriteCalculationSheetPdf(path, *sheet); !reason.isEmpty())
        ShowMessage(this, Messages::SheetSaveFailed.arg(QDir::toNativeSeparators(path), reason));
}

void Form1::メニュー計算_Click()
{
    Command1_Click();
}

void Form1::メニュー終了_Click()
{
    close();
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
        m_analysisWindow->showCalculation(m_record, m_noRecordReason, Module1::DigitCount);
}

void Form1::メニュー解析_Click()
{
    if (!m_analysisWindow) {
        m_analysisWindow = new frmAnalysis(this);
        m_analysisWindow->setWindowIcon(windowIcon());
    }
    handOverRecord();
    m_analysisWindow->show();
    m_analysisWindow->raise();
    m_analysisWindow->activateWindow();
}

void Form1::メニューバージョン_Click()
{
    ShowAboutDialog();
}

// Closing the main window ends the program, whatever other windows are open.
void Form1::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}
