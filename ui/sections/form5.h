#pragma once

#include "ui/sections/sectiondialogbase.h"
#include "ui_form5.h"

// The hollow round bar: outer diameter d1 and inner diameter d2.
class Form5 : public SectionDialogBase {
    Q_OBJECT

public:
    Form5(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

private:
    SectionResult compute() const override;

    Ui::Form5 ui;
};
