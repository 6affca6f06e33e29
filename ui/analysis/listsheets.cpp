#include "ui/analysis/listsheets.h"

#include "core/messages.h"
#include "io/beamlist.h"
#include "io/calculationsheet.h"
#include "io/sheetcontents.h"
#include "ui/analysis/analysissheet.h"

#include <algorithm>

namespace {

CalculationSheet SummarySheet(const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, const QDateTime &made)
{
    CalculationSheet sheet = SheetMade(made);
    sheet.title = Messages::ListSheetTitle();
    SheetSection section {
        Messages::ListSheetHeading(), {}, {}, {}, {ListSummaryHeadingsShown(), {}}};
    for (std::size_t i = 0; i < beams.size(); ++i)
        section.table.rows.append(ListSummaryFields(beams[i], checked[i]));
    if (std::ranges::any_of(checked, [](const CheckedListBeam &c) { return !c.reason.isEmpty(); }))
        section.notes.append(Messages::ListSheetUnjudged());
    sheet.sections.append(section);
    return sheet;
}

} // namespace

QString WriteListSheets(const QString &path, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, const QDateTime &made, const UnitSet &units)
{
    std::vector<CalculationSheet> sheets {SummarySheet(beams, checked, made)};
    for (std::size_t i = 0; i < beams.size(); ++i) {
        if (!checked[i].reason.isEmpty())
            continue;
        CalculationSheet sheet
            = AnalysedSheet(checked[i].record, beams[i].settings, std::nullopt, made, {}, units);
        sheet.titleBlock.memberMark = beams[i].mark;
        sheets.push_back(std::move(sheet));
    }
    return WriteCalculationSheetsPdf(path, sheets);
}
