#pragma once

#include <QCoreApplication>
#include <QString>

// A choice is an entry of a table: its text is the key that files store and code compares (the
// design's Japanese text, whatever the language in use), its label what people read. Every table
// marks its texts with QT_TRANSLATE_NOOP("Choices", ...) (or its own ContextOf) so that the label
// is their translation.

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

// A text of a choice table (its key, or a caption it carries) in the language in use.
inline QString ChoiceLabel(const QString &text)
{
    return QCoreApplication::translate("Choices", text.toUtf8().constData());
}

// The context a table's texts are translated in: "Choices", or the entries' own Context where a
// text of theirs means something else in another table (固定 is a held support and a dead load).
template<class Entry> constexpr const char *ContextOf()
{
    if constexpr (requires { Entry::Context; })
        return Entry::Context;
    else
        return "Choices";
}

// A choice's label: its text in the language in use.
template<class Entry> QString LabelOf(const Entry &entry)
{
    return QCoreApplication::translate(ContextOf<Entry>(), entry.text.toUtf8().constData());
}

// The entry a person typed or picked: its label in the language in use, or its key, character
// for character. No entry: nullptr.
template<class Table>
const typename Table::value_type *FindByLabel(const Table &table, const QString &text)
{
    for (const auto &entry : table) {
        if (LabelOf(entry) == text)
            return &entry;
    }
    return FindByText(table, text);
}

// The position of an entry found in its table.
template<class Table> qsizetype IndexIn(const Table &table, const typename Table::value_type *entry)
{
    return entry ? qsizetype(entry - table.data()) : -1;
}
