#include "io/beamfile.h"

#include "core/checks/allowable.h"
#include "core/choices.h"
#include "core/materials.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "core/selfweight.h"
#include "io/wholefile.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString Format = QStringLiteral("sorvek-beam");
constexpr int Version = 1;

// The file's field names, once for the reader, the writer and the messages.
namespace Key {
const QString Format = QStringLiteral("format");
const QString Version = QStringLiteral("version");
const QString Length = QStringLiteral("length");
const QString E = QStringLiteral("E");
const QString I = QStringLiteral("I");
const QString Supports = QStringLiteral("supports");
const QString Loads = QStringLiteral("loads");
const QString X = QStringLiteral("x");
const QString Vertical = QStringLiteral("vertical");
const QString Rotation = QStringLiteral("rotation");
const QString Type = QStringLiteral("type");
const QString Force = QStringLiteral("force");
const QString Moment = QStringLiteral("moment");
const QString From = QStringLiteral("from");
const QString To = QStringLiteral("to");
const QString Start = QStringLiteral("start");
const QString End = QStringLiteral("end");
const QString Title = QStringLiteral("title");
const QString Section = QStringLiteral("section");
const QString Z = QStringLiteral("Z");
const QString Material = QStringLiteral("material");
const QString Strength = QStringLiteral("strength");
const QString LimitRatio = QStringLiteral("limitRatio");
const QString Check = QStringLiteral("check");
const QString Designation = QStringLiteral("designation");
const QString Axis = QStringLiteral("axis");
const QString Strong = QStringLiteral("strong");
const QString Weak = QStringLiteral("weak");
const QString Term = QStringLiteral("term");
const QString F = QStringLiteral("F");
const QString Lb = QStringLiteral("lb");
const QString LbTop = QStringLiteral("lb_top");
const QString LbBottom = QStringLiteral("lb_bottom");
const QString C = QStringLiteral("C");
const QString MomentGradient = QStringLiteral("momentGradient");
const QString Limit = QStringLiteral("limit");
const QString Restrained = QStringLiteral("restrained");
const QString FlangeBraced = QStringLiteral("flangeBraced");
const QString Depth = QStringLiteral("depth");
const QString FlangeArea = QStringLiteral("flangeArea");
const QString TeeRadius = QStringLiteral("teeRadius");
const QString Thickness = QStringLiteral("thickness");
const QString TitleBlock = QStringLiteral("titleBlock");
const QString Case = QStringLiteral("case");
const QString Cases = QStringLiteral("cases");
const QString Name = QStringLiteral("name");
const QString Kind = QStringLiteral("kind");
const QString Region = QStringLiteral("region");
const QString Combinations = QStringLiteral("combinations");
const QString Factors = QStringLiteral("factors");
const QString Pattern = QStringLiteral("pattern");
const QString Width = QStringLiteral("width");
const QString Pressure = QStringLiteral("pressure");
const QString Use = QStringLiteral("use");
const QString Member = QStringLiteral("member");
const QString Snow = QStringLiteral("snow");
const QString SnowDepth = QStringLiteral("depth_cm");
const QString Density = QStringLiteral("density");
const QString Slope = QStringLiteral("slope_deg");
const QString Distribution = QStringLiteral("distribution");
const QString Rise = QStringLiteral("rise");
const QString Role = QStringLiteral("role");
const QString Lkx = QStringLiteral("lk_x");
const QString Lky = QStringLiteral("lk_y");
const QString SelfWeight = QStringLiteral("selfWeight");
} // namespace Key

const QString Fixed = QStringLiteral("fixed");
const QString Free = QStringLiteral("free");
const QString Point = QStringLiteral("point");
const QString Moment = QStringLiteral("moment");
const QString Distributed = QStringLiteral("distributed");
const QString Area = QStringLiteral("area");
const QString Axial = QStringLiteral("axial");
const QString Uniform = QStringLiteral("uniform");
const QString Trapezoid = QStringLiteral("trapezoid");

QString ItemPath(const QString &list, int index)
{
    return QStringLiteral("%1[%2]").arg(list).arg(index);
}

QString FieldPath(const QString &list, int index, const QString &key)
{
    return ItemPath(list, index) + u'.' + key;
}

// Thrown by the reader at the first fault, so that a file is taken whole or not at all.
struct Refusal {
    QString text;
};

[[noreturn]] void Refuse(const QString &field, const QString &reason)
{
    throw Refusal {Messages::FieldFault().arg(field, reason)};
}

QJsonValue Required(const QJsonObject &object, const QString &key, const QString &field)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        Refuse(field, Messages::Missing());
    return value;
}

double NumberOf(const QJsonValue &value, const QString &field)
{
    if (!value.isDouble())
        Refuse(field, Messages::NotNumber());
    return value.toDouble();
}

double RequiredNumber(const QJsonObject &object, const QString &key, const QString &field)
{
    return NumberOf(Required(object, key, field), field);
}

std::optional<double> OptionalNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    return NumberOf(value, key);
}

// field names the value in a refusal: key itself at the top, "check.F" within an object.
std::optional<QString> OptionalText(
    const QJsonObject &object, const QString &key, const QString &field = {})
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString())
        Refuse(field.isEmpty() ? key : field, Messages::NotText());
    return value.toString();
}

// The values the window's boxes take: positive.
std::optional<double> OptionalPositive(
    const QJsonObject &object, const QString &key, const QString &field = {})
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    const QString name = field.isEmpty() ? key : field;
    const double number = NumberOf(value, name);
    if (!(std::isfinite(number) && number > 0))
        Refuse(name, Messages::NotPositive());
    return number;
}

// A switch: true or false, left out for false.
bool OptionalSwitch(const QJsonObject &object, const QString &key, const QString &field)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return false;
    if (!value.isBool())
        Refuse(field, Messages::NotBoolean());
    return value.toBool();
}

std::optional<QJsonObject> OptionalObject(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isObject())
        Refuse(key, Messages::NotObject());
    return value.toObject();
}

QString Within(const QString &object, const QString &key)
{
    return object + u'.' + key;
}

// The check's optional numbers and its switches by their keys, for the reader and the writer.
const std::array<std::pair<QString, std::optional<double> CheckSettings::*>, 11> &CheckNumberKeys()
{
    static const std::array<std::pair<QString, std::optional<double> CheckSettings::*>, 11> keys {{
        {Key::F, &CheckSettings::F},
        {Key::Lb, &CheckSettings::lb},
        {Key::LbTop, &CheckSettings::lbTop},
        {Key::LbBottom, &CheckSettings::lbBottom},
        {Key::Limit, &CheckSettings::limitRatio},
        {Key::Depth, &CheckSettings::depth},
        {Key::FlangeArea, &CheckSettings::flangeArea},
        {Key::TeeRadius, &CheckSettings::teeRadius},
        {Key::Thickness, &CheckSettings::thickness},
        {Key::Lkx, &CheckSettings::lkx},
        {Key::Lky, &CheckSettings::lky},
    }};
    return keys;
}

const std::array<std::pair<QString, bool CheckSettings::*>, 3> &CheckSwitchKeys()
{
    static const std::array<std::pair<QString, bool CheckSettings::*>, 3> keys {{
        {Key::Restrained, &CheckSettings::restrained},
        {Key::FlangeBraced, &CheckSettings::flangeBraced},
        {Key::MomentGradient, &CheckSettings::momentGradient},
    }};
    return keys;
}

// One of a table's entries by its key, or a refusal naming the field.
template<class Table, class Key>
const typename Table::value_type &Choice(
    const Table &table, Key key, const QString &text, const QString &field, const QString &reason)
{
    const auto found = std::ranges::find(table, text, key);
    if (found == table.end())
        Refuse(field, reason);
    return *found;
}

std::optional<CheckSettings> CheckOf(const QJsonObject &root)
{
    const std::optional<QJsonObject> check = OptionalObject(root, Key::Check);
    if (!check)
        return std::nullopt;
    const auto field = [](const QString &key) { return Within(Key::Check, key); };
    CheckSettings s;
    if (const std::optional<QString> term = OptionalText(*check, Key::Term, field(Key::Term))) {
        const auto choice = std::ranges::find(LoadTermChoices(), *term, &LoadTermChoice::key);
        if (choice == LoadTermChoices().end())
            Refuse(field(Key::Term), Messages::NotLoadTerm());
        s.term = choice->term;
    }
    if (const std::optional<QString> role = OptionalText(*check, Key::Role, field(Key::Role)))
        s.role = Choice(MemberRoleChoices(), &MemberRoleChoice::key, *role, field(Key::Role),
            Messages::NotMemberRole())
                     .role;
    for (const auto &[key, member] : CheckNumberKeys())
        s.*member = OptionalPositive(*check, key, field(key));
    s.C = OptionalPositive(*check, Key::C, field(Key::C)).value_or(s.C);
    for (const auto &[key, member] : CheckSwitchKeys())
        s.*member = OptionalSwitch(*check, key, field(key));
    return s;
}

std::optional<TitleBlock> TitleBlockOf(const QJsonObject &root)
{
    const std::optional<QJsonObject> block = OptionalObject(root, Key::TitleBlock);
    if (!block)
        return std::nullopt;
    TitleBlock t;
    for (const auto &[caption, key, member] : TitleBlockFields)
        t.*member = OptionalText(*block, key, Within(Key::TitleBlock, key)).value_or(QString());
    return t;
}

QJsonArray RequiredArray(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = Required(object, key, key);
    if (!value.isArray())
        Refuse(key, Messages::NotList());
    return value.toArray();
}

QJsonObject ItemOf(const QJsonArray &list, int index, const QString &key)
{
    const QJsonValue value = list.at(index);
    if (!value.isObject())
        Refuse(ItemPath(key, index), Messages::NotObject());
    return value.toObject();
}

Restraint RestraintOf(const QJsonObject &item, const QString &key, const QString &field)
{
    const QJsonValue value = Required(item, key, field);
    if (value.isDouble())
        return {Hold::Spring, value.toDouble()};
    if (value.toString() == Fixed)
        return {Hold::Fixed};
    if (value.toString() == Free)
        return {Hold::Free};
    Refuse(field, Messages::NotHold());
}

QJsonValue RestraintValue(const Restraint &restraint)
{
    switch (restraint.hold) {
    case Hold::Fixed:
        return Fixed;
    case Hold::Free:
        return Free;
    case Hold::Spring:
        break;
    }
    return restraint.stiffness;
}

BeamSupport SupportOf(const QJsonObject &item, int i)
{
    const auto field = [i](const QString &key) { return FieldPath(Key::Supports, i, key); };
    return {RequiredNumber(item, Key::X, field(Key::X)),
        RestraintOf(item, Key::Vertical, field(Key::Vertical)),
        RestraintOf(item, Key::Rotation, field(Key::Rotation))};
}

AreaLoad AreaLoadOf(const QJsonObject &item, int i)
{
    const auto field = [i](const QString &key) { return FieldPath(Key::Loads, i, key); };
    const auto number
        = [&item, &field](const QString &key) { return RequiredNumber(item, key, field(key)); };
    AreaLoad area;
    area.from = number(Key::From);
    area.to = number(Key::To);
    area.width = number(Key::Width);
    if (const std::optional<QString> use = OptionalText(item, Key::Use, field(Key::Use))) {
        const RoomUse room = Choice(
            RoomUseChoices(), &RoomUseChoice::text, *use, field(Key::Use), Messages::NotRoomUse())
                                 .use;
        const QString member = Required(item, Key::Member, field(Key::Member)).toString();
        area.use = {room,
            Choice(LoadedMemberChoices(), &LoadedMemberChoice::key, member, field(Key::Member),
                Messages::NotLoadedMember())
                .member};
    } else if (item.contains(Key::Snow)) {
        const QJsonValue value = item.value(Key::Snow);
        if (!value.isObject())
            Refuse(field(Key::Snow), Messages::NotObject());
        const QJsonObject snow = value.toObject();
        const auto within = [&field](const QString &key) { return Within(field(Key::Snow), key); };
        SnowInput input;
        input.depth = RequiredNumber(snow, Key::SnowDepth, within(Key::SnowDepth));
        if (snow.contains(Key::Density))
            input.density = NumberOf(snow.value(Key::Density), within(Key::Density));
        if (snow.contains(Key::Slope))
            input.slope = NumberOf(snow.value(Key::Slope), within(Key::Slope));
        area.snow = input;
    } else {
        area.pressure = number(Key::Pressure);
    }
    if (const std::optional<QString> distribution
        = OptionalText(item, Key::Distribution, field(Key::Distribution))) {
        if (*distribution != Uniform && *distribution != Trapezoid)
            Refuse(field(Key::Distribution), Messages::NotDistribution());
        area.distribution
            = *distribution == Trapezoid ? AreaDistribution::Trapezoid : AreaDistribution::Uniform;
    }
    if (area.distribution == AreaDistribution::Trapezoid)
        area.rise = number(Key::Rise);
    return area;
}

DesignLoad LoadOf(const QJsonObject &item, int i)
{
    const auto number = [&item, i](const QString &key) {
        return RequiredNumber(item, key, FieldPath(Key::Loads, i, key));
    };
    DesignLoad load;
    load.loadCase
        = OptionalText(item, Key::Case, FieldPath(Key::Loads, i, Key::Case)).value_or(DeadCaseName);
    const QString type = Required(item, Key::Type, FieldPath(Key::Loads, i, Key::Type)).toString();
    if (type == Point)
        load.value = PointLoad {number(Key::Force), number(Key::X)};
    else if (type == Moment)
        load.value = MomentLoad {number(Key::Moment), number(Key::X)};
    else if (type == Distributed)
        load.value = DistributedLoad {
            number(Key::From), number(Key::To), number(Key::Start), number(Key::End)};
    else if (type == Area)
        load.value = AreaLoadOf(item, i);
    else
        Refuse(FieldPath(Key::Loads, i, Key::Type), Messages::NotLoadType());
    return load;
}

AxialLoad AxialLoadOf(const QJsonObject &item, int i)
{
    return {RequiredNumber(item, Key::Force, FieldPath(Key::Loads, i, Key::Force)),
        OptionalText(item, Key::Case, FieldPath(Key::Loads, i, Key::Case)).value_or(DeadCaseName)};
}

std::optional<QJsonArray> OptionalArray(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isArray())
        Refuse(key, Messages::NotList());
    return value.toArray();
}

std::vector<LoadCase> CasesOf(const QJsonArray &list)
{
    std::vector<LoadCase> cases;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject item = ItemOf(list, i, Key::Cases);
        const auto field = [i](const QString &key) { return FieldPath(Key::Cases, i, key); };
        LoadCase c;
        c.name = Required(item, Key::Name, field(Key::Name)).toString();
        const QString kind = Required(item, Key::Kind, field(Key::Kind)).toString();
        const CaseKindChoice &choice = Choice(CaseKindChoices(), &CaseKindChoice::key, kind,
            field(Key::Kind), Messages::NotCaseKind());
        c.kind = choice.kind;
        c.title = OptionalText(item, Key::Title, field(Key::Title)).value_or(choice.title);
        cases.push_back(c);
    }
    return cases;
}

std::vector<Combination> CombinationsOfList(const QJsonArray &list)
{
    std::vector<Combination> combinations;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject item = ItemOf(list, i, Key::Combinations);
        const auto field = [i](const QString &key) { return FieldPath(Key::Combinations, i, key); };
        Combination c;
        c.name = Required(item, Key::Name, field(Key::Name)).toString();
        const QString term = Required(item, Key::Term, field(Key::Term)).toString();
        c.term = Choice(LoadTermChoices(), &LoadTermChoice::key, term, field(Key::Term),
            Messages::NotLoadTerm())
                     .term;
        const QJsonValue factors = Required(item, Key::Factors, field(Key::Factors));
        if (!factors.isObject())
            Refuse(field(Key::Factors), Messages::NotObject());
        const QJsonObject object = factors.toObject();
        for (auto f = object.begin(); f != object.end(); ++f)
            c.factors.emplace_back(
                f.key(), NumberOf(f.value(), Within(field(Key::Factors), f.key())));
        combinations.push_back(std::move(c));
    }
    return combinations;
}

// The loading's own fields; nothing for a file of bare forces, so that it is written as it was.
std::optional<CaseLoads> LoadingOfFile(
    const QJsonObject &root, std::vector<DesignLoad> loads, std::vector<AxialLoad> axialLoads)
{
    const bool cased
        = !axialLoads.empty() || std::ranges::any_of(loads, [](const DesignLoad &load) {
              return load.loadCase != DeadCaseName || std::holds_alternative<AreaLoad>(load.value);
          });
    const std::optional<QJsonArray> cases = OptionalArray(root, Key::Cases);
    const std::optional<QJsonArray> combinations = OptionalArray(root, Key::Combinations);
    const std::optional<QString> region = OptionalText(root, Key::Region);
    const bool hasPattern = root.contains(Key::Pattern);
    if (!cased && !cases && !combinations && !region && !hasPattern)
        return std::nullopt;
    CaseLoads loading;
    loading.loads = std::move(loads);
    loading.axialLoads = std::move(axialLoads);
    if (cases)
        loading.cases = CasesOf(*cases);
    if (region)
        loading.region = Choice(SnowRegionChoices(), &SnowRegionChoice::key, *region, Key::Region,
            Messages::NotRegion())
                             .region;
    if (combinations) {
        loading.combinations = CombinationsOfList(*combinations);
        // a JSON object keeps no order: the factors stand in the order of the cases
        const auto place = [&loading](const std::pair<QString, double> &factor) {
            return std::ranges::find(loading.cases, factor.first, &LoadCase::name)
                - loading.cases.begin();
        };
        for (Combination &c : *loading.combinations)
            std::ranges::stable_sort(c.factors, {}, place);
    }
    loading.pattern = OptionalSwitch(root, Key::Pattern, Key::Pattern);
    return loading;
}

// Where a fault of the loading lies in the file.
QString LoadingFieldName(const LoadingFault &fault, const CaseLoads &loading)
{
    using Part = LoadingFault::Part;
    const int i = fault.index;
    switch (fault.part) {
    case Part::Case:
        return FieldPath(Key::Cases, i, Key::Name);
    case Part::LoadCase:
    case Part::AxialCase:
        return FieldPath(Key::Loads, i, Key::Case);
    case Part::Width:
        return FieldPath(Key::Loads, i, Key::Width);
    case Part::Pressure:
        return FieldPath(Key::Loads, i, Key::Pressure);
    case Part::Rise:
        return FieldPath(Key::Loads, i, Key::Rise);
    case Part::Snow:
        return FieldPath(Key::Loads, i, Key::Snow);
    case Part::Combination:
        return FieldPath(Key::Combinations, i, Key::Name);
    case Part::Factor:
        break;
    }
    // the factor named in the reason: the first of a case not listed
    const Combination &c = (*loading.combinations)[std::size_t(i)];
    for (const auto &[name, factor] : c.factors) {
        if (std::ranges::find(loading.cases, name, &LoadCase::name) == loading.cases.end()
            || !std::isfinite(factor))
            return Within(FieldPath(Key::Combinations, i, Key::Factors), name);
    }
    return FieldPath(Key::Combinations, i, Key::Factors);
}

QJsonObject AreaObject(const AreaLoad &area)
{
    QJsonObject object {
        {Key::Type, Area}, {Key::From, area.from}, {Key::To, area.to}, {Key::Width, area.width}};
    if (area.use) {
        object.insert(Key::Use, RoomUseChoices()[std::size_t(area.use->first)].text);
        object.insert(Key::Member, LoadedMemberChoices()[std::size_t(area.use->second)].key);
    } else if (area.snow) {
        object.insert(Key::Snow,
            QJsonObject {{Key::SnowDepth, area.snow->depth}, {Key::Density, area.snow->density},
                {Key::Slope, area.snow->slope}});
    } else {
        object.insert(Key::Pressure, area.pressure);
    }
    if (area.distribution == AreaDistribution::Trapezoid) {
        object.insert(Key::Distribution, Trapezoid);
        object.insert(Key::Rise, area.rise);
    }
    return object;
}

// A typed I of a JIS size is taken within 0.1 % of the section's: an I from a table, to its four
// figures, beside the contour's (H-300×150×6.5×9: Ix 7210 cm⁴ in JIS G 3192, 7209.26 cm⁴ from
// its contour).
constexpr double SameTypedI = 1e-3;

QString AxisText(BendingAxis axis)
{
    return axis == BendingAxis::Strong ? Messages::StrongAxis() : Messages::WeakAxis();
}

// The JIS size a file names, or why there is none, as a refusal's text.
struct NamedSection {
    std::optional<SectionResult> section;
    QString fault;
};

// The size bent about the file's axis or, without one, about the axis whose I is the file's, the
// strong axis when the file gives no I. field names the designation.
NamedSection SectionNamed(const QString &designation, const std::optional<BendingAxis> &axis,
    const std::optional<double> &I, const QString &field)
{
    const SectionOutcome strong = JisSteelSection(designation, BendingAxis::Strong);
    if (!strong.ok())
        return {std::nullopt,
            Messages::FieldFault().arg(field, Messages::NoJisSection().arg(designation))};
    const SectionOutcome weak = JisSteelSection(designation, BendingAxis::Weak);
    const auto gives = [&I](const SectionOutcome &outcome) {
        return !I || std::abs(*I - outcome.section.I) <= SameTypedI * outcome.section.I;
    };
    const auto text = [](double value) { return NumberText::fromDouble(value); };
    const QString &name = strong.section.designation;
    if (axis) {
        const SectionOutcome &named = *axis == BendingAxis::Strong ? strong : weak;
        if (gives(named))
            return {named.section, {}};
        return {std::nullopt,
            Messages::FieldFault().arg(Key::I,
                Messages::IOfOtherAxis().arg(
                    text(*I), name, AxisText(*axis), text(named.section.I)))};
    }
    for (const SectionOutcome *outcome : {&strong, &weak}) {
        if (gives(*outcome))
            return {outcome->section, {}};
    }
    return {std::nullopt,
        Messages::FieldFault().arg(Key::I,
            Messages::IOfNeitherAxis().arg(
                text(*I), name, text(strong.section.I), text(weak.section.I)))};
}

QJsonObject LoadObject(const Load &load)
{
    if (const auto *point = std::get_if<PointLoad>(&load))
        return {{Key::Type, Point}, {Key::X, point->position}, {Key::Force, point->force}};
    if (const auto *moment = std::get_if<MomentLoad>(&load))
        return {{Key::Type, Moment}, {Key::X, moment->position}, {Key::Moment, moment->moment}};
    const auto &d = std::get<DistributedLoad>(load);
    return {{Key::Type, Distributed}, {Key::From, d.from}, {Key::To, d.to}, {Key::Start, d.start},
        {Key::End, d.end}};
}

QJsonObject DesignLoadObject(const DesignLoad &load)
{
    QJsonObject object = std::holds_alternative<AreaLoad>(load.value)
        ? AreaObject(std::get<AreaLoad>(load.value))
        : LoadObject(LineLoadsOf(load).front());
    object.insert(Key::Case, load.loadCase);
    return object;
}

// The JIS size a file names, whose own weight the beam may carry.
std::optional<SectionResult> SizeOfFile(const BeamFile &file)
{
    if (!file.section)
        return std::nullopt;
    SectionOutcome size = JisSteelSection(*file.section, file.axis.value_or(BendingAxis::Strong));
    return size.ok() ? std::optional(std::move(size.section)) : std::nullopt;
}

// "selfWeight": true puts the named size's own weight on the beam, in G after the file's loads.
void AddSelfWeight(BeamFile &file, const std::vector<DesignLoad> &items)
{
    if (!file.section)
        Refuse(Key::SelfWeight, Messages::SelfWeightNeedsSection());
    CaseLoads loading = file.loading.value_or(CaseLoads {});
    if (!file.loading)
        loading.loads = items;
    if (std::ranges::find(loading.cases, DeadCaseName, &LoadCase::name) == loading.cases.end())
        Refuse(Key::SelfWeight, Messages::SelfWeightNeedsDeadCase());
    loading.loads.push_back(SelfWeightLoad(*SizeOfFile(file), file.beam.span));
    file.beam.loads = OneLinePerLoad(file.beam, loading.loads).loads;
    file.loading = std::move(loading);
}

// A file as read, with the place of each of its loads in "loads", for a fault to name.
struct ReadFile {
    BeamFile file;
    LoadPlaces places;
};

ReadFile Read(const QJsonObject &root)
{
    if (root.value(Key::Format).toString() != Format)
        Refuse(Key::Format, Messages::NotBeamFile());
    const double version = RequiredNumber(root, Key::Version, Key::Version);
    if (!(version >= 1 && version == std::floor(version)))
        Refuse(Key::Version, Messages::NotVersion());
    if (version > Version)
        Refuse(Key::Version, Messages::NewerVersion().arg(version).arg(Version));

    BeamFile file;
    Beam &beam = file.beam;
    beam.span = RequiredNumber(root, Key::Length, Key::Length);
    beam.E = RequiredNumber(root, Key::E, Key::E);
    const std::optional<double> I = OptionalNumber(root, Key::I);
    const QJsonArray supports = RequiredArray(root, Key::Supports);
    for (int i = 0; i < supports.size(); ++i)
        beam.supports.push_back(SupportOf(ItemOf(supports, i, Key::Supports), i));
    const QJsonArray loads = RequiredArray(root, Key::Loads);
    std::vector<DesignLoad> items;
    std::vector<AxialLoad> axialLoads;
    LoadPlaces places;
    for (int i = 0; i < loads.size(); ++i) {
        const QJsonObject item = ItemOf(loads, i, Key::Loads);
        if (item.value(Key::Type).toString() == Axial) {
            axialLoads.push_back(AxialLoadOf(item, i));
            places.axialLoads.push_back(i);
        } else {
            items.push_back(LoadOf(item, i));
            places.loads.push_back(i);
        }
    }
    file.loading = LoadingOfFile(root, items, std::move(axialLoads));
    beam.loads = OneLinePerLoad(beam, items).loads;

    file.title = OptionalText(root, Key::Title);
    QString designationField = Key::Section;
    if (root.value(Key::Section).isObject()) {
        const QJsonObject section = root.value(Key::Section).toObject();
        const auto field = [](const QString &key) { return Within(Key::Section, key); };
        designationField = field(Key::Designation);
        file.section = OptionalText(section, Key::Designation, designationField);
        if (!file.section)
            Refuse(designationField, Messages::Missing());
        if (const std::optional<QString> axis
            = OptionalText(section, Key::Axis, field(Key::Axis))) {
            if (*axis != Key::Strong && *axis != Key::Weak)
                Refuse(field(Key::Axis), Messages::NotAxis());
            file.axis = *axis == Key::Strong ? BendingAxis::Strong : BendingAxis::Weak;
        }
    } else {
        file.section = OptionalText(root, Key::Section);
    }
    // The program names only JIS sizes (BeamFileOf): a beam of 角材, 丸棒 or a typed I is saved
    // by its I alone. The beam bends with the section's own I, which a typed one only confirms.
    if (file.section) {
        const NamedSection named = SectionNamed(*file.section, file.axis, I, designationField);
        if (!named.section)
            throw Refusal {named.fault};
        beam.I = named.section->I;
    } else if (I) {
        beam.I = *I;
    } else {
        Refuse(Key::I, Messages::Missing());
    }
    if (OptionalSwitch(root, Key::SelfWeight, Key::SelfWeight))
        AddSelfWeight(file, items);
    file.sectionModulus = OptionalPositive(root, Key::Z);
    file.material = OptionalText(root, Key::Material);
    file.strength = OptionalPositive(root, Key::Strength);
    file.limitRatio = OptionalPositive(root, Key::LimitRatio);
    file.check = CheckOf(root);
    file.titleBlock = TitleBlockOf(root);
    return {std::move(file), std::move(places)};
}

// place: where the fault's load stands in the file's "loads", its index among beam's loads.
QString FieldName(const BeamFault &fault, const Beam &beam, int place)
{
    const int i = fault.index;
    const auto load = [&](const QString &key) { return FieldPath(Key::Loads, place, key); };
    switch (fault.field) {
    case BeamField::Span:
        return Key::Length;
    case BeamField::E:
        return Key::E;
    case BeamField::I:
        return Key::I;
    case BeamField::Supports:
        return Key::Supports;
    case BeamField::SupportX:
        return FieldPath(Key::Supports, i, Key::X);
    case BeamField::SupportVertical:
        return FieldPath(Key::Supports, i, Key::Vertical);
    case BeamField::SupportRotation:
        return FieldPath(Key::Supports, i, Key::Rotation);
    case BeamField::LoadPosition:
        return load(Key::X);
    case BeamField::LoadValue:
        return load(std::holds_alternative<MomentLoad>(beam.loads[std::size_t(i)]) ? Key::Moment
                                                                                   : Key::Force);
    case BeamField::LoadFrom:
        return load(Key::From);
    case BeamField::LoadTo:
        return load(Key::To);
    case BeamField::LoadStart:
        return load(Key::Start);
    case BeamField::LoadEnd:
        return load(Key::End);
    }
    return {};
}

} // namespace

QByteArray EncodeBeamFile(const BeamFile &file)
{
    const Beam &beam = file.beam;
    QJsonArray supports;
    for (const BeamSupport &s : beam.supports)
        supports.append(QJsonObject {{Key::X, s.x}, {Key::Vertical, RestraintValue(s.vertical)},
            {Key::Rotation, RestraintValue(s.rotation)}});
    QJsonArray loads;
    // the section's own weight is written as the key, so that it follows the section read back
    const std::optional<SectionResult> size = SizeOfFile(file);
    bool selfWeightKey = false;
    if (file.loading) {
        for (const DesignLoad &load : file.loading->loads) {
            if (size && !selfWeightKey && IsSelfWeightOf(load, *size, beam.span))
                selfWeightKey = true;
            else
                loads.append(DesignLoadObject(load));
        }
        for (const AxialLoad &load : file.loading->axialLoads)
            loads.append(QJsonObject {
                {Key::Type, Axial}, {Key::Force, load.force}, {Key::Case, load.loadCase}});
    } else {
        for (const Load &load : beam.loads)
            loads.append(LoadObject(load));
    }
    QJsonObject root {{Key::Format, Format}, {Key::Version, Version}, {Key::Length, beam.span},
        {Key::E, beam.E}, {Key::I, beam.I}, {Key::Supports, supports}, {Key::Loads, loads}};
    const auto put = [&root](const QString &key, const auto &value) {
        if (value)
            root.insert(key, *value);
    };
    if (selfWeightKey)
        root.insert(Key::SelfWeight, true);
    put(Key::Title, file.title);
    if (file.section && file.axis)
        root.insert(Key::Section,
            QJsonObject {{Key::Designation, *file.section},
                {Key::Axis, *file.axis == BendingAxis::Strong ? Key::Strong : Key::Weak}});
    else
        put(Key::Section, file.section);
    put(Key::Z, file.sectionModulus);
    put(Key::Material, file.material);
    put(Key::Strength, file.strength);
    put(Key::LimitRatio, file.limitRatio);
    if (const std::optional<CheckSettings> &s = file.check) {
        QJsonObject check;
        for (const LoadTermChoice &choice : LoadTermChoices()) {
            if (choice.term == s->term)
                check.insert(Key::Term, choice.key);
        }
        // only what is set, so that a file of earlier settings is written as it was
        for (const auto &[key, member] : CheckNumberKeys()) {
            if (const std::optional<double> &value = (*s).*member)
                check.insert(key, *value);
        }
        check.insert(Key::C, s->C);
        if (s->role != CheckSettings().role)
            check.insert(Key::Role, MemberRoleChoices()[std::size_t(s->role)].key);
        for (const auto &[key, member] : CheckSwitchKeys()) {
            if ((*s).*member)
                check.insert(key, true);
        }
        root.insert(Key::Check, check);
    }
    if (const std::optional<CaseLoads> &loading = file.loading) {
        QJsonArray cases;
        for (const LoadCase &c : loading->cases)
            cases.append(QJsonObject {
                {Key::Name, c.name}, {Key::Kind, ChoiceOf(c.kind).key}, {Key::Title, c.title}});
        root.insert(Key::Cases, cases);
        root.insert(Key::Region, SnowRegionChoices()[std::size_t(loading->region)].key);
        if (loading->combinations) {
            QJsonArray combinations;
            for (const Combination &c : *loading->combinations) {
                QJsonObject factors;
                for (const auto &[name, factor] : c.factors)
                    factors.insert(name, factor);
                combinations.append(QJsonObject {{Key::Name, c.name},
                    {Key::Term, LoadTermChoices()[std::size_t(c.term)].key},
                    {Key::Factors, factors}});
            }
            root.insert(Key::Combinations, combinations);
        }
        root.insert(Key::Pattern, loading->pattern);
    }
    if (file.titleBlock) {
        QJsonObject block;
        for (const auto &[caption, key, member] : TitleBlockFields)
            block.insert(key, (*file.titleBlock).*member);
        root.insert(Key::TitleBlock, block);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DecodedBeamFile DecodeBeamFile(const QByteArray &bytes)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return {{}, Messages::NotJson().arg(parse.offset).arg(parse.errorString())};
    if (!document.isObject())
        return {{}, Messages::NotJsonObject()};
    try {
        auto [file, places] = Read(document.object());
        const CaseLoads items = file.loading.value_or(LoadingOf(file.beam.loads));
        const Beam itemBeam = OneLinePerLoad(file.beam, items.loads);
        if (const std::optional<BeamFault> fault = InvalidPart(itemBeam))
            return {{},
                Messages::FieldFault().arg(
                    FieldName(*fault, itemBeam, Placed(*fault, places).index), fault->message)};
        if (const std::optional<LoadingFault> fault = LoadingFaultOf(items, file.beam.span))
            return {{},
                Messages::FieldFault().arg(
                    LoadingFieldName(Placed(*fault, places), items), fault->message)};
        if (file.loading)
            file.beam = LoadedBeam(file.beam, *file.loading);
        return {std::move(file), {}};
    } catch (const Refusal &refusal) {
        return {{}, refusal.text};
    }
}

QString BeamFaultText(const BeamFault &fault, const Beam &beam)
{
    return Messages::FieldFault().arg(FieldName(fault, beam, fault.index), fault.message);
}

QString BeamFilePath(const QString &chosen)
{
    return WithSuffix(chosen, QStringLiteral(".sorvek"));
}

QString SaveBeamFile(const QString &path, const BeamFile &file)
{
    const QByteArray bytes = EncodeBeamFile(file);
    return ReplaceWholeFile(path, [&bytes](QIODevice &device) {
        return device.write(bytes) == bytes.size() ? QString() : device.errorString();
    });
}

DecodedBeamFile LoadBeamFile(const QString &path)
{
    const FileBytes file = ReadWholeFile(path, Messages::BeamFileTooLarge());
    if (!file.error.isEmpty())
        return {{}, file.error};
    return DecodeBeamFile(file.bytes);
}

CalculationRecord RecordOfBeamFile(
    const BeamFile &file, const std::optional<CalculationRecord> &main)
{
    CalculationRecord record = main.value_or(CalculationRecord {});
    if (!main)
        record.input.digits = DigitsWithoutRun;
    record.section = file.section
        ? SectionNamed(*file.section, file.axis, file.beam.I, Key::Section).section
        : std::nullopt;
    record.materialText = file.material.value_or(QString());
    // a name of the material list gives that material, its F and strength with it
    const Material *material = FindByText(Materials(), record.materialText);
    record.material = material ? std::optional(*material) : std::nullopt;
    record.beam = file.beam;
    record.loading = file.loading;
    return record;
}

// A result file keeps I to 7 significant figures, within 5e-7 of itself.
bool SectionGivesI(const SectionResult &section, double I)
{
    constexpr double Figures7 = 1e-6;
    return std::abs(I - section.I) <= Figures7 * std::abs(section.I);
}

BeamFile BeamFileOf(const Beam &beam, const CalculationRecord &record)
{
    BeamFile file;
    file.beam = beam;
    const std::optional<SectionResult> &section = record.section;
    if (section && !section->designation.isEmpty() && SectionGivesI(*section, beam.I)) {
        file.section = section->designation;
        file.axis = section->axis;
    }
    if (!record.materialText.isEmpty())
        file.material = record.materialText;
    file.loading = record.loading;
    return file;
}

AnalysisSettings SettingsOfBeamFile(const BeamFile &file)
{
    const auto text = [](const std::optional<double> &value) -> std::optional<QString> {
        return value ? std::optional(NumberText::fromDouble(*value)) : std::nullopt;
    };
    return {text(file.sectionModulus), text(file.strength), text(file.limitRatio),
        file.check.value_or(CheckSettings {}), std::nullopt};
}
