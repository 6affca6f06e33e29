#include "io/resultfile.h"

#include "core/choices.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/sections.h"
#include "io/csvtext.h"
#include "io/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <array>
#include <optional>

namespace {

constexpr qsizetype FieldCount = 26;

QString Line(std::initializer_list<QString> texts)
{
    return CsvLine(QStringList(texts));
}

QString SavedAtLine(const QDateTime &savedAt)
{
    const QTime time = savedAt.time();
    const bool midnight = time.hour() == 0 && time.minute() == 0 && time.second() == 0;
    return u'#' + savedAt.toString(midnight ? u"yyyy-MM-dd" : u"yyyy-MM-dd HH:mm:ss")
        + QStringLiteral("#\r\n");
}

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
    return {Encoded(text, TextEncoding::Cp932), {}};
}

DecodedResultFile DecodeResultFile(const QByteArray &bytes)
{
    // only a BOM makes a result file UTF-8: without one it is code page 932, as it always was
    const bool utf8 = EncodingOf(bytes) == TextEncoding::Utf8Bom;
    const TextEncoding encoding = utf8 ? TextEncoding::Utf8Bom : TextEncoding::Cp932;
    CsvFieldDecoder decoder(encoding);
    qsizetype pos = BomLength(encoding);
    std::array<QString, FieldCount> fields;
    QByteArray field;
    for (qsizetype i = 0; i < FieldCount; ++i) {
        switch (ReadCsvField(bytes, pos, field)) {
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
