#pragma once

#include "ui/sections/sectiondialogbase.h"
#include "ui_form2.h"

// The solid rectangle: width b and height h.
class Form2 : public SectionDialogBase {
    Q_OBJECT

public:
    Form2(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

private:
    SectionResult compute() const override;

    Ui::Form2 ui;
};
