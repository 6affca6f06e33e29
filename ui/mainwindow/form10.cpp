#include "ui/mainwindow/form10.h"

#include "ui_form10.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "ui/common/captions.h"
#include "ui/common/inputrules.h"
#include "ui/common/messagebox.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

Form10::Form10(QWidget *parent)
    : PlainDialog(parent)
    , m_ui(std::make_unique<Ui::Form10>())
{
    m_ui->setupUi(this);
    fitCaptions();
    connect(m_ui->Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(m_ui->Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
    ApplyInputRules(this);
}

Form10::~Form10() = default;

void Form10::fitCaptions()
{
    for (QLabel *label : findChildren<QLabel *>())
        FitCaption(label);
}

void Form10::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fitCaptions();
    }
    PlainDialog::changeEvent(event);
}

void Form10::Command1_Click()
{
    const auto total = NumberText::toNumber(m_ui->Text1->text());
    const auto span = NumberText::toNumber(m_ui->Text2->text());
    // Closing on a bad entry would look as if the load had been set while the old one stays.
    if (!total || !span || !(*total > 0) || !(*span > 0) || !std::isfinite(*total / *span)) {
        ShowMessage(this, Messages::TotalAndSpan());
        return;
    }
    m_loadPerLength = NumberText::fromDouble(*total / *span);
    m_span = m_ui->Text2->text();
    accept();
}

void Form10::Command2_Click()
{
    reject();
}
