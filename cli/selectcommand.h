#pragma once

#include <optional>

class QCommandLineParser;

// --select FILE [--families KEY,...] [--axis strong|weak] [--max-depth MM] [--max-ratio R]: the
// lightest JIS size that carries the file's beam, and every size tried, as JSON.

void AddSelectOptions(QCommandLineParser &parser);

// The exit code when the arguments ask for a selection (or give its options without it): 0 with
// the JSON on standard output, 2 with the reason on standard error only. Nothing: not asked.
std::optional<int> RunSelect(const QCommandLineParser &parser);
