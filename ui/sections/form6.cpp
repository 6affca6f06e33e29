#include "ui/sections/form6.h"

#include "ui/common/fonts.h"

Form6::Form6(QWidget *parent)
    : SectionForm(parent)
{
    // The small "4" beside "mm" is the raised exponent of mm⁴.
    QFont exponent(DesignFace);
    exponent.setPointSizeF(5.25);
    ui.Label3->setFont(exponent);
    ui.Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

SectionOutcome Form6::compute() const
{
    return DirectInputSection(ui.Text1->text());
}
