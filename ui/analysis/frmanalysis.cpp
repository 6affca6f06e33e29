#include "ui/analysis/frmanalysis.h"

#include "ui_frmanalysis.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/selection.h"
#include "io/beamfile.h"
#include "ui/analysis/beamdrawing.h"
#include "ui/analysis/beameditor.h"
#include "ui/analysis/checkgroup.h"
#include "ui/analysis/combinationresults.h"
#include "ui/analysis/curves.h"
#include "ui/analysis/resultsummary.h"
#include "ui/analysis/sectionselection.h"
#include "ui/common/inputrules.h"
#include "ui/common/messagebox.h"
#include "ui/common/preferences.h"
#include "ui/common/settingsmenu.h"
#include "ui/common/shortcuts.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QUndoStack>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <new>

namespace {

// Beams of this many supports and loads and more take longer than a frame to solve and check
// (about 12 ms at 1,000 on this machine's benchmark), so they are solved off the window's thread.
constexpr std::size_t BackgroundSolveSize = 1000;

// The analysis, or why there is none when the memory runs out: never an abort.
BeamAnalysis Analysed(const CalculationRecord &record, const AnalysisSettings &settings)
{
    try {
        return AnalyseBeam(record, settings);
    } catch (const std::bad_alloc &) {
        BeamAnalysis none;
        none.digits = record.input.digits;
        none.message = Messages::OutOfMemory();
        return none;
    }
}

} // namespace

namespace {

// How faint the curves are drawn while they are of inputs since changed.
constexpr qreal StaleOpacity = 0.35;

QStringList FigureFilters()
{
    return {frmAnalysis::tr("PNG 画像 (*.png)"), frmAnalysis::tr("SVG 画像 (*.svg)")};
}

} // namespace

// A chart that reports the x under the mouse.
class CurveView : public QChartView {
public:
    CurveView(std::function<void(double)> moved, QWidget *parent)
        : QChartView(parent)
        , m_moved(std::move(moved))
    {
        viewport()->setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
        setMinimumHeight(80); // four of them beside the check on a 768-pixel screen
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        if (chart()->plotArea().contains(inChart) && !chart()->series().isEmpty())
            m_moved(chart()->mapToValue(inChart).x());
        QChartView::mouseMoveEvent(event);
    }

private:
    std::function<void(double)> m_moved;
};

// Keeps a column that scrolls up and down only as wide as what it holds needs, which changes as
// the check shows more or fewer rows and longer or shorter values.
class ColumnWidth : public QObject {
public:
    explicit ColumnWidth(QScrollArea *area)
        : QObject(area)
        , m_area(area)
    {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->widget()->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    void fit()
    {
        m_area->setMinimumWidth(m_area->widget()->minimumSizeHint().width()
            + m_area->verticalScrollBar()->sizeHint().width());
    }

    QScrollArea *m_area;
};

frmAnalysis::frmAnalysis(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::frmAnalysis>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::Window);
    for (size_t i = 0; i < m_views.size(); ++i) {
        // the chart reports x in its axis's units, which a long span scales by 10ⁿ
        m_views[i] = new CurveView(
            [this](double value) {
                if (m_drawn.solution)
                    showCrosshair(value / ChartXScale(m_drawn.solution->beam().span));
            },
            m_ui->Plots);
        m_views[i]->setObjectName(QStringLiteral("Plot%1").arg(i + 1));
        m_views[i]->setAccessibleName(Curves()[i].title);
        // two by two: each curve twice the height of a column of four, as a laptop needs
        m_ui->LayoutPlots->addWidget(m_views[i], int(i / 2), int(i % 2));
    }
    m_editor = new BeamEditor(m_ui->PageAnalysis);
    m_editor->setObjectName(QStringLiteral("BeamEditor"));
    // The loads, their cases, the results by combination and the values take turns in one
    // place, chosen by tabs in the menu bar's row, so that the curves and the check keep their
    // height on a small screen.
    auto *beamPages = new QStackedWidget(m_ui->PageAnalysis);
    beamPages->setObjectName(QStringLiteral("PagesBeam"));
    m_results = new CombinationResults(beamPages);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabsBeam"));
    m_tabs->setDrawBase(false);
    // the values (the largest, at x, the export) last, as the summary shows the largest
    m_ui->LayoutAnalysis->removeWidget(m_ui->ValuesArea);
    for (QWidget *page : {static_cast<QWidget *>(m_editor), m_editor->loadingGroup(),
             static_cast<QWidget *>(m_results), static_cast<QWidget *>(m_ui->ValuesArea)}) {
        beamPages->addWidget(page);
        m_tabs->addTab(QString());
    }
    connect(m_tabs, &QTabBar::currentChanged, beamPages, &QStackedWidget::setCurrentIndex);
    m_ui->LayoutEditor->addWidget(beamPages, 5);
    connect(m_results, &CombinationResults::chosen, this, &frmAnalysis::Results_Choose);
    // what the curves draw, in the row of the crosshair's values above them
    m_curves = new QComboBox(m_ui->PageAnalysis);
    m_curves->setObjectName(QStringLiteral("ComboCurves"));
    m_curves->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_curvesCaption = new QLabel(m_ui->PageAnalysis);
    m_curvesCaption->setBuddy(m_curves);
    auto *curvesRow = new QHBoxLayout;
    curvesRow->addWidget(m_curvesCaption);
    curvesRow->addWidget(m_curves);
    m_ui->LayoutCurves->removeWidget(m_ui->LabelReadout);
    // the values run on beyond a narrow window rather than widen it
    m_ui->LabelReadout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    curvesRow->addWidget(m_ui->LabelReadout, 1);
    m_ui->LayoutCurves->insertLayout(0, curvesRow);
    // another choice draws the curves again; nothing is solved anew
    connect(m_curves, &QComboBox::activated, this, [this] {
        drawCurves();
        showPoint();
    });
    m_drawing = new BeamDrawing(m_ui->PageAnalysis);
    // L, E and I beside the beam they give, above its curves: the height goes to the curves
    auto *beamRow = new QHBoxLayout;
    beamRow->addWidget(m_drawing, 1);
    beamRow->addWidget(m_editor->properties(), 1);
    m_ui->LayoutCurves->insertLayout(0, beamRow);
    m_ui->LayoutCurves->setStretchFactor(m_ui->Plots, 1); // the drawing at its least
    m_linked = new QCheckBox(m_ui->PageAnalysis);
    m_linked->setObjectName(QStringLiteral("CheckLinked"));
    m_linked->setChecked(true);
    m_linked->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // only its text is a hit
    // The check has a column of its own, its verdict and ratios at the top; the rest of it and of
    // the values scroll within their columns, so that the window fits a small screen.
    auto *checkArea = new QScrollArea(m_ui->PageAnalysis);
    checkArea->setObjectName(QStringLiteral("CheckArea"));
    checkArea->setWidgetResizable(true);
    checkArea->setFrameShape(QFrame::NoFrame);
    // the strength check, where no allowable-stress check applies, in the check's place
    auto *checks = new QWidget(checkArea);
    auto *checksLayout = new QVBoxLayout(checks);
    checksLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->LayoutValues->removeWidget(m_ui->FrameStrength);
    checksLayout->addWidget(m_ui->FrameStrength);
    m_checkGroup = new CheckGroup(checks);
    checksLayout->addWidget(m_checkGroup);
    m_checkGroup->setObjectName(QStringLiteral("CheckGroup"));
    checkArea->setWidget(checks);
    m_checkArea = checkArea;
    // The check below the tables, its verdict and ratios in sight, while the curves have the
    // whole height beside them.
    m_ui->LayoutEditor->addWidget(checkArea, 4);
    for (QScrollArea *area : {m_ui->ValuesArea, checkArea})
        new ColumnWidth(area);
    // The summary above everything; below it the tables over the check, and beside them the
    // beam and its curves, which take the width the tables leave.
    m_summary = new ResultSummary(m_ui->PageAnalysis);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_ui->LayoutPage->insertWidget(0, m_summary);
    // its own height at most, so that a tall window gives the rest to the tables and curves
    m_summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_ui->LayoutPage->setStretchFactor(m_ui->SplitterPage, 1);
    m_ui->SplitterPage->setStretchFactor(0, 0);
    m_ui->SplitterPage->setStretchFactor(1, 1);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    m_status->setSizeGripEnabled(false);
    layout()->addWidget(m_status);
    m_status->addPermanentWidget(m_linked); // in sight whichever tab is chosen
    auto *faint = new QGraphicsOpacityEffect(m_ui->Plots);
    faint->setOpacity(StaleOpacity);
    faint->setEnabled(false);
    m_ui->Plots->setGraphicsEffect(faint);
    connect(m_checkGroup, &CheckGroup::settingsEdited, this, &frmAnalysis::CheckGroup_Edit);
    connect(m_editor, &BeamEditor::changed, this, &frmAnalysis::solveDraft);
    connect(m_editor, &BeamEditor::edited, this, &frmAnalysis::Editor_Edit);
    connect(m_linked, &QCheckBox::toggled, this, &frmAnalysis::CheckLinked_Toggle);

    // Ctrl+Z undoes the beam's edits, Ctrl+Y and Ctrl+Shift+Z redo them; a box with the focus
    // undoes its own typing first, which is an edit of the beam too. Each key is claimed once:
    // the platform's redo is one of the two on most systems, and a key listed twice is ambiguous
    // and does nothing.
    // Own actions rather than the stack's, whose captions would keep the language they were made
    // in.
    QUndoStack *stack = m_editor->undoStack();
    QAction *undo = m_undo = new QAction(this);
    undo->setObjectName(QStringLiteral("UndoEdit"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, stack, &QUndoStack::undo);
    QAction *redo = m_redo = new QAction(this);
    redo->setObjectName(QStringLiteral("RedoEdit"));
    connect(redo, &QAction::triggered, stack, &QUndoStack::redo);
    for (const auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, changed, this, &frmAnalysis::relabelUndo);
    for (const auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(stack, changed, this, &frmAnalysis::relabelUndo);
    redo->setShortcuts(KeysWith(QKeySequence::Redo,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    addActions({undo, redo});

    for (int i = 0; i < int(FigureChoices().size()); ++i)
        m_ui->ComboFigure->addItem(QString(), i);

    // Ctrl+C copies the values wherever the focus is, except in a box, which copies its own.
    auto *copy = new QAction(this);
    copy->setObjectName(QStringLiteral("CopyValues"));
    copy->setShortcut(QKeySequence::Copy);
    addAction(copy);

    // 編集: the same commands as the keys, and the rows of the table last in use, whose own
    // Insert and Delete keys stay the table's
    QMenuBar *bar = createFileMenu();
    QMenu *edit = m_editMenu = bar->addMenu(QString());
    edit->setObjectName(QStringLiteral("MenuEdit"));
    edit->addActions({undo, redo});
    edit->addSeparator();
    QAction *addRow = edit->addAction(QString());
    addRow->setObjectName(QStringLiteral("MenuAddRow"));
    connect(addRow, &QAction::triggered, m_editor, &BeamEditor::addRowToCurrent);
    QAction *removeRow = edit->addAction(QString());
    removeRow->setObjectName(QStringLiteral("MenuRemoveRow"));
    connect(removeRow, &QAction::triggered, m_editor, &BeamEditor::removeRowFromCurrent);
    edit->addSeparator();
    edit->addAction(copy);
    edit->addSeparator();
    QAction *selectSection = edit->addAction(QString());
    selectSection->setObjectName(QStringLiteral("MenuSelectSection"));
    connect(selectSection, &QAction::triggered, this, &frmAnalysis::MenuSelectSection_Click);
    AddSettingsMenu(bar);
    bar->setCornerWidget(m_tabs);
    connect(copy, &QAction::triggered, this, &frmAnalysis::CommandCopy_Click);
    connect(m_ui->CommandCopy, &QPushButton::clicked, this, &frmAnalysis::CommandCopy_Click);
    connect(m_ui->CommandSaveFigure, &QPushButton::clicked, this,
        &frmAnalysis::CommandSaveFigure_Click);
    connect(m_ui->TextSectionModulus, &QLineEdit::textEdited, this,
        &frmAnalysis::TextSectionModulus_Change);
    connect(m_ui->TextStrength, &QLineEdit::textEdited, this, &frmAnalysis::TextStrength_Change);
    connect(
        m_ui->TextLimitRatio, &QLineEdit::textEdited, this, &frmAnalysis::TextLimitRatio_Change);
    connect(m_ui->TextPosition, &QLineEdit::textEdited, this, &frmAnalysis::TextPosition_Change);
    m_units = Preferences::instance().unitSet();
    connect(&Preferences::instance(), &Preferences::unitsChanged, this, &frmAnalysis::showUnits);
    ApplyInputRules(this);
    relabel();
    showEmpty(Messages::NotCalculatedYet());
}

frmAnalysis::~frmAnalysis()
{
    // the stack, deleted with the editor after this window's own part is gone, signals as it
    // clears
    m_editor->undoStack()->disconnect(this);
}

void frmAnalysis::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        relabel();
        // the core's texts (the check's rows, the verdicts) are made anew in the new language
        if (m_record)
            solveDraft();
    }
    QWidget::changeEvent(event);
}

void frmAnalysis::relabel()
{
    m_linked->setText(tr("メインウィンドウの計算に連動"));
    m_tabs->setAccessibleName(Messages::BeamTabs());
    const QString tabs[] {
        Messages::LoadsTab(), Messages::LoadingGroupTitle(), Messages::ResultsTitle(), tr("値")};
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabText(i, tabs[i]);
    m_curves->setAccessibleName(Messages::CurvesCaption());
    m_curvesCaption->setText(Messages::CurvesCaption());
    for (std::size_t i = 0; i < m_views.size(); ++i)
        m_views[i]->setAccessibleName(Curves()[i].title);
    for (int i = 0; i < m_ui->ComboFigure->count(); ++i)
        m_ui->ComboFigure->setItemText(i, LabelOf(FigureChoices()[std::size_t(i)]));
    m_editMenu->setTitle(Messages::EditMenu());
    findChild<QAction *>(QStringLiteral("MenuAddRow"))->setText(Messages::AddRowCommand());
    findChild<QAction *>(QStringLiteral("MenuRemoveRow"))->setText(Messages::RemoveRowCommand());
    findChild<QAction *>(QStringLiteral("CopyValues"))->setText(Messages::CopyValuesCommand());
    findChild<QAction *>(QStringLiteral("MenuSelectSection"))
        ->setText(Messages::MenuSelectSection());
    relabelFileMenu();
    relabelUndo();
    relabelUnits();
    if (m_figureDialog)
        m_figureDialog->setNameFilters(FigureFilters());
    if (m_record && m_record->loading)
        showCurveChoices();
    showTitle();
    showStale();
}

// The main window's results went stale or fresh again; a window showing its run follows it.
void frmAnalysis::setResultsStale(bool stale)
{
    m_stale = stale;
    showStale();
}

// "元に戻す 値を変更": the command the key would undo or redo, in the language in use.
void frmAnalysis::relabelUndo()
{
    const QUndoStack *stack = m_editor->undoStack();
    const auto caption = [](const QString &command, const QString &text) {
        return text.isEmpty() ? command : command + u' ' + text;
    };
    m_undo->setText(caption(Messages::UndoCommand(), stack->undoText()));
    m_undo->setEnabled(stack->canUndo());
    m_redo->setText(caption(Messages::RedoCommand(), stack->redoText()));
    m_redo->setEnabled(stack->canRedo());
}

// Each value's unit beside its box; the slope stays in degrees.
void frmAnalysis::relabelUnits()
{
    const std::pair<QLabel *, Quantity> labels[] {
        {m_ui->LabelUnitShear, Quantity::Force},
        {m_ui->LabelUnitMoment, Quantity::Moment},
        {m_ui->LabelUnitMomentPosition, Quantity::Length},
        {m_ui->LabelUnitSectionModulus, Quantity::SectionModulus},
        {m_ui->LabelUnitStress, Quantity::Stress},
        {m_ui->LabelUnitStrength, Quantity::Stress},
        {m_ui->LabelUnitAllowable, Quantity::Length},
        {m_ui->LabelUnitPosition, Quantity::Length},
        {m_ui->LabelUnitPointDeflection, Quantity::Length},
        {m_ui->LabelUnitPointShear, Quantity::Force},
        {m_ui->LabelUnitPointMoment, Quantity::Moment},
    };
    for (const auto &[label, quantity] : labels)
        label->setText(m_units.of(quantity).symbol);
}

// A typed value stays the same value: its text is converted into the new unit.
void frmAnalysis::showUnits()
{
    const UnitSet &units = Preferences::instance().unitSet();
    const auto convert = [&](QLineEdit *box, Quantity quantity) {
        const auto read = ReadIn(box->text(), quantity, m_units.of(quantity));
        if (const double *value = std::get_if<double>(&read))
            box->setText(NumberText::fromDouble(FromCore(*value, units.of(quantity))));
    };
    if (m_settings.sectionModulus && !m_ui->TextSectionModulus->isReadOnly())
        convert(m_ui->TextSectionModulus, Quantity::SectionModulus);
    if (m_settings.strength)
        convert(m_ui->TextStrength, Quantity::Stress);
    const QString position = m_ui->TextPosition->text();
    const auto read = ReadIn(position, Quantity::Length, m_units.of(Quantity::Length));
    if (const double *x = std::get_if<double>(&read)) {
        const bool kept = position == m_convertedPosition.text;
        convert(m_ui->TextPosition, Quantity::Length);
        m_convertedPosition = {m_ui->TextPosition->text(), kept ? m_convertedPosition.x : *x};
    }
    m_units = units;
    relabelUnits();
    if (!m_record)
        return; // the empty page shows no values
    showValues();
    showPoint();
    if (m_crosshairX)
        showCrosshair(*m_crosshairX);
}

// The results greyed, the tables not: the user edits on, and runs again.
void frmAnalysis::showStale()
{
    // only the main window's run goes stale: a beam of the window's own is solved at every edit
    const bool stale = m_stale && m_linked->isChecked();
    for (QWidget *results : {static_cast<QWidget *>(m_summary), m_checkArea,
             static_cast<QWidget *>(m_results), m_ui->Plots, static_cast<QWidget *>(m_drawing),
             static_cast<QWidget *>(m_ui->FrameValues), static_cast<QWidget *>(m_ui->FramePoint)})
        results->setEnabled(!stale);
    m_ui->Plots->graphicsEffect()->setEnabled(stale);
    if (stale)
        m_status->showMessage(Messages::ResultsStale());
    else
        m_status->clearMessage();
}

void frmAnalysis::showCalculation(
    const std::optional<CalculationRecord> &record, const QString &reason)
{
    m_main = record;
    m_mainReason = reason;
    if (m_linked->isChecked())
        showMain();
}

void frmAnalysis::showMain()
{
    if (!m_main) {
        showEmpty(m_mainReason);
        return;
    }
    m_record = m_main;
    startSettings({});
    const CaseLoads loading = LoadingOfRecord(*m_main);
    m_ui->Pages->setCurrentWidget(m_ui->PageAnalysis);
    // The editable boxes start from the defaults, which showValues puts; only a typed I leaves Z
    // to the user.
    m_ui->TextSectionModulus->setReadOnly(m_record->section && SectionModulus(*m_record->section));
    loadBeam(m_main->beam, loading);
    showTitle();
}

// A beam of the record into the tables, with no history to undo.
void frmAnalysis::loadBeam(const Beam &beam, const CaseLoads &loading)
{
    const BeamDraft draft = DraftOf(beam, loading);
    const DraftBeam read = ReadDraft(draft);
    m_loaded = {beam, loading, read.beam, read.loading};
    m_editor->setDigits(m_record->input.digits);
    m_editor->load(draft);
}

// Every change of the beam, typed, undone or loaded: solved again at once.
void frmAnalysis::solveDraft()
{
    if (!m_record)
        return;
    const DraftBeam read = ReadDraft(m_editor->draft());
    m_editor->mark(read.fault);
    // The sheet and the beam file take the beam as the tables give it, faults and all.
    const bool loaded = read.beam == m_loaded.readBeam && read.loading == m_loaded.readLoading;
    m_record->beam = loaded ? m_loaded.beam : read.beam;
    m_record->loading = loaded ? m_loaded.loading : read.loading;
    m_editor->setDefaultCombinations(
        DefaultCombinations(*m_record->loading, m_settings.check.term));
    if (read.fault) {
        showUnsolved(faultText(read));
        return;
    }
    const quint64 number = ++m_solveNumber;
    const Beam &beam = m_record->beam;
    if (beam.supports.size() + beam.loads.size() < BackgroundSolveSize) {
        showAnalysis(Analysed(*m_record, m_settings));
        return;
    }
    m_ui->LabelMessage->setText(Messages::Solving());
    if (!m_solving) {
        m_solving = new QFutureWatcher<BeamAnalysis>(this);
        connect(m_solving, &QFutureWatcher<BeamAnalysis>::finished, this, [this] {
            if (m_solvingFor == m_solveNumber)
                showAnalysis(m_solving->result());
        });
    }
    m_solvingFor = number;
    m_solving->setFuture(QtConcurrent::run(Analysed, *m_record, m_settings));
}

// A fault as the tables and boxes name it; the beam file and the command line keep its path.
QString frmAnalysis::faultText(const DraftBeam &read) const
{
    return m_editor->faultText(*read.fault);
}

void frmAnalysis::showAnalysis(BeamAnalysis analysis)
{
    m_analysis = std::move(analysis);
    if (!m_analysis.solution) {
        showUnsolved(m_analysis.message);
        return;
    }
    showCurveChoices();
    drawCurves();
    showValues();
    showPoint();
}

// The beam in the tables stays; nothing of an earlier solution does.
void frmAnalysis::showUnsolved(QString reason)
{
    m_analysis = {};
    m_analysis.digits = m_record->input.digits;
    m_analysis.message = reason;
    showCurveChoices();
    drawCurves();
    showValues();
    showPoint();
}

void frmAnalysis::showTitle()
{
    if (!m_record)
        setWindowTitle(tr("梁の解析"));
    else if (m_linked->isChecked())
        setWindowTitle(tr("梁の解析 — メインウィンドウの計算"));
    else if (!m_beamPath.isEmpty())
        setWindowTitle(tr("梁の解析 — %1").arg(QFileInfo(m_beamPath).fileName()));
    else
        setWindowTitle(tr("梁の解析 — 編集した梁"));
}

// Nothing of an earlier beam stays behind, not even in a box the user cannot see.
void frmAnalysis::showEmpty(QString reason)
{
    m_record.reset();
    m_editor->load({});
    m_analysis = {};
    m_pointMessage.clear();
    m_convertedPosition = {};
    m_drawn = {};
    m_drawing->setBeam(std::nullopt, 0);
    m_results->showResults(m_analysis);
    m_summary->showResults(m_analysis);
    m_curves->clear();
    // The check's boxes start from the defaults, which setSettings puts as not typed: clearing
    // them would count as typing them empty.
    for (QLineEdit *box : m_ui->PageAnalysis->findChildren<QLineEdit *>()) {
        if (!m_checkGroup->isAncestorOf(box))
            box->clear();
    }
    startSettings({});
    m_checkGroup->showCheck(m_analysis);
    m_ui->LabelReadout->clear();
    m_ui->LabelMessage->clear();
    m_ui->LabelEmpty->setText(reason);
    m_ui->Pages->setCurrentWidget(m_ui->PageEmpty);
    showTitle();
}

// "組合せ", each case and "包絡線", the kind as each entry's data; the one chosen stays while the
// beam has it.
void frmAnalysis::showCurveChoices()
{
    const auto entry = [](CurveChoice::Kind kind, const QString &label) {
        return std::pair {label, int(kind)};
    };
    QList<std::pair<QString, int>> choices {
        entry(CurveChoice::Kind::Combination, Messages::CurveCombination())};
    for (const LoadCase &c : m_record->loading ? m_record->loading->cases : DefaultCases())
        choices << entry(CurveChoice::Kind::Case, c.name);
    choices << entry(CurveChoice::Kind::Envelope, Messages::CurveEnvelope());
    QList<std::pair<QString, int>> shown;
    for (int i = 0; i < m_curves->count(); ++i)
        shown << std::pair {m_curves->itemText(i), m_curves->itemData(i).toInt()};
    if (shown == choices)
        return;
    const CurveChoice chosen = curveChoice();
    const QSignalBlocker blocker(m_curves);
    m_curves->clear();
    int current = 0;
    for (const auto &[label, kind] : choices) {
        if (kind == int(chosen.kind)
            && (chosen.kind != CurveChoice::Kind::Case || label == chosen.loadCase))
            current = m_curves->count();
        m_curves->addItem(label, kind);
    }
    m_curves->setCurrentIndex(current);
}

CurveChoice frmAnalysis::curveChoice() const
{
    if (m_curves->currentIndex() < 0)
        return {};
    const auto kind = CurveChoice::Kind(m_curves->currentData().toInt());
    return {kind, kind == CurveChoice::Kind::Case ? m_curves->currentText() : QString()};
}

// The charts are made once and refilled: making them anew would take most of a frame.
void frmAnalysis::drawCurves()
{
    m_drawn = CurvesOf(m_analysis, curveChoice());
    m_drawing->setBeam(
        m_drawn.solution ? std::optional(m_drawn.solution->beam()) : std::nullopt, m_drawn.digits);
    for (size_t i = 0; i < m_views.size(); ++i) {
        const Curve curve = Curves()[i].curve;
        if (m_crosshairs[i]) {
            FillCurveChart(m_views[i]->chart(), curve, m_drawn);
            m_crosshairs[i]->clear();
            // Laid out now rather than on a posted request: each scene then hands its view one
            // finished picture, instead of one before its layout and one after, each of which
            // paints the window.
            m_views[i]->chart()->layout()->activate();
            continue;
        }
        QChart *old = m_views[i]->chart();
        QChart *chart = MakeCurveChart(curve, m_drawn);
        auto *crosshair = new QLineSeries;
        crosshair->setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        chart->addSeries(crosshair);
        for (QAbstractAxis *axis : chart->axes())
            crosshair->attachAxis(axis);
        m_crosshairs[i] = crosshair;
        m_views[i]->setChart(chart);
        delete old; // the view gives up a chart it no longer shows
    }
    m_ui->LabelReadout->clear();
    m_crosshairX.reset();
}

// The core's values in the units in use; a value the core could not show stays empty.
void frmAnalysis::showValues()
{
    const AnalysisTexts &t = m_analysis.texts;
    const BeamExtremes &e = m_analysis.extremes;
    ShownTexts shown(m_analysis.digits);
    const auto in = [&](std::optional<double> value, Quantity quantity) {
        return value ? shown(*value, m_units.of(quantity)) : QString();
    };
    const auto shownBy = [](const QString &core, std::optional<double> value) {
        return core.isEmpty() ? std::nullopt : value;
    };
    const std::pair<QLineEdit *, QString> displays[] {
        {m_ui->TextShear, in(shownBy(t.shear, e.shear.value), Quantity::Force)},
        {m_ui->TextMoment, in(shownBy(t.moment, e.moment.value), Quantity::Moment)},
        {m_ui->TextMomentPosition,
            t.momentPosition.isEmpty()
                ? QString()
                : PlacesText(e.places.moment, e.moment, shown, m_units.of(Quantity::Length))},
        {m_ui->TextSlope, t.slope},
        {m_ui->TextStress, in(m_analysis.stress, Quantity::Stress)},
        {m_ui->TextSafety, t.safety},
        {m_ui->TextAllowable, in(m_analysis.allowableDeflection, Quantity::Length)},
        {m_ui->TextVerdict, t.verdict},
    };
    for (const auto &[box, text] : displays)
        box->setText(text);
    // A box not typed into shows the default in use, which follows the beam (L/250 for a
    // cantilever only) and the material; a section's Z is never typed.
    if (!m_settings.sectionModulus || m_ui->TextSectionModulus->isReadOnly())
        m_ui->TextSectionModulus->setText(in(m_analysis.sectionModulus, Quantity::SectionModulus));
    if (!m_settings.strength)
        m_ui->TextStrength->setText(in(m_analysis.strength, Quantity::Stress));
    // the core names a value it could not show itself
    m_valuesMessage = m_analysis.outOfRange ? QString() : shown.message();
    if (!m_settings.limitRatio)
        m_ui->TextLimitRatio->setText(t.limitRatio);
    // The allowable-stress check, where it applies, gives the one verdict; elsewhere the beam is
    // judged against the material's strength, under a title that says it is no such check.
    const MemberCheck &check = m_analysis.member.check;
    m_ui->FrameStrength->setVisible(!(m_analysis.solution && check.ok() && check.allowableStress));
    m_checkGroup->showCheck(m_analysis);
    m_results->showResults(m_analysis);
    m_summary->showResults(m_analysis);
    showMessages();
}

void frmAnalysis::showPoint()
{
    const QString x = m_ui->TextPosition->text();
    const PointQuery query = !x.trimmed().isEmpty() && x == m_convertedPosition.text
        ? QueryPoint(m_drawn, m_convertedPosition.x, m_units)
        : QueryPoint(m_drawn, x, m_units);
    m_ui->TextPointDeflection->setText(query.deflection);
    m_ui->TextPointSlope->setText(query.slope);
    m_ui->TextPointShear->setText(query.shear);
    m_ui->TextPointMoment->setText(query.moment);
    m_pointMessage = query.message;
    showMessages();
}

void frmAnalysis::showMessages()
{
    QStringList messages {m_analysis.message, m_valuesMessage,
        m_analysis.largeDeflection ? Messages::LargeDeflection() : QString(),
        m_analysis.patternMessage, m_results->message(), m_pointMessage};
    messages.removeAll(QString());
    m_ui->LabelMessage->setText(messages.join(QLatin1Char('\n')));
}

void frmAnalysis::showCrosshair(double x)
{
    if (!m_drawn.solution)
        return;
    const double span = m_drawn.solution->beam().span;
    x = std::clamp(x, 0.0, span);
    m_crosshairX = x;
    const double onAxis = x * ChartXScale(span);
    for (size_t i = 0; i < m_views.size(); ++i) {
        const auto *y
            = qobject_cast<QValueAxis *>(m_views[i]->chart()->axes(Qt::Vertical).value(0));
        if (y && m_crosshairs[i])
            m_crosshairs[i]->replace({{onAxis, y->min()}, {onAxis, y->max()}});
    }
    // A value that cannot be shown is left out, and the readout says why.
    const PointQuery at = PointTexts(*m_drawn.solution, x, m_drawn.digits, m_units);
    // in the units in use, as the boxes beside show them
    const QString &length = m_units.of(Quantity::Length).symbol;
    const std::tuple<QString, QString, QString> values[] {
        {QStringLiteral("x"),
            ShownIn(x, m_units.of(Quantity::Length), m_drawn.digits).value_or(QString()), length},
        {QStringLiteral("y"), at.deflection, length},
        {QStringLiteral("θ"), at.slope, QStringLiteral("°")},
        {QStringLiteral("V"), at.shear, m_units.of(Quantity::Force).symbol},
        {QStringLiteral("M"), at.moment, m_units.of(Quantity::Moment).symbol}};
    QStringList parts;
    for (const auto &[name, text, unit] : values) {
        if (!text.isEmpty())
            parts << QStringLiteral("%1 = %2 %3").arg(name, text, unit);
    }
    if (!at.message.isEmpty())
        parts << at.message;
    m_ui->LabelReadout->setText(parts.join(QStringLiteral("　　")));
}

// The rows shown as a spreadsheet takes them, name, value and unit: the largest values, the
// verdict (the check's, or the strength check's with its rows), the values at x.
QString frmAnalysis::valuesText() const
{
    QString text;
    const auto line = [&text](const QString &name, const QString &value, const QString &unit) {
        text += QStringList {name, value, unit}.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    const auto rows = [&line](const QGridLayout *grid) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            const auto cell
                = [&](int column) { return grid->itemAtPosition(row, column)->widget(); };
            line(qobject_cast<QLabel *>(cell(0))->text(),
                qobject_cast<QLineEdit *>(cell(1))->text(),
                qobject_cast<QLabel *>(cell(2))->text());
        }
    };
    rows(m_ui->GridValues);
    if (m_ui->FrameStrength->isHidden())
        line(m_ui->LabelNameVerdict->text(), m_checkGroup->verdict(), QString());
    else
        rows(m_ui->GridStrength);
    rows(m_ui->GridPoint);
    return text + m_summary->valuesText();
}

QFileDialog *frmAnalysis::figureDialog()
{
    if (!m_figureDialog) {
        m_figureDialog = new QFileDialog(this);
        m_figureDialog->setDirectory(startFolder());
        m_figureDialog->setObjectName(QStringLiteral("FigureDialog"));
        m_figureDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_figureDialog->setOption(QFileDialog::DontConfirmOverwrite); // the window asks
        m_figureDialog->setNameFilters(FigureFilters());
        m_figureDialog->setDefaultSuffix(QStringLiteral("png"));
        // A name without a suffix takes that of the chosen type.
        connect(m_figureDialog, &QFileDialog::filterSelected, m_figureDialog,
            [dialog = m_figureDialog](const QString &filter) {
                dialog->setDefaultSuffix(dialog->nameFilters().indexOf(filter) == 1
                        ? QStringLiteral("svg")
                        : QStringLiteral("png"));
            });
    }
    return m_figureDialog;
}

// The checks again with the boxes as typed; the curves change only with the combination shown.
void frmAnalysis::recheck()
{
    if (!m_record || !m_analysis.solution)
        return;
    const auto shown
        = [this] { return m_analysis.combinations[std::size_t(m_analysis.shown)].combination; };
    const Combination before = shown();
    CheckBeam(m_analysis, *m_record, m_settings);
    if (shown() != before) {
        drawCurves();
        showPoint();
    }
    showValues();
}

// Settings belong to the beam they were typed for: each new beam starts from its own.
void frmAnalysis::startSettings(const AnalysisSettings &settings)
{
    m_settings = settings;
    m_checkGroup->setSettings(settings.check);
}

// The term chosen names the defaults of a beam of G and P alone, "長期" or "短期".
void frmAnalysis::CheckGroup_Edit()
{
    m_settings.check = m_checkGroup->settings();
    if (m_record && m_record->loading)
        m_editor->setDefaultCombinations(
            DefaultCombinations(*m_record->loading, m_settings.check.term));
    recheck();
}

void frmAnalysis::Results_Choose(const QString &combination)
{
    m_settings.combination = combination;
    recheck();
}

namespace {

// A typed value as the analysis reads it, in the core's unit; a text refused gives none, which
// the analysis names.
QString CoreText(const QString &text, Quantity quantity, const Unit &unit)
{
    const auto read = ReadIn(text, quantity, unit);
    const double *value = std::get_if<double>(&read);
    return value ? NumberText::fromDouble(*value) : QString();
}

} // namespace

void frmAnalysis::TextSectionModulus_Change(const QString &text)
{
    m_settings.sectionModulus
        = CoreText(text, Quantity::SectionModulus, m_units.of(Quantity::SectionModulus));
    recheck();
}

void frmAnalysis::TextStrength_Change(const QString &text)
{
    m_settings.strength = CoreText(text, Quantity::Stress, m_units.of(Quantity::Stress));
    recheck();
}

void frmAnalysis::TextLimitRatio_Change(const QString &text)
{
    m_settings.limitRatio = text;
    recheck();
}

void frmAnalysis::TextPosition_Change()
{
    showPoint();
}

void frmAnalysis::CheckLinked_Toggle(bool linked)
{
    // following the main window again replaces the edited beam
    if (linked && !maySetAside()) {
        const QSignalBlocker blocker(m_linked);
        m_linked->setChecked(false);
        return;
    }
    if (linked) {
        m_beamPath.clear();
        showMain();
    }
    showTitle();
    showStale();
}

// The first edit of the main window's beam makes it the window's own.
void frmAnalysis::Editor_Edit()
{
    if (m_linked->isChecked()) {
        const QSignalBlocker blocker(m_linked);
        m_linked->setChecked(false);
    }
    showTitle();
    showStale();
}

void frmAnalysis::CommandSaveFigure_Click()
{
    const int chosen = m_ui->ComboFigure->currentData().toInt();
    const FigureChoice *choice
        = m_ui->ComboFigure->currentIndex() >= 0 ? &FigureChoices()[std::size_t(chosen)] : nullptr;
    QFileDialog *dialog = figureDialog();
    if (!choice || !m_analysis.solution || dialog->exec() != QDialog::Accepted
        || dialog->selectedFiles().isEmpty())
        return;
    const QString path = dialog->selectedFiles().constFirst();
    if (!MayWrite(this, path, Messages::FigureNotSaved()))
        return;
    const QString reason = SaveCurves(path, m_drawn, choice->curves);
    if (!reason.isEmpty())
        ShowMessage(this, Messages::FigureNotSaved().arg(QDir::toNativeSeparators(path), reason));
}

void frmAnalysis::CommandCopy_Click()
{
    if (m_analysis.solution)
        QGuiApplication::clipboard()->setText(valuesText());
}

// The size chosen replaces the beam's section, its I and its self weight, as one step to undo.
void frmAnalysis::MenuSelectSection_Click()
{
    if (!m_record) {
        m_status->showMessage(Messages::SelectionNeedsBeam());
        return;
    }
    const std::optional<SectionResult> chosen = SelectSectionFor(this, *m_record, m_settings);
    if (!chosen)
        return;
    QUndoStack *stack = m_editor->undoStack();
    stack->beginMacro(Messages::SelectionApplied().arg(chosen->designation));
    stack->push(NewSectionStep(m_record->section, *chosen, [this](const auto &section) {
        if (!m_record)
            return;
        m_record->section = section;
        m_ui->TextSectionModulus->setReadOnly(section && SectionModulus(*section));
        solveDraft();
    }));
    m_editor->setEdit(WithSection(m_editor->draft(), *chosen));
    stack->endMacro();
}
