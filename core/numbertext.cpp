#include "core/numbertext.h"

#include <QRegularExpression>

#include <cmath>

namespace NumberText {

namespace {

// Full-width forms U+FF10..U+FF19, U+FF0B, U+FF0D, U+FF0E, U+FF45/U+FF25 and the
// ideographic space map onto their ASCII counterparts; everything else stays.
QString toHalfWidth(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u == u'\u3000')
            c = u' ';
        else if (u >= u'\uFF01' && u <= u'\uFF5E')
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == u'\u2212') // the minus sign an IME may give for "－"
            c = u'-';
    }
    return out;
}

// digits significant digits; plain notation for exponents from -4 up to plainExponent - 1.
QString format(double value, int digits, int plainExponent)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");

    // Round to the significant digits first: the exponent of the rounded value decides the form.
    // QString::number is locale-independent, unlike printf once the program has set a locale.
    const QString s = QString::number(std::fabs(value), 'e', digits - 1);
    const qsizetype ePos = s.indexOf(u'e');
    const int exponent = s.mid(ePos + 1).toInt();
    QString mantissa = s.left(ePos).remove(u'.');
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);

    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent >= plainExponent) {
        QString m = mantissa.left(1);
        if (mantissa.size() > 1)
            m += u'.' + mantissa.mid(1);
        const QString e = QString::number(std::abs(exponent)).rightJustified(2, u'0');
        return sign + m + u'E' + (exponent < 0 ? u'-' : u'+') + e;
    }
    if (exponent < 0)
        return sign + QStringLiteral("0.") + QString(-exponent - 1, u'0') + mantissa;
    if (mantissa.size() <= exponent + 1)
        return sign + mantissa + QString(exponent + 1 - mantissa.size(), u'0');
    return sign + mantissa.left(exponent + 1) + u'.' + mantissa.mid(exponent + 1);
}

} // namespace

std::optional<double> toNumber(const QString &text)
{
    static const QRegularExpression plain(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QString t = toHalfWidth(text).trimmed();
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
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
