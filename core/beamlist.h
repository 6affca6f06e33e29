#pragma once

#include "core/analysis.h"
#include "core/record.h"
#include "core/selection.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

// The beams of a beam list (梁リスト), one a row: each row's texts made a beam model with its
// cases and its region's default combinations, and checked as the analysis window checks it.

enum class ListColumn {
    Mark,
    Spans,
    Support,
    Section,
    Axis,
    Material,
    Width,
    Dead,
    Use,
    Live,
    SnowDepth,
    SnowDensity,
    RoofSlope,
    LineDead,
    PointLoads,
    Lb,
    SelfWeight,
    Region,
};
inline constexpr std::size_t ListColumnCount = 18;

// A column's two names, both the file's format and so never translated.
struct ListColumnChoice {
    ListColumn column;
    QString japanese; // "符号"
    QString english; // "mark"
};
const std::array<ListColumnChoice, ListColumnCount> &ListColumns();

// The column a header names, by either name, spaces around it aside.
std::optional<ListColumn> ListColumnNamed(const QString &header);

// One row's texts by column, and each column's header as the list writes it (empty for a column
// the list leaves out, which a fault names by its Japanese name).
struct ListRow {
    int line = 0; // in the file, the header being line 1
    std::array<QString, ListColumnCount> texts;
    std::array<QString, ListColumnCount> headers;
};

// A cell that cannot be read: its line, its column's header and why.
struct ListFault {
    int line = 0;
    QString column;
    QString reason;
};
QString ListFaultText(const ListFault &fault);

struct ListBeam {
    int line = 0;
    QString mark;
    QString support; // the support's key, "単純"
    QString spans; // as the list gives them, "6000+6000"
    // The beam with its cases, loads and material; its section unless automatic; its own weight
    // is added when it is sized.
    CalculationRecord record;
    AnalysisSettings settings;
    std::optional<SelectionLimits> automatic; // 自動: the tables to take the lightest size from
    bool selfWeight = true;
};

std::variant<ListBeam, ListFault> ListBeamOf(const ListRow &row);

// A beam of the list as checked.
struct CheckedListBeam {
    CalculationRecord record; // sized, its own weight in when the list asks for it
    QString section; // the designation checked, the selected one for 自動; empty for none
    QString reason; // why there is no verdict; empty when there is one
    bool ok = false; // every check of every combination passes
    double ratio = 0; // the governing combination's largest ratio
    QString governing; // that combination's name
    std::optional<double> bending; // of the governing combination, where it has the row
    std::optional<double> shear;
    std::optional<double> deflection; // δ/l
};

CheckedListBeam CheckListBeam(const ListBeam &beam);
