#pragma once

#include "core/choices.h"

#include <QComboBox>
#include <QSignalBlocker>

// The main window's lists of choices: each entry shows its label and holds its key as item data.
// A list's text may be picked, typed in either language or set from a file's key; the core and
// the result file read the key it names.

// Fills an empty list with the table's entries, leaving no entry current and the text as it was.
template<class Table> void FillChoiceList(QComboBox *list, const Table &table)
{
    const QString text = list->currentText();
    const QSignalBlocker quiet(list); // adding the first entry would make it current
    for (const auto &entry : table)
        list->addItem(LabelOf(entry), entry.text);
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

// The entry the list's text names; nullptr for any other text.
template<class Table> auto ChosenIn(const QComboBox *list, const Table &table)
{
    return FindByLabel(table, list->currentText());
}

// The key of the entry the list's text names; any other text as it stands.
template<class Table> QString KeyIn(const QComboBox *list, const Table &table)
{
    const auto *entry = ChosenIn(list, table);
    return entry ? entry->text : list->currentText();
}

// The text a key is shown as: its entry's label, or the key itself when no entry has it.
template<class Table> QString LabelOfKey(const Table &table, const QString &key)
{
    const auto *entry = FindByText(table, key);
    return entry ? LabelOf(*entry) : key;
}

// Each entry's label in the language now in use, and the list's text too when it named an
// entry in the language before. Runs none of the list's Change.
template<class Table> void RelabelChoiceList(QComboBox *list, const Table &table)
{
    const QSignalBlocker quiet(list);
    const int current = list->currentIndex();
    const QString text = list->currentText();
    const int named = list->findText(text); // among the labels before
    const QString key = named >= 0 ? list->itemData(named).toString() : QString();
    for (int i = 0; i < list->count(); ++i)
        list->setItemText(i, LabelOfKey(table, list->itemData(i).toString()));
    list->setCurrentIndex(current);
    list->setEditText(named >= 0 ? LabelOfKey(table, key) : text);
}
