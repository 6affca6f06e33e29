#include "ui/batch/batchwindow.h"

#include "core/analysis.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/module1.h"
#include "io/resultfile.h"
#include "io/sheetcontents.h"
#include "ui/common/messagebox.h"
#include "ui/common/warning.h"

#include <QCollator>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

#include <array>

namespace {

enum Column {
    Mark,
    Section,
    Support,
    Spans,
    Governing,
    Bending,
    Shear,
    Deflection,
    Verdict,
    ColumnCount
};

// The row's beam in the list, which sorting leaves where it was.
constexpr int BeamRole = Qt::UserRole;
// The number a cell shows, so that it sorts as a number.
constexpr int NumberRole = Qt::UserRole + 1;

// Numbers by value, a cell without one after every number; texts as people order them, "B2"
// before "B10".
class ResultItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant mine = data(NumberRole);
        const QVariant theirs = other.data(NumberRole);
        if (mine.isValid() || theirs.isValid()) {
            if (mine.isValid() != theirs.isValid())
                return mine.isValid();
            return mine.toDouble() < theirs.toDouble();
        }
        return Collator().compare(text(), other.text()) < 0;
    }

private:
    // The language in use orders the texts; the C locale of a bare session would order by code.
    static const QCollator &Collator()
    {
        static const std::array<QCollator, 2> collators = [] {
            std::array<QCollator, 2> c {
                QCollator(QLocale(QLocale::Japanese)), QCollator(QLocale(QLocale::English))};
            for (QCollator &each : c)
                each.setNumericMode(true);
            return c;
        }();
        return collators[LanguageInUse() == Language::Japanese ? 0 : 1];
    }
};

QString ListFilter()
{
    return BatchWindow::tr("梁リスト (*.csv)");
}

QString SummaryFilter()
{
    return BatchWindow::tr("検定比一覧 (*.csv)");
}

QString SheetsFilter()
{
    return BatchWindow::tr("PDFファイル (*.pdf)");
}

} // namespace

BatchWindow::BatchWindow(QWidget *parent, std::function<QString()> startFolder,
    std::function<void(const BeamFile &)> open, SheetsWriter writeSheets)
    : QWidget(parent, Qt::Window)
    , m_startFolder(std::move(startFolder))
    , m_open(std::move(open))
    , m_writeSheets(std::move(writeSheets))
{
    setObjectName(QStringLiteral("BatchWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *listRow = new QHBoxLayout;
    m_openList = new QPushButton(this);
    m_openList->setObjectName(QStringLiteral("CommandOpenList"));
    m_listCaption = new QLabel(this);
    m_list = new QLabel(this);
    m_list->setObjectName(QStringLiteral("LabelList"));
    m_list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    listRow->addWidget(m_openList);
    listRow->addWidget(m_listCaption);
    listRow->addWidget(m_list, 1);
    layout->addLayout(listRow);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressChecking"));
    m_progress->hide();
    layout->addWidget(m_progress);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("TableResults"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_saveSummary = new QPushButton(this);
    m_saveSummary->setObjectName(QStringLiteral("CommandSaveSummary"));
    m_saveBeams = new QPushButton(this);
    m_saveBeams->setObjectName(QStringLiteral("CommandSaveBeams"));
    m_saveSheets = new QPushButton(this);
    m_saveSheets->setObjectName(QStringLiteral("CommandSaveSheets"));
    buttons->addWidget(m_saveSummary);
    buttons->addWidget(m_saveSheets);
    buttons->addWidget(m_saveBeams);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_checking = new QFutureWatcher<CheckedListBeam>(this);
    connect(m_checking, &QFutureWatcher<CheckedListBeam>::progressRangeChanged, m_progress,
        &QProgressBar::setRange);
    connect(m_checking, &QFutureWatcher<CheckedListBeam>::progressValueChanged, m_progress,
        &QProgressBar::setValue);
    connect(m_checking, &QFutureWatcher<CheckedListBeam>::finished, this,
        &BatchWindow::Checking_Finish);
    connect(m_openList, &QPushButton::clicked, this, &BatchWindow::chooseList);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { TableResults_DoubleClick(row); });
    connect(m_saveSummary, &QPushButton::clicked, this, &BatchWindow::CommandSaveSummary_Click);
    connect(m_saveBeams, &QPushButton::clicked, this, &BatchWindow::CommandSaveBeams_Click);
    connect(m_saveSheets, &QPushButton::clicked, this, &BatchWindow::CommandSaveSheets_Click);
    m_saveSummary->setEnabled(false);
    m_saveBeams->setEnabled(false);
    m_saveSheets->setEnabled(false);
    relabel();
    resize(1100, 640);
}

// A check still running is let finish on its worker, its answer unread.
BatchWindow::~BatchWindow()
{
    m_checking->disconnect(this);
    m_checking->cancel();
    m_checking->waitForFinished();
}

void BatchWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QWidget::changeEvent(event);
}

void BatchWindow::relabel()
{
    setWindowTitle(tr("一括検定"));
    m_openList->setText(tr("梁リストを開く..."));
    m_listCaption->setText(tr("梁リスト:"));
    m_list->setAccessibleName(tr("梁リスト"));
    m_progress->setAccessibleName(tr("検定の進み具合"));
    m_table->setAccessibleName(tr("検定結果"));
    m_table->setHorizontalHeaderLabels({tr("符号"), tr("断面"), tr("支持"), tr("スパン"),
        tr("支配組合せ"), tr("曲げ"), tr("せん断"), tr("たわみ (1/n)"), tr("判定")});
    m_saveSummary->setText(tr("一覧を保存..."));
    m_saveBeams->setText(tr("梁ファイルを保存..."));
    m_saveSheets->setText(tr("計算書を保存..."));
    if (m_listDialog)
        m_listDialog->setNameFilter(ListFilter());
    if (m_summaryDialog)
        m_summaryDialog->setNameFilter(SummaryFilter());
    if (m_sheetsDialog)
        m_sheetsDialog->setNameFilter(SheetsFilter());
    showResults(); // the verdicts in the language in use
}

QFileDialog *BatchWindow::dialog(QFileDialog *&kept, const char *name, const QString &filter)
{
    if (!kept) {
        kept = new QFileDialog(this);
        kept->setObjectName(QString::fromLatin1(name));
        kept->setDirectory(m_startFolder());
        kept->setOption(QFileDialog::DontConfirmOverwrite); // MayWrite asks
        if (!filter.isEmpty())
            kept->setNameFilter(filter);
    }
    return kept;
}

void BatchWindow::chooseList()
{
    if (m_checking->isRunning())
        return;
    QFileDialog *d = dialog(m_listDialog, "ListDialog", ListFilter());
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    if (d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty())
        checkList(d->selectedFiles().constFirst());
}

void BatchWindow::checkList(const QString &path)
{
    if (m_checking->isRunning())
        return;
    BeamListFile file = LoadBeamList(path);
    ListBeams list = file.error.isEmpty() ? ListBeamsOf(file) : ListBeams {{}, file.error};
    if (!list.error.isEmpty()) {
        ShowMessage(this, Messages::LoadFailed().arg(QDir::toNativeSeparators(path), list.error));
        return;
    }
    m_path = path;
    m_file = std::move(file);
    m_beams = std::move(list.beams);
    m_checked.clear();
    // a new list in its own order until a header is clicked
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setText(QDir::toNativeSeparators(path));
    showResults();
    m_openList->setEnabled(false);
    m_progress->setRange(0, int(m_beams.size()));
    m_progress->setValue(0);
    m_progress->show();
    // each beam alone on a worker; the results come back in the list's order
    m_checking->setFuture(QtConcurrent::mapped(m_beams, CheckListBeam));
}

void BatchWindow::Checking_Finish()
{
    const QList<CheckedListBeam> results = m_checking->future().results();
    m_checked.assign(results.begin(), results.end());
    m_progress->hide();
    m_openList->setEnabled(true);
    showResults();
}

// One row a beam, each value to the digits in use; a verdict only for a beam that was checked,
// otherwise why it was not.
void BatchWindow::showResults()
{
    const bool checked = !m_beams.empty() && m_checked.size() == m_beams.size();
    m_saveSummary->setEnabled(checked);
    m_saveBeams->setEnabled(checked);
    m_saveSheets->setEnabled(checked);
    m_table->setSortingEnabled(false);
    m_table->setRowCount(checked ? int(m_beams.size()) : 0);
    if (!checked)
        return;
    ShownTexts shown(Module1::DigitCount);
    for (int row = 0; row < int(m_beams.size()); ++row) {
        const ListBeam &b = m_beams[std::size_t(row)];
        const CheckedListBeam &c = m_checked[std::size_t(row)];
        const bool judged = c.reason.isEmpty();
        // δ/l shown as its n
        const std::optional<double> n = judged && c.deflection && *c.deflection > 0
            ? std::optional(1 / *c.deflection)
            : std::nullopt;
        const std::array<std::optional<double>, ColumnCount> numbers {std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, judged ? c.bending : std::nullopt,
            judged ? c.shear : std::nullopt, n, std::nullopt};
        std::array<QString, ColumnCount> texts {b.mark, c.section, b.support, b.spans,
            judged ? c.governing : QString(), shown(numbers[Bending]), shown(numbers[Shear]),
            n ? QStringLiteral("1/") + shown(*n) : QString(),
            !judged    ? c.reason
                : c.ok ? Messages::VerdictPasses()
                       : Messages::SelectionFails()};
        const bool failed = judged && !c.ok;
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new ResultItem(texts[std::size_t(column)]);
            item->setData(BeamRole, row);
            if (const std::optional<double> &number = numbers[std::size_t(column)]) {
                item->setData(NumberRole, *number);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (failed)
                item->setForeground(WarningColour());
            if (column == Verdict && !judged)
                item->setToolTip(c.reason);
            m_table->setItem(row, column, item);
        }
    }
    // once, not as each cell arrives, which a long list would wait for; then the user's to widen
    m_table->resizeColumnsToContents();
    m_table->setSortingEnabled(true);
}

void BatchWindow::TableResults_DoubleClick(int row)
{
    const std::size_t i = std::size_t(m_table->item(row, Mark)->data(BeamRole).toInt());
    if (m_checked[i].section.isEmpty()) {
        ShowMessage(
            this, Messages::ListBeamWithoutSection().arg(m_beams[i].line).arg(m_beams[i].mark));
        return;
    }
    m_open(ListBeamFile(m_beams[i], m_checked[i]));
}

void BatchWindow::CommandSaveSummary_Click()
{
    QFileDialog *d = dialog(m_summaryDialog, "SummaryDialog", SummaryFilter());
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const QString path = ResultFilePath(d->selectedFiles().constFirst());
    if (!MayWrite(this, path, Messages::SaveFailed()))
        return;
    if (const QString reason = SaveListSummary(path, m_beams, m_checked, m_file.encoding);
        !reason.isEmpty())
        ShowMessage(this, reason);
}

void BatchWindow::CommandSaveBeams_Click()
{
    const QString fault
        = ListMarksFault(m_beams, m_file.rows.front().headers[std::size_t(ListColumn::Mark)]);
    if (!fault.isEmpty()) {
        ShowMessage(this, fault);
        return;
    }
    QFileDialog *d = dialog(m_beamsDialog, "BeamsDialog", QString());
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::Directory);
    d->setOption(QFileDialog::ShowDirsOnly);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const WrittenListBeams written
        = WriteListBeams(d->selectedFiles().constFirst(), m_beams, m_checked);
    QStringList notes = written.skipped;
    if (!written.error.isEmpty())
        notes << written.error;
    if (!notes.isEmpty())
        ShowMessage(this, notes.join(u'\n'));
}

void BatchWindow::CommandSaveSheets_Click()
{
    QFileDialog *d = dialog(m_sheetsDialog, "SheetsDialog", SheetsFilter());
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return;
    const QString path = CalculationSheetPdfPath(d->selectedFiles().constFirst());
    if (!MayWrite(this, path, Messages::SheetSaveFailed()))
        return;
    if (const QString reason = m_writeSheets(path, m_beams, m_checked); !reason.isEmpty())
        ShowMessage(this, Messages::SheetSaveFailed().arg(QDir::toNativeSeparators(path), reason));
}
