#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The section choices, identified by the exact text of the section list.
enum class SectionKind {
    SolidRectangle, // "角材"
    HollowRectangle, // "中空角材"
    SolidRound, // "丸棒"
    HollowRound, // "中空丸棒"
    DirectInput, // "直接入力", or the empty text
    JisSteel, // "JIS形鋼"
};

// The axis a JIS section bends about: x (parallel to the flanges) or y.
enum class BendingAxis { Strong, Weak };

struct SectionChoice {
    QString text; // the list entry, e.g. "角材"
    SectionKind kind;
};

// The entries of the section list, in list order; looked up by key with FindByText, by what a
// person picked with FindByLabel.
const std::array<SectionChoice, 6> &SectionChoices();

// The list entry of that kind.
const SectionChoice &ChoiceOf(SectionKind kind);

// The section whose dialog "条件入力" opens for a section-list text, its key or its label; nothing
// for any other text.
std::optional<SectionKind> SectionKindFor(const QString &text);

// One dimension as the dialog took it, named by its symbol in the section picture.
struct SectionDimension {
    QString symbol; // "b", "h", "b1", "t", "d", "r", "I", ...
    double value; // mm (mm⁴ for a typed I)

    friend bool operator==(const SectionDimension &, const SectionDimension &) = default;
};

// What a section dialog's OK computed.
struct SectionResult {
    SectionKind kind = SectionKind::DirectInput;
    double I = 0.0; // mm⁴, in double precision; narrowed to single when stored
    double A = 0.0; // mm²; 0 while unknown
    // The smaller principal second moment of area, mm⁴, about which a column buckles; a round
    // section has only the one. 0 while unknown: a typed I without a typed Imin.
    double Imin = 0.0;
    bool hasArea = true; // false for a typed I without a typed A
    QList<SectionDimension> dimensions; // in the order the dialog asks for them
    // The section modulus of the bending axis to the farthest fibre, mm³; none for a typed I.
    std::optional<double> Z {};
    QString designation {}; // a JIS size's, "H-200×100×5.5×8"; empty for the others
    BendingAxis axis = BendingAxis::Strong;
};

// The dimension of that symbol, when the section has one.
std::optional<double> DimensionOf(const SectionResult &section, const QString &symbol);

// A section, or the message of the first test its entries failed.
struct SectionOutcome {
    QString message; // empty on success
    SectionResult section;
    bool ok() const { return message.isEmpty(); }
};

// Each takes the boxes' texts as typed.
SectionOutcome SolidRectangleSection(const QString &b, const QString &h);
SectionOutcome HollowRectangleByInnerSizes(
    const QString &b1, const QString &b2, const QString &h1, const QString &h2);
SectionOutcome HollowRectangleByThickness(const QString &b1, const QString &h1, const QString &t);
SectionOutcome SolidRoundSection(const QString &x, bool isRadius);
SectionOutcome HollowRoundSection(const QString &d1, const QString &d2);
// The JIS size of that designation bent about axis: I and Z of that axis, A, and Imin the
// smaller principal value (Iv of an angle). An unknown designation gives a message.
SectionOutcome JisSteelSection(const QString &designation, BendingAxis axis);
// The JIS size of that designation bent about the axis whose I is I, as a result file stores it
// (7 significant figures) or a beam file (in full); nothing for any other designation or I.
std::optional<SectionResult> JisSteelSectionOfI(const QString &designation, double I);
// A typed I, with A and Imin when they are typed too (empty texts: unknown).
SectionOutcome DirectInputSection(
    const QString &i, const QString &a = QString(), const QString &iMin = QString());
