#include "ui/analysis/drafttable.h"

#include "ui/analysis/beameditor.h"
#include "ui/common/inputrules.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

DraftModel::DraftModel(BeamEditor *editor, QObject *parent)
    : QAbstractTableModel(parent)
    , m_editor(editor)
{
}

QStringList DraftModel::choices(int) const
{
    return {};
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
        return used(row, column) ? text(row, column) : QString();
    if (role == Qt::TextAlignmentRole && choices(column).isEmpty() && !leftAligned(column))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const bool marked = m_fault && marks(*m_fault, row, column);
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
    const QString typed = value.toString();
    if (typed == text(index.row(), index.column()))
        return false; // an editor closed without a change is no edit
    BeamDraft after = draft();
    set(after, index.row(), index.column(), typed);
    m_editor->setEdit(after);
    return true;
}

void DraftModel::mark(const std::optional<DraftFault> &fault)
{
    m_fault = fault;
    refresh();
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

void DraftModel::refresh()
{
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

bool DraftModel::used(int, int) const
{
    return true;
}

QString DraftModel::rowName(int row) const
{
    return QString::number(row + 1);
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
    const QStringList choices = m_model->choices(index.column());
    QWidget *editor = nullptr;
    if (choices.isEmpty()) {
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    } else {
        auto *list = new QComboBox(parent);
        list->addItems(choices);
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
        model->setData(index, list->currentText(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

QTableView *DraftView(DraftModel *model, const QString &name, const QString &title, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setAccessibleName(title);
    view->setModel(model);
    view->setItemDelegate(new CellDelegate(model, view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setMinimumHeight(90);
    return view;
}
