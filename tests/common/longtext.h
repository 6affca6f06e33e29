#pragma once

#include <QLineEdit>
#include <QString>

// A text of 100,000 characters, three times Qt's default box limit, that is a number only when
// cut short: value, a point, zeros, and a letter as its last character.
inline QString LongTextEndingInLetter(const QString &value)
{
    constexpr qsizetype Length = 100000;
    return value + u'.' + QString(Length - value.size() - 2, u'0') + u'x';
}

// Pastes text into box in place of what it holds, as Ctrl+V does: typing it key by key would
// take minutes.
inline void Paste(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    box->insert(text);
}
