#pragma once

#include "core/checks/allowable.h"
#include "core/checks/membersection.h"

#include <QString>

#include <optional>

// The allowable bending stress fb (平成13年国土交通省告示第1024号 第1 三, 鋼構造設計規準 5.1).

// i: the radius of gyration, about the axis parallel to the web through its own centroid, of the T
// made of the compression flange and the web down to one sixth of the depth from the compression
// face, fillets left out. The section must be an H or a channel.
double CompressionTeeRadius(const MemberSection &section);

// The largest C the notice allows (平成13年国土交通省告示第1024号).
inline constexpr double MaximumMomentGradientFactor = 2.3;

// C = 1.75 + 1.05·(M2/M1) + 0.3·(M2/M1)², at most 2.3; M2/M1 is positive in double curvature.
double MomentGradientFactor(double m2OverM1);

// C from the moments of one unbraced length: its end moments in the beam's sign convention and
// the largest |M| between them. C = 1 when that is larger than both ends' (or both ends carry no
// moment).
double MomentGradientFactorOf(double endMomentA, double endMomentB, double largestBetween);

// The second form's constant, N/mm², as the notice gives it (平成13年国土交通省告示第1024号 第1
// 三): about 0.433·E for E = 205000 N/mm².
inline constexpr double FbElasticConstant = 89000;

// Which row of 平成13年国土交通省告示第1024号 第1 三 gives fb.
enum class FbRule {
    // (1) H and the like about the strong axis: the larger of the two forms, at most ft.
    LargerForm,
    // (3) みぞ形断面材 and members without an axis of symmetry in the plane of the load:
    // 89000/(lb·h/Af) only, at most ft.
    ElasticForm,
    // (2) 鋼管, 箱形断面材, bending about the weak axis, and a compression flange held along its
    // length: ft.
    Tension,
};

// The lateral-torsional buckling of a flanged section.
struct LateralBuckling {
    double radius = 0; // i, mm; 0 under the elastic form alone
    double slenderness = 0; // lb/i
    double limit = 0; // Λ
    double inelastic = 0; // F·{2/3 − (4/15)·(lb/i)²/(C·Λ²)}, long-term; under LargerForm only
    double elastic = 0; // 89000/(lb·h/Af), long-term
    double depth = 0; // h, mm
    double flangeArea = 0; // Af, mm²
    bool cappedAtFt = false; // the form taken exceeded ft
};

struct BendingAllowance {
    FbRule rule = FbRule::Tension;
    double fb = 0; // N/mm², of the term asked for
    std::optional<LateralBuckling> lateralBuckling; // its working, where it applies
};

// The rule of a section: LargerForm for an H on its strong axis and a typed section with its
// flange given, ElasticForm for a channel on its strong axis and an angle, Tension for every
// other shape, weak-axis bending and a flange braced along its length.
FbRule FbRuleOf(const MemberSection &section, bool flangeBraced);

// fb by the rule of the section. lb in mm; C in 1…2.3.
BendingAllowance AllowableBending(const MemberSection &section, double F, double lb, double C,
    LoadTerm term, bool flangeBraced = false);

// Why fb = ft for a section that is not checked for lateral-torsional buckling; empty where it is.
QString BendingAllowanceNote(const MemberSection &section, bool flangeBraced = false);

// Whether AllowableBending works out the lateral-torsional buckling of this section.
bool BucklesLaterally(const MemberSection &section, bool flangeBraced = false);
