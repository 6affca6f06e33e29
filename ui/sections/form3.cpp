#include "ui/sections/form3.h"

Form3::Form3(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : SectionDialogBase(parent, mainLabel4, mainText7)
{
    ui.setupUi(this);
    connect(ui.Option1, &QRadioButton::clicked, this, &Form3::Option1_Click);
    connect(ui.Option2, &QRadioButton::clicked, this, &Form3::Option2_Click);
    finishSetUp(ui.Command1, ui.Command2);
    Form_Load();
}

void Form3::Form_Load()
{
    // Every opening starts in method 2; selecting by program runs the Click behaviour too.
    ui.Option2->setChecked(true);
    Option2_Click();
}

void Form3::Option1_Click()
{
    ui.Frame5->setEnabled(false);
    ui.Frame6->hide();
    ui.Label13->hide();
    ui.Text7->hide();
    ui.Label14->hide();
    ui.Frame2->setEnabled(true);
    ui.Frame3->show();
    ui.Frame4->show();
    MethodMode = 1;
}

void Form3::Option2_Click()
{
    ui.Frame5->setEnabled(true);
    ui.Frame6->show();
    ui.Label13->show();
    ui.Text7->show();
    ui.Label14->show();
    ui.Frame2->setEnabled(false);
    ui.Frame3->hide();
    ui.Frame4->hide();
    MethodMode = 2;
}

SectionResult Form3::compute() const
{
    // Only the boxes of the chosen method are read; hidden ones keep their text unused.
    if (MethodMode == 1)
        return HollowRectangleByInnerSizes(
            ui.Text1->text(), ui.Text2->text(), ui.Text3->text(), ui.Text4->text());
    return HollowRectangleByThickness(ui.Text5->text(), ui.Text6->text(), ui.Text7->text());
}
