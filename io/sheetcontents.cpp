#include "io/sheetcontents.h"

#include "assets/diagramcatalogue.h"
#include "assets/pictures.h"
#include "core/beamdraft.h"
#include "core/checks/beamcheck.h"
#include "core/checks/spans.h"
#include "core/choices.h"
#include "core/constants.h"
#include "core/deflection.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "core/shapes/jistables.h"
#include "core/version.h"
#include "io/beamfile.h"
#include "io/sheetnotation.h"
#include "io/wholefile.h"

#include <QFileInfo>
#include <QHash>
#include <QPicture>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The main window's picture boxes, which stretch the pictures to these proportions.
const QSizeF PictureBox(480, 333);

using Numbers = QHash<QString, QString>;

// The formula, then the same with the numbers put in for its symbols:
// "b × h³ / 12 = 30 × 20³ / 12". A negative number stands in brackets, so powers still read right.
QString Worked(const QString &formula, const Numbers &numbers)
{
    static const QRegularExpression symbol(
        QStringLiteral("[A-Za-z]+[0-9]*|π|ρ|σ[a-z]*|δ[a-z]*|λ|Λ|ν|τ"));
    QString put;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : symbol.globalMatch(formula)) {
        put += formula.mid(from, match.capturedStart() - from);
        const QString number = numbers.value(match.captured(), match.captured());
        put += number.startsWith(u'-') ? u'(' + number + u')' : number;
        from = match.capturedEnd();
    }
    return formula + QStringLiteral(" = ") + put + formula.mid(from);
}

// A coefficient of the load-case table as the fraction it was written as: "1/3", "5/384".
QString FractionText(double value)
{
    for (int denominator = 1; denominator <= 1000; ++denominator) {
        const double numerator = std::round(value * denominator);
        if (std::fabs(numerator / denominator - value) < 1e-12)
            return denominator == 1 ? QString::number(numerator)
                                    : QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    }
    return NumberText::fromDouble(value);
}

// The dimensions under the captions of the dialogs that ask for them, in the language in use.
QString DimensionLabel(const QString &symbol)
{
    static const QHash<QString, SheetText> captions {{QStringLiteral("b"), SheetText::Width},
        {QStringLiteral("h"), SheetText::Height}, {QStringLiteral("b1"), SheetText::Width},
        {QStringLiteral("b2"), SheetText::Width}, {QStringLiteral("h1"), SheetText::Height},
        {QStringLiteral("h2"), SheetText::Height}, {QStringLiteral("t"), SheetText::Thickness},
        {QStringLiteral("d"), SheetText::Diameter}, {QStringLiteral("r"), SheetText::Radius},
        {QStringLiteral("d1"), SheetText::OuterDiameter},
        {QStringLiteral("d2"), SheetText::InnerDiameter}};
    const auto caption = captions.constFind(symbol);
    return caption == captions.cend() ? symbol : SheetLabel(*caption) + u' ' + symbol;
}

// The right-hand sides in the section's symbols; empty where the section has none.
struct SectionFormulas {
    QString I;
    QString A;
    QString Z;
    QString Imin;
};

SectionFormulas FormulasOf(const SectionResult &section)
{
    const auto has = [&section](const char *symbol) {
        return DimensionOf(section, QString::fromLatin1(symbol)).has_value();
    };
    switch (section.kind) {
    case SectionKind::SolidRectangle:
        return {QStringLiteral("b × h³ / 12"), QStringLiteral("b × h"),
            QStringLiteral("b × h² / 6"), QStringLiteral("min(b × h³, h × b³) / 12")};
    case SectionKind::HollowRectangle:
        if (has("t"))
            return {QStringLiteral("(b1 × h1³ − (b1 − 2 × t) × (h1 − 2 × t)³) / 12"),
                QStringLiteral("b1 × h1 − (b1 − 2 × t) × (h1 − 2 × t)"),
                QStringLiteral("I / (h1 / 2)"),
                QStringLiteral("min(b1 × h1³ − (b1 − 2 × t) × (h1 − 2 × t)³, "
                               "h1 × b1³ − (h1 − 2 × t) × (b1 − 2 × t)³) / 12")};
        return {QStringLiteral("(b1 × h1³ − b2 × h2³) / 12"), QStringLiteral("b1 × h1 − b2 × h2"),
            QStringLiteral("I / (h1 / 2)"),
            QStringLiteral("min(b1 × h1³ − b2 × h2³, h1 × b1³ − h2 × b2³) / 12")};
    case SectionKind::SolidRound:
        if (has("r"))
            return {QStringLiteral("π × r⁴ / 4"), QStringLiteral("π × r²"),
                QStringLiteral("π × r³ / 4"), QStringLiteral("I")};
        return {QStringLiteral("π × d⁴ / 64"), QStringLiteral("π × (d / 2)²"),
            QStringLiteral("π × d³ / 32"), QStringLiteral("I")};
    case SectionKind::HollowRound:
        return {QStringLiteral("π × (d1⁴ − d2⁴) / 64"),
            QStringLiteral("π × (d1 / 2)² − π × (d2 / 2)²"), QStringLiteral("I / (d1 / 2)"),
            QStringLiteral("I")};
    case SectionKind::DirectInput:
    case SectionKind::JisSteel:
        break;
    }
    return {}; // a typed I, A and Imin are inputs; a JIS size's come from its contour
}

// The working of one value: "symbol = formula = numbers".
QString Working(const QString &symbol, const QString &formula, const Numbers &numbers)
{
    return symbol + QStringLiteral(" = ") + Worked(formula, numbers);
}

// A small ratio as a designer writes it: "1/1055".
QString ReciprocalText(double ratio, ShownTexts &shown)
{
    return ratio > 0 ? QStringLiteral("1/") + shown(std::round(1 / ratio)) : QStringLiteral("0");
}

// Every value in the unit chosen for its quantity, converted from the N and mm every working
// is made in, as the formulas' constants are (89000 / (lb × h / Af) in N and mm).
class Notation {
public:
    explicit Notation(const UnitSet &units)
        : m_units(units)
    {
    }

    const Unit &unit(Quantity q) const { return m_units.of(q); }
    QString symbol(Quantity q) const { return unit(q).symbol; }

    // n where the unit is 10ⁿ of the core's, as kN of N and cm⁴ of mm⁴; nothing for a unit
    // that is not, as kip of N.
    std::optional<int> decimals(Quantity q) const
    {
        const double power = std::log10(unit(q).factor / CoreUnit(q).factor);
        if (std::abs(power - std::round(power)) > 1e-9)
            return std::nullopt;
        return int(std::round(power));
    }

    // Whether every unit is the core's times a power of ten, so that a working in N and mm
    // takes the numbers the sheet shows, with their powers of ten.
    bool decimal() const
    {
        for (int q = 0; q < QuantityCount; ++q) {
            if (!decimals(Quantity(q)))
                return false;
        }
        return true;
    }

    double shownValue(double core, Quantity q) const { return FromCore(core, unit(q)); }

    // A value worked out, in the unit, rounded by shown.
    QString computed(double core, Quantity q, ShownTexts &shown) const
    {
        return shown(shownValue(core, q));
    }

    // A value as typed, in the unit: with every digit it was typed with where the unit is a
    // power of ten of the core's, otherwise to SheetFigures as anything converted; empty for one
    // that is not finite.
    QString typed(double core, Quantity q) const
    {
        const double v = shownValue(core, q);
        if (!std::isfinite(v))
            return {};
        // 15 figures hold every digit typed, and drop what the division adds beyond them
        return decimals(q) ? NumberText::fromDouble(v)
                           : SignificantText(v, SheetFigures).value_or(QString());
    }

    // A value put into a working in N and mm: the shown number with its power of ten
    // ("0.098×10³"), or the core's value where the unit is not a power of ten of it.
    QString putIn(double core, Quantity q, ShownTexts &shown) const
    {
        const std::optional<int> d = decimals(q);
        if (!d)
            return shown(core);
        const QString text = computed(core, q, shown);
        return *d == 0 || text.isEmpty() ? text
                                         : text + QStringLiteral("×10") + SuperscriptText(*d);
    }

    // What turns a working's result in N and mm into the shown unit: " × 10⁻³"; nothing where
    // the unit is the core's or no power of ten of it, whose row gives the working's result in
    // the core's unit (row).
    QString fromWorked(Quantity q) const
    {
        const std::optional<int> d = decimals(q);
        return d && *d != 0 ? QStringLiteral(" × 10") + SuperscriptText(-*d) : QString();
    }

    // A place along the beam: "x = 2000 mm".
    QString at(const QString &x) const
    {
        return QStringLiteral("x = %1 %2").arg(x, symbol(Quantity::Length));
    }
    QString atTyped(double x) const { return at(typed(x, Quantity::Length)); }
    QString atComputed(double x, ShownTexts &shown) const
    {
        return at(computed(x, Quantity::Length, shown));
    }
    QString between(double from, double to, ShownTexts &shown) const
    {
        return SheetLabel(SheetText::FromTo)
                   .arg(computed(from, Quantity::Length, shown),
                       computed(to, Quantity::Length, shown))
            + u' ' + symbol(Quantity::Length);
    }

    // A row of a value worked out in N and mm, in its unit. A section property, and any value
    // whose working does not give it in its unit, has its working end in the core's value
    // ("… = 20000 mm⁴") so that the numbers put in further down read back to a row; a section
    // property with no working gives it under its symbol, the label's last word. Any other stands
    // in its unit alone, a working that ends in N turned into kN by its formula (fromWorked).
    // typed is the value as typed, which keeps every digit; any other is rounded by shown. An
    // empty value is one that cannot be shown, whose reason the section gives.
    SheetRow row(const QString &label, const QString &working, double value, Quantity q,
        ShownTexts &shown, const std::optional<QString> &typedText = std::nullopt) const
    {
        const QString worked = typedText ? *typedText : shown(value);
        const QString converted = typedText
            ? typed(NumberText::toNumber(*typedText).value_or(value), q)
            : computed(value, q, shown);
        const QString unitSymbol = symbol(q);
        if (worked.isEmpty() || converted.isEmpty())
            return {label, working, {}, unitSymbol};
        if (&unit(q) == &CoreUnit(q))
            return {label, working, worked, unitSymbol};
        const bool property
            = q == Quantity::SecondMoment || q == Quantity::SectionModulus || q == Quantity::Area;
        // the working gives the value in the unit where the unit is the core's number for number
        // (kN/m of N/mm) or the working's formula turns it into the unit (fromWorked)
        const std::optional<int> d = decimals(q);
        const bool inUnit = d && (*d == 0 || working.endsWith(fromWorked(q)));
        if (!property && (inUnit || working.isEmpty()))
            return {label, working, converted, unitSymbol};
        const QString start = working.isEmpty() ? label.section(u' ', -1) : working;
        return {label, start + QStringLiteral(" = ") + worked + u' ' + CoreUnit(q).symbol,
            converted, unitSymbol};
    }

    // A row of a value at its place (place), in its unit.
    SheetRow placed(const QString &label, const QString &place, double value, Quantity q,
        ShownTexts &shown) const
    {
        return {label, place, computed(value, q, shown), symbol(q)};
    }

    // A row of a value as typed, in its unit.
    SheetRow typedRow(const QString &label, const QString &place, double value, Quantity q) const
    {
        return {label, place, typed(value, q), symbol(q)};
    }

private:
    UnitSet m_units;
};

// Aw in the symbols of the section (鋼構造設計規準 5.1), as ShearArea works it out; a solid or
// round section's from its largest elastic shear stress, τmax = 1.5·V/A, 4V/(3A) and 2V/A.
QString ShearAreaFormula(const MemberSection &s)
{
    if (s.contourShearArea)
        return SheetLabel(SheetText::NeutralAxisShearArea);
    const bool strong = s.axis == BendingAxis::Strong;
    switch (s.shape) {
    case CheckShape::HShape:
    case CheckShape::Channel:
        return strong ? QStringLiteral("(H − 2 × t2) × t1") : QStringLiteral("2 × B × t2 / 1.5");
    case CheckShape::Angle:
        return QStringLiteral("(A − t) × t");
    case CheckShape::Box:
        return QStringLiteral("2 × t1 × (H − 2 × t2)");
    case CheckShape::SolidRectangle:
        return QStringLiteral("A / 1.5");
    case CheckShape::SolidRound:
        return QStringLiteral("3 × A / 4");
    case CheckShape::Pipe:
        return QStringLiteral("A / 2");
    case CheckShape::TypedSection:
        break;
    }
    return {};
}

// A number of the beam as its box shows it when typed: the general conversion; nothing for one
// that is not finite, which InvalidPart names.
QString InputText(double value)
{
    return std::isfinite(value) ? NumberText::fromDouble(value) : QString();
}

// A load's row: name ("荷重1", "G-1"), what it is and its symbol, where it stands and its value
// in its unit, as typed unless it was worked out, which shown rounds.
SheetRow LoadRow(const QString &name, const Load &load, bool selfWeight, bool workedOut,
    const Notation &units, ShownTexts &shown)
{
    const auto number = [&](double v, Quantity q) {
        return workedOut ? units.computed(v, q, shown) : units.typed(v, q);
    };
    const auto label = [&](LoadKind kind, const QString &symbol) {
        return QStringLiteral("%1 %2 %3")
            .arg(name,
                selfWeight ? SheetLabel(SheetText::SelfWeight) : ChoiceLabel(LoadKindText(kind)),
                symbol);
    };
    if (const auto *p = std::get_if<PointLoad>(&load))
        return {label(LoadKind::Point, QStringLiteral("P")), units.atTyped(p->position),
            number(p->force, Quantity::Force), units.symbol(Quantity::Force)};
    if (const auto *m = std::get_if<MomentLoad>(&load))
        return {label(LoadKind::Moment, QStringLiteral("M")), units.atTyped(m->position),
            number(m->moment, Quantity::Moment), units.symbol(Quantity::Moment)};
    const DistributedLoad &d = std::get<DistributedLoad>(load);
    const Quantity q = Quantity::DistributedLoad;
    const bool uniform = d.start == d.end;
    return {label(LoadKind::Distributed, uniform ? QStringLiteral("w") : QStringLiteral("w₁ → w₂")),
        units.at(QStringLiteral("%1 → %2").arg(
            units.typed(d.from, Quantity::Length), units.typed(d.to, Quantity::Length))),
        uniform ? number(d.start, q)
                : QStringLiteral("%1 → %2").arg(number(d.start, q), number(d.end, q)),
        units.symbol(q)};
}

// A combination's cases with their factors as a designer writes them: "G + P + 0.7S", a factor
// of 1 left unwritten.
QString FactorsText(const Combination &combination)
{
    QString text;
    for (const auto &[name, factor] : combination.factors) {
        if (factor == 0)
            continue;
        const double size = std::abs(factor);
        const QString term = (size == 1 ? QString() : NumberText::fromDouble(size)) + name;
        if (text.isEmpty())
            text = factor < 0 ? QStringLiteral("−") + term : term;
        else
            text += (factor < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) + term;
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString TermText(LoadTerm term)
{
    const auto &choices = LoadTermChoices();
    return LabelOf(*std::ranges::find(choices, term, &LoadTermChoice::term));
}

// Whether a row is of an axial force: its value a sum of ratios, or a slenderness.
bool AxialRow(const CheckRow &row)
{
    switch (row.key) {
    case CheckKey::CompressionBending:
    case CheckKey::CompressionEdge:
    case CheckKey::TensionBending:
    case CheckKey::TensionEdge:
    case CheckKey::Slenderness:
        return true;
    case CheckKey::Bending:
    case CheckKey::Strength:
    case CheckKey::Shear:
    case CheckKey::Deflection:
    case CheckKey::Article1459:
        break;
    }
    return false;
}

// The working of a row of an axial force with its figures, which are N/mm² and mm; a slenderness
// against its limit.
QString AxialWorking(const CheckRow &row, ShownTexts &shown)
{
    const QString working = WorkingText(row, [&shown](double v) { return shown(v); });
    return row.key == CheckKey::Slenderness
        ? QStringLiteral("%1 = %2 ≤ %3").arg(working, shown(row.value), shown(row.limit))
        : working;
}

// One check of a combination: its ratio, with the value and the limit it is of.
SheetRow RatioRow(const CheckRow &row, const Notation &units, ShownTexts &shown)
{
    QString formula;
    switch (row.key) {
    case CheckKey::Bending:
        formula = QStringLiteral("σb / fb = %1 / %2");
        break;
    case CheckKey::Strength:
        formula = QStringLiteral("σb / F = %1 / %2");
        break;
    case CheckKey::Shear:
        formula = QStringLiteral("τ / fs = %1 / %2");
        break;
    case CheckKey::Deflection:
    case CheckKey::Article1459:
        formula = QStringLiteral("δ / l = %1 ≤ %2")
                      .arg(ReciprocalText(row.value, shown), ReciprocalText(row.limit, shown));
        break;
    case CheckKey::CompressionBending:
    case CheckKey::CompressionEdge:
    case CheckKey::TensionBending:
    case CheckKey::TensionEdge:
    case CheckKey::Slenderness:
        formula = AxialWorking(row, shown);
        break;
    }
    // a stress against its allowable one, in the unit of stresses
    if (row.key != CheckKey::Deflection && row.key != CheckKey::Article1459 && !AxialRow(row))
        formula = formula.arg(units.computed(row.value, Quantity::Stress, shown),
            units.computed(row.limit, Quantity::Stress, shown));
    return {SheetLabel(SheetText::RatioOf).arg(row.name), formula,
        RoundedText(row.ratio, SheetRatioDecimals), {}};
}

// Where a largest value is reached, every place of a tie: "x = 2000 mm"; empty for none.
QString AtPlaces(const std::vector<Extreme> &places, const Extreme &first, const Notation &units,
    ShownTexts &shown)
{
    // the places in the unit of lengths
    const auto inUnit = [&units](Extreme e) {
        e.x = units.shownValue(e.x, Quantity::Length);
        return e;
    };
    std::vector<Extreme> converted;
    std::ranges::transform(places, std::back_inserter(converted), inUnit);
    const QString where = PlacesText(converted, inUnit(first), shown);
    return where.isEmpty() ? QString() : units.at(where);
}

// Whether some combination was checked with its live loads on and off stretch by stretch.
bool PatternApplied(const BeamAnalysis &analysis)
{
    return std::ranges::any_of(
        analysis.combinations, [](const CombinationResult &r) { return r.patternStretches > 0; });
}

// For each combination, the checks whose largest ratio is its own: bending, shear and, among
// the combinations that judge it, deflection.
std::vector<QStringList> GoverningChecks(const BeamAnalysis &analysis)
{
    const std::pair<QString, std::vector<CheckKey>> checks[] {
        {Messages::CheckBending(), {CheckKey::Bending, CheckKey::Strength}},
        {Messages::CheckShear(), {CheckKey::Shear}},
        {Messages::CheckDeflection(), {CheckKey::Deflection, CheckKey::Article1459}}};
    std::vector<QStringList> governs(analysis.combinations.size());
    for (const auto &[check, keys] : checks) {
        std::optional<std::size_t> worst;
        double largest = 0;
        for (std::size_t i = 0; i < analysis.combinations.size(); ++i) {
            const CombinationResult &r = analysis.combinations[i];
            if (!r.member.check.ok())
                continue;
            for (const CheckRow &row : r.member.check.rows) {
                if (std::ranges::find(keys, row.key) != keys.end()
                    && (!worst || row.ratio > largest)) {
                    worst = i;
                    largest = row.ratio;
                }
            }
        }
        if (worst)
            governs[*worst].append(check);
    }
    return governs;
}

// Whether the formulas of the main window give the record's beam: the one "実行" built.
bool ClosedForm(const CalculationRecord &record)
{
    return !record.loadCase.text.isEmpty() && record.beam == CalculatedBeam(record);
}

// Builds the sections from one record. Every number worked out stands to SheetFigures
// significant figures and every ratio to SheetRatioDecimals, each value in the unit chosen for
// its quantity (Notation); the inputs stand as typed. A value that cannot be shown is left out
// with a note. Every text is the sheet's table's (SheetLabel), a choice's label or a message.
class SheetBuilder {
public:
    SheetBuilder(
        const CalculationRecord &record, const BeamAnalysis &analysis, const UnitSet &units)
        : m_record(record)
        , m_analysis(analysis)
        , m_units(units)
        , m_closedForm(ClosedForm(record))
        , m_combinations(SheetOfCombinations(analysis))
        , m_shown(ShownTexts::significant(SheetFigures))
    {
        const LoadCaseInfo &loadCase = m_record.loadCase;
        m_numbers[QStringLiteral("π")] = NumberText::fromDouble(DesignPi);
        m_numbers[QStringLiteral("L")] = m_record.input.span;
        m_numbers[QStringLiteral("E")] = m_record.input.modulus;
        m_numbers[QStringLiteral("I")] = IText();
        m_numbers[QStringLiteral("S")] = m_record.output.selfWeightWorkedOut
            ? m_shown(m_record.selfWeight)
            : m_record.output.selfWeight;
        m_numbers[QStringLiteral("k")] = FractionText(loadCase.deflectionCoefficient);
        m_numbers[QStringLiteral("c")] = FractionText(loadCase.selfWeightCoefficient);
        // an empty load box is no load
        m_numbers[loadSymbol()]
            = m_record.input.load.trimmed().isEmpty() ? QStringLiteral("0") : m_record.input.load;
        m_numbers[forceSymbol()] = m_units.putIn(m_record.load * Gravity, forceQuantity(), m_shown);
        if (loadCase.distributed)
            m_numbers[QStringLiteral("W")] = m_shown(m_record.load * m_record.span);
        m_numbers[QStringLiteral("A")] = sectionValue(m_record.input.sectionArea);
        m_numbers[QStringLiteral("ρ")] = NumberText::fromSingle(float(m_record.input.density));
        if (m_record.section) {
            for (const SectionDimension &dimension : m_record.section->dimensions)
                m_numbers.insert(dimension.symbol, typedDimension(dimension.value));
        }
        // an edited beam or a beam file stands by its own numbers, as typed into its boxes
        if (!m_closedForm) {
            m_numbers[QStringLiteral("L")] = InputText(m_record.beam.span);
            m_numbers[QStringLiteral("E")] = InputText(m_record.beam.E);
        }
    }

    // Whether the formulas of the main window give this beam: the one "実行" built.
    bool closedForm() const { return m_closedForm; }
    bool combinations() const { return m_combinations; }

    // The conditions of a beam with no formula: L, the material and E; I stands under 断面.
    SheetSection beamConditions() const
    {
        SheetSection section {SheetLabel(SheetText::Conditions), {}, {}, {}};
        section.rows = {m_units.typedRow(
            SheetLabel(SheetText::SpanL), {}, m_record.beam.span, Quantity::Length)};
        if (!m_record.materialText.isEmpty())
            section.rows.append(
                {SheetLabel(SheetText::Material), {}, ChoiceLabel(m_record.materialText), {}});
        section.rows.append(m_units.typedRow(
            SheetLabel(SheetText::ModulusE), {}, m_record.beam.E, Quantity::Stress));
        section.notes = {analysisNote()};
        if (!m_units.decimal())
            section.notes.append(SheetLabel(SheetText::WorkedInCore));
        return section;
    }

    // Each support and load as its row of the analysis window's tables, as typed, and the beam
    // drawn to scale; a part that is not right is named instead.
    SheetSection supportsAndLoads(const QPicture &drawing) const
    {
        SheetSection section {SheetLabel(SheetText::SupportsAndLoads), {}, {}, {}};
        const Beam &beam = m_record.beam;
        if (const std::optional<BeamFault> fault = InvalidPart(beam)) {
            section.notes = {BeamFaultText(*fault, beam)};
            return section;
        }
        const auto hold = [this](const Restraint &r, const QString &symbol, Quantity q) {
            return r.hold == Hold::Spring
                ? QStringLiteral("%1 = %2 %3")
                      .arg(symbol, m_units.typed(r.stiffness, q), m_units.symbol(q))
                : ChoiceLabel(HoldText(r.hold));
        };
        for (std::size_t i = 0; i < beam.supports.size(); ++i) {
            const BeamSupport &b = beam.supports[i];
            const SupportKind kind = SupportKindOf(beam, i);
            QString what = SupportKindText(kind);
            if (kind == SupportKind::Spring)
                what += SheetLabel(SheetText::SpringHolds)
                            .arg(hold(b.vertical, QStringLiteral("k"), Quantity::Stiffness),
                                hold(b.rotation, QStringLiteral("kθ"),
                                    Quantity::RotationalStiffness));
            section.rows.append(m_units.typedRow(
                SheetLabel(SheetText::SupportAt).arg(i + 1), what, b.x, Quantity::Length));
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        if (m_combinations) {
            // by case, in the load table
            if (!beam.loads.empty())
                section.notes.append(SheetLabel(SheetText::LoadsInLoadTable));
        } else {
            // a preset's loads are worked out from the main window's kg and kg/mm, and so is the
            // self weight: rounded, as every computed number; the rest are inputs, as typed
            const std::vector<bool> workedOut = WorkedOutLoads(m_record);
            const std::optional<std::size_t> self = SelfWeightLoad(m_record);
            for (std::size_t i = 0; i < beam.loads.size(); ++i)
                section.rows.append(LoadRow(SheetLabel(SheetText::LoadNumber).arg(i + 1),
                    beam.loads[i], self == i, workedOut[i], m_units, shown));
        }
        if (beam.loads.empty())
            section.notes.append(SheetLabel(SheetText::NoLoads));
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (!drawing.isNull())
            section.figures.append({SheetLabel(SheetText::BeamToScale), drawing,
                QSizeF(drawing.boundingRect().size())});
        return section;
    }

    // What each support gives the beam: its force upward and, where it holds the rotation, its
    // couple clockwise; under each combination for a sheet of combinations.
    SheetSection reactions() const
    {
        SheetSection section {SheetLabel(SheetText::Reactions), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {unsolvedReason()};
            return section;
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const auto rowsOf = [&](const std::vector<Reaction> &reactions, const QString &under) {
            for (std::size_t i = 0; i < reactions.size(); ++i) {
                const Reaction &r = reactions[i];
                const QString at = under + m_units.atTyped(r.x);
                section.rows.append(
                    m_units.placed(SheetLabel(SheetText::SupportReaction).arg(i + 1), at, r.force,
                        Quantity::Force, shown));
                if (m_record.beam.supports[i].rotation.hold != Hold::Free)
                    section.rows.append(
                        m_units.placed(SheetLabel(SheetText::SupportMoment).arg(i + 1), at,
                            r.moment, Quantity::Moment, shown));
            }
        };
        if (m_combinations) {
            for (const CombinationResult &r : m_analysis.combinations)
                rowsOf(r.reactions, r.combination.name + u' ');
            if (PatternApplied(m_analysis))
                section.notes.append(SheetLabel(SheetText::ReactionsFullLive));
        } else {
            rowsOf(m_analysis.solution->reactions(), {});
        }
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    // The signed value of the largest magnitude of each curve, at every place it is reached, from
    // the exact solution; for a sheet of combinations, of them all, with the envelope's figures.
    SheetSection extremes(const QList<SheetFigure> &envelope) const
    {
        SheetSection section {SheetLabel(SheetText::DeflectionAndForces), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {unsolvedReason()};
            return section;
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const BeamExtremes &e = m_combinations ? m_analysis.envelope.extremes : m_analysis.extremes;
        const Extreme slope {e.slope.x, Degrees(e.slope.value)};
        const std::tuple<QString, const Extreme &, const std::vector<Extreme> &, Quantity> rows[] {
            {SheetLabel(SheetText::MaximumDeflection), e.deflection, e.places.deflection,
                Quantity::Length},
            {SheetLabel(SheetText::MaximumShear), e.shear, e.places.shear, Quantity::Force},
            {SheetLabel(SheetText::MaximumMoment), e.moment, e.places.moment, Quantity::Moment}};
        for (const auto &[label, extreme, places, q] : rows)
            section.rows.append(m_units.placed(
                label, AtPlaces(places, extreme, m_units, shown), extreme.value, q, shown));
        // an angle has no unit to choose
        section.rows.insert(1,
            {SheetLabel(SheetText::MaximumSlopeTangent),
                AtPlaces(e.places.slope, e.slope, m_units, shown), shown(slope.value),
                QStringLiteral("°")});
        section.notes = {analysisNote()};
        if (m_combinations) {
            section.notes.append(SheetLabel(SheetText::LargestOfCombinations));
            for (SheetFigure figure : envelope) {
                figure.caption = SheetLabel(SheetText::Envelope).arg(figure.caption);
                section.figures.append(figure);
            }
        }
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (BeyondSmallDeflection(e.deflection.value, m_record.beam.span))
            section.notes.append(Messages::LargeDeflection());
        return section;
    }

    SheetSection conditions() const
    {
        SheetSection section {SheetLabel(SheetText::Conditions), {}, {}, {}};
        const bool distributed = m_record.loadCase.distributed;
        const QString kind
            = SheetLabel(distributed ? SheetText::UniformLoadOf : SheetText::PointLoadOf);
        section.rows = {
            {SheetLabel(SheetText::LoadCaseKind), {}, ChoiceLabel(m_record.loadCase.text), {}},
            {kind.arg(loadSymbol()), {}, m_numbers[loadSymbol()], m_record.loadCase.unit},
            m_units.row(kind.arg(forceSymbol()),
                Working(forceSymbol(),
                    loadSymbol() + QStringLiteral(" × 9.8") + m_units.fromWorked(forceQuantity()),
                    m_numbers),
                m_record.load * Gravity, forceQuantity(), m_shown)};
        if (distributed)
            section.rows.append({SheetLabel(SheetText::TotalLoad),
                Working(QStringLiteral("W"), QStringLiteral("w × L"), m_numbers),
                m_numbers[QStringLiteral("W")], QStringLiteral("kg")});
        section.rows.append(m_units.row(SheetLabel(SheetText::SpanL), {}, m_record.span,
            Quantity::Length, m_shown, m_record.input.span));
        if (!m_record.materialText.isEmpty())
            section.rows.append(
                {SheetLabel(SheetText::Material), {}, ChoiceLabel(m_record.materialText), {}});
        section.rows.append(m_units.row(SheetLabel(SheetText::ModulusE), {}, m_record.modulus,
            Quantity::Stress, m_shown, m_record.input.modulus));
        if (m_record.material)
            section.rows.append({SheetLabel(SheetText::DensityRho), {},
                NumberText::fromSingle(float(m_record.material->density)),
                QStringLiteral("kg/mm³")});
        section.rows.append({SheetLabel(SheetText::SelfWeightS), selfWeightWorking(),
            m_numbers[QStringLiteral("S")], QStringLiteral("kg")});
        section.notes = {m_record.selfWeightIncluded ? SheetLabel(SheetText::SelfWeightIncluded)
                                                     : SheetLabel(SheetText::SelfWeightExcluded)};
        if (!m_units.decimal())
            section.notes.append(SheetLabel(SheetText::WorkedInCore));
        if (m_shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (const QPicture *diagram = DiagramCatalogue::LoadDiagramFor(m_record.loadCase.text))
            section.figures.append({SheetLabel(SheetText::LoadDiagram), *diagram, PictureBox});
        // a JIS size is drawn to scale with the section's rows, not as its family's picture
        if (m_record.section && m_record.section->kind != SectionKind::JisSteel) {
            if (const QPicture *picture
                = DiagramCatalogue::SectionPictureFor(ChoiceOf(m_record.section->kind).text))
                section.figures.append(
                    {SheetLabel(SheetText::SectionDiagram), *picture, PictureBox});
        }
        return section;
    }

    SheetSection crossSection() const
    {
        SheetSection section {SheetLabel(SheetText::Section), {}, {}, {}};
        // The I the beam is solved with, in mm⁴ and cm⁴; the section's working only while it
        // gives that I, not beside an I typed over it.
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const auto IRow = [&](const QString &working) {
            return m_units.row(SheetLabel(SheetText::SecondMomentI), working, m_record.beam.I,
                Quantity::SecondMoment, shown, typedI());
        };
        if (!m_record.section) {
            section.rows = {IRow({})};
            return section;
        }
        const SectionResult &s = *m_record.section;
        const bool givesI = SectionGivesI(s, m_record.beam.I);
        const SectionFormulas formulas = FormulasOf(s);
        const auto worked = [this](const QString &symbol, const QString &formula) {
            return formula.isEmpty() ? QString() : Working(symbol, formula, m_numbers);
        };
        // A JIS size: its table's dimensions and every property of its contour, I and Z of the
        // axis it bends about among them, and its picture to scale.
        const Shapes::Size *size
            = s.kind == SectionKind::JisSteel ? Shapes::FindJisSize(s.designation) : nullptr;
        const std::optional<Shapes::SizeProperties> p
            = size ? Shapes::PropertiesOfSize(*size) : std::nullopt;
        if (size && p) {
            const bool strong = s.axis == BendingAxis::Strong;
            section.rows = {{SheetLabel(SheetText::BeamSection), {}, s.designation, {}},
                {SheetLabel(SheetText::Standard), {}, size->family->standard(), {}}};
            for (const SectionDimension &dimension : s.dimensions)
                section.rows.append(
                    m_units.typedRow(SheetLabel(SheetText::DimensionOf).arg(dimension.symbol), {},
                        dimension.value, Quantity::Length));
            const Shapes::Properties &q = p->section;
            section.rows.append(
                m_units.row(SheetLabel(SheetText::AreaA), {}, q.area, Quantity::Area, shown));
            // the mass as JIS G 3192 gives it: no unit to choose
            section.rows.append({SheetLabel(SheetText::MassPerLength), {}, shown(p->massPerMetre),
                QStringLiteral("kg/m")});
            const std::tuple<QString, double, Quantity> converted[] {
                {SheetLabel(SheetText::RadiusIx), q.ix, Quantity::Length},
                {SheetLabel(SheetText::RadiusIy), q.iy, Quantity::Length},
                {SheetLabel(SheetText::RadiusIv), q.iv, Quantity::Length},
                {SheetLabel(SheetText::SecondMomentIx), q.Ix, Quantity::SecondMoment},
                {SheetLabel(SheetText::SecondMomentIy), q.Iy, Quantity::SecondMoment},
                {SheetLabel(SheetText::ModulusZx), q.Zx, Quantity::SectionModulus},
                {SheetLabel(SheetText::ModulusZy), q.Zy, Quantity::SectionModulus},
                {SheetLabel(SheetText::SecondMomentIu), q.Iu, Quantity::SecondMoment},
                {SheetLabel(SheetText::SecondMomentIv), q.Iv, Quantity::SecondMoment}};
            for (const auto &[label, value, quantity] : converted)
                section.rows.append(m_units.row(label, {}, value, quantity, shown));
            section.rows.append({SheetLabel(SheetText::BendingAxis), {},
                strong ? SheetLabel(SheetText::StrongAxis) : SheetLabel(SheetText::WeakAxis), {}});
            const QString axisI = strong ? QStringLiteral("I = Ix") : QStringLiteral("I = Iy");
            section.rows.append(IRow(givesI ? axisI : QString()));
            section.rows.append(m_units.row(SheetLabel(SheetText::ModulusZ),
                strong ? QStringLiteral("Z = Zx") : QStringLiteral("Z = Zy"), *s.Z,
                Quantity::SectionModulus, shown));
            section.rows.append(m_units.row(SheetLabel(SheetText::MinimumSecondMoment),
                QStringLiteral("Imin = Iv"), s.Imin, Quantity::SecondMoment, shown));
            section.notes.append(SheetLabel(SheetText::ContourProperties));
            if (shown.outOfRange())
                section.notes.append(Messages::SheetOutOfRange());
            section.figures.append({SheetLabel(SheetText::SectionToScale),
                JisSectionPicture(*size, PictureBox), PictureBox});
            return section;
        }
        section.rows.append(
            {SheetLabel(SheetText::BeamSection), {}, LabelOf(ChoiceOf(s.kind)), {}});
        if (s.kind != SectionKind::DirectInput) {
            for (const SectionDimension &dimension : s.dimensions)
                section.rows.append(m_units.row(DimensionLabel(dimension.symbol), {},
                    dimension.value, Quantity::Length, shown, m_numbers[dimension.symbol]));
        }
        section.rows.append(IRow(givesI ? worked(QStringLiteral("I"), formulas.I) : QString()));
        if (s.hasArea)
            section.rows.append(m_units.row(SheetLabel(SheetText::AreaA),
                worked(QStringLiteral("A"), formulas.A), m_record.input.sectionArea, Quantity::Area,
                shown, m_numbers[QStringLiteral("A")]));
        if (const auto Z = SectionModulus(s))
            section.rows.append(m_units.row(SheetLabel(SheetText::ModulusZ),
                worked(QStringLiteral("Z"), formulas.Z), *Z, Quantity::SectionModulus, shown));
        if (s.Imin > 0) // unknown for a typed I without its Imin
            section.rows.append(m_units.row(SheetLabel(SheetText::MinimumSecondMoment),
                worked(QStringLiteral("Imin"), formulas.Imin), s.Imin, Quantity::SecondMoment,
                shown, typedSectionValue(s.Imin)));
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    SheetSection deflection() const
    {
        SheetSection section {SheetLabel(SheetText::Deflection), {}, {}, {}};
        const LoadCaseInfo &loadCase = m_record.loadCase;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        // the two terms of the main window's Ymax, each on its own
        const auto deflectionBy = [&](double load, double selfWeight) {
            return MaximumDeflection(loadCase, load, m_record.span, m_record.modulus,
                m_record.input.sectionI, selfWeight);
        };
        const double fromLoad = deflectionBy(m_record.load, 0);
        const QString loadFormula = loadCase.distributed ? QStringLiteral("k × q × L⁴ / (E × I)")
                                                         : QStringLiteral("k × P × L³ / (E × I)");
        const Quantity length = Quantity::Length;
        section.rows.append(m_units.row(SheetLabel(SheetText::DeflectionByLoad),
            Working(QStringLiteral("δP"), loadFormula, m_numbers), fromLoad, length, shown));

        const double fromSelf
            = m_record.selfWeightIncluded ? deflectionBy(0, m_record.selfWeight) : 0;
        section.rows.append(m_record.selfWeightIncluded
                ? m_units.row(SheetLabel(SheetText::DeflectionBySelfWeight),
                    Working(QStringLiteral("δS"), QStringLiteral("c × S × 9.8 × L³ / (E × I)"),
                        m_numbers),
                    fromSelf, length, shown)
                : m_units.placed(SheetLabel(SheetText::DeflectionBySelfWeight),
                    SheetLabel(SheetText::SelfWeightLeftOut), fromSelf, length, shown));
        // a sum of two lengths, in the unit of both
        section.rows.append(m_units.placed(SheetLabel(SheetText::MaximumDeflection),
            QStringLiteral("Ymax = δP + δS = %1 + %2")
                .arg(m_units.computed(fromLoad, length, shown),
                    m_units.computed(fromSelf, length, shown)),
            m_record.output.deflectionValue, length, shown));
        const QString deflection = shown(m_record.output.deflectionValue);

        // the main window's angle, to the sheet's figures; a zero angle it leaves empty
        const QString angle = shown(NumberText::toNumber(m_record.output.angle).value_or(0));
        Numbers chord = m_numbers;
        chord.insert(QStringLiteral("Ymax"), deflection);
        const QString lever
            = loadCase.leverFraction == 1 ? QStringLiteral("L") : QStringLiteral("(L / 2)");
        section.rows.append({SheetLabel(SheetText::MaximumSlopeChord),
            Working(QStringLiteral("θmax"), QStringLiteral("tan⁻¹(Ymax / %1)").arg(lever), chord),
            angle, QStringLiteral("°")});

        if (m_analysis.solution) {
            const BeamExtremes &e = m_analysis.extremes;
            const QString slope = shown(m_analysis.slopeDegrees);
            const QString where
                = slope.isEmpty() ? QString() : AtPlaces(e.places.slope, e.slope, m_units, shown);
            section.rows.append({SheetLabel(SheetText::MaximumSlopeTangent),
                where.isEmpty() ? SheetLabel(SheetText::LargestSlope)
                                : SheetLabel(SheetText::LargestSlopeAt).arg(where),
                slope, QStringLiteral("°")});
        }
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (BeyondSmallDeflection(fromLoad + fromSelf, m_record.span))
            section.notes.append(Messages::LargeDeflection());
        return section;
    }

    // The allowable-stress check of a member with an F: the stresses, the allowable stresses
    // with their working, the ratios, the deflection against its limits and the conclusion; the
    // curves. A material without F, or a check that cannot be made, keeps the check against the
    // material's strength below.
    SheetSection stress(const QList<SheetFigure> &curves) const
    {
        const BeamCheck &b = m_analysis.member;
        if (!m_analysis.solution || !b.check.ok() || !b.check.allowableStress)
            return strength(curves);
        SheetSection section = allowableStress(b, true);
        section.figures = curves;
        return section;
    }

    // Each case with its loads, as typed, and the working of its area loads; the self weight,
    // worked out, rounded.
    SheetSection loadTable() const
    {
        SheetSection section {SheetLabel(SheetText::LoadTable), {}, {}, {}};
        const CaseLoads &loading = m_analysis.loading;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        for (const LoadCase &c : loading.cases) {
            section.rows.append({SheetLabel(SheetText::LoadCaseNamed).arg(c.name), c.title,
                LabelOf(ChoiceOf(c.kind)), {}});
            int number = 0;
            for (const DesignLoad &load : loading.loads) {
                if (load.loadCase != c.name)
                    continue;
                const QString name = QStringLiteral("%1-%2").arg(c.name).arg(++number);
                if (const auto *area = std::get_if<AreaLoad>(&load.value))
                    // the area load's working as the loading gives it, in N/m² and kN/m
                    section.rows.append(m_units.placed(SheetLabel(SheetText::AreaLoadOf).arg(name),
                        SheetLabel(SheetText::AreaLoadWorking)
                            .arg(m_units.typed(area->from, Quantity::Length),
                                m_units.typed(area->to, Quantity::Length) + u' '
                                    + m_units.symbol(Quantity::Length),
                                AreaWorking(*area, c.title)),
                        LineIntensity(*area), Quantity::DistributedLoad, shown));
                else
                    section.rows.append(LoadRow(name, LineLoadsOf(load).front(), load.selfWeight,
                        load.selfWeight, m_units, shown));
            }
        }
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    // Each combination: its cases with their factors and its term, its largest M and V and the
    // ratio of each check, the deflection's where it judges it, the one that governs marked;
    // whether the live loads were patterned.
    SheetSection combinationTable() const
    {
        SheetSection section {SheetLabel(SheetText::Combinations), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {unsolvedReason()};
            return section;
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        bool marked = false;
        for (std::size_t i = 0; i < m_analysis.combinations.size(); ++i) {
            const CombinationResult &r = m_analysis.combinations[i];
            const BeamExtremes &e = r.extremes;
            QString cases = FactorsText(r.combination);
            if (r.patternStretches > 0)
                cases += SheetLabel(SheetText::PatternStretches).arg(r.patternStretches);
            section.rows.append({r.combination.name, cases, TermText(r.combination.term), {}});
            section.rows.append(m_units.placed(SheetLabel(SheetText::MaximumMoment),
                AtPlaces(e.places.moment, e.moment, m_units, shown), e.moment.value,
                Quantity::Moment, shown));
            section.rows.append(m_units.placed(SheetLabel(SheetText::MaximumShear),
                AtPlaces(e.places.shear, e.shear, m_units, shown), e.shear.value, Quantity::Force,
                shown));
            if (!r.member.check.ok())
                continue;
            for (const CheckRow &row : r.member.check.rows)
                section.rows.append(RatioRow(row, m_units, shown));
            const bool governs = int(i) == m_analysis.governing;
            marked = marked || governs;
            section.rows.append({SheetLabel(SheetText::LargestRatio),
                governs ? SheetLabel(SheetText::Governing).arg(r.governingRow) : r.governingRow,
                RoundedText(r.ratio, SheetRatioDecimals), {}});
        }
        if (marked)
            section.notes.append(SheetLabel(SheetText::GoverningMark));
        if (PatternApplied(m_analysis))
            section.notes.append(SheetLabel(SheetText::PatternApplied));
        else if (!m_analysis.patternMessage.isEmpty())
            section.notes.append(
                SheetLabel(SheetText::PatternRefused).arg(m_analysis.patternMessage));
        else if (m_analysis.loading.pattern)
            section.notes.append(SheetLabel(SheetText::NoPatternStretches));
        else
            section.notes.append(SheetLabel(SheetText::NoPattern));
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    // The checks of a sheet of combinations: in full for each combination that governs a check
    // and for the one whose curves are drawn, which stand with it, then the conclusion. A
    // material without F, or a check that cannot be made, keeps the check of the combination
    // shown against the material's strength, concluded on where the table has ratios.
    QList<SheetSection> combinationChecks(const QList<SheetFigure> &curves) const
    {
        if (!m_analysis.solution)
            return {strength(curves)};
        const auto shown = std::size_t(m_analysis.shown);
        const QString &shownName = m_analysis.combinations[shown].combination.name;
        QList<SheetFigure> named = curves;
        for (SheetFigure &figure : named)
            figure.caption += u' ' + shownName;
        const BeamCheck &b = m_analysis.member;
        if (!b.check.ok() || !b.check.allowableStress) {
            QList<SheetSection> sections {strength(named)};
            sections.first().heading += u' ' + shownName;
            // the table's ratios against the material's strength
            if (b.check.ok())
                sections.append(conclusion());
            return sections;
        }
        QList<SheetSection> sections;
        const std::vector<QStringList> governs = GoverningChecks(m_analysis);
        for (std::size_t i = 0; i < governs.size(); ++i) {
            if (governs[i].isEmpty() && i != shown)
                continue;
            const CombinationResult &r = m_analysis.combinations[i];
            SheetSection section = allowableStress(r.member, false);
            section.heading += u' ' + r.combination.name;
            if (!governs[i].isEmpty())
                section.notes.prepend(SheetLabel(SheetText::GovernsChecks)
                                          .arg(governs[i].join(Messages::FailingCheckSeparator())));
            if (i == shown)
                section.figures = named;
            sections.append(section);
        }
        sections.append(conclusion());
        return sections;
    }

    // The combination of the largest ratio, which governs the beam, and whether the beam holds.
    SheetSection conclusion() const
    {
        const CombinationResult &g = m_analysis.combinations[std::size_t(m_analysis.governing)];
        SheetSection section {SheetLabel(SheetText::Conclusion), {}, {}, {}};
        section.rows = {{SheetLabel(SheetText::GoverningCombination), FactorsText(g.combination),
                            g.combination.name, {}},
            {SheetLabel(SheetText::Verdict), {},
                VerdictText(g.member.check.rows, SheetRatioDecimals, g.member.combination), {}}};
        const QString ratio = RoundedText(g.ratio, SheetRatioDecimals);
        // %1 the combination, %2 its check of the largest ratio, %3 the ratio
        const QString safe = SheetLabel(SheetText::BeamIsSafe);
        const QString notSafe = SheetLabel(SheetText::BeamIsNotSafe);
        const bool passes = g.member.check.passes();
        section.notes = {(passes ? safe : notSafe).arg(g.combination.name, g.governingRow, ratio)};
        return section;
    }

    // One sign's moment, its braced length, fb with its working, σb and its ratio.
    void bendingRows(const BendingResult &r, const MemberSection &s, LoadTerm term, Numbers n,
        ShownTexts &shown, QList<SheetRow> &rows) const
    {
        const MomentDemand &m = r.demand;
        const bool positive = m.sign == MomentSign::Positive;
        const QString factor = term == LoadTerm::Short ? QStringLiteral(" × 1.5") : QString();
        const double signedMoment = positive ? m.moment : -m.moment;
        rows.append(m_units.placed(
            SheetLabel(positive ? SheetText::PositiveMoment : SheetText::NegativeMoment),
            m_units.atComputed(m.x, shown), signedMoment, Quantity::Moment, shown));
        n.insert(QStringLiteral("M"), m_units.putIn(m.moment, Quantity::Moment, shown));
        n.insert(QStringLiteral("lb"), shown(m.length.length()));
        n.insert(QStringLiteral("C"), shown(m.C));
        const BendingAllowance &a = r.allowance;
        if (const auto &lt = a.lateralBuckling) {
            n.insert(QStringLiteral("i"), shown(lt->radius));
            n.insert(QStringLiteral("Af"), shown(lt->flangeArea));
            n.insert(QStringLiteral("h"), shown(lt->depth));
            n.insert(QStringLiteral("Λ"), shown(lt->limit));
            rows.append(m_units.placed(SheetLabel(SheetText::BracedLength),
                m_units.between(m.length.from, m.length.to, shown), m.length.length(),
                Quantity::Length, shown));
            rows.append({SheetLabel(SheetText::GradientC),
                m.length.toFreeEnd ? SheetLabel(SheetText::ToFreeEnd) : QString(),
                n[QStringLiteral("C")], {}});
            if (a.rule == FbRule::LargerForm) {
                rows.append(m_units.placed(SheetLabel(SheetText::RadiusI),
                    SheetLabel(SheetText::TeeSection), lt->radius, Quantity::Length, shown));
                rows.append({SheetLabel(SheetText::SlendernessLbI),
                    Worked(QStringLiteral("lb / i"), n), shown(lt->slenderness), {}});
                rows.append({SheetLabel(SheetText::LimitSlendernessLambda),
                    Working(QStringLiteral("Λ"), QStringLiteral("1500 / √(F / 1.5)"), n),
                    n[QStringLiteral("Λ")], {}});
            }
            rows.append(m_units.row(
                SheetLabel(SheetText::FlangeArea), {}, lt->flangeArea, Quantity::Area, shown));
            if (a.rule == FbRule::LargerForm)
                rows.append(m_units.row(SheetLabel(SheetText::Fb1),
                    Working(QStringLiteral("fb1"),
                        QStringLiteral("F × {2/3 − (4/15) × (lb / i)² / (C × Λ²)}"), n)
                        + factor,
                    lt->inelastic * TermFactor(term), Quantity::Stress, shown));
            // 89000 is in N/mm² (告示1024), so the working stays in N and mm
            rows.append(m_units.row(SheetLabel(SheetText::Fb2),
                Working(QStringLiteral("fb2"), QStringLiteral("89000 / (lb × h / Af)"), n) + factor,
                lt->elastic * TermFactor(term), Quantity::Stress, shown));
            const QString governs = lt->cappedAtFt ? QStringLiteral("ft")
                : a.rule == FbRule::ElasticForm || lt->elastic >= lt->inelastic
                ? QStringLiteral("fb2")
                : QStringLiteral("fb1");
            rows.append(m_units.placed(SheetLabel(SheetText::AllowableBending),
                (a.rule == FbRule::LargerForm ? SheetLabel(SheetText::LargerForm)
                                              : SheetLabel(SheetText::ElasticForm))
                    .arg(governs),
                a.fb, Quantity::Stress, shown));
        } else {
            rows.append(m_units.placed(SheetLabel(SheetText::AllowableBending),
                QStringLiteral("fb = ft"), a.fb, Quantity::Stress, shown));
        }
        n.insert(
            QStringLiteral("Z"), shown(s.unsymmetric ? s.unsymmetric->modulus : s.sectionModulus));
        rows.append(m_units.row(SheetLabel(SheetText::BendingStress),
            Working(QStringLiteral("σb"), QStringLiteral("|M| / Z"), n), r.stress, Quantity::Stress,
            shown));
        rows.append({SheetLabel(positive ? SheetText::PositiveRatio : SheetText::NegativeRatio),
            Worked(QStringLiteral("σb / fb"),
                StressRatio(QStringLiteral("σb"), r.stress, QStringLiteral("fb"), a.fb, shown)),
            RoundedText(r.ratio, SheetRatioDecimals), {}});
    }

    // The width-thickness ratio of each plate against its limit (鋼構造許容応力度設計規準 8), with
    // the E it reads (F stands above), and where a plate exceeds it the effective section the
    // check takes, in the units of section properties.
    void plateRows(const PlateCheck &p, ShownTexts &shown, QList<SheetRow> &rows) const
    {
        rows.append(m_units.placed(SheetLabel(SheetText::PlateModulus),
            SheetLabel(SheetText::PlateStandard), p.E, Quantity::Stress, shown));
        const NumberWriter number = [&shown](double v) { return shown(v); };
        for (const PlateRatio &r : p.plates)
            rows.append({SheetLabel(SheetText::WidthThickness), PlateLine(r, number),
                SheetLabel(r.fits() ? SheetText::PlateFits : SheetText::PlateExceeds), {}});
        if (!p.effective)
            return;
        const Shapes::Properties &e = *p.effective;
        const QString from = SheetLabel(SheetText::EffectiveFromContour);
        const std::tuple<SheetText, double, Quantity> effective[] {
            {SheetText::EffectiveArea, e.area, Quantity::Area},
            {SheetText::EffectiveSecondMomentIx, e.Ix, Quantity::SecondMoment},
            {SheetText::EffectiveSecondMomentIy, e.Iy, Quantity::SecondMoment},
            {SheetText::EffectiveModulusZx, e.Zx, Quantity::SectionModulus},
            {SheetText::EffectiveModulusZy, e.Zy, Quantity::SectionModulus}};
        for (const auto &[label, value, quantity] : effective)
            rows.append(m_units.placed(SheetLabel(label), from, value, quantity, shown));
    }

    // The axial force, its stress on the section checked (the effective one where a plate
    // exceeds its limit), under compression the slenderness and fc with their working, and the
    // rows of the force with the bending (鋼構造許容応力度設計規準 6.1, 6.2) with theirs.
    void axialRows(const BeamCheck &b, Numbers n, const QString &factor, ShownTexts &shown,
        QList<SheetRow> &rows) const
    {
        const AxialResult &a = *b.check.axial;
        const MemberSection &s = b.input.section;
        const bool compressed = a.force > 0;
        rows.append(
            m_units.placed(SheetLabel(SheetText::AxialForce), {}, a.force, Quantity::Force, shown));
        n.insert(QStringLiteral("N"), m_units.putIn(std::abs(a.force), Quantity::Force, shown));
        n.insert(QStringLiteral("A"), shown(s.area));
        rows.append(m_units.row(
            SheetLabel(compressed ? SheetText::CompressiveStress : SheetText::TensileStress),
            Working(compressed ? QStringLiteral("σc") : QStringLiteral("σt"),
                QStringLiteral("|N| / A"), n),
            a.stress, Quantity::Stress, shown));
        if (compressed && a.allowance) {
            rows.append(m_units.placed(SheetLabel(SheetText::BucklingLengthX), {},
                b.input.bucklingLengthX, Quantity::Length, shown));
            rows.append(m_units.placed(SheetLabel(SheetText::BucklingLengthY), {},
                b.input.bucklingLengthY, Quantity::Length, shown));
            const auto slender
                = std::ranges::find(b.check.rows, CheckKey::Slenderness, &CheckRow::key);
            rows.append({SheetLabel(SheetText::SlendernessLambda),
                slender == b.check.rows.end()
                    ? QString()
                    : WorkingText(*slender, [&shown](double v) { return shown(v); }),
                shown(a.slenderness), {}});
            n.insert(QStringLiteral("λ"), shown(a.slenderness));
            n.insert(QStringLiteral("Λ"), shown(a.allowance->limit));
            rows.append({SheetLabel(SheetText::LimitSlendernessLambda),
                Working(QStringLiteral("Λ"), QStringLiteral("1500 / √(F / 1.5)"), n),
                n[QStringLiteral("Λ")], {}});
            rows.append(allowableCompressionRows(
                *a.allowance, SheetLabel(SheetText::AllowableCompression), factor, n, shown));
        }
        for (const CheckRow &row : b.check.rows) {
            if (AxialRow(row))
                rows.append({SheetLabel(SheetText::RatioOf).arg(row.name), AxialWorking(row, shown),
                    RoundedText(row.ratio, SheetRatioDecimals), {}});
        }
    }

    // Each span's and overhang's length, deflection and δ/l against its limit; a span's D/l and,
    // where 告示1459 asks for it, δ/l against 1/250. The check's deflection rows stand in the
    // order of its stretches, each followed by its 告示1459 row where that applies.
    void stretchRows(const BeamCheck &b, ShownTexts &shown, QList<SheetRow> &rows) const
    {
        const MemberCheck &c = b.check;
        QList<CheckRow> checks;
        for (const CheckRow &r : c.rows) {
            if (r.key == CheckKey::Deflection || r.key == CheckKey::Article1459)
                checks.append(r);
        }
        const double depth = DepthInPlane(b.input.section);
        const std::optional<double> &article1459 = b.input.article1459Depth;
        qsizetype next = 0;
        for (const StretchResult &r : c.stretches) {
            const Stretch &stretch = r.demand.stretch;
            const QString &part = r.name;
            // ratios of lengths, each length in the unit of lengths
            const Quantity length = Quantity::Length;
            const double deflection = std::hypot(r.inPlane, r.across);
            Numbers n {{QStringLiteral("δ"), m_units.computed(deflection, length, shown)},
                {QStringLiteral("l"), m_units.computed(stretch.length(), length, shown)},
                {QStringLiteral("D"), m_units.computed(depth, length, shown)}};
            const QString ratio = ReciprocalText(r.ratio, shown);
            rows.append(m_units.placed(SheetLabel(SheetText::LengthOf).arg(part),
                m_units.between(stretch.from, stretch.to, shown), stretch.length(), length, shown));
            rows.append(m_units.placed(SheetLabel(SheetText::DeflectionOf).arg(part),
                r.across != 0 ? SheetLabel(SheetText::DeflectionDirections)
                                    .arg(m_units.computed(r.inPlane, length, shown),
                                        m_units.computed(r.across, length, shown))
                              : m_units.atComputed(r.demand.x, shown),
                deflection, length, shown));
            if (next < checks.size())
                rows.append({SheetLabel(SheetText::DeflectionRatioOf).arg(part),
                    QStringLiteral("%1 = %2 ≤ %3")
                        .arg(Worked(QStringLiteral("δ / l"), n), ratio,
                            ReciprocalText(checks[next].limit, shown)),
                    RoundedText(checks[next].ratio, SheetRatioDecimals), {}});
            ++next;
            // 告示1459 asks for the deflection of a combination that judges it alone
            if (stretch.kind != StretchKind::Span || !(depth > 0) || !article1459
                || !b.input.judgesDeflection)
                continue;
            const QString depthRatio = ReciprocalText(depth / stretch.length(), shown);
            rows.append({SheetLabel(SheetText::DepthRatioOf).arg(part),
                SheetLabel(r.article1459Applies ? SheetText::Article1459Applies
                                                : SheetText::Article1459NotNeeded)
                    .arg(Worked(QStringLiteral("D / l"), n), depthRatio,
                        NumberText::fromDouble(*article1459)),
                depthRatio, {}});
            if (r.article1459Applies && next < checks.size()) {
                rows.append({SheetLabel(SheetText::Article1459RatioOf).arg(part),
                    QStringLiteral("δ / l = %1 ≤ %2")
                        .arg(ratio, ReciprocalText(checks[next].limit, shown)),
                    RoundedText(checks[next].ratio, SheetRatioDecimals), {}});
                ++next;
            }
        }
    }

    // The check in full; with its conclusion where concludes, as the check of the beam.
    SheetSection allowableStress(const BeamCheck &b, bool concludes) const
    {
        const MemberCheck &c = b.check;
        const MemberCheckInput &in = b.input;
        const MemberSection &s = in.section;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const bool shortTerm = in.term == LoadTerm::Short;
        Numbers n = m_numbers;
        n.insert(QStringLiteral("F"), shown(*in.F));
        n.insert(QStringLiteral("Vmax"), m_units.putIn(std::abs(in.shear), Quantity::Force, shown));
        n.insert(QStringLiteral("Z"), shown(s.sectionModulus));
        n.insert(QStringLiteral("H"), shown(s.depth));
        n.insert(QStringLiteral("B"), shown(s.width));
        n.insert(QStringLiteral("t1"), shown(s.webThickness));
        n.insert(QStringLiteral("t2"), shown(s.flangeThickness));
        n.insert(QStringLiteral("t"), shown(s.webThickness));
        const QString term
            = shortTerm ? SheetLabel(SheetText::ShortTerm) : SheetLabel(SheetText::LongTerm);
        const QString factor = shortTerm ? QStringLiteral(" × 1.5") : QString();
        SheetSection section {Messages::AllowableStressCheck(), {}, {}, {}};
        QList<SheetRow> &rows = section.rows;
        rows.append({SheetLabel(SheetText::LoadTerm), {}, term, {}});
        const Quantity stress = Quantity::Stress;
        rows.append(m_units.placed(SheetLabel(SheetText::DesignStrength),
            b.typedF ? SheetLabel(SheetText::Typed) : SheetLabel(SheetText::Notice2464), *in.F,
            stress, shown));
        n.insert(QStringLiteral("ft"), shown(c.ft));
        rows.append(m_units.row(SheetLabel(SheetText::AllowableTension),
            Working(QStringLiteral("ft"), QStringLiteral("F / 1.5") + factor, n), c.ft, stress,
            shown));
        rows.append(m_units.row(SheetLabel(SheetText::AllowableShear),
            Working(QStringLiteral("fs"), QStringLiteral("F / (1.5 × √3)") + factor, n), c.fs,
            stress, shown));
        if (b.plates)
            plateRows(*b.plates, shown, rows);
        // A sign whose largest moment is the rounding error of zero, as a simply supported
        // beam's hogging at its pins, says nothing: written to 4 figures it would read as a
        // moment. 10⁻⁹ of the largest moment lies far above double's error and far below any
        // moment a load makes.
        double largest = 0;
        for (const BendingResult &r : c.bendings)
            largest = std::max(largest, r.demand.moment);
        for (const BendingResult &r : c.bendings) {
            if (r.demand.moment > largest * 1e-9)
                bendingRows(r, s, in.term, n, shown, rows);
        }
        if (c.axial)
            axialRows(b, n, factor, shown, rows);
        const bool buckles = std::ranges::any_of(c.bendings,
            [](const BendingResult &r) { return r.allowance.lateralBuckling.has_value(); });
        if (buckles)
            section.notes.append(Messages::MomentGradientConvention());
        else
            section.notes.append(BendingAllowanceNote(s, in.flangeBraced));
        section.notes.append(b.notes);
        if (c.axial)
            section.notes.append(SheetLabel(SheetText::AxialInteraction));
        // what the check leaves out, each said
        section.notes.append(b.notChecked);
        // signed, as the analysis window shows it
        rows.append(
            m_units.row(SheetLabel(SheetText::MaximumShear), {}, in.shear, Quantity::Force, shown));
        const auto shear = std::ranges::find(c.rows, CheckKey::Shear, &CheckRow::key);
        if (c.shearArea && c.shearStress && shear != c.rows.end()) {
            n.insert(QStringLiteral("Aw"), shown(*c.shearArea));
            rows.append(m_units.row(SheetLabel(SheetText::ShearArea),
                Working(QStringLiteral("Aw"), ShearAreaFormula(s), n), *c.shearArea, Quantity::Area,
                shown));
            rows.append(m_units.row(SheetLabel(SheetText::ShearStress),
                Working(QStringLiteral("τ"), QStringLiteral("|Vmax| / Aw"), n), *c.shearStress,
                stress, shown));
            rows.append({SheetLabel(SheetText::ShearRatio),
                Worked(QStringLiteral("τ / fs"),
                    StressRatio(
                        QStringLiteral("τ"), *c.shearStress, QStringLiteral("fs"), c.fs, shown)),
                RoundedText(shear->ratio, SheetRatioDecimals), {}});
        }
        stretchRows(b, shown, rows);
        if (!in.judgesDeflection)
            section.notes.append(SheetLabel(SheetText::DeflectionJudged));
        const QString verdict = VerdictText(c.rows, SheetRatioDecimals, b.combination);
        rows.append({SheetLabel(SheetText::Verdict), {}, verdict, {}});
        const auto worst = std::ranges::max_element(c.rows, {}, &CheckRow::ratio);
        const QString ratio = worst == c.rows.end() ? QStringLiteral("0")
                                                    : RoundedText(worst->ratio, SheetRatioDecimals);
        if (concludes)
            section.notes.append(c.passes() ? Messages::MemberIsSafe().arg(term, ratio)
                                            : Messages::MemberIsNotSafe().arg(term, ratio));
        if (shown.outOfRange() || m_analysis.outOfRange)
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    // Mmax, σmax, the strength, the safety factor, the deflection limit and the verdict, as the
    // beam analysis shows them, and the curves; the reason for what could not be worked out.
    SheetSection strength(const QList<SheetFigure> &curves) const
    {
        SheetSection section {SheetLabel(SheetText::StressAndVerdict), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {Messages::SheetNotSolved()};
            return section;
        }
        const AnalysisTexts &t = m_analysis.texts;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        ShownTexts ratios(SheetRatioDecimals);
        const BeamExtremes &e = m_analysis.extremes;
        // a Z typed into the analysis window stands as typed, the section's as worked out
        const bool typedZ = !m_record.section || !SectionModulus(*m_record.section);
        const QString Z = typedZ ? t.sectionModulus : shown(m_analysis.sectionModulus);
        Numbers numbers = m_numbers;
        // put into |Mmax| without its sign
        numbers.insert(QStringLiteral("Mmax"),
            m_units.putIn(std::abs(e.moment.value), Quantity::Moment, shown));
        numbers.insert(QStringLiteral("Z"), Z);
        numbers.insert(QStringLiteral("n"), t.limitRatio);
        // the formula with its numbers, once the value it gives is known
        const auto worked = [&numbers](const QString &symbol, const QString &formula, bool known) {
            if (!known)
                return QString();
            return symbol.isEmpty() ? Worked(formula, numbers) : Working(symbol, formula, numbers);
        };
        section.rows = {m_units.row(SheetLabel(SheetText::MaximumShear), {}, e.shear.value,
                            Quantity::Force, shown),
            m_units.placed(SheetLabel(SheetText::MaximumMoment),
                AtPlaces(e.places.moment, e.moment, m_units, shown), e.moment.value,
                Quantity::Moment, shown),
            m_units.row(SheetLabel(SheetText::ModulusZ), {}, m_analysis.sectionModulus.value_or(0),
                Quantity::SectionModulus, shown, typedZ ? std::optional(Z) : std::nullopt),
            m_units.row(SheetLabel(SheetText::MaximumStress),
                worked(QStringLiteral("σmax"), QStringLiteral("|Mmax| / Z"),
                    m_analysis.stress.has_value()),
                m_analysis.stress.value_or(qQNaN()), Quantity::Stress, shown),
            m_units.row(SheetLabel(SheetText::MaterialStrength), {},
                m_analysis.strength.value_or(qQNaN()), Quantity::Stress, shown, t.strength),
            {SheetLabel(SheetText::SafetyFactor),
                m_analysis.safety ? Worked(QStringLiteral("F / σmax"),
                    StressRatio(QStringLiteral("F"), m_analysis.strength.value_or(qQNaN()),
                        QStringLiteral("σmax"), m_analysis.stress.value_or(qQNaN()), shown))
                                  : QString(),
                ratios(m_analysis.safety), {}},
            {SheetLabel(SheetText::DeflectionLimit), {}, t.limitRatio, {}},
            m_units.row(SheetLabel(SheetText::AllowableDeflection),
                worked(QStringLiteral("δa"), QStringLiteral("L / n"),
                    m_analysis.allowableDeflection.has_value()),
                m_analysis.allowableDeflection.value_or(qQNaN()), Quantity::Length, shown),
            {SheetLabel(SheetText::Verdict), {}, t.verdict, {}}};
        // plates beyond what the 規準 can check, said with their ratios
        const BeamCheck &b = m_analysis.member;
        if (b.plates && !b.check.ok()) {
            plateRows(*b.plates, shown, section.rows);
            section.notes.append(b.check.message);
        }
        if (m_record.material && m_record.material->designStrength.isEmpty())
            section.notes.append(Messages::StrengthCheck());
        if (m_analysis.outOfRange || shown.outOfRange() || ratios.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (!m_analysis.sectionModulus)
            section.notes.append(Messages::SheetNoSectionModulus());
        if (!m_analysis.strength)
            section.notes.append(Messages::SheetNoStrength());
        if (!m_analysis.limitRatio)
            section.notes.append(Messages::SheetNoLimitRatio());
        section.figures = curves;
        return section;
    }

    // The working of "算出" with the numbers it used, rounded as the rest of the sheet.
    SheetSection buckling(const BucklingFigures &f) const
    {
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const Quantity force = Quantity::Force;
        const Quantity length = Quantity::Length;
        const Quantity stress = Quantity::Stress;
        Numbers numbers {{QStringLiteral("L"), f.input.span},
            {QStringLiteral("E"), f.input.modulus},
            {QStringLiteral("n"), NumberText::fromDouble(f.input.endCoefficient)},
            {QStringLiteral("Imin"), sectionValue(f.input.weakAxisI)},
            {QStringLiteral("A"), sectionValue(f.input.area)},
            {QStringLiteral("lk"), shown(f.bucklingLength)},
            {QStringLiteral("i"), shown(f.gyrationRadius)},
            {QStringLiteral("Pk"), m_units.putIn(f.load, force, shown)}};
        const QString slenderness = shown(f.slenderness);
        const QString limit = shown(f.limitSlenderness);
        SheetSection section {SheetLabel(SheetText::Buckling), {}, {}, {}};
        section.rows = {{SheetLabel(SheetText::EndCondition), {}, ChoiceLabel(f.endCondition), {}},
            {SheetLabel(SheetText::EndCoefficient), {}, numbers[QStringLiteral("n")], {}},
            m_units.row(SheetLabel(SheetText::BucklingLength),
                Working(QStringLiteral("lk"), QStringLiteral("L / √n"), numbers), f.bucklingLength,
                length, shown),
            m_units.row(SheetLabel(SheetText::RadiusI),
                Working(QStringLiteral("i"), QStringLiteral("√(Imin / A)"), numbers),
                f.gyrationRadius, length, shown),
            {SheetLabel(SheetText::SlendernessLambda),
                Working(QStringLiteral("λ"), QStringLiteral("lk / i"), numbers), slenderness, {}}};
        const bool fromF = f.longTerm.has_value();
        const QString limitSymbol = fromF ? QStringLiteral("Λ") : QStringLiteral("λp");
        if (f.input.material) {
            numbers.insert(QStringLiteral("F"), shown(f.input.material->strength));
            numbers.insert(QStringLiteral("λ"), slenderness);
            numbers.insert(QStringLiteral("Λ"), limit);
            if (fromF)
                section.rows.append(m_units.placed(SheetLabel(SheetText::DesignStrength),
                    SheetLabel(SheetText::Notice2464), f.input.material->strength, stress, shown));
            else
                section.rows.append(m_units.placed(SheetLabel(SheetText::ProofStrength),
                    SheetLabel(SheetText::StandardMinimum), f.input.material->strength, stress,
                    shown));
            section.rows.append({SheetLabel(SheetText::LimitSlendernessOf).arg(limitSymbol),
                fromF ? Working(QStringLiteral("Λ"), QStringLiteral("1500 / √(F / 1.5)"), numbers)
                      : ColumnLimitFormula(f.input.material->rule),
                limit, {}});
        } else {
            section.rows.append(
                {SheetLabel(SheetText::LimitSlendernessOf).arg(QStringLiteral("λp")),
                    SheetLabel(SheetText::FixedLimit), limit, {}});
        }
        section.rows.append(m_units.row(SheetLabel(SheetText::BucklingLoad),
            QStringLiteral("Pk = n × π² × E × Imin / L² = ")
                + Worked(
                    QStringLiteral("π² × E × Imin / lk²") + m_units.fromWorked(force), numbers),
            f.load, force, shown));
        section.rows.append(m_units.row(SheetLabel(SheetText::BucklingStress),
            Working(QStringLiteral("σk"), QStringLiteral("Pk / A"), numbers), f.stress, stress,
            shown));
        // 令第65条, and fc and Na only of a member within it
        const bool refused = f.slendernessLimit && f.slenderness > *f.slendernessLimit;
        if (f.slendernessLimit)
            section.rows.append({SheetLabel(SheetText::SlendernessLimitOf),
                QStringLiteral("λ = %1 ≤ %2").arg(slenderness, shown(*f.slendernessLimit)),
                refused ? Messages::SlendernessRefused() : Messages::VerdictPasses(), {}});
        if (fromF && !refused)
            section.rows.append(compressionRows(f, numbers, shown));
        section.notes = {f.slenderness > f.limitSlenderness
                ? SheetLabel(SheetText::EulerApplies).arg(limitSymbol)
                : Messages::EulerOutOfRange().arg(slenderness, limit)};
        if (refused)
            section.notes.append(SlendernessLimitReason(f.input.role));
        if (refused && fromF)
            section.notes.append(SheetLabel(SheetText::AllowanceRefused));
        if (!fromF)
            section.notes.append(Messages::ColumnWithoutDesignStrength());
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

private:
    // The two stresses of a ratio, in the unit of stresses, as the rows above it show them.
    Numbers StressRatio(const QString &symbol, double stress, const QString &limitSymbol,
        double limit, ShownTexts &shown) const
    {
        return {{symbol, m_units.computed(stress, Quantity::Stress, shown)},
            {limitSymbol, m_units.computed(limit, Quantity::Stress, shown)}};
    }

    // ν and fc of a column (平13国交告第1024号 第1 一), with their working from F, λ and Λ in
    // numbers; factor, the term's, after fc's formula. numbers takes ν and fc.
    QList<SheetRow> allowableCompressionRows(const ColumnAllowance &a, const QString &label,
        const QString &factor, Numbers &numbers, ShownTexts &shown) const
    {
        QList<SheetRow> rows;
        QString formula = QStringLiteral("0.277 × F / (λ / Λ)²");
        if (a.safetyFactor) {
            numbers.insert(QStringLiteral("ν"), shown(*a.safetyFactor));
            rows.append({SheetLabel(SheetText::SafetyNu),
                Working(QStringLiteral("ν"), QStringLiteral("3/2 + (2/3) × (λ / Λ)²"), numbers),
                numbers[QStringLiteral("ν")], {}});
            formula = QStringLiteral("F × {1 − 0.4 × (λ / Λ)²} / ν");
        }
        rows.append(m_units.row(label, Working(QStringLiteral("fc"), formula, numbers) + factor,
            a.fc, Quantity::Stress, shown));
        numbers.insert(QStringLiteral("fc"), shown(a.fc));
        return rows;
    }

    // fc and Na of a column with an F (平13国交告第1024号 第1 一), long-term and short-term.
    QList<SheetRow> compressionRows(
        const BucklingFigures &f, Numbers numbers, ShownTexts &shown) const
    {
        const ColumnAllowance &longTerm = *f.longTerm;
        const ColumnAllowance &shortTerm = *f.shortTerm;
        QList<SheetRow> rows = allowableCompressionRows(
            longTerm, SheetLabel(SheetText::AllowableCompressionLong), {}, numbers, shown);
        const Quantity stress = Quantity::Stress;
        rows.append(m_units.row(SheetLabel(SheetText::AllowableCompressionShort),
            Working(QStringLiteral("fc"), QStringLiteral("1.5 × fc"), numbers), shortTerm.fc,
            stress, shown));
        const Quantity force = Quantity::Force;
        // plates beyond their limits: the effective section's A carries the force
        if (f.effectiveArea)
            numbers.insert(QStringLiteral("Ae"), shown(*f.effectiveArea));
        const QString axial
            = (f.effectiveArea ? QStringLiteral("fc × Ae") : QStringLiteral("fc × A"))
            + m_units.fromWorked(force);
        rows.append(m_units.row(SheetLabel(SheetText::AxialLong),
            Working(QStringLiteral("Na"), axial, numbers), longTerm.load, force, shown));
        numbers.insert(QStringLiteral("fc"), shown(shortTerm.fc));
        rows.append(m_units.row(SheetLabel(SheetText::AxialShort),
            Working(QStringLiteral("Na"), axial, numbers), shortTerm.load, force, shown));
        return rows;
    }

    // A typed section's I, Imin and A as typed, as its dialog read them; nothing for a shape's.
    std::optional<QString> typedSectionValue(double value) const
    {
        const bool typed = !m_record.section || m_record.section->kind == SectionKind::DirectInput;
        return typed ? std::optional(NumberText::fromSingle(float(value))) : std::nullopt;
    }

    // A typed section's value as typed, a shape's as stored and rounded.
    QString sectionValue(double value) const
    {
        const std::optional<QString> typed = typedSectionValue(value);
        return typed ? *typed : m_shown(float(value));
    }

    // The I the beam is solved with as typed, where it was: with a typed section, over the
    // section in the analysis window, or in a beam file; nothing for a section's own.
    std::optional<QString> typedI() const
    {
        const double I = m_record.beam.I;
        if (m_record.section && m_record.section->kind != SectionKind::DirectInput
            && SectionGivesI(*m_record.section, I))
            return std::nullopt;
        return m_closedForm ? typedSectionValue(I).value_or(InputText(I)) : InputText(I);
    }

    QString IText() const
    {
        const std::optional<QString> typed = typedI();
        return typed ? *typed : m_shown(float(m_record.beam.I));
    }

    Quantity forceQuantity() const
    {
        return m_record.loadCase.distributed ? Quantity::DistributedLoad : Quantity::Force;
    }

    // Why the values come from the elastic solution of a beam with no formula.
    QString analysisNote() const
    {
        const std::vector<Stretch> stretches = StretchesOf(m_record.beam);
        return std::ranges::count(stretches, StretchKind::Span, &Stretch::kind) > 1
            ? Messages::SheetContinuousBeam()
            : Messages::SheetExactSolution();
    }

    // As typed: the round bar's dialog reads its entry in single precision, the others in
    // double.
    QString typedDimension(double value) const
    {
        return m_record.section->kind == SectionKind::SolidRound
            ? NumberText::fromSingle(float(value))
            : NumberText::fromDouble(value);
    }

    QString selfWeightWorking() const
    {
        if (!m_record.selfWeightIncluded)
            return SheetLabel(SheetText::SelfWeightLeftOut);
        return m_record.output.selfWeightWorkedOut
            ? Working(QStringLiteral("S"), QStringLiteral("A × L × ρ"), m_numbers)
            : SheetLabel(SheetText::Typed);
    }

    QString loadSymbol() const
    {
        return m_record.loadCase.distributed ? QStringLiteral("w") : QStringLiteral("W");
    }
    QString forceSymbol() const
    {
        return m_record.loadCase.distributed ? QStringLiteral("q") : QStringLiteral("P");
    }

    // The supports' fault when they let the beam move, otherwise why its values are not there.
    QString unsolvedReason() const
    {
        const std::optional<BeamFault> fault = FaultOf(m_record.beam);
        return fault ? BeamFaultText(*fault, m_record.beam) : Messages::SheetNotSolved();
    }

    const CalculationRecord &m_record;
    const BeamAnalysis &m_analysis;
    Notation m_units;
    bool m_closedForm;
    bool m_combinations; // SheetOfCombinations
    // the numbers worked out for every formula, and whether one of them was out of range
    mutable ShownTexts m_shown;
    Numbers m_numbers; // the numbers put in for the symbols of every formula
};

// Sections and figures numbered in the order they stand, so that none is skipped.
void Number(QList<SheetSection> &sections)
{
    int figure = 0;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        SheetSection &section = sections[i];
        section.heading = QStringLiteral("%1 %2").arg(i + 1).arg(section.heading);
        for (SheetFigure &f : section.figures)
            f.caption = SheetLabel(SheetText::FigureNumber).arg(++figure).arg(f.caption);
    }
}

// The supports as the title block's 設計条件 names them: each support's kind and place.
QString SupportsInWords(const Beam &beam, const Notation &units)
{
    QStringList words;
    for (std::size_t i = 0; i < beam.supports.size(); ++i)
        words << units.atTyped(beam.supports[i].x) + u' ' + SupportKindText(SupportKindOf(beam, i));
    return words.join(SheetLabel(SheetText::ListSeparator));
}

} // namespace

bool SheetOfCombinations(const BeamAnalysis &analysis)
{
    if (analysis.combinations.size() > 1)
        return true;
    // every load a bare force in G, taken once, as "実行" and a beam file without cases make them
    const bool bare = std::ranges::all_of(analysis.loading.loads, [](const DesignLoad &load) {
        return load.loadCase == DeadCaseName && !std::holds_alternative<AreaLoad>(load.value);
    });
    return !bare
        || (!analysis.combinations.empty()
            && analysis.combinations.front().combination.factorOf(DeadCaseName) != 1);
}

std::optional<std::size_t> SelfWeightLoad(const CalculationRecord &record)
{
    // a beam of the window's tables says which load it is, its line loads counted before it
    if (record.loading) {
        std::size_t line = 0;
        for (const DesignLoad &load : record.loading->loads) {
            if (load.selfWeight)
                return line;
            line += LineLoadsOf(load).size();
        }
        return std::nullopt;
    }
    if (record.loadCase.text.isEmpty() || !SelfWeightLoaded(record))
        return std::nullopt;
    const Load self = CalculatedBeam(record).loads.back();
    const std::vector<Load> &loads = record.beam.loads;
    for (std::size_t i = loads.size(); i-- > 0;) {
        if (loads[i] == self)
            return i;
    }
    return std::nullopt;
}

std::vector<bool> WorkedOutLoads(const CalculationRecord &record)
{
    std::vector<bool> workedOut(record.beam.loads.size(), ClosedForm(record));
    if (const std::optional<std::size_t> self = SelfWeightLoad(record))
        workedOut[*self] = true;
    return workedOut;
}

CalculationSheet SheetMade(const QDateTime &made)
{
    CalculationSheet sheet;
    sheet.program = QString::fromLatin1(SorvekVersion::Program);
    sheet.version = QString::fromLatin1(SorvekVersion::Text);
    // as the title block's dialog writes a date
    sheet.dateTime = made.date().toString(Qt::ISODate);
    return sheet;
}

CalculationSheet SheetContents(const CalculationRecord &record, const BeamAnalysis &analysis,
    const SheetCurves &curves, const QPicture &beamDrawing,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile,
    const UnitSet &units)
{
    CalculationSheet sheet = SheetMade(made);
    sheet.resultFile = resultFile.isEmpty() ? QString() : QFileInfo(resultFile).fileName();
    const SheetBuilder builder(record, analysis, units);
    if (builder.combinations()) {
        sheet.sections = {builder.beamConditions(), builder.supportsAndLoads(beamDrawing),
            builder.loadTable(), builder.reactions(), builder.crossSection(),
            builder.extremes(curves.envelope), builder.combinationTable()};
        sheet.sections.append(builder.combinationChecks(curves.shown));
    } else if (builder.closedForm()) {
        sheet.sections = {builder.conditions(), builder.crossSection(), builder.deflection(),
            builder.stress(curves.shown), builder.supportsAndLoads(beamDrawing),
            builder.reactions()};
    } else {
        sheet.sections
            = {builder.beamConditions(), builder.supportsAndLoads(beamDrawing), builder.reactions(),
                builder.crossSection(), builder.extremes({}), builder.stress(curves.shown)};
    }
    if (std::any_of(sheet.sections.cbegin(), sheet.sections.cend(), [](const SheetSection &s) {
            return s.heading.startsWith(Messages::AllowableStressCheck());
        })) {
        sheet.title = MemberCheckSheetTitle();
        sheet.standards = Messages::SheetStandards();
        // every term the beam is checked in
        QStringList terms;
        if (builder.combinations()) {
            for (const CombinationResult &r : analysis.combinations)
                terms.append(TermText(r.combination.term));
            terms.removeDuplicates();
        } else {
            terms = {TermText(analysis.check.term)};
        }
        sheet.loadTerm = terms.join(SheetLabel(SheetText::TermSeparator));
    }
    sheet.supports = SupportsInWords(record.beam, Notation(units));
    if (buckling)
        sheet.sections.append(builder.buckling(buckling->figures));
    Number(sheet.sections);
    return sheet;
}

QString CalculationSheetPdfPath(const QString &chosen)
{
    return WithSuffix(chosen, QStringLiteral(".pdf"));
}
