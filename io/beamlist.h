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

// The headings of the 検定比一覧: 符号, 断面, 支持, スパン, 支配組合せ, 曲げ, せん断, たわみ, 判定;
// as the CSV file writes them (its format) or in the language in use, as a sheet prints them.
QStringList ListSummaryHeadings();
QStringList ListSummaryHeadingsShown();

// A beam's line of the 検定比一覧 under those headings: its ratios to two decimals, δ/l as 1/n, and
// "OK" or "NG", or for a beam without a verdict nothing but its reason in place of the verdict.
QStringList ListSummaryFields(const ListBeam &beam, const CheckedListBeam &checked);

// The 検定比一覧, one line a beam, in the encoding; a text code page 932 cannot hold gives the
// error.
struct EncodedSummary {
    QByteArray bytes;
    QString error;
};
EncodedSummary EncodeListSummary(const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, TextEncoding encoding);

// Whether a mark can name a file in any folder on any system: no separator, no character Windows
// refuses, no control character, not "." or "..", no space or dot at its end.
bool IsSafeFileName(const QString &name);
