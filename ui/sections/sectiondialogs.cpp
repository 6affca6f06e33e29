#include "ui/sections/sectiondialogs.h"

#include "ui/sections/form2.h"
#include "ui/sections/form3.h"
#include "ui/sections/form4.h"
#include "ui/sections/form5.h"
#include "ui/sections/form6.h"
#include "ui/sections/jissectionform.h"

#include <memory>

namespace {

std::unique_ptr<SectionDialogBase> CreateSectionDialog(SectionKind kind, QWidget *parent,
    qint16 digits, const std::optional<SectionResult> &current, const Material *material)
{
    switch (kind) {
    case SectionKind::SolidRectangle:
        return std::make_unique<Form2>(parent);
    case SectionKind::HollowRectangle:
        return std::make_unique<Form3>(parent);
    case SectionKind::SolidRound:
        return std::make_unique<Form4>(parent);
    case SectionKind::HollowRound:
        return std::make_unique<Form5>(parent);
    case SectionKind::DirectInput:
        return std::make_unique<Form6>(parent);
    case SectionKind::JisSteel:
        return std::make_unique<JisSectionForm>(parent, digits, current, material);
    }
    return nullptr;
}

} // namespace

SectionDialogAnswer OpenSectionDialog(SectionKind kind, QWidget *parent, qint16 digits,
    const std::optional<SectionResult> &current, const Material *material)
{
    const auto dialog = CreateSectionDialog(kind, parent, digits, current, material);
    if (!dialog)
        return {};
    dialog->exec();
    return {dialog->section(), dialog->cancelled()};
}
