#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The CSV of the program's files, in code page 932 or UTF-8: fields split on their bytes, then
// decoded, and texts written so that code page 932 holds them.

// The encoding of a text file as its bytes show it.
enum class TextEncoding {
    Cp932, // Shift_JIS as Windows writes it
    Utf8,
    Utf8Bom, // UTF-8 after a byte-order mark, which a rewrite keeps
};

// UTF-8 with a BOM, UTF-8 when every byte sequence is valid UTF-8 (plain ASCII among them),
// code page 932 otherwise: a Japanese CP932 text is practically never valid UTF-8.
TextEncoding EncodingOf(const QByteArray &bytes);

// The bytes of the text in the encoding, with the BOM for Utf8Bom.
QByteArray Encoded(const QString &text, TextEncoding encoding);

// The length of the BOM the bytes start with in the encoding: 3 for Utf8Bom, else 0.
qsizetype BomLength(TextEncoding encoding);

enum class FieldRead { Read, NoneLeft, Unclosed };

// Reads the field at pos and moves pos past the comma or line end (CR LF, CR or LF) that ends
// it, so that fields run on across lines and an empty line is one empty field. endsLine, when
// given, says whether a line end (or the end of the bytes) closed the field.
FieldRead ReadCsvField(
    const QByteArray &bytes, qsizetype &pos, QByteArray &field, bool *endsLine = nullptr);

// Decodes the fields of one file, refusing a byte sequence the encoding does not hold.
class CsvFieldDecoder {
public:
    explicit CsvFieldDecoder(TextEncoding encoding);
    std::optional<QString> decode(const QByteArray &bytes);

private:
    bool m_utf8;
    QStringDecoder m_decoder;
};

// Input methods type some characters under a code point that code page 932 holds only one way:
// the text with each written in the code page's own form.
QString InCodePageForms(QString text);

// The first character of the text that code page 932 cannot hold; empty when it holds them all.
QString FirstUnsavableCharacter(const QString &text);

// The message for a text that cannot be saved: %1 the caption, the character and its code point.
QString UnsavableMessage(const QString &caption, const QString &character);

// One CSV line of quoted fields, in code page forms, ended by CR LF.
QString CsvLine(const QStringList &texts);
