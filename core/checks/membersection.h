#pragma once

#include "core/sections.h"
#include "core/shapes/family.h"

#include <optional>

// A section as the allowable-stress check reads it: plain dimensions in mm, so that any section
// table or dialog can feed it.

enum class CheckShape {
    HShape, // H形鋼: flanges on both sides of the web
    Channel, // 溝形鋼, リップ溝形鋼: flanges on one side of the web, no axis of symmetry in the
             // plane of the load
    Angle, // 山形鋼: two legs, no axis of symmetry in the plane of the load
    Box, // 角形鋼管, 中空角材
    Pipe, // 鋼管, 中空丸棒
    SolidRectangle, // 角材
    SolidRound, // 丸棒
    TypedSection, // A, Z and I typed in: no dimensions
};

// The bending of a section whose geometric axes are not principal (a single angle) when it is
// free to move sideways: from the solved deflection about the geometric axis, the true one has a
// part in the plane of the load and a part across it.
struct UnsymmetricBending {
    double modulus = 0; // (Ix·Iy − Ixy²)/max|Iy·y − Ixy·x| over the contour, mm³
    double inPlane = 0; // the factor on the solved deflection in the plane of the load
    double across = 0; // the factor for the deflection across it
};

struct MemberSection {
    CheckShape shape = CheckShape::TypedSection;
    BendingAxis axis = BendingAxis::Strong; // read for H and channels only
    // H, the size in the plane of bending for a box; D of a round; the leg in the plane of
    // bending of an angle
    double depth = 0;
    double width = 0; // B; the other leg of an angle
    double webThickness = 0; // t1; a box's side walls, a pipe's wall, an angle's legs
    double flangeThickness = 0; // t2; a box's top and bottom walls, an angle's legs
    double area = 0; // A, mm²
    double sectionModulus = 0; // Z about the axis of bending, mm³
    // An angle free to move sideways; nothing where the section bends in the plane of the load.
    std::optional<UnsymmetricBending> unsymmetric {};
    // The Aw of τ = V/Aw where the plates do not give it: V·Q/(I·t) at the neutral axis of a
    // channel bent about its weak axis, as I·t/Q from the contour.
    std::optional<double> contourShearArea {};
    // A typed section's compression flange as the designer gives it; 0 where not given.
    double flangeArea = 0; // Af, mm²
    double teeRadius = 0; // i of the T, mm
    // The radii of gyration under an axial compression, mm: √(I/A) about the axis of bending and
    // √(Imin/A) about the smaller principal axis, which lies on the safe side of the other axis;
    // 0 where unknown.
    double radiusX = 0;
    double radiusY = 0;
    // The JIS size, whose plates the width-thickness ratios read; nothing for the other sections.
    const Shapes::Size *size = nullptr;
};

// λ of a compression member: the larger of lkx/radiusX and lky/radiusY; an angle's, the larger
// length over its smallest radius, about its principal axis v.
double SlendernessOf(const MemberSection &section, double lkx, double lky);

// The depth in the plane of bending, that 平12建告第1459号 compares with the span: H of an H or
// channel on its strong axis, B on its weak axis; the leg of an angle in that plane.
double DepthInPlane(const MemberSection &section);

// The thickness F is read at (the thickest plate, a bar's smaller side or diameter); nothing for a
// typed section.
std::optional<double> GoverningThickness(const MemberSection &section);
