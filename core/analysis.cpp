#include "core/analysis.h"

#include "core/checks/beamcheck.h"
#include "core/checks/spans.h"
#include "core/choices.h"
#include "core/constants.h"
#include "core/messages.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <list>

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
        return largeDeflection ? Messages::VerdictBeyondSmallDeflection()
                               : Messages::VerdictPasses();
    if (!deflectionPasses && !stressPasses)
        return Messages::VerdictBothFail();
    return deflectionPasses ? Messages::VerdictStressFails() : Messages::VerdictDeflectionFails();
}

} // namespace

QString ShownTexts::operator()(double value)
{
    const std::optional<QString> text
        = m_significant ? SignificantText(value, m_digits) : FiniteText(value, m_digits);
    m_outOfRange = m_outOfRange || !text;
    return text.value_or(QString());
}

QString ShownTexts::operator()(double value, const Unit &unit)
{
    return (*this)(FromCore(value, unit));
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
    return m_outOfRange ? Messages::OutOfRange() : QString();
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

QString PlacesText(
    const std::vector<Extreme> &places, const Extreme &first, ShownTexts &shown, const Unit &length)
{
    QStringList texts;
    for (const Extreme &place : places.empty() ? std::vector<Extreme> {first} : places) {
        const QString text = shown(place.x, length);
        if (!texts.contains(text))
            texts << text;
    }
    return texts.join(Messages::PlacesSeparator());
}

namespace {

// The stretch a load at x is on: the last that starts at or before it.
std::size_t StretchAt(const std::vector<Stretch> &stretches, double x)
{
    std::size_t i = 0;
    while (i + 1 < stretches.size() && stretches[i + 1].from <= x)
        ++i;
    return i;
}

// The line loads of each stretch, a distributed load across a support cut there, one part on
// each side.
std::vector<std::vector<Load>> ByStretch(
    const std::vector<Load> &loads, const std::vector<Stretch> &stretches)
{
    std::vector<std::vector<Load>> parts(stretches.size());
    for (const Load &load : loads) {
        const auto *d = std::get_if<DistributedLoad>(&load);
        if (!d) {
            const double x = std::holds_alternative<PointLoad>(load)
                ? std::get<PointLoad>(load).position
                : std::get<MomentLoad>(load).position;
            parts[StretchAt(stretches, x)].push_back(load);
            continue;
        }
        const auto intensity = [d](double x) {
            return d->start + (d->end - d->start) * (x - d->from) / (d->to - d->from);
        };
        for (std::size_t i = StretchAt(stretches, d->from); i < stretches.size(); ++i) {
            const double from = std::max(d->from, stretches[i].from);
            const double to = i + 1 < stretches.size() ? std::min(d->to, stretches[i].to) : d->to;
            if (to > from)
                parts[i].push_back(DistributedLoad {from, to, intensity(from), intensity(to)});
            if (to >= d->to)
                break;
        }
    }
    return parts;
}

// Each case solved alone, its live loads stretch by stretch where the patterns ask for it; a
// beam with no load at all is its bare frame, solved to nothing.
bool SolveParts(BeamAnalysis &a, const Beam &frame)
{
    const CaseLoads &loading = a.loading;
    const std::vector<Stretch> stretches = StretchesOf(frame);
    std::vector<std::pair<QString, std::vector<std::vector<Load>>>> live;
    std::vector<std::pair<QString, std::vector<Load>>> whole;
    // one bit of a pattern for each stretch
    const bool patterned = loading.pattern && stretches.size() > 1
        && stretches.size() <= std::size_t(MostPatternStretches);
    if (loading.pattern && !patterned)
        a.patternMessage = stretches.size() > 1
            ? Messages::TooManyPatterns().arg(stretches.size()).arg(MostPatternStretches)
            : Messages::PatternNeedsSpans();
    for (const LoadCase &c : loading.cases) {
        std::vector<Load> lines;
        for (const DesignLoad &load : loading.loads) {
            if (load.loadCase == c.name) {
                const std::vector<Load> more = LineLoadsOf(load);
                lines.insert(lines.end(), more.begin(), more.end());
            }
        }
        if (lines.empty())
            continue;
        if (patterned && c.kind == CaseKind::Live)
            live.emplace_back(c.name, ByStretch(lines, stretches));
        else
            whole.emplace_back(c.name, std::move(lines));
    }
    const auto solve = [&frame](const std::vector<Load> &loads) {
        Beam beam = frame;
        beam.loads = loads;
        return Solve(beam);
    };
    for (const auto &[name, lines] : whole)
        a.parts.push_back({name, -1, solve(lines)});
    for (const auto &[name, byStretch] : live) {
        for (std::size_t i = 0; i < byStretch.size(); ++i) {
            if (!byStretch[i].empty())
                a.parts.push_back({name, int(i), solve(byStretch[i])});
        }
    }
    if (a.parts.empty())
        a.parts.push_back({DeadCaseName, -1, solve({})});
    return std::ranges::all_of(a.parts, [](const CasePart &p) { return p.solution.has_value(); });
}

// The stretches whose live loads a combination can put on or off.
unsigned PatternStretches(const BeamAnalysis &a, const Combination &combination)
{
    unsigned stretches = 0;
    for (const CasePart &part : a.parts) {
        if (part.stretch >= 0 && combination.factorOf(part.loadCase) != 0)
            stretches |= 1u << unsigned(part.stretch);
    }
    return stretches;
}

// The one of larger magnitude, the first where they tie.
void TakeLarger(Extreme &extreme, std::vector<Extreme> &places, const Extreme &other,
    const std::vector<Extreme> &otherPlaces)
{
    if (std::abs(other.value) > std::abs(extreme.value)) {
        extreme = other;
        places = otherPlaces;
    }
}

void TakeLarger(BeamExtremes &e, const BeamExtremes &other)
{
    TakeLarger(e.deflection, e.places.deflection, other.deflection, other.places.deflection);
    TakeLarger(e.slope, e.places.slope, other.slope, other.places.slope);
    TakeLarger(e.shear, e.places.shear, other.shear, other.places.shear);
    TakeLarger(e.moment, e.places.moment, other.moment, other.places.moment);
}

void Widen(CurveEnvelope &envelope, const std::vector<BeamPoint> &samples)
{
    if (envelope.upper.empty()) {
        envelope.upper = envelope.lower = samples;
        return;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        BeamPoint &u = envelope.upper[i], &l = envelope.lower[i];
        const BeamPoint &p = samples[i];
        u = {p.x, std::max(u.deflection, p.deflection), std::max(u.slope, p.slope),
            std::max(u.shear, p.shear), std::max(u.moment, p.moment)};
        l = {p.x, std::min(l.deflection, p.deflection), std::min(l.slope, p.slope),
            std::min(l.shear, p.shear), std::min(l.moment, p.moment)};
    }
}

// The live loads of a combination on each of the stretches, each stretch's alone, and the
// rest of its loads.
struct Patterned {
    std::optional<BeamSolution> base;
    std::vector<const BeamSolution *> parts; // a case's own part, or one of summed
    std::list<BeamSolution> summed; // where it takes several cases or a factor

    // Every live load on: the combination as a whole.
    BeamSolution full() const
    {
        std::vector<std::pair<double, const BeamSolution *>> terms {{1, &*base}};
        for (const BeamSolution *part : parts)
            terms.emplace_back(1, part);
        return Superpose(terms);
    }
};

Patterned PatternParts(const BeamAnalysis &a, const Combination &combination, unsigned stretches)
{
    Patterned p {CombinationSolution(a, combination, ~stretches), {}, {}};
    for (unsigned s = 0; s < 32; ++s) {
        if (!(stretches >> s & 1u))
            continue;
        std::vector<std::pair<double, const BeamSolution *>> terms;
        for (const CasePart &part : a.parts) {
            const double factor = combination.factorOf(part.loadCase);
            if (part.stretch == int(s) && factor != 0)
                terms.emplace_back(factor, &*part.solution);
        }
        if (terms.size() == 1 && terms.front().first == 1) {
            p.parts.push_back(terms.front().second);
        } else {
            p.summed.push_back(Superpose(terms));
            p.parts.push_back(&p.summed.back());
        }
    }
    return p;
}

// The demands at their worst of every pattern at every x: each sign's moments on the envelope of
// that sign, the largest |V| of either envelope, and each stretch's deflection from its chord at
// its worst where the deflection is judged (the full load's otherwise, for the record). C is 1
// wherever it would come from the moments: each pattern has its own, and 1 lies on the safe side
// of all of them.
BeamDemands PatternDemands(const Patterned &p, const BeamSolution &full, CheckSettings settings,
    bool judgesDeflection, Extreme &shear)
{
    const std::vector<const BeamSolution *> &parts = p.parts;
    const BeamSolution &base = *p.base;
    const double span = base.beam().span;
    if (settings.momentGradient) {
        settings.momentGradient = false;
        settings.C = 1;
    }
    BeamDemands d;
    shear = {};
    // M's largest and smallest, then V's
    const std::vector<BeamSolution> forces
        = Envelopes(base, parts, std::array {EnvelopeOf::Moment, EnvelopeOf::Shear}, 0, span);
    for (const std::size_t i : {0u, 1u}) {
        const MomentSign sign = i == 0 ? MomentSign::Positive : MomentSign::Negative;
        const std::vector<MomentDemand> more = MomentDemands(forces[i], settings, sign);
        d.moments.insert(d.moments.end(), more.begin(), more.end());
        const Extreme v = FindExtremes(forces[2 + i], true).shear;
        if (std::abs(v.value) > std::abs(shear.value))
            shear = v;
    }
    d.shear = shear.value;
    if (!judgesDeflection) {
        d.deflections = StretchDeflections(full);
        return d;
    }
    for (const Stretch &stretch : StretchesOf(base.beam())) {
        std::vector<Line> lines {StretchLine(base, stretch)};
        for (const BeamSolution *part : parts)
            lines.push_back(StretchLine(*part, stretch));
        Extreme worst {stretch.from, 0};
        for (const BeamSolution &envelope : Envelopes(base, parts,
                 std::array {EnvelopeOf::Deflection}, stretch.from, stretch.to, lines)) {
            const Extreme e = LargestDeflectionFrom(envelope, stretch.from, stretch.to, 0, 0, 0);
            if (std::abs(e.value) > std::abs(worst.value))
                worst = e;
        }
        d.deflections.push_back({stretch, worst});
    }
    return d;
}

// The largest and smallest of the base with any of the parts at each sample point.
void WidenByParts(CurveEnvelope &envelope, const Patterned &p)
{
    std::vector<BeamPoint> upper = Sample(*p.base, CurvePoints), lower = upper;
    for (const BeamSolution *part : p.parts) {
        const std::vector<BeamPoint> samples = Sample(*part, CurvePoints);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const BeamPoint &q = samples[i];
            BeamPoint &u = upper[i], &l = lower[i];
            u.deflection += std::max(q.deflection, 0.0);
            u.slope += std::max(q.slope, 0.0);
            u.shear += std::max(q.shear, 0.0);
            u.moment += std::max(q.moment, 0.0);
            l.deflection += std::min(q.deflection, 0.0);
            l.slope += std::min(q.slope, 0.0);
            l.shear += std::min(q.shear, 0.0);
            l.moment += std::min(q.moment, 0.0);
        }
    }
    Widen(envelope, upper);
    Widen(envelope, lower);
}

double LargestRatio(const QList<CheckRow> &rows, QString *name = nullptr)
{
    double largest = 0;
    for (const CheckRow &row : rows) {
        if (row.ratio > largest) {
            largest = row.ratio;
            if (name)
                *name = row.name;
        }
    }
    return largest;
}

} // namespace

std::optional<BeamSolution> CombinationSolution(
    const BeamAnalysis &analysis, const Combination &combination, unsigned pattern)
{
    if (analysis.parts.empty() || !analysis.parts.front().solution)
        return std::nullopt;
    std::vector<std::pair<double, const BeamSolution *>> terms;
    for (const CasePart &part : analysis.parts) {
        const double factor = combination.factorOf(part.loadCase);
        const bool on = part.stretch < 0 || (pattern >> unsigned(part.stretch) & 1u);
        if (factor != 0 && on && part.solution)
            terms.emplace_back(factor, &*part.solution);
    }
    if (terms.empty()) // nothing of it loads the beam
        terms.emplace_back(0, &*analysis.parts.front().solution);
    return Superpose(terms);
}

BeamAnalysis CurvesOf(const BeamAnalysis &analysis, const CurveChoice &choice)
{
    BeamAnalysis drawn;
    drawn.digits = analysis.digits;
    drawn.solution = analysis.solution;
    drawn.curve = analysis.curve;
    drawn.extremes = analysis.extremes;
    if (!analysis.solution)
        return drawn;
    if (choice.kind == CurveChoice::Kind::Case) {
        // every part of the case, each stretch of a pattern's live loads among them
        drawn.solution = CombinationSolution(
            analysis, Combination {{}, LoadTerm::Long, {{choice.loadCase, 1}}});
        drawn.curve = Sample(*drawn.solution, CurvePoints);
        drawn.extremes = FindExtremes(*drawn.solution);
    } else if (choice.kind == CurveChoice::Kind::Envelope && !analysis.envelope.upper.empty()) {
        drawn.curve = analysis.envelope.upper;
        drawn.lowerCurve = analysis.envelope.lower;
        drawn.extremes = analysis.envelope.extremes;
    }
    return drawn;
}

BeamAnalysis AnalyseBeam(const CalculationRecord &record, const AnalysisSettings &settings)
{
    BeamAnalysis a;
    a.digits = record.input.digits;
    a.loading = LoadingOfRecord(record);
    Beam frame = record.beam;
    frame.loads.clear();
    if (!SolveParts(a, frame)) {
        a.parts.clear();
        a.message = Messages::OutOfRange();
        return a;
    }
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
    a.combinations.clear();
    a.envelope = {};
    if (a.parts.empty()) {
        a.message = Messages::OutOfRange();
        a.member = {};
        a.member.check.message = Messages::SheetNotSolved();
        return;
    }

    const std::optional<double> shapeModulus
        = record.section ? SectionModulus(*record.section) : std::nullopt;
    const Setting z = shapeModulus ? Setting {shapeModulus, {}}
                                   : SettingOf(settings.sectionModulus, std::nullopt);
    const Setting ratio = SettingOf(settings.limitRatio, DefaultLimitRatio(record.beam));
    // The deflection limit typed for the beam as a whole holds for the check too, unless the
    // check has its own.
    CheckSettings check = settings.check;
    if (!check.limitRatio && ratio.value && !ratio.typed.isEmpty())
        check.limitRatio = ratio.value;
    const MemberSection section
        = record.section ? MemberSectionOf(*record.section, check) : MemberSectionOf({}, check);

    const std::vector<Combination> combinations = CombinationsOf(a.loading, check.term);
    const bool several = combinations.size() > 1;
    for (const Combination &combination : combinations) {
        CombinationResult r;
        r.combination = combination;
        r.judgesDeflection = JudgesDeflection(combination, a.loading.cases);
        CheckSettings termed = check;
        termed.term = combination.term;
        const unsigned stretches = PatternStretches(a, combination);
        const std::optional<Patterned> patterned
            = stretches ? std::optional(PatternParts(a, combination, stretches)) : std::nullopt;
        const std::optional<BeamSolution> full
            = patterned ? patterned->full() : CombinationSolution(a, combination);
        r.reactions = full->reactions();
        r.extremes = FindExtremes(*full);
        const double axialForce = AxialForceOf(a.loading, combination);
        if (!patterned) {
            r.member = MemberCheckOf(*full, r.extremes.shear.value, z.value, section,
                record.material, termed, r.judgesDeflection, axialForce);
            Widen(a.envelope, Sample(*full, CurvePoints));
        } else {
            r.patternStretches = int(patterned->parts.size());
            Extreme shear;
            BeamDemands demands
                = PatternDemands(*patterned, *full, termed, r.judgesDeflection, shear);
            // an axial force stands whole in every pattern: its loads are not on one stretch
            demands.axialForce = axialForce;
            r.member = MemberCheckOf(full->beam(), demands, z.value, section, record.material,
                termed, r.judgesDeflection);
            if (check.momentGradient && r.member.check.ok())
                r.member.notes.append(Messages::PatternMomentGradient());
            // the largest moment and shear of every pattern; y and θ are the full load's
            r.extremes.shear = shear;
            r.extremes.places.shear = {shear};
            const auto largest
                = std::ranges::max_element(demands.moments, {}, &MomentDemand::moment);
            if (largest != demands.moments.end()) {
                const double m
                    = largest->sign == MomentSign::Positive ? largest->moment : -largest->moment;
                r.extremes.moment = {largest->x, m};
                r.extremes.places.moment = {r.extremes.moment};
            }
            WidenByParts(a.envelope, *patterned);
        }
        if (a.combinations.empty())
            a.envelope.extremes = r.extremes;
        else
            TakeLarger(a.envelope.extremes, r.extremes);
        r.ratio = r.member.check.ok() ? LargestRatio(r.member.check.rows, &r.governingRow) : 0;
        if (several)
            r.member.combination = combination.name;
        a.combinations.push_back(std::move(r));
    }
    a.governing = 0;
    for (int i = 1; i < int(a.combinations.size()); ++i) {
        if (a.combinations[std::size_t(i)].ratio > a.combinations[std::size_t(a.governing)].ratio)
            a.governing = i;
    }
    a.shown = a.governing;
    if (settings.combination) {
        const auto named = std::ranges::find(a.combinations, *settings.combination,
            [](const CombinationResult &r) { return r.combination.name; });
        if (named != a.combinations.end())
            a.shown = int(named - a.combinations.begin());
    }
    const CombinationResult &shownResult = a.combinations[std::size_t(a.shown)];
    a.solution = CombinationSolution(a, shownResult.combination);
    a.curve = Sample(*a.solution, CurvePoints);
    a.extremes = shownResult.extremes;
    a.slopeDegrees = std::abs(Degrees(a.extremes.slope.value));
    a.member = shownResult.member;

    ShownTexts shown(a.digits);
    AnalysisTexts &t = a.texts;
    const BeamExtremes &e = a.extremes;
    t = {shown(e.shear.value), shown(e.moment.value), PlacesText(e.places.moment, e.moment, shown),
        shown(a.slopeDegrees), PlacesText(e.places.slope, e.slope, shown), {}, {}, {}, {}, {}, {},
        {}};

    const Setting strength = SettingOf(settings.strength,
        record.material ? std::optional(record.material->guaranteedStrength) : std::nullopt);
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
        // Each span and overhang against its own length, the one nearest its limit shown: the
        // whole length would let a span of a continuous beam pass at twice its limit.
        const std::vector<StretchDeflection> stretches = StretchDeflections(*a.solution);
        const auto worst = std::ranges::max_element(stretches, {}, [](const StretchDeflection &s) {
            return std::abs(s.deflection.value) / s.stretch.length();
        });
        const bool several = stretches.size() > 1;
        const double length = several ? worst->stretch.length() : a.solution->beam().span;
        a.allowableDeflection = shown.kept(length / *a.limitRatio);
        const std::optional<double> judged
            = several ? shown.kept(worst->deflection.value) : deflection;
        if (a.allowableDeflection && judged)
            a.deflectionPasses = std::abs(*judged) <= *a.allowableDeflection;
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
        a.message = Messages::SectionModulusMissing();
    else if (!a.strength)
        a.message = Messages::StrengthMissing();
    else if (!a.limitRatio)
        a.message = Messages::LimitRatioMissing();

    // a name the list does not hold gives no material: the check says so rather than vanish
    if (!record.material && !record.materialText.trimmed().isEmpty() && !check.F)
        a.member.check.message = Messages::UnknownMaterial().arg(
            record.materialText.trimmed(), LabelOf(MaterialLike(record.materialText)));
}

PointQuery PointTexts(const BeamSolution &solution, double x, qint16 digits, const UnitSet &units)
{
    const BeamPoint point = solution.at(x);
    const Unit &force = units.of(Quantity::Force);
    ShownTexts shown(digits);
    PointQuery query {{}, shown(point.deflection, units.of(Quantity::Length)),
        shown(Degrees(point.slope)), shown(point.shear, force),
        shown(point.moment, units.of(Quantity::Moment))};
    // At a point load V jumps: both sides, as they differ when shown.
    const QString left = shown(solution.shearFromLeft(x), force);
    if (!left.isEmpty() && !query.shear.isEmpty() && left != query.shear)
        query.shear = Messages::ShearBothSides().arg(left, query.shear);
    query.message = shown.message();
    return query;
}

PointQuery QueryPoint(const BeamAnalysis &analysis, const QString &x, const UnitSet &units)
{
    if (!analysis.solution || x.trimmed().isEmpty())
        return {};
    const auto read = ReadIn(x, Quantity::Length, units.of(Quantity::Length));
    if (const auto *fault = std::get_if<UnitFault>(&read))
        return {
            Messages::FieldFault().arg(Messages::PointPosition(), fault->message), {}, {}, {}, {}};
    return QueryPoint(analysis, std::get<double>(read), units);
}

PointQuery QueryPoint(const BeamAnalysis &analysis, double x, const UnitSet &units)
{
    if (!analysis.solution)
        return {};
    const double span = analysis.solution->beam().span;
    if (!(x >= 0 && x <= span))
        return {Messages::PositionOutOfSpan().arg(
                    ShownIn(span, units.of(Quantity::Length), analysis.digits).value_or(QString())),
            {}, {}, {}, {}};
    return PointTexts(*analysis.solution, x, analysis.digits, units);
}
