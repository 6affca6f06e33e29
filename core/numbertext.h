#pragma once

#include <QString>

#include <array>
#include <optional>

// The number-text conversions used wherever a box's text becomes a number or a number a text,
// and the rounding of every displayed result.
namespace NumberText {

// A plain decimal number with optional sign, point and exponent, blanks around it allowed;
// full-width digits, signs and point (as a Japanese IME types them) count as half-width.
// Empty text, grouping commas, anything else, or a value beyond double range: nothing.
std::optional<double> toNumber(const QString &text);

// Why toNumber gives nothing for a text.
enum class Fault {
    NotNumber,
    TooSmall, // a plain number, not zero, too near zero for a double
    TooLarge, // a plain number beyond double range
};

// Nothing for a text toNumber reads; otherwise why it reads none.
std::optional<Fault> faultOf(const QString &text);

// The general conversion: at most 15 significant digits, no trailing zeros, no grouping,
// "." as point, "0" for negative zero; exponent form ("1E-05", "1.5E+16") below 1E-04 in
// magnitude or from 1E+15.
QString fromDouble(double value);

// The same for a single-precision value: at most 7 significant digits, exponent form from 1E+07.
QString fromSingle(float value);

} // namespace NumberText

// Half away from zero to n decimals: Fix(x·10ⁿ + 0.5·sign(x)) / 10ⁿ.
double RoundToDigits(double x, qint16 n);

// The text of a box after rounding its number to n decimals; a text that is not a number stays.
QString RoundText(const QString &text, qint16 n);

// A displayed value: RoundToDigits, then the general conversion.
QString RoundedText(double value, qint16 n);

// RoundedText of a value that a box can show: nothing for a value that is not finite or whose
// 15-digit text would read back beyond double range.
std::optional<QString> FiniteText(double value, qint16 n);

// Half away from zero to n significant figures, as tables of properties print them: RoundToDigits
// to the decimals that leave n figures. Zero and a value that is not finite stay as they are.
double RoundToSignificant(double x, qint16 n);

// FiniteText of a value rounded to n significant figures: nothing for a value that is not finite
// or whose text would read back beyond double range.
std::optional<QString> SignificantText(double value, qint16 n);

// The entries of the digits list and menu, with the decimals each shows.
struct DigitsChoice {
    QString text; // "0", "0.0", ... "0.0000000"
    qint16 count; // 0 to 7
};
const std::array<DigitsChoice, 8> &DigitsChoices();

// The number of decimals a digits text shows; any other text gives nothing, which leaves the
// digit count as it was.
std::optional<qint16> DigitCountForText(const QString &text);
