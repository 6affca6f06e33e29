#include "ui/sections/jissectionform.h"

#include "assets/pictures.h"
#include "core/numbertext.h"
#include "core/shapes/jistables.h"
#include "ui/common/inputrules.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

struct PropertyRow {
    const char *caption; // also the box's accessible name
    const char *unit;
    double (*value)(const Shapes::SizeProperties &);
    // Shown only for a section without an axis of symmetry, whose principal axes are not x and y.
    bool principal = false;
};

const std::array<PropertyRow, 11> PropertyRows {{
    {"断面積 A", "mm²", [](const Shapes::SizeProperties &p) { return p.section.area; }},
    {"単位質量", "kg/m", [](const Shapes::SizeProperties &p) { return p.massPerMetre; }},
    {"断面二次モーメント Ix", "mm⁴", [](const Shapes::SizeProperties &p) { return p.section.Ix; }},
    {"断面二次モーメント Iy", "mm⁴", [](const Shapes::SizeProperties &p) { return p.section.Iy; }},
    {"断面係数 Zx", "mm³", [](const Shapes::SizeProperties &p) { return p.section.Zx; }},
    {"断面係数 Zy", "mm³", [](const Shapes::SizeProperties &p) { return p.section.Zy; }},
    {"断面二次半径 ix", "mm", [](const Shapes::SizeProperties &p) { return p.section.ix; }},
    {"断面二次半径 iy", "mm", [](const Shapes::SizeProperties &p) { return p.section.iy; }},
    {"断面二次モーメント Iu", "mm⁴", [](const Shapes::SizeProperties &p) { return p.section.Iu; },
        true},
    {"断面二次モーメント Iv", "mm⁴", [](const Shapes::SizeProperties &p) { return p.section.Iv; },
        true},
    {"断面二次半径 iv", "mm", [](const Shapes::SizeProperties &p) { return p.section.iv; }, true},
}};

bool HasPrincipalAxesOfItsOwn(const Shapes::Family &family)
{
    return !family.symmetricInX() && !family.symmetricInY();
}

} // namespace

JisSectionForm::JisSectionForm(QWidget *parent, qint16 digits)
    : SectionForm(parent)
    , m_digits(digits)
{
    addPropertyRows();
    for (const Shapes::Size &size : Shapes::JisCatalogue().sizes) {
        if (std::find(m_families.begin(), m_families.end(), size.family) == m_families.end()) {
            m_families.push_back(size.family);
            ui.ListFamily->addItem(size.family->name());
        }
    }
    ui.Image1->setPicture(&m_picture);
    connect(
        ui.ListFamily, &QListWidget::currentRowChanged, this, &JisSectionForm::ListFamily_Click);
    connect(ui.TextFilter, &QLineEdit::textChanged, this, &JisSectionForm::TextFilter_Change);
    connect(ui.ListSize, &QListWidget::currentRowChanged, this, &JisSectionForm::ListSize_Click);
    ui.ListFamily->setCurrentRow(0);
}

void JisSectionForm::addPropertyRows()
{
    for (std::size_t i = 0; i < PropertyRows.size(); ++i) {
        const PropertyRow &row = PropertyRows[i];
        auto *caption = new QLabel(QString::fromUtf8(row.caption), ui.FrameProperties);
        auto *box = new QLineEdit(ui.FrameProperties);
        box->setReadOnly(true);
        box->setAccessibleName(QString::fromUtf8(row.caption));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMinimumWidth(120);
        caption->setBuddy(box);
        auto *unit = new QLabel(QString::fromUtf8(row.unit), ui.FrameProperties);
        const int line = int(i);
        ui.GridProperties->addWidget(caption, line, 0);
        ui.GridProperties->addWidget(box, line, 1);
        ui.GridProperties->addWidget(unit, line, 2);
        m_values.push_back(box);
        if (row.principal)
            m_principalRows.insert(m_principalRows.end(), {caption, box, unit});
    }
    ui.GridProperties->setRowStretch(int(PropertyRows.size()), 1);
    ApplyInputRules(ui.FrameProperties);
}

void JisSectionForm::ListFamily_Click()
{
    TextFilter_Change();
}

// The sizes of the chosen family whose designation holds the typed dimensions; the size chosen
// before stays chosen while it is listed, else the first one listed is.
void JisSectionForm::TextFilter_Change()
{
    const int family = ui.ListFamily->currentRow();
    if (family < 0)
        return;
    const QString chosen
        = ui.ListSize->currentItem() ? ui.ListSize->currentItem()->text() : QString();
    const QString typed = Shapes::NormalisedDesignation(ui.TextFilter->text());
    QStringList listed;
    for (const Shapes::Size &size : Shapes::JisCatalogue().sizes) {
        const QString designation = size.designation();
        if (size.family == m_families[std::size_t(family)]
            && Shapes::NormalisedDesignation(designation).contains(typed))
            listed << designation;
    }
    {
        const QSignalBlocker quiet(ui.ListSize);
        ui.ListSize->clear();
        ui.ListSize->addItems(listed);
        ui.ListSize->setCurrentRow(listed.contains(chosen) ? int(listed.indexOf(chosen)) : 0);
    }
    ListSize_Click();
}

void JisSectionForm::ListSize_Click()
{
    const Shapes::Size *size = chosenSize();
    const std::optional<Shapes::SizeProperties> properties
        = size ? Shapes::PropertiesOfSize(*size) : std::nullopt;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const std::optional<QString> text
            = properties ? FiniteText(PropertyRows[i].value(*properties), m_digits) : std::nullopt;
        m_values[i]->setText(text.value_or(QString()));
    }
    const bool principal = size && HasPrincipalAxesOfItsOwn(*size->family);
    for (QWidget *part : m_principalRows)
        part->setVisible(principal);
    ui.LabelStandard->setText(size ? size->family->standard() : QString());
    m_picture = size ? JisSectionPicture(*size, ui.Image1->contentsRect().size()) : QPicture();
    ui.Image1->update();
}

const Shapes::Size *JisSectionForm::chosenSize() const
{
    const QListWidgetItem *item = ui.ListSize->currentItem();
    return item ? Shapes::FindJisSize(item->text()) : nullptr;
}

SectionOutcome JisSectionForm::compute() const
{
    const Shapes::Size *size = chosenSize();
    const BendingAxis axis = ui.Option2->isChecked() ? BendingAxis::Weak : BendingAxis::Strong;
    return JisSteelSection(size ? size->designation() : QString(), axis);
}
