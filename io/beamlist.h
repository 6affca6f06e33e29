#pragma once

#include "core/beamlist.h"
#include "io/csvtext.h"

#include <QString>

#include <vector>

// The beam list file: CSV in UTF-8 (a BOM allowed) or code page 932, found by its bytes, one
// header row naming the columns in any order, then one beam a row.

struct BeamListFile {
    TextEncoding encoding = TextEncoding::Cp932;
    std::vector<ListRow> rows;
    QString error; // the line, the column and why; empty on success
};

// Every row's texts, or nothing and the first fault: an unknown or repeated column, bytes the
// encoding does not hold, an unclosed quote, a value beyond the headers.
BeamListFile DecodeBeamList(const QByteArray &bytes);
BeamListFile LoadBeamList(const QString &path);

// The 検定比一覧: 符号, 断面, 支持, スパン, 支配組合せ, 曲げ, せん断, たわみ (δ/l as 1/n), 判定,
// one line a beam, in the encoding; a text code page 932 cannot hold gives the error.
struct EncodedSummary {
    QByteArray bytes;
    QString error;
};
EncodedSummary EncodeListSummary(const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, TextEncoding encoding);

// Whether a mark can name a file in any folder on any system: no separator, no character Windows
// refuses, no control character, not "." or "..", no space or dot at its end.
bool IsSafeFileName(const QString &name);
