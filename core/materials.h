#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <span>

// 基準強度 F of the plates and bars up to a thickness, N/mm².
struct DesignStrengthRange {
    double upToThickness; // mm, this range's largest thickness
    double F;
};

// How the slenderness that divides inelastic from elastic buckling is had for a material.
enum class ColumnLimitRule {
    DesignStrength, // Λ = 1500/√(F/1.5), from F
    JohnsonTangency, // λp = π·√(2E/σ0.2): no F, and the standard gives no proportional limit
    ElasticToFracture, // λp = π·√(E/σ): linear elastic up to fracture
};

// The rules the allowable-stress check of a member of the material follows.
enum class CheckRules {
    CarbonSteel, // carbon steel, by 平12建告第2464号 and 平13国交告第1024号
    Stainless, // its own provisions are not carried: the check refuses, giving the reason
    StrengthOnly, // no F (aluminium, glass): against the guaranteed strength, not as 許容応力度
};

struct Material {
    QString text; // the list entry's key, as files store it
    qint32 modulus; // Young's modulus E, N/mm², written to the modulus box as plain integer text
    double density; // kg/mm³, narrowed to single precision when stored
    // N/mm²: the yield or 0.2 % proof strength of the material's standard grade. It stands for the
    // proportional limit in the buckling check and for the strength in the stress check.
    double strength;
    // The ranges of F, thinnest first; empty for a material that has no F.
    QList<DesignStrengthRange> designStrength;
    // N/mm²: the smallest yield or 0.2 % proof strength the material's standard guarantees,
    // which a material with no F is checked against.
    double guaranteedStrength;
    ColumnLimitRule columnLimit;
    CheckRules checkRules;
    // The n of D/l ≤ 1/n under which 平12建告第1459号 requires the deflection check of a beam of
    // the material; nothing where the notice has no row for it.
    std::optional<double> article1459Depth;
};

// The built-in materials in list order: the calculator's seven first, as they have always been,
// then the steels for building structures; looked up by key with FindByText, by what a person
// picked or typed with FindByLabel.
std::span<const Material> Materials();

// The material a text not in the list most likely means, for a message: the first whose key or
// label holds it ("SS400" → 一般構造用鋼SS400), or else the list's SS400.
const Material &MaterialLike(const QString &text);

// F for a plate or bar of that thickness; with no thickness known, the smallest F, the safe side.
// Nothing for a material with no F or a thickness beyond its ranges.
std::optional<double> DesignStrengthOf(const Material &material, std::optional<double> thickness);
