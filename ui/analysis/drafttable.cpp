#include "ui/analysis/drafttable.h"

#include "core/messages.h"
#include "ui/analysis/beameditor.h"
#include "ui/common/inputrules.h"
#include "ui/common/preferences.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The rows a column's width is measured over at most: those in sight, then the first ones.
constexpr int MeasuredRows = 50;

} // namespace

int FaultRow(const DraftFault &fault)
{
    return std::visit([](const auto &f) { return f.index; }, fault);
}

QString WithUnit(const QString &name, Quantity quantity)
{
    return QStringLiteral("%1 [%2]").arg(
        name, Preferences::instance().unitSet().of(quantity).symbol);
}

DraftModel::DraftModel(BeamEditor *editor, QObject *parent)
    : QAbstractTableModel(parent)
    , m_editor(editor)
{
}

QList<CellChoice> DraftModel::choices(int) const
{
    return {};
}

QString DraftModel::columnName(int column) const
{
    return headers().value(column);
}

std::optional<Quantity> DraftModel::quantity(int, int) const
{
    return std::nullopt;
}

QString DraftModel::shown(int row, int column) const
{
    const QString draftText = text(row, column);
    const std::optional<Quantity> q = quantity(row, column);
    return q
        ? ShownDraftText(draftText, Preferences::instance().unitSet().of(*q), m_editor->digits())
        : draftText;
}

std::optional<QString> DraftModel::faultText(const DraftFault &fault) const
{
    const int column = faultColumn(fault);
    if (column < 0)
        return std::nullopt;
    return Messages::TableCellFault().arg(title(), rowLabel(FaultRow(fault)), columnName(column),
        std::visit([](const auto &f) { return f.message; }, fault));
}

const BeamDraft &DraftModel::draft() const
{
    return m_editor->draft();
}

int DraftModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DraftModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DraftModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_headers.value(section);
    return rowName(section);
}

Qt::ItemFlags DraftModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() && used(index.row(), index.column()) ? flags | Qt::ItemIsEditable
                                                                : flags;
}

QVariant DraftModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return used(row, column) ? shown(row, column) : QString();
    if (role == Qt::TextAlignmentRole && choices(column).isEmpty() && !leftAligned(column))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const bool marked = m_fault && FaultRow(*m_fault) == row && faultColumn(*m_fault) == column;
    if (marked && role == Qt::BackgroundRole)
        return FaultColour;
    if (role == Qt::ToolTipRole) {
        if (marked)
            return std::visit([](const auto &fault) { return fault.message; }, *m_fault);
        if (used(row, column))
            return toolTip(row, column);
    }
    return {};
}

bool DraftModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !used(index.row(), index.column()))
        return false;
    const int row = index.row(), column = index.column();
    const QString typed = value.toString();
    if (typed == shown(row, column))
        return false; // an editor closed without a change is no edit, and keeps every digit
    const std::optional<Quantity> q = quantity(row, column);
    BeamDraft after = draft();
    set(after, row, column,
        q ? DraftText(typed, *q, Preferences::instance().unitSet().of(*q)) : typed);
    m_editor->setEdit(after);
    return true;
}

void DraftModel::mark(const std::optional<DraftFault> &fault)
{
    const auto rowOf = [](const std::optional<DraftFault> &f) { return f ? FaultRow(*f) : -1; };
    const int before = rowOf(m_fault);
    m_fault = fault;
    // only the rows of the fault before and of this one change
    for (const int row : {before, rowOf(fault)}) {
        if (row >= 0 && row < m_rows)
            refreshRows(row, row);
    }
}

void DraftModel::show()
{
    const QStringList headers = this->headers();
    const int rows = this->rows();
    if (rows != m_rows || headers.size() != m_columns) {
        beginResetModel();
        m_rows = rows;
        m_columns = int(headers.size());
        m_headers = headers;
        endResetModel();
        return;
    }
    refresh();
    if (headers != m_headers) {
        m_headers = headers;
        emit headerDataChanged(Qt::Horizontal, 0, std::max(m_columns - 1, 0));
    }
    emit headerDataChanged(Qt::Vertical, 0, std::max(m_rows - 1, 0));
}

void DraftModel::showRows(int at, int removed, int inserted)
{
    refreshRows(at, at + std::min(removed, inserted) - 1);
    if (removed > inserted) {
        beginRemoveRows({}, at + inserted, at + removed - 1);
        m_rows -= removed - inserted;
        endRemoveRows();
    } else if (inserted > removed) {
        beginInsertRows({}, at + removed, at + inserted - 1);
        m_rows += inserted - removed;
        endInsertRows();
    }
    if (removed != inserted && at < m_rows)
        emit headerDataChanged(Qt::Vertical, at, m_rows - 1); // the rows after are renumbered
}

void DraftModel::refresh()
{
    refreshRows(0, m_rows - 1);
}

void DraftModel::refreshRows(int first, int last)
{
    if (first <= last && m_columns > 0)
        emit dataChanged(index(first, 0), index(last, m_columns - 1));
}

bool DraftModel::used(int, int) const
{
    return true;
}

QString DraftModel::rowName(int row) const
{
    return QString::number(row + 1);
}

QString DraftModel::rowLabel(int row) const
{
    return Messages::TableRow().arg(row + 1);
}

bool DraftModel::leftAligned(int) const
{
    return false;
}

QString DraftModel::toolTip(int, int) const
{
    return {};
}

CellDelegate::CellDelegate(DraftModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QWidget *CellDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QList<CellChoice> choices = m_model->choices(index.column());
    QWidget *editor = nullptr;
    if (choices.isEmpty()) {
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    } else {
        auto *list = new QComboBox(parent);
        for (const CellChoice &choice : choices)
            list->addItem(choice.label, choice.key);
        // a pick is the edit: it is taken at once, not when the cell is left
        connect(list, &QComboBox::activated, this,
            [this, list] { emit const_cast<CellDelegate *>(this)->commitData(list); });
        editor = list;
    }
    editor->setAccessibleName(
        m_model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    ApplyInputRules(editor);
    return editor;
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor))
        list->setCurrentText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *list = qobject_cast<QComboBox *>(editor))
        model->setData(index, list->currentData(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

DraftView::DraftView(DraftModel *model, const QString &name, const QString &title, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(name);
    setAccessibleName(title);
    setModel(model);
    setItemDelegate(new CellDelegate(model, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    connect(model, &QAbstractItemModel::modelReset, this, &QTableView::resizeColumnsToContents);
    connect(
        model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
            if (orientation == Qt::Horizontal)
                resizeColumnsToContents();
        });
    connect(model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            widen(topLeft.row(), bottomRight.row());
        });
    connect(model, &QAbstractItemModel::rowsInserted, this,
        [this](const QModelIndex &, int first, int last) { widen(first, last); });
    resizeColumnsToContents();
}

void DraftView::widen(int first, int last)
{
    if (last - first >= MeasuredRows) {
        resizeColumnsToContents();
        return;
    }
    const int grid = showGrid() ? 1 : 0; // as QTableView counts a column's width
    for (int column = 0; column < model()->columnCount(); ++column) {
        int width = columnWidth(column);
        for (int row = first; row <= last; ++row)
            width = std::max(width, sizeHintForIndex(model()->index(row, column)).width() + grid);
        if (width > columnWidth(column))
            setColumnWidth(column, width);
    }
}

QSize DraftView::minimumSizeHint() const
{
    // the header, the rows, a horizontal scroll bar for a table wider than its room, the frame
    const int rows = horizontalHeader()->sizeHint().height()
        + DraftViewRows * verticalHeader()->defaultSectionSize()
        + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    const QSize least = QTableView::minimumSizeHint();
    return {least.width(), std::max(least.height(), rows)};
}

QSize DraftView::sizeHint() const
{
    const QSize hint = QTableView::sizeHint();
    return {hint.width(), std::max(hint.height(), minimumSizeHint().height())};
}
