#include "io/csvtext.h"

#include "core/messages.h"

#include <QStringEncoder>
#include <QStringList>

#include <utility>

namespace {

const char *const Cp932 = "CP932";
const QByteArray Utf8Bom("\xEF\xBB\xBF");

bool IsDelimiter(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// Qt's UTF-8 decoder does not flag a sequence cut short at the end; a valid text encodes back to
// the same bytes.
std::optional<QString> StrictUtf8(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

QString Quoted(const QString &text)
{
    return u'"' + InCodePageForms(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

TextEncoding EncodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return TextEncoding::Utf8Bom;
    return StrictUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

QByteArray Encoded(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return Utf8Bom + text.toUtf8();
    case TextEncoding::Cp932:
        break;
    }
    QStringEncoder encoder(Cp932, QStringEncoder::Flag::Stateless);
    return encoder.encode(text);
}

qsizetype BomLength(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8Bom ? Utf8Bom.size() : 0;
}

FieldRead ReadCsvField(const QByteArray &bytes, qsizetype &pos, QByteArray &field, bool *endsLine)
{
    if (pos >= bytes.size())
        return FieldRead::NoneLeft;
    field.clear();
    const bool quoted = bytes.at(pos) == '"';
    if (quoted) {
        for (++pos;; ++pos) {
            if (pos >= bytes.size())
                return FieldRead::Unclosed;
            if (bytes.at(pos) != '"') {
                field += bytes.at(pos);
            } else if (pos + 1 < bytes.size() && bytes.at(pos + 1) == '"') {
                field += '"';
                ++pos;
            } else {
                ++pos;
                break;
            }
        }
    }
    // Both CP932 and UTF-8 keep these ASCII bytes out of their multibyte characters, so the
    // fields can be split before they are decoded.
    const qsizetype start = pos;
    while (pos < bytes.size() && !IsDelimiter(bytes.at(pos)))
        ++pos;
    // Text after a closing quote is not part of the field.
    if (!quoted)
        field = bytes.sliced(start, pos - start);
    bool lineEnd = true;
    if (pos < bytes.size()) {
        const char delimiter = bytes.at(pos++);
        lineEnd = delimiter != ',';
        if (delimiter == '\r' && pos < bytes.size() && bytes.at(pos) == '\n')
            ++pos;
    }
    if (endsLine)
        *endsLine = lineEnd;
    return FieldRead::Read;
}

CsvFieldDecoder::CsvFieldDecoder(TextEncoding encoding)
    : m_utf8(encoding != TextEncoding::Cp932)
    , m_decoder(Cp932, QStringDecoder::Flag::Stateless)
{
}

std::optional<QString> CsvFieldDecoder::decode(const QByteArray &bytes)
{
    if (m_utf8)
        return StrictUtf8(bytes);
    QString text = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        return std::nullopt;
    return text;
}

// Linux and macOS type U+301C where Windows types U+FF5E; the number reader takes U+2212 as a
// minus: written in the code page's own form they read back as the same words and numbers.
QString InCodePageForms(QString text)
{
    static constexpr std::pair<char16_t, char16_t> Forms[] {
        {u'\u2212', u'\uFF0D'}, // minus sign: fullwidth hyphen-minus
        {u'\u301C', u'\uFF5E'}, // wave dash: fullwidth tilde
        {u'\u2016', u'\u2225'}, // double vertical line: parallel to
        {u'\u00A2', u'\uFFE0'}, // cent sign: fullwidth cent sign
        {u'\u00A3', u'\uFFE1'}, // pound sign: fullwidth pound sign
        {u'\u00AC', u'\uFFE2'}, // not sign: fullwidth not sign
    };
    for (const auto &[typed, saved] : Forms)
        text.replace(QChar(typed), QChar(saved));
    return text;
}

// ICU writes a character outside code page 932 as a substitute without always flagging it, and
// maps some characters one way only; a character is savable when it comes back unchanged.
QString FirstUnsavableCharacter(const QString &text)
{
    QStringEncoder encoder(Cp932, QStringEncoder::Flag::Stateless);
    QStringDecoder decoder(Cp932, QStringDecoder::Flag::Stateless);
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate();
        const QString character = text.sliced(i, pair ? 2 : 1);
        const QByteArray bytes = encoder.encode(character);
        const QString back = decoder.decode(bytes);
        if (encoder.hasError() || decoder.hasError() || back != character)
            return character;
        i += character.size();
    }
    return {};
}

// The code point is shown too, since the character itself may be invisible or a lone surrogate.
QString UnsavableMessage(const QString &caption, const QString &character)
{
    const char32_t code = character.size() == 2
        ? QChar::surrogateToUcs4(character.at(0), character.at(1))
        : character.at(0).unicode();
    const QString codePoint
        = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return Messages::Unsavable().arg(caption, character, codePoint);
}

QString CsvLine(const QStringList &texts)
{
    QStringList fields;
    for (const QString &text : texts)
        fields << Quoted(text);
    return fields.join(u',') + QStringLiteral("\r\n");
}
