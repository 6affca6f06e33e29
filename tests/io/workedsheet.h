#pragma once

#include "assets/pictures.h"
#include "core/loading.h"
#include "core/sections.h"
#include "io/beamfile.h"
#include "io/calculationsheet.h"

// The sheet of the design's worked case: a cantilever of SS400 with a 30 × 20 mm solid
// rectangle, 10 kg at the end of 1000 mm, self weight included.
inline CalculationSheet WorkedSheet()
{
    const QSizeF box(480, 333); // the main window's picture boxes
    CalculationSheet sheet;
    sheet.program = "SORVEK";
    sheet.version = "3.0.0.2";
    sheet.dateTime = "2004-03-15 09:30";
    sheet.resultFile = "beam1.csv";
    sheet.titleBlock
        = {"第三工区 屋上架台", "B1", "設備架台", "山田", "佐藤", "鈴木", "2004-03-15"};
    sheet.loadTerm = "長期";
    sheet.supports = "一端固定・他端自由";
    sheet.sections = {
        {"1 条件",
            {{"荷重の種類", "", "片持梁集中荷重", ""}, {"荷重", "", "10", "kg"},
                {"荷重 P", "P = 10 × 9.8", "98", "N"}, {"スパン L", "", "1000", "mm"},
                {"材質", "", "一般構造用鋼SS400", ""}, {"縦弾性係数 E", "", "210000", "N/mm²"},
                {"密度 ρ", "", "0.0000079", "kg/mm³"},
                {"自重 W", "W = ρ × A × L = 0.0000079 × 600 × 1000", "4.74", "kg"}},
            {"自重を含めて計算しています。"},
            {{"図1 荷重図", CantileverDiagram(Loading::Point), box},
                {"図2 断面図", SolidRectanglePicture(), box}}},
        {"2 断面",
            {{"梁の断面", "", "角材", ""}, {"幅 b", "", "30", "mm"}, {"高さ h", "", "20", "mm"},
                {"断面二次モーメント I", "I = b × h³ / 12 = 30 × 20³ / 12", "20000", "mm⁴"},
                {"断面積 A", "A = b × h = 30 × 20", "600", "mm²"},
                {"断面係数 Z", "Z = b × h² / 6 = 30 × 20² / 6", "2000", "mm³"},
                {"最小断面二次モーメント Imin", "Imin = b × h³ / 12 = 30 × 20³ / 12", "20000",
                    "mm⁴"}},
            {}, {}},
        {"3 たわみ",
            {{"荷重によるたわみ δP",
                 "δP = P × L³ / (3 × E × I) = 98 × 1000³ / (3 × 210000 × 20000)", "7.778", "mm"},
                {"自重によるたわみ δw",
                    "δw = w × L⁴ / (8 × E × I) = 0.046452 × 1000⁴ / (8 × 210000 × 20000)", "1.383",
                    "mm"},
                {"最大たわみ Ymax", "Ymax = δP + δw = 7.778 + 1.383", "9.16", "mm"},
                {"最大たわみ角 θmax (弦)", "θmax = tan⁻¹(Ymax / L) = tan⁻¹(9.16 / 1000)", "0.525",
                    "°"},
                {"最大たわみ角 θmax (接線)", "θmax = P × L² / (2 × E × I) + w × L³ / (6 × E × I)",
                    "0.88", "°"}},
            {}, {}},
        {"4 応力と判定",
            {{"最大曲げモーメント Mmax",
                 "Mmax = P × L + w × L² / 2 = 98 × 1000 + 0.046452 × 1000² / 2", "121226", "N·mm"},
                {"最大曲げ応力 σmax", "σmax = Mmax / Z = 121226 / 2000", "60.61", "N/mm²"},
                {"材料の強さ", "", "400", "N/mm²"}, {"安全率", "400 / 60.61", "6.6", ""},
                {"許容たわみ", "L / 300 = 1000 / 300", "3.33", "mm"}},
            {"判定: 最大たわみ 9.16 mm が許容たわみ 3.33 mm を超えるため NG"}, {}},
        {"5 座屈",
            {{"細長比 λ", "λ = Lk / √(Imin / A) = 1000 / √(20000 / 600)", "173.205", ""},
                {"限界細長比 λp", "", "100", ""},
                {"座屈荷重 P", "P = π² × E × Imin / Lk² = π² × 210000 × 20000 / 1000²", "41452",
                    "N"},
                {"座屈応力 σ", "σ = P / A = 41452 / 600", "69.09", "N/mm²"}},
            {"λ ≧ λp のため、オイラーの式を適用します。"}, {}},
    };
    return sheet;
}

// A beam file of the JIS size of SS400 about its strong axis carrying loading on frame, its
// compression flange held all along (fb = ft).
inline BeamFile BracedSteelBeam(
    const Beam &frame, const CaseLoads &loading, const QString &designation)
{
    BeamFile file;
    file.beam = LoadedBeam(frame, loading);
    file.loading = loading;
    file.section = designation;
    file.material = QStringLiteral("一般構造用鋼SS400");
    CheckSettings check;
    check.flangeBraced = true;
    file.check = check;
    return file;
}

// A floor beam by load case: two spans of 6000 mm on three pins, H-300×150×6.5×9 of SS400 about
// its strong axis, its compression flange held all along (fb = ft). G: 5.94 N/mm of floor and
// 0.36 N/mm of self weight, 6.3 N/mm; P: 事務室 of (い) over a tributary width of 3 m, 2900 × 3
// = 8.7 N/mm; S: 150 cm of snow at 20 N/m²/cm on a flat roof over 3 m, 3000 × 3 = 9 N/mm. Every
// load spans the beam: 長期 G + P = 15 N/mm, 短期（積雪） G + P + S = 24 N/mm.
inline BeamFile TwoSpanFloorBeam()
{
    const QString designation = QStringLiteral("H-300×150×6.5×9");
    const Beam frame {12000, 205000, JisSteelSection(designation, BendingAxis::Strong).section.I,
        {Pin(0), Pin(6000), Pin(12000)}, {}};
    CaseLoads loading;
    loading.cases.push_back(NewCase(CaseKind::Snow, loading.cases));
    const AreaLoad office {0, 12000, 3000, 0, std::pair(RoomUse::Office, LoadedMember::Floor),
        std::nullopt, AreaDistribution::Uniform, 0};
    const AreaLoad snow {
        0, 12000, 3000, 0, std::nullopt, SnowInput {150, 20, 0}, AreaDistribution::Uniform, 0};
    loading.loads = {{DistributedLoad {0, 12000, 5.94, 5.94}, QStringLiteral("G"), false},
        {DistributedLoad {0, 12000, 0.36, 0.36}, QStringLiteral("G"), true},
        {office, QStringLiteral("P"), false}, {snow, QStringLiteral("S"), false}};
    return BracedSteelBeam(frame, loading, designation);
}
