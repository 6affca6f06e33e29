#include "ui/common/unitsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

UnitsDialog::UnitsDialog(const UnitSet &units, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UnitsDialog"));
    auto *form = new QFormLayout;
    for (int i = 0; i < QuantityCount; ++i) {
        const auto quantity = Quantity(i);
        auto *list = new QComboBox(this);
        list->setObjectName(QStringLiteral("List_") + QuantityKey(quantity));
        for (const Unit &unit : UnitsOf(quantity)) {
            list->addItem(unit.symbol);
            if (&unit == &units.of(quantity))
                list->setCurrentIndex(list->count() - 1);
        }
        auto *caption = new QLabel(this);
        caption->setBuddy(list);
        form->addRow(caption, list);
        m_captions[std::size_t(i)] = caption;
        m_lists[std::size_t(i)] = list;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    retranslate();
}

UnitSet UnitsDialog::units() const
{
    UnitSet units;
    for (int i = 0; i < QuantityCount; ++i) {
        const std::span<const Unit> offered = UnitsOf(Quantity(i));
        units.units[std::size_t(i)]
            = &offered[std::size_t(m_lists[std::size_t(i)]->currentIndex())];
    }
    return units;
}

void UnitsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void UnitsDialog::retranslate()
{
    setWindowTitle(tr("単位の設定"));
    for (int i = 0; i < QuantityCount; ++i) {
        const QString name = QuantityName(Quantity(i));
        m_captions[std::size_t(i)]->setText(name);
        m_lists[std::size_t(i)]->setAccessibleName(name);
    }
}

std::optional<UnitSet> ChooseUnits(const UnitSet &units, QWidget *parent)
{
    UnitsDialog dialog(units, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.units();
}
