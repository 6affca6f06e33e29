#include "ui/sections/form2.h"

Form2::Form2(QWidget *parent)
    : SectionForm(parent)
{
}

SectionOutcome Form2::compute() const
{
    return SolidRectangleSection(ui.Text1->text(), ui.Text2->text());
}
