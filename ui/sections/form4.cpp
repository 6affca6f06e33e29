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

// A caption without its " =" names the box.
QString BoxName(const QString &caption)
{
    return caption.left(caption.lastIndexOf(QLatin1Char('=')));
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
    const QString caption = measure == Measure::Radius ? RadiusCaption() : DiameterCaption();
    ui.Label1->setText(caption);
    // The box is named after its caption, so a screen reader follows the mode.
    ui.Text1->setAccessibleName(BoxName(caption).trimmed());
    RadiusMode = measure;
}

SectionOutcome Form4::compute() const
{
    return SolidRoundSection(ui.Text1->text(), RadiusMode == Measure::Radius);
}
