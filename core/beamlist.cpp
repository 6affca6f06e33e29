#include "core/beamlist.h"

#include "core/checks/membercheck.h"
#include "core/choices.h"
#include "core/loading.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A cell refused: thrown while a row is read, caught once in ListBeamOf.
struct Refusal {
    ListColumn column;
    QString reason;
};

struct Reader {
    const ListRow &row;

    QString text(ListColumn c) const { return row.texts[std::size_t(c)].trimmed(); }

    QString required(ListColumn c) const
    {
        const QString t = text(c);
        if (t.isEmpty())
            throw Refusal {c, Messages::ListRequired()};
        return t;
    }

    // A number of the cell, nothing for an empty one; positive, or at least 0 when zero is allowed.
    std::optional<double> number(ListColumn c, bool zeroAllowed = false) const
    {
        const QString t = text(c);
        if (t.isEmpty())
            return std::nullopt;
        const std::optional<double> v = NumberText::toNumber(t);
        if (!v || !std::isfinite(*v) || *v < 0 || (!zeroAllowed && *v == 0))
            throw Refusal {
                c, (zeroAllowed ? Messages::ListNegative() : Messages::ListNotPositive()).arg(t)};
        return v;
    }

    // One of the texts given, its value; the default for an empty cell.
    template<class T>
    T oneOf(ListColumn c, std::initializer_list<std::pair<QString, T>> choices, T fallback,
        const QString &reason) const
    {
        const QString t = text(c);
        if (t.isEmpty())
            return fallback;
        for (const auto &[name, value] : choices) {
            if (name == t)
                return value;
        }
        throw Refusal {c, reason.arg(t)};
    }
};

enum class ListSupport { Simple, Cantilever, FixedFixed, FixedPinned };

const QString SimpleText = QStringLiteral("単純");
const QString AutomaticPrefix = QStringLiteral("自動:");

std::vector<double> SpansOf(const Reader &r)
{
    const QString t = r.required(ListColumn::Spans);
    std::vector<double> spans;
    for (const QString &part : t.split(u'+')) {
        const std::optional<double> v = NumberText::toNumber(part.trimmed());
        if (!v || !std::isfinite(*v) || *v <= 0)
            throw Refusal {ListColumn::Spans, Messages::ListBadSpans().arg(t)};
        spans.push_back(*v);
    }
    return spans;
}

// Pins at every span end, the ends as the support holds them: fixed at x = 0 for a cantilever,
// free at its tip.
std::vector<BeamSupport> SupportsOf(ListSupport support, const std::vector<double> &spans)
{
    std::vector<BeamSupport> supports;
    double x = 0;
    supports.push_back(support == ListSupport::Simple ? Pin(0) : FixedEnd(0));
    if (support == ListSupport::Cantilever)
        return supports;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        x += spans[i];
        const bool last = i + 1 == spans.size();
        supports.push_back(last && support == ListSupport::FixedFixed ? FixedEnd(x) : Pin(x));
    }
    return supports;
}

std::vector<PointLoad> PointLoadsOf(const Reader &r, double length)
{
    const QString t = r.text(ListColumn::PointLoads);
    std::vector<PointLoad> loads;
    if (t.isEmpty())
        return loads;
    for (const QString &item : t.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        const std::optional<double> x
            = parts.size() == 2 ? NumberText::toNumber(parts[0].trimmed()) : std::nullopt;
        const std::optional<double> kN
            = parts.size() == 2 ? NumberText::toNumber(parts[1].trimmed()) : std::nullopt;
        if (!x || !kN || !std::isfinite(*x) || !std::isfinite(*kN))
            throw Refusal {ListColumn::PointLoads, Messages::ListBadPointLoads().arg(t)};
        if (*x < 0 || *x > length)
            throw Refusal {ListColumn::PointLoads,
                Messages::ListPointOutside().arg(
                    NumberText::fromDouble(*x), NumberText::fromDouble(length))};
        loads.push_back({*kN * 1000, *x}); // kN to N
    }
    return loads;
}

QStringList UseNames()
{
    QStringList names;
    for (const RoomUseChoice &c : RoomUseChoices())
        names << LabelOf(c);
    return names;
}

QStringList FamilyKeys()
{
    QStringList keys;
    for (const SectionFamilyChoice &c : SectionFamilyChoices())
        keys << c.key;
    return keys;
}

// The area loads of the row over the whole length, each in its case; a snow load adds case S.
void AddAreaLoads(const Reader &r, double length, CaseLoads &loading)
{
    const std::optional<double> dead = r.number(ListColumn::Dead, true);
    const std::optional<double> live = r.number(ListColumn::Live, true);
    const std::optional<double> depth = r.number(ListColumn::SnowDepth, true);
    const QString useText = r.text(ListColumn::Use);
    const RoomUseChoice *use = FindByLabel(RoomUseChoices(), useText);
    if (!useText.isEmpty() && !use)
        throw Refusal {ListColumn::Use,
            Messages::ListUnknownUse().arg(useText, UseNames().join(Messages::PlacesSeparator()))};
    const std::optional<double> width = r.number(ListColumn::Width);
    if (!width && (dead || live || use || depth))
        throw Refusal {ListColumn::Width, Messages::ListNeedsWidth()};
    const auto area = [&](const QString &loadCase) {
        AreaLoad a {0, length, *width, 0, std::nullopt, std::nullopt};
        return std::pair {a, loadCase};
    };
    if (dead) {
        auto [a, c] = area(DeadCaseName);
        a.pressure = *dead;
        loading.loads.push_back({a, c});
    }
    const QString liveCase = ChoiceOf(CaseKind::Live).name;
    if (live) {
        auto [a, c] = area(liveCase);
        a.pressure = *live;
        loading.loads.push_back({a, c});
    } else if (use) {
        auto [a, c] = area(liveCase);
        // the (い) column, 床・小梁, as a beam of a floor carries it
        a.use = std::pair {use->use, LoadedMember::Floor};
        loading.loads.push_back({a, c});
    }
    if (depth) {
        const LoadCase snow = NewCase(CaseKind::Snow, loading.cases);
        loading.cases.push_back(snow);
        auto [a, c] = area(snow.name);
        a.snow = SnowInput {*depth, r.number(ListColumn::SnowDensity).value_or(GeneralSnowDensity),
            r.number(ListColumn::RoofSlope, true).value_or(0)};
        loading.loads.push_back({a, c});
    }
}

ListBeam BeamOf(const ListRow &row)
{
    const Reader r {row};
    ListBeam b;
    b.line = row.line;
    b.mark = r.required(ListColumn::Mark);
    const std::vector<double> spans = SpansOf(r);
    b.spans = r.text(ListColumn::Spans);
    const ListSupport support = r.oneOf(ListColumn::Support,
        {{SimpleText, ListSupport::Simple}, {QStringLiteral("片持"), ListSupport::Cantilever},
            {QStringLiteral("両端固定"), ListSupport::FixedFixed},
            {QStringLiteral("一端固定"), ListSupport::FixedPinned}},
        ListSupport::Simple, Messages::ListBadSupport());
    b.support = r.text(ListColumn::Support).isEmpty() ? SimpleText : r.text(ListColumn::Support);
    if (support == ListSupport::Cantilever && spans.size() > 1)
        throw Refusal {ListColumn::Spans, Messages::ListCantileverSpans()};
    const BendingAxis axis = r.oneOf(ListColumn::Axis,
        {{QStringLiteral("強"), BendingAxis::Strong},
            {QStringLiteral("strong"), BendingAxis::Strong},
            {QStringLiteral("弱"), BendingAxis::Weak}, {QStringLiteral("weak"), BendingAxis::Weak}},
        BendingAxis::Strong, Messages::ListBadAxis());
    const QString materialText = r.required(ListColumn::Material);
    const Material *material = FindByLabel(Materials(), materialText);
    if (!material)
        throw Refusal {ListColumn::Material,
            Messages::UnknownMaterial().arg(materialText, LabelOf(MaterialLike(materialText)))};

    const QString sectionText = r.required(ListColumn::Section);
    std::optional<SectionResult> section;
    if (sectionText.startsWith(AutomaticPrefix)) {
        SelectionLimits limits;
        limits.axis = axis;
        const QStringList keys = FamilyKeys();
        for (const QString &part : sectionText.mid(AutomaticPrefix.size()).split(u',')) {
            if (!keys.contains(part.trimmed()))
                throw Refusal {ListColumn::Section,
                    Messages::ListUnknownFamily().arg(part.trimmed(), keys.join(u','))};
            limits.families << part.trimmed();
        }
        b.automatic = limits;
    } else {
        const SectionOutcome outcome = JisSteelSection(sectionText, axis);
        if (!outcome.ok())
            throw Refusal {ListColumn::Section, outcome.message};
        section = outcome.section;
    }

    const double length = std::accumulate(spans.begin(), spans.end(), 0.0);
    CaseLoads loading;
    loading.region = r.oneOf(ListColumn::Region,
        {{QStringLiteral("一般"), SnowRegion::General},
            {QStringLiteral("general"), SnowRegion::General},
            {QStringLiteral("多雪"), SnowRegion::HeavySnow},
            {QStringLiteral("多雪区域"), SnowRegion::HeavySnow},
            {QStringLiteral("heavySnow"), SnowRegion::HeavySnow}},
        SnowRegion::General, Messages::ListBadRegion());
    AddAreaLoads(r, length, loading);
    if (const std::optional<double> w = r.number(ListColumn::LineDead, true))
        loading.loads.push_back({DistributedLoad {0, length, *w, *w}}); // kN/m is N/mm
    for (const PointLoad &p : PointLoadsOf(r, length))
        loading.loads.push_back({p});
    b.settings.check.lb = r.number(ListColumn::Lb);
    b.selfWeight = r.oneOf(ListColumn::SelfWeight,
        {{QStringLiteral("有"), true}, {QStringLiteral("yes"), true}, {QStringLiteral("無"), false},
            {QStringLiteral("no"), false}},
        true, Messages::ListBadYesNo());

    CalculationRecord &record = b.record;
    record.input.digits = 3;
    record.materialText = material->text;
    record.material = *material;
    record.section = section;
    const Beam frame {length, double(material->modulus), section ? section->I : 1,
        SupportsOf(support, spans), {}};
    record.beam = LoadedBeam(frame, loading);
    record.loading = loading;
    return b;
}

// The record with the size in it, and its own weight when the list asks for it.
CalculationRecord Sized(
    const CalculationRecord &record, const SectionResult &section, bool selfWeight)
{
    if (selfWeight)
        return WithSection(record, section);
    CalculationRecord sized = record;
    sized.section = section;
    sized.beam.I = section.I;
    return sized;
}

} // namespace

const std::array<ListColumnChoice, ListColumnCount> &ListColumns()
{
    static const std::array<ListColumnChoice, ListColumnCount> columns {{
        {ListColumn::Mark, QStringLiteral("符号"), QStringLiteral("mark")},
        {ListColumn::Spans, QStringLiteral("スパン"), QStringLiteral("spans")},
        {ListColumn::Support, QStringLiteral("支持"), QStringLiteral("support")},
        {ListColumn::Section, QStringLiteral("断面"), QStringLiteral("section")},
        {ListColumn::Axis, QStringLiteral("軸"), QStringLiteral("axis")},
        {ListColumn::Material, QStringLiteral("材質"), QStringLiteral("material")},
        {ListColumn::Width, QStringLiteral("負担幅"), QStringLiteral("width")},
        {ListColumn::Dead, QStringLiteral("固定荷重"), QStringLiteral("dead")},
        {ListColumn::Use, QStringLiteral("用途"), QStringLiteral("use")},
        {ListColumn::Live, QStringLiteral("積載荷重"), QStringLiteral("live")},
        {ListColumn::SnowDepth, QStringLiteral("積雪深"), QStringLiteral("snow_cm")},
        {ListColumn::SnowDensity, QStringLiteral("雪密度"), QStringLiteral("snow_density")},
        {ListColumn::RoofSlope, QStringLiteral("屋根勾配"), QStringLiteral("roof_slope")},
        {ListColumn::LineDead, QStringLiteral("線荷重"), QStringLiteral("line_dead")},
        {ListColumn::PointLoads, QStringLiteral("集中荷重"), QStringLiteral("point_loads")},
        {ListColumn::Lb, QStringLiteral("横補剛"), QStringLiteral("lb")},
        {ListColumn::SelfWeight, QStringLiteral("自重"), QStringLiteral("self_weight")},
        {ListColumn::Region, QStringLiteral("区域"), QStringLiteral("region")},
    }};
    return columns;
}

std::optional<ListColumn> ListColumnNamed(const QString &header)
{
    const QString name = header.trimmed();
    for (const ListColumnChoice &c : ListColumns()) {
        if (c.japanese == name || c.english == name)
            return c.column;
    }
    return std::nullopt;
}

QString ListFaultText(const ListFault &fault)
{
    return Messages::ListFault().arg(fault.line).arg(fault.column, fault.reason);
}

std::variant<ListBeam, ListFault> ListBeamOf(const ListRow &row)
{
    try {
        return BeamOf(row);
    } catch (const Refusal &refusal) {
        const std::size_t c = std::size_t(refusal.column);
        const QString header
            = row.headers[c].isEmpty() ? ListColumns()[c].japanese : row.headers[c];
        return ListFault {row.line, header, refusal.reason};
    }
}

CheckedListBeam CheckListBeam(const ListBeam &beam)
{
    CheckedListBeam checked;
    checked.record = beam.record;
    std::optional<SectionResult> section = beam.record.section;
    if (beam.automatic) {
        const SectionSelection selection
            = SelectSection(beam.record, beam.settings, *beam.automatic);
        if (selection.lightest < 0) {
            checked.reason = Messages::SelectionNonePasses();
            return checked;
        }
        section = JisSteelSection(
            selection.candidates[std::size_t(selection.lightest)].designation, beam.automatic->axis)
                      .section;
    }
    checked.record = Sized(beam.record, *section, beam.selfWeight);
    checked.section = section->designation;
    const BeamAnalysis a = AnalyseBeam(checked.record, beam.settings);
    if (!a.solution) {
        checked.reason = a.message;
        return checked;
    }
    for (const CombinationResult &r : a.combinations) {
        if (!r.member.check.ok()) {
            checked.reason = r.member.check.message;
            return checked;
        }
    }
    const CombinationResult &governing = a.combinations[std::size_t(a.governing)];
    const MemberCheck &c = governing.member.check;
    checked.ratio = governing.ratio;
    checked.governing = governing.combination.name;
    checked.bending = LargestRatioOf(c, {CheckKey::Bending});
    checked.shear = LargestRatioOf(c, {CheckKey::Shear});
    // the deflection of the combinations its limits judge, the long-term G+P
    for (const CombinationResult &r : a.combinations) {
        if (r.judgesDeflection)
            checked.deflection
                = std::max(checked.deflection.value_or(0), r.member.check.deflectionRatio);
    }
    checked.ok = std::ranges::all_of(
        a.combinations, [](const CombinationResult &r) { return r.member.check.passes(); });
    return checked;
}
