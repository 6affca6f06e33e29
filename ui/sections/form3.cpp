#include "ui/sections/form3.h"

Form3::Form3(QWidget *parent)
    : SectionForm(parent)
{
    connect(ui.Option1, &QRadioButton::clicked, this, [this] { showMethod(Method::InnerSizes); });
    connect(ui.Option2, &QRadioButton::clicked, this, [this] { showMethod(Method::Thickness); });
    Form_Load();
}

void Form3::Form_Load()
{
    // Every opening starts in method 2; selecting by program runs the Click behaviour too.
    ui.Option2->setChecked(true);
    showMethod(Method::Thickness);
}

// The frame of the method not chosen stays on screen with its caption, disabled and without its
// boxes; hidden boxes keep their text.
void Form3::showMethod(Method method)
{
    const bool inner = method == Method::InnerSizes;
    ui.Frame5->setEnabled(!inner);
    for (QWidget *thickness : QList<QWidget *> {ui.Frame6, ui.Label13, ui.Text7, ui.Label14})
        thickness->setVisible(!inner);
    ui.Frame2->setEnabled(inner);
    ui.Frame3->setVisible(inner);
    ui.Frame4->setVisible(inner);
    MethodMode = method;
}

SectionOutcome Form3::compute() const
{
    // Only the boxes of the chosen method are read.
    if (MethodMode == Method::InnerSizes)
        return HollowRectangleByInnerSizes(
            ui.Text1->text(), ui.Text2->text(), ui.Text3->text(), ui.Text4->text());
    return HollowRectangleByThickness(ui.Text5->text(), ui.Text6->text(), ui.Text7->text());
}
