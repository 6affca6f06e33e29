#pragma once

#include "core/sections.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// What the five section dialogs share: their window, the keys they leave alone, and OK and
// Cancel, which write to the main window's I display and area box.
class SectionDialogBase : public QDialog {
    Q_OBJECT

public:
    SectionDialogBase(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

protected:
    // Called at the end of each form's constructor, once its controls exist.
    void finishSetUp(QPushButton *ok, QPushButton *cancel);
    // The dialog's tests and formulas for the entries as they stand.
    virtual SectionResult compute() const = 0;

    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1_Click();
    void Command2_Click();

    QLabel *m_mainLabel4;
    QLineEdit *m_mainText7;
};

// Grows a label to fit the widest of texts, never shrinking it below its designed size.
void GrowToFit(QLabel *label, const QStringList &texts);
