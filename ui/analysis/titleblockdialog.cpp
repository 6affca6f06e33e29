#include "ui/analysis/titleblockdialog.h"

#include "core/messages.h"
#include "ui/common/inputrules.h"
#include "ui/common/plaindialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

std::optional<TitleBlock> EditTitleBlock(QWidget *parent, const TitleBlock &current)
{
    PlainDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TitleBlockDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("TitleBlockDialog", "計算書の表題"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    TitleBlock typed = current;
    if (typed.date.isEmpty())
        typed.date = QDate::currentDate().toString(Qt::ISODate);
    std::array<QLineEdit *, TitleBlockFields.size()> boxes {};
    for (size_t i = 0; i < TitleBlockFields.size(); ++i) {
        boxes[i] = new QLineEdit(&dialog);
        boxes[i]->setAccessibleName(TitleBlockFields[i].caption);
        form->addRow(TitleBlockFields[i].caption, boxes[i]);
    }
    // why a box takes no more: shown while one is full
    auto *note = new QLabel(&dialog);
    note->setObjectName(QStringLiteral("LengthNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("CommandOK"));
    buttons->addButton(Messages::CancelButton(), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CommandCancel"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    ApplyInputRules(&dialog);

    // After the input rules, which let a box hold any length: these are no numbers, and a text
    // longer than its box on the sheet would print cut. A longer one given is cut here, and says
    // so, rather than on paper.
    std::array<bool, TitleBlockFields.size()> givenLonger {};
    for (size_t i = 0; i < TitleBlockFields.size(); ++i) {
        const QString &text = typed.*TitleBlockFields[i].member;
        const qsizetype length = TitleBlockFieldLength(TitleBlockFields[i].member);
        boxes[i]->setMaxLength(int(length));
        givenLonger[i] = text.size() > length;
        boxes[i]->setText(text);
    }
    const auto showNote = [&boxes, &givenLonger, note] {
        QStringList lines;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->text().size() < boxes[i]->maxLength())
                continue;
            lines.append((givenLonger[i] ? Messages::TitleFieldCut() : Messages::TitleFieldFull())
                             .arg(TitleBlockFields[i].caption)
                             .arg(boxes[i]->maxLength()));
        }
        note->setText(lines.join(u'\n'));
        note->setVisible(!lines.isEmpty());
    };
    for (QLineEdit *box : boxes)
        QObject::connect(box, &QLineEdit::textChanged, &dialog, showNote);
    showNote();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    for (size_t i = 0; i < TitleBlockFields.size(); ++i)
        typed.*TitleBlockFields[i].member = boxes[i]->text();
    return typed;
}
