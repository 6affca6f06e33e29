#include "ui/sections/sectiondialogbase.h"

#include "assets/icons.h"
#include "core/module1.h"
#include "core/numbertext.h"
#include "ui/common/messagebox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SectionDialogBase::SectionDialogBase(QWidget *parent, QLabel *mainLabel4, QLineEdit *mainText7)
    : QDialog(parent)
    , m_mainLabel4(mainLabel4)
    , m_mainText7(mainText7)
{
}

void SectionDialogBase::finishSetUp(QPushButton *ok, QPushButton *cancel)
{
    // An ordinary resizable window with a taskbar entry, not a fixed dialog frame.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(DialogIcon());
    // Captions keep their designed place but grow when the installed font is wider.
    for (QLabel *label : findChildren<QLabel *>())
        GrowToFit(label, {label->text()});
    connect(ok, &QPushButton::clicked, this, &SectionDialogBase::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &SectionDialogBase::Command2_Click);
}

void SectionDialogBase::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close the dialog; only Cancel or the title bar does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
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

void GrowToFit(QLabel *label, const QStringList &texts)
{
    QSize size = label->size();
    const QString current = label->text();
    for (const QString &text : texts) {
        label->setText(text);
        size = size.expandedTo(label->sizeHint());
    }
    label->setText(current);
    label->resize(size);
}
