#pragma once

#include "core/checks/column.h"
#include "core/sections.h"
#include "core/shapes/family.h"

#include <QString>

#include <array>
#include <optional>

// One of the four end conditions of a column, identified by the exact text of the end-condition
// list.
struct EndConditionInfo {
    QString text; // the list entry's key, e.g. "固定+自由"
    double coefficient; // n
};

// All four, in list order; looked up by key with FindByText, by what a person picked with
// FindByLabel.
const std::array<EndConditionInfo, 4> &EndConditions();

// The slenderness below which the frame does not trust Euler's formula when no material tells
// its own limit: the frame's ">100" while no material is chosen.
inline constexpr double DefaultLimitSlenderness = 100;

// What "算出" reads: the main window's span and modulus texts and the shared values.
struct BucklingInput {
    QString span; // Text2: L in mm
    QString modulus; // Text3: E in N/mm²
    double weakAxisI = 0; // Imin, mm⁴: a column buckles about its weaker axis
    double area = 0; // A, mm²
    double endCoefficient = 0; // n; 0 while no end condition is chosen
    // The chosen material's limit rule and strength; none for a typed modulus with no material
    // chosen, or a steel thicker than its F's ranges.
    std::optional<ColumnMaterial> material;
    qint16 digits = 0; // decimals of the shown results
    // A column or another compression member, for the slenderness limit of 建築基準法施行令第65条.
    MemberRole role = MemberRole::Other;
    // The JIS size, whose plates beyond their width-thickness limits leave the force an effective
    // section; nothing for the other sections.
    const Shapes::Size *size = nullptr;
    BendingAxis axis = BendingAxis::Strong;
};

// The numbers a successful "算出" worked with, unrounded, so that the calculation sheet can show
// its working with the digits of its own run.
struct BucklingFigures {
    BucklingInput input; // what it read
    QString endCondition; // the end-condition list's key of input.endCoefficient
    double span = 0; // L, mm
    double modulus = 0; // E, N/mm²
    double bucklingLength = 0; // lk = L / √n, mm
    double gyrationRadius = 0; // i = √(Imin / A), mm
    double slenderness = 0; // λ
    double limitSlenderness = 0; // Λ or λp
    double load = 0; // Pk, N
    double stress = 0; // σk, N/mm²
    // fc and Na of a material with an F, long-term and short-term
    std::optional<ColumnAllowance> longTerm, shortTerm;
    // The A that carries Na where plates exceed their limits (鋼構造許容応力度設計規準 8), mm²
    std::optional<double> effectiveArea;
    // 200 or 250 (建築基準法施行令第65条) for steel, or with no material chosen; nothing for the
    // other materials, to which the article does not reach.
    std::optional<double> slendernessLimit;
};

struct BucklingResult {
    QString message; // why nothing could be computed; empty on success
    QString slenderness; // Label33: λ = L·√(A / (n·Imin))
    QString load; // Label40: Euler's P = n·π²·E·Imin / L², N
    QString stress; // Label41: σ = P / A, N/mm²
    QString limitSlenderness; // ColumnLimitSlenderness of the material, or the fixed 100
    QString limitLabel; // the frame's ">119.8": the limit in use
    // fc in N/mm² and Na = fc·A in kN, long-term and short-term; empty, with allowanceNote saying
    // why, for a material with no F
    QString compressionLong, compressionShort, axialLoadLong, axialLoadShort;
    QString allowanceNote;
    bool eulerApplies = false; // λ > λp: the column is slender enough for Euler's formula
    QString validityNote; // the status-bar text when Euler's formula does not apply
    // Beyond the slenderness limit: the member is refused ("NG") with slendernessNote its
    // reason, and fc and Na, still worked out, are not to be used.
    bool slendernessRefused = false;
    QString slendernessVerdict; // "OK" or "NG"; empty where no limit applies
    QString slendernessNote;
    BucklingFigures figures; // on success
};

BucklingResult ComputeBuckling(const BucklingInput &input);
