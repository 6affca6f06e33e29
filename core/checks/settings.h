#pragma once

#include "core/checks/allowable.h"
#include "core/checks/column.h"

#include <optional>

// What the designer may set. Nothing: the default. A value that is not a positive number gives
// the check's message.
struct CheckSettings {
    LoadTerm term = LoadTerm::Long;
    std::optional<double> F {}; // N/mm²; nothing: the material's at the section's thickness
    // The spacing of the lateral braces of both flanges, mm; nothing: the supports only.
    std::optional<double> lb {};
    // Of one flange, in place of lb: the top flange is in compression under a sagging moment,
    // the bottom flange under a hogging one.
    std::optional<double> lbTop {};
    std::optional<double> lbBottom {};
    double C = 1; // as typed; read unless momentGradient
    // C of each braced length from its own moments ("Cを計算"), in place of the typed C.
    bool momentGradient = false;
    std::optional<double> limitRatio {}; // nothing: 300 for a span, 250 for an overhang
    // A single angle held against lateral movement: bent about its geometric axis.
    bool restrained = false;
    // The compression flange is held along its whole length, so it cannot buckle laterally.
    bool flangeBraced = false;
    // A typed section's compression flange: the depth h, the flange's area Af and the radius of
    // gyration i of its T; and the plate thickness F is read at (nothing: up to 40 mm).
    std::optional<double> depth {};
    std::optional<double> flangeArea {};
    std::optional<double> teeRadius {};
    std::optional<double> thickness {};
    // A member that carries an axial force is a column or another member, for the slenderness
    // limit of 建築基準法施行令第65条.
    MemberRole role = MemberRole::Other;
    // The buckling lengths under an axial compression, about the axis of bending and about the
    // other axis, mm; nothing: the member's length.
    std::optional<double> lkx {};
    std::optional<double> lky {};

    // The spacing of the braces of the top (or bottom) flange.
    std::optional<double> topSpacing() const { return lbTop ? lbTop : lb; }
    std::optional<double> bottomSpacing() const { return lbBottom ? lbBottom : lb; }

    friend bool operator==(const CheckSettings &, const CheckSettings &) = default;
};
