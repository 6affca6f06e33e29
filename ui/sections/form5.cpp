#include "ui/sections/form5.h"

Form5::Form5(QWidget *parent)
    : SectionForm(parent)
{
}

SectionOutcome Form5::compute() const
{
    return HollowRoundSection(ui.Text1->text(), ui.Text2->text());
}
