#include "core/materials.h"

#include "core/choices.h"

#include <algorithm>
#include <array>
#include <limits>

std::span<const Material> Materials()
{
    // F (平成12年建設省告示第2464号 第1; tabulated at structure.jp/databook/data123.htm):
    // SS400, SN400, STK400, STKR400 and SSC400 235 N/mm² up to 40 mm thick, 215 over 40 up to
    // 100 mm; SN490 and SM490 325 and 295; the stainless steel for building structures SUS304A
    // (JIS G 4321) 235, which the notice gives for every thickness. BCR295, a roll-formed
    // column approved by the minister rather than listed in the notice, has the F its symbol
    // names, 295 (same page), with no thickness rows; it is made up to 22 mm (28 mm under some
    // approvals), so 295 is taken up to 40 mm, like the other tubes, and nothing beyond.
    // The n of D/l ≤ 1/n under which 平12建告第1459号 第1 asks for the deflection check of a
    // floor beam: 鉄骨造のはり 1/15, アルミニウム合金造のはり 1/10. Glass and stainless have no
    // row.
    constexpr double SteelBeam = 15;
    constexpr double AluminiumBeam = 10;
    static const QList<DesignStrengthRange> F235 {{40, 235}, {100, 215}};
    static const QList<DesignStrengthRange> F325 {{40, 325}, {100, 295}};
    static const QList<DesignStrengthRange> BCR295F {{40, 295}};
    static const QList<DesignStrengthRange> SUS304AF {
        {std::numeric_limits<double>::infinity(), 235}};
    // The steels for building structures: E 205000 N/mm² (鋼構造設計規準, structure.jp/databook/
    // data123.htm) and 7.85 g/cm³ = 7.85e-6 kg/mm³, the density JIS G 3192 works its tables'
    // unit masses with.
    constexpr qint32 BuildingSteelE = 205000;
    constexpr double SteelDensity = 7.85e-6;
    // The guaranteed strengths are the ones cited beside each material, except the aluminium
    // alloys': the 0.2 % proof stress minimums of JIS H 4000 for sheets and plates in the stated
    // temper: 1100-H14 95, 2017-T4 195, 2024-T4 275, 7075-T6 460 N/mm².
    static const auto materials = std::to_array<Material>({
        // SUS304: 0.2 % proof stress at least 205 N/mm² (JIS G 4304).
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "ステンレス鋼")), 200000, 8.0e-6, 205,
            SUS304AF, 205, ColumnLimitRule::DesignStrength, CheckRules::Stainless, {}},
        // Yield point at least 245 N/mm² for thicknesses up to 16 mm (JIS G 3101).
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一般構造用鋼SS400")), 210000, 7.9e-6, 245,
            F235, 245, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel, SteelBeam},
        // The aluminium alloys take the typical 0.2 % proof stress of their usual temper
        // (Aluminum Association typical properties): A1100-H14 117, A2017-T4 275, A2024-T4 325,
        // A7075-T6 505 N/mm².
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "アルミニウム")), 72000, 2.7e-6, 117, {}, 95,
            ColumnLimitRule::JohnsonTangency, CheckRules::StrengthOnly, AluminiumBeam},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "ジュラルミンA2017")), 69000, 2.8e-6, 275, {},
            195, ColumnLimitRule::JohnsonTangency, CheckRules::StrengthOnly, AluminiumBeam},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "超ジュラルミンA2024")), 74000, 2.8e-6, 325,
            {}, 275, ColumnLimitRule::JohnsonTangency, CheckRules::StrengthOnly, AluminiumBeam},
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "超々ジュラルミンA7075")), 72000, 2.8e-6, 505,
            {}, 460, ColumnLimitRule::JohnsonTangency, CheckRules::StrengthOnly, AluminiumBeam},
        // Glass does not yield: it stays linear elastic up to fracture, so its proportional limit
        // is its fracture strength. A bent or buckling member breaks on its tension side, so the
        // design tensile strength of fused silica, 50 N/mm², is taken.
        // Fused silica is 2.20 g/cm³ = 2.2e-6 kg/mm³ (CRC Handbook of Chemistry and Physics,
        // "Properties of silica glass"; Corning HPFS 7980 and Heraeus Suprasil data sheets: 2.20).
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "合成石英ｶﾞﾗｽ(20℃)")), 70000, 2.2e-6, 50, {},
            50, ColumnLimitRule::ElasticToFracture, CheckRules::StrengthOnly, {}},
        // JIS G 3136: yield point at least 235 N/mm² up to 40 mm (235 to 355 from 12 mm).
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "建築構造用SN400B")), BuildingSteelE,
            SteelDensity, 235, F235, 235, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // JIS G 3136: yield point at least 325 N/mm² up to 40 mm (325 to 445 from 12 mm).
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "建築構造用SN490B")), BuildingSteelE,
            SteelDensity, 325, F325, 325, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // JIS G 3106: yield point at least 325 N/mm² up to 16 mm.
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "溶接構造用SM490A")), BuildingSteelE,
            SteelDensity, 325, F325, 325, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // JIS G 3444: yield point or proof stress at least 235 N/mm².
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一般構造用炭素鋼鋼管STK400")), BuildingSteelE,
            SteelDensity, 235, F235, 235, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // JIS G 3466: yield point or proof stress at least 245 N/mm².
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一般構造用角形鋼管STKR400")), BuildingSteelE,
            SteelDensity, 245, F235, 245, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // JIS G 3350: yield point at least 245 N/mm².
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "一般構造用軽量形鋼SSC400")), BuildingSteelE,
            SteelDensity, 245, F235, 245, ColumnLimitRule::DesignStrength, CheckRules::CarbonSteel,
            SteelBeam},
        // 日本鉄鋼連盟 product rule for BCR295: yield point at least 295 N/mm² from 6 to 22 mm.
        {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "建築構造用冷間ロール成形角形鋼管BCR295")),
            BuildingSteelE, SteelDensity, 295, BCR295F, 295, ColumnLimitRule::DesignStrength,
            CheckRules::CarbonSteel, SteelBeam},
    });
    return materials;
}

std::optional<double> DesignStrengthOf(const Material &material, std::optional<double> thickness)
{
    const auto &ranges = material.designStrength;
    if (ranges.isEmpty())
        return std::nullopt;
    if (!thickness)
        return std::ranges::min(ranges, {}, &DesignStrengthRange::F).F;
    const auto range = std::ranges::find_if(
        ranges, [&](const DesignStrengthRange &r) { return *thickness <= r.upToThickness; });
    return range != ranges.end() ? std::optional(range->F) : std::nullopt;
}

const Material &MaterialLike(const QString &text)
{
    const std::span<const Material> all = Materials();
    const QString wanted = text.trimmed();
    const auto holding = std::ranges::find_if(all, [&](const Material &m) {
        return !wanted.isEmpty() && (m.text.contains(wanted) || LabelOf(m).contains(wanted));
    });
    if (holding != all.end())
        return *holding;
    return *std::ranges::find_if(
        all, [](const Material &m) { return m.text.contains(QStringLiteral("SS400")); });
}
