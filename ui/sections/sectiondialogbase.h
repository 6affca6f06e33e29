#pragma once

#include "core/sections.h"
#include "ui/common/plaindialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the five section dialogs share: OK and Cancel, which write to the main window's I display
// and area box.
class SectionDialogBase : public PlainDialog {
    Q_OBJECT

public:
    SectionDialogBase(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

protected:
    // Called at the end of each form's constructor, once its controls exist.
    void finishSetUp(QPushButton *ok, QPushButton *cancel);
    // The dialog's tests and formulas for the entries as they stand.
    virtual SectionResult compute() const = 0;

private:
    void Command1_Click();
    void Command2_Click();

    QLabel *m_mainLabel4;
    QLineEdit *m_mainText7;
};
