#pragma once

#include "core/beamlist.h"
#include "core/units.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The sheets of a checked beam list in one PDF: the 検定比一覧 first, a line a beam as the CSV
// summary writes it, then the calculation sheet of each beam with a verdict, the one the analysis
// window prints, its 部材符号 the beam's mark; the pages counted over the whole. A beam without a
// verdict shows its reason in the table and has no sheet. Written through a temporary file
// beside path; returns the reason of a failure, or an empty text.
QString WriteListSheets(const QString &path, const std::vector<ListBeam> &beams,
    const std::vector<CheckedListBeam> &checked, const QDateTime &made, const UnitSet &units);
