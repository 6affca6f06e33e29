#include "ui/sections/form4.h"

#include "ui/common/captions.h"

namespace {
const QString DiameterCaption = QStringLiteral("直径 d =");
const QString RadiusCaption = QStringLiteral("半径 r =");
} // namespace

Form4::Form4(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : SectionDialogBase(parent, mainLabel4, mainText7)
{
    ui.setupUi(this);
    connect(ui.Option1, &QRadioButton::clicked, this, &Form4::Option1_Click);
    connect(ui.Option2, &QRadioButton::clicked, this, &Form4::Option2_Click);
    finishSetUp(ui.Command1, ui.Command2);
    // The caption's size does not follow its text: it is sized once for both captions.
    FitCaption(ui.Label1, CaptionFit::GrowOnly, {DiameterCaption, RadiusCaption});
    Form_Load();
}

void Form4::Form_Load()
{
    // Every opening starts in diameter mode; selecting by program runs the Click behaviour too.
    ui.Option1->setChecked(true);
    Option1_Click();
    RadiusMode = 0;
}

void Form4::Option1_Click()
{
    // The entry stays as typed and is read in the new sense.
    showCaption(DiameterCaption);
    RadiusMode = 0;
}

void Form4::Option2_Click()
{
    showCaption(RadiusCaption);
    RadiusMode = 1;
}

void Form4::showCaption(const QString &caption)
{
    // The box is named after its caption without " =", so a screen reader follows the mode.
    ui.Label1->setText(caption);
    ui.Text1->setAccessibleName(caption.chopped(2));
}

SectionResult Form4::compute() const
{
    return SolidRoundSection(ui.Text1->text(), RadiusMode == 1);
}
