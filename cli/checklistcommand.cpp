#include "cli/checklistcommand.h"

#include "cli/commandlineio.h"
#include "core/beamlist.h"
#include "core/messages.h"
#include "io/beamlist.h"
#include "io/wholefile.h"
#include "ui/analysis/listsheets.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentMap>

namespace {

const QString CheckListName = QStringLiteral("check-list");
const QString SummaryName = QStringLiteral("summary");
const QString BeamsName = QStringLiteral("beams");
const QString SheetsName = QStringLiteral("sheets");

// A refusal: the reason on standard error, exit 2.
struct Refused {
    QString reason;
};

QJsonValue Optional(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QByteArray ListJson(const std::vector<ListBeam> &beams, const std::vector<CheckedListBeam> &checked)
{
    QJsonArray list;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const CheckedListBeam &c = checked[i];
        QJsonObject item {{"mark", beams[i].mark},
            {"section", c.section.isEmpty() ? QJsonValue(QJsonValue::Null) : c.section}};
        // a verdict and ratios only for a beam that was checked; otherwise why it was not
        const bool judged = c.reason.isEmpty();
        item.insert("verdict_ok", judged ? QJsonValue(c.ok) : QJsonValue::Null);
        item.insert("governing", judged ? QJsonValue(c.governing) : QJsonValue::Null);
        item.insert("ratio", judged ? QJsonValue(c.ratio) : QJsonValue::Null);
        item.insert("ratio_bending", judged ? Optional(c.bending) : QJsonValue::Null);
        item.insert("ratio_shear", judged ? Optional(c.shear) : QJsonValue::Null);
        item.insert("deflection_ratio", judged ? Optional(c.deflection) : QJsonValue::Null);
        if (!judged)
            item.insert("reason", c.reason);
        list.append(item);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

void WriteSheets(const QString &out, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked)
{
    // no one is there to ask whether a read-only file may be replaced
    const QString reason = out.isEmpty() ? Messages::NoFileName()
        : IsReadOnlyFile(out)
        ? Messages::ReadOnlyNotReplaced()
        : WriteListSheets(out, beams, checked, QDateTime::currentDateTime(), StartUnits().units);
    if (!reason.isEmpty())
        throw Refused {Messages::SheetSaveFailed().arg(QDir::toNativeSeparators(out), reason)};
}

int CheckList(const QCommandLineParser &parser)
{
    const QString path = parser.value(CheckListName);
    const BeamListFile file = LoadBeamList(path);
    if (!file.error.isEmpty())
        throw Refused {Messages::LoadFailed().arg(QDir::toNativeSeparators(path), file.error)};
    const ListBeams list = ListBeamsOf(file);
    if (!list.error.isEmpty())
        throw Refused {list.error};
    const std::vector<ListBeam> &beams = list.beams;
    if (parser.isSet(BeamsName) && !beams.empty()) {
        const QString fault
            = ListMarksFault(beams, file.rows.front().headers[std::size_t(ListColumn::Mark)]);
        if (!fault.isEmpty())
            throw Refused {fault};
    }
    // each beam is checked alone; the answer keeps the list's order
    const std::vector<CheckedListBeam> checked = CheckListBeams(beams);
    if (parser.isSet(SummaryName)) {
        const QString reason
            = SaveListSummary(parser.value(SummaryName), beams, checked, file.encoding);
        if (!reason.isEmpty())
            throw Refused {reason};
    }
    if (parser.isSet(BeamsName)) {
        const WrittenListBeams written = WriteListBeams(parser.value(BeamsName), beams, checked);
        for (const QString &note : written.skipped)
            Write(stderr, note.toUtf8() + '\n');
        if (!written.error.isEmpty())
            throw Refused {written.error};
    }
    if (parser.isSet(SheetsName))
        WriteSheets(parser.value(SheetsName), beams, checked);
    Write(stdout, ListJson(beams, checked));
    return 0;
}

} // namespace

std::vector<CheckedListBeam> CheckListBeams(const std::vector<ListBeam> &beams)
{
    return QtConcurrent::blockingMapped<std::vector<CheckedListBeam>>(beams, CheckListBeam);
}

void AddCheckListOptions(QCommandLineParser &parser)
{
    parser.addOption({CheckListName, Messages::CheckListOption(), Messages::FileValue()});
    parser.addOption({SummaryName, Messages::ListSummaryOption(), Messages::FileValue()});
    parser.addOption({BeamsName, Messages::ListBeamsOption(), Messages::FolderValue()});
    parser.addOption({SheetsName, Messages::ListSheetsOption(), Messages::FileValue()});
}

std::optional<int> RunCheckList(const QCommandLineParser &parser)
{
    if (!parser.isSet(CheckListName)) {
        if (parser.isSet(SummaryName) || parser.isSet(BeamsName)) {
            Write(stderr, Messages::ListOptionWithoutCheckList().toUtf8() + '\n');
            return 2;
        }
        if (parser.isSet(SheetsName)) {
            Write(stderr, Messages::ListSheetsWithoutCheckList().toUtf8() + '\n');
            return 2;
        }
        return std::nullopt;
    }
    try {
        return CheckList(parser);
    } catch (const Refused &refused) {
        Write(stderr, refused.reason.toUtf8() + '\n');
        return 2;
    }
}
