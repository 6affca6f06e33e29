#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

// The design's worked case entered into the main window, for the pictures in docs/.
namespace WorkedCase {

template<typename Control> Control *find(const QWidget *window, const char *name)
{
    return window->findChild<Control *>(QString::fromUtf8(name));
}

inline void type(const QWidget *window, const char *box, const QString &text)
{
    find<QLineEdit>(window, box)->setText(text);
}

inline void press(const QWidget *window, const char *button)
{
    find<QPushButton>(window, button)->click();
}

// What a user's pick from the drop-down does: the entry becomes current and the list reports it.
// The entry is named by its key, which the list holds whatever the language shown.
inline void pick(const QWidget *window, const char *name, const QString &entry)
{
    QComboBox *list = find<QComboBox>(window, name);
    int row = list->findData(entry);
    if (row < 0)
        row = list->findText(entry, Qt::MatchExactly);
    list->setCurrentIndex(row);
    emit list->activated(row);
}

// The dialog that opens next, answered by answer and closed by its OK (Command1).
template<typename Answer> void answerNextDialog(Answer answer)
{
    QTimer::singleShot(0, [answer] {
        if (const QWidget *dialog = QApplication::activeModalWidget()) {
            answer(dialog);
            press(dialog, "Command1");
        }
    });
}

// 10 kg at the end of a 1000 mm cantilever of SS400 with a 30 × 20 mm section, and the same bar
// as a column pinned at both ends.
inline void enter(const QWidget *form)
{
    pick(form, "Combo1", QStringLiteral("片持梁集中荷重"));
    pick(form, "Combo2", QStringLiteral("角材"));
    answerNextDialog([](const QWidget *dialog) {
        type(dialog, "Text1", QStringLiteral("30"));
        type(dialog, "Text2", QStringLiteral("20"));
    });
    press(form, "Command2"); // 条件入力: the section dialog, answered above
    pick(form, "Combo3", QStringLiteral("一般構造用鋼SS400"));
    type(form, "Text1", QStringLiteral("10"));
    type(form, "Text2", QStringLiteral("1000"));
    press(form, "Command1"); // 実行
    pick(form, "Combo5", QStringLiteral("回転+回転"));
    press(form, "Command5"); // 算出
}

// 2400 kg spread over a 4000 mm beam of SS400 on H-200×100×5.5×8, simply supported.
inline void enterRolledBeam(const QWidget *form)
{
    answerNextDialog([](const QWidget *dialog) {
        type(dialog, "Text1", QStringLiteral("2400"));
        type(dialog, "Text2", QStringLiteral("4000"));
    });
    pick(form, "Combo1", QStringLiteral("両端支持梁等分布荷重"));
    pick(form, "Combo2", QStringLiteral("JIS形鋼"));
    answerNextDialog([](const QWidget *dialog) {
        type(dialog, "TextFilter", QStringLiteral("200x100x5.5")); // narrows to one size
    });
    press(form, "Command2"); // 条件入力
    pick(form, "Combo3", QStringLiteral("一般構造用鋼SS400"));
    press(form, "Command1"); // 実行
    pick(form, "Combo5", QStringLiteral("回転+回転"));
    press(form, "Command5"); // 算出
}

} // namespace WorkedCase
