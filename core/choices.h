#pragma once

#include <QString>

// The entry of a choice table whose text equals the given one, character for character, nothing
// trimmed; the first equal entry wins. No entry: nullptr.
template<class Table>
const typename Table::value_type *FindByText(const Table &table, const QString &text)
{
    for (const auto &entry : table) {
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

// The position of an entry found in its table.
template<class Table> qsizetype IndexIn(const Table &table, const typename Table::value_type *entry)
{
    return entry ? qsizetype(entry - table.data()) : -1;
}
