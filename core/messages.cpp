#include "core/messages.h"

#include <QCoreApplication>

namespace Messages {

QString LoadCase()
{
    return QCoreApplication::translate("Messages", "荷重の種類を選択して下さい。");
}

QString Load()
{
    return QCoreApplication::translate("Messages", "荷重に半角数値を入力して下さい。");
}

QString Span()
{
    return QCoreApplication::translate("Messages", "スパンに0より大きい半角数値を入力して下さい。");
}

QString Modulus()
{
    return QCoreApplication::translate(
        "Messages", "縦弾性係数に0より大きい半角数値を入力して下さい。");
}

QString SectionI()
{
    return QCoreApplication::translate(
        "Messages", "断面二次モーメントが設定されていません。「条件入力」で断面を設定して下さい。");
}

QString SelfWeight()
{
    return QCoreApplication::translate("Messages", "自重に半角数値を入力して下さい。");
}

QString SelfWeightTyped()
{
    return QCoreApplication::translate("Messages", "入力値");
}

QString SelfWeightWorkedOut()
{
    return QCoreApplication::translate("Messages", "計算値");
}

QString SelfWeightNeedsArea()
{
    return QCoreApplication::translate("Messages",
        "断面積が分からないため、自重を計算できません。「条件入力」で断面積 A "
        "を入力するか、自重を入力して下さい。");
}

QString SelfWeightNeedsDensity()
{
    return QCoreApplication::translate("Messages",
        "材質が分からないため、自重を計算できません。材質を一覧から選ぶか、自重を入力して下さい。");
}

QString NoJisSize()
{
    return QCoreApplication::translate("Messages", "形鋼の寸法を一覧から選択して下さい。");
}

QString EndCondition()
{
    return QCoreApplication::translate("Messages", "末端条件を選択して下さい。");
}

QString SectionArea()
{
    return QCoreApplication::translate(
        "Messages", "断面積が設定されていません。「条件入力」で断面の形状を設定して下さい。");
}

QString WeakAxisMissing()
{
    return QCoreApplication::translate("Messages",
        "弱軸の断面二次モーメント Imin "
        "が分かりません。「条件入力」で断面を設定して下さい（直接入力では Imin を入力します）。");
}

QString OutOfRange()
{
    return QCoreApplication::translate(
        "Messages", "計算結果が数値の範囲を超えました。入力値を確かめて下さい。");
}

QString EulerOutOfRange()
{
    return QCoreApplication::translate(
        "Messages", "細長比 λ = %1, λp = %2 以下のため、オイラーの式は適用範囲外です。");
}

QString NotCalculatedYet()
{
    return QCoreApplication::translate("Messages", "「実行」で計算すると、その梁を表示します。");
}

QString Cleared()
{
    return QCoreApplication::translate("Messages", "オールクリアで計算結果が消去されました。");
}

QString FileLoaded()
{
    return QCoreApplication::translate(
        "Messages", "結果ファイルを読み込みました。「実行」で計算すると、その梁を表示します。");
}

QString NoSheet()
{
    return QCoreApplication::translate(
        "Messages", "計算書を作るには、先に「実行」で計算して下さい。");
}

QString SectionModulusMissing()
{
    return QCoreApplication::translate(
        "Messages", "断面係数 Z に0より大きい半角数値を入力して下さい。");
}

QString StrengthMissing()
{
    return QCoreApplication::translate(
        "Messages", "材料の強さに0より大きい半角数値を入力して下さい。");
}

QString LimitRatioMissing()
{
    return QCoreApplication::translate(
        "Messages", "たわみ制限 L/ に0より大きい半角数値を入力して下さい。");
}

QString PositionOutOfSpan()
{
    return QCoreApplication::translate(
        "Messages", "位置 x に0から%1までの半角数値を入力して下さい。");
}

QString ShearBothSides()
{
    return QCoreApplication::translate("Messages", "左 %1 / 右 %2");
}

QString PlacesSeparator()
{
    return QCoreApplication::translate("Messages", "、");
}

QString FigureNotSaved()
{
    return QCoreApplication::translate("Messages", "%1 に図を保存できませんでした。\n%2");
}

QString NotWritable()
{
    return QCoreApplication::translate("Messages", "書き込めません。");
}

QString VerdictPasses()
{
    return QCoreApplication::translate("Messages", "OK");
}

QString VerdictDeflectionFails()
{
    return QCoreApplication::translate("Messages", "NG（たわみ）");
}

QString VerdictStressFails()
{
    return QCoreApplication::translate("Messages", "NG（応力）");
}

QString VerdictBothFail()
{
    return QCoreApplication::translate("Messages", "NG（たわみ・応力）");
}

QString VerdictBeyondSmallDeflection()
{
    return QCoreApplication::translate("Messages", "判定不可（微小変形の範囲外）");
}

QString LargeDeflection()
{
    return QCoreApplication::translate("Messages",
        "最大たわみがスパンの1/10を超えています。計算式の前提である微小変形理論は成り立ちません。");
}

QString SheetNoSectionModulus()
{
    return QCoreApplication::translate(
        "Messages", "断面係数が不明のため、応力は計算していません。");
}

QString SheetNoStrength()
{
    return QCoreApplication::translate(
        "Messages", "材料の強さが不明のため、安全率と応力の判定は出していません。");
}

QString SheetNoLimitRatio()
{
    return QCoreApplication::translate(
        "Messages", "たわみ制限が不明のため、許容たわみとたわみの判定は出していません。");
}

QString SheetOutOfRange()
{
    return QCoreApplication::translate(
        "Messages", "数値の範囲を超えた計算結果は記載していません。");
}

QString SheetNotSolved()
{
    return QCoreApplication::translate(
        "Messages", "梁の計算結果が数値の範囲を超えたため、断面力・応力と曲線は記載していません。");
}

QString SheetContinuousBeam()
{
    return QCoreApplication::translate("Messages", "連続梁のため、応力と変形は弾性解析による。");
}

QString SheetExactSolution()
{
    return QCoreApplication::translate("Messages", "応力と変形は弾性解析による。");
}

QString NotFinite()
{
    return QCoreApplication::translate("Messages", "有限の数値ではありません");
}

QString NotPositive()
{
    return QCoreApplication::translate("Messages", "0より大きい数値ではありません");
}

QString OutsideBeam()
{
    return QCoreApplication::translate("Messages", "梁の範囲外です");
}

QString SupportsAtOneX()
{
    return QCoreApplication::translate("Messages", "ほかの支点と同じ位置です");
}

QString SupportsTooClose()
{
    return QCoreApplication::translate(
        "Messages", "支点が近すぎるため、正しく解けません（x = %1 と %2）");
}

QString LoadEndNotRight()
{
    return QCoreApplication::translate("Messages", "終点が始点より右にありません");
}

QString NoSupport()
{
    return QCoreApplication::translate(
        "Messages", "支点がないため、梁は曲がらずに動きます。支点を加えて下さい。");
}

QString NoVerticalSupport()
{
    return QCoreApplication::translate("Messages",
        "鉛直方向を支える支点がないため、梁は曲がらずに上下に動きます。鉛直を固定かばねにして下さい"
        "。");
}

QString Pivot()
{
    return QCoreApplication::translate("Messages",
        "鉛直方向の支えが x = %1 の一か所だけで回転が自由なため、"
        "梁は曲がらずに回ります。支点か回転の拘束を加えて下さい。");
}

QString Positive()
{
    return QCoreApplication::translate("Messages", "0より大きい半角数値を入力して下さい。");
}

QString OuterInner()
{
    return QCoreApplication::translate("Messages", "外寸を内寸より大きい値で入力して下さい。");
}

QString Thickness()
{
    return QCoreApplication::translate("Messages", "厚さが幅又は高さを越えています。");
}

QString Diameters()
{
    return QCoreApplication::translate("Messages", "内径が外径を越えています。");
}

QString WeakAxisAboveI()
{
    return QCoreApplication::translate(
        "Messages", "弱軸の断面二次モーメント Imin は I 以下の値で入力して下さい。");
}

QString TooLarge()
{
    return QCoreApplication::translate("Messages", "寸法が大きすぎて断面性能を計算できません。");
}

QString TooSmall()
{
    return QCoreApplication::translate("Messages", "寸法が小さすぎて断面性能を計算できません。");
}

QString TotalAndSpan()
{
    return QCoreApplication::translate(
        "Messages", "総荷重とスパンに0より大きい半角数値を入力して下さい。");
}

QString BeamNotSavable()
{
    return QCoreApplication::translate("Messages", "この梁は保存できません。\n%1");
}

QString SaveFailed()
{
    return QCoreApplication::translate("Messages", "ファイルを保存できませんでした。\n%1\n%2");
}

QString LoadFailed()
{
    return QCoreApplication::translate("Messages", "ファイルを読み込めませんでした。\n%1\n%2");
}

QString SheetSaveFailed()
{
    return QCoreApplication::translate("Messages", "計算書を保存できませんでした。\n%1\n%2");
}

QString ReplaceFile()
{
    return QCoreApplication::translate("Messages", "%1 は既に存在します。\n置き換えますか?");
}

QString ReplaceReadOnlyFile()
{
    return QCoreApplication::translate("Messages", "%1 は読み取り専用です。\n置き換えますか?");
}

QString NotRegularFile()
{
    return QCoreApplication::translate("Messages", "通常のファイルではありません。");
}

QString ReadOnlyNotReplaced()
{
    return QCoreApplication::translate("Messages", "読み取り専用のファイルのため置き換えません。");
}

QString FileTooLarge()
{
    return QCoreApplication::translate(
        "Messages", "結果ファイルとしては大きすぎます（%1バイトを超えています）。");
}

QString Unsavable()
{
    return QCoreApplication::translate(
        "Messages", "「%1」の文字「%2」(%3)はShift_JISで保存できません。");
}

QString TooFewFields()
{
    return QCoreApplication::translate("Messages", "ファイルの項目が%1個に足りません（%2個）。");
}

QString UnclosedQuote()
{
    return QCoreApplication::translate(
        "Messages", "ファイルが%1番目の項目の引用符の途中で終わっています。");
}

QString UnreadableBytes()
{
    return QCoreApplication::translate(
        "Messages", "ファイルの%1番目の項目に%2として読めないバイトがあります。");
}

QString SheetNotDrawn()
{
    return QCoreApplication::translate("Messages", "計算書を描けませんでした。");
}

QString SheetPartTooTall()
{
    return QCoreApplication::translate(
        "Messages", "「%1」が1ページに収まらないため、計算書を作れません。");
}

QString SheetNoRoom()
{
    return QCoreApplication::translate(
        "Messages", "用紙が小さく、本文を書く余白が残らないため、計算書を作れません。");
}

QString SheetTitleBlockPart()
{
    return QCoreApplication::translate("Messages", "表題欄");
}

QString SheetTitleShortened()
{
    return QCoreApplication::translate(
        "Messages", "欄に収まらないため、%1の末尾を「…」で省略しています。");
}

QString TitleFieldFull()
{
    return QCoreApplication::translate("Messages", "「%1」は%2文字までです。");
}

QString TitleFieldCut()
{
    return QCoreApplication::translate(
        "Messages", "「%1」は%2文字までのため、その後ろを省きました。");
}

QString DiskFull()
{
    return QCoreApplication::translate("Messages", "ディスクの空き容量が足りません。");
}

QString FileSizeLimitReached()
{
    return QCoreApplication::translate(
        "Messages", "ファイルの大きさの上限に達したため、最後まで書き込めません。");
}

QString PermissionDenied()
{
    return QCoreApplication::translate("Messages", "この場所に書き込む権限がありません。");
}

QString ReadOnlyFileSystem()
{
    return QCoreApplication::translate(
        "Messages", "読み取り専用のドライブ（ファイルシステム）には書き込めません。");
}

QString FolderMissing()
{
    return QCoreApplication::translate("Messages", "保存先のフォルダーがありません。");
}

QString NoFileName()
{
    return QCoreApplication::translate("Messages", "ファイル名がありません。");
}

QString NameTooLong()
{
    return QCoreApplication::translate("Messages", "ファイル名又はフォルダー名が長すぎます。");
}

QString FileBusy()
{
    return QCoreApplication::translate("Messages", "ファイルが他のプログラムで使用中です。");
}

QString TooManyOpenFiles()
{
    return QCoreApplication::translate("Messages", "開いているファイルが多すぎます。");
}

QString DeviceError()
{
    return QCoreApplication::translate("Messages", "ディスクの読み書きに失敗しました。");
}

QString WriteIncomplete()
{
    return QCoreApplication::translate("Messages", "ファイルを最後まで書き込めませんでした。");
}

QString SystemError()
{
    return QCoreApplication::translate("Messages", "書き込めませんでした（%1）。");
}

QString TableLine()
{
    return QCoreApplication::translate("Messages", "%1 の%2行目: %3");
}

QString TableFieldCount()
{
    return QCoreApplication::translate("Messages", "寸法が%1個ではありません（%2個）。");
}

QString TableNotPositive()
{
    return QCoreApplication::translate("Messages", "「%1」は0より大きい半角数値ではありません。");
}

QString TableNoShape()
{
    return QCoreApplication::translate("Messages", "この寸法では断面の形になりません。");
}

QString TableDuplicate()
{
    return QCoreApplication::translate("Messages", "%1 は %2 に既にあります。");
}

QString UnknownDesignation()
{
    return QCoreApplication::translate("Messages", "JIS形鋼の表に「%1」はありません。");
}

QString CommandLineDescription()
{
    return QCoreApplication::translate(
        "Messages", "JIS形鋼の断面性能を、断面の輪郭から求めて JSON（mm 単位）で出力します。");
}

QString SectionOption()
{
    return QCoreApplication::translate(
        "Messages", "呼び名の断面性能を出力します（例: H-200x100x5.5x8。× は x でも可）。");
}

QString SectionsOption()
{
    return QCoreApplication::translate("Messages", "表にある呼び名を 1 行に 1 つずつ出力します。");
}

QString DesignationValue()
{
    return QCoreApplication::translate("Messages", "呼び名");
}

QString SolveOption()
{
    return QCoreApplication::translate("Messages",
        "梁のファイルを解き、反力・最大値・--at の位置での値を JSON（mm, N 単位）で出力します。");
}

QString AtOption()
{
    return QCoreApplication::translate(
        "Messages", "--solve で値を求める位置 x（mm、カンマ区切り。例: 0,1500,4000）。");
}

QString SheetOption()
{
    return QCoreApplication::translate(
        "Messages", "梁のファイルの計算書を、位置引数に指定した PDF ファイルに書き出します。");
}

QString SheetOutputValue()
{
    return QCoreApplication::translate("Messages", "出力.pdf");
}

QString SheetWithoutOutput()
{
    return QCoreApplication::translate(
        "Messages", "--sheet には書き出す PDF ファイルを 1 つ指定して下さい。");
}

QString FileValue()
{
    return QCoreApplication::translate("Messages", "ファイル");
}

QString PositionsValue()
{
    return QCoreApplication::translate("Messages", "位置");
}

QString BadPosition()
{
    return QCoreApplication::translate(
        "Messages", "--at: 「%1」は 0〜%2 mm の半角数値ではありません。");
}

QString AtWithoutSolve()
{
    return QCoreApplication::translate("Messages", "--at は --solve とともに指定して下さい。");
}

QString CombinationOption()
{
    return QCoreApplication::translate("Messages",
        "--solve で最上位に出力する荷重の組合せの名前（既定: 検定比の最も大きい組合せ）。");
}

QString CombinationValue()
{
    return QCoreApplication::translate("Messages", "組合せ");
}

QString CombinationWithoutSolve()
{
    return QCoreApplication::translate(
        "Messages", "--combination は --solve とともに指定して下さい。");
}

QString NoSuchCombination()
{
    return QCoreApplication::translate(
        "Messages", "--combination: 荷重の組合せ「%1」はありません（あるのは %2）。");
}

QString NothingAsked()
{
    return QCoreApplication::translate(
        "Messages", "--section、--sections、--solve か --sheet を指定して下さい。");
}

QString BeamFileTooLarge()
{
    return QCoreApplication::translate(
        "Messages", "梁のファイルとしては大きすぎます（%1バイトを超えています）。");
}

QString NotJson()
{
    return QCoreApplication::translate("Messages", "JSONとして読めません（%1バイト目付近: %2）。");
}

QString NotJsonObject()
{
    return QCoreApplication::translate("Messages", "JSONのオブジェクトではありません。");
}

QString NotBeamFile()
{
    return QCoreApplication::translate("Messages", "SORVEKの梁のファイルではありません");
}

QString NewerVersion()
{
    return QCoreApplication::translate(
        "Messages", "版 %1 は読めません（読めるのは版 %2 までです）");
}

QString NotVersion()
{
    return QCoreApplication::translate("Messages", "1以上の整数ではありません");
}

QString Missing()
{
    return QCoreApplication::translate("Messages", "ありません");
}

QString NotNumber()
{
    return QCoreApplication::translate("Messages", "数値ではありません");
}

QString NumberTooSmall()
{
    return QCoreApplication::translate("Messages", "数値が小さすぎます");
}

QString NumberTooLarge()
{
    return QCoreApplication::translate("Messages", "数値が大きすぎます");
}

QString NotText()
{
    return QCoreApplication::translate("Messages", "文字列ではありません");
}

QString NotList()
{
    return QCoreApplication::translate("Messages", "配列ではありません");
}

QString NotObject()
{
    return QCoreApplication::translate("Messages", "オブジェクトではありません");
}

QString NotHold()
{
    return QCoreApplication::translate(
        "Messages", "\"fixed\"、\"free\" またはばねの剛性の数値ではありません");
}

QString NotAxis()
{
    return QCoreApplication::translate("Messages", "\"strong\" でも \"weak\" でもありません");
}

QString NotLoadTerm()
{
    return QCoreApplication::translate("Messages", "\"long\" でも \"short\" でもありません");
}

QString NotLoadType()
{
    return QCoreApplication::translate("Messages",
        "\"point\"、\"moment\"、\"distributed\"、\"area\"、\"axial\" のどれでもありません");
}

QString NotBoolean()
{
    return QCoreApplication::translate("Messages", "true でも false でもありません");
}

QString NoJisSection()
{
    return QCoreApplication::translate("Messages", "「%1」に一致するJIS形鋼がありません");
}

QString IOfOtherAxis()
{
    return QCoreApplication::translate("Messages", "%1 mm⁴ は %2 の%3の I %4 mm⁴ と一致しません");
}

QString IOfNeitherAxis()
{
    return QCoreApplication::translate(
        "Messages", "%1 mm⁴ は %2 の強軸の I %3 mm⁴ とも弱軸の I %4 mm⁴ とも一致しません");
}

QString StrongAxis()
{
    return QCoreApplication::translate("Messages", "強軸");
}

QString WeakAxis()
{
    return QCoreApplication::translate("Messages", "弱軸");
}

QString FieldFault()
{
    return QCoreApplication::translate("Messages", "%1: %2");
}

QString NoSystemInformation()
{
    return QCoreApplication::translate("Messages", "現時点ではｼｽﾃﾑ情報を使用できません");
}

QString CheckBending()
{
    return QCoreApplication::translate("Messages", "曲げ");
}

QString CheckShear()
{
    return QCoreApplication::translate("Messages", "せん断");
}

QString CheckDeflection()
{
    return QCoreApplication::translate("Messages", "たわみ");
}

QString CheckArticle1459()
{
    return QCoreApplication::translate("Messages", "告示1459");
}

QString CheckStrength()
{
    return QCoreApplication::translate("Messages", "曲げ（材料強度）");
}

QString VerdictFails()
{
    return QCoreApplication::translate("Messages", "NG（%1）");
}

QString FailingCheck()
{
    return QCoreApplication::translate("Messages", "%1 %2");
}

QString FailingCheckSeparator()
{
    return QCoreApplication::translate("Messages", "・");
}

QString AllowableStressCheck()
{
    return QCoreApplication::translate("Messages", "断面検定（許容応力度）");
}

QString StrengthCheck()
{
    return QCoreApplication::translate(
        "Messages", "材料強度に対する照査（許容応力度による検定ではありません）");
}

QString MomentGradientConvention()
{
    return QCoreApplication::translate("Messages",
        "C = 1.75 + 1.05(M2/M1) + 0.3(M2/M1)² ≦ 2.3。M1, M2 は横補剛区間端の曲げモーメント"
        "（|M1| ≧ |M2|）、M2/M1 は複曲率で正、単曲率で負。区間内に端部より大きな曲げモーメントが"
        "あるときは C = 1。");
}

QString Article1459Checked()
{
    return QCoreApplication::translate("Messages", "D/L ≦ 1/15：告示1459により δ/L ≦ 1/250 を検定");
}

QString Article1459NotNeeded()
{
    return QCoreApplication::translate("Messages", "D/L > 1/15：告示1459の検定は不要");
}

QString FbFlangeBraced()
{
    return QCoreApplication::translate(
        "Messages", "圧縮フランジが連続して拘束されているため fb = ft としました。");
}

QString TypedSectionNeedsFlange()
{
    return QCoreApplication::translate("Messages",
        "直接入力の断面は圧縮フランジが分からないため、曲げを検定できません。梁せい h、"
        "圧縮フランジの断面積 Af とそのT形断面の i を入力するか、「圧縮フランジは連続して拘束」を"
        "選んで下さい。");
}

QString TypedSectionThickness()
{
    return QCoreApplication::translate(
        "Messages", "板厚の入力が無いため、F は板厚 40 mm 以下の値としました。");
}

QString SteelModulusNote()
{
    return QCoreApplication::translate(
        "Messages", "鋼構造設計規準は E = %1 N/mm² を用います（この梁の E はこれと異なります）。");
}

QString StainlessNotApplied()
{
    return QCoreApplication::translate("Messages",
        "ステンレス鋼の許容応力度の規定は組み込んでいないため、許容応力度による"
        "検定は行わず、材料の強さに対して検討しました。");
}

QString AnglePrincipalAxes()
{
    return QCoreApplication::translate("Messages",
        "山形鋼は主軸まわりに分解し、σ = M(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) の断面全周の最大値を"
        "曲げ応力度とし、たわみは荷重方向と直交方向の合成としました。");
}

QString AngleRestrained()
{
    return QCoreApplication::translate(
        "Messages", "横方向拘束ありのため、山形鋼を幾何軸まわりに検定しました。");
}

QString OverhangBracing()
{
    return QCoreApplication::translate("Messages",
        "片持梁・張出し部の lb と C は設計者が定めるものです（自由端までの区間は "
        "C = 1）。上フランジに載る荷重は横座屈モーメントを下げます。");
}

QString CheckOfPart()
{
    return QCoreApplication::translate("Messages", "%2の%1");
}

QString PositiveMoment()
{
    return QCoreApplication::translate("Messages", "正");
}

QString NegativeMoment()
{
    return QCoreApplication::translate("Messages", "負");
}

QString LeftOverhang()
{
    return QCoreApplication::translate("Messages", "左張出し");
}

QString RightOverhang()
{
    return QCoreApplication::translate("Messages", "右張出し");
}

QString SpanNumber()
{
    return QCoreApplication::translate("Messages", "第%1スパン");
}

QString FbWeakAxis()
{
    return QCoreApplication::translate("Messages", "弱軸まわりの曲げのため fb = ft としました。");
}

QString FbClosedOrSolid()
{
    return QCoreApplication::translate(
        "Messages", "横座屈の生じない断面のため fb = ft としました。");
}

QString CheckSectionSizes()
{
    return QCoreApplication::translate(
        "Messages", "断面の寸法が検定に使えません。断面を設定し直して下さい。");
}

QString DesignStrengthMissing()
{
    return QCoreApplication::translate(
        "Messages", "基準強度 F に0より大きい半角数値を入力して下さい。");
}

QString UnbracedLengthMissing()
{
    return QCoreApplication::translate(
        "Messages", "横補剛間隔 lb に0より大きい半角数値を入力して下さい。");
}

QString UnbracedLengthTooShort()
{
    return QCoreApplication::translate(
        "Messages", "横補剛間隔 lb は梁の長さの1/%1以上として下さい。");
}

QString MomentGradientOutOfRange()
{
    return QCoreApplication::translate(
        "Messages", "補正係数 C に1以上2.3以下の半角数値を入力して下さい。");
}

QString ColumnLimitLabel()
{
    return QCoreApplication::translate("Messages", ">%1");
}

QString LimitFromDesignStrength()
{
    return QCoreApplication::translate("Messages", "Λ = 1500/√(F/1.5)（平13国交告第1024号）");
}

QString LimitFromJohnson()
{
    return QCoreApplication::translate(
        "Messages", "λp = π√(2E/σ0.2)（ジョンソンの放物線式との接点）");
}

QString SheetStandards()
{
    return QCoreApplication::translate("Messages",
        "準拠: 建築基準法施行令, 平12建告第2464号, 平13国交告第1024号, "
        "平12建告第1459号, 日本建築学会「鋼構造設計規準」2002年版");
}

QString MemberIsSafe()
{
    return QCoreApplication::translate("Messages",
        "以上より、本部材は%1荷重に対して安全である。%1荷重時の検定比 %2 ≤ 1.0 のため OK");
}

QString MemberIsNotSafe()
{
    return QCoreApplication::translate("Messages",
        "以上より、本部材は%1荷重に対して安全でない。%1荷重時の検定比 %2 > 1.0 のため NG");
}

QString GoverningStretchesShown()
{
    return QCoreApplication::translate("Messages",
        "スパンと張出し %2 のうち、検定比の大きい %1 を示しています（すべては計算書と --solve "
        "に）。");
}

QString UnknownOption()
{
    return QCoreApplication::translate("Messages", "知らないオプションです: --%1");
}

QString Solving()
{
    return QCoreApplication::translate("Messages", "計算しています…");
}

QString OutOfMemory()
{
    return QCoreApplication::translate("Messages", "メモリが足りないため計算できません。");
}

QString NoCheck()
{
    return QCoreApplication::translate("Messages", "check: %1");
}

QString UnknownMaterial()
{
    return QCoreApplication::translate("Messages", "「%1」は材質の一覧にありません（例: %2）");
}

QString CheckNeedsMaterial()
{
    return QCoreApplication::translate(
        "Messages", "材質を一覧から選ぶか、基準強度 F を入力して下さい。");
}

QString ColumnWithoutDesignStrength()
{
    return QCoreApplication::translate("Messages",
        "基準強度 F の無い材質のため、許容圧縮応力度 fc と許容軸力 Na は求めていません。");
}

QString ColumnStainless()
{
    return QCoreApplication::translate("Messages",
        "ステンレス鋼の許容圧縮応力度の規定は組み込んでいないため、許容圧縮応力度 fc と"
        "許容軸力 Na は求めていません。");
}

QString LimitFromFracture()
{
    return QCoreApplication::translate("Messages", "λp = π√(E/σB)（破壊まで線形弾性）");
}

QString CombinationLong()
{
    return QCoreApplication::translate("Messages", "長期");
}

QString CombinationShort()
{
    return QCoreApplication::translate("Messages", "短期");
}

QString CombinationLongSnow()
{
    return QCoreApplication::translate("Messages", "長期（積雪）");
}

QString CombinationShortSnow()
{
    return QCoreApplication::translate("Messages", "短期（積雪）");
}

QString CombinationShortWind()
{
    return QCoreApplication::translate("Messages", "短期（暴風）");
}

QString CombinationShortWindSnow()
{
    return QCoreApplication::translate("Messages", "短期（暴風・積雪）");
}

QString CombinationShortSeismic()
{
    return QCoreApplication::translate("Messages", "短期（地震）");
}

QString AreaWorking()
{
    return QCoreApplication::translate("Messages", "%1%2 N/m² × 負担幅 %3 m = %4 kN/m");
}

QString LiveLoadUse()
{
    return QCoreApplication::translate("Messages", "%1（%2）");
}

QString SnowWorking()
{
    return QCoreApplication::translate("Messages", "%1 N/m²/cm × %2 cm × μb %3 = ");
}

QString TrapezoidWorking()
{
    return QCoreApplication::translate("Messages", "（亀甲、立上り %1 mm）");
}

QString UnknownCase()
{
    return QCoreApplication::translate("Messages", "荷重ケース「%1」がありません");
}

QString CaseNameTaken()
{
    return QCoreApplication::translate("Messages", "荷重ケース「%1」が二つあります");
}

QString BadSnow()
{
    return QCoreApplication::translate("Messages",
        "積雪の単位荷重は0より大きく、深さは0以上、屋根勾配は0°から90°までの数値にして下さい");
}

QString BadRise()
{
    return QCoreApplication::translate("Messages", "立上りは0から荷重の長さの半分までです");
}

QString NotCaseKind()
{
    return QCoreApplication::translate("Messages",
        "\"dead\"、\"live\"、\"snow\"、\"wind\"、\"seismic\"、\"other\" のどれでもありません");
}

QString NotRegion()
{
    return QCoreApplication::translate("Messages", "\"general\" でも \"heavySnow\" でもありません");
}

QString NotRoomUse()
{
    return QCoreApplication::translate("Messages", "令第85条の表の室の種類ではありません");
}

QString NotLoadedMember()
{
    return QCoreApplication::translate(
        "Messages", "\"floor\"、\"girder\"、\"seismic\" のどれでもありません");
}

QString NotDistribution()
{
    return QCoreApplication::translate("Messages", "\"uniform\" でも \"trapezoid\" でもありません");
}

QString UnknownCombination()
{
    return QCoreApplication::translate("Messages", "荷重の組合せ「%1」がありません");
}

QString TooManyPatterns()
{
    return QCoreApplication::translate("Messages",
        "交互荷重はスパンと張出しが合わせて%2までの梁に用います（この梁は%1）。積載荷重はすべての"
        "スパンに載せて検定しました。");
}

QString PatternNeedsSpans()
{
    return QCoreApplication::translate("Messages",
        "交互荷重は二つ以上のスパンか張出しがある梁に用います。積載荷重は梁全体に載せて検定しました"
        "。");
}

QString PatternMomentGradient()
{
    return QCoreApplication::translate("Messages",
        "交互荷重では、横座屈の補正係数 C を荷重の並べ方ごとに求めず、安全側の C = 1 としました。");
}

QString EditMenu()
{
    return QCoreApplication::translate("Messages", "編集 (&E)");
}

QString UndoCommand()
{
    return QCoreApplication::translate("Messages", "元に戻す");
}

QString RedoCommand()
{
    return QCoreApplication::translate("Messages", "やり直し");
}

QString AddRowCommand()
{
    return QCoreApplication::translate("Messages", "行を追加");
}

QString RemoveRowCommand()
{
    return QCoreApplication::translate("Messages", "行を削除");
}

QString CopyValuesCommand()
{
    return QCoreApplication::translate("Messages", "値をコピー");
}

QString CloseCommand()
{
    return QCoreApplication::translate("Messages", "閉じる");
}

QString SaveChanges()
{
    return QCoreApplication::translate("Messages", "変更を保存しますか?");
}

QString SaveButton()
{
    return QCoreApplication::translate("Messages", "保存");
}

QString DiscardButton()
{
    return QCoreApplication::translate("Messages", "破棄");
}

QString CancelButton()
{
    return QCoreApplication::translate("Messages", "キャンセル");
}

QString CombinationVerdict()
{
    return QCoreApplication::translate("Messages", "%1%2");
}

QString BeamTabs()
{
    return QCoreApplication::translate("Messages", "表の切替");
}

QString LoadsTab()
{
    return QCoreApplication::translate("Messages", "支点と荷重");
}

QString LoadCaseColumn()
{
    return QCoreApplication::translate("Messages", "荷重ケース");
}

QString DistributionColumn()
{
    return QCoreApplication::translate("Messages", "分布");
}

QString KiloPressure()
{
    return QCoreApplication::translate("Messages", "%1 kN/m²");
}

QString SnowSource()
{
    return QCoreApplication::translate("Messages", "積雪 ρ %1 N/m²/cm × d %2 cm × μb %3");
}

QString CommandLiveLoad()
{
    return QCoreApplication::translate("Messages", "積載荷重...");
}

QString CommandSnowLoad()
{
    return QCoreApplication::translate("Messages", "積雪荷重...");
}

QString LiveLoadTitle()
{
    return QCoreApplication::translate("Messages", "積載荷重");
}

QString RoomUseCaption()
{
    return QCoreApplication::translate("Messages", "室の種類");
}

QString LoadedMemberCaption()
{
    return QCoreApplication::translate("Messages", "構造計算の対象");
}

QString SnowLoadTitle()
{
    return QCoreApplication::translate("Messages", "積雪荷重");
}

QString SnowDensity()
{
    return QCoreApplication::translate("Messages", "単位荷重 ρ");
}

QString SnowDepth()
{
    return QCoreApplication::translate("Messages", "垂直積雪量 d");
}

QString RoofSlope()
{
    return QCoreApplication::translate("Messages", "屋根勾配 β");
}

QString RoofShapeFactorCaption()
{
    return QCoreApplication::translate("Messages", "屋根形状係数 μb");
}

QString SnowPressureCaption()
{
    return QCoreApplication::translate("Messages", "積雪荷重 S");
}

QString LoadingGroupTitle()
{
    return QCoreApplication::translate("Messages", "荷重ケースと組合せ");
}

QString CasesTitle()
{
    return QCoreApplication::translate("Messages", "荷重ケース");
}

QString CombinationsTitle()
{
    return QCoreApplication::translate("Messages", "組合せ");
}

QString CaseNameColumn()
{
    return QCoreApplication::translate("Messages", "名前");
}

QString CaseKindColumn()
{
    return QCoreApplication::translate("Messages", "種類");
}

QString CaseTitleColumn()
{
    return QCoreApplication::translate("Messages", "表題");
}

QString TermColumn()
{
    return QCoreApplication::translate("Messages", "長期・短期");
}

QString RegionCaption()
{
    return QCoreApplication::translate("Messages", "地域");
}

QString PatternCaption()
{
    return QCoreApplication::translate("Messages", "交互荷重");
}

QString CommandAddCase()
{
    return QCoreApplication::translate("Messages", "ケースを追加");
}

QString CommandRemoveCase()
{
    return QCoreApplication::translate("Messages", "ケースを削除");
}

QString CommandAddCombination()
{
    return QCoreApplication::translate("Messages", "組合せを追加");
}

QString CommandRemoveCombination()
{
    return QCoreApplication::translate("Messages", "組合せを削除");
}

QString CommandDefaultCombinations()
{
    return QCoreApplication::translate("Messages", "既定に戻す");
}

QString NewCombinationName()
{
    return QCoreApplication::translate("Messages", "組合せ%1");
}

QString ResultsTitle()
{
    return QCoreApplication::translate("Messages", "組合せの結果");
}

QString GoverningColumn()
{
    return QCoreApplication::translate("Messages", "支配");
}

QString GoverningCombination()
{
    return QCoreApplication::translate("Messages", "検定比が最大の組合せ");
}

QString DeflectionRatioColumn()
{
    return QCoreApplication::translate("Messages", "たわみ 検定比");
}

QString CurvesCaption()
{
    return QCoreApplication::translate("Messages", "曲線");
}

QString CurveCombination()
{
    return QCoreApplication::translate("Messages", "組合せ");
}

QString CurveEnvelope()
{
    return QCoreApplication::translate("Messages", "包絡線");
}

QString UnitOfOtherQuantity()
{
    return QCoreApplication::translate("Messages", "単位「%1」はこの欄（%2）には使えません");
}

QString UnknownUnit()
{
    return QCoreApplication::translate("Messages", "単位「%1」はこの欄（%2）の単位にありません");
}

QString GroupingComma()
{
    return QCoreApplication::translate("Messages", "桁区切りの「,」を付けずに入力して下さい");
}

QString PlateFits()
{
    return QCoreApplication::translate("Messages", "%1: %2 ≤ %3 = %4");
}

QString PlateExceeds()
{
    return QCoreApplication::translate(
        "Messages", "%1: %2 > %3 = %4、有効幅 %5 mm（%6 mm を除く）");
}

QString EffectiveSectionWorking()
{
    return QCoreApplication::translate(
        "Messages", "有効断面: A = %1 mm²、Ix = %2 mm⁴、Iy = %3 mm⁴、Zx = %4 mm³、Zy = %5 mm³");
}

QString PipeBeyondLimit()
{
    return QCoreApplication::translate("Messages",
        "鋼管の径厚比 D/t "
        "が制限値を超えています。鋼構造許容応力度設計規準は有効断面を定めていないため、検定できませ"
        "ん。");
}

QString EffectiveSectionNote()
{
    return QCoreApplication::translate("Messages",
        "幅厚比が制限値を超える板があるため、超過部分を除いた有効断面の A と Z "
        "で検定しました（鋼構造許容応力度設計規準 8）。");
}

QString LightGaugeNotApplied()
{
    return QCoreApplication::translate("Messages",
        "リップ溝形鋼（JIS G "
        "3350）には軽鋼構造の幅厚比と有効幅の規定を適用せず、鋼構造許容応力度設計規準の板要素として"
        "検討しました。");
}

QString ColumnSlendernessLimit()
{
    return QCoreApplication::translate("Messages", "令第65条により柱の有効細長比は%1以下");
}

QString MemberSlendernessLimit()
{
    return QCoreApplication::translate(
        "Messages", "令第65条により柱以外の圧縮材の有効細長比は%1以下");
}

QString CheckCompressionBending()
{
    return QCoreApplication::translate("Messages", "圧縮と曲げ");
}

QString CheckCompressionEdge()
{
    return QCoreApplication::translate("Messages", "圧縮と曲げ（引張側）");
}

QString CheckTensionBending()
{
    return QCoreApplication::translate("Messages", "引張と曲げ");
}

QString CheckTensionEdge()
{
    return QCoreApplication::translate("Messages", "引張と曲げ（圧縮側）");
}

QString CheckSlenderness()
{
    return QCoreApplication::translate("Messages", "細長比");
}

QString TorsionNotChecked()
{
    return QCoreApplication::translate("Messages",
        "荷重面がせん断中心を通らないため部材にねじりが生じますが、ねじりは検討していません。");
}

QString WebCripplingNotChecked()
{
    return QCoreApplication::translate("Messages",
        "集中荷重と支点反力を受けるウェブの局部圧縮（クリップリング）は検討していません（鋼構造許容"
        "応力度設計規準 9.5）。");
}

QString PlasticBracingNotChecked()
{
    return QCoreApplication::translate("Messages", "保有耐力横補剛は検討していません。");
}

QString SlendernessRefused()
{
    return QCoreApplication::translate("Messages", "NG");
}

QString AxialNeedsDesignStrength()
{
    return QCoreApplication::translate("Messages",
        "軸力のある部材は基準強度 F のある炭素鋼に限り検定します。材質を選ぶか、F "
        "を入力して下さい。");
}

QString BucklingLengthMissing()
{
    return QCoreApplication::translate("Messages", "座屈長さ lk を正の数で入力して下さい。");
}

QString NotMemberRole()
{
    return QCoreApplication::translate("Messages", "\"column\" でも \"other\" でもありません");
}

QString FileNotFound()
{
    return QCoreApplication::translate("Messages", "ファイルがありません。");
}

QString ReadPermissionDenied()
{
    return QCoreApplication::translate("Messages", "このファイルを読む権限がありません。");
}

QString TableCellFault()
{
    return QCoreApplication::translate("Messages", "%1 %2 %3: %4");
}

QString TableRow()
{
    return QCoreApplication::translate("Messages", "%1行目");
}

QString ResultsStale()
{
    return QCoreApplication::translate(
        "Messages", "入力が変更されました。「実行」で計算し直して下さい。");
}

QString PointPosition()
{
    return QCoreApplication::translate("Messages", "位置 x");
}

QString SelfWeightNeedsSection()
{
    return QCoreApplication::translate("Messages", "自重には JIS形鋼の断面 (section) が必要です");
}

QString SelfWeightNeedsDeadCase()
{
    return QCoreApplication::translate("Messages", "自重を入れる荷重ケース G がありません");
}

QString SelectOption()
{
    return QCoreApplication::translate(
        "Messages", "梁ファイルの梁を支える最も軽いJIS形鋼を選び、候補をJSONで出力します。");
}

QString FamiliesOption()
{
    return QCoreApplication::translate(
        "Messages", "調べるJIS形鋼の表（h-wide,h-medium,... をコンマ区切りで）。");
}

QString FamiliesValue()
{
    return QCoreApplication::translate("Messages", "表");
}

QString AxisOption()
{
    return QCoreApplication::translate("Messages", "曲げの軸（strong または weak）。");
}

QString AxisValue()
{
    return QCoreApplication::translate("Messages", "軸");
}

QString MaxDepthOption()
{
    return QCoreApplication::translate("Messages", "梁せいの上限（mm）。");
}

QString MaxRatioOption()
{
    return QCoreApplication::translate("Messages", "検定比の上限（例 0.90）。");
}

QString NumberValue()
{
    return QCoreApplication::translate("Messages", "数値");
}

QString UnknownFamily()
{
    return QCoreApplication::translate(
        "Messages", "--families: 「%1」はJIS形鋼の表の名前ではありません（%2）");
}

QString NotAxisValue()
{
    return QCoreApplication::translate(
        "Messages", "--axis: 「%1」は strong でも weak でもありません");
}

QString NotPositiveOption()
{
    return QCoreApplication::translate("Messages", "%1: 「%2」は正の数ではありません");
}

QString SelectNeedsFamilies()
{
    return QCoreApplication::translate(
        "Messages", "梁ファイルの断面がJIS形鋼ではないため、--families で表を指定して下さい。");
}

QString SelectOptionWithoutSelect()
{
    return QCoreApplication::translate("Messages",
        "--families、--axis、--max-depth、--max-ratio は --select とともに指定して下さい。");
}

QString MenuSelectSection()
{
    return QCoreApplication::translate("Messages", "断面を選定...");
}

QString SelectionTitle()
{
    return QCoreApplication::translate("Messages", "断面の選定");
}

QString SelectionFamilies()
{
    return QCoreApplication::translate("Messages", "JIS形鋼の表");
}

QString SelectionAxis()
{
    return QCoreApplication::translate("Messages", "曲げの軸");
}

QString SelectionLargestDepth()
{
    return QCoreApplication::translate("Messages", "梁せいの上限 (mm)");
}

QString SelectionLargestRatio()
{
    return QCoreApplication::translate("Messages", "検定比の上限");
}

QString SelectionMaterial()
{
    return QCoreApplication::translate("Messages", "材質");
}

QString SelectionRun()
{
    return QCoreApplication::translate("Messages", "選定");
}

QString SelectionApply()
{
    return QCoreApplication::translate("Messages", "適用");
}

QString SelectionTable()
{
    return QCoreApplication::translate("Messages", "選定の候補");
}

QString SelectionDesignation()
{
    return QCoreApplication::translate("Messages", "呼び名");
}

QString SelectionMass()
{
    return QCoreApplication::translate("Messages", "単位質量 (kg/m)");
}

QString SelectionRatio()
{
    return QCoreApplication::translate("Messages", "検定比");
}

QString SelectionGoverning()
{
    return QCoreApplication::translate("Messages", "支配する組合せ");
}

QString SelectionVerdict()
{
    return QCoreApplication::translate("Messages", "判定");
}

QString SelectionFails()
{
    return QCoreApplication::translate("Messages", "NG");
}

QString SelectionLightest()
{
    return QCoreApplication::translate("Messages", "最も軽いOKの断面: %1（%2 kg/m）");
}

QString SelectionNonePasses()
{
    return QCoreApplication::translate("Messages", "条件を満たす断面がありません。");
}

QString SelectionNoFamily()
{
    return QCoreApplication::translate("Messages", "JIS形鋼の表を一つ以上選んで下さい。");
}

QString SelectionNeedsBeam()
{
    return QCoreApplication::translate("Messages", "選定する梁がありません。");
}

QString SelectionLightestMark()
{
    return QCoreApplication::translate("Messages", "★");
}

QString SelectionApplied()
{
    return QCoreApplication::translate("Messages", "断面を %1 に変更");
}

QString PlatesOfMaterialBasis()
{
    return QCoreApplication::translate("Messages",
        "F = %1 %2（%3、板厚 %4、平12建告第2464号）\n"
        "E = %5 %2（鋼構造許容応力度設計規準）、軸力はないものとする");
}

QString PlatesAssumedBasis()
{
    return QCoreApplication::translate("Messages",
        "F = %1 %2（炭素鋼の材質が選ばれていないため SS400 等、t ≤ 40 mm、平12建告第2464号）\n"
        "E = %3 %2（鋼構造許容応力度設計規準）、軸力はないものとする");
}

QString ListFault()
{
    return QCoreApplication::translate("Messages", "%1 行目、列「%2」: %3");
}

QString ListUnknownColumn()
{
    return QCoreApplication::translate("Messages", "梁リストの列ではありません（%1）");
}

QString ListDuplicateColumn()
{
    return QCoreApplication::translate("Messages", "同じ列がもう一つあります");
}

QString ListNoHeader()
{
    return QCoreApplication::translate("Messages", "梁リストに見出しの行がありません");
}

QString ListExtraCell()
{
    return QCoreApplication::translate("Messages", "見出しのない欄に値があります");
}

QString ListUnclosedQuote()
{
    return QCoreApplication::translate("Messages", "引用符が閉じていません");
}

QString ListUnreadableBytes()
{
    return QCoreApplication::translate("Messages", "%1として読めないバイトがあります");
}

QString ListRequired()
{
    return QCoreApplication::translate("Messages", "値がありません");
}

QString ListBadSpans()
{
    return QCoreApplication::translate(
        "Messages", "「%1」はスパン（mm、「6000+6000」のように「+」で区切る）として読めません");
}

QString ListBadSupport()
{
    return QCoreApplication::translate(
        "Messages", "「%1」は支持（単純・片持・両端固定・一端固定）ではありません");
}

QString ListCantileverSpans()
{
    return QCoreApplication::translate("Messages", "片持梁のスパンは一つです");
}

QString ListBadAxis()
{
    return QCoreApplication::translate("Messages", "「%1」は軸（強・弱）ではありません");
}

QString ListNotPositive()
{
    return QCoreApplication::translate("Messages", "「%1」は0より大きい数値ではありません");
}

QString ListNegative()
{
    return QCoreApplication::translate("Messages", "「%1」は0以上の数値ではありません");
}

QString ListUnknownUse()
{
    return QCoreApplication::translate(
        "Messages", "「%1」は令第85条の表の用途ではありません（%2）");
}

QString ListNeedsWidth()
{
    return QCoreApplication::translate(
        "Messages", "面荷重（固定荷重・用途・積載荷重・積雪深）には負担幅が要ります");
}

QString ListBadPointLoads()
{
    return QCoreApplication::translate("Messages",
        "「%1」は集中荷重（「3000:20;9000:20」のように x mm:kN を「;」で区切る）として読めません");
}

QString ListPointOutside()
{
    return QCoreApplication::translate(
        "Messages", "集中荷重の位置 %1 mm が梁の範囲（0～%2 mm）の外です");
}

QString ListBadYesNo()
{
    return QCoreApplication::translate("Messages", "「%1」は有・無ではありません");
}

QString ListBadRegion()
{
    return QCoreApplication::translate("Messages", "「%1」は区域（一般・多雪）ではありません");
}

QString ListUnknownFamily()
{
    return QCoreApplication::translate("Messages", "「%1」はJIS形鋼の表の名前ではありません（%2）");
}

QString ListUnsafeMark()
{
    return QCoreApplication::translate("Messages", "「%1」はファイル名に使えません");
}

QString ListDuplicateMark()
{
    return QCoreApplication::translate("Messages", "符号「%1」は %2 行目にもあります");
}

QString ListNoSection()
{
    return QCoreApplication::translate(
        "Messages", "%1 行目「%2」: 断面が決まらないため梁ファイルを書きません");
}

QString CheckListOption()
{
    return QCoreApplication::translate(
        "Messages", "梁リスト（CSV）の梁をすべて検定し、JSON で出力します。");
}

QString ListSummaryOption()
{
    return QCoreApplication::translate("Messages",
        "検定比一覧を CSV（梁リストと同じ文字コード）に書き出します（--check-list と）。");
}

QString ListBeamsOption()
{
    return QCoreApplication::translate("Messages",
        "梁ごとの梁ファイルを、符号を名前としてフォルダーに書き出します（--check-list と）。");
}

QString FolderValue()
{
    return QCoreApplication::translate("Messages", "フォルダー");
}

QString ListOptionWithoutCheckList()
{
    return QCoreApplication::translate(
        "Messages", "--summary と --beams は --check-list と使います。");
}

QString ListBeamWithoutSection()
{
    return QCoreApplication::translate("Messages", "%1 行目「%2」: 断面が決まらないため開けません");
}

QString ListSheetsOption()
{
    return QCoreApplication::translate(
        "Messages", "検定比一覧と梁ごとの計算書を一つの PDF に書き出します（--check-list と）。");
}

QString ListSheetsWithoutCheckList()
{
    return QCoreApplication::translate("Messages", "--sheets は --check-list と使います。");
}

QString ListSheetTitle()
{
    return QCoreApplication::translate("Messages", "検定比一覧");
}

QString ListSheetHeading()
{
    return QCoreApplication::translate("Messages", "1 梁ごとの検定比");
}

QString ListSheetUnjudged()
{
    return QCoreApplication::translate(
        "Messages", "判定のない梁は、判定の欄にその理由を示し、計算書を付けません。");
}

} // namespace Messages
