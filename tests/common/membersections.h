#pragma once

#include "core/checks/membersection.h"

// A section as the check reads it, from its plates in mm.
inline MemberSection Plates(CheckShape shape, BendingAxis axis, double depth, double width,
    double t1, double t2, double A, double Z)
{
    MemberSection s;
    s.shape = shape;
    s.axis = axis;
    s.depth = depth;
    s.width = width;
    s.webThickness = t1;
    s.flangeThickness = t2;
    s.area = A;
    s.sectionModulus = Z;
    return s;
}

// H-200×100×5.5×8, fillets left out; A and Zx as the JIS table lists them (26.67 cm², 181 cm³).
inline MemberSection H200(BendingAxis axis = BendingAxis::Strong)
{
    return Plates(CheckShape::HShape, axis, 200, 100, 5.5, 8, 2667, 181000);
}
