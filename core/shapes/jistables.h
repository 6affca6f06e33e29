#pragma once

#include "core/shapes/family.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Shapes {

// One table of sizes as text: a line of comma-separated dimensions (mm) for each size, in the
// family's symbol order; lines starting with '#' are comments, blank lines are skipped.
struct TableSource {
    const Family *family;
    QString text;
    QString name; // names the table in messages
};

struct Catalogue {
    std::vector<Size> sizes; // in table order
    QStringList errors; // one for each table refused, naming its first bad line
};

// How far a line is checked beyond its dimensions.
enum class TableCheck {
    Shapes, // the dimensions make a shape, its contour integrated
    Dimensions, // no contour made: for a list of designations, or one size looked up
};

// Every line is checked: its count of positive numbers, a shape that the dimensions make (unless
// asked for Dimensions), and a designation no earlier line has. A table with a bad line is
// refused whole.
Catalogue BuildCatalogue(
    const std::vector<TableSource> &tables, TableCheck check = TableCheck::Shapes);

// The texts of the JIS tables the program carries, read afresh.
std::vector<TableSource> JisTables();

// The JIS tables the program carries, read once with every shape checked.
const Catalogue &JisCatalogue();

// The size of that designation in a catalogue, typed with × or the letter x, looked through
// without an index: for one question, where building one would cost more.
std::optional<Size> FindSize(const Catalogue &catalogue, const QString &designation);

// The size of that designation, typed with × or the letter x; nothing for any other text.
const Size *FindJisSize(const QString &designation);

} // namespace Shapes
