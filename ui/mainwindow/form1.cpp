#include "ui/mainwindow/form1.h"

#include "ui_form1.h"

#include "assets/icons.h"
#include "core/buckling.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "ui/about/frmabout.h"
#include "ui/analysis/frmanalysis.h"
#include "ui/common/captions.h"
#include "ui/common/inputrules.h"
#include "ui/common/settingsmenu.h"
#include "ui/mainwindow/choicelist.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleFactory>

namespace {

QStringList LabelsOf(const auto &catalogue)
{
    QStringList labels;
    for (const auto &entry : catalogue)
        labels << LabelOf(entry);
    return labels;
}

// The section menu has no item for direct input, which has no shape to choose.
QStringList SectionMenuLabels()
{
    QStringList labels;
    for (const SectionChoice &choice : SectionChoices()) {
        if (choice.kind != SectionKind::DirectInput)
            labels << LabelOf(choice);
    }
    return labels;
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
    AddSettingsItems(m_ui->メニュー設定);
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
    fitCaptions();
}

// The labels that show values rather than captions.
QList<QLabel *> Form1::displays() const
{
    return {m_ui->Label4, m_ui->Label33, m_ui->Label40, m_ui->Label41, m_ui->LabelSelfWeightSource,
        m_ui->LabelCompressionLong, m_ui->LabelCompressionShort, m_ui->LabelAxialLoadLong,
        m_ui->LabelAxialLoadShort, m_ui->LabelDesignation, m_ui->LabelSlendernessLimit,
        m_ui->LabelSlendernessVerdict};
}

void Form1::fitCaptions()
{
    const QList<QLabel *> values = displays();
    for (QLabel *label : m_ui->centralwidget->findChildren<QLabel *>()) {
        if (!values.contains(label))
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
    connect(m_ui->Combo3, &QComboBox::editTextChanged, this, &Form1::Combo3_Change);
    connect(m_ui->Combo4, &QComboBox::editTextChanged, this, &Form1::Combo4_Change);
    connect(m_ui->Combo5, &QComboBox::activated, this, &Form1::Combo5_Click);
    connect(m_ui->Combo5, &QComboBox::editTextChanged, this, &Form1::Combo5_Change);
    // The member's span and modulus, however they change.
    for (QLineEdit *box : {m_ui->Text2, m_ui->Text3})
        connect(box, &QLineEdit::textChanged, this, &Form1::memberChanged);
    connect(m_ui->Text6, &QLineEdit::textEdited, this, &Form1::Text6_Change);
    // The other inputs of "実行", however they change.
    for (QLineEdit *box : {m_ui->Text1, m_ui->Text6})
        connect(box, &QLineEdit::textChanged, this, &Form1::inputChanged);
    for (QComboBox *list : {m_ui->Combo1, m_ui->Combo4})
        connect(list, &QComboBox::editTextChanged, this, &Form1::inputChanged);
    for (QRadioButton *option : {m_ui->Option1, m_ui->Option2})
        connect(option, &QRadioButton::clicked, this, &Form1::inputChanged);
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
    // The items of these three menus are the entries of their lists, in list order, and each
    // does what its caption says.
    const std::pair<QMenu *, void (Form1::*)(const QAction *)> families[] {
        {m_ui->メニュー荷重, &Form1::メニュー荷重_Click},
        {m_ui->メニュー梁, &Form1::メニュー梁_Click},
        {m_ui->メニュー有効桁数, &Form1::メニュー有効桁数_Click},
    };
    for (const auto &[menu, handler] : families) {
        for (QAction *item : menu->actions())
            connect(
                item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }
    labelMenus();
}

void Form1::labelMenus()
{
    const std::pair<QMenu *, QStringList> families[] {
        {m_ui->メニュー荷重, LabelsOf(LoadCases())},
        {m_ui->メニュー梁, SectionMenuLabels()},
        {m_ui->メニュー有効桁数, LabelsOf(DigitsChoices())},
    };
    for (const auto &[menu, labels] : families) {
        const QList<QAction *> items = menu->actions();
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i]->setText(labels.value(i));
    }
}

// The language changes at once: every caption, list and message shown again in it; what was
// typed, chosen or worked out stays.
void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void Form1::retranslate()
{
    // the form sets the texts of the displays too; those they show are the program's
    const QList<QLabel *> values = displays();
    QStringList shown;
    for (const QLabel *display : values)
        shown << display->text();
    m_ui->retranslateUi(this);
    for (qsizetype i = 0; i < values.size(); ++i)
        values[i]->setText(shown[i]);
    labelMenus();
    RelabelChoiceList(m_ui->Combo1, LoadCases());
    RelabelChoiceList(m_ui->Combo2, SectionChoices());
    RelabelChoiceList(m_ui->Combo3, Materials());
    RelabelChoiceList(m_ui->Combo4, DigitsChoices());
    RelabelChoiceList(m_ui->Combo5, EndConditions());
    fitCaptions();
    showLoadCase();
    showSelfWeightSource();
    // the buckling figures' captions and notes are worked out again in the new language
    showBuckling(m_buckling ? bucklingResult() : BucklingResult {});
    showStatus();
    // why there is no calculation, in the new language; a calculation handed over stays as
    // the analysis window has it, with what was typed there
    if (!m_record)
        handOverRecord();
}

void Form1::Form_Load()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Selecting 有 by program runs its Click behaviour, as a user's click does.
    m_ui->Option1->setChecked(true);
    Option1_Click();
    FillChoiceList(m_ui->Combo1, LoadCases());
    FillChoiceList(m_ui->Combo2, SectionChoices());
    FillChoiceList(m_ui->Combo3, Materials());
    FillChoiceList(m_ui->Combo4, DigitsChoices());
    FillChoiceList(m_ui->Combo5, EndConditions());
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

// Setting a list's text by program runs none of its Click behaviour.
void Form1::setListText(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void Form1::StatusBar1_Tick()
{
    // The Japanese short forms, the time with its seconds as the Japanese Windows short time
    // has them (Qt's Japanese short time has none), whatever the system locale.
    const QDateTime now = QDateTime::currentDateTime();
    m_datePanel->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    m_timePanel->setText(now.toString(QStringLiteral("H:mm:ss")));
}

void Form1::メニュー終了_Click()
{
    close();
}

void Form1::メニューバージョン_Click()
{
    ShowAboutDialog();
}

// Closing the main window ends the program, whatever other windows are open.
void Form1::closeEvent(QCloseEvent *event)
{
    // an edited beam of the analysis window is saved or set aside first, or the program stays
    if (m_analysisWindow && !m_analysisWindow->maySetAside()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}
