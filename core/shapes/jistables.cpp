#include "core/shapes/jistables.h"

#include "core/messages.h"
#include "core/numbertext.h"
#include "core/shapes/jisfamilies.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cmath>

// Q_INIT_RESOURCE names a global function, so it is called from outside the namespace; the
// tables live in a static library, whose resources are not registered by themselves.
static void RegisterJisTables()
{
    Q_INIT_RESOURCE(jis);
}

namespace Shapes {

namespace {

// Why one line of a table is bad; empty when it is good.
QString LineError(const Family &family, const QString &line, TableCheck check, Size &size)
{
    const QStringList fields = line.split(QLatin1Char(','));
    const QStringList symbols = family.symbols();
    if (fields.size() != symbols.size())
        return Messages::TableFieldCount().arg(symbols.size()).arg(fields.size());
    size = {&family, {}};
    for (const QString &field : fields) {
        const std::optional<double> value = NumberText::toNumber(field);
        if (!value || !(*value > 0) || !std::isfinite(*value))
            return Messages::TableNotPositive().arg(field.trimmed());
        size.dimensions.push_back(*value);
    }
    if (check == TableCheck::Shapes && !PropertiesOfSize(size))
        return Messages::TableNoShape();
    return {};
}

} // namespace

Catalogue BuildCatalogue(const std::vector<TableSource> &tables, TableCheck check)
{
    Catalogue catalogue;
    QHash<QString, QString> seen; // designation → the table that has it
    for (const TableSource &table : tables) {
        std::vector<Size> sizes;
        QSet<QString> inTable; // the designations of sizes
        QString error;
        const QStringList lines = table.text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size() && error.isEmpty(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            Size size;
            QString why = LineError(*table.family, line, check, size);
            const QString designation = why.isEmpty() ? size.designation() : QString();
            if (seen.contains(designation))
                why = Messages::TableDuplicate().arg(designation, seen[designation]);
            else if (inTable.contains(designation))
                why = Messages::TableDuplicate().arg(designation, table.name);
            if (!why.isEmpty()) {
                error = Messages::TableLine().arg(table.name).arg(i + 1).arg(why);
            } else {
                sizes.push_back(size);
                inTable.insert(designation);
            }
        }
        if (!error.isEmpty()) {
            catalogue.errors << error;
            continue;
        }
        for (const QString &designation : inTable)
            seen.insert(designation, table.name);
        catalogue.sizes.insert(catalogue.sizes.end(), sizes.begin(), sizes.end());
    }
    return catalogue;
}

std::vector<TableSource> JisTables()
{
    RegisterJisTables();
    const std::pair<const Family *, const char *> files[] {
        {&HSection(), "h-wide.csv"},
        {&HSection(), "h-medium.csv"},
        {&HSection(), "h-narrow.csv"},
        {&Channel(), "channel.csv"},
        {&EqualAngle(), "equal-angle.csv"},
        {&UnequalAngle(), "unequal-angle.csv"},
        {&SquareTube(), "stkr.csv"},
        {&RoundTube(), "stk.csv"},
        {&LipChannel(), "lip-channel.csv"},
    };
    std::vector<TableSource> tables;
    for (const auto &[family, name] : files) {
        QFile file(QStringLiteral(":/jis/") + QLatin1String(name));
        file.open(QIODevice::ReadOnly);
        tables.push_back({family, QString::fromUtf8(file.readAll()), QString::fromLatin1(name)});
    }
    return tables;
}

const Catalogue &JisCatalogue()
{
    static const Catalogue catalogue = BuildCatalogue(JisTables());
    return catalogue;
}

std::optional<Size> FindSize(const Catalogue &catalogue, const QString &designation)
{
    const QString wanted = NormalisedDesignation(designation);
    for (const Size &size : catalogue.sizes) {
        if (NormalisedDesignation(size.designation()) == wanted)
            return size;
    }
    return std::nullopt;
}

const Size *FindJisSize(const QString &designation)
{
    static const QHash<QString, const Size *> index = [] {
        QHash<QString, const Size *> sizes;
        for (const Size &size : JisCatalogue().sizes)
            sizes.insert(NormalisedDesignation(size.designation()), &size);
        return sizes;
    }();
    return index.value(NormalisedDesignation(designation), nullptr);
}

} // namespace Shapes
