#pragma once

#include "core/beamlist.h"

#include <optional>
#include <vector>

class QCommandLineParser;

// --check-list LIST.csv [--summary OUT.csv] [--beams DIR] [--sheets OUT.pdf]: every beam of a
// beam list checked, as a JSON array in the list's order; the 検定比一覧, each beam's file and
// the list's sheets when asked for.

void AddCheckListOptions(QCommandLineParser &parser);

// The exit code when the arguments ask for a list (or give its options without it): 0 once the
// list was read, whatever the verdicts, 2 for a list, a mark or an output refused, the reason on
// standard error only. Nothing: not asked.
std::optional<int> RunCheckList(const QCommandLineParser &parser);

// Every beam checked alone, in parallel on the global thread pool; the answer in the list's order.
std::vector<CheckedListBeam> CheckListBeams(const std::vector<ListBeam> &beams);
