#pragma once

#include <QString>

// Every message the program shows, in one place. Each translates into the language in use
// when it is called, so none may be kept across a change of language.
namespace Messages {

// The calculation and the buckling frame.
QString LoadCase();
QString Load();
QString Span();
QString Modulus();
QString SectionI();
QString SelfWeight();
// Beside the self weight: whether "実行" keeps it or works it out again.
QString SelfWeightTyped();
QString SelfWeightWorkedOut();
QString SelfWeightNeedsArea();
QString SelfWeightNeedsDensity();
QString NoJisSize();
QString EndCondition();
QString SectionArea();
QString WeakAxisMissing();
QString OutOfRange();
// %1 is λ and %2 the material's limit slenderness λp, both as shown.
QString EulerOutOfRange();

// Why there is no calculation to analyse or to put on a sheet.
QString NotCalculatedYet();
QString Cleared();
QString FileLoaded();
QString NoSheet();

// The beam analysis.
QString SectionModulusMissing();
QString StrengthMissing();
QString LimitRatioMissing();
// %1 is the span as shown.
QString PositionOutOfSpan();
// %1 is the file's name and %2 the reason.
// The shear at a point load, just left and just right of it.
QString ShearBothSides();
// Places where a largest value is reached, when there are several.
QString PlacesSeparator();
QString FigureNotSaved();
QString NotWritable();
QString VerdictPasses();
QString VerdictDeflectionFails();
QString VerdictStressFails();
QString VerdictBothFail();
// Both checks pass, but by formulas that no longer hold.
QString VerdictBeyondSmallDeflection();
QString LargeDeflection();

// The calculation sheet: why a value or a check is not there, in words.
QString SheetNoSectionModulus();
QString SheetNoStrength();
QString SheetNoLimitRatio();
QString SheetOutOfRange();
QString SheetNotSolved();
// A beam other than the one "実行" worked out by formula: of two spans or more, and any other.
QString SheetContinuousBeam();
QString SheetExactSolution();

// Why a beam cannot be solved: a part of it (the field or the cell is named beside it), or its
// supports, which let it move without bending.
QString NotFinite();
QString NotPositive();
QString OutsideBeam();
QString SupportsAtOneX();
// %1 and %2 the two supports' x.
QString SupportsTooClose();
QString LoadEndNotRight();
QString NoSupport();
QString NoVerticalSupport();
// %1 is the x of the only vertical support, as shown.
QString Pivot();

// The section dialogs.
QString Positive();
QString OuterInner();
QString Thickness();
QString Diameters();
QString WeakAxisAboveI();
QString TooLarge();
QString TooSmall();

// The load-and-span dialog.
QString TotalAndSpan();

// Files: a failure names the file (%1) and the reason (%2) on lines of their own.
QString BeamNotSavable();
QString SaveFailed();
QString LoadFailed();
QString SheetSaveFailed();
QString ReplaceFile();
QString ReplaceReadOnlyFile();
QString NotRegularFile();
// The command line has no one to ask whether a read-only file may go.
QString ReadOnlyNotReplaced();
QString FileTooLarge();
// %1 the box's caption, %2 the character, %3 its code point.
QString Unsavable();
QString TooFewFields();
QString UnclosedQuote();
QString UnreadableBytes();
QString SheetNotDrawn();
// A sheet that would lose a part of its calculation is not made: %1 names the part (the
// section's heading, or the title block).
QString SheetPartTooTall();
QString SheetNoRoom();
QString SheetTitleBlockPart();
// Under the title block: %1 the boxes whose text was cut to fit ("件名・設計条件").
QString SheetTitleShortened();
// The title block's dialog: %1 the field, %2 how many characters it holds.
QString TitleFieldFull();
QString TitleFieldCut();
// Why a file could not be written, from what the system said.
QString DiskFull();
QString FileSizeLimitReached();
QString PermissionDenied();
QString ReadOnlyFileSystem();
QString FolderMissing();
QString NoFileName();
QString NameTooLong();
QString FileBusy();
QString TooManyOpenFiles();
QString DeviceError();
QString WriteIncomplete();
// %1 is the system's own text for the error.
QString SystemError();

// The JIS section tables: %1 the table, %2 the line's number, %3 what is wrong with it.
QString TableLine();
// %1 the count the family takes, %2 the count on the line.
QString TableFieldCount();
QString TableNotPositive();
QString TableNoShape();
// %1 the designation, %2 the table that already has it.
QString TableDuplicate();

// The command line.
QString UnknownDesignation();
QString CommandLineDescription();
QString SectionOption();
QString SectionsOption();
QString DesignationValue();
QString SolveOption();
QString AtOption();
QString SheetOption();
QString SheetOutputValue();
QString SheetWithoutOutput();
QString FileValue();
QString PositionsValue();
// %1 the text given for one position, %2 the span as shown.
QString BadPosition();
QString AtWithoutSolve();
QString CombinationOption();
QString CombinationValue();
QString CombinationWithoutSolve();
// %1 the name given, %2 the beam's combinations.
QString NoSuchCombination();
QString NothingAsked();

// The beam file: a reason stands after the field it names ("loads[2].x: 梁の範囲外です").
QString BeamFileTooLarge();
// %1 is the byte offset and %2 the parser's reason.
QString NotJson();
QString NotJsonObject();
QString NotBeamFile();
// %1 is the version the file gives, %2 the newest this program reads.
QString NewerVersion();
QString NotVersion();
QString Missing();
QString NotNumber();
// A number typed beyond double range: nearer zero, or larger, than a double holds.
QString NumberTooSmall();
QString NumberTooLarge();
QString NotText();
QString NotList();
QString NotObject();
QString NotHold();
QString NotAxis();
QString NotLoadTerm();
QString NotLoadType();
QString NotBoolean();
// %1 is the text the file gives.
QString NoJisSection();
// The file's I beside its JIS section's, in mm⁴: %1 the file's, %2 the designation, %3 the axis
// (StrongAxis or WeakAxis) and %4 that axis's I.
QString IOfOtherAxis();
// A designation without its axis: %3 the strong axis's I and %4 the weak axis's.
QString IOfNeitherAxis();
QString StrongAxis();
QString WeakAxis();
// %1 is the field and %2 the reason.
QString FieldFault();

// The About dialog.
QString NoSystemInformation();

// The allowable-stress check of a member and of a column.
QString CheckBending();
QString CheckShear();
QString CheckDeflection();
QString CheckArticle1459();
QString CheckStrength();
// %1 the failing checks, each "%1 %2": the check's name and its ratio.
QString VerdictFails();
QString FailingCheck();
QString FailingCheckSeparator();
QString AllowableStressCheck();
QString StrengthCheck();
QString MomentGradientConvention();
QString Article1459Checked();
QString Article1459NotNeeded();
QString FbFlangeBraced();
QString TypedSectionNeedsFlange();
QString TypedSectionThickness();
// %1 the modulus the standard assumes.
QString SteelModulusNote();
QString StainlessNotApplied();
QString AnglePrincipalAxes();
QString AngleRestrained();
QString OverhangBracing();
// %1 the check, %2 the part of the beam it is of: "正の曲げ", "第1スパンのたわみ".
QString CheckOfPart();
QString PositiveMoment();
QString NegativeMoment();
QString LeftOverhang();
QString RightOverhang();
// %1 the span's number along the beam, from 1.
QString SpanNumber();
QString FbWeakAxis();
QString FbClosedOrSolid();
QString CheckSectionSizes();
QString DesignStrengthMissing();
QString UnbracedLengthMissing();
// %1 the most lengths a spacing may cut the beam into.
QString UnbracedLengthTooShort();
QString MomentGradientOutOfRange();
// %1 the limit slenderness in use, as shown.
QString ColumnLimitLabel();
QString LimitFromDesignStrength();
QString LimitFromJohnson();
// The fb of 告示1024, the larger of F{2/3 − (4/15)(lb/i)²/(CΛ²)} and 89000/(lb·h/Af), is the
// form of the AIJ standard as it stood in its 2002 edition: the 2005 edition
// (「鋼構造設計規準—許容応力度設計法—」) replaced fb by a new formula while the notice kept the
// old one (structure.jp, 「二つの許容曲げ応力度」), and the 2019 「鋼構造許容応力度設計規準」
// follows the 2005 edition (AIJ, 2019 symposium page).
QString SheetStandards();
// %1 長期 or 短期; %2 the largest ratio of the check.
QString MemberIsSafe();
QString MemberIsNotSafe();
// %1 the spans and overhangs listed, %2 all of them.
QString GoverningStretchesShown();
// %1 the option as typed, without its dashes.
QString UnknownOption();
QString Solving();
QString OutOfMemory();
// %1 why a beam file's allowable-stress check is left out of --solve.
QString NoCheck();
// %1 the material's name as the file or the box has it, %2 the list's entry it may mean.
QString UnknownMaterial();
QString CheckNeedsMaterial();
QString ColumnWithoutDesignStrength();
QString ColumnStainless();
QString LimitFromFracture();

// Load cases and the combinations of 建築基準法施行令第82条.
QString CombinationLong();
QString CombinationShort();
QString CombinationLongSnow();
QString CombinationShortSnow();
QString CombinationShortWind();
QString CombinationShortWindSnow();
QString CombinationShortSeismic();
// An area load's working: %1 where its pressure comes from, ending where the pressure follows;
// %2 the pressure in N/m², %3 the width in m, %4 the line load in kN/m.
QString AreaWorking();
// %1 the room's use, %2 the member of the table's column.
QString LiveLoadUse();
// %1 ρ, %2 the depth d in cm, %3 μb.
QString SnowWorking();
// %1 the rise in mm.
QString TrapezoidWorking();
// %1 the case's name.
QString UnknownCase();
QString CaseNameTaken();
QString BadSnow();
QString BadRise();
QString NotCaseKind();
QString NotRegion();
QString NotRoomUse();
QString NotLoadedMember();
QString NotDistribution();
// %1 the combination's name as given.
QString UnknownCombination();
// %1 how many spans and overhangs the beam has, %2 the most that pattern loading takes.
QString TooManyPatterns();
QString PatternNeedsSpans();
QString PatternMomentGradient();
// The analysis window's 編集 menu and its ファイル menu's last command.
QString EditMenu();
QString UndoCommand();
QString RedoCommand();
QString AddRowCommand();
QString RemoveRowCommand();
QString CopyValuesCommand();
QString CloseCommand();
// Before an edited beam is replaced or the program ends.
QString SaveChanges();
QString SaveButton();
QString DiscardButton();
QString CancelButton();
// A verdict of several combinations: %1 the governing combination, %2 its failing checks.
QString CombinationVerdict();

// The analysis window's load cases and combinations.
QString BeamTabs();
QString LoadsTab();
QString LoadCaseColumn();
QString DistributionColumn();
// %1 the pressure in kN/m².
QString KiloPressure();
// %1 ρ in N/m²/cm, %2 the depth in cm, %3 μb.
QString SnowSource();
QString CommandLiveLoad();
QString CommandSnowLoad();
QString LiveLoadTitle();
QString RoomUseCaption();
QString LoadedMemberCaption();
QString SnowLoadTitle();
QString SnowDensity();
QString SnowDepth();
QString RoofSlope();
QString RoofShapeFactorCaption();
QString SnowPressureCaption();
QString LoadingGroupTitle();
QString CasesTitle();
QString CombinationsTitle();
QString CaseNameColumn();
QString CaseKindColumn();
QString CaseTitleColumn();
QString TermColumn();
QString RegionCaption();
QString PatternCaption();
QString CommandAddCase();
QString CommandRemoveCase();
QString CommandAddCombination();
QString CommandRemoveCombination();
QString CommandDefaultCombinations();
// %1 a number that no combination's name has yet.
QString NewCombinationName();
QString ResultsTitle();
QString GoverningColumn();
QString GoverningCombination();
QString DeflectionRatioColumn();
QString CurvesCaption();
QString CurveCombination();
QString CurveEnvelope();

// Units typed with a value. %1 the unit as typed or its symbol, %2 the name of the box's quantity.
QString UnitOfOtherQuantity();
QString UnknownUnit();
QString GroupingComma();

// The width-thickness ratios of 鋼構造許容応力度設計規準 8 and the effective section. %1 the
// plate, %2 its ratio worked out, %3 the limit's formula, %4 the limit; for one beyond it %5 the
// width kept and %6 the width left out, mm.
QString PlateFits();
QString PlateExceeds();
// %1 A, %2 Ix, %3 Iy, %4 Zx, %5 Zy of the effective section.
QString EffectiveSectionWorking();
QString PipeBeyondLimit();
QString EffectiveSectionNote();
QString LightGaugeNotApplied();
// 建築基準法施行令第65条: %1 the largest effective slenderness.
QString ColumnSlendernessLimit();
QString MemberSlendernessLimit();
// The rows of an axial force with the bending (鋼構造許容応力度設計規準 6.1, 6.2) and of the
// slenderness.
QString CheckCompressionBending();
QString CheckCompressionEdge();
QString CheckTensionBending();
QString CheckTensionEdge();
QString CheckSlenderness();
QString AxialNeedsDesignStrength();
QString BucklingLengthMissing();
// A beam file's member role that is neither key.
QString NotMemberRole();
// What the check leaves to the designer.
QString TorsionNotChecked();
QString WebCripplingNotChecked();
QString PlasticBracingNotChecked();
// The verdict of a member beyond the slenderness limit of 建築基準法施行令第65条, its reason stated
// beside it.
QString SlendernessRefused();
// Why a file could not be read, from the system's error number.
QString FileNotFound();
QString ReadPermissionDenied();

// A fault of a table's cell in the analysis window. %1 the table, %2 its row as labelled (the
// row's number through TableRow, or its name), %3 the column, %4 why.
QString TableCellFault();
// %1 the row's number from 1.
QString TableRow();

// The main window's results after an input of their run changed.
QString ResultsStale();

// The analysis window's point query, naming its box in a fault of the x typed.
QString PointPosition();

// A beam file's "selfWeight": true without a JIS section, or without the case G it is in.
QString SelfWeightNeedsSection();
QString SelfWeightNeedsDeadCase();

// --select and its options; %1 the value refused.
QString SelectOption();
QString FamiliesOption();
QString FamiliesValue();
QString AxisOption();
QString AxisValue();
QString MaxDepthOption();
QString MaxRatioOption();
QString NumberValue();
QString UnknownFamily();
QString NotAxisValue();
QString NotPositiveOption();
QString SelectNeedsFamilies();
QString SelectOptionWithoutSelect();

// The analysis window's section selection.
QString MenuSelectSection();
QString SelectionTitle();
QString SelectionFamilies();
QString SelectionAxis();
QString SelectionLargestDepth();
QString SelectionLargestRatio();
QString SelectionMaterial();
QString SelectionRun();
QString SelectionApply();
QString SelectionTable();
QString SelectionDesignation();
QString SelectionMass();
QString SelectionRatio();
QString SelectionGoverning();
QString SelectionVerdict();
QString SelectionFails();

// %1 the lightest passing size, %2 its mass per metre.
QString SelectionLightest();
QString SelectionNonePasses();
QString SelectionNoFamily();
QString SelectionNeedsBeam();
QString SelectionLightestMark();

// The undo step of 「適用」; %1 the size applied.
QString SelectionApplied();
// What the JIS dialog's width-thickness ratios are worked out for, F and E on a line each, short
// enough for the dialog's width unwrapped: %1 F, %2 the unit of stresses, %3 the material, %4 the
// thickness F is read at with its unit, %5 E.
QString PlatesOfMaterialBasis();
// The same with no carbon steel of an F chosen: %1 F, %2 the unit, %3 E.
QString PlatesAssumedBasis();

// The beam list and --check-list.
// A cell of a beam list that cannot be read: %1 its line, %2 its column's header, %3 why.
QString ListFault();
// A header that names no column of a beam list; %1 the known names.
QString ListUnknownColumn();
QString ListDuplicateColumn();
QString ListNoHeader();
QString ListExtraCell();
QString ListUnclosedQuote();
// %1 the encoding.
QString ListUnreadableBytes();
QString ListRequired();
// %1 the text.
QString ListBadSpans();
QString ListBadSupport();
QString ListCantileverSpans();
QString ListBadAxis();
QString ListNotPositive();
QString ListNegative();
// %1 the text, %2 the uses of the table.
QString ListUnknownUse();
QString ListNeedsWidth();
QString ListBadPointLoads();
// %1 the position, %2 the length of the beam, mm.
QString ListPointOutside();
QString ListBadYesNo();
QString ListBadRegion();
// %1 the name, %2 the names of the tables.
QString ListUnknownFamily();
QString ListUnsafeMark();
// %1 the mark, %2 the line it stands on first.
QString ListDuplicateMark();
// A beam of the list that is left without a file: %1 its line, %2 its mark.
QString ListNoSection();
QString CheckListOption();
QString ListSummaryOption();
QString ListBeamsOption();
QString FolderValue();
QString ListOptionWithoutCheckList();
// A beam of the list that cannot be opened: %1 its line, %2 its mark.
QString ListBeamWithoutSection();

QString ListSheetsOption();
QString ListSheetsWithoutCheckList();
// The 検定比一覧 as a sheet prints it: its title, its section's heading and the note that a beam
// without a verdict has no sheet.
QString ListSheetTitle();
QString ListSheetHeading();
QString ListSheetUnjudged();

} // namespace Messages
