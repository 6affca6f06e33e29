#pragma once

#include "core/beam.h"

#include <QString>

#include <cstddef>
#include <optional>

// Every text a person reads on the sheet, from one table: its Japanese source, marked for the
// translation in context "Sheet", and SheetLabel gives it in the language in use.
enum class SheetText {
    Width,
    Height,
    Thickness,
    Diameter,
    Radius,
    OuterDiameter,
    InnerDiameter,
    NeutralAxisShearArea,
    SelfWeight,
    RatioOf,
    Conditions,
    SpanL,
    Material,
    ModulusE,
    SupportsAndLoads,
    SpringHolds,
    SupportAt,
    LoadsInLoadTable,
    LoadNumber,
    NoLoads,
    BeamToScale,
    Reactions,
    SupportReaction,
    SupportMoment,
    ReactionsFullLive,
    DeflectionAndForces,
    MaximumDeflection,
    MaximumSlopeTangent,
    MaximumShear,
    MaximumMoment,
    LargestOfCombinations,
    Envelope,
    UniformLoadOf,
    PointLoadOf,
    LoadCaseKind,
    TotalLoad,
    DensityRho,
    SelfWeightS,
    SelfWeightIncluded,
    SelfWeightExcluded,
    LoadDiagram,
    SectionDiagram,
    Section,
    SecondMomentI,
    BeamSection,
    Standard,
    DimensionOf,
    AreaA,
    MassPerLength,
    RadiusIx,
    RadiusIy,
    RadiusIv,
    SecondMomentIx,
    SecondMomentIy,
    ModulusZx,
    ModulusZy,
    SecondMomentIu,
    SecondMomentIv,
    BendingAxis,
    StrongAxis,
    WeakAxis,
    ModulusZ,
    MinimumSecondMoment,
    ContourProperties,
    SectionToScale,
    Deflection,
    DeflectionByLoad,
    DeflectionBySelfWeight,
    SelfWeightLeftOut,
    MaximumSlopeChord,
    LargestSlope,
    LargestSlopeAt,
    LoadTable,
    LoadCaseNamed,
    AreaLoadOf,
    AreaLoadWorking,
    Combinations,
    PatternStretches,
    LargestRatio,
    Governing,
    GoverningMark,
    PatternApplied,
    PatternRefused,
    NoPatternStretches,
    NoPattern,
    GovernsChecks,
    Conclusion,
    GoverningCombination,
    Verdict,
    BeamIsSafe,
    BeamIsNotSafe,
    PositiveMoment,
    NegativeMoment,
    PositiveRatio,
    NegativeRatio,
    BracedLength,
    FromTo,
    GradientC,
    ToFreeEnd,
    RadiusI,
    TeeSection,
    SlendernessLbI,
    LimitSlendernessLambda,
    FlangeArea,
    Fb1,
    Fb2,
    AllowableBending,
    LargerForm,
    ElasticForm,
    BendingStress,
    LengthOf,
    DeflectionOf,
    DeflectionDirections,
    DeflectionRatioOf,
    DepthRatioOf,
    Article1459Applies,
    Article1459NotNeeded,
    Article1459RatioOf,
    ShortTerm,
    LongTerm,
    LoadTerm,
    DesignStrength,
    Typed,
    Notice2464,
    AllowableTension,
    AllowableShear,
    ShearArea,
    ShearStress,
    ShearRatio,
    DeflectionJudged,
    StressAndVerdict,
    MaximumStress,
    MaterialStrength,
    SafetyFactor,
    DeflectionLimit,
    AllowableDeflection,
    Buckling,
    EndCondition,
    EndCoefficient,
    BucklingLength,
    SlendernessLambda,
    ProofStrength,
    StandardMinimum,
    LimitSlendernessOf,
    FixedLimit,
    BucklingLoad,
    BucklingStress,
    EulerApplies,
    SafetyNu,
    AllowableCompressionLong,
    AllowableCompressionShort,
    AxialLong,
    AxialShort,
    FigureNumber,
    ListSeparator,
    TermSeparator,
    Pin,
    Roller,
    Fixed,
    Spring,
    RotationHeld,
    Free,
    SheetTitle,
    MemberCheckTitle,
    Program,
    ResultFile,
    Subject,
    MemberMark,
    Use,
    SupportConditions,
    DesignConditions,
    Made,
    Designer,
    Checker,
    Approver,
    PlateModulus,
    PlateStandard,
    WidthThickness,
    PlateFits,
    PlateExceeds,
    EffectiveFromContour,
    EffectiveArea,
    EffectiveSecondMomentIx,
    EffectiveSecondMomentIy,
    EffectiveModulusZx,
    EffectiveModulusZy,
    AxialForce,
    CompressiveStress,
    TensileStress,
    BucklingLengthX,
    BucklingLengthY,
    AllowableCompression,
    AxialInteraction,
    SlendernessLimitOf,
    AllowanceRefused,
    WorkedInCore, // the last
};
QString SheetLabel(SheetText text);

// How the figures drawn on the sheet (the beam and its curves) write their values, and how the
// sheet names the parts of a beam. The rows take the units chosen (SheetContents).

// A unit a figure writes a value in, from the N and mm the beam uses.
struct SheetUnit {
    QString worked; // the unit the value is worked out in
    QString shown; // the sheet's
    qint16 decimals; // the shown value is the worked one over 10 to this

    double shownValue(double worked) const;
};

// A power of ten's exponent as superscript digits: "³", "⁻⁶".
QString SuperscriptText(int power);

// The figures' units, as Japanese calculation sheets write them: forces in kN, moments in kN·m,
// section properties in cm⁴ and cm³. Lengths, stresses and angles stay in mm,
// N/mm² and °.
namespace SheetUnits {
inline const SheetUnit Force {QStringLiteral("N"), QStringLiteral("kN"), 3};
inline const SheetUnit ForcePerLength {QStringLiteral("N/mm"), QStringLiteral("kN/m"), 0};
inline const SheetUnit Moment {QStringLiteral("N·mm"), QStringLiteral("kN·m"), 6};
inline const SheetUnit RotationalStiffness {
    QStringLiteral("N·mm/rad"), QStringLiteral("kN·m/rad"), 6};
inline const SheetUnit SecondMoment {QStringLiteral("mm⁴"), QStringLiteral("cm⁴"), 4};
inline const SheetUnit SectionModulus {QStringLiteral("mm³"), QStringLiteral("cm³"), 3};

// The sheet's unit for a value worked out in unit: one of the above, or unit itself.
SheetUnit For(const QString &unit);
} // namespace SheetUnits

// Every value the sheet works out stands to this many significant figures, the most the JIS
// tables of sections print their properties to (JIS G 3192 for H-200×100×5.5×8: A 26.67 cm²,
// Ix 1810 cm⁴, as assets/jis/h-narrow.csv cites); a ratio to so many decimals.
inline constexpr qint16 SheetFigures = 4;
inline constexpr qint16 SheetRatioDecimals = 3;

// A value worked out, in the unit's shown form, to SheetFigures; nothing when it cannot be shown.
std::optional<QString> SheetComputedText(double worked, const SheetUnit &unit);

// A value as typed, in the unit's shown form with every digit it was typed with: 20000 N as
// "20"; nothing for one that is not finite.
std::optional<QString> SheetTypedText(double worked, const SheetUnit &unit);

// What a support is called on the sheet and drawn as. A beam in bending has no horizontal
// restraint to speak of; as practice draws a beam that stands, the first fixed end or, without
// one, the first pinned support takes it, and every other pinned support is a roller.
enum class SupportKind {
    Pin,
    Roller,
    Fixed,
    Spring, // either movement held by a spring
    Rotation, // the rotation held, the vertical free
    Free, // neither held
};

SupportKind SupportKindOf(const Beam &beam, std::size_t index);

// "ピン", "ローラー", "固定", "ばね", "回転拘束", "自由".
QString SupportKindText(SupportKind kind);
