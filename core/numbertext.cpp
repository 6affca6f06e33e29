#include "core/numbertext.h"

#include "core/choices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace NumberText {

namespace {

// Full-width forms (as a Japanese IME types them) and the ideographic space become ASCII;
// any other character outside ASCII makes the text no number, which the caller sees as 0.
char toAscii(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return char(u);
    if (u == u'\u3000')
        return ' ';
    if (u >= u'\uFF01' && u <= u'\uFF5E')
        return char(u - 0xFEE0);
    if (u == u'\u2212') // the minus sign some IMEs give for "－"
        return '-';
    return '\x01';
}

// Sign, digits with at most one point (at least one digit), then an optional exponent.
bool isPlainNumber(const std::string &s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == start)
            return false;
    }
    return i == s.size();
}

// The power of ten of the first nonzero digit of a plain number that is not zero, the exponent
// saturated: enough to tell which end of double range a refused number lies beyond.
qint64 leadingPower(const std::string &s)
{
    const size_t ePos = s.find_first_of("eE");
    const std::string mantissa = s.substr(0, ePos);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    const qint64 power = first < point ? qint64(point - first - 1) : -qint64(first - point);
    if (ePos == std::string::npos)
        return power;
    qint64 exponent = 0;
    for (char c : s.substr(ePos + 1))
        if (c >= '0' && c <= '9')
            exponent = std::min(exponent * 10 + (c - '0'), qint64(1'000'000'000));
    return s[ePos + 1] == '-' ? power - exponent : power + exponent;
}

struct Reading {
    double value = 0;
    std::optional<Fault> fault;
};

Reading read(const QString &text)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text)
        s += toAscii(c);
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {0, Fault::NotNumber};
    s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
    if (!isPlainNumber(s))
        return {0, Fault::NotNumber};

    // from_chars takes no leading "+"; it refuses a number beyond double range, at either end,
    // and reads a subnormal one as it is.
    const char *begin = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        return {0, leadingPower(s) >= 0 ? Fault::TooLarge : Fault::TooSmall};
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value))
        return {0, Fault::NotNumber};
    return {value, std::nullopt};
}

// digits significant digits; plain notation for exponents from -4 up to plainExponent - 1.
QString format(double value, int digits, int plainExponent)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");

    // Round to the significant digits first: the exponent of the rounded value decides the form.
    // to_chars is locale-independent, unlike printf once the program has set a locale.
    char buf[32];
    const auto end = std::to_chars(
        buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1)
                         .ptr;
    const std::string s(buf, end); // d.ddddde±xx
    const size_t ePos = s.find('e');
    const int exponent = std::stoi(s.substr(ePos + 1));
    std::string mantissa = s.substr(0, 1) + (ePos > 2 ? s.substr(2, ePos - 2) : std::string());
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = value < 0 ? "-" : "";
    const int n = int(mantissa.size());
    if (exponent < -4 || exponent >= plainExponent) {
        out += mantissa.substr(0, 1);
        if (n > 1)
            out += '.' + mantissa.substr(1);
        const int e = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        out += (e < 10 ? "0" : "") + std::to_string(e);
    } else if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    } else if (n <= exponent + 1) {
        out += mantissa + std::string(size_t(exponent + 1 - n), '0');
    } else {
        out += mantissa.substr(0, size_t(exponent + 1)) + '.'
            + mantissa.substr(size_t(exponent + 1));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

std::optional<double> toNumber(const QString &text)
{
    const Reading reading = read(text);
    return reading.fault ? std::nullopt : std::optional(reading.value);
}

std::optional<Fault> faultOf(const QString &text)
{
    return read(text).fault;
}

QString fromDouble(double value)
{
    return format(value, 15, 15);
}

QString fromSingle(float value)
{
    return format(double(value), 7, 7);
}

} // namespace NumberText

double RoundToDigits(double x, qint16 n)
{
    const double p = std::pow(10.0, n);
    const double s = (x > 0) - (x < 0);
    const double rounded = std::trunc(x * p + 0.5 * s) / p;
    return std::isfinite(rounded) ? rounded : x; // a value too large to scale is already whole
}

QString RoundText(const QString &text, qint16 n)
{
    const auto value = NumberText::toNumber(text);
    return value ? RoundedText(*value, n) : text;
}

QString RoundedText(double value, qint16 n)
{
    return NumberText::fromDouble(RoundToDigits(value, n));
}

std::optional<QString> FiniteText(double value, qint16 n)
{
    QString text = RoundedText(value, n);
    if (!std::isfinite(value) || !NumberText::toNumber(text))
        return std::nullopt;
    return text;
}

double RoundToSignificant(double x, qint16 n)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const int decade = int(std::floor(std::log10(std::fabs(x))));
    return RoundToDigits(x, qint16(n - 1 - decade));
}

std::optional<QString> SignificantText(double value, qint16 n)
{
    QString text = NumberText::fromDouble(RoundToSignificant(value, n));
    if (!std::isfinite(value) || !NumberText::toNumber(text))
        return std::nullopt;
    return text;
}

const std::array<DigitsChoice, 8> &DigitsChoices()
{
    static const std::array<DigitsChoice, 8> choices {{
        {QStringLiteral("0"), 0},
        {QStringLiteral("0.0"), 1},
        {QStringLiteral("0.00"), 2},
        {QStringLiteral("0.000"), 3},
        {QStringLiteral("0.0000"), 4},
        {QStringLiteral("0.00000"), 5},
        {QStringLiteral("0.000000"), 6},
        {QStringLiteral("0.0000000"), 7},
    }};
    return choices;
}

std::optional<qint16> DigitCountForText(const QString &text)
{
    if (const DigitsChoice *choice = FindByText(DigitsChoices(), text))
        return choice->count;
    return std::nullopt;
}
