#include "core/loading.h"

#include "core/choices.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const std::array<CaseKindChoice, 6> &CaseKindChoices()
{
    // 建築基準法施行令第83条: 固定荷重, 積載荷重, 積雪荷重, 風圧力, 地震力.
    static const std::array<CaseKindChoice, 6> choices {{
        {CaseKind::Dead, QStringLiteral("dead"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "固定")), QStringLiteral("G"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "固定荷重"))},
        {CaseKind::Live, QStringLiteral("live"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "積載")), QStringLiteral("P"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "積載荷重"))},
        {CaseKind::Snow, QStringLiteral("snow"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "積雪")), QStringLiteral("S"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "積雪荷重"))},
        {CaseKind::Wind, QStringLiteral("wind"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "風")),
            QStringLiteral("W"), QStringLiteral(QT_TRANSLATE_NOOP("Choices", "風圧力"))},
        {CaseKind::Seismic, QStringLiteral("seismic"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "地震")), QStringLiteral("K"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "地震力"))},
        {CaseKind::Other, QStringLiteral("other"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "その他")), QStringLiteral("X"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "その他の荷重"))},
    }};
    return choices;
}

const CaseKindChoice &ChoiceOf(CaseKind kind)
{
    return CaseKindChoices()[std::size_t(kind)];
}

std::vector<LoadCase> DefaultCases()
{
    const CaseKindChoice &dead = ChoiceOf(CaseKind::Dead);
    const CaseKindChoice &live = ChoiceOf(CaseKind::Live);
    return {{dead.name, dead.kind, dead.title}, {live.name, live.kind, live.title}};
}

LoadCase NewCase(CaseKind kind, const std::vector<LoadCase> &cases)
{
    const CaseKindChoice &choice = ChoiceOf(kind);
    const auto taken = [&cases](const QString &name) {
        return std::ranges::find(cases, name, &LoadCase::name) != cases.end();
    };
    QString name = choice.name;
    for (int n = 2; taken(name); ++n)
        name = choice.name + QString::number(n);
    return {name, kind, choice.title};
}

const std::array<SnowRegionChoice, 2> &SnowRegionChoices()
{
    static const std::array<SnowRegionChoice, 2> choices {{
        {SnowRegion::General, QStringLiteral("general"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一般"))},
        {SnowRegion::HeavySnow, QStringLiteral("heavySnow"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "多雪区域"))},
    }};
    return choices;
}

double Combination::factorOf(const QString &caseName) const
{
    const auto found = std::ranges::find(factors, caseName, &std::pair<QString, double>::first);
    return found == factors.end() ? 0 : found->second;
}

namespace {

const LoadCase *CaseNamed(const std::vector<LoadCase> &cases, const QString &name)
{
    const auto found = std::ranges::find(cases, name, &LoadCase::name);
    return found == cases.end() ? nullptr : &*found;
}

} // namespace

bool JudgesDeflection(const Combination &combination, const std::vector<LoadCase> &cases)
{
    return std::ranges::all_of(combination.factors, [&cases](const auto &factor) {
        const LoadCase *c = CaseNamed(cases, factor.first);
        return factor.second == 0 || !c
            || (c->kind != CaseKind::Snow && c->kind != CaseKind::Wind
                && c->kind != CaseKind::Seismic);
    });
}

const std::array<RoomUseChoice, 9> &RoomUseChoices()
{
    // 建築基準法施行令第85条第1項の表, N/m²: (い) 床, (ろ) 大ばり・柱・基礎, (は) 地震力.
    // 廊下、玄関又は階段 take (五) その他の場合 where they serve the rooms of (三) to (五);
    // 屋上広場 又はバルコニー take (一), or (四) in a school or a 百貨店, which the designer then
    // chooses.
    static const std::array<RoomUseChoice, 9> choices {{
        {RoomUse::Dwelling, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "住宅の居室等")),
            {1800, 1300, 600}},
        {RoomUse::Office, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "事務室")),
            {2900, 1800, 800}},
        {RoomUse::Classroom, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "教室")),
            {2300, 2100, 1100}},
        {RoomUse::Store, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "百貨店又は店舗の売場")),
            {2900, 2400, 1300}},
        {RoomUse::TheatreFixedSeats, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "劇場等の固定席")),
            {2900, 2600, 1600}},
        {RoomUse::TheatreOther, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "劇場等のその他")),
            {3500, 3200, 2100}},
        {RoomUse::Garage, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "自動車車庫及び通路")),
            {5400, 3900, 2000}},
        {RoomUse::Corridor, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "廊下・玄関・階段")),
            {3500, 3200, 2100}},
        {RoomUse::Roof, QStringLiteral(QT_TRANSLATE_NOOP("Choices", "屋上広場又はバルコニー")),
            {1800, 1300, 600}},
    }};
    return choices;
}

const std::array<LoadedMemberChoice, 3> &LoadedMemberChoices()
{
    static const std::array<LoadedMemberChoice, 3> choices {{
        {LoadedMember::Floor, QStringLiteral("floor"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "(い) 床・小梁")),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "床"))},
        {LoadedMember::Girder, QStringLiteral("girder"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "(ろ) 大梁・柱・基礎")),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "大梁・柱・基礎"))},
        {LoadedMember::Seismic, QStringLiteral("seismic"),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "(は) 地震力")),
            QStringLiteral(QT_TRANSLATE_NOOP("Choices", "地震力"))},
    }};
    return choices;
}

double LiveLoadPressure(RoomUse use, LoadedMember member)
{
    return RoomUseChoices()[std::size_t(use)].pressures[std::size_t(member)];
}

double RoofShapeFactor(double slopeDegrees)
{
    // at 60° exactly √cos 90° is 0, which cos of a rounded π/2 would miss by 10⁻⁸
    if (!(slopeDegrees < 60))
        return 0;
    return std::sqrt(std::cos(1.5 * slopeDegrees * std::numbers::pi / 180));
}

double SnowPressure(const SnowInput &snow)
{
    return snow.density * snow.depth * RoofShapeFactor(snow.slope);
}

double PressureOf(const AreaLoad &load)
{
    if (load.use)
        return LiveLoadPressure(load.use->first, load.use->second);
    if (load.snow)
        return SnowPressure(*load.snow);
    return load.pressure;
}

// N/m² × mm = 10⁻⁶ N/mm² × mm.
double LineIntensity(const AreaLoad &load)
{
    return PressureOf(load) * load.width * 1e-6;
}

std::vector<DistributedLoad> LineLoadsOf(const AreaLoad &load)
{
    const double w = LineIntensity(load);
    const double rise = load.distribution == AreaDistribution::Trapezoid ? load.rise : 0;
    if (!(rise > 0))
        return {{load.from, load.to, w, w}};
    const double top = load.from + rise, fall = load.to - rise;
    std::vector<DistributedLoad> parts {{load.from, top, 0, w}};
    if (fall > top)
        parts.push_back({top, fall, w, w});
    parts.push_back({std::max(fall, top), load.to, w, 0});
    return parts;
}

namespace {

// A pressure or a density as a sheet writes it: whole N/m², or to a tenth where it has one.
QString PressureText(double value)
{
    const double tenths = std::round(value * 10) / 10;
    return QString::number(tenths, 'f', tenths == std::round(tenths) ? 0 : 1);
}

} // namespace

QString AreaWorking(const AreaLoad &load, const QString &caseTitle)
{
    QString source = ChoiceLabel(caseTitle) + u' ';
    if (load.use)
        source
            += Messages::LiveLoadUse().arg(LabelOf(RoomUseChoices()[std::size_t(load.use->first)]),
                ChoiceLabel(LoadedMemberChoices()[std::size_t(load.use->second)].shortText));
    else if (load.snow)
        source += Messages::SnowWorking().arg(PressureText(load.snow->density),
            NumberText::fromDouble(load.snow->depth),
            QString::number(RoofShapeFactor(load.snow->slope), 'f', 3));
    QString working = Messages::AreaWorking().arg(source, PressureText(PressureOf(load)),
        QString::number(load.width / 1000, 'f', 3), QString::number(LineIntensity(load), 'f', 2));
    if (load.distribution == AreaDistribution::Trapezoid && load.rise > 0)
        working += Messages::TrapezoidWorking().arg(NumberText::fromDouble(load.rise));
    return working;
}

std::vector<Load> LineLoadsOf(const DesignLoad &load)
{
    return std::visit(
        [](const auto &value) -> std::vector<Load> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, AreaLoad>) {
                const std::vector<DistributedLoad> parts = LineLoadsOf(value);
                return {parts.begin(), parts.end()};
            } else {
                return {value};
            }
        },
        load.value);
}

CaseLoads LoadingOf(const std::vector<Load> &loads)
{
    CaseLoads loading;
    for (const Load &load : loads)
        loading.loads.push_back(
            {std::visit([](const auto &v) -> DesignLoadValue { return v; }, load)});
    return loading;
}

Beam LoadedBeam(const Beam &frame, const CaseLoads &loading)
{
    Beam beam = frame;
    beam.loads.clear();
    for (const DesignLoad &load : loading.loads) {
        const std::vector<Load> lines = LineLoadsOf(load);
        beam.loads.insert(beam.loads.end(), lines.begin(), lines.end());
    }
    return beam;
}

Beam OneLinePerLoad(const Beam &frame, const std::vector<DesignLoad> &loads)
{
    Beam beam = frame;
    beam.loads.clear();
    for (const DesignLoad &load : loads) {
        if (const auto *area = std::get_if<AreaLoad>(&load.value)) {
            const double w = LineIntensity(*area);
            beam.loads.push_back(DistributedLoad {area->from, area->to, w, w});
        } else {
            beam.loads.push_back(LineLoadsOf(load).front());
        }
    }
    return beam;
}

namespace {

// One of 令第82条's combinations: a factor for each kind, the kinds it needs loads of.
struct DefaultCombination {
    QString name;
    LoadTerm term;
    double snow, wind, seismic;
    std::vector<CaseKind> needs;
};

// 建築基準法施行令第82条第2号の表: 一般 and 多雪区域.
std::vector<DefaultCombination> DefaultsOf(SnowRegion region)
{
    const LoadTerm L = LoadTerm::Long, S = LoadTerm::Short;
    using K = CaseKind;
    if (region == SnowRegion::General)
        return {{Messages::CombinationLong(), L, 0, 0, 0, {}},
            {Messages::CombinationShortSnow(), S, 1, 0, 0, {K::Snow}},
            {Messages::CombinationShortWind(), S, 0, 1, 0, {K::Wind}},
            {Messages::CombinationShortSeismic(), S, 0, 0, 1, {K::Seismic}}};
    return {{Messages::CombinationLong(), L, 0, 0, 0, {}},
        {Messages::CombinationLongSnow(), L, 0.7, 0, 0, {K::Snow}},
        {Messages::CombinationShortSnow(), S, 1, 0, 0, {K::Snow}},
        {Messages::CombinationShortWind(), S, 0, 1, 0, {K::Wind}},
        {Messages::CombinationShortWindSnow(), S, 0.35, 1, 0, {K::Wind, K::Snow}},
        {Messages::CombinationShortSeismic(), S, 0.35, 0, 1, {K::Seismic}}};
}

} // namespace

std::vector<Combination> DefaultCombinations(const CaseLoads &loading, LoadTerm term)
{
    const auto loaded = [&loading](CaseKind kind) {
        return std::ranges::any_of(loading.loads, [&](const DesignLoad &load) {
            const LoadCase *c = CaseNamed(loading.cases, load.loadCase);
            return c && c->kind == kind;
        });
    };
    const bool onlyPermanent = std::ranges::none_of(
        std::array {CaseKind::Snow, CaseKind::Wind, CaseKind::Seismic}, loaded);
    std::vector<Combination> combinations;
    for (const DefaultCombination &d : DefaultsOf(loading.region)) {
        if (!std::ranges::all_of(d.needs, loaded))
            continue;
        Combination c {d.name, d.term, {}};
        // a beam of G and P alone is checked in the term chosen for it, as before cases
        if (onlyPermanent && term == LoadTerm::Short) {
            c.name = Messages::CombinationShort();
            c.term = term;
        }
        for (const LoadCase &loadCase : loading.cases) {
            double factor = 1; // G, P and the other loads stand in every combination
            switch (loadCase.kind) {
            case CaseKind::Snow:
                factor = d.snow;
                break;
            case CaseKind::Wind:
                factor = d.wind;
                break;
            case CaseKind::Seismic:
                factor = d.seismic;
                break;
            case CaseKind::Dead:
            case CaseKind::Live:
            case CaseKind::Other:
                break;
            }
            if (factor != 0)
                c.factors.emplace_back(loadCase.name, factor);
        }
        combinations.push_back(std::move(c));
    }
    return combinations;
}

std::vector<Combination> CombinationsOf(const CaseLoads &loading, LoadTerm term)
{
    return loading.combinations ? *loading.combinations : DefaultCombinations(loading, term);
}

double AxialForceOf(const CaseLoads &loading, const Combination &combination)
{
    double force = 0;
    for (const AxialLoad &load : loading.axialLoads)
        force += combination.factorOf(load.loadCase) * load.force;
    return force;
}

std::optional<LoadingFault> LoadingFaultOf(const CaseLoads &loading, double span)
{
    using Part = LoadingFault::Part;
    for (int i = 0; i < int(loading.cases.size()); ++i) {
        const LoadCase &c = loading.cases[std::size_t(i)];
        if (c.name.trimmed().isEmpty())
            return LoadingFault {Part::Case, i, Messages::Missing()};
        if (CaseNamed(loading.cases, c.name) != &c)
            return LoadingFault {Part::Case, i, Messages::CaseNameTaken().arg(c.name)};
    }
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    for (int i = 0; i < int(loading.loads.size()); ++i) {
        const DesignLoad &load = loading.loads[std::size_t(i)];
        if (!CaseNamed(loading.cases, load.loadCase))
            return LoadingFault {Part::LoadCase, i, Messages::UnknownCase().arg(load.loadCase)};
        const auto *area = std::get_if<AreaLoad>(&load.value);
        if (!area)
            continue;
        if (!positive(area->width))
            return LoadingFault {Part::Width, i, Messages::NotPositive()};
        if (area->snow
            && !(positive(area->snow->density) && std::isfinite(area->snow->depth)
                && area->snow->depth >= 0 && std::isfinite(area->snow->slope)
                && area->snow->slope >= 0 && area->snow->slope <= 90))
            return LoadingFault {Part::Snow, i, Messages::BadSnow()};
        if (!std::isfinite(PressureOf(*area)))
            return LoadingFault {Part::Pressure, i, Messages::NotFinite()};
        const double length = std::min(area->to, span) - area->from;
        if (area->distribution == AreaDistribution::Trapezoid
            && !(std::isfinite(area->rise) && area->rise >= 0 && 2 * area->rise <= length))
            return LoadingFault {Part::Rise, i, Messages::BadRise()};
    }
    for (int i = 0; i < int(loading.axialLoads.size()); ++i) {
        const QString &name = loading.axialLoads[std::size_t(i)].loadCase;
        if (!CaseNamed(loading.cases, name))
            return LoadingFault {Part::AxialCase, i, Messages::UnknownCase().arg(name)};
    }
    if (loading.combinations) {
        for (int i = 0; i < int(loading.combinations->size()); ++i) {
            const Combination &c = (*loading.combinations)[std::size_t(i)];
            if (c.name.trimmed().isEmpty())
                return LoadingFault {Part::Combination, i, Messages::Missing()};
            for (const auto &[name, factor] : c.factors) {
                if (!CaseNamed(loading.cases, name))
                    return LoadingFault {Part::Factor, i, Messages::UnknownCase().arg(name)};
                if (!std::isfinite(factor))
                    return LoadingFault {Part::Factor, i, Messages::NotFinite()};
            }
        }
    }
    return std::nullopt;
}

namespace {

int PlaceOf(const std::vector<int> &places, int index)
{
    return index >= 0 && index < int(places.size()) ? places[std::size_t(index)] : index;
}

} // namespace

LoadingFault Placed(LoadingFault fault, const LoadPlaces &places)
{
    using Part = LoadingFault::Part;
    switch (fault.part) {
    case Part::AxialCase:
        fault.part = Part::LoadCase;
        fault.index = PlaceOf(places.axialLoads, fault.index);
        break;
    case Part::LoadCase:
    case Part::Width:
    case Part::Pressure:
    case Part::Rise:
    case Part::Snow:
        fault.index = PlaceOf(places.loads, fault.index);
        break;
    case Part::Case:
    case Part::Factor:
    case Part::Combination:
        break;
    }
    return fault;
}

BeamFault Placed(BeamFault fault, const LoadPlaces &places)
{
    switch (fault.field) {
    case BeamField::LoadPosition:
    case BeamField::LoadValue:
    case BeamField::LoadFrom:
    case BeamField::LoadTo:
    case BeamField::LoadStart:
    case BeamField::LoadEnd:
        fault.index = PlaceOf(places.loads, fault.index);
        break;
    case BeamField::Span:
    case BeamField::E:
    case BeamField::I:
    case BeamField::Supports:
    case BeamField::SupportX:
    case BeamField::SupportVertical:
    case BeamField::SupportRotation:
        break;
    }
    return fault;
}
