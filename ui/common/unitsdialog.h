#pragma once

#include "core/units.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;

// One list for each quantity, offering its units, opened on the units in use.
class UnitsDialog : public QDialog {
    Q_OBJECT

public:
    UnitsDialog(const UnitSet &units, QWidget *parent = nullptr);
    UnitSet units() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::array<QLabel *, QuantityCount> m_captions {};
    std::array<QComboBox *, QuantityCount> m_lists {};
};

// The units chosen, once OK has closed the dialog; nothing on Cancel.
std::optional<UnitSet> ChooseUnits(const UnitSet &units, QWidget *parent);
