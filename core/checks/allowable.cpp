#include "core/checks/allowable.h"

#include <cmath>
#include <numbers>

const std::array<LoadTermChoice, 2> &LoadTermChoices()
{
    static const std::array<LoadTermChoice, 2> choices {{
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "長期")), QStringLiteral("long"),
            LoadTerm::Long},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "短期")), QStringLiteral("short"),
            LoadTerm::Short},
    }};
    return choices;
}

double TermFactor(LoadTerm term)
{
    return term == LoadTerm::Short ? 1.5 : 1.0;
}

double AllowableTension(double F, LoadTerm term)
{
    return F / 1.5 * TermFactor(term);
}

double AllowableShear(double F, LoadTerm term)
{
    return F / (1.5 * std::numbers::sqrt3) * TermFactor(term);
}

double LimitSlenderness(double F)
{
    return 1500 / std::sqrt(F / 1.5);
}
