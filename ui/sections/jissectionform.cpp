#include "ui/sections/jissectionform.h"

#include "assets/pictures.h"
#include "core/checks/beamcheck.h"
#include "core/checks/widththickness.h"
#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/shapes/jistables.h"
#include "core/units.h"
#include "ui/common/inputrules.h"
#include "ui/common/preferences.h"
#include "ui/common/warning.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// What a property row measures, which chooses the unit it is shown in.
enum class Measure { Area, Mass, SecondMoment, SectionModulus, Radius };

struct PropertyRow {
    const char *caption; // also the box's accessible name
    Measure measure;
    double (*value)(const Shapes::SizeProperties &);
    // Shown only for a section without an axis of symmetry, whose principal axes are not x and y.
    bool principal = false;
};

const std::array<PropertyRow, 11> PropertyRows {{
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面積 A"), Measure::Area,
        [](const Shapes::SizeProperties &p) { return p.section.area; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "単位質量"), Measure::Mass,
        [](const Shapes::SizeProperties &p) { return p.massPerMetre; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次モーメント Ix"), Measure::SecondMoment,
        [](const Shapes::SizeProperties &p) { return p.section.Ix; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次モーメント Iy"), Measure::SecondMoment,
        [](const Shapes::SizeProperties &p) { return p.section.Iy; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面係数 Zx"), Measure::SectionModulus,
        [](const Shapes::SizeProperties &p) { return p.section.Zx; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面係数 Zy"), Measure::SectionModulus,
        [](const Shapes::SizeProperties &p) { return p.section.Zy; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次半径 ix"), Measure::Radius,
        [](const Shapes::SizeProperties &p) { return p.section.ix; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次半径 iy"), Measure::Radius,
        [](const Shapes::SizeProperties &p) { return p.section.iy; }},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次モーメント Iu"), Measure::SecondMoment,
        [](const Shapes::SizeProperties &p) { return p.section.Iu; }, true},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次モーメント Iv"), Measure::SecondMoment,
        [](const Shapes::SizeProperties &p) { return p.section.Iv; }, true},
    {QT_TRANSLATE_NOOP("JisSectionForm", "断面二次半径 iv"), Measure::Radius,
        [](const Shapes::SizeProperties &p) { return p.section.iv; }, true},
}};

// The mass per metre as the JIS tables give it.
const Unit MassPerMetre {"kg/m", QStringLiteral("kg/m"), 1};

// The unit in use for what a row measures. A radius of gyration is in the length whose fourth
// power is the unit of I (cm for cm⁴, as the JIS tables print them).
const Unit &UnitOf(Measure measure)
{
    const UnitSet &units = Preferences::instance().unitSet();
    switch (measure) {
    case Measure::Area:
        return units.of(Quantity::Area);
    case Measure::Mass:
        return MassPerMetre;
    case Measure::SecondMoment:
        return units.of(Quantity::SecondMoment);
    case Measure::SectionModulus:
        return units.of(Quantity::SectionModulus);
    case Measure::Radius:
        break;
    }
    const double side = std::pow(units.of(Quantity::SecondMoment).factor, 0.25);
    for (const Unit &length : UnitsOf(Quantity::Length)) {
        if (std::abs(length.factor / side - 1) < 1e-9)
            return length;
    }
    return CoreUnit(Quantity::Length);
}

bool HasPrincipalAxesOfItsOwn(const Shapes::Family &family)
{
    return !family.symmetricInX() && !family.symmetricInY();
}

} // namespace

JisSectionForm::JisSectionForm(QWidget *parent, qint16 digits,
    const std::optional<SectionResult> &current, const Material *material)
    : SectionForm(parent)
    , m_digits(digits)
    , m_material(material)
{
    addPropertyRows();
    for (const Shapes::Size &size : Shapes::JisCatalogue().sizes) {
        if (std::find(m_families.begin(), m_families.end(), size.family) == m_families.end()) {
            m_families.push_back(size.family);
            ui.ListFamily->addItem(ChoiceLabel(size.family->name()));
        }
    }
    ui.Image1->setPicture(&m_picture);
    connect(
        ui.ListFamily, &QListWidget::currentRowChanged, this, &JisSectionForm::ListFamily_Click);
    connect(ui.TextFilter, &QLineEdit::textChanged, this, &JisSectionForm::TextFilter_Change);
    connect(ui.ListSize, &QListWidget::currentRowChanged, this, &JisSectionForm::ListSize_Click);
    // the one signal of every change of the axis, whichever option was clicked
    connect(ui.Option2, &QRadioButton::toggled, this, &JisSectionForm::Option2_Change);
    ui.ListFamily->setCurrentRow(0);
    if (current)
        choose(*current);
}

// The size and axis of a section chosen before, so that OK without a change gives it again.
void JisSectionForm::choose(const SectionResult &current)
{
    const Shapes::Size *size = current.kind == SectionKind::JisSteel
        ? Shapes::FindJisSize(current.designation)
        : nullptr;
    if (!size)
        return;
    const auto family = std::find(m_families.begin(), m_families.end(), size->family);
    ui.ListFamily->setCurrentRow(int(family - m_families.begin()));
    const QList<QListWidgetItem *> listed
        = ui.ListSize->findItems(size->designation(), Qt::MatchExactly);
    if (!listed.isEmpty())
        ui.ListSize->setCurrentItem(listed.constFirst());
    (current.axis == BendingAxis::Weak ? ui.Option2 : ui.Option1)->setChecked(true);
}

void JisSectionForm::retranslate()
{
    SectionForm::retranslate();
    for (std::size_t i = 0; i < m_families.size(); ++i)
        ui.ListFamily->item(int(i))->setText(ChoiceLabel(m_families[i]->name()));
    labelPropertyRows();
    showPlates();
}

void JisSectionForm::addPropertyRows()
{
    for (std::size_t i = 0; i < PropertyRows.size(); ++i) {
        const PropertyRow &row = PropertyRows[i];
        auto *caption = new QLabel(ui.FrameProperties);
        auto *box = new QLineEdit(ui.FrameProperties);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMinimumWidth(120);
        caption->setBuddy(box);
        auto *unit = new QLabel(ui.FrameProperties);
        const int line = int(i);
        ui.GridProperties->addWidget(caption, line, 0);
        ui.GridProperties->addWidget(box, line, 1);
        ui.GridProperties->addWidget(unit, line, 2);
        m_captions.push_back(caption);
        m_values.push_back(box);
        m_units.push_back(unit);
        if (row.principal)
            m_principalRows.insert(m_principalRows.end(), {caption, box, unit});
    }
    ui.GridProperties->setRowStretch(int(PropertyRows.size()), 1);
    labelPropertyRows();
    ApplyInputRules(ui.FrameProperties);
}

void JisSectionForm::labelPropertyRows()
{
    for (std::size_t i = 0; i < PropertyRows.size(); ++i) {
        const QString caption = tr(PropertyRows[i].caption);
        m_captions[i]->setText(caption);
        m_values[i]->setAccessibleName(caption);
        m_units[i]->setText(UnitOf(PropertyRows[i].measure).symbol);
    }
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
        const std::optional<QString> text = properties
            ? ShownIn(PropertyRows[i].value(*properties), UnitOf(PropertyRows[i].measure), m_digits)
            : std::nullopt;
        m_values[i]->setText(text.value_or(QString()));
    }
    const bool principal = size && HasPrincipalAxesOfItsOwn(*size->family);
    for (QWidget *part : m_principalRows)
        part->setVisible(principal);
    ui.LabelStandard->setText(size ? size->family->standard() : QString());
    m_picture = size ? JisSectionPicture(*size, ui.Image1->contentsRect().size()) : QPicture();
    ui.Image1->update();
    showPlates();
}

void JisSectionForm::Option2_Change()
{
    showPlates();
}

// Each plate's ratio against its limit for the size and axis chosen, and what they are worked
// out for; nothing without a size.
void JisSectionForm::showPlates()
{
    qDeleteAll(m_plateRows);
    m_plateRows.clear();
    const SectionOutcome outcome = compute();
    const std::optional<SectionPlates> plates
        = outcome.ok() ? PlatesOfSection(outcome.section, m_material) : std::nullopt;
    if (!plates) {
        ui.LabelPlatesBasis->clear();
        return;
    }
    int line = 1; // under the headings
    for (const PlateRatio &plate : plates->check.plates)
        addPlateRow(line++, plate);
    const Unit &stress = Preferences::instance().unitSet().of(Quantity::Stress);
    const auto shown = [&](double value, const Unit &unit) {
        return ShownIn(value, unit, m_digits).value_or(QString());
    };
    const QString F = shown(plates->check.F, stress), E = shown(plates->check.E, stress);
    if (plates->assumedF) {
        ui.LabelPlatesBasis->setText(Messages::PlatesAssumedBasis().arg(F, stress.symbol, E));
        return;
    }
    const Unit &length = Preferences::instance().unitSet().of(Quantity::Length);
    ui.LabelPlatesBasis->setText(
        Messages::PlatesOfMaterialBasis().arg(F, stress.symbol, LabelOf(*m_material),
            shown(plates->thickness, length) + QLatin1Char(' ') + length.symbol, E));
}

// A plate's row: its name and measure, its ratio, its limit's formula and value, its verdict.
void JisSectionForm::addPlateRow(int line, const PlateRatio &plate)
{
    const QString name = ChoiceLabel(plate.plate.name) + QLatin1Char(' ') + plate.plate.measure;
    const auto box = [&](double value, const QString &accessible) {
        auto *b = new QLineEdit(RoundedText(value, m_digits), ui.FramePlates);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        b->setAccessibleName(accessible);
        ApplyInputRules(b);
        return b;
    };
    auto *caption = new QLabel(name, ui.FramePlates);
    QLineEdit *ratio = box(plate.ratio, tr("幅厚比 %1").arg(name));
    caption->setBuddy(ratio);
    auto *formula = new QLabel(PlateLimitFormula(plate), ui.FramePlates);
    QLineEdit *limit = box(plate.limit, tr("制限値 %1").arg(name));
    formula->setBuddy(limit);
    auto *verdict = new QLabel(plate.fits() ? tr("適合") : tr("超過"), ui.FramePlates);
    verdict->setAccessibleName(tr("判定 %1").arg(name));
    ShowAsWarning(verdict, !plate.fits());
    const std::array<QWidget *, 5> row {caption, ratio, formula, limit, verdict};
    for (int column = 0; column < int(row.size()); ++column)
        ui.GridPlates->addWidget(row[std::size_t(column)], line, column);
    m_plateRows.insert(m_plateRows.end(), row.begin(), row.end());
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
