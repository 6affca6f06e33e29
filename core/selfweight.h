#pragma once

#include "core/loading.h"
#include "core/sections.h"

// The own weight of a JIS size as a beam carries it: a dead load over the whole span, which
// follows the size whenever the size changes.

// Its mass per metre (JIS G 3192's unit mass of 7.85 g/cm³ steel) times 9.8, the g the main
// window takes a kilogram's weight with, in N/mm.
double SelfWeightIntensity(const SectionResult &section);

// That weight as a uniform load of case G from 0 to span, known as the self weight.
DesignLoad SelfWeightLoad(const SectionResult &section, double span);

// Whether a load is that self weight, its intensity as a table's text keeps it (15 significant
// figures, NumberText::fromDouble) or exactly.
bool IsSelfWeightOf(const DesignLoad &load, const SectionResult &section, double span);

// The loads with the section's self weight in place of the first self weight among them, or
// after them when there is none; any further self weight is left out, so that it counts once.
CaseLoads WithSelfWeight(CaseLoads loading, const SectionResult &section, double span);
