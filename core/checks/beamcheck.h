#pragma once

#include "core/analysis.h"
#include "core/beam.h"
#include "core/checks/membercheck.h"
#include "core/checks/settings.h"
#include "core/materials.h"
#include "core/sections.h"

#include <optional>

// The member check of a solved beam: what the window, the sheet and the command line read, as
// BeamAnalysis::member.

// A section of the section dialogs as the check reads it: Z from its dimensions, the walls of a
// hollow section as its thicknesses, a JIS size by its family; a typed I as a TypedSection with
// its typed A and, from the settings, its flange. An angle is bent about its principal axes
// unless the settings hold it sideways.
MemberSection MemberSectionOf(const SectionResult &section, const CheckSettings &settings = {});

// The largest moment of each sign on each braced length of the flange it compresses: the top
// flange's lengths for a sagging moment, the bottom flange's for a hogging one. C is the typed C,
// or with momentGradient each length's own, 1 for a length that ends at a free end.
// only: that sign's alone.
std::vector<MomentDemand> MomentDemands(const BeamSolution &solution, const CheckSettings &settings,
    std::optional<MomentSign> only = std::nullopt);

// The width-thickness ratios of a JIS section bent about its axis with no axial force, as its
// dialog shows them: at a carbon steel's F for the section's thickness (平12建告第2464号) or, with
// no carbon steel of an F, at SS400's up to 40 mm, 235 N/mm²; nothing for a section of no JIS
// size.
struct SectionPlates {
    PlateCheck check;
    bool assumedF = false; // F is SS400's, not the material's
    double thickness = 0; // mm, the plate the material's F is read at
};
std::optional<SectionPlates> PlatesOfSection(
    const SectionResult &section, const Material *material);

// The check of the analysis's moments, largest |V| and each stretch's deflection. A material
// with no F is checked against its guaranteed strength; with no material, or a beam not solved,
// there is only the message.
BeamCheck MemberCheckOf(const BeamAnalysis &analysis, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings);

// What a beam asks of its member: the moments of each braced length, the largest |V| and each
// stretch's deflection.
struct BeamDemands {
    std::vector<MomentDemand> moments;
    double shear = 0;
    std::vector<StretchDeflection> deflections;
    double axialForce = 0; // N, compression positive
};

// The demands of one solution, with its largest |V| and the axial force it carries.
BeamDemands DemandsOf(const BeamSolution &solution, double shear, const CheckSettings &settings,
    double axialForce = 0);

// The check of the demands on a beam of that frame (span and supports) and, for a typed section,
// the Z typed for it. The deflection is judged only where judgesDeflection: a short-term
// combination's is not.
BeamCheck MemberCheckOf(const Beam &frame, const BeamDemands &demands,
    std::optional<double> sectionModulus, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings,
    bool judgesDeflection = true);

// The check of one solution: MemberCheckOf of its DemandsOf.
BeamCheck MemberCheckOf(const BeamSolution &solution, double shear,
    std::optional<double> sectionModulus, const MemberSection &section,
    const std::optional<Material> &material, const CheckSettings &settings,
    bool judgesDeflection = true, double axialForce = 0);
