#include "core/selfweight.h"

#include "core/constants.h"
#include "core/shapes/family.h"

#include <algorithm>

double SelfWeightIntensity(const SectionResult &section)
{
    constexpr double MillimetresPerMetre = 1000;
    return Shapes::MassPerMetre(section.A) * Gravity / MillimetresPerMetre;
}

DesignLoad SelfWeightLoad(const SectionResult &section, double span)
{
    const double w = SelfWeightIntensity(section);
    return {DistributedLoad {0, span, w, w}, DeadCaseName, true};
}

CaseLoads WithSelfWeight(CaseLoads loading, const SectionResult &section, double span)
{
    std::vector<DesignLoad> &loads = loading.loads;
    const auto first = std::ranges::find(loads, true, &DesignLoad::selfWeight);
    const auto at = first - loads.begin();
    std::erase_if(loads, [](const DesignLoad &load) { return load.selfWeight; });
    loads.insert(loads.begin() + at, SelfWeightLoad(section, span));
    return loading;
}
