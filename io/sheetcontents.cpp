#include "io/sheetcontents.h"

#include "assets/diagramcatalogue.h"
#include "assets/pictures.h"
#include "core/beamdraft.h"
#include "core/checks/beamcheck.h"
#include "core/checks/spans.h"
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

// The dimensions under the captions of the dialogs that ask for them.
QString DimensionLabel(const QString &symbol)
{
    static const QHash<QString, QString> captions {{QStringLiteral("b"), QStringLiteral("幅")},
        {QStringLiteral("h"), QStringLiteral("高さ")}, {QStringLiteral("b1"), QStringLiteral("幅")},
        {QStringLiteral("b2"), QStringLiteral("幅")},
        {QStringLiteral("h1"), QStringLiteral("高さ")},
        {QStringLiteral("h2"), QStringLiteral("高さ")},
        {QStringLiteral("t"), QStringLiteral("厚さ")},
        {QStringLiteral("d"), QStringLiteral("直径")},
        {QStringLiteral("r"), QStringLiteral("半径")},
        {QStringLiteral("d1"), QStringLiteral("外径")},
        {QStringLiteral("d2"), QStringLiteral("内径")}};
    return captions.value(symbol) + u' ' + symbol;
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

// A row of a value worked out in N and mm, in the sheet's unit. A section property stands in
// both, its working ending in the worked value ("… = 20000 mm⁴") so that the numbers put in
// further down read back to a row; a row with no working gives it under its symbol, the label's
// last word. A force or a moment stands in its shown unit alone, a working that ends in N turned
// into kN by its formula (SheetUnit::fromWorked). typed is the value as typed, which keeps every
// digit; any other is rounded by shown. An empty value is one that cannot be shown, whose reason
// the section gives.
SheetRow ConvertedRow(const QString &label, const QString &working, double value,
    const SheetUnit &unit, ShownTexts &shown, const std::optional<QString> &typed = std::nullopt)
{
    const QString worked = typed ? *typed : shown(value);
    const QString converted = typed
        ? SheetTypedText(NumberText::toNumber(*typed).value_or(value), unit).value_or(QString())
        : shown(unit.shownValue(value));
    if (worked.isEmpty() || converted.isEmpty())
        return {label, working, {}, unit.shown};
    if (!unit.inBoth)
        return {label, working, converted, unit.shown};
    const QString start = working.isEmpty() ? label.section(u' ', -1) : working;
    return {
        label, start + QStringLiteral(" = ") + worked + u' ' + unit.worked, converted, unit.shown};
}

// Aw in the symbols of the section (鋼構造設計規準 5.1), as ShearArea works it out; a solid or
// round section's from its largest elastic shear stress, τmax = 1.5·V/A, 4V/(3A) and 2V/A.
QString ShearAreaFormula(const MemberSection &s)
{
    if (s.contourShearArea)
        return QStringLiteral("I × t / Q（中立軸）");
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
// in the sheet's unit, as typed unless it was worked out, which shown rounds.
SheetRow LoadRow(
    const QString &name, const Load &load, bool selfWeight, bool workedOut, ShownTexts &shown)
{
    const auto number = [&](double v, const SheetUnit &unit) {
        return workedOut ? shown(unit.shownValue(v)) : SheetTypedText(v, unit).value_or(QString());
    };
    const auto label = [&](LoadKind kind, const QString &symbol) {
        return QStringLiteral("%1 %2 %3")
            .arg(name, selfWeight ? QStringLiteral("自重") : LoadKindText(kind), symbol);
    };
    const auto at = [](double x) { return QStringLiteral("x = %1 mm").arg(InputText(x)); };
    if (const auto *p = std::get_if<PointLoad>(&load))
        return {label(LoadKind::Point, QStringLiteral("P")), at(p->position),
            number(p->force, SheetUnits::Force), SheetUnits::Force.shown};
    if (const auto *m = std::get_if<MomentLoad>(&load))
        return {label(LoadKind::Moment, QStringLiteral("M")), at(m->position),
            number(m->moment, SheetUnits::Moment), SheetUnits::Moment.shown};
    const DistributedLoad &d = std::get<DistributedLoad>(load);
    const SheetUnit &unit = SheetUnits::ForcePerLength;
    const bool uniform = d.start == d.end;
    return {label(LoadKind::Distributed, uniform ? QStringLiteral("w") : QStringLiteral("w₁ → w₂")),
        QStringLiteral("x = %1 → %2 mm").arg(InputText(d.from), InputText(d.to)),
        uniform ? number(d.start, unit)
                : QStringLiteral("%1 → %2").arg(number(d.start, unit), number(d.end, unit)),
        unit.shown};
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
    return std::ranges::find(choices, term, &LoadTermChoice::term)->text;
}

// One check of a combination: its ratio, with the value and the limit it is of.
SheetRow RatioRow(const CheckRow &row, ShownTexts &shown)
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
        formula = QStringLiteral("%1 ≤ %2");
        break;
    }
    if (row.key != CheckKey::Deflection && row.key != CheckKey::Article1459)
        formula = formula.arg(shown(row.value), shown(row.limit));
    return {row.name + QStringLiteral("の検定比"), formula,
        RoundedText(row.ratio, SheetRatioDecimals), {}};
}

// Where a largest value is reached, every place of a tie: "x = 2000 mm"; empty for none.
QString AtPlaces(const std::vector<Extreme> &places, const Extreme &first, ShownTexts &shown)
{
    const QString where = PlacesText(places, first, shown);
    return where.isEmpty() ? QString() : QStringLiteral("x = %1 mm").arg(where);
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
// significant figures and every ratio to SheetRatioDecimals, forces in kN and moments in kN·m;
// the inputs stand as typed. A value that cannot be shown is left out with a note.
class SheetBuilder {
public:
    SheetBuilder(const CalculationRecord &record, const BeamAnalysis &analysis)
        : m_record(record)
        , m_analysis(analysis)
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
        m_numbers[forceSymbol()]
            = forceUnit().inWorking(m_shown(forceUnit().shownValue(m_record.load * Gravity)));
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
        SheetSection section {QStringLiteral("条件"), {}, {}, {}};
        section.rows = {
            {QStringLiteral("スパン L"), {}, m_numbers[QStringLiteral("L")], QStringLiteral("mm")}};
        if (!m_record.materialText.isEmpty())
            section.rows.append({QStringLiteral("材質"), {}, m_record.materialText, {}});
        section.rows.append({QStringLiteral("縦弾性係数 E"), {}, m_numbers[QStringLiteral("E")],
            QStringLiteral("N/mm²")});
        section.notes = {analysisNote()};
        return section;
    }

    // Each support and load as its row of the analysis window's tables, as typed, and the beam
    // drawn to scale; a part that is not right is named instead.
    SheetSection supportsAndLoads(const QPicture &drawing) const
    {
        SheetSection section {QStringLiteral("支点と荷重"), {}, {}, {}};
        const Beam &beam = m_record.beam;
        if (const std::optional<BeamFault> fault = InvalidPart(beam)) {
            section.notes = {BeamFaultText(*fault, beam)};
            return section;
        }
        const auto hold = [](const Restraint &r, const QString &symbol, const SheetUnit &unit) {
            return r.hold == Hold::Spring
                ? QStringLiteral("%1 = %2 %3")
                      .arg(
                          symbol, SheetTypedText(r.stiffness, unit).value_or(QString()), unit.shown)
                : HoldText(r.hold);
        };
        for (std::size_t i = 0; i < beam.supports.size(); ++i) {
            const BeamSupport &b = beam.supports[i];
            const SupportKind kind = SupportKindOf(beam, i);
            QString what = SupportKindText(kind);
            if (kind == SupportKind::Spring)
                what += QStringLiteral("（鉛直 %1、回転 %2）")
                            .arg(hold(b.vertical, QStringLiteral("k"), SheetUnits::ForcePerLength),
                                hold(b.rotation, QStringLiteral("kθ"),
                                    SheetUnits::RotationalStiffness));
            section.rows.append({QStringLiteral("支点%1 位置 x").arg(i + 1), what, InputText(b.x),
                QStringLiteral("mm")});
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        if (m_combinations) {
            // by case, in the load table
            if (!beam.loads.empty())
                section.notes.append(QStringLiteral("荷重は荷重表に荷重ケースごとに示す。"));
        } else {
            // a preset's loads are worked out from the main window's kg and kg/mm, and so is the
            // self weight: rounded, as every computed number; the rest are inputs, as typed
            const std::vector<bool> workedOut = WorkedOutLoads(m_record);
            const std::optional<std::size_t> self = SelfWeightLoad(m_record);
            for (std::size_t i = 0; i < beam.loads.size(); ++i)
                section.rows.append(LoadRow(QStringLiteral("荷重%1").arg(i + 1), beam.loads[i],
                    self == i, workedOut[i], shown));
        }
        if (beam.loads.empty())
            section.notes.append(QStringLiteral("荷重はありません。"));
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (!drawing.isNull())
            section.figures.append({QStringLiteral("梁図（縮尺どおり）"), drawing,
                QSizeF(drawing.boundingRect().size())});
        return section;
    }

    // What each support gives the beam: its force upward and, where it holds the rotation, its
    // couple clockwise; under each combination for a sheet of combinations.
    SheetSection reactions() const
    {
        SheetSection section {QStringLiteral("反力"), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {unsolvedReason()};
            return section;
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const auto rowsOf = [&](const std::vector<Reaction> &reactions, const QString &under) {
            for (std::size_t i = 0; i < reactions.size(); ++i) {
                const Reaction &r = reactions[i];
                const QString at = under + QStringLiteral("x = %1 mm").arg(InputText(r.x));
                section.rows.append(
                    ConvertedRow(QStringLiteral("支点%1 反力 R（上向き正）").arg(i + 1), at,
                        r.force, SheetUnits::Force, shown));
                if (m_record.beam.supports[i].rotation.hold != Hold::Free)
                    section.rows.append(
                        ConvertedRow(QStringLiteral("支点%1 反モーメント（時計回り正）").arg(i + 1),
                            at, r.moment, SheetUnits::Moment, shown));
            }
        };
        if (m_combinations) {
            for (const CombinationResult &r : m_analysis.combinations)
                rowsOf(r.reactions, r.combination.name + u' ');
            if (PatternApplied(m_analysis))
                section.notes.append(QStringLiteral("反力は積載荷重を全区間に載せたものを示す。"));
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
        SheetSection section {QStringLiteral("たわみと断面力"), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {unsolvedReason()};
            return section;
        }
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const BeamExtremes &e = m_combinations ? m_analysis.envelope.extremes : m_analysis.extremes;
        const Extreme slope {e.slope.x, Degrees(e.slope.value)};
        const std::tuple<QString, const Extreme &, const std::vector<Extreme> &, SheetUnit> rows[] {
            {QStringLiteral("最大たわみ Ymax"), e.deflection, e.places.deflection,
                SheetUnits::For(QStringLiteral("mm"))},
            {QStringLiteral("最大たわみ角 θmax (接線)"), slope, e.places.slope,
                SheetUnits::For(QStringLiteral("°"))},
            {QStringLiteral("最大せん断力 Vmax"), e.shear, e.places.shear, SheetUnits::Force},
            {QStringLiteral("最大曲げモーメント Mmax"), e.moment, e.places.moment,
                SheetUnits::Moment}};
        for (const auto &[label, extreme, places, unit] : rows)
            section.rows.append(
                ConvertedRow(label, AtPlaces(places, extreme, shown), extreme.value, unit, shown));
        section.notes = {analysisNote()};
        if (m_combinations) {
            section.notes.append(
                QStringLiteral("値はすべての荷重の組合せのうち絶対値の最も大きいもの。"));
            for (SheetFigure figure : envelope) {
                figure.caption += QStringLiteral(" 包絡線");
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
        SheetSection section {QStringLiteral("条件"), {}, {}, {}};
        const bool distributed = m_record.loadCase.distributed;
        const QString kind
            = distributed ? QStringLiteral("等分布荷重 ") : QStringLiteral("集中荷重 ");
        section.rows = {{QStringLiteral("荷重の種類"), {}, m_record.loadCase.text, {}},
            {kind + loadSymbol(), {}, m_numbers[loadSymbol()], m_record.loadCase.unit},
            ConvertedRow(kind + forceSymbol(),
                Working(forceSymbol(),
                    loadSymbol() + QStringLiteral(" × 9.8") + forceUnit().fromWorked(), m_numbers),
                m_record.load * Gravity, forceUnit(), m_shown)};
        if (distributed)
            section.rows.append({QStringLiteral("総荷重 W"),
                Working(QStringLiteral("W"), QStringLiteral("w × L"), m_numbers),
                m_numbers[QStringLiteral("W")], QStringLiteral("kg")});
        section.rows.append(
            {QStringLiteral("スパン L"), {}, m_record.input.span, QStringLiteral("mm")});
        if (!m_record.materialText.isEmpty())
            section.rows.append({QStringLiteral("材質"), {}, m_record.materialText, {}});
        section.rows.append(
            {QStringLiteral("縦弾性係数 E"), {}, m_record.input.modulus, QStringLiteral("N/mm²")});
        if (m_record.material)
            section.rows.append({QStringLiteral("密度 ρ"), {},
                NumberText::fromSingle(float(m_record.material->density)),
                QStringLiteral("kg/mm³")});
        section.rows.append({QStringLiteral("自重 S"), selfWeightWorking(),
            m_numbers[QStringLiteral("S")], QStringLiteral("kg")});
        section.notes = {m_record.selfWeightIncluded
                ? QStringLiteral("自重によるたわみを含めて計算しています。")
                : QStringLiteral("自重によるたわみは含めていません。")};
        if (m_shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        if (const QPicture *diagram = DiagramCatalogue::LoadDiagramFor(m_record.loadCase.text))
            section.figures.append({QStringLiteral("荷重図"), *diagram, PictureBox});
        // a JIS size is drawn to scale with the section's rows, not as its family's picture
        if (m_record.section && m_record.section->kind != SectionKind::JisSteel) {
            if (const QPicture *picture
                = DiagramCatalogue::SectionPictureFor(ChoiceOf(m_record.section->kind).text))
                section.figures.append({QStringLiteral("断面図"), *picture, PictureBox});
        }
        return section;
    }

    SheetSection crossSection() const
    {
        SheetSection section {QStringLiteral("断面"), {}, {}, {}};
        // The I the beam is solved with, in mm⁴ and cm⁴; the section's working only while it
        // gives that I, not beside an I typed over it.
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const auto IRow = [&](const QString &working) {
            return ConvertedRow(QStringLiteral("断面二次モーメント I"), working, m_record.beam.I,
                SheetUnits::SecondMoment, shown, typedI());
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
            section.rows = {{QStringLiteral("梁の断面"), {}, s.designation, {}},
                {QStringLiteral("規格"), {}, size->family->standard(), {}}};
            for (const SectionDimension &dimension : s.dimensions)
                section.rows.append({QStringLiteral("寸法 ") + dimension.symbol, {},
                    NumberText::fromDouble(dimension.value), QStringLiteral("mm")});
            const Shapes::Properties &q = p->section;
            const std::pair<QString, double> plain[] {{QStringLiteral("断面積 A"), q.area},
                {QStringLiteral("単位質量"), p->massPerMetre},
                {QStringLiteral("断面二次半径 ix"), q.ix},
                {QStringLiteral("断面二次半径 iy"), q.iy},
                {QStringLiteral("断面二次半径 iv"), q.iv}};
            const QString units[] {QStringLiteral("mm²"), QStringLiteral("kg/m"),
                QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("mm")};
            for (std::size_t i = 0; i < std::size(plain); ++i)
                section.rows.append({plain[i].first, {}, shown(plain[i].second), units[i]});
            const std::tuple<QString, double, const SheetUnit &> converted[] {
                {QStringLiteral("断面二次モーメント Ix"), q.Ix, SheetUnits::SecondMoment},
                {QStringLiteral("断面二次モーメント Iy"), q.Iy, SheetUnits::SecondMoment},
                {QStringLiteral("断面係数 Zx"), q.Zx, SheetUnits::SectionModulus},
                {QStringLiteral("断面係数 Zy"), q.Zy, SheetUnits::SectionModulus},
                {QStringLiteral("断面二次モーメント Iu"), q.Iu, SheetUnits::SecondMoment},
                {QStringLiteral("断面二次モーメント Iv"), q.Iv, SheetUnits::SecondMoment}};
            for (const auto &[label, value, unit] : converted)
                section.rows.append(ConvertedRow(label, {}, value, unit, shown));
            section.rows.append({QStringLiteral("曲げの軸"), {},
                strong ? QStringLiteral("強軸（x軸）") : QStringLiteral("弱軸（y軸）"), {}});
            const QString axisI = strong ? QStringLiteral("I = Ix") : QStringLiteral("I = Iy");
            section.rows.append(IRow(givesI ? axisI : QString()));
            section.rows.append(ConvertedRow(QStringLiteral("断面係数 Z"),
                strong ? QStringLiteral("Z = Zx") : QStringLiteral("Z = Zy"), *s.Z,
                SheetUnits::SectionModulus, shown));
            section.rows.append(ConvertedRow(QStringLiteral("最小断面二次モーメント Imin"),
                QStringLiteral("Imin = Iv"), s.Imin, SheetUnits::SecondMoment, shown));
            section.notes.append(QStringLiteral(
                "断面性能は断面の輪郭（直線と円弧）からグリーンの定理で算出（単位質量 = 0.785 × "
                "A[cm²]、JIS G 3192）。"));
            if (shown.outOfRange())
                section.notes.append(Messages::SheetOutOfRange());
            section.figures.append({QStringLiteral("断面図（縮尺どおり）"),
                JisSectionPicture(*size, PictureBox), PictureBox});
            return section;
        }
        section.rows.append({QStringLiteral("梁の断面"), {}, ChoiceOf(s.kind).text, {}});
        if (s.kind != SectionKind::DirectInput) {
            for (const SectionDimension &dimension : s.dimensions)
                section.rows.append({DimensionLabel(dimension.symbol), {},
                    m_numbers[dimension.symbol], QStringLiteral("mm")});
        }
        section.rows.append(IRow(givesI ? worked(QStringLiteral("I"), formulas.I) : QString()));
        if (s.hasArea)
            section.rows.append(
                {QStringLiteral("断面積 A"), worked(QStringLiteral("A"), formulas.A),
                    m_numbers[QStringLiteral("A")], QStringLiteral("mm²")});
        if (const auto Z = SectionModulus(s))
            section.rows.append(ConvertedRow(QStringLiteral("断面係数 Z"),
                worked(QStringLiteral("Z"), formulas.Z), *Z, SheetUnits::SectionModulus, shown));
        if (s.Imin > 0) // unknown for a typed I without its Imin
            section.rows.append(ConvertedRow(QStringLiteral("最小断面二次モーメント Imin"),
                worked(QStringLiteral("Imin"), formulas.Imin), s.Imin, SheetUnits::SecondMoment,
                shown, typedSectionValue(s.Imin)));
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

    SheetSection deflection() const
    {
        SheetSection section {QStringLiteral("たわみ"), {}, {}, {}};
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
        const QString byLoad = shown(fromLoad);
        section.rows.append({QStringLiteral("荷重によるたわみ δP"),
            Working(QStringLiteral("δP"), loadFormula, m_numbers), byLoad, QStringLiteral("mm")});

        const double fromSelf
            = m_record.selfWeightIncluded ? deflectionBy(0, m_record.selfWeight) : 0;
        const QString bySelf = shown(fromSelf);
        section.rows.append({QStringLiteral("自重によるたわみ δS"),
            m_record.selfWeightIncluded ? Working(
                QStringLiteral("δS"), QStringLiteral("c × S × 9.8 × L³ / (E × I)"), m_numbers)
                                        : QStringLiteral("自重を含めない"),
            bySelf, QStringLiteral("mm")});
        const QString deflection = shown(m_record.output.deflectionValue);
        section.rows.append({QStringLiteral("最大たわみ Ymax"),
            QStringLiteral("Ymax = δP + δS = %1 + %2").arg(byLoad, bySelf), deflection,
            QStringLiteral("mm")});

        // the main window's angle, to the sheet's figures; a zero angle it leaves empty
        const QString angle = shown(NumberText::toNumber(m_record.output.angle).value_or(0));
        Numbers chord = m_numbers;
        chord.insert(QStringLiteral("Ymax"), deflection);
        const QString lever
            = loadCase.leverFraction == 1 ? QStringLiteral("L") : QStringLiteral("(L / 2)");
        section.rows.append({QStringLiteral("最大たわみ角 θmax (弦)"),
            Working(QStringLiteral("θmax"), QStringLiteral("tan⁻¹(Ymax / %1)").arg(lever), chord),
            angle, QStringLiteral("°")});

        if (m_analysis.solution) {
            const BeamExtremes &e = m_analysis.extremes;
            const QString slope = shown(m_analysis.slopeDegrees);
            const QString where
                = slope.isEmpty() ? QString() : PlacesText(e.places.slope, e.slope, shown);
            section.rows.append({QStringLiteral("最大たわみ角 θmax (接線)"),
                where.isEmpty() ? QStringLiteral("θmax = |dy/dx| の最大値")
                                : QStringLiteral("θmax = |dy/dx| の最大値 (x = %1 mm)").arg(where),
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
        SheetSection section {QStringLiteral("荷重表"), {}, {}, {}};
        const CaseLoads &loading = m_analysis.loading;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        const SheetUnit &perLength = SheetUnits::ForcePerLength;
        for (const LoadCase &c : loading.cases) {
            section.rows.append(
                {QStringLiteral("荷重ケース ") + c.name, c.title, ChoiceOf(c.kind).text, {}});
            int number = 0;
            for (const DesignLoad &load : loading.loads) {
                if (load.loadCase != c.name)
                    continue;
                const QString name = QStringLiteral("%1-%2").arg(c.name).arg(++number);
                if (const auto *area = std::get_if<AreaLoad>(&load.value))
                    section.rows.append({name + QStringLiteral(" 面荷重 w"),
                        QStringLiteral("x = %1 → %2 mm、%3")
                            .arg(InputText(area->from), InputText(area->to),
                                AreaWorking(*area, c.title)),
                        shown(perLength.shownValue(LineIntensity(*area))), perLength.shown});
                else
                    section.rows.append(LoadRow(
                        name, LineLoadsOf(load).front(), load.selfWeight, load.selfWeight, shown));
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
        SheetSection section {QStringLiteral("荷重の組合せ"), {}, {}, {}};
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
                cases += QStringLiteral("（交互荷重 %1 区間）").arg(r.patternStretches);
            section.rows.append({r.combination.name, cases, TermText(r.combination.term), {}});
            section.rows.append(ConvertedRow(QStringLiteral("最大曲げモーメント Mmax"),
                AtPlaces(e.places.moment, e.moment, shown), e.moment.value, SheetUnits::Moment,
                shown));
            section.rows.append(ConvertedRow(QStringLiteral("最大せん断力 Vmax"),
                AtPlaces(e.places.shear, e.shear, shown), e.shear.value, SheetUnits::Force, shown));
            if (!r.member.check.ok())
                continue;
            for (const CheckRow &row : r.member.check.rows)
                section.rows.append(RatioRow(row, shown));
            const bool governs = int(i) == m_analysis.governing;
            marked = marked || governs;
            section.rows.append({QStringLiteral("最大の検定比"),
                governs ? r.governingRow + QStringLiteral("（決定）") : r.governingRow,
                RoundedText(r.ratio, SheetRatioDecimals), {}});
        }
        if (marked)
            section.notes.append(
                QStringLiteral("（決定）は検定比の最も大きい、断面を決める組合せを示す。"));
        if (PatternApplied(m_analysis))
            section.notes.append(
                QStringLiteral("交互荷重として、積載荷重を区間ごとに載せる・載せない"
                               "の各通りのうち、各位置で最も不利なものを示す。"));
        else if (!m_analysis.patternMessage.isEmpty())
            section.notes.append(
                m_analysis.patternMessage + QStringLiteral("。交互荷重は考慮していない。"));
        else if (m_analysis.loading.pattern)
            section.notes.append(
                QStringLiteral("載せ外しする積載荷重の区間が無いため、交互荷重は考慮していない。"));
        else
            section.notes.append(QStringLiteral("交互荷重は考慮していない。"));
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
                section.notes.prepend(QStringLiteral("%1の検定比が最も大きい組合せ。")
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
        SheetSection section {QStringLiteral("結論"), {}, {}, {}};
        section.rows = {
            {QStringLiteral("決定する組合せ"), FactorsText(g.combination), g.combination.name, {}},
            {QStringLiteral("判定"), {},
                VerdictText(g.member.check.rows, SheetRatioDecimals, g.member.combination), {}}};
        const QString ratio = RoundedText(g.ratio, SheetRatioDecimals);
        // %1 the combination, %2 its check of the largest ratio, %3 the ratio
        const QString safe
            = QStringLiteral("以上より、本部材はすべての荷重の組合せに対して安全である。"
                             "最も大きい検定比は%1荷重時の%2の %3 ≤ 1.0 のため OK");
        const QString notSafe = QStringLiteral("以上より、本部材は%1荷重に対して安全でない。"
                                               "%1荷重時の%2の検定比 %3 > 1.0 のため NG");
        const bool passes = g.member.check.passes();
        section.notes = {(passes ? safe : notSafe).arg(g.combination.name, g.governingRow, ratio)};
        return section;
    }

    // One sign's moment, its braced length, fb with its working, σb and its ratio.
    void bendingRows(const BendingResult &r, const MemberSection &s, LoadTerm term, Numbers n,
        ShownTexts &shown, QList<SheetRow> &rows) const
    {
        const MomentDemand &m = r.demand;
        const QString sign = m.sign == MomentSign::Positive ? QStringLiteral("正の曲げ")
                                                            : QStringLiteral("負の曲げ");
        const QString factor = term == LoadTerm::Short ? QStringLiteral(" × 1.5") : QString();
        const double signedMoment = m.sign == MomentSign::Positive ? m.moment : -m.moment;
        rows.append(ConvertedRow(sign + QStringLiteral("モーメント M"),
            QStringLiteral("x = %1 mm").arg(shown(m.x)), signedMoment, SheetUnits::Moment, shown));
        n.insert(QStringLiteral("M"),
            SheetUnits::Moment.inWorking(shown(SheetUnits::Moment.shownValue(m.moment))));
        n.insert(QStringLiteral("lb"), shown(m.length.length()));
        n.insert(QStringLiteral("C"), shown(m.C));
        const BendingAllowance &a = r.allowance;
        if (const auto &lt = a.lateralBuckling) {
            n.insert(QStringLiteral("i"), shown(lt->radius));
            n.insert(QStringLiteral("Af"), shown(lt->flangeArea));
            n.insert(QStringLiteral("h"), shown(lt->depth));
            n.insert(QStringLiteral("Λ"), shown(lt->limit));
            rows.append({QStringLiteral("横補剛間隔 lb"),
                QStringLiteral("x = %1 〜 %2 mm").arg(shown(m.length.from), shown(m.length.to)),
                n[QStringLiteral("lb")], QStringLiteral("mm")});
            rows.append({QStringLiteral("補正係数 C"),
                m.length.toFreeEnd ? QStringLiteral("自由端までの区間") : QString(),
                n[QStringLiteral("C")], {}});
            if (a.rule == FbRule::LargerForm) {
                rows.append({QStringLiteral("断面二次半径 i"),
                    QStringLiteral("圧縮フランジとせいの1/6の T 形断面、ウェブ軸まわり"),
                    n[QStringLiteral("i")], QStringLiteral("mm")});
                rows.append({QStringLiteral("細長比 lb / i"), Worked(QStringLiteral("lb / i"), n),
                    shown(lt->slenderness), {}});
                rows.append({QStringLiteral("限界細長比 Λ"),
                    Working(QStringLiteral("Λ"), QStringLiteral("1500 / √(F / 1.5)"), n),
                    n[QStringLiteral("Λ")], {}});
            }
            rows.append({QStringLiteral("圧縮フランジ断面積 Af"), {}, n[QStringLiteral("Af")],
                QStringLiteral("mm²")});
            if (a.rule == FbRule::LargerForm)
                rows.append({QStringLiteral("fb1（非弾性）"),
                    Working(QStringLiteral("fb1"),
                        QStringLiteral("F × {2/3 − (4/15) × (lb / i)² / (C × Λ²)}"), n)
                        + factor,
                    shown(lt->inelastic * TermFactor(term)), QStringLiteral("N/mm²")});
            rows.append({QStringLiteral("fb2（弾性）"),
                Working(QStringLiteral("fb2"), QStringLiteral("89000 / (lb × h / Af)"), n) + factor,
                shown(lt->elastic * TermFactor(term)), QStringLiteral("N/mm²")});
            const QString governs = lt->cappedAtFt ? QStringLiteral("ft")
                : a.rule == FbRule::ElasticForm || lt->elastic >= lt->inelastic
                ? QStringLiteral("fb2")
                : QStringLiteral("fb1");
            rows.append({QStringLiteral("許容曲げ応力度 fb"),
                (a.rule == FbRule::LargerForm
                        ? QStringLiteral("max(fb1, fb2) ≤ ft（告示1024 第1 三 (1)）：%1 で決まる")
                        : QStringLiteral("fb2 ≤ ft（告示1024 第1 三 (3)）：%1 で決まる"))
                    .arg(governs),
                shown(a.fb), QStringLiteral("N/mm²")});
        } else {
            rows.append({QStringLiteral("許容曲げ応力度 fb"), QStringLiteral("fb = ft"),
                shown(a.fb), QStringLiteral("N/mm²")});
        }
        n.insert(QStringLiteral("fb"), shown(a.fb));
        n.insert(QStringLiteral("σb"), shown(r.stress));
        n.insert(
            QStringLiteral("Z"), shown(s.unsymmetric ? s.unsymmetric->modulus : s.sectionModulus));
        rows.append({QStringLiteral("曲げ応力度 σb"),
            Working(QStringLiteral("σb"), QStringLiteral("|M| / Z"), n), n[QStringLiteral("σb")],
            QStringLiteral("N/mm²")});
        rows.append({sign + QStringLiteral("の検定比"), Worked(QStringLiteral("σb / fb"), n),
            RoundedText(r.ratio, SheetRatioDecimals), {}});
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
            Numbers n {{QStringLiteral("δ"), shown(std::hypot(r.inPlane, r.across))},
                {QStringLiteral("l"), shown(stretch.length())},
                {QStringLiteral("D"), shown(depth)}};
            const QString ratio = ReciprocalText(r.ratio, shown);
            rows.append({part + QStringLiteral("の長さ l"),
                QStringLiteral("x = %1 〜 %2 mm").arg(shown(stretch.from), shown(stretch.to)),
                n[QStringLiteral("l")], QStringLiteral("mm")});
            rows.append({part + QStringLiteral("のたわみ δ"),
                r.across != 0 ? QStringLiteral("荷重方向 %1、直交方向 %2")
                                    .arg(shown(r.inPlane), shown(r.across))
                              : QStringLiteral("x = %1 mm").arg(shown(r.demand.x)),
                n[QStringLiteral("δ")], QStringLiteral("mm")});
            if (next < checks.size())
                rows.append({part + QStringLiteral("のたわみの検定比"),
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
            rows.append({part + QStringLiteral("の D / l"),
                QStringLiteral("%1 = %2 %3 1/%4 のため告示1459の検討%5")
                    .arg(Worked(QStringLiteral("D / l"), n), depthRatio,
                        r.article1459Applies ? QStringLiteral("≤") : QStringLiteral(">"),
                        NumberText::fromDouble(*article1459),
                        r.article1459Applies ? QStringLiteral("を行う") : QStringLiteral("は不要")),
                depthRatio, {}});
            if (r.article1459Applies && next < checks.size()) {
                rows.append({part + QStringLiteral("の告示1459の検定比"),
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
        n.insert(QStringLiteral("Vmax"),
            SheetUnits::Force.inWorking(shown(SheetUnits::Force.shownValue(std::abs(in.shear)))));
        n.insert(QStringLiteral("Z"), shown(s.sectionModulus));
        n.insert(QStringLiteral("H"), shown(s.depth));
        n.insert(QStringLiteral("B"), shown(s.width));
        n.insert(QStringLiteral("t1"), shown(s.webThickness));
        n.insert(QStringLiteral("t2"), shown(s.flangeThickness));
        n.insert(QStringLiteral("t"), shown(s.webThickness));
        const QString term = shortTerm ? QStringLiteral("短期") : QStringLiteral("長期");
        const QString factor = shortTerm ? QStringLiteral(" × 1.5") : QString();
        SheetSection section {Messages::AllowableStressCheck(), {}, {}, {}};
        QList<SheetRow> &rows = section.rows;
        rows.append({QStringLiteral("荷重の区分"), {}, term, {}});
        rows.append({QStringLiteral("基準強度 F"),
            b.typedF ? QStringLiteral("入力値") : QStringLiteral("平12建告第2464号"),
            n[QStringLiteral("F")], QStringLiteral("N/mm²")});
        n.insert(QStringLiteral("ft"), shown(c.ft));
        rows.append({QStringLiteral("許容引張応力度 ft"),
            Working(QStringLiteral("ft"), QStringLiteral("F / 1.5") + factor, n),
            n[QStringLiteral("ft")], QStringLiteral("N/mm²")});
        n.insert(QStringLiteral("fs"), shown(c.fs));
        rows.append({QStringLiteral("許容せん断応力度 fs"),
            Working(QStringLiteral("fs"), QStringLiteral("F / (1.5 × √3)") + factor, n),
            n[QStringLiteral("fs")], QStringLiteral("N/mm²")});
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
        const bool buckles = std::ranges::any_of(c.bendings,
            [](const BendingResult &r) { return r.allowance.lateralBuckling.has_value(); });
        if (buckles)
            section.notes.append(Messages::MomentGradientConvention());
        else
            section.notes.append(BendingAllowanceNote(s, in.flangeBraced));
        section.notes.append(b.notes);
        // signed, as the analysis window shows it
        rows.append(ConvertedRow(
            QStringLiteral("最大せん断力 Vmax"), {}, in.shear, SheetUnits::Force, shown));
        const auto shear = std::ranges::find(c.rows, CheckKey::Shear, &CheckRow::key);
        if (c.shearArea && c.shearStress && shear != c.rows.end()) {
            n.insert(QStringLiteral("Aw"), shown(*c.shearArea));
            n.insert(QStringLiteral("τ"), shown(*c.shearStress));
            rows.append({QStringLiteral("せん断断面積 Aw"),
                Working(QStringLiteral("Aw"), ShearAreaFormula(s), n), n[QStringLiteral("Aw")],
                QStringLiteral("mm²")});
            rows.append({QStringLiteral("せん断応力度 τ"),
                Working(QStringLiteral("τ"), QStringLiteral("|Vmax| / Aw"), n),
                n[QStringLiteral("τ")], QStringLiteral("N/mm²")});
            rows.append({QStringLiteral("せん断の検定比"), Worked(QStringLiteral("τ / fs"), n),
                RoundedText(shear->ratio, SheetRatioDecimals), {}});
        }
        stretchRows(b, shown, rows);
        if (!in.judgesDeflection)
            section.notes.append(
                QStringLiteral("たわみは固定荷重と積載荷重のみの組合せで検定する。"));
        const QString verdict = VerdictText(c.rows, SheetRatioDecimals, b.combination);
        rows.append({QStringLiteral("判定"), {}, verdict, {}});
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
        SheetSection section {QStringLiteral("応力と判定"), {}, {}, {}};
        if (!m_analysis.solution) {
            section.notes = {Messages::SheetNotSolved()};
            return section;
        }
        const AnalysisTexts &t = m_analysis.texts;
        ShownTexts shown = ShownTexts::significant(SheetFigures);
        ShownTexts ratios(SheetRatioDecimals);
        const BeamExtremes &e = m_analysis.extremes;
        const SheetUnit &force = SheetUnits::Force;
        const SheetUnit &moment = SheetUnits::Moment;
        // a Z typed into the analysis window stands as typed, the section's as worked out
        const bool typedZ = !m_record.section || !SectionModulus(*m_record.section);
        const QString Z = typedZ ? t.sectionModulus : shown(m_analysis.sectionModulus);
        const QString stress = shown(m_analysis.stress);
        Numbers numbers = m_numbers;
        // put into |Mmax| without its sign
        numbers.insert(QStringLiteral("Mmax"),
            moment.inWorking(shown(moment.shownValue(std::abs(e.moment.value)))));
        numbers.insert(QStringLiteral("Z"), Z);
        numbers.insert(QStringLiteral("σmax"), stress);
        numbers.insert(QStringLiteral("F"), t.strength);
        numbers.insert(QStringLiteral("n"), t.limitRatio);
        // the formula with its numbers, once the value it gives is known
        const auto worked = [&numbers](const QString &symbol, const QString &formula, bool known) {
            if (!known)
                return QString();
            return symbol.isEmpty() ? Worked(formula, numbers) : Working(symbol, formula, numbers);
        };
        section.rows = {
            ConvertedRow(QStringLiteral("最大せん断力 Vmax"), {}, e.shear.value, force, shown),
            ConvertedRow(QStringLiteral("最大曲げモーメント Mmax"),
                AtPlaces(e.places.moment, e.moment, shown), e.moment.value, moment, shown),
            ConvertedRow(QStringLiteral("断面係数 Z"), {}, m_analysis.sectionModulus.value_or(0),
                SheetUnits::SectionModulus, shown, typedZ ? std::optional(Z) : std::nullopt),
            {QStringLiteral("最大曲げ応力 σmax"),
                worked(QStringLiteral("σmax"), QStringLiteral("|Mmax| / Z"),
                    m_analysis.stress.has_value()),
                stress, QStringLiteral("N/mm²")},
            {QStringLiteral("材料の強さ F"), {}, t.strength, QStringLiteral("N/mm²")},
            {QStringLiteral("安全率"),
                worked({}, QStringLiteral("F / σmax"), m_analysis.safety.has_value()),
                ratios(m_analysis.safety), {}},
            {QStringLiteral("たわみ制限 L/n"), {}, t.limitRatio, {}},
            {QStringLiteral("許容たわみ δa"),
                worked(QStringLiteral("δa"), QStringLiteral("L / n"),
                    m_analysis.allowableDeflection.has_value()),
                shown(m_analysis.allowableDeflection), QStringLiteral("mm")},
            {QStringLiteral("判定"), {}, t.verdict, {}}};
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
        const SheetUnit &force = SheetUnits::Force;
        Numbers numbers {{QStringLiteral("L"), f.input.span},
            {QStringLiteral("E"), f.input.modulus},
            {QStringLiteral("n"), NumberText::fromDouble(f.input.endCoefficient)},
            {QStringLiteral("Imin"), sectionValue(f.input.weakAxisI)},
            {QStringLiteral("A"), sectionValue(f.input.area)},
            {QStringLiteral("lk"), shown(f.bucklingLength)},
            {QStringLiteral("i"), shown(f.gyrationRadius)},
            {QStringLiteral("Pk"), force.inWorking(shown(force.shownValue(f.load)))}};
        const QString slenderness = shown(f.slenderness);
        const QString limit = shown(f.limitSlenderness);
        SheetSection section {QStringLiteral("座屈"), {}, {}, {}};
        section.rows = {{QStringLiteral("末端条件"), {}, f.endCondition, {}},
            {QStringLiteral("末端条件の係数 n"), {}, numbers[QStringLiteral("n")], {}},
            {QStringLiteral("座屈長さ lk"),
                Working(QStringLiteral("lk"), QStringLiteral("L / √n"), numbers),
                numbers[QStringLiteral("lk")], QStringLiteral("mm")},
            {QStringLiteral("断面二次半径 i"),
                Working(QStringLiteral("i"), QStringLiteral("√(Imin / A)"), numbers),
                numbers[QStringLiteral("i")], QStringLiteral("mm")},
            {QStringLiteral("細長比 λ"),
                Working(QStringLiteral("λ"), QStringLiteral("lk / i"), numbers), slenderness, {}}};
        const bool fromF = f.longTerm.has_value();
        const QString limitSymbol = fromF ? QStringLiteral("Λ") : QStringLiteral("λp");
        if (f.input.material) {
            numbers.insert(QStringLiteral("F"), shown(f.input.material->strength));
            numbers.insert(QStringLiteral("λ"), slenderness);
            numbers.insert(QStringLiteral("Λ"), limit);
            if (fromF)
                section.rows.append(
                    {QStringLiteral("基準強度 F"), QStringLiteral("平12建告第2464号"),
                        numbers[QStringLiteral("F")], QStringLiteral("N/mm²")});
            else
                section.rows.append({QStringLiteral("保証耐力"), QStringLiteral("材料規格の最小値"),
                    numbers[QStringLiteral("F")], QStringLiteral("N/mm²")});
            section.rows.append({QStringLiteral("限界細長比 ") + limitSymbol,
                fromF ? Working(QStringLiteral("Λ"), QStringLiteral("1500 / √(F / 1.5)"), numbers)
                      : ColumnLimitFormula(f.input.material->rule),
                limit, {}});
        } else {
            section.rows.append({QStringLiteral("限界細長比 λp"),
                QStringLiteral("材質を選んでいないため固定値"), limit, {}});
        }
        section.rows.append(ConvertedRow(QStringLiteral("座屈荷重 Pk"),
            QStringLiteral("Pk = n × π² × E × Imin / L² = ")
                + Worked(QStringLiteral("π² × E × Imin / lk²") + force.fromWorked(), numbers),
            f.load, force, shown));
        section.rows.append({QStringLiteral("座屈応力 σk"),
            Working(QStringLiteral("σk"), QStringLiteral("Pk / A"), numbers), shown(f.stress),
            QStringLiteral("N/mm²")});
        if (fromF)
            section.rows.append(compressionRows(f, numbers, shown));
        section.notes = {f.slenderness > f.limitSlenderness
                ? QStringLiteral("λ > %1 のため、オイラーの式を適用できます。").arg(limitSymbol)
                : Messages::EulerOutOfRange().arg(slenderness, limit)};
        if (!fromF)
            section.notes.append(Messages::ColumnWithoutDesignStrength());
        if (shown.outOfRange())
            section.notes.append(Messages::SheetOutOfRange());
        return section;
    }

private:
    // fc and Na of a column with an F (平13国交告第1024号 第1 一), long-term and short-term.
    QList<SheetRow> compressionRows(
        const BucklingFigures &f, Numbers numbers, ShownTexts &shown) const
    {
        const ColumnAllowance &longTerm = *f.longTerm;
        const ColumnAllowance &shortTerm = *f.shortTerm;
        QList<SheetRow> rows;
        QString formula = QStringLiteral("0.277 × F / (λ / Λ)²");
        if (longTerm.safetyFactor) {
            numbers.insert(QStringLiteral("ν"), shown(*longTerm.safetyFactor));
            rows.append({QStringLiteral("安全率 ν"),
                Working(QStringLiteral("ν"), QStringLiteral("3/2 + (2/3) × (λ / Λ)²"), numbers),
                numbers[QStringLiteral("ν")], {}});
            formula = QStringLiteral("F × {1 − 0.4 × (λ / Λ)²} / ν");
        }
        numbers.insert(QStringLiteral("fc"), shown(longTerm.fc));
        rows.append({QStringLiteral("許容圧縮応力度 fc（長期）"),
            Working(QStringLiteral("fc"), formula, numbers), numbers[QStringLiteral("fc")],
            QStringLiteral("N/mm²")});
        rows.append({QStringLiteral("許容圧縮応力度 fc（短期）"),
            Working(QStringLiteral("fc"), QStringLiteral("1.5 × fc"), numbers), shown(shortTerm.fc),
            QStringLiteral("N/mm²")});
        const SheetUnit &force = SheetUnits::Force;
        const QString axial = QStringLiteral("fc × A") + force.fromWorked();
        rows.append(ConvertedRow(QStringLiteral("許容軸力 Na（長期）"),
            Working(QStringLiteral("Na"), axial, numbers), longTerm.load, force, shown));
        numbers.insert(QStringLiteral("fc"), shown(shortTerm.fc));
        rows.append(ConvertedRow(QStringLiteral("許容軸力 Na（短期）"),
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

    const SheetUnit &forceUnit() const
    {
        return m_record.loadCase.distributed ? SheetUnits::ForcePerLength : SheetUnits::Force;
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
            return QStringLiteral("自重を含めない");
        return m_record.output.selfWeightWorkedOut
            ? Working(QStringLiteral("S"), QStringLiteral("A × L × ρ"), m_numbers)
            : QStringLiteral("入力値");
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
            f.caption = QStringLiteral("図%1 %2").arg(++figure).arg(f.caption);
    }
}

// The supports as the title block's 設計条件 names them: each support's kind and place.
QString SupportsInWords(const Beam &beam)
{
    QStringList words;
    for (std::size_t i = 0; i < beam.supports.size(); ++i)
        words << QStringLiteral("x = %1 mm %2")
                     .arg(NumberText::fromDouble(beam.supports[i].x),
                         SupportKindText(SupportKindOf(beam, i)));
    return words.join(QStringLiteral("、"));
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

CalculationSheet SheetContents(const CalculationRecord &record, const BeamAnalysis &analysis,
    const SheetCurves &curves, const QPicture &beamDrawing,
    const std::optional<BucklingResult> &buckling, const QDateTime &made, const QString &resultFile)
{
    CalculationSheet sheet;
    sheet.program = QString::fromLatin1(SorvekVersion::Program);
    sheet.version = QString::fromLatin1(SorvekVersion::Text);
    // as the title block's dialog writes a date
    sheet.dateTime = made.date().toString(Qt::ISODate);
    sheet.resultFile = resultFile.isEmpty() ? QString() : QFileInfo(resultFile).fileName();
    const SheetBuilder builder(record, analysis);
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
        sheet.title = MemberCheckSheetTitle;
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
        sheet.loadTerm = terms.join(QStringLiteral("・"));
    }
    sheet.supports = SupportsInWords(record.beam);
    if (buckling)
        sheet.sections.append(builder.buckling(buckling->figures));
    Number(sheet.sections);
    return sheet;
}

QString CalculationSheetPdfPath(const QString &chosen)
{
    return WithSuffix(chosen, QStringLiteral(".pdf"));
}
