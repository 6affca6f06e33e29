#pragma once

#include "ui/sections/sectiondialog.h"
#include "ui_form4.h"

// The round bar, by diameter or by radius.
class Form4 : public SectionForm<Ui::Form4> {
    Q_OBJECT

public:
    explicit Form4(QWidget *parent);

private:
    enum class Measure : qint16 { Diameter = 0, Radius = 1 };

    void Form_Load();
    void showMeasure(Measure measure);
    void fitMeasureCaption();
    SectionOutcome compute() const override;
    void retranslate() override;

    Measure RadiusMode = Measure::Diameter;
};
