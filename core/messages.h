#pragma once

#include <QString>

// Every message the program shows, in one place.
namespace Messages {

// The calculation and the buckling frame.
inline const QString LoadCase = QStringLiteral("荷重の種類を選択して下さい。");
inline const QString Load = QStringLiteral("荷重に半角数値を入力して下さい。");
inline const QString Span = QStringLiteral("スパンに0より大きい半角数値を入力して下さい。");
inline const QString Modulus = QStringLiteral("縦弾性係数に0より大きい半角数値を入力して下さい。");
inline const QString SectionI = QStringLiteral(
    "断面二次モーメントが設定されていません。「条件入力」で断面を設定して下さい。");
inline const QString SelfWeight = QStringLiteral("自重に半角数値を入力して下さい。");
// Beside the self weight: whether "実行" keeps it or works it out again.
inline const QString SelfWeightTyped = QStringLiteral("入力値");
inline const QString SelfWeightWorkedOut = QStringLiteral("計算値");
inline const QString SelfWeightNeedsArea
    = QStringLiteral("断面積が分からないため、自重を計算できません。「条件入力」で断面積 A "
                     "を入力するか、自重を入力して下さい。");
inline const QString SelfWeightNeedsDensity = QStringLiteral(
    "材質が分からないため、自重を計算できません。材質を一覧から選ぶか、自重を入力して下さい。");
inline const QString NoJisSize = QStringLiteral("形鋼の寸法を一覧から選択して下さい。");
inline const QString EndCondition = QStringLiteral("末端条件を選択して下さい。");
inline const QString SectionArea
    = QStringLiteral("断面積が設定されていません。「条件入力」で断面の形状を設定して下さい。");
inline const QString WeakAxisMissing = QStringLiteral(
    "弱軸の断面二次モーメント Imin "
    "が分かりません。「条件入力」で断面を設定して下さい（直接入力では Imin を入力します）。");
inline const QString OutOfRange
    = QStringLiteral("計算結果が数値の範囲を超えました。入力値を確かめて下さい。");
// %1 is λ and %2 the material's limit slenderness λp, both as shown.
inline const QString EulerOutOfRange
    = QStringLiteral("細長比 λ = %1, λp = %2 以下のため、オイラーの式は適用範囲外です。");

// Why there is no calculation to analyse or to put on a sheet.
inline const QString NotCalculatedYet
    = QStringLiteral("「実行」で計算すると、その梁を表示します。");
inline const QString Cleared = QStringLiteral("オールクリアで計算結果が消去されました。");
inline const QString FileLoaded
    = QStringLiteral("結果ファイルを読み込みました。「実行」で計算すると、その梁を表示します。");
inline const QString NoSheet = QStringLiteral("計算書を作るには、先に「実行」で計算して下さい。");

// The beam analysis.
inline const QString SectionModulusMissing
    = QStringLiteral("断面係数 Z に0より大きい半角数値を入力して下さい。");
inline const QString StrengthMissing
    = QStringLiteral("材料の強さに0より大きい半角数値を入力して下さい。");
inline const QString LimitRatioMissing
    = QStringLiteral("たわみ制限 L/ に0より大きい半角数値を入力して下さい。");
// %1 is the span as shown.
inline const QString PositionOutOfSpan
    = QStringLiteral("位置 x に0から%1までの半角数値を入力して下さい。");
// %1 is the file's name and %2 the reason.
// The shear at a point load, just left and just right of it.
inline const QString ShearBothSides = QStringLiteral("左 %1 / 右 %2");
// Places where a largest value is reached, when there are several.
inline const QString PlacesSeparator = QStringLiteral("、");
inline const QString FigureNotSaved = QStringLiteral("%1 に図を保存できませんでした。\n%2");
inline const QString NotWritable = QStringLiteral("書き込めません。");
inline const QString VerdictPasses = QStringLiteral("OK");
inline const QString VerdictDeflectionFails = QStringLiteral("NG（たわみ）");
inline const QString VerdictStressFails = QStringLiteral("NG（応力）");
inline const QString VerdictBothFail = QStringLiteral("NG（たわみ・応力）");
// Both checks pass, but by formulas that no longer hold.
inline const QString VerdictBeyondSmallDeflection = QStringLiteral("判定不可（微小変形の範囲外）");
inline const QString LargeDeflection = QStringLiteral(
    "最大たわみがスパンの1/10を超えています。計算式の前提である微小変形理論は成り立ちません。");

// The calculation sheet: why a value or a check is not there, in words.
inline const QString SheetNoSectionModulus
    = QStringLiteral("断面係数が不明のため、応力は計算していません。");
inline const QString SheetNoStrength
    = QStringLiteral("材料の強さが不明のため、安全率と応力の判定は出していません。");
inline const QString SheetNoLimitRatio
    = QStringLiteral("たわみ制限が不明のため、許容たわみとたわみの判定は出していません。");
inline const QString SheetOutOfRange
    = QStringLiteral("数値の範囲を超えた計算結果は記載していません。");
inline const QString SheetNotSolved = QStringLiteral(
    "梁の計算結果が数値の範囲を超えたため、断面力・応力と曲線は記載していません。");
// A beam other than the one "実行" worked out by formula: of two spans or more, and any other.
inline const QString SheetContinuousBeam
    = QStringLiteral("連続梁のため、応力と変形は弾性解析による。");
inline const QString SheetExactSolution = QStringLiteral("応力と変形は弾性解析による。");

// Why a beam cannot be solved: a part of it (the field or the cell is named beside it), or its
// supports, which let it move without bending.
inline const QString NotFinite = QStringLiteral("有限の数値ではありません");
inline const QString NotPositive = QStringLiteral("0より大きい数値ではありません");
inline const QString OutsideBeam = QStringLiteral("梁の範囲外です");
inline const QString SupportsAtOneX = QStringLiteral("ほかの支点と同じ位置です");
// %1 and %2 the two supports' x.
inline const QString SupportsTooClose
    = QStringLiteral("支点が近すぎるため、正しく解けません（x = %1 と %2）");
inline const QString LoadEndNotRight = QStringLiteral("終点が始点より右にありません");
inline const QString NoSupport
    = QStringLiteral("支点がないため、梁は曲がらずに動きます。支点を加えて下さい。");
inline const QString NoVerticalSupport = QStringLiteral(
    "鉛直方向を支える支点がないため、梁は曲がらずに上下に動きます。鉛直を固定かばねにして下さい。");
// %1 is the x of the only vertical support, as shown.
inline const QString Pivot
    = QStringLiteral("鉛直方向の支えが x = %1 の一か所だけで回転が自由なため、"
                     "梁は曲がらずに回ります。支点か回転の拘束を加えて下さい。");

// The section dialogs.
inline const QString Positive = QStringLiteral("0より大きい半角数値を入力して下さい。");
inline const QString OuterInner = QStringLiteral("外寸を内寸より大きい値で入力して下さい。");
inline const QString Thickness = QStringLiteral("厚さが幅又は高さを越えています。");
inline const QString Diameters = QStringLiteral("内径が外径を越えています。");
inline const QString WeakAxisAboveI
    = QStringLiteral("弱軸の断面二次モーメント Imin は I 以下の値で入力して下さい。");
inline const QString TooLarge = QStringLiteral("寸法が大きすぎて断面性能を計算できません。");
inline const QString TooSmall = QStringLiteral("寸法が小さすぎて断面性能を計算できません。");

// The load-and-span dialog.
inline const QString TotalAndSpan
    = QStringLiteral("総荷重とスパンに0より大きい半角数値を入力して下さい。");

// Files: a failure names the file (%1) and the reason (%2) on lines of their own.
inline const QString BeamNotSavable = QStringLiteral("この梁は保存できません。\n%1");
inline const QString SaveFailed = QStringLiteral("ファイルを保存できませんでした。\n%1\n%2");
inline const QString LoadFailed = QStringLiteral("ファイルを読み込めませんでした。\n%1\n%2");
inline const QString SheetSaveFailed = QStringLiteral("計算書を保存できませんでした。\n%1\n%2");
inline const QString ReplaceFile = QStringLiteral("%1 は既に存在します。\n置き換えますか?");
inline const QString ReplaceReadOnlyFile
    = QStringLiteral("%1 は読み取り専用です。\n置き換えますか?");
inline const QString NotRegularFile = QStringLiteral("通常のファイルではありません。");
// The command line has no one to ask whether a read-only file may go.
inline const QString ReadOnlyNotReplaced
    = QStringLiteral("読み取り専用のファイルのため置き換えません。");
inline const QString FileTooLarge
    = QStringLiteral("結果ファイルとしては大きすぎます（%1バイトを超えています）。");
// %1 the box's caption, %2 the character, %3 its code point.
inline const QString Unsavable
    = QStringLiteral("「%1」の文字「%2」(%3)はShift_JISで保存できません。");
inline const QString TooFewFields = QStringLiteral("ファイルの項目が%1個に足りません（%2個）。");
inline const QString UnclosedQuote
    = QStringLiteral("ファイルが%1番目の項目の引用符の途中で終わっています。");
inline const QString UnreadableBytes
    = QStringLiteral("ファイルの%1番目の項目に%2として読めないバイトがあります。");
inline const QString SheetNotDrawn = QStringLiteral("計算書を描けませんでした。");
// A sheet that would lose a part of its calculation is not made: %1 names the part (the
// section's heading, or the title block).
inline const QString SheetPartTooTall
    = QStringLiteral("「%1」が1ページに収まらないため、計算書を作れません。");
inline const QString SheetNoRoom
    = QStringLiteral("用紙が小さく、本文を書く余白が残らないため、計算書を作れません。");
inline const QString SheetTitleBlockPart = QStringLiteral("表題欄");
// Under the title block: %1 the boxes whose text was cut to fit ("件名・設計条件").
inline const QString SheetTitleShortened
    = QStringLiteral("欄に収まらないため、%1の末尾を「…」で省略しています。");
// The title block's dialog: %1 the field, %2 how many characters it holds.
inline const QString TitleFieldFull = QStringLiteral("「%1」は%2文字までです。");
inline const QString TitleFieldCut
    = QStringLiteral("「%1」は%2文字までのため、その後ろを省きました。");
// Why a file could not be written, from what the system said.
inline const QString DiskFull = QStringLiteral("ディスクの空き容量が足りません。");
inline const QString FileSizeLimitReached
    = QStringLiteral("ファイルの大きさの上限に達したため、最後まで書き込めません。");
inline const QString PermissionDenied = QStringLiteral("この場所に書き込む権限がありません。");
inline const QString ReadOnlyFileSystem
    = QStringLiteral("読み取り専用のドライブ（ファイルシステム）には書き込めません。");
inline const QString FolderMissing = QStringLiteral("保存先のフォルダーがありません。");
inline const QString NoFileName = QStringLiteral("ファイル名がありません。");
inline const QString NameTooLong = QStringLiteral("ファイル名又はフォルダー名が長すぎます。");
inline const QString FileBusy = QStringLiteral("ファイルが他のプログラムで使用中です。");
inline const QString TooManyOpenFiles = QStringLiteral("開いているファイルが多すぎます。");
inline const QString DeviceError = QStringLiteral("ディスクの読み書きに失敗しました。");
inline const QString WriteIncomplete = QStringLiteral("ファイルを最後まで書き込めませんでした。");
// %1 is the system's own text for the error.
inline const QString SystemError = QStringLiteral("書き込めませんでした（%1）。");

// The JIS section tables: %1 the table, %2 the line's number, %3 what is wrong with it.
inline const QString TableLine = QStringLiteral("%1 の%2行目: %3");
// %1 the count the family takes, %2 the count on the line.
inline const QString TableFieldCount = QStringLiteral("寸法が%1個ではありません（%2個）。");
inline const QString TableNotPositive
    = QStringLiteral("「%1」は0より大きい半角数値ではありません。");
inline const QString TableNoShape = QStringLiteral("この寸法では断面の形になりません。");
// %1 the designation, %2 the table that already has it.
inline const QString TableDuplicate = QStringLiteral("%1 は %2 に既にあります。");

// The command line.
inline const QString UnknownDesignation = QStringLiteral("JIS形鋼の表に「%1」はありません。");
inline const QString CommandLineDescription
    = QStringLiteral("JIS形鋼の断面性能を、断面の輪郭から求めて JSON（mm 単位）で出力します。");
inline const QString SectionOption
    = QStringLiteral("呼び名の断面性能を出力します（例: H-200x100x5.5x8。× は x でも可）。");
inline const QString SectionsOption
    = QStringLiteral("表にある呼び名を 1 行に 1 つずつ出力します。");
inline const QString DesignationValue = QStringLiteral("呼び名");
inline const QString SolveOption = QStringLiteral(
    "梁のファイルを解き、反力・最大値・--at の位置での値を JSON（mm, N 単位）で出力します。");
inline const QString AtOption
    = QStringLiteral("--solve で値を求める位置 x（mm、カンマ区切り。例: 0,1500,4000）。");
inline const QString SheetOption
    = QStringLiteral("梁のファイルの計算書を、位置引数に指定した PDF ファイルに書き出します。");
inline const QString SheetOutputValue = QStringLiteral("出力.pdf");
inline const QString SheetWithoutOutput
    = QStringLiteral("--sheet には書き出す PDF ファイルを 1 つ指定して下さい。");
inline const QString FileValue = QStringLiteral("ファイル");
inline const QString PositionsValue = QStringLiteral("位置");
// %1 the text given for one position, %2 the span as shown.
inline const QString BadPosition
    = QStringLiteral("--at: 「%1」は 0〜%2 mm の半角数値ではありません。");
inline const QString AtWithoutSolve = QStringLiteral("--at は --solve とともに指定して下さい。");
inline const QString CombinationOption = QStringLiteral(
    "--solve で最上位に出力する荷重の組合せの名前（既定: 検定比の最も大きい組合せ）。");
inline const QString CombinationValue = QStringLiteral("組合せ");
inline const QString CombinationWithoutSolve
    = QStringLiteral("--combination は --solve とともに指定して下さい。");
// %1 the name given, %2 the beam's combinations.
inline const QString NoSuchCombination
    = QStringLiteral("--combination: 荷重の組合せ「%1」はありません（あるのは %2）。");
inline const QString NothingAsked
    = QStringLiteral("--section、--sections、--solve か --sheet を指定して下さい。");

// The beam file: a reason stands after the field it names ("loads[2].x: 梁の範囲外です").
inline const QString BeamFileTooLarge
    = QStringLiteral("梁のファイルとしては大きすぎます（%1バイトを超えています）。");
// %1 is the byte offset and %2 the parser's reason.
inline const QString NotJson = QStringLiteral("JSONとして読めません（%1バイト目付近: %2）。");
inline const QString NotJsonObject = QStringLiteral("JSONのオブジェクトではありません。");
inline const QString NotBeamFile = QStringLiteral("SORVEKの梁のファイルではありません");
// %1 is the version the file gives, %2 the newest this program reads.
inline const QString NewerVersion
    = QStringLiteral("版 %1 は読めません（読めるのは版 %2 までです）");
inline const QString NotVersion = QStringLiteral("1以上の整数ではありません");
inline const QString Missing = QStringLiteral("ありません");
inline const QString NotNumber = QStringLiteral("数値ではありません");
// A number typed beyond double range: nearer zero, or larger, than a double holds.
inline const QString NumberTooSmall = QStringLiteral("数値が小さすぎます");
inline const QString NumberTooLarge = QStringLiteral("数値が大きすぎます");
inline const QString NotText = QStringLiteral("文字列ではありません");
inline const QString NotList = QStringLiteral("配列ではありません");
inline const QString NotObject = QStringLiteral("オブジェクトではありません");
inline const QString NotHold
    = QStringLiteral("\"fixed\"、\"free\" またはばねの剛性の数値ではありません");
inline const QString NotAxis = QStringLiteral("\"strong\" でも \"weak\" でもありません");
inline const QString NotLoadTerm = QStringLiteral("\"long\" でも \"short\" でもありません");
inline const QString NotLoadType
    = QStringLiteral("\"point\"、\"moment\"、\"distributed\" のどれでもありません");
inline const QString NotBoolean = QStringLiteral("true でも false でもありません");
// %1 is the text the file gives.
inline const QString NoJisSection = QStringLiteral("「%1」に一致するJIS形鋼がありません");
// The file's I beside its JIS section's, in mm⁴: %1 the file's, %2 the designation, %3 the axis
// (StrongAxis or WeakAxis) and %4 that axis's I.
inline const QString IOfOtherAxis = QStringLiteral("%1 mm⁴ は %2 の%3の I %4 mm⁴ と一致しません");
// A designation without its axis: %3 the strong axis's I and %4 the weak axis's.
inline const QString IOfNeitherAxis
    = QStringLiteral("%1 mm⁴ は %2 の強軸の I %3 mm⁴ とも弱軸の I %4 mm⁴ とも一致しません");
inline const QString StrongAxis = QStringLiteral("強軸");
inline const QString WeakAxis = QStringLiteral("弱軸");
// %1 is the field and %2 the reason.
inline const QString FieldFault = QStringLiteral("%1: %2");

// The About dialog.
inline const QString NoSystemInformation = QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません");

// The allowable-stress check of a member and of a column.
inline const QString CheckBending = QStringLiteral("曲げ");
inline const QString CheckShear = QStringLiteral("せん断");
inline const QString CheckDeflection = QStringLiteral("たわみ");
inline const QString CheckArticle1459 = QStringLiteral("告示1459");
inline const QString CheckStrength = QStringLiteral("曲げ（材料強度）");
// %1 the failing checks, each "%1 %2": the check's name and its ratio.
inline const QString VerdictFails = QStringLiteral("NG（%1）");
inline const QString FailingCheck = QStringLiteral("%1 %2");
inline const QString FailingCheckSeparator = QStringLiteral("・");
inline const QString AllowableStressCheck = QStringLiteral("断面検定（許容応力度）");
inline const QString StrengthCheck
    = QStringLiteral("材料強度に対する照査（許容応力度による検定ではありません）");
inline const QString MomentGradientConvention = QStringLiteral(
    "C = 1.75 + 1.05(M2/M1) + 0.3(M2/M1)² ≦ 2.3。M1, M2 は横補剛区間端の曲げモーメント"
    "（|M1| ≧ |M2|）、M2/M1 は複曲率で正、単曲率で負。区間内に端部より大きな曲げモーメントが"
    "あるときは C = 1。");
inline const QString Article1459Checked
    = QStringLiteral("D/L ≦ 1/15：告示1459により δ/L ≦ 1/250 を検定");
inline const QString Article1459NotNeeded = QStringLiteral("D/L > 1/15：告示1459の検定は不要");
inline const QString FbFlangeBraced
    = QStringLiteral("圧縮フランジが連続して拘束されているため fb = ft としました。");
inline const QString TypedSectionNeedsFlange = QStringLiteral(
    "直接入力の断面は圧縮フランジが分からないため、曲げを検定できません。梁せい h、"
    "圧縮フランジの断面積 Af とそのT形断面の i を入力するか、「圧縮フランジは連続して拘束」を"
    "選んで下さい。");
inline const QString TypedSectionThickness
    = QStringLiteral("板厚の入力が無いため、F は板厚 40 mm 以下の値としました。");
// %1 the modulus the standard assumes.
inline const QString SteelModulusNote
    = QStringLiteral("鋼構造設計規準は E = %1 N/mm² を用います（この梁の E はこれと異なります）。");
inline const QString StainlessNotApplied
    = QStringLiteral("ステンレス鋼の許容応力度の規定は組み込んでいないため、許容応力度による"
                     "検定は行わず、材料の強さに対して検討しました。");
inline const QString AnglePrincipalAxes = QStringLiteral(
    "山形鋼は主軸まわりに分解し、σ = M(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) の断面全周の最大値を"
    "曲げ応力度とし、たわみは荷重方向と直交方向の合成としました。");
inline const QString AngleRestrained
    = QStringLiteral("横方向拘束ありのため、山形鋼を幾何軸まわりに検定しました。");
inline const QString OverhangBracing
    = QStringLiteral("片持梁・張出し部の lb と C は設計者が定めるものです（自由端までの区間は "
                     "C = 1）。上フランジに載る荷重は横座屈モーメントを下げます。");
// %1 the check, %2 the part of the beam it is of: "正の曲げ", "第1スパンのたわみ".
inline const QString CheckOfPart = QStringLiteral("%2の%1");
inline const QString PositiveMoment = QStringLiteral("正");
inline const QString NegativeMoment = QStringLiteral("負");
inline const QString LeftOverhang = QStringLiteral("左張出し");
inline const QString RightOverhang = QStringLiteral("右張出し");
// %1 the span's number along the beam, from 1.
inline const QString SpanNumber = QStringLiteral("第%1スパン");
inline const QString FbWeakAxis = QStringLiteral("弱軸まわりの曲げのため fb = ft としました。");
inline const QString FbClosedOrSolid
    = QStringLiteral("横座屈の生じない断面のため fb = ft としました。");
inline const QString CheckSectionSizes
    = QStringLiteral("断面の寸法が検定に使えません。断面を設定し直して下さい。");
inline const QString DesignStrengthMissing
    = QStringLiteral("基準強度 F に0より大きい半角数値を入力して下さい。");
inline const QString UnbracedLengthMissing
    = QStringLiteral("横補剛間隔 lb に0より大きい半角数値を入力して下さい。");
// %1 the most lengths a spacing may cut the beam into.
inline const QString UnbracedLengthTooShort
    = QStringLiteral("横補剛間隔 lb は梁の長さの1/%1以上として下さい。");
inline const QString MomentGradientOutOfRange
    = QStringLiteral("補正係数 C に1以上2.3以下の半角数値を入力して下さい。");
// %1 the limit slenderness in use, as shown.
inline const QString ColumnLimitLabel = QStringLiteral(">%1");
inline const QString LimitFromDesignStrength
    = QStringLiteral("Λ = 1500/√(F/1.5)（平13国交告第1024号）");
inline const QString LimitFromJohnson
    = QStringLiteral("λp = π√(2E/σ0.2)（ジョンソンの放物線式との接点）");
// The fb of 告示1024, the larger of F{2/3 − (4/15)(lb/i)²/(CΛ²)} and 89000/(lb·h/Af), is the
// form of the AIJ standard as it stood in its 2002 edition: the 2005 edition
// (「鋼構造設計規準—許容応力度設計法—」) replaced fb by a new formula while the notice kept the
// old one (structure.jp, 「二つの許容曲げ応力度」), and the 2019 「鋼構造許容応力度設計規準」
// follows the 2005 edition (AIJ, 2019 symposium page).
inline const QString SheetStandards
    = QStringLiteral("準拠: 建築基準法施行令, 平12建告第2464号, 平13国交告第1024号, "
                     "平12建告第1459号, 日本建築学会「鋼構造設計規準」2002年版");
// %1 長期 or 短期; %2 the largest ratio of the check.
inline const QString MemberIsSafe = QStringLiteral(
    "以上より、本部材は%1荷重に対して安全である。%1荷重時の検定比 %2 ≤ 1.0 のため OK");
inline const QString MemberIsNotSafe = QStringLiteral(
    "以上より、本部材は%1荷重に対して安全でない。%1荷重時の検定比 %2 > 1.0 のため NG");
// %1 the spans and overhangs listed, %2 all of them.
inline const QString GoverningStretchesShown = QStringLiteral(
    "スパンと張出し %2 のうち、検定比の大きい %1 を示しています（すべては計算書と --solve に）。");
// %1 the option as typed, without its dashes.
inline const QString UnknownOption = QStringLiteral("知らないオプションです: --%1");
inline const QString Solving = QStringLiteral("計算しています…");
inline const QString OutOfMemory = QStringLiteral("メモリが足りないため計算できません。");
// %1 why a beam file's allowable-stress check is left out of --solve.
inline const QString NoCheck = QStringLiteral("check: %1");
// %1 the material's name as the file or the box has it, %2 the list's entry it may mean.
inline const QString UnknownMaterial = QStringLiteral("「%1」は材質の一覧にありません（例: %2）");
inline const QString CheckNeedsMaterial
    = QStringLiteral("材質を一覧から選ぶか、基準強度 F を入力して下さい。");
inline const QString ColumnWithoutDesignStrength = QStringLiteral(
    "基準強度 F の無い材質のため、許容圧縮応力度 fc と許容軸力 Na は求めていません。");
inline const QString ColumnStainless = QStringLiteral(
    "ステンレス鋼の許容圧縮応力度の規定は組み込んでいないため、許容圧縮応力度 fc と"
    "許容軸力 Na は求めていません。");
inline const QString LimitFromFracture = QStringLiteral("λp = π√(E/σB)（破壊まで線形弾性）");

// Load cases and the combinations of 建築基準法施行令第82条.
inline const QString CombinationLong = QStringLiteral("長期");
inline const QString CombinationShort = QStringLiteral("短期");
inline const QString CombinationLongSnow = QStringLiteral("長期（積雪）");
inline const QString CombinationShortSnow = QStringLiteral("短期（積雪）");
inline const QString CombinationShortWind = QStringLiteral("短期（暴風）");
inline const QString CombinationShortWindSnow = QStringLiteral("短期（暴風・積雪）");
inline const QString CombinationShortSeismic = QStringLiteral("短期（地震）");
// An area load's working: %1 where its pressure comes from, ending where the pressure follows;
// %2 the pressure in N/m², %3 the width in m, %4 the line load in kN/m.
inline const QString AreaWorking = QStringLiteral("%1%2 N/m² × 負担幅 %3 m = %4 kN/m");
// %1 the room's use, %2 the member of the table's column.
inline const QString LiveLoadUse = QStringLiteral("%1（%2）");
// %1 ρ, %2 the depth d in cm, %3 μb.
inline const QString SnowWorking = QStringLiteral("%1 N/m²/cm × %2 cm × μb %3 = ");
// %1 the rise in mm.
inline const QString TrapezoidWorking = QStringLiteral("（亀甲、立上り %1 mm）");
// %1 the case's name.
inline const QString UnknownCase = QStringLiteral("荷重ケース「%1」がありません");
inline const QString CaseNameTaken = QStringLiteral("荷重ケース「%1」が二つあります");
inline const QString BadSnow = QStringLiteral(
    "積雪の単位荷重は0より大きく、深さは0以上、屋根勾配は0°から90°までの数値にして下さい");
inline const QString BadRise = QStringLiteral("立上りは0から荷重の長さの半分までです");
inline const QString NotCaseKind = QStringLiteral(
    "\"dead\"、\"live\"、\"snow\"、\"wind\"、\"seismic\"、\"other\" のどれでもありません");
inline const QString NotRegion = QStringLiteral("\"general\" でも \"heavySnow\" でもありません");
inline const QString NotRoomUse = QStringLiteral("令第85条の表の室の種類ではありません");
inline const QString NotLoadedMember
    = QStringLiteral("\"floor\"、\"girder\"、\"seismic\" のどれでもありません");
inline const QString NotDistribution
    = QStringLiteral("\"uniform\" でも \"trapezoid\" でもありません");
// %1 the combination's name as given.
inline const QString UnknownCombination = QStringLiteral("荷重の組合せ「%1」がありません");
// %1 how many spans and overhangs the beam has, %2 the most that pattern loading takes.
inline const QString TooManyPatterns = QStringLiteral(
    "交互荷重はスパンと張出しが合わせて%2までの梁に用います（この梁は%1）。積載荷重はすべての"
    "スパンに載せて検定しました。");
inline const QString PatternNeedsSpans = QStringLiteral(
    "交互荷重は二つ以上のスパンか張出しがある梁に用います。積載荷重は梁全体に載せて検定しました。");
inline const QString PatternMomentGradient = QStringLiteral(
    "交互荷重では、横座屈の補正係数 C を荷重の並べ方ごとに求めず、安全側の C = 1 としました。");
// The analysis window's 編集 menu and its ファイル menu's last command.
inline const QString EditMenu = QStringLiteral("編集 (&E)");
inline const QString UndoCommand = QStringLiteral("元に戻す");
inline const QString RedoCommand = QStringLiteral("やり直し");
inline const QString AddRowCommand = QStringLiteral("行を追加");
inline const QString RemoveRowCommand = QStringLiteral("行を削除");
inline const QString CopyValuesCommand = QStringLiteral("値をコピー");
inline const QString CloseCommand = QStringLiteral("閉じる");
// Before an edited beam is replaced or the program ends.
inline const QString SaveChanges = QStringLiteral("変更を保存しますか?");
inline const QString SaveButton = QStringLiteral("保存");
inline const QString DiscardButton = QStringLiteral("破棄");
inline const QString CancelButton = QStringLiteral("キャンセル");
// A verdict of several combinations: %1 the governing combination, %2 its failing checks.
inline const QString CombinationVerdict = QStringLiteral("%1%2");

// The analysis window's load cases and combinations.
inline const QString BeamTabs = QStringLiteral("表の切替");
inline const QString LoadsTab = QStringLiteral("支点と荷重");
inline const QString LoadCaseColumn = QStringLiteral("荷重ケース");
inline const QString PressureColumn = QStringLiteral("面圧 (N/m²)");
inline const QString WidthColumn = QStringLiteral("負担幅 (mm)");
inline const QString DistributionColumn = QStringLiteral("分布");
inline const QString RiseColumn = QStringLiteral("立上り (mm)");
// %1 the pressure in kN/m².
inline const QString KiloPressure = QStringLiteral("%1 kN/m²");
// %1 ρ in N/m²/cm, %2 the depth in cm, %3 μb.
inline const QString SnowSource = QStringLiteral("積雪 ρ %1 N/m²/cm × d %2 cm × μb %3");
inline const QString CommandLiveLoad = QStringLiteral("積載荷重...");
inline const QString CommandSnowLoad = QStringLiteral("積雪荷重...");
// %1 the table, %2 the row, %3 the column, %4 why.
inline const QString CellFault = QStringLiteral("%1 %2 の%3: %4");
inline const QString LiveLoadTitle = QStringLiteral("積載荷重");
inline const QString RoomUseCaption = QStringLiteral("室の種類");
inline const QString LoadedMemberCaption = QStringLiteral("構造計算の対象");
inline const QString SnowLoadTitle = QStringLiteral("積雪荷重");
inline const QString SnowDensity = QStringLiteral("単位荷重 ρ");
inline const QString SnowDepth = QStringLiteral("垂直積雪量 d");
inline const QString RoofSlope = QStringLiteral("屋根勾配 β");
inline const QString RoofShapeFactorCaption = QStringLiteral("屋根形状係数 μb");
inline const QString SnowPressureCaption = QStringLiteral("積雪荷重 S");
inline const QString LoadingGroupTitle = QStringLiteral("荷重ケースと組合せ");
inline const QString CasesTitle = QStringLiteral("荷重ケース");
inline const QString CombinationsTitle = QStringLiteral("組合せ");
inline const QString CaseNameColumn = QStringLiteral("名前");
inline const QString CaseKindColumn = QStringLiteral("種類");
inline const QString CaseTitleColumn = QStringLiteral("表題");
inline const QString TermColumn = QStringLiteral("長期・短期");
inline const QString RegionCaption = QStringLiteral("地域");
inline const QString PatternCaption = QStringLiteral("交互荷重");
inline const QString CommandAddCase = QStringLiteral("ケースを追加");
inline const QString CommandRemoveCase = QStringLiteral("ケースを削除");
inline const QString CommandAddCombination = QStringLiteral("組合せを追加");
inline const QString CommandRemoveCombination = QStringLiteral("組合せを削除");
inline const QString CommandDefaultCombinations = QStringLiteral("既定に戻す");
// %1 a number that no combination's name has yet.
inline const QString NewCombinationName = QStringLiteral("組合せ%1");
inline const QString ResultsTitle = QStringLiteral("組合せの結果");
inline const QString GoverningColumn = QStringLiteral("支配");
inline const QString GoverningCombination = QStringLiteral("検定比が最大の組合せ");
inline const QString DeflectionRatioColumn = QStringLiteral("たわみ 検定比");
inline const QString CurvesCaption = QStringLiteral("曲線");
inline const QString CurveCombination = QStringLiteral("組合せ");
inline const QString CurveEnvelope = QStringLiteral("包絡線");

} // namespace Messages
