#pragma once

#include <QString>

#include <array>
#include <optional>

// The five section choices, identified by the exact text of the section list.
enum class SectionKind {
    SolidRectangle, // "角材"
    HollowRectangle, // "中空角材"
    SolidRound, // "丸棒"
    HollowRound, // "中空丸棒"
    DirectInput, // "直接入力", or the empty text
};

struct SectionChoice {
    QString text; // the list entry, e.g. "角材"
    SectionKind kind;
};

// The five entries of the section list, in list order.
const std::array<SectionChoice, 5> &SectionChoices();

// The section whose dialog "条件入力" opens for a section-list text; nothing for any other text.
std::optional<SectionKind> SectionKindFor(const QString &text);

// The outcome of a section dialog's OK: a message, or I and A to store.
struct SectionResult {
    QString message; // the first failed test's message; empty on success
    double I = 0.0; // mm⁴, in double precision; narrowed to single when stored
    double A = 0.0; // mm²; not used by direct input
    bool hasArea = true; // false for direct input, which leaves the stored area as it is
    bool ok() const { return message.isEmpty(); }
};

namespace SectionMessages {
inline const QString Positive = QStringLiteral("0より大きい半角数値を入力して下さい。");
inline const QString OuterInner = QStringLiteral("外寸を内寸より大きい値で入力して下さい。");
inline const QString Thickness = QStringLiteral("厚さが幅又は高さを越えています。");
inline const QString Diameters = QStringLiteral("内径が外径を越えています。");
inline const QString TooLarge = QStringLiteral("寸法が大きすぎて断面性能を計算できません。");
inline const QString TooSmall = QStringLiteral("寸法が小さすぎて断面性能を計算できません。");
} // namespace SectionMessages

// Each takes the boxes' texts as typed.
SectionResult SolidRectangleSection(const QString &b, const QString &h);
SectionResult HollowRectangleByInnerSizes(
    const QString &b1, const QString &b2, const QString &h1, const QString &h2);
SectionResult HollowRectangleByThickness(const QString &b1, const QString &h1, const QString &t);
SectionResult SolidRoundSection(const QString &x, bool isRadius);
SectionResult HollowRoundSection(const QString &d1, const QString &d2);
SectionResult DirectInputSection(const QString &i);

// Stores a successful result in the shared values: I always, A unless direct input.
void StoreSection(const SectionResult &result);
