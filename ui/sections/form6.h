#pragma once

#include "ui/sections/sectiondialogbase.h"
#include "ui_form6.h"

// Direct input of the second moment of area I, with no area.
class Form6 : public SectionDialogBase {
    Q_OBJECT

public:
    Form6(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

private:
    SectionResult compute() const override;

    Ui::Form6 ui;
};
