#pragma once

#include "ui/sections/sectiondialog.h"
#include "ui_jissectionform.h"

#include <QPicture>

#include <vector>

class QLabel;
class QLineEdit;
struct Material;
struct PlateRatio;

namespace Shapes {
class Family;
struct Size;
} // namespace Shapes

// A JIS size chosen from its family's table, narrowed by the dimensions typed, with its
// properties, its picture to scale and the axis it bends about.
class JisSectionForm : public SectionForm<Ui::JisSectionForm> {
    Q_OBJECT

public:
    // Opens on the size and axis of current when it is a JIS section, else on the first size.
    // The width-thickness ratios read material's F, or with no carbon steel SS400's.
    JisSectionForm(QWidget *parent, qint16 digits,
        const std::optional<SectionResult> &current = std::nullopt,
        const Material *material = nullptr);

private:
    void ListFamily_Click();
    void TextFilter_Change();
    void ListSize_Click();
    void Option2_Change();
    void addPropertyRows();
    void labelPropertyRows();
    void choose(const SectionResult &current);
    void showPlates();
    void addPlateRow(int line, const PlateRatio &plate);
    void retranslate() override;
    const Shapes::Size *chosenSize() const;
    SectionOutcome compute() const override;

    qint16 m_digits;
    const Material *m_material; // the material in use, from the built-in table; nullptr for none
    std::vector<const Shapes::Family *> m_families; // in the order of ListFamily
    std::vector<QLabel *> m_captions; // one caption for each property row
    std::vector<QLineEdit *> m_values; // one box for each property row
    std::vector<QLabel *> m_units; // the unit of each property row
    std::vector<QWidget *> m_principalRows; // the captions, boxes and units of Iu, Iv and iv
    std::vector<QWidget *> m_plateRows; // the captions, boxes and verdicts of the plates shown
    QPicture m_picture; // the chosen size, shown by Image1
};
