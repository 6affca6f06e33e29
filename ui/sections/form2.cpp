#include "ui/sections/form2.h"

Form2::Form2(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : SectionDialogBase(parent, mainLabel4, mainText7)
{
    ui.setupUi(this);
    finishSetUp(ui.Command1, ui.Command2);
}

SectionResult Form2::compute() const
{
    return SolidRectangleSection(ui.Text1->text(), ui.Text2->text());
}
