#pragma once

#include "core/analysis.h"
#include "core/checks/settings.h"
#include "core/units.h"

#include <QGroupBox>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ValueTable;

// "許容応力度による検定": the member check the analysis holds (BeamAnalysis::member), shown with
// its verdict first, then each sign's bending, an axial force's rows and each span's deflection,
// then the designer's settings (長期/短期, F, lb of either flange, C, the deflection limit, the
// member's role and buckling lengths under an axial force, and what the section leaves open), and
// the workings one click away under "詳細". It checks nothing itself: an edit
// says so through settingsEdited(), and the window checks the beam again with settings(). Every
// value and setting is in the units in use; a change of units converts what was typed.
class CheckGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit CheckGroup(QWidget *parent = nullptr);
    ~CheckGroup() override;

    // The check of the analysis to its digits; nothing of it for a beam not solved. The settings
    // typed so far stay.
    void showCheck(const BeamAnalysis &analysis);

    // As typed: an empty box is the default, a text that is no number a NaN the check refuses.
    CheckSettings settings() const;
    // A beam's own settings put into the boxes as typed, or the defaults for a new beam. Not an
    // edit: settingsEdited() stays silent.
    void setSettings(const CheckSettings &settings);

    // The verdict shown, empty where the allowable-stress check does not apply: then the verdict
    // is the window's check against the material's strength.
    QString verdict() const;

signals:
    void settingsEdited();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row {
        QLabel *name;
        QLineEdit *box;
        QLabel *unit;
        const char *label; // the name before translation
        std::optional<Quantity> quantity; // of its value; nothing for a plain number
        void setVisible(bool visible) const;
    };

    Row addRow(
        QGridLayout *grid, const char *name, std::optional<Quantity> quantity, bool editable);
    void relabel();
    void showUnits();
    void showSettings(const BeamCheck &member, ShownTexts &shown);
    void showWorkings(const BeamAnalysis &analysis, ShownTexts &shown, QStringList &notes);
    void edited();
    void ComboTerm_Click();
    void ComboRole_Click();
    void CommandMomentGradient_Click();
    void TextC_Change();

    Row m_verdict;
    QLabel *m_message; // why there is no check
    std::unique_ptr<ValueTable> m_stresses; // each sign's bending, and the shear
    std::unique_ptr<ValueTable> m_axial; // the axial force, its rows with the bending, λ
    std::unique_ptr<ValueTable> m_deflections; // each span's and overhang's
    QLabel *m_termName;
    QComboBox *m_term;
    Row m_F, m_lb, m_lbTop, m_lbBottom, m_C, m_limit, m_depth, m_flangeArea, m_teeRadius,
        m_thickness;
    QLabel *m_roleName;
    QComboBox *m_role; // 柱 or その他, for the slenderness limit
    Row m_lkx, m_lky; // the buckling lengths; empty: the member's length
    QPushButton *m_computeC;
    QCheckBox *m_restrained;
    QCheckBox *m_flangeBraced;
    QLabel *m_note; // what the check assumed
    QToolButton *m_showDetails;
    QWidget *m_details; // the workings: lateral buckling, ft, Aw, 告示1459
    std::unique_ptr<ValueTable> m_slenderness; // i, lb/i, Λ of each sign's governing length
    std::unique_ptr<ValueTable> m_forms; // fb's two forms, h, Af
    Row m_ft, m_shearArea;
    QLabel *m_article1459Line; // whether 告示1459 applies
    QLabel *m_convention;

    QList<Row> m_rows; // every row, for its labels and units
    UnitSet m_units; // the units the boxes' typed texts are in
    BeamAnalysis m_analysis; // the one shown
    bool m_solved = false;
    bool m_momentGradient = false; // "Cを計算" until C is typed
};
