#pragma once

#include "core/beamdraft.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>

#include <optional>

class BeamEditor;
class QTableView;

// The colour of a cell or box whose text keeps the beam from being solved.
inline const QColor FaultColour(255, 208, 208);

// One table of the editor's draft: the supports, the loads, the cases or the combinations. It
// reads the editor's draft and hands every change back to the editor as a whole new draft, so
// that the undo stack sees it.
class DraftModel : public QAbstractTableModel {
public:
    // parent: the widget its view is in, or the editor.
    DraftModel(BeamEditor *editor, QObject *parent);

    // The texts of a choice column; empty for a column of texts.
    virtual QStringList choices(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void mark(const std::optional<DraftFault> &fault);
    // After a new draft: the same cells refreshed, or the table anew when their number changed.
    void show();

protected:
    const BeamDraft &draft() const;
    virtual int rows() const = 0;
    virtual QStringList headers() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual void set(BeamDraft &draft, int row, int column, const QString &typed) const = 0;
    // Whether the fault is of this cell.
    virtual bool marks(const DraftFault &fault, int row, int column) const = 0;
    // A cell that does not apply to its row is empty and cannot be edited.
    virtual bool used(int row, int column) const;
    virtual QString rowName(int row) const; // its number from 1
    virtual bool leftAligned(int column) const; // a name's column; numbers are on the right
    virtual QString toolTip(int row, int column) const; // beside a fault's reason

    BeamEditor *m_editor;

private:
    void refresh();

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

// A table view of a draft model as the editor's tables are: one cell selected, any key edits,
// every column as wide as its texts.
QTableView *DraftView(
    DraftModel *model, const QString &name, const QString &title, QWidget *parent);
