#pragma once

#include "core/beamdraft.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class DraftModel;
class LoadingGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QUndoStack;

// The beam of the analysis window as tables: "支点" and "荷重", the boxes of L, E and I
// (properties(), for the window to place) and the cases and combinations (loadingGroup(), the
// same). Every change goes through the undo stack, which holds the texts it replaced and what
// replaced them, so that undo gives back exactly what was typed. Every number shows in the units in
// use, and a change of units shows the same beam in the new ones.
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
    // A fault as the window names it: its table, row and column, or its box, and why.
    QString faultText(const DraftFault &fault) const;
    // The combinations while none is typed, as the analysis takes them for the loads read; the
    // table shows them, and an edit of one starts from them.
    void setDefaultCombinations(const std::vector<Combination> &combinations);
    const std::vector<CombinationRow> &defaultRows() const { return m_defaultRows; }
    // The decimals every number of the tables and boxes shows.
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

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class DraftEdit;
    // A box of the beam's own: L, E or I.
    struct Box {
        QLineEdit *box;
        QLabel *caption;
        QLabel *unit;
        const char *label;
        Quantity quantity;
        QString BeamDraft::*field;
        BeamField fault;
    };

    void show(const BeamDraft &draft);
    // A step done, or undone when back.
    void showChange(const DraftChange &change, bool back);
    void showTexts(); // the draft in the units, digits and language in use
    void showBoxes();
    void relabel();
    QGroupBox *tableFrame(DraftModel *model, QTableView *&view);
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
    QGroupBox *m_supportFrame = nullptr;
    QGroupBox *m_loadFrame = nullptr;
    std::array<QPushButton *, 2> m_add {}; // of the loads, of the supports
    std::array<QPushButton *, 2> m_remove {};
    QPushButton *m_liveLoad = nullptr;
    QPushButton *m_snowLoad = nullptr;
    QGroupBox *m_properties = nullptr;
    LoadingGroup *m_loading = nullptr;
    std::array<Box, 3> m_boxes;
    bool m_showing = false; // the boxes are being filled, not typed into
    bool m_stepping = false; // a step is being done or undone
    bool m_supportsLast = false; // the supports' table had the focus last
};
