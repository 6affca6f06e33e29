#pragma once

#include "core/beamlist.h"
#include "io/beamfile.h"
#include "io/csvtext.h"

#include <QString>
#include <QStringList>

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

// Every row made a beam, in the list's order; or nothing and the first row's fault.
struct ListBeams {
    std::vector<ListBeam> beams;
    QString error;
};
ListBeams ListBeamsOf(const BeamListFile &file);

// Why the marks cannot each name a file of their own (a name no system takes, or a mark given
// twice), naming the line and the column; empty when they can. markHeader: the mark's column as
// the list writes it.
QString ListMarksFault(const std::vector<ListBeam> &beams, const QString &markHeader);

// The 検定比一覧 (EncodeListSummary) written whole to path; the reason it was not, or empty.
QString SaveListSummary(const QString &path, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, TextEncoding encoding);

// A checked beam as its beam file keeps it: the beam sized, with the list's check settings.
BeamFile ListBeamFile(const ListBeam &beam, const CheckedListBeam &checked);

// Each beam of a section written into folder (made when missing) as MARK.sorvek. error: the
// message of the first file not written, which ends the writing; skipped: a note for each beam
// left without a file, having no section.
struct WrittenListBeams {
    QString error;
    QStringList skipped;
};
WrittenListBeams WriteListBeams(const QString &folder, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked);
