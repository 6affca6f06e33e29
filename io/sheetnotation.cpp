#include "io/sheetnotation.h"

#include "core/numbertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Each text with its source, in the order of SheetText.
struct SheetTextSource {
    SheetText text;
    const char *source;
};
constexpr SheetTextSource SheetTexts[] {
    {SheetText::Width, QT_TRANSLATE_NOOP("Sheet", "幅")},
    {SheetText::Height, QT_TRANSLATE_NOOP("Sheet", "高さ")},
    {SheetText::Thickness, QT_TRANSLATE_NOOP("Sheet", "厚さ")},
    {SheetText::Diameter, QT_TRANSLATE_NOOP("Sheet", "直径")},
    {SheetText::Radius, QT_TRANSLATE_NOOP("Sheet", "半径")},
    {SheetText::OuterDiameter, QT_TRANSLATE_NOOP("Sheet", "外径")},
    {SheetText::InnerDiameter, QT_TRANSLATE_NOOP("Sheet", "内径")},
    {SheetText::NeutralAxisShearArea, QT_TRANSLATE_NOOP("Sheet", "I × t / Q（中立軸）")},
    {SheetText::SelfWeight, QT_TRANSLATE_NOOP("Sheet", "自重")},
    {SheetText::RatioOf, QT_TRANSLATE_NOOP("Sheet", "%1の検定比")},
    {SheetText::Conditions, QT_TRANSLATE_NOOP("Sheet", "条件")},
    {SheetText::SpanL, QT_TRANSLATE_NOOP("Sheet", "スパン L")},
    {SheetText::Material, QT_TRANSLATE_NOOP("Sheet", "材質")},
    {SheetText::ModulusE, QT_TRANSLATE_NOOP("Sheet", "縦弾性係数 E")},
    {SheetText::SupportsAndLoads, QT_TRANSLATE_NOOP("Sheet", "支点と荷重")},
    {SheetText::SpringHolds, QT_TRANSLATE_NOOP("Sheet", "（鉛直 %1、回転 %2）")},
    {SheetText::SupportAt, QT_TRANSLATE_NOOP("Sheet", "支点%1 位置 x")},
    {SheetText::LoadsInLoadTable,
        QT_TRANSLATE_NOOP("Sheet", "荷重は荷重表に荷重ケースごとに示す。")},
    {SheetText::LoadNumber, QT_TRANSLATE_NOOP("Sheet", "荷重%1")},
    {SheetText::NoLoads, QT_TRANSLATE_NOOP("Sheet", "荷重はありません。")},
    {SheetText::BeamToScale, QT_TRANSLATE_NOOP("Sheet", "梁図（縮尺どおり）")},
    {SheetText::Reactions, QT_TRANSLATE_NOOP("Sheet", "反力")},
    {SheetText::SupportReaction, QT_TRANSLATE_NOOP("Sheet", "支点%1 反力 R（上向き正）")},
    {SheetText::SupportMoment, QT_TRANSLATE_NOOP("Sheet", "支点%1 反モーメント（時計回り正）")},
    {SheetText::ReactionsFullLive,
        QT_TRANSLATE_NOOP("Sheet", "反力は積載荷重を全区間に載せたものを示す。")},
    {SheetText::DeflectionAndForces, QT_TRANSLATE_NOOP("Sheet", "たわみと断面力")},
    {SheetText::MaximumDeflection, QT_TRANSLATE_NOOP("Sheet", "最大たわみ Ymax")},
    {SheetText::MaximumSlopeTangent, QT_TRANSLATE_NOOP("Sheet", "最大たわみ角 θmax (接線)")},
    {SheetText::MaximumShear, QT_TRANSLATE_NOOP("Sheet", "最大せん断力 Vmax")},
    {SheetText::MaximumMoment, QT_TRANSLATE_NOOP("Sheet", "最大曲げモーメント Mmax")},
    {SheetText::LargestOfCombinations,
        QT_TRANSLATE_NOOP("Sheet", "値はすべての荷重の組合せのうち絶対値の最も大きいもの。")},
    {SheetText::Envelope, QT_TRANSLATE_NOOP("Sheet", "%1 包絡線")},
    {SheetText::UniformLoadOf, QT_TRANSLATE_NOOP("Sheet", "等分布荷重 %1")},
    {SheetText::PointLoadOf, QT_TRANSLATE_NOOP("Sheet", "集中荷重 %1")},
    {SheetText::LoadCaseKind, QT_TRANSLATE_NOOP("Sheet", "荷重の種類")},
    {SheetText::TotalLoad, QT_TRANSLATE_NOOP("Sheet", "総荷重 W")},
    {SheetText::DensityRho, QT_TRANSLATE_NOOP("Sheet", "密度 ρ")},
    {SheetText::SelfWeightS, QT_TRANSLATE_NOOP("Sheet", "自重 S")},
    {SheetText::SelfWeightIncluded,
        QT_TRANSLATE_NOOP("Sheet", "自重によるたわみを含めて計算しています。")},
    {SheetText::SelfWeightExcluded,
        QT_TRANSLATE_NOOP("Sheet", "自重によるたわみは含めていません。")},
    {SheetText::LoadDiagram, QT_TRANSLATE_NOOP("Sheet", "荷重図")},
    {SheetText::SectionDiagram, QT_TRANSLATE_NOOP("Sheet", "断面図")},
    {SheetText::Section, QT_TRANSLATE_NOOP("Sheet", "断面")},
    {SheetText::SecondMomentI, QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント I")},
    {SheetText::BeamSection, QT_TRANSLATE_NOOP("Sheet", "梁の断面")},
    {SheetText::Standard, QT_TRANSLATE_NOOP("Sheet", "規格")},
    {SheetText::DimensionOf, QT_TRANSLATE_NOOP("Sheet", "寸法 %1")},
    {SheetText::AreaA, QT_TRANSLATE_NOOP("Sheet", "断面積 A")},
    {SheetText::MassPerLength, QT_TRANSLATE_NOOP("Sheet", "単位質量")},
    {SheetText::RadiusIx, QT_TRANSLATE_NOOP("Sheet", "断面二次半径 ix")},
    {SheetText::RadiusIy, QT_TRANSLATE_NOOP("Sheet", "断面二次半径 iy")},
    {SheetText::RadiusIv, QT_TRANSLATE_NOOP("Sheet", "断面二次半径 iv")},
    {SheetText::SecondMomentIx, QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Ix")},
    {SheetText::SecondMomentIy, QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iy")},
    {SheetText::ModulusZx, QT_TRANSLATE_NOOP("Sheet", "断面係数 Zx")},
    {SheetText::ModulusZy, QT_TRANSLATE_NOOP("Sheet", "断面係数 Zy")},
    {SheetText::SecondMomentIu, QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iu")},
    {SheetText::SecondMomentIv, QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iv")},
    {SheetText::BendingAxis, QT_TRANSLATE_NOOP("Sheet", "曲げの軸")},
    {SheetText::StrongAxis, QT_TRANSLATE_NOOP("Sheet", "強軸（x軸）")},
    {SheetText::WeakAxis, QT_TRANSLATE_NOOP("Sheet", "弱軸（y軸）")},
    {SheetText::ModulusZ, QT_TRANSLATE_NOOP("Sheet", "断面係数 Z")},
    {SheetText::MinimumSecondMoment, QT_TRANSLATE_NOOP("Sheet", "最小断面二次モーメント Imin")},
    {SheetText::ContourProperties,
        QT_TRANSLATE_NOOP("Sheet",
            "断面性能は断面の輪郭（直線と円弧）からグリーンの定理で算出（単位質量 = 0.785 × "
            "A[cm²]、JIS G 3192）。")},
    {SheetText::SectionToScale, QT_TRANSLATE_NOOP("Sheet", "断面図（縮尺どおり）")},
    {SheetText::Deflection, QT_TRANSLATE_NOOP("Sheet", "たわみ")},
    {SheetText::DeflectionByLoad, QT_TRANSLATE_NOOP("Sheet", "荷重によるたわみ δP")},
    {SheetText::DeflectionBySelfWeight, QT_TRANSLATE_NOOP("Sheet", "自重によるたわみ δS")},
    {SheetText::SelfWeightLeftOut, QT_TRANSLATE_NOOP("Sheet", "自重を含めない")},
    {SheetText::MaximumSlopeChord, QT_TRANSLATE_NOOP("Sheet", "最大たわみ角 θmax (弦)")},
    {SheetText::LargestSlope, QT_TRANSLATE_NOOP("Sheet", "θmax = |dy/dx| の最大値")},
    {SheetText::LargestSlopeAt, QT_TRANSLATE_NOOP("Sheet", "θmax = |dy/dx| の最大値 (%1)")},
    {SheetText::LoadTable, QT_TRANSLATE_NOOP("Sheet", "荷重表")},
    {SheetText::LoadCaseNamed, QT_TRANSLATE_NOOP("Sheet", "荷重ケース %1")},
    {SheetText::AreaLoadOf, QT_TRANSLATE_NOOP("Sheet", "%1 面荷重 w")},
    {SheetText::AreaLoadWorking, QT_TRANSLATE_NOOP("Sheet", "x = %1 → %2、%3")},
    {SheetText::Combinations, QT_TRANSLATE_NOOP("Sheet", "荷重の組合せ")},
    {SheetText::PatternStretches, QT_TRANSLATE_NOOP("Sheet", "（交互荷重 %1 区間）")},
    {SheetText::LargestRatio, QT_TRANSLATE_NOOP("Sheet", "最大の検定比")},
    {SheetText::Governing, QT_TRANSLATE_NOOP("Sheet", "%1（決定）")},
    {SheetText::GoverningMark,
        QT_TRANSLATE_NOOP("Sheet", "（決定）は検定比の最も大きい、断面を決める組合せを示す。")},
    {SheetText::PatternApplied,
        QT_TRANSLATE_NOOP("Sheet",
            "交互荷重として、積載荷重を区間ごとに載せる・載せないの各通りのうち、各位置で最も不利な"
            "ものを示す。")},
    {SheetText::PatternRefused, QT_TRANSLATE_NOOP("Sheet", "%1。交互荷重は考慮していない。")},
    {SheetText::NoPatternStretches,
        QT_TRANSLATE_NOOP(
            "Sheet", "載せ外しする積載荷重の区間が無いため、交互荷重は考慮していない。")},
    {SheetText::NoPattern, QT_TRANSLATE_NOOP("Sheet", "交互荷重は考慮していない。")},
    {SheetText::GovernsChecks, QT_TRANSLATE_NOOP("Sheet", "%1の検定比が最も大きい組合せ。")},
    {SheetText::Conclusion, QT_TRANSLATE_NOOP("Sheet", "結論")},
    {SheetText::GoverningCombination, QT_TRANSLATE_NOOP("Sheet", "決定する組合せ")},
    {SheetText::Verdict, QT_TRANSLATE_NOOP("Sheet", "判定")},
    {SheetText::BeamIsSafe,
        QT_TRANSLATE_NOOP("Sheet",
            "以上より、本部材はすべての荷重の組合せに対して安全である。最も大きい検定比は%"
            "1荷重時の%2の %3 ≤ 1.0 のため OK")},
    {SheetText::BeamIsNotSafe,
        QT_TRANSLATE_NOOP("Sheet",
            "以上より、本部材は%1荷重に対して安全でない。%1荷重時の%2の検定比 %3 > 1.0 のため NG")},
    {SheetText::PositiveMoment, QT_TRANSLATE_NOOP("Sheet", "正の曲げモーメント M")},
    {SheetText::NegativeMoment, QT_TRANSLATE_NOOP("Sheet", "負の曲げモーメント M")},
    {SheetText::PositiveRatio, QT_TRANSLATE_NOOP("Sheet", "正の曲げの検定比")},
    {SheetText::NegativeRatio, QT_TRANSLATE_NOOP("Sheet", "負の曲げの検定比")},
    {SheetText::BracedLength, QT_TRANSLATE_NOOP("Sheet", "横補剛間隔 lb")},
    {SheetText::FromTo, QT_TRANSLATE_NOOP("Sheet", "x = %1 〜 %2")},
    {SheetText::GradientC, QT_TRANSLATE_NOOP("Sheet", "補正係数 C")},
    {SheetText::ToFreeEnd, QT_TRANSLATE_NOOP("Sheet", "自由端までの区間")},
    {SheetText::RadiusI, QT_TRANSLATE_NOOP("Sheet", "断面二次半径 i")},
    {SheetText::TeeSection,
        QT_TRANSLATE_NOOP("Sheet", "圧縮フランジとせいの1/6の T 形断面、ウェブ軸まわり")},
    {SheetText::SlendernessLbI, QT_TRANSLATE_NOOP("Sheet", "細長比 lb / i")},
    {SheetText::LimitSlendernessLambda, QT_TRANSLATE_NOOP("Sheet", "限界細長比 Λ")},
    {SheetText::FlangeArea, QT_TRANSLATE_NOOP("Sheet", "圧縮フランジ断面積 Af")},
    {SheetText::Fb1, QT_TRANSLATE_NOOP("Sheet", "fb1（非弾性）")},
    {SheetText::Fb2, QT_TRANSLATE_NOOP("Sheet", "fb2（弾性）")},
    {SheetText::AllowableBending, QT_TRANSLATE_NOOP("Sheet", "許容曲げ応力度 fb")},
    {SheetText::LargerForm,
        QT_TRANSLATE_NOOP("Sheet", "max(fb1, fb2) ≤ ft（告示1024 第1 三 (1)）：%1 で決まる")},
    {SheetText::ElasticForm,
        QT_TRANSLATE_NOOP("Sheet", "fb2 ≤ ft（告示1024 第1 三 (3)）：%1 で決まる")},
    {SheetText::BendingStress, QT_TRANSLATE_NOOP("Sheet", "曲げ応力度 σb")},
    {SheetText::LengthOf, QT_TRANSLATE_NOOP("Sheet", "%1の長さ l")},
    {SheetText::DeflectionOf, QT_TRANSLATE_NOOP("Sheet", "%1のたわみ δ")},
    {SheetText::DeflectionDirections, QT_TRANSLATE_NOOP("Sheet", "荷重方向 %1、直交方向 %2")},
    {SheetText::DeflectionRatioOf, QT_TRANSLATE_NOOP("Sheet", "%1のたわみの検定比")},
    {SheetText::DepthRatioOf, QT_TRANSLATE_NOOP("Sheet", "%1の D / l")},
    {SheetText::Article1459Applies,
        QT_TRANSLATE_NOOP("Sheet", "%1 = %2 ≤ 1/%3 のため告示1459の検討を行う")},
    {SheetText::Article1459NotNeeded,
        QT_TRANSLATE_NOOP("Sheet", "%1 = %2 > 1/%3 のため告示1459の検討は不要")},
    {SheetText::Article1459RatioOf, QT_TRANSLATE_NOOP("Sheet", "%1の告示1459の検定比")},
    {SheetText::ShortTerm, QT_TRANSLATE_NOOP("Sheet", "短期")},
    {SheetText::LongTerm, QT_TRANSLATE_NOOP("Sheet", "長期")},
    {SheetText::LoadTerm, QT_TRANSLATE_NOOP("Sheet", "荷重の区分")},
    {SheetText::DesignStrength, QT_TRANSLATE_NOOP("Sheet", "基準強度 F")},
    {SheetText::Typed, QT_TRANSLATE_NOOP("Sheet", "入力値")},
    {SheetText::Notice2464, QT_TRANSLATE_NOOP("Sheet", "平12建告第2464号")},
    {SheetText::AllowableTension, QT_TRANSLATE_NOOP("Sheet", "許容引張応力度 ft")},
    {SheetText::AllowableShear, QT_TRANSLATE_NOOP("Sheet", "許容せん断応力度 fs")},
    {SheetText::ShearArea, QT_TRANSLATE_NOOP("Sheet", "せん断断面積 Aw")},
    {SheetText::ShearStress, QT_TRANSLATE_NOOP("Sheet", "せん断応力度 τ")},
    {SheetText::ShearRatio, QT_TRANSLATE_NOOP("Sheet", "せん断の検定比")},
    {SheetText::DeflectionJudged,
        QT_TRANSLATE_NOOP("Sheet", "たわみは固定荷重と積載荷重のみの組合せで検定する。")},
    {SheetText::StressAndVerdict, QT_TRANSLATE_NOOP("Sheet", "応力と判定")},
    {SheetText::MaximumStress, QT_TRANSLATE_NOOP("Sheet", "最大曲げ応力 σmax")},
    {SheetText::MaterialStrength, QT_TRANSLATE_NOOP("Sheet", "材料の強さ F")},
    {SheetText::SafetyFactor, QT_TRANSLATE_NOOP("Sheet", "安全率")},
    {SheetText::DeflectionLimit, QT_TRANSLATE_NOOP("Sheet", "たわみ制限 L/n")},
    {SheetText::AllowableDeflection, QT_TRANSLATE_NOOP("Sheet", "許容たわみ δa")},
    {SheetText::Buckling, QT_TRANSLATE_NOOP("Sheet", "座屈")},
    {SheetText::EndCondition, QT_TRANSLATE_NOOP("Sheet", "末端条件")},
    {SheetText::EndCoefficient, QT_TRANSLATE_NOOP("Sheet", "末端条件の係数 n")},
    {SheetText::BucklingLength, QT_TRANSLATE_NOOP("Sheet", "座屈長さ lk")},
    {SheetText::SlendernessLambda, QT_TRANSLATE_NOOP("Sheet", "細長比 λ")},
    {SheetText::ProofStrength, QT_TRANSLATE_NOOP("Sheet", "保証耐力")},
    {SheetText::StandardMinimum, QT_TRANSLATE_NOOP("Sheet", "材料規格の最小値")},
    {SheetText::LimitSlendernessOf, QT_TRANSLATE_NOOP("Sheet", "限界細長比 %1")},
    {SheetText::FixedLimit, QT_TRANSLATE_NOOP("Sheet", "材質を選んでいないため固定値")},
    {SheetText::BucklingLoad, QT_TRANSLATE_NOOP("Sheet", "座屈荷重 Pk")},
    {SheetText::BucklingStress, QT_TRANSLATE_NOOP("Sheet", "座屈応力 σk")},
    {SheetText::EulerApplies,
        QT_TRANSLATE_NOOP("Sheet", "λ > %1 のため、オイラーの式を適用できます。")},
    {SheetText::SafetyNu, QT_TRANSLATE_NOOP("Sheet", "安全率 ν")},
    {SheetText::AllowableCompressionLong, QT_TRANSLATE_NOOP("Sheet", "許容圧縮応力度 fc（長期）")},
    {SheetText::AllowableCompressionShort, QT_TRANSLATE_NOOP("Sheet", "許容圧縮応力度 fc（短期）")},
    {SheetText::AxialLong, QT_TRANSLATE_NOOP("Sheet", "許容軸力 Na（長期）")},
    {SheetText::AxialShort, QT_TRANSLATE_NOOP("Sheet", "許容軸力 Na（短期）")},
    {SheetText::FigureNumber, QT_TRANSLATE_NOOP("Sheet", "図%1 %2")},
    {SheetText::ListSeparator, QT_TRANSLATE_NOOP("Sheet", "、")},
    {SheetText::TermSeparator, QT_TRANSLATE_NOOP("Sheet", "・")},
    {SheetText::Pin, QT_TRANSLATE_NOOP("Sheet", "ピン")},
    {SheetText::Roller, QT_TRANSLATE_NOOP("Sheet", "ローラー")},
    {SheetText::Fixed, QT_TRANSLATE_NOOP("Sheet", "固定")},
    {SheetText::Spring, QT_TRANSLATE_NOOP("Sheet", "ばね")},
    {SheetText::RotationHeld, QT_TRANSLATE_NOOP("Sheet", "回転拘束")},
    {SheetText::Free, QT_TRANSLATE_NOOP("Sheet", "自由")},
    {SheetText::SheetTitle, QT_TRANSLATE_NOOP("Sheet", "梁のたわみ計算書")},
    {SheetText::MemberCheckTitle, QT_TRANSLATE_NOOP("Sheet", "梁の断面検定計算書")},
    {SheetText::Program, QT_TRANSLATE_NOOP("Sheet", "プログラム")},
    {SheetText::ResultFile, QT_TRANSLATE_NOOP("Sheet", "結果ファイル")},
    {SheetText::Subject, QT_TRANSLATE_NOOP("Sheet", "件名")},
    {SheetText::MemberMark, QT_TRANSLATE_NOOP("Sheet", "部材符号")},
    {SheetText::Use, QT_TRANSLATE_NOOP("Sheet", "用途")},
    {SheetText::SupportConditions, QT_TRANSLATE_NOOP("Sheet", "支持条件")},
    {SheetText::DesignConditions, QT_TRANSLATE_NOOP("Sheet", "設計条件")},
    {SheetText::Made, QT_TRANSLATE_NOOP("Sheet", "作成日")},
    {SheetText::Designer, QT_TRANSLATE_NOOP("Sheet", "設計者")},
    {SheetText::Checker, QT_TRANSLATE_NOOP("Sheet", "照査者")},
    {SheetText::Approver, QT_TRANSLATE_NOOP("Sheet", "承認者")},
    {SheetText::PlateModulus, QT_TRANSLATE_NOOP("Sheet", "幅厚比の縦弾性係数 E")},
    {SheetText::PlateStandard, QT_TRANSLATE_NOOP("Sheet", "鋼構造許容応力度設計規準 8")},
    {SheetText::WidthThickness, QT_TRANSLATE_NOOP("Sheet", "幅厚比")},
    {SheetText::PlateFits, QT_TRANSLATE_NOOP("Sheet", "適合")},
    {SheetText::PlateExceeds, QT_TRANSLATE_NOOP("Sheet", "超過")},
    {SheetText::EffectiveFromContour, QT_TRANSLATE_NOOP("Sheet", "超過部分を除いた断面の輪郭から")},
    {SheetText::EffectiveArea, QT_TRANSLATE_NOOP("Sheet", "有効断面積 A")},
    {SheetText::EffectiveSecondMomentIx, QT_TRANSLATE_NOOP("Sheet", "有効断面二次モーメント Ix")},
    {SheetText::EffectiveSecondMomentIy, QT_TRANSLATE_NOOP("Sheet", "有効断面二次モーメント Iy")},
    {SheetText::EffectiveModulusZx, QT_TRANSLATE_NOOP("Sheet", "有効断面係数 Zx")},
    {SheetText::EffectiveModulusZy, QT_TRANSLATE_NOOP("Sheet", "有効断面係数 Zy")},
    {SheetText::AxialForce, QT_TRANSLATE_NOOP("Sheet", "軸力 N（圧縮を正）")},
    {SheetText::CompressiveStress, QT_TRANSLATE_NOOP("Sheet", "圧縮応力度 σc")},
    {SheetText::TensileStress, QT_TRANSLATE_NOOP("Sheet", "引張応力度 σt")},
    {SheetText::BucklingLengthX, QT_TRANSLATE_NOOP("Sheet", "座屈長さ lkx（曲げの軸まわり）")},
    {SheetText::BucklingLengthY, QT_TRANSLATE_NOOP("Sheet", "座屈長さ lky（他の軸まわり）")},
    {SheetText::AllowableCompression, QT_TRANSLATE_NOOP("Sheet", "許容圧縮応力度 fc")},
    {SheetText::AxialInteraction,
        QT_TRANSLATE_NOOP("Sheet",
            "軸力と曲げを受ける部材は、鋼構造許容応力度設計規準 6.1・6.2 の組合せ応力の式で検定する"
            "（許容応力度設計のため、二次の効果は考慮しない）。")},
    {SheetText::SlendernessLimitOf, QT_TRANSLATE_NOOP("Sheet", "有効細長比の制限（令第65条）")},
    {SheetText::AllowanceRefused,
        QT_TRANSLATE_NOOP("Sheet",
            "有効細長比が令第65条の制限を超えるため、fc と Na は用いることができず、示さない。")},
    {SheetText::WorkedInCore,
        QT_TRANSLATE_NOOP("Sheet", "式は N・mm 単位で計算し、結果を表示単位に換算して示す。")},
};

constexpr bool EveryTextInOrder()
{
    for (std::size_t i = 0; i < std::size(SheetTexts); ++i) {
        if (std::size_t(SheetTexts[i].text) != i)
            return false;
    }
    return std::size(SheetTexts) == std::size_t(SheetText::WorkedInCore) + 1;
}
static_assert(EveryTextInOrder());

bool Pinned(const BeamSupport &s)
{
    return s.vertical.hold == Hold::Fixed && s.rotation.hold == Hold::Free;
}

bool Clamped(const BeamSupport &s)
{
    return s.vertical.hold == Hold::Fixed && s.rotation.hold == Hold::Fixed;
}

} // namespace

QString SuperscriptText(int power)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = power < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar digit : QString::number(std::abs(power)))
        text += superscripts.at(digit.digitValue());
    return text;
}

QString SheetLabel(SheetText text)
{
    return QCoreApplication::translate("Sheet", SheetTexts[std::size_t(text)].source);
}

double SheetUnit::shownValue(double worked) const
{
    return worked / std::pow(10.0, decimals);
}

SheetUnit SheetUnits::For(const QString &unit)
{
    for (const SheetUnit *u :
        {&Force, &ForcePerLength, &Moment, &RotationalStiffness, &SecondMoment, &SectionModulus}) {
        if (u->worked == unit)
            return *u;
    }
    return {unit, unit, 0};
}

std::optional<QString> SheetComputedText(double worked, const SheetUnit &unit)
{
    return SignificantText(unit.shownValue(worked), SheetFigures);
}

std::optional<QString> SheetTypedText(double worked, const SheetUnit &unit)
{
    // 15 figures hold every digit typed, and drop what the division adds beyond them
    const double shown = unit.shownValue(worked);
    if (!std::isfinite(shown))
        return std::nullopt;
    return NumberText::fromDouble(shown);
}

SupportKind SupportKindOf(const Beam &beam, std::size_t index)
{
    const BeamSupport &s = beam.supports[index];
    if (s.vertical.hold == Hold::Spring || s.rotation.hold == Hold::Spring)
        return SupportKind::Spring;
    if (Clamped(s))
        return SupportKind::Fixed;
    if (s.vertical.hold == Hold::Free)
        return s.rotation.hold == Hold::Fixed ? SupportKind::Rotation : SupportKind::Free;
    const auto begin = beam.supports.begin();
    if (std::any_of(begin, beam.supports.end(), Clamped))
        return SupportKind::Roller;
    return std::find_if(begin, beam.supports.end(), Pinned) - begin == std::ptrdiff_t(index)
        ? SupportKind::Pin
        : SupportKind::Roller;
}

QString SupportKindText(SupportKind kind)
{
    switch (kind) {
    case SupportKind::Pin:
        return SheetLabel(SheetText::Pin);
    case SupportKind::Roller:
        return SheetLabel(SheetText::Roller);
    case SupportKind::Fixed:
        return SheetLabel(SheetText::Fixed);
    case SupportKind::Spring:
        return SheetLabel(SheetText::Spring);
    case SupportKind::Rotation:
        return SheetLabel(SheetText::RotationHeld);
    case SupportKind::Free:
        break;
    }
    return SheetLabel(SheetText::Free);
}
