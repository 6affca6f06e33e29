#pragma once

#include "core/beamdraft.h"

#include <QGroupBox>

#include <optional>

class BeamEditor;
class DraftModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// "荷重ケースと組合せ": the editor's cases (name, kind, title), the snow region, the
// combinations with a factor for each case, and pattern loading. A beam starts with G and P and
// the region's combinations; one edited makes them the beam's own, until "既定に戻す". Every
// change is an edit of the editor's draft.
class LoadingGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit LoadingGroup(BeamEditor *editor);

    // After a new draft or new defaults.
    void show();
    void mark(const std::optional<DraftFault> &fault);
    // A fault of the cases or the combinations as the tables name it; nothing for another.
    std::optional<QString> faultText(const DraftFault &fault) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void relabel();
    void addCase();
    void removeCase();
    void addCombination();
    void removeCombination();

    BeamEditor *m_editor;
    DraftModel *m_cases;
    DraftModel *m_combinations;
    QTableView *m_caseView;
    QTableView *m_combinationView;
    QComboBox *m_region;
    QCheckBox *m_pattern;
    QLabel *m_casesCaption = nullptr;
    QLabel *m_combinationsCaption = nullptr;
    QLabel *m_regionCaption;
    QPushButton *m_addCase;
    QPushButton *m_removeCase;
    QPushButton *m_addCombination;
    QPushButton *m_removeCombination;
    QPushButton *m_defaults;
};
