#pragma once

#include "core/beam.h"
#include "core/choices.h"
#include "core/loading.h"
#include "core/units.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// A beam as the analysis window holds it while it is edited: the texts of its boxes and cells,
// so that a cell that is not a number stays as typed and can be marked.

struct HoldChoice {
    // 固定 is also a dead load's kind (CaseKindChoices): a hold is translated in its own context
    static constexpr const char *Context = "Holds";
    Hold hold;
    QString text; // "固定", "自由", "ばね"
};
const std::array<HoldChoice, 3> &HoldChoices();
QString HoldText(Hold hold);
// A hold's label: its own context, as "固定" is also the key of the dead load's case.
QString LabelOf(const HoldChoice &hold);

// Axial: an axial force N along the member (AxialLoad), at no x, which the bending ignores.
enum class LoadKind { Point, Moment, Distributed, Area, Axial };

struct LoadKindChoice {
    LoadKind kind;
    QString text; // "集中荷重", "モーメント荷重", "分布荷重", "面荷重", "軸力"
};
const std::array<LoadKindChoice, 5> &LoadKindChoices();
QString LoadKindText(LoadKind kind);

struct DistributionChoice {
    AreaDistribution distribution;
    QString text; // "一様", "亀甲"
};
const std::array<DistributionChoice, 2> &DistributionChoices();

// The name of the main window's self weight row: the key the draft keeps, shown by its label.
inline const QString SelfWeightName = QStringLiteral(QT_TRANSLATE_NOOP("Choices", "自重"));

// A draft keeps its numbers in the core's units (N, mm, N/mm, N·mm, N/m²…) and a text that is no
// number as it was typed, so that a change of units converts every cell and a bad one stays
// marked.
// What the quantity of a load row's value is: P, M, w, an area load's pressure or N.
Quantity LoadValueQuantity(LoadKind kind);
// A text typed in unit (or with a unit of its own, "20kN") as the draft keeps it: the core's
// number in the general conversion, or the text itself where it reads as none.
QString DraftText(const QString &typed, Quantity quantity, const Unit &unit);
// A draft's text as a cell or box shows it in unit, rounded to digits; a text that is no number,
// or a number that cannot be shown, stays as it is.
QString ShownDraftText(const QString &text, const Unit &unit, qint16 digits);

struct SupportRow {
    QString x;
    Hold vertical = Hold::Fixed;
    QString k; // read only for a spring, N/mm
    Hold rotation = Hold::Free;
    QString kTheta; // read only for a spring, N·mm/rad

    friend bool operator==(const SupportRow &, const SupportRow &) = default;
};

// One load: a point or moment load at x with its value, a distributed load from x to `to` with
// intensities value and end, an area load from x to `to`: the pressure value over a width, or an
// axial force value (compression positive) with no x.
struct LoadRow {
    QString name; // SelfWeightName for the main window's self weight, otherwise empty
    LoadKind kind = LoadKind::Point;
    QString x;
    QString to;
    QString value; // P in N, M in N·mm, w₁ in N/mm, an area load's pressure in N/m², or N in N
    QString end; // w₂ in N/mm
    QString loadCase = DeadCaseName;
    // Read only for an area load.
    // (initialized, so that a row of the first fields alone is whole)
    QString width = {}; // 負担幅, mm
    AreaDistribution distribution = AreaDistribution::Uniform;
    QString rise = {}; // mm, read only for 亀甲
    // The pressure of 令第85条 or of the snow in place of value, as a dialog gave it.
    std::optional<std::pair<RoomUse, LoadedMember>> use = std::nullopt;
    std::optional<SnowInput> snow = std::nullopt;

    friend bool operator==(const LoadRow &, const LoadRow &) = default;
};

// A combination with its factors as typed; a case left out or left empty is 0.
struct CombinationRow {
    QString name;
    LoadTerm term = LoadTerm::Long;
    std::vector<std::pair<QString, QString>> factors; // a case's name and its factor

    QString factorOf(const QString &caseName) const;
    friend bool operator==(const CombinationRow &, const CombinationRow &) = default;
};

struct BeamDraft {
    QString span;
    QString E;
    QString I;
    std::vector<SupportRow> supports;
    std::vector<LoadRow> loads;
    std::vector<LoadCase> cases = DefaultCases();
    SnowRegion region = SnowRegion::General;
    std::optional<std::vector<CombinationRow>> combinations; // nothing: the region's defaults
    bool pattern = false; // 交互荷重

    friend bool operator==(const BeamDraft &, const BeamDraft &) = default;
};

// The texts of a beam's frame (span, E, I and supports) and of its loads by case, each number in
// the general conversion, the axial loads after the others; a self weight is named SelfWeightName.
BeamDraft DraftOf(const Beam &frame, const CaseLoads &loading);
// The texts of a beam of bare forces, every one in G.
BeamDraft DraftOf(const Beam &beam);

// The combinations as rows.
std::vector<CombinationRow> CombinationRowsOf(const std::vector<Combination> &combinations);

// A fault of the beam (its index a support's or a load row's) or of its loading (a load row's,
// a case's or a combination's).
using DraftFault = std::variant<BeamFault, LoadingFault>;

// What the texts give, a text that is not a number read as NaN, and its first fault: such a
// text, then InvalidPart, LoadingFaultOf and FaultOf of the rows' beam.
struct DraftBeam {
    Beam beam; // LoadedBeam of the frame and the loading: what is solved
    CaseLoads loading;
    // The frame with one line load for each row but the axial ones, an area load by its full
    // intensity over its length. A fault's index names the row all the same.
    Beam rows;
    std::optional<DraftFault> fault;
};
DraftBeam ReadDraft(const BeamDraft &draft);

// A new row placed after the others: a pin at the first of x = 0, L and L/2 that has no support
// yet, or a point load of 1000 N at mid-span in G (or in the first case where there is no G).
SupportRow NewSupportRow(const BeamDraft &draft);
LoadRow NewLoadRow(const BeamDraft &draft);

// The rows of one table that a change replaced: from row `at`, `removed` gave way to `inserted`.
template<class Row> struct RowSplice {
    std::size_t at = 0;
    std::vector<Row> removed;
    std::vector<Row> inserted;
};

// A change of a draft as what it touched: the rows replaced in each table and, where anything
// else changed, the draft without its rows before and after. A step to undo keeps this, not the
// rows it left alone.
struct DraftChange {
    RowSplice<SupportRow> supports;
    RowSplice<LoadRow> loads;
    std::optional<std::pair<BeamDraft, BeamDraft>> rest; // supports and loads empty

    bool empty() const
    {
        return !rest && supports.removed.empty() && supports.inserted.empty()
            && loads.removed.empty() && loads.inserted.empty();
    }
};
DraftChange ChangeBetween(const BeamDraft &before, const BeamDraft &after);
// before into after, and back.
void Apply(BeamDraft &draft, const DraftChange &change);
void Revert(BeamDraft &draft, const DraftChange &change);
