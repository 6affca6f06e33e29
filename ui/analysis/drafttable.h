#pragma once

#include "core/beamdraft.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <optional>

class BeamEditor;

// An entry of a choice column: what people read, and the key the draft keeps.
struct CellChoice {
    QString label;
    QString key;
};

template<class Table> QList<CellChoice> ChoicesOf(const Table &table)
{
    QList<CellChoice> choices;
    for (const auto &entry : table)
        choices.append({LabelOf(entry), entry.text});
    return choices;
}

// The row of its table a fault is of.
int FaultRow(const DraftFault &fault);

// "name [unit]": a column's header with the symbol of the unit in use for the quantity.
QString WithUnit(const QString &name, Quantity quantity);

// The colour of a cell or box whose text keeps the beam from being solved.
inline const QColor FaultColour(255, 208, 208);

// One table of the editor's draft: the supports, the loads, the cases or the combinations. It
// reads the editor's draft and hands every change back to the editor as a whole new draft, so
// that the undo stack sees it. A cell of a quantity shows the draft's number in the unit in use
// to the editor's digits, and what is typed into it is read in that unit.
class DraftModel : public QAbstractTableModel {
public:
    // parent: the widget its view is in, or the editor.
    DraftModel(BeamEditor *editor, QObject *parent);

    // The entries of a choice column; empty for a column of texts.
    virtual QList<CellChoice> choices(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void mark(const std::optional<DraftFault> &fault);
    // After a new draft, units or language: the same cells refreshed, or the table anew when
    // their number changed.
    void show();
    // After a step that replaced rows from at, removed of them by inserted: those rows alone.
    void showRows(int at, int removed, int inserted);

    // The table's name: "支点", ...
    virtual QString title() const = 0;
    // A fault of one of its cells as the window names it: the table, the row as labelled, the
    // column's name and why; nothing for a fault of another table.
    std::optional<QString> faultText(const DraftFault &fault) const;

protected:
    const BeamDraft &draft() const;
    virtual int rows() const = 0;
    virtual QStringList headers() const = 0;
    // A column as a fault names it: its header without the unit.
    virtual QString columnName(int column) const;
    // The quantity of a cell, whose text the draft keeps in the core's unit; nothing for a cell
    // of a text, a choice or a plain number.
    virtual std::optional<Quantity> quantity(int row, int column) const;
    // The draft's text of a cell: a choice's label.
    virtual QString text(int row, int column) const = 0;
    // typed: in the core's unit for a cell of a quantity, a choice's key or label.
    virtual void set(BeamDraft &draft, int row, int column, const QString &typed) const = 0;
    // The column of this table's cell that the fault is of (in the fault's row), or -1.
    virtual int faultColumn(const DraftFault &fault) const = 0;
    // A cell that does not apply to its row is empty and cannot be edited.
    virtual bool used(int row, int column) const;
    virtual QString rowName(int row) const; // its number from 1
    virtual QString rowLabel(int row) const; // as a fault names it: "3行目"
    virtual bool leftAligned(int column) const; // a name's column; numbers are on the right
    virtual QString toolTip(int row, int column) const; // beside a fault's reason

    BeamEditor *m_editor;

private:
    void refresh();
    void refreshRows(int first, int last);
    QString shown(int row, int column) const;

    std::optional<DraftFault> m_fault;
    int m_rows = 0;
    int m_columns = 0;
    QStringList m_headers;
};

// A list for a choice column, a box for a text; either follows the input rules and is named by
// its column.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(DraftModel *model, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    DraftModel *m_model;
};

// The rows a table shows at least without scrolling, so that a layout can count on them.
inline constexpr int DraftViewRows = 6;

// A table view of a draft model as the editor's tables are: one cell selected, any key edits,
// every column as wide as its header and the texts of the rows in sight and of the first ones,
// widened for a longer text shown later; never lower than its header and DraftViewRows rows.
// Only the rows a change touched are measured, so that an edit costs the same in a long table.
class DraftView : public QTableView {
public:
    DraftView(DraftModel *model, const QString &name, const QString &title, QWidget *parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    void widen(int first, int last);
};
