#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;

// The texts of the main window that a result file holds, in the order of the file. The choices
// are stored as their keys (the design's Japanese texts, the format in every language): a label
// of the language in use given here is written as its key, and a file read gives keys.
struct ResultFileContents {
    QString loadCase; // Combo1
    QString load; // Text1
    QString span; // Text2
    QString material; // Combo3
    QString modulus; // Text3
    QString section; // Combo2, or a JIS designation
    QString inertia; // caption of Label4
    QString area; // Text7
    QString selfWeight; // Text6
    QString deflection; // Text4
    QString angle; // Text5

    friend bool operator==(const ResultFileContents &, const ResultFileContents &) = default;
};

// A failure comes back as a reason the user can read; an empty reason means success.
struct EncodedResultFile {
    QByteArray bytes;
    QString error;
};

struct DecodedResultFile {
    ResultFileContents contents;
    QString error;
};

// The nine lines in code page 932 with CR LF line ends. The load heading ("荷重kg") ends in the
// load case's unit (LoadCaseInfo::unit), or in loadUnit for a load case not in the list. A text
// that code page 932 cannot hold gives an error naming its caption and no bytes.
EncodedResultFile EncodeResultFile(
    const ResultFileContents &contents, const QString &loadUnit, const QDateTime &savedAt);

// Reads the first 26 fields, counted across lines, and takes the eleven texts from them. A file
// that starts with the UTF-8 byte-order mark is read as UTF-8, any other as code page 932.
DecodedResultFile DecodeResultFile(const QByteArray &bytes);

// The path a save writes: the chosen name, with ".csv" added unless it already ends so.
QString ResultFilePath(const QString &chosen);

// Replaces the file at path as a whole, or leaves the earlier file as it was. Returns the reason
// of a failure, or an empty text.
QString SaveResultFile(const QString &path, const ResultFileContents &contents,
    const QString &loadUnit, const QDateTime &savedAt);

DecodedResultFile LoadResultFile(const QString &path);

// The message the window shows for a failed save or load.
QString ResultFileSaveFailedMessage(const QString &path, const QString &reason);
QString ResultFileLoadFailedMessage(const QString &path, const QString &reason);
