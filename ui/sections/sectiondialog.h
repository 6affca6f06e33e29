#pragma once

#include "core/sections.h"
#include "ui/common/plaindialog.h"

#include <optional>

class QPushButton;

// What the five section dialogs share. OK runs the dialog's tests: on success it keeps the
// section computed and closes, else it shows the first failed test's message and stays open.
// Cancel closes and says so; the title bar's close does neither.
class SectionDialogBase : public PlainDialog {
    Q_OBJECT

public:
    const std::optional<SectionResult> &section() const { return m_section; }
    bool cancelled() const { return m_cancelled; }

protected:
    explicit SectionDialogBase(QWidget *parent);
    // Fits the captions and connects OK and Cancel, once the form's controls exist.
    void setUpForm(QPushButton *ok, QPushButton *cancel);
    // The dialog's tests and formulas for the entries as they stand.
    virtual SectionOutcome compute() const = 0;
    // The form's texts, and those the dialog sets, in the language now in use.
    virtual void retranslate() = 0;
    void fitCaptions();
    void changeEvent(QEvent *event) override;

private:
    void Command1_Click();
    void Command2_Click();

    std::optional<SectionResult> m_section;
    bool m_cancelled = false;
};

// A section dialog built from its Designer form, which names its buttons Command1 (OK) and
// Command2 (Cancel).
template<class Form> class SectionForm : public SectionDialogBase {
protected:
    explicit SectionForm(QWidget *parent)
        : SectionDialogBase(parent)
    {
        ui.setupUi(this);
        setUpForm(ui.Command1, ui.Command2);
    }

    void retranslate() override
    {
        ui.retranslateUi(this);
        fitCaptions();
    }

    Form ui;
};
