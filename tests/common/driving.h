#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>

// The control of window with the given object name, as the forms name them. A missing one fails
// the test: the form was changed, not the behaviour.
template<class T> T *Control(const QWidget *window, const char *name)
{
    T *control = window->findChild<T *>(QString::fromUtf8(name));
    QTest::qVerify(control != nullptr, name, "no such control", __FILE__, __LINE__);
    return control;
}

// Input as a user gives it: keys into boxes, clicks on buttons, entries picked from the popup.
namespace Drive {

// Opens the list's popup, moves to the entry and presses Enter, which is the list's Click.
inline void pick(QComboBox *list, const QString &entry)
{
    const int row = list->findText(entry, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(entry));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Replaces the box's text by typing.
inline void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Replaces the box's text as a Japanese input method enters it: committed whole.
inline void typeCommitted(QLineEdit *box, const QString &text)
{
    type(box, QString());
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(box, &typed);
}

// Edits one cell of a table as a user does: F2 opens its editor, then an entry is picked from
// its list, or the text is typed into its box and Enter commits it; the cell then shows shown
// (the text itself unless given: "10kN" typed shows "10000" in N).
inline void editCell(
    QTableView *table, int row, int column, const QString &text, const QString &shown = QString())
{
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != table);
    if (auto *list = qobject_cast<QComboBox *>(editor)) {
        pick(list, text);
        return;
    }
    auto *box = qobject_cast<QLineEdit *>(editor);
    QVERIFY(box);
    type(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    // the delegate commits Enter through the event loop
    QTRY_COMPARE(
        table->model()->index(row, column).data().toString(), shown.isNull() ? text : shown);
}

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Steps on a form's controls, in order: "Name" clicks that button, "Name=text" types text into
// that box.
inline void perform(const QWidget *form, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QByteArray name = step.section(u'=', 0, 0).toUtf8();
        if (step.contains(u'=')) {
            QLineEdit *box = Control<QLineEdit>(form, name);
            if (!box)
                return;
            type(box, step.section(u'=', 1));
        } else if (QAbstractButton *button = Control<QAbstractButton>(form, name)) {
            click(button);
        } else {
            return;
        }
    }
}

// The texts that the steps typed are still in their boxes.
inline void verifyEntries(const QWidget *form, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (!step.contains(u'='))
            continue;
        const QLineEdit *box = Control<QLineEdit>(form, step.section(u'=', 0, 0).toUtf8());
        if (!box)
            return;
        QCOMPARE(box->text(), step.section(u'=', 1));
    }
}

} // namespace Drive
