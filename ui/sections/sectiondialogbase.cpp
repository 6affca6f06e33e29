#include "ui/sections/sectiondialogbase.h"

#include "core/module1.h"
#include "core/numbertext.h"
#include "ui/common/captions.h"
#include "ui/common/lineedits.h"
#include "ui/common/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SectionDialogBase::SectionDialogBase(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : PlainDialog(parent)
    , m_mainLabel4(mainLabel4)
    , m_mainText7(mainText7)
{
}

void SectionDialogBase::finishSetUp(QPushButton *ok, QPushButton *cancel)
{
    // Captions keep their designed place but grow when the installed font is wider.
    for (QLabel *label : findChildren<QLabel *>())
        FitCaption(label, CaptionFit::GrowOnly);
    LiftLengthLimits(this);
    connect(ok, &QPushButton::clicked, this, &SectionDialogBase::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &SectionDialogBase::Command2_Click);
}

void SectionDialogBase::Command1_Click()
{
    const SectionResult result = compute();
    if (!result.ok()) {
        ShowMessage(this, result.message);
        return;
    }
    StoreSection(result);
    m_mainLabel4->setText(NumberText::fromSingle(Module1::SectionI));
    if (result.hasArea)
        m_mainText7->setText(NumberText::fromDouble(RoundToDigits(Module1::SectionArea)));
    accept();
}

void SectionDialogBase::Command2_Click()
{
    reject();
    m_mainLabel4->clear();
}
