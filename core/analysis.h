#pragma once

#include "core/beam.h"
#include "core/checks/membercheck.h"
#include "core/checks/settings.h"
#include "core/loadcase.h"
#include "core/record.h"
#include "core/sections.h"
#include "core/units.h"

#include <QString>

#include <optional>
#include <vector>

// The beam of the last "実行" along its span: the curves, the largest values, the bending
// stress, the safety against the material's strength and the deflection limit.

// Z in mm³ as the section dialog worked it out; a typed I has no shape and so no Z.
std::optional<double> SectionModulus(const SectionResult &section);

// The span over which the deflection may not exceed (鋼構造設計規準): L/250 for a cantilever, a
// beam held by one fixed end only, and L/300 for every other beam.
double DefaultLimitRatio(const Beam &beam);

// The editable boxes of the analysis. Nothing: the default (the section's Z, the material's
// strength, DefaultLimitRatio); a text: the box as typed, an empty or bad text giving no value.
// The digits are not among them: the analysis rounds to the run's, record.input.digits, as the
// sheet does.
struct AnalysisSettings {
    std::optional<QString> sectionModulus; // read only where the section gives no Z
    std::optional<QString> strength;
    std::optional<QString> limitRatio;
    CheckSettings check; // the allowable-stress check's, as typed into its group
    // The combination the analysis shows, by name; nothing or a name not among them: the
    // governing one.
    std::optional<QString> combination;
};

// Values as boxes show them: each rounded to digits (FiniteText) or, when it cannot be shown,
// empty; once one could not, message() is the out-of-range message.
class ShownTexts {
public:
    explicit ShownTexts(qint16 digits)
        : m_digits(digits)
    {
    }
    // Values to so many significant figures instead (SignificantText), as the calculation sheet
    // writes what it works out.
    static ShownTexts significant(qint16 figures)
    {
        ShownTexts shown(figures);
        shown.m_significant = true;
        return shown;
    }

    QString operator()(double value);
    // A core value in the unit, as ShownIn shows it.
    QString operator()(double value, const Unit &unit);
    // No value is an empty text without a message: its reason is the caller's.
    QString operator()(std::optional<double> value);
    // The value while it can be shown, so that nothing is worked out from one that cannot.
    std::optional<double> kept(std::optional<double> value);

    bool outOfRange() const { return m_outOfRange; }
    QString message() const;

private:
    qint16 m_digits;
    bool m_significant = false; // m_digits counts significant figures, not decimals
    bool m_outOfRange = false;
};

// Every place a largest value is reached, x as shown in the length unit and each once, separated by
// "、": a tie such as the ±P·L/8 of a fixed-fixed beam names both. No places name first's.
QString PlacesText(const std::vector<Extreme> &places, const Extreme &first, ShownTexts &shown,
    const Unit &length = CoreUnit(Quantity::Length));

// Every formula here is of small-deflection theory, which takes the slope as small beside 1.
// Beyond a deflection of L/10 that no longer holds: for a cantilever with an end load, linear
// theory already lies about 1 % above the exact elastica there (Bisshopp & Drucker, Quarterly of
// Applied Mathematics 3 (1945) 272). A deflection that is not finite lies beyond too.
inline constexpr double SmallDeflectionSpans = 10; // the n of L/n
bool BeyondSmallDeflection(double deflection, double span);

// Every value as a number, nothing where it cannot be had, and as the text a box shows.
struct AnalysisTexts {
    QString shear; // Vmax, N
    QString moment; // Mmax, N·mm
    QString momentPosition; // x of Mmax, mm; every place of a tie, separated by "、"
    QString slope; // |θ| max of the tangent, °
    QString slopePosition; // x of |θ| max, mm; every place of a tie
    QString sectionModulus; // Z, mm³; as typed when typed
    QString stress; // σmax, N/mm²
    QString strength; // N/mm²; as typed when typed
    QString safety;
    QString limitRatio; // the n of L/n; as typed when typed
    QString allowableDeflection; // mm
    // "OK", or "NG" naming the failing checks; empty while one is missing, and never a plain
    // "OK" beyond small deflection
    QString verdict;
};

// One case solved alone, or for pattern loading the live loads of one case on one stretch.
struct CasePart {
    QString loadCase;
    int stretch = -1; // the stretch of a pattern's part, -1 for the whole case
    std::optional<BeamSolution> solution;
};

// One combination as checked. With pattern loading the live loads of each stretch are on or off
// in every pattern, and the check takes the worst pattern at every x: the moments, the shear and
// each stretch's deflection of the envelope.
struct CombinationResult {
    Combination combination;
    bool judgesDeflection = false; // long-term G+P: the deflection limits and 告示1459 apply
    int patternStretches = 0; // the stretches whose live loads are on or off in its patterns
    std::vector<Reaction> reactions; // of the full load
    // The full load's; with patterns the moment and shear are the worst of every pattern.
    BeamExtremes extremes;
    BeamCheck member;
    double ratio = 0; // the largest ratio of rows; 0 without a check
    QString governingRow; // its name
};

// The largest and smallest of every combination and pattern at each sample point.
struct CurveEnvelope {
    std::vector<BeamPoint> upper, lower;
    BeamExtremes extremes; // the largest magnitudes of every combination
};

struct BeamAnalysis {
    QString message; // why a value is missing (the first reason); empty when all are there
    std::optional<BeamSolution> solution; // nothing: the beam could not be solved
    std::vector<BeamPoint> curve; // samples from x = 0 to L, for drawing
    // Drawn beside curve where not empty: the smallest values of an envelope, whose largest are
    // curve (CurvesOf).
    std::vector<BeamPoint> lowerCurve;
    BeamExtremes extremes;
    double slopeDegrees = 0; // the largest |θ| of the tangent, °
    std::optional<double> sectionModulus;
    std::optional<double> stress; // |Mmax| / Z
    std::optional<double> strength;
    std::optional<double> safety; // strength / σmax; nothing for an unstressed beam
    std::optional<double> limitRatio;
    std::optional<double> allowableDeflection; // L / ratio
    std::optional<bool> deflectionPasses; // |Ymax| ≤ allowable
    std::optional<bool> stressPasses; // σmax ≤ strength
    bool outOfRange = false; // a value was left out because it cannot be shown
    bool largeDeflection = false; // BeyondSmallDeflection of Ymax
    qint16 digits = 0; // the run's
    CheckSettings check; // the allowable-stress check's settings, as the window has them
    // The member check, computed once for the window, the sheet and the command line to read;
    // its message says why there is none.
    BeamCheck member;
    AnalysisTexts texts;

    CaseLoads loading; // the beam's cases and loads
    std::vector<CasePart> parts; // solved once per edit
    std::vector<CombinationResult> combinations;
    int governing = -1; // the combination of the largest ratio
    int shown = -1; // the combination the top-level values are of
    CurveEnvelope envelope; // of every combination; empty for one alone
    QString patternMessage; // why pattern loading was not applied; empty otherwise
};

// The solution of one combination with the live loads of the pattern's stretches on.
std::optional<BeamSolution> CombinationSolution(
    const BeamAnalysis &analysis, const Combination &combination, unsigned pattern = ~0u);

// What the curves draw: the combination shown, one case alone, or the envelope of every
// combination.
struct CurveChoice {
    enum class Kind { Combination, Case, Envelope } kind = Kind::Combination;
    QString loadCase; // of Case
};

// The analysis as its curves draw it: the solution, the curves, the extremes and the digits, for
// a case its own curve and extremes, for the envelope its largest values as curve and its
// smallest as lowerCurve. The envelope of a beam of one combination is that combination.
BeamAnalysis CurvesOf(const BeamAnalysis &analysis, const CurveChoice &choice);

// At most this many stretches (spans and overhangs) take pattern loading, one bit each of a
// pattern.
inline constexpr int MostPatternStretches = 32;

// The samples drawn along the span.
inline constexpr int CurvePoints = 401;

// The beam solved is the record's: the one "実行" calculated, or the one the analysis window edits.
BeamAnalysis AnalyseBeam(const CalculationRecord &record, const AnalysisSettings &settings);

// The checks of a solved analysis again with other settings; the beam and its curves stay.
void CheckBeam(
    BeamAnalysis &analysis, const CalculationRecord &record, const AnalysisSettings &settings);

// The four values at one x, as texts in the units given.
struct PointQuery {
    QString message; // a bad x, or a value out of range; the texts concerned are then empty
    QString deflection; // y(x), length
    QString slope; // θ(x), °
    QString shear; // V(x), force; at a point load both sides, "左 V⁻ / 右 V⁺"
    QString moment; // M(x), moment
};

// The four at x (mm), which must lie on the span.
PointQuery PointTexts(const BeamSolution &solution, double x, qint16 digits, const UnitSet &units);

// An empty x asks for nothing and gives no message; any other text must be a length in 0…L, read
// in the length unit unless it names its own ("3 m"); a text that is no length says why.
PointQuery QueryPoint(const BeamAnalysis &analysis, const QString &x, const UnitSet &units);
// The same for an x read already, mm.
PointQuery QueryPoint(const BeamAnalysis &analysis, double x, const UnitSet &units);
