#include "core/checks/membersection.h"

#include <algorithm>

double DepthInPlane(const MemberSection &s)
{
    const bool flanged = s.shape == CheckShape::HShape || s.shape == CheckShape::Channel;
    return flanged && s.axis == BendingAxis::Weak ? s.width : s.depth;
}

std::optional<double> GoverningThickness(const MemberSection &s)
{
    switch (s.shape) {
    case CheckShape::HShape:
    case CheckShape::Channel:
    case CheckShape::Box:
    case CheckShape::Angle:
        return std::max(s.webThickness, s.flangeThickness);
    case CheckShape::Pipe:
        return s.webThickness;
    case CheckShape::SolidRectangle:
        return std::min(s.depth, s.width);
    case CheckShape::SolidRound:
        return s.depth;
    case CheckShape::TypedSection:
        break;
    }
    return std::nullopt;
}

double SlendernessOf(const MemberSection &s, double lkx, double lky)
{
    if (s.shape == CheckShape::Angle)
        return std::max(lkx, lky) / s.radiusY;
    return std::max(lkx / s.radiusX, lky / s.radiusY);
}
