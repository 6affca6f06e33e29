#pragma once

#include "core/checks/allowable.h"
#include "core/materials.h"

#include <QString>

#include <array>
#include <optional>

// The slenderness beyond which a column buckles elastically, so that Euler's formula holds:
//   DesignStrength: Λ = 1500/√(F/1.5) (平成13年国土交通省告示第1024号), strength = F;
//   JohnsonTangency: λp = π·√(2E/σ0.2), where J. B. Johnson's parabola meets Euler's curve at
//     half the proof stress (Shigley, Mechanical Engineering Design, columns with central
//     loading), strength = the guaranteed 0.2 % proof stress; taking σ0.2/2 as the proportional
//     limit keeps more columns out of Euler's range than the proof stress itself would;
//   ElasticToFracture: λp = π·√(E/σ), strength = the fracture strength.
double ColumnLimitSlenderness(ColumnLimitRule rule, double E, double strength);

// What a material gives a column: the rule of its limit and the strength the rule reads, F for a
// steel, the guaranteed strength for the others.
struct ColumnMaterial {
    ColumnLimitRule rule = ColumnLimitRule::DesignStrength;
    double strength = 0; // N/mm²
    // fc of 平13国交告第1024号, which the program carries for carbon steel only.
    bool carbonSteel = true;
};

// From F at that thickness for the steels, from the guaranteed strength for the others; nothing
// where the steel has no F for that thickness.
std::optional<ColumnMaterial> ColumnMaterialOf(
    const Material &material, std::optional<double> thickness);

// The limit of a material (ColumnMaterialOf through ColumnLimitSlenderness).
std::optional<double> ColumnLimitOf(
    const Material &material, double E, std::optional<double> thickness);

// The text the buckling frame shows beside λ: the limit in use, e.g. ">119.8".
QString ColumnLimitLabel(double limit, qint16 digits);

// The rule's formula as a sheet writes it.
QString ColumnLimitFormula(ColumnLimitRule rule);

// The allowable compressive stress of a steel column (平成13年国土交通省告示第1024号 第1 一,
// 鋼構造設計規準 5.1), λ the column's slenderness:
//   λ ≤ Λ: fc = F·{1 − 0.4·(λ/Λ)²}/ν, ν = 3/2 + (2/3)·(λ/Λ)²;
//   λ > Λ: fc = 0.277·F/(λ/Λ)².
struct ColumnAllowance {
    double limit = 0; // Λ
    std::optional<double> safetyFactor; // ν, while λ ≤ Λ
    double fc = 0; // N/mm², of the term asked for
    double load = 0; // Na = fc·A, N
};

ColumnAllowance AllowableCompression(double F, double slenderness, double area, LoadTerm term);

// What a compression member is to 建築基準法施行令第65条: a column, or any other member.
enum class MemberRole { Column, Other };

struct MemberRoleChoice {
    QString text; // "柱", "その他": the list entry
    QString key; // "column", "other": what a file stores
    MemberRole role;
};

// Both, the column first; looked up by key with FindByText, by what a person picked with
// FindByLabel.
const std::array<MemberRoleChoice, 2> &MemberRoleChoices();

// The largest effective slenderness of a steel compression member (建築基準法施行令第65条, as
// kenchiku-shiken.com/?p=19122 quotes it: 柱にあつては200以下、柱以外のものにあつては250以下).
double SlendernessLimit(MemberRole role);

// The reason a slenderness beyond that limit is refused, the limit in it.
QString SlendernessLimitReason(MemberRole role);
