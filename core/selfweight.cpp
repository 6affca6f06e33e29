#include "core/selfweight.h"

#include "core/constants.h"
#include "core/shapes/family.h"

#include <algorithm>
#include <cmath>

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

bool IsSelfWeightOf(const DesignLoad &load, const SectionResult &section, double span)
{
    // 15 significant figures hold a value to within 5e-15 of itself
    constexpr double Figures15 = 1e-14;
    const DesignLoad own = SelfWeightLoad(section, span);
    const auto *w = std::get_if<DistributedLoad>(&load.value);
    const auto &ownW = std::get<DistributedLoad>(own.value);
    const auto same = [](double a, double b) { return std::abs(a - b) <= Figures15 * std::abs(b); };
    return load.selfWeight && load.loadCase == own.loadCase && w && w->from == 0
        && same(w->to, span) && same(w->start, ownW.start) && same(w->end, ownW.end);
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
