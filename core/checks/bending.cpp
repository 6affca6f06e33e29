#include "core/checks/bending.h"

#include "core/messages.h"

#include <algorithm>
#include <cmath>

namespace {

// Moments this close to the larger end moment count as equal to it: a solved diagram's largest
// value between the ends may differ from the end's in the last digits.
constexpr double SameMoment = 1e-9;

} // namespace

FbRule FbRuleOf(const MemberSection &s, bool flangeBraced)
{
    if (flangeBraced)
        return FbRule::Tension;
    const bool strong = s.axis == BendingAxis::Strong;
    switch (s.shape) {
    case CheckShape::HShape:
        return strong ? FbRule::LargerForm : FbRule::Tension;
    case CheckShape::Channel:
        return strong ? FbRule::ElasticForm : FbRule::Tension;
    case CheckShape::Angle:
        return FbRule::ElasticForm;
    case CheckShape::TypedSection:
        return s.flangeArea > 0 && s.teeRadius > 0 && s.depth > 0 ? FbRule::LargerForm
                                                                  : FbRule::Tension;
    case CheckShape::Box:
    case CheckShape::Pipe:
    case CheckShape::SolidRectangle:
    case CheckShape::SolidRound:
        break;
    }
    return FbRule::Tension;
}

bool BucklesLaterally(const MemberSection &s, bool flangeBraced)
{
    return FbRuleOf(s, flangeBraced) != FbRule::Tension;
}

QString BendingAllowanceNote(const MemberSection &s, bool flangeBraced)
{
    if (BucklesLaterally(s, flangeBraced))
        return {};
    if (flangeBraced)
        return Messages::FbFlangeBraced();
    if (s.shape == CheckShape::HShape || s.shape == CheckShape::Channel)
        return Messages::FbWeakAxis();
    return Messages::FbClosedOrSolid();
}

double CompressionTeeRadius(const MemberSection &s)
{
    // The flange, and the web from the flange's inner face to H/6 (none when the flange is
    // thicker than that), each a rectangle with its centroid's offset from the web's outer face.
    struct Part {
        double along; // size across the web axis, mm
        double height; // mm
        double offset; // centroid from the web's outer face (the H's web centre), mm
    };
    const bool channel = s.shape == CheckShape::Channel;
    const Part parts[] {
        {s.width, s.flangeThickness, channel ? s.width / 2 : 0},
        {s.webThickness, std::max(0.0, s.depth / 6 - s.flangeThickness),
            channel ? s.webThickness / 2 : 0},
    };
    double area = 0;
    double firstMoment = 0;
    for (const Part &p : parts) {
        area += p.along * p.height;
        firstMoment += p.along * p.height * p.offset;
    }
    const double centroid = firstMoment / area;
    double second = 0;
    for (const Part &p : parts) {
        const double a = p.along * p.height;
        second += a * p.along * p.along / 12 + a * (p.offset - centroid) * (p.offset - centroid);
    }
    return std::sqrt(second / area);
}

double MomentGradientFactor(double m2OverM1)
{
    return std::min(
        MaximumMomentGradientFactor, 1.75 + 1.05 * m2OverM1 + 0.3 * m2OverM1 * m2OverM1);
}

double MomentGradientFactorOf(double endMomentA, double endMomentB, double largestBetween)
{
    const bool aLarger = std::abs(endMomentA) >= std::abs(endMomentB);
    const double m1 = aLarger ? endMomentA : endMomentB;
    const double m2 = aLarger ? endMomentB : endMomentA;
    if (m1 == 0 || std::abs(largestBetween) > std::abs(m1) * (1 + SameMoment))
        return 1;
    // End moments of opposite signs bend the length in double curvature, where M2/M1 > 0.
    return MomentGradientFactor(-m2 / m1);
}

BendingAllowance AllowableBending(
    const MemberSection &s, double F, double lb, double C, LoadTerm term, bool flangeBraced)
{
    const double ft = AllowableTension(F, LoadTerm::Long);
    const FbRule rule = FbRuleOf(s, flangeBraced);
    if (rule == FbRule::Tension)
        return {rule, ft * TermFactor(term), std::nullopt};

    LateralBuckling lt;
    lt.limit = LimitSlenderness(F);
    // h and Af: a typed section's as given; an angle's the leg in the plane and the other leg
    lt.depth = s.depth;
    lt.flangeArea
        = s.shape == CheckShape::TypedSection ? s.flangeArea : s.width * s.flangeThickness;
    lt.elastic = FbElasticConstant / (lb * lt.depth / lt.flangeArea);
    double taken = lt.elastic;
    if (rule == FbRule::LargerForm) {
        lt.radius = s.shape == CheckShape::TypedSection ? s.teeRadius : CompressionTeeRadius(s);
        lt.slenderness = lb / lt.radius;
        lt.inelastic = F
            * (2.0 / 3.0
                - 4.0 / 15.0 * lt.slenderness * lt.slenderness / (C * lt.limit * lt.limit));
        taken = std::max(lt.inelastic, lt.elastic);
    }
    lt.cappedAtFt = taken > ft;
    return {rule, std::min(taken, ft) * TermFactor(term), lt};
}
