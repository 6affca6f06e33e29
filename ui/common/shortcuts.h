#pragma once

#include <QKeySequence>
#include <QList>

#include <initializer_list>

// The platform's keys for a standard command and these besides, each once: a key listed twice
// for one action is ambiguous and does nothing.
inline QList<QKeySequence> KeysWith(
    QKeySequence::StandardKey standard, std::initializer_list<QKeySequence> more)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence &key : more) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}
