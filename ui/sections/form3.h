#pragma once

#include "ui/sections/sectiondialog.h"
#include "ui_form3.h"

// The hollow rectangle, by outer and inner sizes (method 1) or by outer sizes and wall thickness
// (method 2).
class Form3 : public SectionForm<Ui::Form3> {
    Q_OBJECT

public:
    explicit Form3(QWidget *parent);

private:
    enum class Method : qint16 { InnerSizes = 1, Thickness = 2 };

    void Form_Load();
    void showMethod(Method method);
    SectionOutcome compute() const override;

    Method MethodMode = Method::Thickness;
};
