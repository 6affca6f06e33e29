#include "ui/sections/form5.h"

Form5::Form5(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : SectionDialogBase(parent, mainLabel4, mainText7)
{
    ui.setupUi(this);
    finishSetUp(ui.Command1, ui.Command2);
}

SectionResult Form5::compute() const
{
    return HollowRoundSection(ui.Text1->text(), ui.Text2->text());
}
