#pragma once

#include "ui/sections/sectiondialog.h"
#include "ui_form5.h"

// The hollow round bar: outer diameter d1 and inner diameter d2.
class Form5 : public SectionForm<Ui::Form5> {
    Q_OBJECT

public:
    explicit Form5(QWidget *parent);

private:
    SectionOutcome compute() const override;
};
