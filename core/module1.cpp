#include "core/module1.h"

#include "core/numbertext.h"

#include <cmath>

double RoundToDigits(double x, qint16 n)
{
    const double p = std::pow(10.0, n);
    const double s = (x > 0) - (x < 0);
    const double rounded = std::trunc(x * p + 0.5 * s) / p;
    return std::isfinite(rounded) ? rounded : x; // a value too large to scale is already whole
}

std::optional<qint16> DigitCountForText(const QString &text)
{
    if (text == QLatin1String("0"))
        return 0;
    if (text.size() < 3 || text.size() > 9 || !text.startsWith(QLatin1String("0.")))
        return std::nullopt;
    for (qsizetype i = 2; i < text.size(); ++i) {
        if (text[i] != u'0')
            return std::nullopt;
    }
    return qint16(text.size() - 2);
}

void DigitCountFromText(const QString &text)
{
    if (const auto n = DigitCountForText(text))
        Module1::DigitCount = *n;
}

QString RoundText(const QString &text)
{
    const auto value = NumberText::toNumber(text);
    return value ? NumberText::fromDouble(RoundToDigits(*value)) : text;
}
