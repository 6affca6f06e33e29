#pragma once

#include "ui/sections/sectiondialog.h"
#include "ui_form2.h"

// The solid rectangle: width b and height h.
class Form2 : public SectionForm<Ui::Form2> {
    Q_OBJECT

public:
    explicit Form2(QWidget *parent);

private:
    SectionOutcome compute() const override;
};
