#include "core/loadcase.h"

#include <array>

const std::array<LoadCaseInfo, 6> &LoadCases()
{
    static const QString point = QStringLiteral("荷重 W");
    static const QString uniform = QStringLiteral("単位長さ当たりの荷重 w");
    static const std::array<LoadCaseInfo, 6> cases {{
        {QStringLiteral("片持梁集中荷重"), Support::Cantilever, 1.0 / 3, 1.0, 1.0 / 8, false, point,
            QStringLiteral("W ="), QStringLiteral("kg")},
        {QStringLiteral("片持梁等分布荷重"), Support::Cantilever, 1.0 / 8, 1.0, 1.0 / 8, true,
            uniform, QStringLiteral("w ="), QStringLiteral("kg/mm")},
        {QStringLiteral("両端支持梁集中荷重"), Support::SimplySupported, 1.0 / 48, 0.5, 5.0 / 384,
            false, point, QStringLiteral("W ="), QStringLiteral("kg")},
        {QStringLiteral("両端支持梁等分布荷重"), Support::SimplySupported, 5.0 / 384, 0.5,
            5.0 / 384, true, uniform, QStringLiteral("w ="), QStringLiteral("kg/mm")},
        {QStringLiteral("両端固定梁集中荷重"), Support::FixedFixed, 1.0 / 192, 0.5, 1.0 / 384,
            false, point, QStringLiteral("W ="), QStringLiteral("kg")},
        {QStringLiteral("両端固定梁等分布荷重"), Support::FixedFixed, 1.0 / 384, 0.5, 1.0 / 384,
            true, uniform, QStringLiteral("w ="), QStringLiteral("kg/mm")},
    }};
    return cases;
}
