#include "ui/sections/sectiondialogs.h"

#include "ui/sections/form2.h"
#include "ui/sections/form3.h"
#include "ui/sections/form4.h"
#include "ui/sections/form5.h"
#include "ui/sections/form6.h"

#include <memory>

namespace {

std::unique_ptr<SectionDialogBase> CreateSectionDialog(
    SectionKind kind, QWidget *parent, QLabel *label4, QLineEdit *text7)
{
    switch (kind) {
    case SectionKind::SolidRectangle:
        return std::make_unique<Form2>(parent, label4, text7);
    case SectionKind::HollowRectangle:
        return std::make_unique<Form3>(parent, label4, text7);
    case SectionKind::SolidRound:
        return std::make_unique<Form4>(parent, label4, text7);
    case SectionKind::HollowRound:
        return std::make_unique<Form5>(parent, label4, text7);
    case SectionKind::DirectInput:
        return std::make_unique<Form6>(parent, label4, text7);
    }
    return nullptr;
}

} // namespace

void OpenSectionDialog(SectionKind kind, QWidget *parent, QLabel *label4, QLineEdit *text7)
{
    if (const auto dialog = CreateSectionDialog(kind, parent, label4, text7))
        dialog->exec();
}
