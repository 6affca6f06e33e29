#include "io/sheetnotation.h"

#include "core/numbertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// In the order of SheetText.
constexpr const char *SheetTexts[] {
    QT_TRANSLATE_NOOP("Sheet", "幅"),
    QT_TRANSLATE_NOOP("Sheet", "高さ"),
    QT_TRANSLATE_NOOP("Sheet", "厚さ"),
    QT_TRANSLATE_NOOP("Sheet", "直径"),
    QT_TRANSLATE_NOOP("Sheet", "半径"),
    QT_TRANSLATE_NOOP("Sheet", "外径"),
    QT_TRANSLATE_NOOP("Sheet", "内径"),
    QT_TRANSLATE_NOOP("Sheet", "I × t / Q（中立軸）"),
    QT_TRANSLATE_NOOP("Sheet", "自重"),
    QT_TRANSLATE_NOOP("Sheet", "%1の検定比"),
    QT_TRANSLATE_NOOP("Sheet", "条件"),
    QT_TRANSLATE_NOOP("Sheet", "スパン L"),
    QT_TRANSLATE_NOOP("Sheet", "材質"),
    QT_TRANSLATE_NOOP("Sheet", "縦弾性係数 E"),
    QT_TRANSLATE_NOOP("Sheet", "支点と荷重"),
    QT_TRANSLATE_NOOP("Sheet", "（鉛直 %1、回転 %2）"),
    QT_TRANSLATE_NOOP("Sheet", "支点%1 位置 x"),
    QT_TRANSLATE_NOOP("Sheet", "荷重は荷重表に荷重ケースごとに示す。"),
    QT_TRANSLATE_NOOP("Sheet", "荷重%1"),
    QT_TRANSLATE_NOOP("Sheet", "荷重はありません。"),
    QT_TRANSLATE_NOOP("Sheet", "梁図（縮尺どおり）"),
    QT_TRANSLATE_NOOP("Sheet", "反力"),
    QT_TRANSLATE_NOOP("Sheet", "支点%1 反力 R（上向き正）"),
    QT_TRANSLATE_NOOP("Sheet", "支点%1 反モーメント（時計回り正）"),
    QT_TRANSLATE_NOOP("Sheet", "反力は積載荷重を全区間に載せたものを示す。"),
    QT_TRANSLATE_NOOP("Sheet", "たわみと断面力"),
    QT_TRANSLATE_NOOP("Sheet", "最大たわみ Ymax"),
    QT_TRANSLATE_NOOP("Sheet", "最大たわみ角 θmax (接線)"),
    QT_TRANSLATE_NOOP("Sheet", "最大せん断力 Vmax"),
    QT_TRANSLATE_NOOP("Sheet", "最大曲げモーメント Mmax"),
    QT_TRANSLATE_NOOP("Sheet", "値はすべての荷重の組合せのうち絶対値の最も大きいもの。"),
    QT_TRANSLATE_NOOP("Sheet", "%1 包絡線"),
    QT_TRANSLATE_NOOP("Sheet", "等分布荷重 %1"),
    QT_TRANSLATE_NOOP("Sheet", "集中荷重 %1"),
    QT_TRANSLATE_NOOP("Sheet", "荷重の種類"),
    QT_TRANSLATE_NOOP("Sheet", "総荷重 W"),
    QT_TRANSLATE_NOOP("Sheet", "密度 ρ"),
    QT_TRANSLATE_NOOP("Sheet", "自重 S"),
    QT_TRANSLATE_NOOP("Sheet", "自重によるたわみを含めて計算しています。"),
    QT_TRANSLATE_NOOP("Sheet", "自重によるたわみは含めていません。"),
    QT_TRANSLATE_NOOP("Sheet", "荷重図"),
    QT_TRANSLATE_NOOP("Sheet", "断面図"),
    QT_TRANSLATE_NOOP("Sheet", "断面"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント I"),
    QT_TRANSLATE_NOOP("Sheet", "梁の断面"),
    QT_TRANSLATE_NOOP("Sheet", "規格"),
    QT_TRANSLATE_NOOP("Sheet", "寸法 %1"),
    QT_TRANSLATE_NOOP("Sheet", "断面積 A"),
    QT_TRANSLATE_NOOP("Sheet", "単位質量"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次半径 ix"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次半径 iy"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次半径 iv"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Ix"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iy"),
    QT_TRANSLATE_NOOP("Sheet", "断面係数 Zx"),
    QT_TRANSLATE_NOOP("Sheet", "断面係数 Zy"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iu"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次モーメント Iv"),
    QT_TRANSLATE_NOOP("Sheet", "曲げの軸"),
    QT_TRANSLATE_NOOP("Sheet", "強軸（x軸）"),
    QT_TRANSLATE_NOOP("Sheet", "弱軸（y軸）"),
    QT_TRANSLATE_NOOP("Sheet", "断面係数 Z"),
    QT_TRANSLATE_NOOP("Sheet", "最小断面二次モーメント Imin"),
    QT_TRANSLATE_NOOP("Sheet",
        "断面性能は断面の輪郭（直線と円弧）からグリーンの定理で算出（単位質量 = 0.785 × "
        "A[cm²]、JIS G 3192）。"),
    QT_TRANSLATE_NOOP("Sheet", "断面図（縮尺どおり）"),
    QT_TRANSLATE_NOOP("Sheet", "たわみ"),
    QT_TRANSLATE_NOOP("Sheet", "荷重によるたわみ δP"),
    QT_TRANSLATE_NOOP("Sheet", "自重によるたわみ δS"),
    QT_TRANSLATE_NOOP("Sheet", "自重を含めない"),
    QT_TRANSLATE_NOOP("Sheet", "最大たわみ角 θmax (弦)"),
    QT_TRANSLATE_NOOP("Sheet", "θmax = |dy/dx| の最大値"),
    QT_TRANSLATE_NOOP("Sheet", "θmax = |dy/dx| の最大値 (%1)"),
    QT_TRANSLATE_NOOP("Sheet", "荷重表"),
    QT_TRANSLATE_NOOP("Sheet", "荷重ケース %1"),
    QT_TRANSLATE_NOOP("Sheet", "%1 面荷重 w"),
    QT_TRANSLATE_NOOP("Sheet", "x = %1 → %2、%3"),
    QT_TRANSLATE_NOOP("Sheet", "荷重の組合せ"),
    QT_TRANSLATE_NOOP("Sheet", "（交互荷重 %1 区間）"),
    QT_TRANSLATE_NOOP("Sheet", "最大の検定比"),
    QT_TRANSLATE_NOOP("Sheet", "%1（決定）"),
    QT_TRANSLATE_NOOP("Sheet", "（決定）は検定比の最も大きい、断面を決める組合せを示す。"),
    QT_TRANSLATE_NOOP("Sheet",
        "交互荷重として、積載荷重を区間ごとに載せる・載せないの各通りのうち、各位置で最も不利なもの"
        "を示す。"),
    QT_TRANSLATE_NOOP("Sheet", "%1。交互荷重は考慮していない。"),
    QT_TRANSLATE_NOOP("Sheet", "載せ外しする積載荷重の区間が無いため、交互荷重は考慮していない。"),
    QT_TRANSLATE_NOOP("Sheet", "交互荷重は考慮していない。"),
    QT_TRANSLATE_NOOP("Sheet", "%1の検定比が最も大きい組合せ。"),
    QT_TRANSLATE_NOOP("Sheet", "結論"),
    QT_TRANSLATE_NOOP("Sheet", "決定する組合せ"),
    QT_TRANSLATE_NOOP("Sheet", "判定"),
    QT_TRANSLATE_NOOP("Sheet",
        "以上より、本部材はすべての荷重の組合せに対して安全である。最も大きい検定比は%1荷重時の%"
        "2の %3 ≤ 1.0 のため OK"),
    QT_TRANSLATE_NOOP("Sheet",
        "以上より、本部材は%1荷重に対して安全でない。%1荷重時の%2の検定比 %3 > 1.0 のため NG"),
    QT_TRANSLATE_NOOP("Sheet", "正の曲げモーメント M"),
    QT_TRANSLATE_NOOP("Sheet", "負の曲げモーメント M"),
    QT_TRANSLATE_NOOP("Sheet", "正の曲げの検定比"),
    QT_TRANSLATE_NOOP("Sheet", "負の曲げの検定比"),
    QT_TRANSLATE_NOOP("Sheet", "横補剛間隔 lb"),
    QT_TRANSLATE_NOOP("Sheet", "x = %1 〜 %2"),
    QT_TRANSLATE_NOOP("Sheet", "補正係数 C"),
    QT_TRANSLATE_NOOP("Sheet", "自由端までの区間"),
    QT_TRANSLATE_NOOP("Sheet", "断面二次半径 i"),
    QT_TRANSLATE_NOOP("Sheet", "圧縮フランジとせいの1/6の T 形断面、ウェブ軸まわり"),
    QT_TRANSLATE_NOOP("Sheet", "細長比 lb / i"),
    QT_TRANSLATE_NOOP("Sheet", "限界細長比 Λ"),
    QT_TRANSLATE_NOOP("Sheet", "圧縮フランジ断面積 Af"),
    QT_TRANSLATE_NOOP("Sheet", "fb1（非弾性）"),
    QT_TRANSLATE_NOOP("Sheet", "fb2（弾性）"),
    QT_TRANSLATE_NOOP("Sheet", "許容曲げ応力度 fb"),
    QT_TRANSLATE_NOOP("Sheet", "max(fb1, fb2) ≤ ft（告示1024 第1 三 (1)）：%1 で決まる"),
    QT_TRANSLATE_NOOP("Sheet", "fb2 ≤ ft（告示1024 第1 三 (3)）：%1 で決まる"),
    QT_TRANSLATE_NOOP("Sheet", "曲げ応力度 σb"),
    QT_TRANSLATE_NOOP("Sheet", "%1の長さ l"),
    QT_TRANSLATE_NOOP("Sheet", "%1のたわみ δ"),
    QT_TRANSLATE_NOOP("Sheet", "荷重方向 %1、直交方向 %2"),
    QT_TRANSLATE_NOOP("Sheet", "%1のたわみの検定比"),
    QT_TRANSLATE_NOOP("Sheet", "%1の D / l"),
    QT_TRANSLATE_NOOP("Sheet", "%1 = %2 ≤ 1/%3 のため告示1459の検討を行う"),
    QT_TRANSLATE_NOOP("Sheet", "%1 = %2 > 1/%3 のため告示1459の検討は不要"),
    QT_TRANSLATE_NOOP("Sheet", "%1の告示1459の検定比"),
    QT_TRANSLATE_NOOP("Sheet", "短期"),
    QT_TRANSLATE_NOOP("Sheet", "長期"),
    QT_TRANSLATE_NOOP("Sheet", "荷重の区分"),
    QT_TRANSLATE_NOOP("Sheet", "基準強度 F"),
    QT_TRANSLATE_NOOP("Sheet", "入力値"),
    QT_TRANSLATE_NOOP("Sheet", "平12建告第2464号"),
    QT_TRANSLATE_NOOP("Sheet", "許容引張応力度 ft"),
    QT_TRANSLATE_NOOP("Sheet", "許容せん断応力度 fs"),
    QT_TRANSLATE_NOOP("Sheet", "せん断断面積 Aw"),
    QT_TRANSLATE_NOOP("Sheet", "せん断応力度 τ"),
    QT_TRANSLATE_NOOP("Sheet", "せん断の検定比"),
    QT_TRANSLATE_NOOP("Sheet", "たわみは固定荷重と積載荷重のみの組合せで検定する。"),
    QT_TRANSLATE_NOOP("Sheet", "応力と判定"),
    QT_TRANSLATE_NOOP("Sheet", "最大曲げ応力 σmax"),
    QT_TRANSLATE_NOOP("Sheet", "材料の強さ F"),
    QT_TRANSLATE_NOOP("Sheet", "安全率"),
    QT_TRANSLATE_NOOP("Sheet", "たわみ制限 L/n"),
    QT_TRANSLATE_NOOP("Sheet", "許容たわみ δa"),
    QT_TRANSLATE_NOOP("Sheet", "座屈"),
    QT_TRANSLATE_NOOP("Sheet", "末端条件"),
    QT_TRANSLATE_NOOP("Sheet", "末端条件の係数 n"),
    QT_TRANSLATE_NOOP("Sheet", "座屈長さ lk"),
    QT_TRANSLATE_NOOP("Sheet", "細長比 λ"),
    QT_TRANSLATE_NOOP("Sheet", "保証耐力"),
    QT_TRANSLATE_NOOP("Sheet", "材料規格の最小値"),
    QT_TRANSLATE_NOOP("Sheet", "限界細長比 %1"),
    QT_TRANSLATE_NOOP("Sheet", "材質を選んでいないため固定値"),
    QT_TRANSLATE_NOOP("Sheet", "座屈荷重 Pk"),
    QT_TRANSLATE_NOOP("Sheet", "座屈応力 σk"),
    QT_TRANSLATE_NOOP("Sheet", "λ > %1 のため、オイラーの式を適用できます。"),
    QT_TRANSLATE_NOOP("Sheet", "安全率 ν"),
    QT_TRANSLATE_NOOP("Sheet", "許容圧縮応力度 fc（長期）"),
    QT_TRANSLATE_NOOP("Sheet", "許容圧縮応力度 fc（短期）"),
    QT_TRANSLATE_NOOP("Sheet", "許容軸力 Na（長期）"),
    QT_TRANSLATE_NOOP("Sheet", "許容軸力 Na（短期）"),
    QT_TRANSLATE_NOOP("Sheet", "図%1 %2"),
    QT_TRANSLATE_NOOP("Sheet", "、"),
    QT_TRANSLATE_NOOP("Sheet", "・"),
    QT_TRANSLATE_NOOP("Sheet", "ピン"),
    QT_TRANSLATE_NOOP("Sheet", "ローラー"),
    QT_TRANSLATE_NOOP("Sheet", "固定"),
    QT_TRANSLATE_NOOP("Sheet", "ばね"),
    QT_TRANSLATE_NOOP("Sheet", "回転拘束"),
    QT_TRANSLATE_NOOP("Sheet", "自由"),
    QT_TRANSLATE_NOOP("Sheet", "梁のたわみ計算書"),
    QT_TRANSLATE_NOOP("Sheet", "梁の断面検定計算書"),
    QT_TRANSLATE_NOOP("Sheet", "プログラム"),
    QT_TRANSLATE_NOOP("Sheet", "結果ファイル"),
    QT_TRANSLATE_NOOP("Sheet", "件名"),
    QT_TRANSLATE_NOOP("Sheet", "部材符号"),
    QT_TRANSLATE_NOOP("Sheet", "用途"),
    QT_TRANSLATE_NOOP("Sheet", "支持条件"),
    QT_TRANSLATE_NOOP("Sheet", "設計条件"),
    QT_TRANSLATE_NOOP("Sheet", "作成日"),
    QT_TRANSLATE_NOOP("Sheet", "設計者"),
    QT_TRANSLATE_NOOP("Sheet", "照査者"),
    QT_TRANSLATE_NOOP("Sheet", "承認者"),
    QT_TRANSLATE_NOOP("Sheet", "式は N・mm 単位で計算し、結果を表示単位に換算して示す。"),
};
static_assert(std::size(SheetTexts) == std::size_t(SheetText::WorkedInCore) + 1);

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
    return QCoreApplication::translate("Sheet", SheetTexts[std::size_t(text)]);
}

double SheetUnit::shownValue(double worked) const
{
    return worked / std::pow(10.0, decimals);
}

QString SheetUnit::inWorking(const QString &shownText) const
{
    return decimals == 0 ? shownText
                         : shownText + QStringLiteral("×10") + SuperscriptText(decimals);
}

QString SheetUnit::fromWorked() const
{
    return decimals == 0 ? QString() : QStringLiteral(" × 10") + SuperscriptText(-decimals);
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
