#include "ui/sections/sectiondialog.h"

#include "ui/common/captions.h"
#include "ui/common/inputrules.h"
#include "ui/common/messagebox.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

SectionDialogBase::SectionDialogBase(QWidget *parent)
    : PlainDialog(parent)
{
}

void SectionDialogBase::setUpForm(QPushButton *ok, QPushButton *cancel)
{
    fitCaptions();
    connect(ok, &QPushButton::clicked, this, &SectionDialogBase::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &SectionDialogBase::Command2_Click);
    ApplyInputRules(this);
}

// Captions keep their designed place but grow when the installed font or the language is wider.
void SectionDialogBase::fitCaptions()
{
    for (QLabel *label : findChildren<QLabel *>())
        FitCaption(label, CaptionFit::GrowOnly);
}

void SectionDialogBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PlainDialog::changeEvent(event);
}

void SectionDialogBase::Command1_Click()
{
    SectionOutcome outcome = compute();
    if (!outcome.ok()) {
        ShowMessage(this, outcome.message);
        return;
    }
    m_section = std::move(outcome.section);
    accept();
}

void SectionDialogBase::Command2_Click()
{
    m_cancelled = true;
    reject();
}
