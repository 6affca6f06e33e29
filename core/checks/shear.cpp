#include "core/checks/shear.h"

std::optional<double> ShearArea(const MemberSection &s)
{
    if (s.contourShearArea)
        return s.contourShearArea;
    switch (s.shape) {
    case CheckShape::HShape:
    case CheckShape::Channel:
        // weak axis: the two flanges are rectangles of width t2 across the shear, each peaking at
        // 1.5 times its mean stress
        return s.axis == BendingAxis::Strong ? (s.depth - 2 * s.flangeThickness) * s.webThickness
                                             : 2 * s.width * s.flangeThickness / 1.5;
    case CheckShape::Angle:
        // the leg in the plane of the load, clear of the other leg
        return (s.depth - s.flangeThickness) * s.webThickness;
    case CheckShape::Box:
        return 2 * s.webThickness * (s.depth - 2 * s.flangeThickness);
    case CheckShape::SolidRectangle:
        return s.area / 1.5;
    case CheckShape::SolidRound:
        return 3 * s.area / 4;
    case CheckShape::Pipe:
        return s.area / 2;
    case CheckShape::TypedSection:
        break;
    }
    return std::nullopt;
}
