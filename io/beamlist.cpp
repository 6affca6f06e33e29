#include "io/beamlist.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "io/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The ratios to two decimals, as calculation sheets print them.
constexpr int RatioDecimals = 2;

QString Ratio(const std::optional<double> &ratio)
{
    return ratio ? QString::number(*ratio, 'f', RatioDecimals) : QString();
}

// δ/l as 1/n, n rounded to a whole number, as deflection limits are written.
QString DeflectionText(const std::optional<double> &ratio)
{
    if (!ratio || *ratio <= 0)
        return {};
    return QStringLiteral("1/") + QString::number(std::lround(1 / *ratio));
}

// The headings are the CSV file's format, the same in every language; a sheet shows them
// translated.
const char *const SummaryHeadings[] {QT_TRANSLATE_NOOP("ListSummary", "符号"),
    QT_TRANSLATE_NOOP("ListSummary", "断面"), QT_TRANSLATE_NOOP("ListSummary", "支持"),
    QT_TRANSLATE_NOOP("ListSummary", "スパン"), QT_TRANSLATE_NOOP("ListSummary", "支配組合せ"),
    QT_TRANSLATE_NOOP("ListSummary", "曲げ"), QT_TRANSLATE_NOOP("ListSummary", "せん断"),
    QT_TRANSLATE_NOOP("ListSummary", "たわみ"), QT_TRANSLATE_NOOP("ListSummary", "判定")};

} // namespace

BeamListFile DecodeBeamList(const QByteArray &bytes)
{
    BeamListFile file;
    file.encoding = EncodingOf(bytes);
    CsvFieldDecoder decoder(file.encoding);
    qsizetype pos = BomLength(file.encoding);
    // the fields of each line, line by line
    struct Line {
        int number;
        QStringList fields;
    };
    std::vector<Line> lines {{1, {}}};
    QByteArray field;
    bool endsLine = false;
    for (;;) {
        const FieldRead read = ReadCsvField(bytes, pos, field, &endsLine);
        if (read == FieldRead::NoneLeft)
            break;
        const int line = lines.back().number;
        if (read == FieldRead::Unclosed) {
            file.error = ListFaultText({line, QString(), Messages::ListUnclosedQuote()});
            return file;
        }
        const std::optional<QString> text = decoder.decode(field);
        if (!text) {
            file.error = ListFaultText({line, QString(),
                Messages::ListUnreadableBytes().arg(file.encoding == TextEncoding::Cp932
                        ? QStringLiteral("Shift_JIS")
                        : QStringLiteral("UTF-8"))});
            return file;
        }
        lines.back().fields << *text;
        if (endsLine)
            lines.push_back({line + 1, {}});
    }
    // a line of empty cells, the last line's end among them, holds no beam
    std::erase_if(lines, [](const Line &l) {
        return std::ranges::all_of(
            l.fields, [](const QString &t) { return t.trimmed().isEmpty(); });
    });
    if (lines.empty()) {
        file.error = Messages::ListNoHeader();
        return file;
    }
    const QStringList &headers = lines.front().fields;
    std::vector<std::optional<ListColumn>> columns;
    std::array<QString, ListColumnCount> named;
    for (const QString &header : headers) {
        const std::optional<ListColumn> column = ListColumnNamed(header);
        if (!column) {
            QStringList known;
            for (const ListColumnChoice &c : ListColumns())
                known << c.japanese + u'/' + c.english;
            file.error = ListFaultText({lines.front().number, header,
                Messages::ListUnknownColumn().arg(known.join(Messages::PlacesSeparator()))});
            return file;
        }
        QString &name = named[std::size_t(*column)];
        if (!name.isEmpty()) {
            file.error
                = ListFaultText({lines.front().number, header, Messages::ListDuplicateColumn()});
            return file;
        }
        name = header.trimmed();
        columns.push_back(column);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList &fields = lines[i].fields;
        ListRow row;
        row.line = lines[i].number;
        row.headers = named;
        for (qsizetype c = 0; c < fields.size(); ++c) {
            if (c < qsizetype(columns.size()))
                row.texts[std::size_t(*columns[std::size_t(c)])] = fields[c];
            else if (!fields[c].trimmed().isEmpty()) {
                file.error = ListFaultText({row.line, QString(), Messages::ListExtraCell()});
                file.rows.clear();
                return file;
            }
        }
        file.rows.push_back(row);
    }
    return file;
}

BeamListFile LoadBeamList(const QString &path)
{
    const FileBytes bytes = ReadWholeFile(path, Messages::FileTooLarge());
    if (!bytes.error.isEmpty()) {
        BeamListFile file;
        file.error = bytes.error;
        return file;
    }
    return DecodeBeamList(bytes.bytes);
}

QStringList ListSummaryHeadings()
{
    QStringList headings;
    for (const char *heading : SummaryHeadings)
        headings << QString::fromUtf8(heading);
    return headings;
}

QStringList ListSummaryHeadingsShown()
{
    QStringList headings;
    for (const char *heading : SummaryHeadings)
        headings << QCoreApplication::translate("ListSummary", heading);
    return headings;
}

QStringList ListSummaryFields(const ListBeam &beam, const CheckedListBeam &checked)
{
    // a verdict only for a beam that was checked; otherwise its reason
    const bool judged = checked.reason.isEmpty();
    const QString verdict
        = judged ? (checked.ok ? QStringLiteral("OK") : QStringLiteral("NG")) : checked.reason;
    return {beam.mark, checked.section, beam.support, beam.spans,
        judged ? checked.governing : QString(), judged ? Ratio(checked.bending) : QString(),
        judged ? Ratio(checked.shear) : QString(),
        judged ? DeflectionText(checked.deflection) : QString(), verdict};
}

EncodedSummary EncodeListSummary(const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, TextEncoding encoding)
{
    QString text = CsvLine(ListSummaryHeadings());
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const QStringList fields = ListSummaryFields(beams[i], checked[i]);
        if (encoding == TextEncoding::Cp932) {
            for (const QString &f : fields) {
                const QString character = FirstUnsavableCharacter(InCodePageForms(f));
                if (!character.isEmpty())
                    return {{}, UnsavableMessage(beams[i].mark, character)};
            }
        }
        text += CsvLine(fields);
    }
    return {Encoded(text, encoding), {}};
}

bool IsSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == u'.' || name == QStringLiteral("..") || name.endsWith(u' ')
        || name.endsWith(u'.'))
        return false;
    return std::ranges::none_of(name,
        [](QChar c) { return c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c); });
}

ListBeams ListBeamsOf(const BeamListFile &file)
{
    ListBeams list;
    for (const ListRow &row : file.rows) {
        std::variant<ListBeam, ListFault> beam = ListBeamOf(row);
        if (const ListFault *fault = std::get_if<ListFault>(&beam))
            return {{}, ListFaultText(*fault)};
        list.beams.push_back(std::get<ListBeam>(std::move(beam)));
    }
    return list;
}

QString ListMarksFault(const std::vector<ListBeam> &beams, const QString &markHeader)
{
    QHash<QString, int> lines;
    for (const ListBeam &b : beams) {
        if (!IsSafeFileName(b.mark))
            return ListFaultText({b.line, markHeader, Messages::ListUnsafeMark().arg(b.mark)});
        if (lines.contains(b.mark))
            return ListFaultText(
                {b.line, markHeader, Messages::ListDuplicateMark().arg(b.mark).arg(lines[b.mark])});
        lines.insert(b.mark, b.line);
    }
    return {};
}

QString SaveListSummary(const QString &path, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, TextEncoding encoding)
{
    const EncodedSummary summary = EncodeListSummary(beams, checked, encoding);
    const QString reason
        = !summary.error.isEmpty() ? summary.error : ReplaceWholeFile(path, [&](QIODevice &d) {
              d.write(summary.bytes);
              return QString();
          });
    return reason.isEmpty() ? QString()
                            : Messages::SaveFailed().arg(QDir::toNativeSeparators(path), reason);
}

BeamFile ListBeamFile(const ListBeam &beam, const CheckedListBeam &checked)
{
    BeamFile file = BeamFileOf(checked.record.beam, checked.record);
    if (beam.settings.check != CheckSettings {})
        file.check = beam.settings.check;
    return file;
}

WrittenListBeams WriteListBeams(const QString &folder, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked)
{
    WrittenListBeams written;
    if (!QDir().mkpath(folder)) {
        written.error = Messages::SaveFailed().arg(folder, WriteFailureReason(0));
        return written;
    }
    for (std::size_t i = 0; i < beams.size(); ++i) {
        if (checked[i].section.isEmpty()) {
            written.skipped << Messages::ListNoSection().arg(beams[i].line).arg(beams[i].mark);
            continue;
        }
        const QString path = QDir(folder).filePath(BeamFilePath(beams[i].mark));
        if (const QString reason = SaveBeamFile(path, ListBeamFile(beams[i], checked[i]));
            !reason.isEmpty()) {
            written.error = Messages::SaveFailed().arg(QDir::toNativeSeparators(path), reason);
            return written;
        }
    }
    return written;
}
