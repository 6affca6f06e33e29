#pragma once

#include "core/beam.h"
#include "core/checks/allowable.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The loads of a beam as a designer enters them: each in a load case, floor loads as a pressure
// over a tributary width, and the combinations of 建築基準法施行令第82条 that the beam is checked
// for.

// The kinds of 建築基準法施行令第83条, and one for anything else.
enum class CaseKind { Dead, Live, Snow, Wind, Seismic, Other };

struct CaseKindChoice {
    CaseKind kind;
    QString key; // what a file stores: "dead", ...
    QString text; // the list entry: "固定", ...
    QString name; // a new case's name: "G", ...
    QString title; // a new case's title: "固定荷重", ...
};

// In the order of the kinds. The texts and the titles are keys; LabelOf and ChoiceLabel give
// their labels.
const std::array<CaseKindChoice, 6> &CaseKindChoices();
const CaseKindChoice &ChoiceOf(CaseKind kind);

struct LoadCase {
    QString name; // "G": what loads and combinations name it by
    CaseKind kind = CaseKind::Dead;
    // "固定荷重": its kind's title as a key, whatever the language, so that a file reads the same
    // in every one, or as typed; shown through ChoiceLabel, which leaves a typed title as it is
    QString title;

    friend bool operator==(const LoadCase &, const LoadCase &) = default;
};

// The cases a beam starts with, G and P; and a new case of a kind, named so that it is not
// among cases.
std::vector<LoadCase> DefaultCases();
LoadCase NewCase(CaseKind kind, const std::vector<LoadCase> &cases);

// The name every load without a case is in: G, the dead load, so that a beam of bare forces
// stays as it was.
inline const QString DeadCaseName = QStringLiteral("G");

// 多雪区域 (令第86条第2項) adds the long-term snow combinations of 令第82条.
enum class SnowRegion { General, HeavySnow };

struct SnowRegionChoice {
    SnowRegion region;
    QString key; // "general", "heavySnow"
    QString text; // "一般", "多雪区域"
};
const std::array<SnowRegionChoice, 2> &SnowRegionChoices();

// A combination: each case times its factor, checked against the allowable stresses of its term.
struct Combination {
    QString name; // "短期（積雪）"
    LoadTerm term = LoadTerm::Long;
    std::vector<std::pair<QString, double>> factors; // case name and factor; a case left out is 0

    double factorOf(const QString &caseName) const;
    friend bool operator==(const Combination &, const Combination &) = default;
};

// The combinations of dead and live loads only, with no snow, wind or earthquake: those
// 平12建告第1459号 and the deflection limits of practice judge (the 1459号 deflection is of
// 固定荷重 and 積載荷重). Among the defaults they are the long-term G+P, or the one combination of
// a beam of dead and live loads checked short-term as a whole.
bool JudgesDeflection(const Combination &combination, const std::vector<LoadCase> &cases);

// 積載荷重 of 建築基準法施行令第85条第1項, N/m².
enum class RoomUse {
    Dwelling, // 住宅の居室、住宅以外の建築物における寝室又は病室
    Office,
    Classroom,
    Store,
    TheatreFixedSeats,
    TheatreOther,
    Garage,
    Corridor,
    Roof,
};

// The columns of the table: (い) 床の構造計算, (ろ) 大ばり、柱又は基礎の構造計算, (は) 地震力.
enum class LoadedMember { Floor, Girder, Seismic };

struct RoomUseChoice {
    RoomUse use;
    QString text; // the list entry and the file's "use": "事務室"
    std::array<double, 3> pressures; // N/m², (い), (ろ), (は)
};
const std::array<RoomUseChoice, 9> &RoomUseChoices();

struct LoadedMemberChoice {
    LoadedMember member;
    QString key; // "floor", "girder", "seismic"
    QString text; // "(い) 床・小梁"
    QString shortText; // "床", as a working names it
};
const std::array<LoadedMemberChoice, 3> &LoadedMemberChoices();

double LiveLoadPressure(RoomUse use, LoadedMember member);

// 積雪荷重 of 建築基準法施行令第86条: S = ρ·d·μb per m² of the horizontal projection.
struct SnowInput {
    double depth = 0; // d, cm
    double density = 20; // ρ, N/m² per cm of depth
    double slope = 0; // β, the roof's slope, degrees

    friend bool operator==(const SnowInput &, const SnowInput &) = default;
};

// The density of snow in the 一般 region, N/m² per cm (令第86条第2項).
inline constexpr double GeneralSnowDensity = 20;

// μb = √cos(1.5β) for β ≤ 60°, 0 beyond (令第86条第4項).
double RoofShapeFactor(double slopeDegrees);
double SnowPressure(const SnowInput &snow); // N/m²

enum class AreaDistribution {
    Uniform,
    // 亀甲: growing from 0 to the full value over the rise at each end, as a two-way slab panel
    // loads its edge beam; a rise of half the length is a triangle.
    Trapezoid,
};

// A pressure over a tributary width from x = from to to.
struct AreaLoad {
    double from = 0; // mm
    double to = 0;
    double width = 0; // 負担幅, mm
    double pressure = 0; // N/m²; from the table or the snow when either is given
    std::optional<std::pair<RoomUse, LoadedMember>> use;
    std::optional<SnowInput> snow;
    AreaDistribution distribution = AreaDistribution::Uniform;
    double rise = 0; // mm, read for a trapezoid

    friend bool operator==(const AreaLoad &, const AreaLoad &) = default;
};

// The pressure, worked out from the table or the snow when either is given.
double PressureOf(const AreaLoad &load);
// The line load it gives: pressure × width, N/mm.
double LineIntensity(const AreaLoad &load);
// As distributed loads: one for a uniform load, two or three for a trapezoid.
std::vector<DistributedLoad> LineLoadsOf(const AreaLoad &load);
// Its working for a sheet: "積載荷重 事務室（床）2900 N/m² × 負担幅 3.000 m = 8.70 kN/m", in the
// language in use (a title of a kind by its label).
QString AreaWorking(const AreaLoad &load, const QString &caseTitle);

using DesignLoadValue = std::variant<PointLoad, MomentLoad, DistributedLoad, AreaLoad>;

struct DesignLoad {
    DesignLoadValue value;
    QString loadCase = DeadCaseName;
    bool selfWeight = false; // the beam's own weight, a dead load

    friend bool operator==(const DesignLoad &, const DesignLoad &) = default;
};

// The line loads a load puts on the beam.
std::vector<Load> LineLoadsOf(const DesignLoad &load);

// An axial force on the beam in a load case: N, compression positive, the same along the span.
// Apart from the bending loads, which a beam's solution carries and an axial force does not.
struct AxialLoad {
    double force = 0;
    QString loadCase = DeadCaseName;

    friend bool operator==(const AxialLoad &, const AxialLoad &) = default;
};

struct CaseLoads {
    std::vector<LoadCase> cases = DefaultCases();
    std::vector<DesignLoad> loads;
    SnowRegion region = SnowRegion::General;
    // Nothing: the region's defaults (DefaultCombinations).
    std::optional<std::vector<Combination>> combinations;
    // 交互荷重: the live loads of each span on or off, the worst of every pattern.
    bool pattern = false;
    std::vector<AxialLoad> axialLoads {};

    friend bool operator==(const CaseLoads &, const CaseLoads &) = default;
};

// The loads of a beam of bare forces, every one in G.
CaseLoads LoadingOf(const std::vector<Load> &loads);

// The frame (span, E, I, supports) with every line load of the loads.
Beam LoadedBeam(const Beam &frame, const CaseLoads &loading);

// The frame with one line load for each load, an area load's full intensity over its length, so
// that InvalidPart names a fault by the index of the load as it was entered.
Beam OneLinePerLoad(const Beam &frame, const std::vector<DesignLoad> &loads);

// 令第82条's combinations for the region, of the cases the beam has; a combination whose added
// case has no load is left out. The long-term G+P stays always, named by term: "短期" where a
// beam of dead and live loads alone is checked short-term as a whole.
std::vector<Combination> DefaultCombinations(
    const CaseLoads &loading, LoadTerm term = LoadTerm::Long);
// The typed combinations, or the defaults.
std::vector<Combination> CombinationsOf(const CaseLoads &loading, LoadTerm term = LoadTerm::Long);

// The axial force of a combination: each axial load times its case's factor, summed; a case the
// combination leaves out, or one not listed, counts 0, as a factor does.
double AxialForceOf(const CaseLoads &loading, const Combination &combination);

// The first part of the loading that is not what it must be, as a field of the beam file and
// its reason: a load in a case not listed, two cases of one name, a factor of a case not listed,
// an area load's width, pressure or rise. index is the load's or the combination's.
struct LoadingFault {
    // AxialCase: an axial load in a case not listed, index the axial load's.
    enum class Part {
        Case,
        LoadCase,
        Width,
        Pressure,
        Rise,
        Snow,
        Factor,
        Combination,
        AxialCase
    } part;
    int index = -1;
    QString message;
};
std::optional<LoadingFault> LoadingFaultOf(const CaseLoads &loading, double span);

// Where the loads and the axial loads stand in the one list that holds both, a table's rows or a
// file's "loads": the place of each load, and of each axial load, in their order.
struct LoadPlaces {
    std::vector<int> loads;
    std::vector<int> axialLoads;
};
// A fault with the index of a load as its place in that list; an axial load's case as a load's.
// A fault of anything else stays as it is.
LoadingFault Placed(LoadingFault fault, const LoadPlaces &places);
BeamFault Placed(BeamFault fault, const LoadPlaces &places);
