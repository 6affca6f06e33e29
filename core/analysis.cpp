#include "core/analysis.h"

#include "core/checks/beamcheck.h"
#include "core/constants.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <cmath>

namespace {

// A box's text as a value that a ratio may divide by.
std::optional<double> Positive(const QString &text)
{
    const std::optional<double> value = NumberText::toNumber(text);
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

// One editable box: the default while it was not typed into, otherwise what it says, shown as
// typed.
struct Setting {
    std::optional<double> value;
    QString typed; // empty for the default or a bad text
};

Setting SettingOf(const std::optional<QString> &typed, std::optional<double> fallback)
{
    if (!typed)
        return {fallback, {}};
    const std::optional<double> value = Positive(*typed);
    return {value, value ? typed->trimmed() : QString()};
}

// A pass beyond small deflection cannot be trusted; a failure stands, as the formulas fail the
// beam already.
QString VerdictOf(bool deflectionPasses, bool stressPasses, bool largeDeflection)
{
    if (deflectionPasses && stressPasses)
        return largeDeflection ? Messages::VerdictBeyondSmallDeflection : Messages::VerdictPasses;
    if (!deflectionPasses && !stressPasses)
        return Messages::VerdictBothFail;
    return deflectionPasses ? Messages::VerdictStressFails : Messages::VerdictDeflectionFails;
}

} // namespace

QString ShownTexts::operator()(double value)
{
    const std::optional<QString> text
        = m_significant ? SignificantText(value, m_digits) : FiniteText(value, m_digits);
    m_outOfRange = m_outOfRange || !text;
    return text.value_or(QString());
}

QString ShownTexts::operator()(std::optional<double> value)
{
    return value ? (*this)(*value) : QString();
}

std::optional<double> ShownTexts::kept(std::optional<double> value)
{
    return value && !(*this)(*value).isEmpty() ? value : std::nullopt;
}

QString ShownTexts::message() const
{
    return m_outOfRange ? Messages::OutOfRange : QString();
}

bool BeyondSmallDeflection(double deflection, double span)
{
    return !(std::abs(deflection) <= span / SmallDeflectionSpans);
}

std::optional<double> SectionModulus(const SectionResult &section)
{
    return section.Z;
}

double DefaultLimitRatio(const Beam &beam)
{
    const bool cantilever = beam.supports.size() == 1
        && beam.supports.front().vertical.hold == Hold::Fixed
        && beam.supports.front().rotation.hold == Hold::Fixed;
    return cantilever ? 250 : 300;
}

QString PlacesText(const std::vector<Extreme> &places, const Extreme &first, ShownTexts &shown)
{
    QStringList texts;
    for (const Extreme &place : places.empty() ? std::vector<Extreme> {first} : places) {
        const QString text = shown(place.x);
        if (!texts.contains(text))
            texts << text;
    }
    return texts.join(Messages::PlacesSeparator);
}

BeamAnalysis AnalyseBeam(const CalculationRecord &record, const AnalysisSettings &settings)
{
    BeamAnalysis a;
    a.digits = record.input.digits;
    a.solution = Solve(record.beam);
    if (!a.solution) {
        a.message = Messages::OutOfRange;
        return a;
    }
    a.curve = Sample(*a.solution, CurvePoints);
    a.extremes = FindExtremes(*a.solution);
    a.slopeDegrees = std::abs(Degrees(a.extremes.slope.value));
    CheckBeam(a, record, settings);
    return a;
}

void CheckBeam(BeamAnalysis &a, const CalculationRecord &record, const AnalysisSettings &settings)
{
    // Nothing of the earlier settings stays.
    a.check = settings.check;
    a.message.clear();
    a.sectionModulus = a.stress = a.strength = a.safety = a.limitRatio = a.allowableDeflection
        = std::nullopt;
    a.deflectionPasses = a.stressPasses = std::nullopt;

    ShownTexts shown(a.digits);
    AnalysisTexts &t = a.texts;
    const BeamExtremes &e = a.extremes;
    t = {shown(e.shear.value), shown(e.moment.value), PlacesText(e.places.moment, e.moment, shown),
        shown(a.slopeDegrees), PlacesText(e.places.slope, e.slope, shown), {}, {}, {}, {}, {}, {},
        {}};

    const std::optional<double> shapeModulus
        = record.section ? SectionModulus(*record.section) : std::nullopt;
    const Setting z = shapeModulus ? Setting {shapeModulus, {}}
                                   : SettingOf(settings.sectionModulus, std::nullopt);
    const Setting strength = SettingOf(settings.strength,
        record.material ? std::optional(record.material->guaranteedStrength) : std::nullopt);
    const Setting ratio = SettingOf(settings.limitRatio, DefaultLimitRatio(record.beam));
    // A typed entry stands as typed; the others are shown rounded.
    const auto text = [&shown](const Setting &setting) {
        return setting.typed.isEmpty() ? shown(setting.value) : setting.typed;
    };
    a.sectionModulus = shown.kept(z.value);
    a.strength = shown.kept(strength.value);
    a.limitRatio = shown.kept(ratio.value);
    t.sectionModulus = text(z);
    t.strength = text(strength);
    t.limitRatio = text(ratio);

    const std::optional<double> moment = shown.kept(std::abs(a.extremes.moment.value));
    const std::optional<double> deflection = shown.kept(a.extremes.deflection.value);
    if (a.sectionModulus && moment)
        a.stress = shown.kept(*moment / *a.sectionModulus);
    if (a.stress && a.strength) {
        a.stressPasses = *a.stress <= *a.strength;
        if (*a.stress > 0)
            a.safety = shown.kept(*a.strength / *a.stress);
    }
    if (a.limitRatio) {
        a.allowableDeflection = shown.kept(a.solution->beam().span / *a.limitRatio);
        if (a.allowableDeflection && deflection)
            a.deflectionPasses = std::abs(*deflection) <= *a.allowableDeflection;
    }
    a.largeDeflection = BeyondSmallDeflection(a.extremes.deflection.value, a.solution->beam().span);
    t.stress = shown(a.stress);
    t.safety = shown(a.safety);
    t.allowableDeflection = shown(a.allowableDeflection);
    if (a.deflectionPasses && a.stressPasses)
        t.verdict = VerdictOf(*a.deflectionPasses, *a.stressPasses, a.largeDeflection);

    a.outOfRange = shown.outOfRange();
    if (a.outOfRange)
        a.message = shown.message();
    else if (!a.sectionModulus)
        a.message = Messages::SectionModulusMissing;
    else if (!a.strength)
        a.message = Messages::StrengthMissing;
    else if (!a.limitRatio)
        a.message = Messages::LimitRatioMissing;

    // The deflection limit typed for the beam as a whole holds for the check too, unless the
    // check has its own.
    CheckSettings check = settings.check;
    if (!check.limitRatio && ratio.value && !ratio.typed.isEmpty())
        check.limitRatio = ratio.value;
    a.member = MemberCheckOf(a,
        record.section ? MemberSectionOf(*record.section, check) : MemberSectionOf({}, check),
        record.material, check);
    // a name the list does not hold gives no material: the check says so rather than vanish
    if (!record.material && !record.materialText.trimmed().isEmpty() && !check.F)
        a.member.check.message = Messages::UnknownMaterial.arg(
            record.materialText.trimmed(), MaterialLike(record.materialText).text);
}

PointQuery PointTexts(const BeamSolution &solution, double x, qint16 digits)
{
    const BeamPoint point = solution.at(x);
    ShownTexts shown(digits);
    PointQuery query {{}, shown(point.deflection), shown(Degrees(point.slope)), shown(point.shear),
        shown(point.moment)};
    // At a point load V jumps: both sides, as they differ when shown.
    const QString left = shown(solution.shearFromLeft(x));
    if (!left.isEmpty() && !query.shear.isEmpty() && left != query.shear)
        query.shear = Messages::ShearBothSides.arg(left, query.shear);
    query.message = shown.message();
    return query;
}

PointQuery QueryPoint(const BeamAnalysis &analysis, const QString &x)
{
    if (!analysis.solution || x.trimmed().isEmpty())
        return {};
    const double span = analysis.solution->beam().span;
    const std::optional<double> position = NumberText::toNumber(x);
    if (!position || !(*position >= 0 && *position <= span))
        return {
            Messages::PositionOutOfSpan.arg(RoundedText(span, analysis.digits)), {}, {}, {}, {}};
    return PointTexts(*analysis.solution, *position, analysis.digits);
}
