#include "io/resultfile.h"

#include "core/choices.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/sections.h"
#include "io/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

const char *const FileCodec = "CP932";
constexpr qsizetype FieldCount = 26;
const QByteArray Utf8Bom("\xEF\xBB\xBF");

// ICU writes a character outside code page 932 as a substitute without always flagging it, and
// maps some characters one way only; a character is savable when it comes back unchanged.
QString FirstUnsavableCharacter(const QString &text)
{
    QStringEncoder encoder(FileCodec, QStringEncoder::Flag::Stateless);
    QStringDecoder decoder(FileCodec, QStringDecoder::Flag::Stateless);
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

// Input methods type some characters under a code point that code page 932 holds only one way
// (Linux and macOS type U+301C where Windows types U+FF5E; the number reader takes U+2212 as a
// minus): written in the code page's own form they read back as the same words and numbers.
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

QString Quoted(const QString &text)
{
    return u'"' + InCodePageForms(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString Line(std::initializer_list<QString> texts)
{
    QStringList fields;
    for (const QString &text : texts)
        fields << Quoted(text);
    return fields.join(u',') + QStringLiteral("\r\n");
}

QString SavedAtLine(const QDateTime &savedAt)
{
    const QTime time = savedAt.time();
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    return u'#' + savedAt.toString(midnight ? u"yyyy-MM-dd" : u"yyyy-MM-dd HH:mm:ss")
        + QStringLiteral("#\r\n");
}

enum class FieldRead { Read, NoneLeft, Unclosed };

bool IsDelimiter(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

// Reads the field at pos and moves pos past the comma or line end (CR LF, CR or LF) that ends
// it, so that fields run on across lines and an empty line is one empty field.
FieldRead ReadField(const QByteArray &bytes, qsizetype &pos, QByteArray &field)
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
    if (pos < bytes.size()) {
        const char delimiter = bytes.at(pos++);
        if (delimiter == '\r' && pos < bytes.size() && bytes.at(pos) == '\n')
            ++pos;
    }
    return FieldRead::Read;
}

class FieldDecoder {
public:
    explicit FieldDecoder(bool utf8)
        : m_utf8(utf8)
        , m_decoder(FileCodec, QStringDecoder::Flag::Stateless)
    {
    }

    std::optional<QString> decode(const QByteArray &bytes)
    {
        if (m_utf8) {
            // Qt's UTF-8 decoder does not flag a sequence cut short at the end; a valid text
            // encodes back to the same bytes.
            QString text = QString::fromUtf8(bytes);
            if (text.toUtf8() != bytes)
                return std::nullopt;
            return text;
        }
        QString text = m_decoder.decode(bytes);
        if (m_decoder.hasError())
            return std::nullopt;
        return text;
    }

private:
    bool m_utf8;
    QStringDecoder m_decoder;
};

// The key a choice is stored under: its label in the language in use is stored as its key, any
// other text (a JIS designation, a material typed in) as it stands.
template<class Table> QString StoredKey(const Table &table, const QString &text)
{
    const auto *entry = FindByLabel(table, text);
    return entry ? entry->text : text;
}

} // namespace

EncodedResultFile EncodeResultFile(
    const ResultFileContents &shown, const QString &loadUnit, const QDateTime &savedAt)
{
    // The file stores the choices' keys, the design's Japanese texts, whatever the language.
    ResultFileContents contents = shown;
    contents.loadCase = StoredKey(LoadCases(), shown.loadCase);
    contents.material = StoredKey(Materials(), shown.material);
    contents.section = StoredKey(SectionChoices(), shown.section);
    // the load heading's unit is the load case's own, whatever caption a window shows beside it
    const LoadCaseInfo *loadCase = FindByText(LoadCases(), contents.loadCase);
    const QString headingUnit = loadCase ? loadCase->unit : loadUnit;

    // the captions of the boxes, as a refusal names them to people
    const std::array<std::pair<const char *, const QString *>, 12> checked {{
        {QT_TRANSLATE_NOOP("ResultFile", "荷重の種類"), &contents.loadCase},
        {QT_TRANSLATE_NOOP("ResultFile", "荷重"), &headingUnit},
        {QT_TRANSLATE_NOOP("ResultFile", "荷重"), &contents.load},
        {QT_TRANSLATE_NOOP("ResultFile", "スパン L"), &contents.span},
        {QT_TRANSLATE_NOOP("ResultFile", "材質"), &contents.material},
        {QT_TRANSLATE_NOOP("ResultFile", "縦弾性係数 E"), &contents.modulus},
        {QT_TRANSLATE_NOOP("ResultFile", "梁の断面"), &contents.section},
        {QT_TRANSLATE_NOOP("ResultFile", "断面二次モーメント I"), &contents.inertia},
        {QT_TRANSLATE_NOOP("ResultFile", "断面積"), &contents.area},
        {QT_TRANSLATE_NOOP("ResultFile", "自重"), &contents.selfWeight},
        {QT_TRANSLATE_NOOP("ResultFile", "最大たわみ Ymax"), &contents.deflection},
        {QT_TRANSLATE_NOOP("ResultFile", "最大たわみ角度 θmax"), &contents.angle},
    }};
    for (const auto &[caption, text] : checked) {
        const QString character = FirstUnsavableCharacter(InCodePageForms(*text));
        if (!character.isEmpty())
            return {{},
                UnsavableMessage(QCoreApplication::translate("ResultFile", caption), character)};
    }

    // The headings are the format, read by other programs and by people in any language: they
    // stay these Japanese literals, never translated.
    const QString text = Line({QStringLiteral("たわみ計算結果")}) + QStringLiteral("\r\n")
        + Line({QStringLiteral("初期条件")})
        + Line({QStringLiteral("荷重の種類"), QStringLiteral("荷重") + headingUnit,
            QStringLiteral("スパンmm"), QStringLiteral("材質"), QStringLiteral("縦弾性係数N/mm2"),
            QStringLiteral("梁の断面")})
        + Line({contents.loadCase, contents.load, contents.span, contents.material,
            contents.modulus, contents.section})
        + Line({QStringLiteral("計算結果")})
        + Line({QStringLiteral("断面二次モーメントmm4"), QStringLiteral("梁の断面mm2"),
            QStringLiteral("自重kg"), QStringLiteral("最大全たわみmm"),
            QStringLiteral("最大たわみ角度°")})
        + Line({contents.inertia, contents.area, contents.selfWeight, contents.deflection,
            contents.angle})
        + SavedAtLine(savedAt);
    QStringEncoder encoder(FileCodec, QStringEncoder::Flag::Stateless);
    return {encoder.encode(text), {}};
}

DecodedResultFile DecodeResultFile(const QByteArray &bytes)
{
    const bool utf8 = bytes.startsWith(Utf8Bom);
    FieldDecoder decoder(utf8);
    qsizetype pos = utf8 ? Utf8Bom.size() : 0;
    std::array<QString, FieldCount> fields;
    QByteArray field;
    for (qsizetype i = 0; i < FieldCount; ++i) {
        switch (ReadField(bytes, pos, field)) {
        case FieldRead::NoneLeft:
            return {{}, Messages::TooFewFields().arg(FieldCount).arg(i)};
        case FieldRead::Unclosed:
            return {{}, Messages::UnclosedQuote().arg(i + 1)};
        case FieldRead::Read:
            break;
        }
        const std::optional<QString> text = decoder.decode(field);
        if (!text)
            return {{},
                Messages::UnreadableBytes().arg(i + 1).arg(
                    utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Shift_JIS"))};
        fields[i] = *text;
    }
    // Fields are counted from 1 in the file's layout: 10 to 15 hold line 5, 22 to 26 line 8.
    return {{fields[9], fields[10], fields[11], fields[12], fields[13], fields[14], fields[21],
                fields[22], fields[23], fields[24], fields[25]},
        {}};
}

QString ResultFilePath(const QString &chosen)
{
    return WithSuffix(chosen, QStringLiteral(".csv"));
}

QString SaveResultFile(const QString &path, const ResultFileContents &contents,
    const QString &loadUnit, const QDateTime &savedAt)
{
    const EncodedResultFile encoded = EncodeResultFile(contents, loadUnit, savedAt);
    if (!encoded.error.isEmpty())
        return encoded.error;
    return ReplaceWholeFile(path, [&encoded](QIODevice &file) {
        file.write(encoded.bytes); // a failed write is the device's to report
        return QString();
    });
}

DecodedResultFile LoadResultFile(const QString &path)
{
    const FileBytes file = ReadWholeFile(path, Messages::FileTooLarge());
    if (!file.error.isEmpty())
        return {{}, file.error};
    return DecodeResultFile(file.bytes);
}

QString ResultFileSaveFailedMessage(const QString &path, const QString &reason)
{
    return Messages::SaveFailed().arg(QDir::toNativeSeparators(path), reason);
}

QString ResultFileLoadFailedMessage(const QString &path, const QString &reason)
{
    return Messages::LoadFailed().arg(QDir::toNativeSeparators(path), reason);
}
