#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The values that outlive a single window or event. Each starts at zero and is never reset:
// neither "オールクリア" nor reading a result file touches them.
namespace Module1 {

inline float SectionI = 0.0f; // mm⁴, written by the section dialogs
inline float SectionArea = 0.0f; // mm², written by the four shape dialogs
inline float MaterialDensity = 0.0f; // kg/mm³, written by the material list
inline qint16 DigitCount = 0; // decimals of displayed results
inline double EndCoefficient = 0.0; // buckling end-condition coefficient n

} // namespace Module1

// The factor from kilograms to newtons.
inline constexpr double Gravity = 9.8;

// Half away from zero to n decimals: Fix(x·10ⁿ + 0.5·sign(x)) / 10ⁿ.
double RoundToDigits(double x, qint16 n = Module1::DigitCount);

// The number of decimals a digits text shows: "0" gives 0, "0.0" 1, ... "0.0000000" 7.
// Any other text gives nothing, which leaves DigitCount as it was.
std::optional<qint16> DigitCountForText(const QString &text);

// The digits box's Change handler: sets DigitCount from the box's text when it is a digits text.
void DigitCountFromText(const QString &text);

// The text of a box after rounding its number; a text that is not a number stays as it is.
QString RoundText(const QString &text);
