#include "ui/sections/form4.h"

#include "ui/common/captions.h"

namespace {

QString DiameterCaption()
{
    return Form4::tr("直径 d =");
}

QString RadiusCaption()
{
    return Form4::tr("半径 r =");
}

// The box's name in full, where its caption may be short.
QString DiameterName()
{
    return Form4::tr("直径 d");
}

QString RadiusName()
{
    return Form4::tr("半径 r");
}

} // namespace

Form4::Form4(QWidget *parent)
    : SectionForm(parent)
{
    connect(ui.Option1, &QRadioButton::clicked, this, [this] { showMeasure(Measure::Diameter); });
    connect(ui.Option2, &QRadioButton::clicked, this, [this] { showMeasure(Measure::Radius); });
    fitMeasureCaption();
    Form_Load();
}

// The caption's size does not follow its text: it is sized once for both captions.
void Form4::fitMeasureCaption()
{
    FitCaption(ui.Label1, CaptionFit::GrowOnly, {DiameterCaption(), RadiusCaption()});
}

void Form4::retranslate()
{
    SectionForm::retranslate();
    fitMeasureCaption();
    showMeasure(RadiusMode);
}

void Form4::Form_Load()
{
    // Every opening starts in diameter mode; selecting by program runs the Click behaviour too.
    ui.Option1->setChecked(true);
    showMeasure(Measure::Diameter);
}

// The entry stays as typed and is read in the new sense.
void Form4::showMeasure(Measure measure)
{
    const bool radius = measure == Measure::Radius;
    ui.Label1->setText(radius ? RadiusCaption() : DiameterCaption());
    // The box is named after its measure, so a screen reader follows the mode.
    ui.Text1->setAccessibleName(radius ? RadiusName() : DiameterName());
    RadiusMode = measure;
}

SectionOutcome Form4::compute() const
{
    return SolidRoundSection(ui.Text1->text(), RadiusMode == Measure::Radius);
}
