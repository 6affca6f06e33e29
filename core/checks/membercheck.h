#pragma once

#include "core/checks/allowable.h"
#include "core/checks/bending.h"
#include "core/checks/column.h"
#include "core/checks/membersection.h"
#include "core/checks/spans.h"
#include "core/checks/widththickness.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

// The check of a beam as a whole, as rows that a window, a sheet and a command line all iterate.

enum class CheckKey {
    Bending, // σb against fb, one row for each sign of the moment
    Shear, // τ against fs
    Deflection, // δ/l against 1/n, one row for each span and overhang
    Article1459, // δ/l against 1/250 (平成12年建設省告示第1459号), one row for each span
    Strength, // σb against the guaranteed strength of a material with no F
    // With an axial force N (鋼構造許容応力度設計規準 6.1, 6.2), one row for each sign of the
    // moment: under compression σc/fc + σb/fb ≤ 1 and (σb − σc)/ft ≤ 1, under tension
    // (σt + σb)/ft ≤ 1 and (σb − σt)/fb ≤ 1.
    CompressionBending,
    CompressionEdge,
    TensionBending,
    TensionEdge,
    Slenderness, // λ against 200 or 250 under compression (建築基準法施行令第65条)
};

struct CheckRow {
    CheckKey key;
    QString name; // its label, e.g. "曲げ"
    double value = 0; // σb or τ in N/mm², or δ/l
    double limit = 0; // in the value's unit
    double ratio = 0; // value / limit
    // Its working where value over limit is not all of it: %1, %2, … in formula stand for figures
    // in order (N/mm², mm), for WorkingText to fill with the digits of whoever shows it.
    QString formula {};
    QList<double> figures {};
    bool passes() const { return ratio <= 1.0; }
};

// The formula of a row with its figures rounded to so many decimals, or written by number; empty
// for a row without.
QString WorkingText(const CheckRow &row, qint16 digits);
QString WorkingText(const CheckRow &row, const NumberWriter &number);

// A sagging moment puts the top flange in compression, a hogging one the bottom flange.
enum class MomentSign { Positive, Negative };

// The largest moment of one sign on one braced length of the flange it compresses.
struct MomentDemand {
    MomentSign sign = MomentSign::Positive;
    double moment = 0; // |M|, N·mm
    double x = 0; // where it is, mm
    BracedLength length;
    double C = 1;
};

// The largest deflection of one span or overhang.
struct DeflectionDemand {
    Stretch stretch;
    double deflection = 0; // signed, down positive, mm, about the axis the beam was solved for
    double x = 0;
    double limitRatio = 300; // the n of δ/l ≤ 1/n
};

// A beam with its demands, as the solved beam gives them.
struct MemberCheckInput {
    MemberSection section;
    // F, N/mm²: the allowable stresses are checked. Nothing: the material has no F and is checked
    // against its guaranteed strength instead.
    std::optional<double> F;
    double guaranteedStrength = 0; // N/mm², read only without F
    LoadTerm term = LoadTerm::Long;
    bool flangeBraced = false; // the compression flange is held along its length
    std::vector<MomentDemand> moments;
    double shear = 0; // |V|max, N
    std::vector<DeflectionDemand> deflections;
    // Whether the deflection is judged: in a long-term combination of dead and live loads only.
    // The stretches are worked out either way.
    bool judgesDeflection = true;
    // The n of D/l ≤ 1/n under which 平成12年建設省告示第1459号 requires its check; nothing where
    // the notice has no row for the material.
    std::optional<double> article1459Depth;
    // The axial force, N, compression positive, the same along the member; 0 for none.
    double axialForce = 0;
    // Under compression, the buckling lengths about the axis of bending and about the other, mm.
    double bucklingLengthX = 0;
    double bucklingLengthY = 0;
    MemberRole role = MemberRole::Other;
};

// An axial force as checked.
struct AxialResult {
    double force = 0; // N, compression positive
    double stress = 0; // σc or σt = |N|/A, N/mm²
    // Under compression: λ, its limit, and fc of λ.
    double slenderness = 0;
    double slendernessLimit = 0;
    std::optional<ColumnAllowance> allowance;
};

// One sign's governing length.
struct BendingResult {
    MomentDemand demand;
    BendingAllowance allowance;
    double stress = 0; // σb = |M| / Z
    double ratio = 0;
};

// One span's or overhang's deflection.
struct StretchResult {
    DeflectionDemand demand;
    QString name; // as rows and sheets list it: "第1スパン", "左張出し", "右張出し"
    double inPlane = 0; // the deflection in the plane of the load, mm
    double across = 0; // across it: an angle free to move sideways
    double ratio = 0; // |δ|/l, |δ| the resultant of both parts
    double limit = 0; // 1/n
    bool article1459Applies = false;
    bool passes() const { return ratio <= limit; }
};

struct MemberCheck {
    QString message; // why there is no check; empty on success
    bool allowableStress = false; // a 許容応力度 check; false: against the material's strength
    double ft = 0, fs = 0; // N/mm², of the term
    std::vector<BendingResult> bendings; // one per sign that occurs, positive first
    std::optional<double> shearArea; // Aw, mm²
    std::optional<double> shearStress; // τ = |V|max / Aw
    std::vector<StretchResult> stretches; // along the beam
    // The governing values: the worse sign's and the worst stretch's.
    BendingAllowance bending;
    double bendingStress = 0;
    double deflectionRatio = 0; // δ/l
    double limitRatio = 0; // its 1/n as n
    bool article1459Applies = false; // for some span
    std::optional<AxialResult> axial; // where there is an axial force
    // Every bending row; with an axial force, each sign's two rows of it and, under compression,
    // Slenderness; Shear where there is an Aw, every Deflection row, Article1459 where it applies.
    QList<CheckRow> rows;
    bool ok() const { return message.isEmpty(); }
    bool passes() const;
};

MemberCheck CheckMember(const MemberCheckInput &input);

// The largest ratio of the rows of those keys; nothing where the check has none of them.
std::optional<double> LargestRatioOf(
    const MemberCheck &check, std::initializer_list<CheckKey> keys);

// The member check of a solved beam, with what went into it.
struct BeamCheck {
    MemberCheckInput input; // as checked, the defaults put in
    bool typedF = false; // F as typed, not the material's
    MemberCheck check;
    // The width-thickness ratios of a JIS size's plates, checked as 許容応力度 with an F.
    std::optional<PlateCheck> plates;
    // What the check assumed or left to the designer, for the window and the sheet to state.
    QStringList notes;
    // What it does not check for the section at all, for the sheet to print: the torsion, the
    // local compression of a web, 保有耐力横補剛.
    QStringList notChecked;
    // The combination checked, named where the beam has more than one; empty otherwise.
    QString combination;
};

// 平成12年建設省告示第1459号: the deflection of a beam whose depth is at most 1/n of its span must
// be checked against 1/250; n is 15 for steel.
bool Article1459Applies(double depth, double span, double n = 15);

// "OK" when every row passes; otherwise "NG（曲げ 1.23）", naming each failing row with its ratio
// rounded to that many decimals, after the combination where one is given:
// "NG（短期（積雪） 曲げ 1.12）".
QString VerdictText(const QList<CheckRow> &rows, qint16 digits, const QString &combination = {});
