#include "cli/commandline.h"

#include "cli/checklistcommand.h"
#include "cli/commandlineio.h"
#include "cli/selectcommand.h"

#include "core/checks/beamcheck.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/shapes/jistables.h"
#include "core/version.h"
#include "io/beamfile.h"
#include "io/calculationsheet.h"
#include "io/wholefile.h"
#include "ui/analysis/analysissheet.h"
#include "ui/common/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>
#include <optional>

namespace {

const QString Section = QStringLiteral("section");
const QString Sections = QStringLiteral("sections");
const QString SolveName = QStringLiteral("solve");
const QString At = QStringLiteral("at");
const QString SheetName = QStringLiteral("sheet");
const QString CombinationName = QStringLiteral("combination");

} // namespace

void Write(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

namespace {

// A number in full double precision: 17 significant digits, which read back to the same bits.
QByteArray Number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// One JSON object of named numbers, in the order given.
QByteArray Object(std::initializer_list<std::pair<const char *, double>> fields)
{
    QByteArrayList parts;
    for (const auto &[name, value] : fields)
        parts << '"' + QByteArray(name) + "\": " + Number(value);
    return '{' + parts.join(", ") + '}';
}

QByteArray List(const QByteArrayList &items)
{
    return items.isEmpty() ? "[]" : "[\n    " + items.join(",\n    ") + "\n  ]";
}

// The ratios in a verdict to two decimals, as calculation sheets print them.
constexpr qint16 VerdictDigits = 2;

// Whether a file asks for the allowable-stress check: it names both its section and its
// material.
bool AsksForCheck(const CalculationRecord &record)
{
    return record.section && !record.materialText.isEmpty();
}

// Whether the check of one combination is the allowable-stress check that the answer prints.
bool Printed(const BeamCheck &b)
{
    return b.check.ok() && b.check.allowableStress && b.input.F;
}

// The largest ratio of the rows of those keys, or null where there is none.
QJsonValue LargestRatio(const MemberCheck &c, std::initializer_list<CheckKey> keys)
{
    const std::optional<double> largest = LargestRatioOf(c, keys);
    return largest ? QJsonValue(*largest) : QJsonValue(QJsonValue::Null);
}

// A value as compact JSON text, as QJsonDocument writes it inside an object.
QByteArray ValueText(const QJsonValue &value)
{
    const QByteArray list = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// A compact JSON object whose fields stand in the order given, which QJsonObject would sort.
QByteArray OrderedObject(const std::vector<std::pair<QByteArray, QByteArray>> &fields)
{
    QByteArrayList parts;
    for (const auto &[name, text] : fields)
        parts << '"' + name + "\":" + text;
    return '{' + parts.join(',') + '}';
}

// The allowable-stress check of one combination, in full precision, or {"error": why}. The old
// names carry the governing values: the worse sign's bending, the worst span's or overhang's
// deflection.
QJsonObject CheckObject(const BeamCheck &b)
{
    const MemberCheck &c = b.check;
    if (!Printed(b))
        return {{"error", c.ok() ? Messages::StrengthCheck() : c.message}};
    const auto ratio = [&c](CheckKey key) { return LargestRatio(c, {key}); };
    QJsonArray spans;
    for (const StretchResult &r : c.stretches) {
        const Stretch &s = r.demand.stretch;
        QJsonObject span {{"kind", s.kind == StretchKind::Span ? "span" : "overhang"},
            {"from_mm", s.from}, {"to_mm", s.to}, {"length_mm", s.length()},
            {"deflection_mm", r.inPlane}, {"x_mm", r.demand.x}, {"ratio", r.ratio},
            {"limit_ratio", r.limit}, {"article1459_applies", r.article1459Applies},
            {"ok", r.passes() && (!r.article1459Applies || r.ratio <= 1.0 / 250)}};
        if (b.input.section.unsymmetric)
            span.insert("deflection_lateral_mm", r.across);
        spans.append(span);
    }
    QJsonArray bending;
    for (const BendingResult &r : c.bendings) {
        bending.append(
            QJsonObject {{"sign", r.demand.sign == MomentSign::Positive ? "positive" : "negative"},
                {"moment_Nmm",
                    r.demand.sign == MomentSign::Positive ? r.demand.moment : -r.demand.moment},
                {"x_mm", r.demand.x}, {"lb_mm", r.demand.length.length()}, {"C", r.demand.C},
                {"fb_Nmm2", r.allowance.fb}, {"sigma_b_Nmm2", r.stress}, {"ratio", r.ratio}});
    }
    QJsonObject check {{"F_Nmm2", *b.input.F}, {"ft_Nmm2", c.ft}, {"fb_Nmm2", c.bending.fb},
        {"fs_Nmm2", c.fs}, {"sigma_b_Nmm2", c.bendingStress},
        {"tau_Nmm2", c.shearStress ? QJsonValue(*c.shearStress) : QJsonValue::Null},
        {"ratio_bending", ratio(CheckKey::Bending)}, {"ratio_shear", ratio(CheckKey::Shear)},
        {"deflection_ratio", c.deflectionRatio}, {"limit_ratio", 1 / c.limitRatio},
        {"article1459_applies", c.article1459Applies},
        {"verdict", VerdictText(c.rows, VerdictDigits, b.combination)}, {"verdict_ok", c.passes()},
        {"spans", spans}, {"bending", bending}};
    return check;
}

// The fields of the check that came after the first ones, in their own order after them: the
// plates' width-thickness ratios of a JIS size, the effective section where a plate exceeds its
// limit, and under an axial force its stresses, ratios and, in compression, the slenderness.
std::vector<std::pair<QByteArray, QByteArray>> LaterCheckFields(const BeamCheck &b)
{
    std::vector<std::pair<QByteArray, QByteArray>> fields;
    if (!Printed(b))
        return fields;
    const MemberCheck &c = b.check;
    if (const std::optional<PlateCheck> &plates = b.plates) {
        QByteArrayList list;
        for (const PlateRatio &p : plates->plates)
            list << OrderedObject(
                {{"plate", ValueText(p.plate.name)}, {"ratio", ValueText(p.ratio)},
                    {"limit", ValueText(p.limit)}, {"ok", ValueText(p.fits())}});
        fields.emplace_back("width_thickness", '[' + list.join(',') + ']');
        if (const std::optional<Shapes::Properties> &e = plates->effective) {
            const bool strong = b.input.section.axis == BendingAxis::Strong;
            fields.emplace_back("effective",
                OrderedObject(
                    {{"A_mm2", ValueText(e->area)}, {"I_mm4", ValueText(strong ? e->Ix : e->Iy)},
                        {"Z_mm3", ValueText(strong ? e->Zx : e->Zy)}}));
        }
    }
    if (const std::optional<AxialResult> &a = c.axial) {
        const bool compressed = a->allowance.has_value();
        if (compressed)
            fields.emplace_back("slenderness",
                OrderedObject({{"lambda", ValueText(a->slenderness)},
                    {"limit", ValueText(a->slendernessLimit)},
                    {"ok", ValueText(a->slenderness <= a->slendernessLimit)}}));
        fields.emplace_back("axial",
            OrderedObject({{"N_N", ValueText(a->force)}, {"sigma_Nmm2", ValueText(a->stress)},
                {compressed ? "fc_Nmm2" : "ft_Nmm2",
                    ValueText(compressed ? a->allowance->fc : c.ft)},
                {"ratio_combined",
                    ValueText(
                        LargestRatio(c, {CheckKey::CompressionBending, CheckKey::TensionBending}))},
                {"ratio_other",
                    ValueText(
                        LargestRatio(c, {CheckKey::CompressionEdge, CheckKey::TensionEdge}))}}));
    }
    return fields;
}

// The check of one combination as compact JSON: the first fields, then the later ones after them.
QByteArray CheckText(const BeamCheck &b)
{
    // QJsonDocument writes each double in the shortest form that reads back to the same bits
    QByteArray text = QJsonDocument(CheckObject(b)).toJson(QJsonDocument::Compact);
    const std::vector<std::pair<QByteArray, QByteArray>> later = LaterCheckFields(b);
    if (!later.empty())
        text.insert(text.size() - 1, ',' + OrderedObject(later).mid(1, -1).chopped(1));
    return text;
}

// The check of the combination the answer shows; one that gets none says why on stderr too.
QByteArray CheckJson(const BeamCheck &b)
{
    const QJsonObject check = CheckObject(b);
    if (check.contains("error"))
        Write(stderr, Messages::NoCheck().arg(check.value("error").toString()).toUtf8() + '\n');
    return CheckText(b);
}

QJsonArray ReactionsArray(const std::vector<Reaction> &reactions)
{
    QJsonArray list;
    for (const Reaction &r : reactions)
        list.append(QJsonObject {{"x", r.x}, {"force_N", r.force}, {"moment_Nmm", r.moment}});
    return list;
}

QJsonObject ExtremesObject(const BeamExtremes &e)
{
    const auto place = [](const char *value, double x, double v) {
        return QJsonObject {{"x_mm", x}, {value, v}};
    };
    return {{"deflection", place("value_mm", e.deflection.x, e.deflection.value)},
        {"slope", place("value_deg", e.slope.x, Degrees(e.slope.value))},
        {"shear", place("value_N", e.shear.x, e.shear.value)},
        {"moment", place("value_Nmm", e.moment.x, e.moment.value)}};
}

// Every combination, each in the shapes of the top-level fields, and the governing one.
QByteArray CombinationsJson(const CalculationRecord &record, const BeamAnalysis &analysis)
{
    QByteArrayList list;
    for (const CombinationResult &r : analysis.combinations) {
        QJsonObject factors;
        for (const auto &[name, factor] : r.combination.factors)
            factors.insert(name, factor);
        QJsonObject combination {{"name", r.combination.name},
            {"term", LoadTermChoices()[std::size_t(r.combination.term)].key}, {"factors", factors},
            {"reactions", ReactionsArray(r.reactions)}, {"extremes", ExtremesObject(r.extremes)}};
        QByteArray text = QJsonDocument(combination).toJson(QJsonDocument::Compact);
        // "check" sorts first among the combination's fields, where QJsonObject puts it
        if (AsksForCheck(record))
            text.insert(1, "\"check\":" + CheckText(r.member) + ',');
        list << text;
    }
    const CombinationResult &governing = analysis.combinations[std::size_t(analysis.governing)];
    return ",\n  \"combinations\": [" + list.join(',') + ']' + ",\n  \"governing\": "
        + QJsonDocument(
            QJsonObject {{"name", governing.combination.name}, {"ratio", governing.ratio}})
              .toJson(QJsonDocument::Compact);
}

QByteArray SolutionJson(
    const BeamSolution &solution, const BeamExtremes &e, const std::vector<double> &at)
{
    QByteArrayList reactions;
    for (const Reaction &r : solution.reactions())
        reactions << Object({{"x", r.x}, {"force_N", r.force}, {"moment_Nmm", r.moment}});
    const QByteArray extremes = "{\n    \"deflection\": "
        + Object({{"x_mm", e.deflection.x}, {"value_mm", e.deflection.value}})
        + ",\n    \"slope\": "
        + Object({{"x_mm", e.slope.x}, {"value_deg", Degrees(e.slope.value)}})
        + ",\n    \"shear\": " + Object({{"x_mm", e.shear.x}, {"value_N", e.shear.value}})
        + ",\n    \"moment\": " + Object({{"x_mm", e.moment.x}, {"value_Nmm", e.moment.value}})
        + "\n  }";
    QByteArrayList points;
    for (const double x : at) {
        const BeamPoint p = solution.at(x);
        points << Object({{"x_mm", x}, {"deflection_mm", p.deflection},
            {"slope_deg", Degrees(p.slope)}, {"shear_N", p.shear}, {"moment_Nmm", p.moment}});
    }
    return "{\n  \"reactions\": " + List(reactions) + ",\n  \"extremes\": " + extremes
        + ",\n  \"at\": " + List(points) + "\n}\n";
}

// Whether every value the answer prints is finite: the reactions, the extremes and the values at
// the asked positions, and every combination's.
bool FiniteAnswer(const BeamAnalysis &analysis, const std::vector<double> &at)
{
    const BeamSolution &solution = *analysis.solution;
    std::vector<double> values;
    const auto extremes = [&values](const BeamExtremes &e) {
        values.insert(values.end(),
            {e.deflection.value, Degrees(e.slope.value), e.shear.value, e.moment.value});
    };
    const auto reactions = [&values](const std::vector<Reaction> &list) {
        for (const Reaction &r : list)
            values.insert(values.end(), {r.force, r.moment});
    };
    extremes(analysis.extremes);
    reactions(solution.reactions());
    for (const CombinationResult &r : analysis.combinations) {
        extremes(r.extremes);
        reactions(r.reactions);
    }
    for (const double x : at) {
        const BeamPoint p = solution.at(x);
        values.insert(values.end(), {p.deflection, Degrees(p.slope), p.shear, p.moment});
    }
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The positions of --at, each a number on the span; the first that is not, as the error.
std::optional<std::vector<double>> Positions(const QString &text, double span, QString &error)
{
    std::vector<double> positions;
    if (text.isEmpty())
        return positions;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const std::optional<double> x = NumberText::toNumber(part);
        if (!x || !(*x >= 0 && *x <= span)) {
            error = Messages::BadPosition().arg(part.trimmed(), NumberText::fromDouble(span));
            return std::nullopt;
        }
        positions.push_back(*x);
    }
    return positions;
}

} // namespace

std::optional<BeamFile> SolvableFile(const QString &path)
{
    const DecodedBeamFile loaded = LoadBeamFile(path);
    if (!loaded.error.isEmpty()) {
        Write(stderr, Messages::LoadFailed().arg(path, loaded.error).toUtf8() + '\n');
        return std::nullopt;
    }
    const Beam &beam = loaded.file.beam;
    if (const std::optional<BeamFault> fault = FaultOf(beam)) {
        Write(stderr, BeamFaultText(*fault, beam).toUtf8() + '\n');
        return std::nullopt;
    }
    return loaded.file;
}

namespace {

// --solve: 0 with the JSON on standard output, or 2 with the reason on standard error only.
// combination names the one the top-level fields show; nothing: the governing one.
int SolveFile(const QString &path, const QString &at, const std::optional<QString> &combination)
{
    const std::optional<BeamFile> file = SolvableFile(path);
    if (!file)
        return 2;
    const Beam &beam = file->beam;
    QString error;
    const std::optional<std::vector<double>> positions = Positions(at, beam.span, error);
    if (!positions) {
        Write(stderr, error.toUtf8() + '\n');
        return 2;
    }
    // solved once, for the values and for the check
    const CalculationRecord record = RecordOfBeamFile(*file, std::nullopt);
    AnalysisSettings settings = SettingsOfBeamFile(*file);
    settings.combination = combination;
    const BeamAnalysis analysis = AnalyseBeam(record, settings);
    if (!analysis.solution) {
        Write(stderr, Messages::OutOfRange().toUtf8() + '\n');
        return 2;
    }
    if (combination
        && analysis.combinations[std::size_t(analysis.shown)].combination.name != *combination) {
        QStringList names;
        for (const CombinationResult &r : analysis.combinations)
            names << r.combination.name;
        Write(stderr,
            Messages::NoSuchCombination()
                    .arg(*combination, names.join(Messages::PlacesSeparator()))
                    .toUtf8()
                + '\n');
        return 2;
    }
    // JSON has no inf or NaN: a value out of range refuses the whole answer, as the window does
    if (!FiniteAnswer(analysis, *positions)) {
        Write(stderr, Messages::OutOfRange().toUtf8() + '\n');
        return 2;
    }
    QByteArray json = SolutionJson(*analysis.solution, analysis.extremes, *positions);
    QByteArray more;
    if (AsksForCheck(record))
        more += ",\n  \"check\": " + CheckJson(analysis.member);
    more += CombinationsJson(record, analysis);
    json.insert(json.lastIndexOf("\n}"), more);
    Write(stdout, json);
    return 0;
}

// --sheet: 0 with the sheet written to out and nothing on standard output, or 2 with the reason
// on standard error. The sheet is the analysis window's of the file opened before any "実行".
int SheetFile(const QString &path, const QStringList &out)
{
    if (out.size() != 1) {
        Write(stderr, Messages::SheetWithoutOutput().toUtf8() + '\n');
        return 2;
    }
    if (out.first().isEmpty()) {
        Write(stderr,
            Messages::SheetSaveFailed().arg(out.first(), Messages::NoFileName()).toUtf8() + '\n');
        return 2;
    }
    const std::optional<BeamFile> file = SolvableFile(path);
    if (!file)
        return 2;
    CalculationSheet sheet
        = AnalysedSheet(RecordOfBeamFile(*file, std::nullopt), SettingsOfBeamFile(*file),
            std::nullopt, QDateTime::currentDateTime(), {}, StartUnits().units);
    sheet.titleBlock = file->titleBlock.value_or(TitleBlock {});
    // no one is there to ask whether a read-only file may be replaced
    if (const QString reason = IsReadOnlyFile(out.first())
            ? Messages::ReadOnlyNotReplaced()
            : WriteCalculationSheetPdf(out.first(), sheet);
        !reason.isEmpty()) {
        Write(stderr, Messages::SheetSaveFailed().arg(out.first(), reason).toUtf8() + '\n');
        return 2;
    }
    return 0;
}

// Whether an argument is the option, alone or with "=value".
bool IsOption(const char *argument, const char *option)
{
    const std::size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0
        && (argument[length] == '\0' || argument[length] == '=');
}

} // namespace

bool WantsCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        // Qt's own options for the window take one dash; any long option is the command line's,
        // known or not, so that a wrong one is refused without a display.
        if (std::strncmp(argv[i], "--", 2) == 0)
            return true;
        for (const char *option : {"--section", "--sections", "--solve", "--at", "--combination",
                 "--sheet", "--help", "-h", "--version", "-v", "--select", "--check-list"}) {
            if (IsOption(argv[i], option))
                return true;
        }
    }
    return false;
}

QJsonObject SectionJson(const Shapes::Size &size)
{
    QJsonObject json;
    json["designation"] = size.designation();
    json["family"] = size.family->name();
    json["standard"] = size.family->standard();
    const QStringList symbols = size.family->symbols();
    for (qsizetype i = 0; i < symbols.size(); ++i)
        json[symbols[i] + "_mm"] = size.dimensions[std::size_t(i)];
    // Every bundled size has its properties: the tables are refused otherwise.
    const Shapes::SizeProperties p = *Shapes::PropertiesOfSize(size);
    json["A_mm2"] = p.section.area;
    json["mass_kg_per_m"] = p.massPerMetre;
    json["Cx_mm"] = p.Cx;
    json["Cy_mm"] = p.Cy;
    json["Ix_mm4"] = p.section.Ix;
    json["Iy_mm4"] = p.section.Iy;
    json["Iu_mm4"] = p.section.Iu;
    json["Iv_mm4"] = p.section.Iv;
    json["u_angle_deg"] = p.section.angle * 180 / std::numbers::pi;
    json["ix_mm"] = p.section.ix;
    json["iy_mm"] = p.section.iy;
    json["iu_mm"] = p.section.iu;
    json["iv_mm"] = p.section.iv;
    json["Zx_mm3"] = p.section.Zx;
    json["Zy_mm3"] = p.section.Zy;
    return json;
}

namespace {

int CommandLine(int argc, char **argv)
{
    // The sheets' charts are widgets, painted on the offscreen platform: no display is needed
    // nor used. Every other command stays on QtCore.
    const bool sheet = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return IsOption(argument, "--sheet") || IsOption(argument, "--sheets");
    });
    // QStandardPaths wants a runtime folder of the user's own with mode 0700, which a shell with
    // no session lacks; QTemporaryDir makes one so, and removes it after the application.
    std::optional<QTemporaryDir> runtime;
    if (sheet) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.emplace().isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    const std::unique_ptr<QCoreApplication> app = sheet
        ? std::make_unique<QApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    if (sheet)
        InstallJapaneseFonts();
    QCoreApplication::setApplicationName(QString::fromLatin1(SorvekVersion::Program));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(SorvekVersion::Text));
    UseLanguage(StartLanguage());
    QCommandLineParser parser;
    parser.setApplicationDescription(Messages::CommandLineDescription());
    // Qt's own help and version options describe themselves in English whatever the language
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "このヘルプを表示します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "バージョン情報を表示します。"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption({Section, Messages::SectionOption(), Messages::DesignationValue()});
    parser.addOption({Sections, Messages::SectionsOption()});
    parser.addOption({SolveName, Messages::SolveOption(), Messages::FileValue()});
    parser.addOption({At, Messages::AtOption(), Messages::PositionsValue()});
    parser.addOption(
        {CombinationName, Messages::CombinationOption(), Messages::CombinationValue()});
    parser.addOption({SheetName, Messages::SheetOption(), Messages::FileValue()});
    parser.addPositionalArgument(Messages::SheetOutputValue(), Messages::SheetOption());
    AddSelectOptions(parser);
    AddCheckListOptions(parser);
    // A wrong option is refused with exit 2, as every other refusal; process() would exit 1.
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        Write(stderr,
            (unknown.isEmpty() ? parser.errorText()
                               : Messages::UnknownOption().arg(unknown.first()))
                    .toUtf8()
                + '\n');
        return 2;
    }
    if (parser.isSet(help)) {
        Write(stdout, parser.helpText().toUtf8());
        return 0;
    }
    if (parser.isSet(version)) {
        Write(stdout,
            (QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion())
                    .toUtf8()
                + '\n');
        return 0;
    }

    if (const std::optional<int> selected = RunSelect(parser))
        return *selected;
    if (const std::optional<int> checked = RunCheckList(parser))
        return *checked;
    if (parser.isSet(SheetName))
        return SheetFile(parser.value(SheetName), parser.positionalArguments());
    if (parser.isSet(SolveName))
        return SolveFile(parser.value(SolveName), parser.value(At),
            parser.isSet(CombinationName) ? std::optional(parser.value(CombinationName))
                                          : std::nullopt);
    if (parser.isSet(At) || parser.isSet(CombinationName)) {
        Write(stderr,
            (parser.isSet(At) ? Messages::AtWithoutSolve() : Messages::CombinationWithoutSolve())
                    .toUtf8()
                + '\n');
        return 2;
    }

    // One answer needs no contour integrated but the size asked for: the tests check that every
    // bundled line makes its shape.
    const Shapes::Catalogue catalogue
        = Shapes::BuildCatalogue(Shapes::JisTables(), Shapes::TableCheck::Dimensions);
    for (const QString &error : catalogue.errors)
        Write(stderr, error.toUtf8() + '\n');
    if (parser.isSet(Sections)) {
        QByteArray list;
        for (const Shapes::Size &size : catalogue.sizes)
            list += size.designation().toUtf8() + '\n';
        Write(stdout, list);
        return 0;
    }
    if (parser.isSet(Section)) {
        const QString designation = parser.value(Section);
        const std::optional<Shapes::Size> size = Shapes::FindSize(catalogue, designation);
        if (!size || !Shapes::PropertiesOfSize(*size)) {
            Write(stderr, Messages::UnknownDesignation().arg(designation).toUtf8() + '\n');
            return 2;
        }
        Write(stdout, QJsonDocument(SectionJson(*size)).toJson(QJsonDocument::Indented));
        return 0;
    }
    Write(stderr, Messages::NothingAsked().toUtf8() + '\n');
    return 1;
}

// The program writes its own messages; Qt's notes and warnings would only stand between a
// command's answer and its reasons, so only what makes Qt give up reaches standard error.
void QtFailuresOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Write(stderr, qFormatLogMessage(type, context, message).toUtf8() + '\n');
}

} // namespace

int RunCommandLine(int argc, char **argv)
{
    qInstallMessageHandler(QtFailuresOnly);
    // a file too large for memory is refused, never an abort
    try {
        return CommandLine(argc, argv);
    } catch (const std::bad_alloc &) {
        Write(stderr, Messages::OutOfMemory().toUtf8() + '\n');
        return 2;
    }
}
