#include "core/beamdraft.h"

#include "core/messages.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Reads the texts in the order FaultOf checks the beam, so that the first fault named is the
// first a reader of the tables meets.
class DraftReader {
public:
    double operator()(const QString &text, BeamField field, int index = -1)
    {
        if (const std::optional<double> value = NumberText::toNumber(text))
            return *value;
        if (!m_fault)
            m_fault = BeamFault {field, index, reason(*NumberText::faultOf(text))};
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::optional<BeamFault> &fault() const { return m_fault; }

private:
    static QString reason(NumberText::Fault fault)
    {
        switch (fault) {
        case NumberText::Fault::TooSmall:
            return Messages::NumberTooSmall;
        case NumberText::Fault::TooLarge:
            return Messages::NumberTooLarge;
        case NumberText::Fault::NotNumber:
            break;
        }
        return Messages::NotNumber;
    }

    std::optional<BeamFault> m_fault;
};

QString Text(double value)
{
    return NumberText::fromDouble(value);
}

} // namespace

const std::array<HoldChoice, 3> &HoldChoices()
{
    static const std::array<HoldChoice, 3> choices {{
        {Hold::Fixed, QStringLiteral("固定")},
        {Hold::Free, QStringLiteral("自由")},
        {Hold::Spring, QStringLiteral("ばね")},
    }};
    return choices;
}

QString HoldText(Hold hold)
{
    return HoldChoices()[std::size_t(hold)].text;
}

const std::array<LoadKindChoice, 3> &LoadKindChoices()
{
    static const std::array<LoadKindChoice, 3> choices {{
        {LoadKind::Point, QStringLiteral("集中荷重")},
        {LoadKind::Moment, QStringLiteral("モーメント荷重")},
        {LoadKind::Distributed, QStringLiteral("分布荷重")},
    }};
    return choices;
}

QString LoadKindText(LoadKind kind)
{
    return LoadKindChoices()[std::size_t(kind)].text;
}

BeamDraft DraftOf(const Beam &beam)
{
    BeamDraft draft {Text(beam.span), Text(beam.E), Text(beam.I), {}, {}};
    const auto stiffness
        = [](const Restraint &r) { return r.hold == Hold::Spring ? Text(r.stiffness) : QString(); };
    for (const BeamSupport &s : beam.supports)
        draft.supports.push_back({Text(s.x), s.vertical.hold, stiffness(s.vertical),
            s.rotation.hold, stiffness(s.rotation)});
    for (const Load &load : beam.loads) {
        if (const auto *p = std::get_if<PointLoad>(&load))
            draft.loads.push_back({{}, LoadKind::Point, Text(p->position), {}, Text(p->force), {}});
        else if (const auto *m = std::get_if<MomentLoad>(&load))
            draft.loads.push_back(
                {{}, LoadKind::Moment, Text(m->position), {}, Text(m->moment), {}});
        else if (const auto *d = std::get_if<DistributedLoad>(&load))
            draft.loads.push_back({{}, LoadKind::Distributed, Text(d->from), Text(d->to),
                Text(d->start), Text(d->end)});
    }
    return draft;
}

DraftBeam ReadDraft(const BeamDraft &draft)
{
    DraftReader read;
    Beam beam {read(draft.span, BeamField::Span), read(draft.E, BeamField::E),
        read(draft.I, BeamField::I), {}, {}};
    for (int i = 0; i < int(draft.supports.size()); ++i) {
        const SupportRow &row = draft.supports[std::size_t(i)];
        const auto restraint = [&](Hold hold, const QString &stiffness, BeamField field) {
            return Restraint {hold, hold == Hold::Spring ? read(stiffness, field, i) : 0};
        };
        const double x = read(row.x, BeamField::SupportX, i);
        beam.supports.push_back({x, restraint(row.vertical, row.k, BeamField::SupportVertical),
            restraint(row.rotation, row.kTheta, BeamField::SupportRotation)});
    }
    for (int i = 0; i < int(draft.loads.size()); ++i) {
        const LoadRow &row = draft.loads[std::size_t(i)];
        switch (row.kind) {
        case LoadKind::Point: {
            const double x = read(row.x, BeamField::LoadPosition, i);
            beam.loads.push_back(PointLoad {read(row.value, BeamField::LoadValue, i), x});
            break;
        }
        case LoadKind::Moment: {
            const double x = read(row.x, BeamField::LoadPosition, i);
            beam.loads.push_back(MomentLoad {read(row.value, BeamField::LoadValue, i), x});
            break;
        }
        case LoadKind::Distributed: {
            const double from = read(row.x, BeamField::LoadFrom, i);
            const double to = read(row.to, BeamField::LoadTo, i);
            const double start = read(row.value, BeamField::LoadStart, i);
            beam.loads.push_back(
                DistributedLoad {from, to, start, read(row.end, BeamField::LoadEnd, i)});
            break;
        }
        }
    }
    std::optional<BeamFault> fault = read.fault() ? read.fault() : FaultOf(beam);
    return {std::move(beam), std::move(fault)};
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
    return {{}, LoadKind::Point, middle, {}, QStringLiteral("1000"), {}};
}
