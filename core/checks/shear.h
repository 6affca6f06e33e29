#pragma once

#include "core/checks/membersection.h"

#include <optional>

// The area Aw for which τ = V/Aw is the largest shear stress of the section as design practice
// takes it, mm²; nothing for a typed section, whose shape is not known.
//   H and channel, strong axis: the web (H − 2·t2)·t1 (鋼構造設計規準 5.1: the plates parallel to
//     the shear carry it). Weak axis: an H's two flanges, each a rectangle whose peak is 1.5 times
//     its mean, 2·B·t2/1.5; a channel's from its contour, I·t/Q at the neutral axis.
//   Angle: the leg in the plane of the load, (A − t)·t.
//   Box: both side walls 2·t1·(H − 2·t2), 2t(H − 2t) for one wall thickness (鋼構造設計規準).
//   Solid rectangle: τmax = 1.5·V/A; solid round: 4V/(3A); thin pipe: 2V/A (the elastic shear
//     distributions, τ = V·Q/(I·b) at the neutral axis; Timoshenko and Gere, Mechanics of
//     Materials).
std::optional<double> ShearArea(const MemberSection &section);
