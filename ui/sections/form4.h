#pragma once

#include "ui/sections/sectiondialogbase.h"
#include "ui_form4.h"

// The round bar, by diameter or by radius.
class Form4 : public SectionDialogBase {
    Q_OBJECT

public:
    Form4(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7);

private:
    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void showCaption(const QString &caption);
    SectionResult compute() const override;

    Ui::Form4 ui;
    qint16 RadiusMode = 0; // 0: the box holds a diameter, 1: a radius
};
