#include "core/beamdraft.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Reads the texts in the order FaultOf checks the beam, so that the first fault named is the
// first a reader of the tables meets. A number may carry a unit of its quantity; a factor has
// none.
class DraftReader {
public:
    double operator()(
        const QString &text, BeamField field, std::optional<Quantity> quantity, int index = -1)
    {
        return read(text, quantity, [&](QString reason) {
            return BeamFault {field, index, reason};
        });
    }
    double operator()(
        const QString &text, LoadingFault::Part part, std::optional<Quantity> quantity, int index)
    {
        return read(text, quantity, [&](QString reason) {
            return LoadingFault {part, index, reason};
        });
    }
    const std::optional<DraftFault> &fault() const { return m_fault; }

private:
    template<class Fault>
    double read(const QString &text, std::optional<Quantity> quantity, const Fault &fault)
    {
        if (const std::optional<double> value = NumberText::toNumber(text))
            return *value;
        // a text without a digit is no number, whatever letters it holds
        QString reason = NumberFaultReason(*NumberText::faultOf(text));
        if (quantity && std::ranges::any_of(text, [](QChar c) { return c.isDigit(); })) {
            const auto read = ReadIn(text, *quantity, CoreUnit(*quantity));
            if (const double *value = std::get_if<double>(&read))
                return *value;
            reason = std::get<UnitFault>(read).message;
        }
        if (!m_fault)
            m_fault = fault(reason);
        return std::numeric_limits<double>::quiet_NaN();
    }

    std::optional<DraftFault> m_fault;
};

QString Text(double value)
{
    return NumberText::fromDouble(value);
}

LoadRow RowOf(const DesignLoad &load)
{
    LoadRow row;
    row.loadCase = load.loadCase;
    if (load.selfWeight)
        row.name = SelfWeightName;
    if (const auto *p = std::get_if<PointLoad>(&load.value)) {
        row.x = Text(p->position);
        row.value = Text(p->force);
    } else if (const auto *m = std::get_if<MomentLoad>(&load.value)) {
        row.kind = LoadKind::Moment;
        row.x = Text(m->position);
        row.value = Text(m->moment);
    } else if (const auto *d = std::get_if<DistributedLoad>(&load.value)) {
        row.kind = LoadKind::Distributed;
        row.x = Text(d->from);
        row.to = Text(d->to);
        row.value = Text(d->start);
        row.end = Text(d->end);
    } else if (const auto *a = std::get_if<AreaLoad>(&load.value)) {
        row.kind = LoadKind::Area;
        row.x = Text(a->from);
        row.to = Text(a->to);
        row.value = Text(a->pressure);
        row.width = Text(a->width);
        row.distribution = a->distribution;
        row.rise = Text(a->rise);
        row.use = a->use;
        row.snow = a->snow;
    }
    return row;
}

} // namespace

const std::array<HoldChoice, 3> &HoldChoices()
{
    static const std::array<HoldChoice, 3> choices {{
        {Hold::Fixed, QStringLiteral(QT_TRANSLATE_NOOP("Holds", "固定"))},
        {Hold::Free, QStringLiteral(QT_TRANSLATE_NOOP("Holds", "自由"))},
        {Hold::Spring, QStringLiteral(QT_TRANSLATE_NOOP("Holds", "ばね"))},
    }};
    return choices;
}

QString HoldText(Hold hold)
{
    return HoldChoices()[std::size_t(hold)].text;
}

QString LabelOf(const HoldChoice &hold)
{
    return QCoreApplication::translate("Holds", hold.text.toUtf8().constData());
}

const std::array<LoadKindChoice, 5> &LoadKindChoices()
{
    static const std::array<LoadKindChoice, 5> choices {{
        {LoadKind::Point, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "集中荷重"))},
        {LoadKind::Moment, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "モーメント荷重"))},
        {LoadKind::Distributed, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "分布荷重"))},
        {LoadKind::Area, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "面荷重"))},
        {LoadKind::Axial, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "軸力"))},
    }};
    return choices;
}

QString LoadKindText(LoadKind kind)
{
    return LoadKindChoices()[std::size_t(kind)].text;
}

const std::array<DistributionChoice, 2> &DistributionChoices()
{
    static const std::array<DistributionChoice, 2> choices {{
        {AreaDistribution::Uniform, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一様"))},
        {AreaDistribution::Trapezoid, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "亀甲"))},
    }};
    return choices;
}

Quantity LoadValueQuantity(LoadKind kind)
{
    switch (kind) {
    case LoadKind::Point:
    case LoadKind::Axial:
        return Quantity::Force;
    case LoadKind::Moment:
        return Quantity::Moment;
    case LoadKind::Distributed:
        return Quantity::DistributedLoad;
    case LoadKind::Area:
        break;
    }
    return Quantity::Pressure;
}

QString DraftText(const QString &typed, Quantity quantity, const Unit &unit)
{
    const auto read = ReadIn(typed, quantity, unit);
    const double *value = std::get_if<double>(&read);
    return value ? Text(*value) : typed;
}

QString ShownDraftText(const QString &text, const Unit &unit, qint16 digits)
{
    const std::optional<double> value = NumberText::toNumber(text);
    return value ? ShownIn(*value, unit, digits).value_or(text) : text;
}

QString CombinationRow::factorOf(const QString &caseName) const
{
    const auto found = std::ranges::find(factors, caseName, &std::pair<QString, QString>::first);
    return found == factors.end() ? QString() : found->second;
}

std::vector<CombinationRow> CombinationRowsOf(const std::vector<Combination> &combinations)
{
    std::vector<CombinationRow> rows;
    for (const Combination &c : combinations) {
        CombinationRow row {c.name, c.term, {}};
        for (const auto &[name, factor] : c.factors)
            row.factors.emplace_back(name, Text(factor));
        rows.push_back(std::move(row));
    }
    return rows;
}

BeamDraft DraftOf(const Beam &frame, const CaseLoads &loading)
{
    BeamDraft draft {Text(frame.span), Text(frame.E), Text(frame.I), {}, {}, loading.cases,
        loading.region, std::nullopt, loading.pattern};
    const auto stiffness
        = [](const Restraint &r) { return r.hold == Hold::Spring ? Text(r.stiffness) : QString(); };
    for (const BeamSupport &s : frame.supports)
        draft.supports.push_back({Text(s.x), s.vertical.hold, stiffness(s.vertical),
            s.rotation.hold, stiffness(s.rotation)});
    for (const DesignLoad &load : loading.loads)
        draft.loads.push_back(RowOf(load));
    for (const AxialLoad &load : loading.axialLoads) {
        LoadRow row {{}, LoadKind::Axial, {}, {}, Text(load.force), {}};
        row.loadCase = load.loadCase;
        draft.loads.push_back(std::move(row));
    }
    if (loading.combinations)
        draft.combinations = CombinationRowsOf(*loading.combinations);
    return draft;
}

BeamDraft DraftOf(const Beam &beam)
{
    return DraftOf(beam, LoadingOf(beam.loads));
}

DraftBeam ReadDraft(const BeamDraft &draft)
{
    using Part = LoadingFault::Part;
    DraftReader read;
    Beam frame {read(draft.span, BeamField::Span, Quantity::Length),
        read(draft.E, BeamField::E, Quantity::Stress),
        read(draft.I, BeamField::I, Quantity::SecondMoment), {}, {}};
    for (int i = 0; i < int(draft.supports.size()); ++i) {
        const SupportRow &row = draft.supports[std::size_t(i)];
        const auto restraint = [&](Hold hold, const QString &stiffness, BeamField field,
                                   Quantity quantity) {
            return Restraint {hold, hold == Hold::Spring ? read(stiffness, field, quantity, i) : 0};
        };
        const double x = read(row.x, BeamField::SupportX, Quantity::Length, i);
        frame.supports.push_back(
            {x, restraint(row.vertical, row.k, BeamField::SupportVertical, Quantity::Stiffness),
                restraint(row.rotation, row.kTheta, BeamField::SupportRotation,
                    Quantity::RotationalStiffness)});
    }
    CaseLoads loading {draft.cases, {}, draft.region, std::nullopt, draft.pattern};
    LoadPlaces places;
    for (int i = 0; i < int(draft.loads.size()); ++i) {
        const LoadRow &row = draft.loads[std::size_t(i)];
        if (row.kind == LoadKind::Axial) {
            loading.axialLoads.push_back(
                {read(row.value, BeamField::LoadValue, Quantity::Force, i), row.loadCase});
            places.axialLoads.push_back(i);
            continue;
        }
        places.loads.push_back(i);
        DesignLoad load {PointLoad {}, row.loadCase, row.name == SelfWeightName};
        switch (row.kind) {
        case LoadKind::Point: {
            const double x = read(row.x, BeamField::LoadPosition, Quantity::Length, i);
            load.value = PointLoad {read(row.value, BeamField::LoadValue, Quantity::Force, i), x};
            break;
        }
        case LoadKind::Moment: {
            const double x = read(row.x, BeamField::LoadPosition, Quantity::Length, i);
            load.value = MomentLoad {read(row.value, BeamField::LoadValue, Quantity::Moment, i), x};
            break;
        }
        case LoadKind::Distributed: {
            constexpr Quantity w = Quantity::DistributedLoad;
            const double from = read(row.x, BeamField::LoadFrom, Quantity::Length, i);
            const double to = read(row.to, BeamField::LoadTo, Quantity::Length, i);
            const double start = read(row.value, BeamField::LoadStart, w, i);
            load.value = DistributedLoad {from, to, start, read(row.end, BeamField::LoadEnd, w, i)};
            break;
        }
        case LoadKind::Area: {
            AreaLoad area;
            area.from = read(row.x, BeamField::LoadFrom, Quantity::Length, i);
            area.to = read(row.to, BeamField::LoadTo, Quantity::Length, i);
            if (row.use)
                area.use = row.use;
            else if (row.snow)
                area.snow = row.snow;
            else
                area.pressure = read(row.value, Part::Pressure, Quantity::Pressure, i);
            area.width = read(row.width, Part::Width, Quantity::Length, i);
            area.distribution = row.distribution;
            if (row.distribution == AreaDistribution::Trapezoid)
                area.rise = read(row.rise, Part::Rise, Quantity::Length, i);
            load.value = area;
            break;
        }
        case LoadKind::Axial:
            break;
        }
        loading.loads.push_back(std::move(load));
    }
    if (draft.combinations) {
        std::vector<Combination> combinations;
        for (int i = 0; i < int(draft.combinations->size()); ++i) {
            const CombinationRow &row = (*draft.combinations)[std::size_t(i)];
            Combination c {row.name, row.term, {}};
            for (const auto &[name, factor] : row.factors) {
                if (!factor.trimmed().isEmpty())
                    c.factors.emplace_back(name, read(factor, Part::Factor, std::nullopt, i));
            }
            combinations.push_back(std::move(c));
        }
        loading.combinations = std::move(combinations);
    }

    // One line load for each row, as a beam file's loads are checked; a fault named by its row.
    const Beam rows = OneLinePerLoad(frame, loading.loads);
    std::optional<DraftFault> fault = read.fault();
    if (!fault) {
        if (std::optional<BeamFault> invalid = InvalidPart(rows))
            fault = Placed(*invalid, places);
        else if (std::optional<LoadingFault> loadingFault = LoadingFaultOf(loading, frame.span))
            fault = Placed(*loadingFault, places);
        else if (std::optional<BeamFault> beamFault = FaultOf(rows))
            fault = Placed(*beamFault, places);
    }
    Beam beam = LoadedBeam(frame, loading);
    return {std::move(beam), std::move(loading), std::move(rows), std::move(fault)};
}

SupportRow NewSupportRow(const BeamDraft &draft)
{
    const auto taken = [&](const QString &x) {
        return std::any_of(
            draft.supports.begin(), draft.supports.end(), [&](const SupportRow &row) {
                return NumberText::toNumber(row.x) == NumberText::toNumber(x);
            });
    };
    const std::optional<double> span = NumberText::toNumber(draft.span);
    QString x = QStringLiteral("0");
    if (taken(x))
        x = !span || !taken(draft.span) ? draft.span : Text(*span / 2);
    return {x, Hold::Fixed, {}, Hold::Free, {}};
}

LoadRow NewLoadRow(const BeamDraft &draft)
{
    const std::optional<double> span = NumberText::toNumber(draft.span);
    const QString middle = span ? Text(*span / 2) : QString();
    LoadRow row {{}, LoadKind::Point, middle, {}, QStringLiteral("1000"), {}};
    const bool dead
        = std::ranges::find(draft.cases, DeadCaseName, &LoadCase::name) != draft.cases.end();
    if (!dead && !draft.cases.empty())
        row.loadCase = draft.cases.front().name;
    return row;
}

namespace {

// The rows between the longest run that both tables start with and the longest they end with.
template<class Row>
RowSplice<Row> SpliceBetween(const std::vector<Row> &before, const std::vector<Row> &after)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (
        tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, {before.begin() + std::ptrdiff_t(head), before.end() - std::ptrdiff_t(tail)},
        {after.begin() + std::ptrdiff_t(head), after.end() - std::ptrdiff_t(tail)}};
}

template<class Row>
void Splice(std::vector<Row> &rows, std::size_t at, std::size_t out, const std::vector<Row> &in)
{
    const auto from = rows.begin() + std::ptrdiff_t(at);
    rows.insert(rows.erase(from, from + std::ptrdiff_t(out)), in.begin(), in.end());
}

BeamDraft WithoutRows(BeamDraft draft)
{
    draft.supports.clear();
    draft.loads.clear();
    return draft;
}

// The rest of the beam from shell, the rows kept.
void TakeRest(BeamDraft &draft, BeamDraft shell)
{
    shell.supports = std::move(draft.supports);
    shell.loads = std::move(draft.loads);
    draft = std::move(shell);
}

} // namespace

DraftChange ChangeBetween(const BeamDraft &before, const BeamDraft &after)
{
    DraftChange change {SpliceBetween(before.supports, after.supports),
        SpliceBetween(before.loads, after.loads), std::nullopt};
    BeamDraft restBefore = WithoutRows(before), restAfter = WithoutRows(after);
    if (restBefore != restAfter)
        change.rest.emplace(std::move(restBefore), std::move(restAfter));
    return change;
}

void Apply(BeamDraft &draft, const DraftChange &change)
{
    Splice(draft.supports, change.supports.at, change.supports.removed.size(),
        change.supports.inserted);
    Splice(draft.loads, change.loads.at, change.loads.removed.size(), change.loads.inserted);
    if (change.rest)
        TakeRest(draft, change.rest->second);
}

void Revert(BeamDraft &draft, const DraftChange &change)
{
    Splice(draft.supports, change.supports.at, change.supports.inserted.size(),
        change.supports.removed);
    Splice(draft.loads, change.loads.at, change.loads.inserted.size(), change.loads.removed);
    if (change.rest)
        TakeRest(draft, change.rest->first);
}
