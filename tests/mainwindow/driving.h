#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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

inline void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace Drive
