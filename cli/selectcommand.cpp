#include "cli/selectcommand.h"

#include "cli/commandlineio.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/selection.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const QString SelectName = QStringLiteral("select");
const QString FamiliesName = QStringLiteral("families");
const QString AxisName = QStringLiteral("axis");
const QString MaxDepthName = QStringLiteral("max-depth");
const QString MaxRatioName = QStringLiteral("max-ratio");
const QString Strong = QStringLiteral("strong");
const QString Weak = QStringLiteral("weak");

// A refusal of the arguments or the file: the reason on standard error.
struct Refused {
    QString reason;
};

std::optional<double> PositiveOption(const QCommandLineParser &parser, const QString &name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    const QString text = parser.value(name);
    const std::optional<double> value = NumberText::toNumber(text);
    if (!value || !std::isfinite(*value) || *value <= 0)
        throw Refused {Messages::NotPositiveOption().arg(QStringLiteral("--") + name, text)};
    return value;
}

QStringList FamilyKeys()
{
    QStringList keys;
    for (const SectionFamilyChoice &choice : SectionFamilyChoices())
        keys << choice.key;
    return keys;
}

// The families asked for, or the one of the file's section.
QStringList Families(const QCommandLineParser &parser, const BeamFile &file)
{
    if (!parser.isSet(FamiliesName)) {
        const std::optional<QString> own = file.section ? FamilyKeyOf(*file.section) : std::nullopt;
        if (!own)
            throw Refused {Messages::SelectNeedsFamilies()};
        return {*own};
    }
    const QStringList keys = FamilyKeys();
    QStringList families;
    for (const QString &part : parser.value(FamiliesName).split(u',')) {
        const QString key = part.trimmed();
        if (!keys.contains(key))
            throw Refused {Messages::UnknownFamily().arg(key, keys.join(u','))};
        families << key;
    }
    return families;
}

SelectionLimits LimitsOf(const QCommandLineParser &parser, const BeamFile &file)
{
    SelectionLimits limits;
    limits.families = Families(parser, file);
    if (parser.isSet(AxisName)) {
        const QString axis = parser.value(AxisName);
        if (axis != Strong && axis != Weak)
            throw Refused {Messages::NotAxisValue().arg(axis)};
        limits.axis = axis == Strong ? BendingAxis::Strong : BendingAxis::Weak;
    }
    limits.largestDepth = PositiveOption(parser, MaxDepthName);
    limits.largestRatio = PositiveOption(parser, MaxRatioName);
    return limits;
}

QByteArray SelectionJson(const SectionSelection &selection)
{
    QJsonArray candidates;
    for (const SelectionCandidate &c : selection.candidates) {
        QJsonObject item {{"designation", c.designation}, {"family", c.family},
            {"mass_kg_per_m", c.mass}, {"ok", c.ok}};
        // a size that could not be checked has no ratio, but its reason
        if (c.reason.isEmpty()) {
            item.insert("ratio", c.ratio);
            item.insert("governing", c.governing);
        } else {
            item.insert("ratio", QJsonValue::Null);
            item.insert("governing", QJsonValue::Null);
            item.insert("reason", c.reason);
        }
        candidates.append(item);
    }
    QJsonValue lightest = QJsonValue::Null;
    if (selection.lightest >= 0) {
        const SelectionCandidate &c = selection.candidates[std::size_t(selection.lightest)];
        lightest = QJsonObject {
            {"designation", c.designation}, {"mass_kg_per_m", c.mass}, {"ratio", c.ratio}};
    }
    return QJsonDocument(QJsonObject {{"candidates", candidates}, {"lightest", lightest}})
        .toJson(QJsonDocument::Indented);
}

} // namespace

void AddSelectOptions(QCommandLineParser &parser)
{
    parser.addOption({SelectName, Messages::SelectOption(), Messages::FileValue()});
    parser.addOption({FamiliesName, Messages::FamiliesOption(), Messages::FamiliesValue()});
    parser.addOption({AxisName, Messages::AxisOption(), Messages::AxisValue()});
    parser.addOption({MaxDepthName, Messages::MaxDepthOption(), Messages::NumberValue()});
    parser.addOption({MaxRatioName, Messages::MaxRatioOption(), Messages::NumberValue()});
}

std::optional<int> RunSelect(const QCommandLineParser &parser)
{
    if (!parser.isSet(SelectName)) {
        for (const QString &name : {FamiliesName, AxisName, MaxDepthName, MaxRatioName}) {
            if (parser.isSet(name)) {
                Write(stderr, Messages::SelectOptionWithoutSelect().toUtf8() + '\n');
                return 2;
            }
        }
        return std::nullopt;
    }
    const std::optional<BeamFile> file = SolvableFile(parser.value(SelectName));
    if (!file)
        return 2;
    try {
        const SelectionLimits limits = LimitsOf(parser, *file);
        const SectionSelection selection = SelectSection(
            RecordOfBeamFile(*file, std::nullopt), SettingsOfBeamFile(*file), limits);
        Write(stdout, SelectionJson(selection));
        return 0;
    } catch (const Refused &refused) {
        Write(stderr, refused.reason.toUtf8() + '\n');
        return 2;
    }
}
