#pragma once

#include "core/beamdraft.h"

#include <QWidget>

#include <optional>
#include <vector>

class DraftModel;
class LoadingGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QUndoStack;

// The beam of the analysis window as tables: "支点" and "荷重", the boxes of L, E and I
// (properties(), for the window to place) and the cases and combinations (loadingGroup(), the
// same). Every change goes through the undo stack, which holds the texts before and after, so
// that undo gives back exactly what was typed.
class BeamEditor : public QWidget {
    Q_OBJECT

public:
    explicit BeamEditor(QWidget *parent = nullptr);
    ~BeamEditor() override;

    const BeamDraft &draft() const { return m_draft; }
    // Another beam, with no history to undo.
    void load(const BeamDraft &draft);
    // A cell to mark, or nothing.
    void mark(const std::optional<DraftFault> &fault);
    // A fault of the loading as the tables name it: its table's row and column, and why.
    QString faultText(const LoadingFault &fault) const;
    // The combinations while none is typed, as the analysis takes them for the loads read; the
    // table shows them, and an edit of one starts from them.
    void setDefaultCombinations(const std::vector<Combination> &combinations);
    const std::vector<CombinationRow> &defaultRows() const { return m_defaultRows; }
    // The decimals of the pressures worked out from a use or the snow.
    void setDigits(qint16 digits);
    qint16 digits() const { return m_digits; }

    QWidget *properties() const;
    QWidget *loadingGroup() const;
    QUndoStack *undoStack() const { return m_undo; }

    // A change the user made, as one step to undo; steps with the same merge number that follow
    // one another are one step (-1: never).
    void setEdit(const BeamDraft &after, int merge = -1);

    // A row added to, or the current one removed from, the table of supports or of loads that
    // had the focus last (the loads' before either has had it), as the menu's commands do.
    void addRowToCurrent() { addRow(m_supportsLast); }
    void removeRowFromCurrent() { removeRow(m_supportsLast); }

signals:
    void changed(); // any new draft: load(), an edit, undo or redo
    void edited(); // after changed(), for a change by the user, not by load()

private:
    friend class DraftEdit;
    void show(const BeamDraft &draft);
    QGroupBox *tableFrame(const QString &title, DraftModel *model, QTableView *&view);
    void addRow(bool supports);
    void removeRow(bool supports);
    int areaRow() const; // the load row chosen, while it is an area load; -1 otherwise
    void showAreaButtons();
    void CommandLiveLoad_Click();
    void CommandSnowLoad_Click();

    BeamDraft m_draft;
    std::vector<CombinationRow> m_defaultRows;
    qint16 m_digits = 3;
    QUndoStack *m_undo = nullptr;
    DraftModel *m_supports = nullptr;
    DraftModel *m_loads = nullptr;
    QTableView *m_supportView = nullptr;
    QTableView *m_loadView = nullptr;
    QPushButton *m_liveLoad = nullptr;
    QPushButton *m_snowLoad = nullptr;
    QGroupBox *m_properties = nullptr;
    LoadingGroup *m_loading = nullptr;
    QLineEdit *m_span = nullptr;
    QLineEdit *m_E = nullptr;
    QLineEdit *m_I = nullptr;
    bool m_showing = false; // the boxes are being filled, not typed into
    bool m_supportsLast = false; // the supports' table had the focus last
};
