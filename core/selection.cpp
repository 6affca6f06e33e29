#include "core/selection.h"

#include "core/checks/beamcheck.h"
#include "core/checks/membersection.h"
#include "core/numbertext.h"
#include "core/selfweight.h"
#include "core/shapes/family.h"
#include "core/shapes/jistables.h"

#include <QHash>

#include <algorithm>

namespace {

// The sizes of each table by its key, in table order; their lines are checked as the catalogue
// checks them, which refuses a table with a bad line.
const QHash<QString, std::vector<Shapes::Size>> &SizesByFamily()
{
    static const QHash<QString, std::vector<Shapes::Size>> sizes = [] {
        QHash<QString, std::vector<Shapes::Size>> byKey;
        for (const Shapes::TableSource &table : Shapes::JisTables()) {
            const QString key = table.name.chopped(int(qstrlen(".csv")));
            byKey.insert(
                key, Shapes::BuildCatalogue({table}, Shapes::TableCheck::Dimensions).sizes);
        }
        return byKey;
    }();
    return sizes;
}

// A size checked over every combination of its analysis.
void Judge(SelectionCandidate &c, const BeamAnalysis &a, const SelectionLimits &limits)
{
    if (!a.solution) {
        c.reason = a.message;
        return;
    }
    if (!a.member.check.ok()) {
        c.reason = a.member.check.message;
        return;
    }
    for (const CombinationResult &r : a.combinations) {
        if (!r.member.check.ok()) {
            c.reason = r.member.check.message;
            return;
        }
    }
    const CombinationResult &governing = a.combinations[std::size_t(a.governing)];
    c.ratio = governing.ratio;
    c.governing = governing.combination.name;
    c.governingRow = governing.governingRow;
    c.ok = std::ranges::all_of(a.combinations, [](const CombinationResult &r) {
        return r.member.check.passes();
    }) && (!limits.largestRatio || c.ratio <= *limits.largestRatio);
}

} // namespace

const std::array<SectionFamilyChoice, 9> &SectionFamilyChoices()
{
    static const std::array<SectionFamilyChoice, 9> choices {{
        {QStringLiteral("h-wide"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "H形鋼（広幅）"))},
        {QStringLiteral("h-medium"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "H形鋼（中幅）"))},
        {QStringLiteral("h-narrow"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "H形鋼（細幅）"))},
        {QStringLiteral("channel"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "溝形鋼"))},
        {QStringLiteral("equal-angle"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "等辺山形鋼"))},
        {QStringLiteral("unequal-angle"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "不等辺山形鋼"))},
        {QStringLiteral("stkr"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "角形鋼管"))},
        {QStringLiteral("stk"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "鋼管"))},
        {QStringLiteral("lip-channel"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "リップ溝形鋼"))},
    }};
    return choices;
}

std::optional<QString> FamilyKeyOf(const QString &designation)
{
    const QString wanted = Shapes::NormalisedDesignation(designation);
    const auto &sizes = SizesByFamily();
    for (auto table = sizes.begin(); table != sizes.end(); ++table) {
        for (const Shapes::Size &size : table.value()) {
            if (Shapes::NormalisedDesignation(size.designation()) == wanted)
                return table.key();
        }
    }
    return std::nullopt;
}

CalculationRecord WithSection(CalculationRecord record, const SectionResult &section)
{
    record.loading = WithSelfWeight(LoadingOfRecord(record), section, record.beam.span);
    record.section = section;
    record.beam.I = section.I;
    record.beam = LoadedBeam(record.beam, *record.loading);
    return record;
}

BeamDraft WithSection(BeamDraft draft, const SectionResult &section)
{
    draft.I = NumberText::fromDouble(section.I);
    const QString w = NumberText::fromDouble(SelfWeightIntensity(section));
    std::vector<LoadRow> &loads = draft.loads;
    const auto at = std::ranges::find(loads, SelfWeightName, &LoadRow::name) - loads.begin();
    std::erase_if(loads, [](const LoadRow &row) { return row.name == SelfWeightName; });
    // over the whole span, in G, as SelfWeightLoad
    loads.insert(loads.begin() + at,
        {SelfWeightName, LoadKind::Distributed, QStringLiteral("0"), draft.span, w, w,
            DeadCaseName});
    return draft;
}

SectionSelection SelectSection(const CalculationRecord &record, const AnalysisSettings &settings,
    const SelectionLimits &limits)
{
    // each size's own Z, and the governing combination, whatever the window shows
    AnalysisSettings checked = settings;
    checked.sectionModulus.reset();
    checked.combination.reset();
    SectionSelection selection;
    for (const QString &family : limits.families) {
        for (const Shapes::Size &size : SizesByFamily().value(family)) {
            const SectionOutcome outcome = JisSteelSection(size.designation(), limits.axis);
            SelectionCandidate c;
            c.designation = size.designation();
            c.family = family;
            if (!outcome.ok()) {
                c.reason = outcome.message;
                selection.candidates.push_back(c);
                continue;
            }
            c.mass = Shapes::MassPerMetre(outcome.section.A);
            c.depth = DepthInPlane(MemberSectionOf(outcome.section, settings.check));
            if (limits.largestDepth && c.depth > *limits.largestDepth)
                continue;
            Judge(c, AnalyseBeam(WithSection(record, outcome.section), checked), limits);
            selection.candidates.push_back(c);
        }
    }
    std::ranges::stable_sort(selection.candidates, [](const auto &a, const auto &b) {
        return std::tie(a.mass, a.depth) < std::tie(b.mass, b.depth);
    });
    const auto lightest = std::ranges::find(selection.candidates, true, &SelectionCandidate::ok);
    if (lightest != selection.candidates.end())
        selection.lightest = int(lightest - selection.candidates.begin());
    return selection;
}
