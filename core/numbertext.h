#pragma once

#include <QString>

#include <optional>

// The number-text conversions used wherever a box's text becomes a number or a number a text.
namespace NumberText {

// A plain decimal number with optional sign, point and exponent, blanks around it allowed;
// full-width digits, signs and point (as a Japanese IME types them) count as half-width.
// Empty text, grouping commas, anything else, or a value beyond double range: nothing.
std::optional<double> toNumber(const QString &text);

// The general conversion: at most 15 significant digits, no trailing zeros, no grouping,
// "." as point, "0" for negative zero; exponent form ("1E-05", "1.5E+16") below 1E-04 in
// magnitude or from 1E+15.
QString fromDouble(double value);

// The same for a single-precision value: at most 7 significant digits, exponent form from 1E+07.
QString fromSingle(float value);

} // namespace NumberText
