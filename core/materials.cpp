#include "core/materials.h"

const std::array<Material, 7> &Materials()
{
    static const std::array<Material, 7> materials {{
        {QStringLiteral("ステンレス鋼"), 200000, 8.0e-6},
        {QStringLiteral("一般構造用鋼SS400"), 210000, 7.9e-6},
        {QStringLiteral("アルミニウム"), 72000, 2.7e-6},
        {QStringLiteral("ジュラルミンA2017"), 69000, 2.8e-6},
        {QStringLiteral("超ジュラルミンA2024"), 74000, 2.8e-6},
        {QStringLiteral("超々ジュラルミンA7075"), 72000, 2.8e-6},
        {QStringLiteral("合成石英ｶﾞﾗｽ(20℃)"), 70000, 2.9e-6},
    }};
    return materials;
}
