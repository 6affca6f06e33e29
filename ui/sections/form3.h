#pragma once

#include "ui/sections/sectiondialogbase.h"
#include "ui_form3.h"

// The hollow rectangle, by outer and inner sizes (method 1) or by outer sizes and wall thickness
// (method 2).
class Form3 : public SectionDialogBase {
    Q_OBJECT

public:
    Form3(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    SectionResult compute() const override;

    Ui::Form3 ui;
    qint16 MethodMode = 2; // 1: outer and inner sizes, 2: outer sizes and wall thickness
};
