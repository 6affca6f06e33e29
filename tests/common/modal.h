#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Widget tests open modal dialogs through real clicks; these answer them without hanging.
namespace Modal {

// What a test does with one modal widget once it is shown.
using Answer = std::function<void(QWidget *)>;

// Runs action and answers the modal widgets it opens, one after another, with answers in turn;
// a modal widget already open before (the dialog a nested answer works in) is left alone.
// Returns what went wrong: a widget that did not open, or one that nothing expected (closed at
// once), or one left open; an empty text when every answer was used.
QString answer(const std::function<void()> &action, const QList<Answer> &answers);

// Runs action, which is expected to show the program's message box; presses its OK and
// returns its text. An empty text means that no message box appeared.
QString message(const std::function<void()> &action);

// The modal widget currently shown, if any.
QWidget *active();

// Closes w as its title bar's close box does.
void dismiss(QWidget *w);

// Presses button of the message box.
Answer press(QMessageBox::StandardButton button);

// Notes the text of the message box and presses button.
Answer read(QString &text, QMessageBox::StandardButton button = QMessageBox::Ok);

// Chooses path in the file dialog, which closes at once: it never asks about replacing.
Answer choose(const QString &path);

// Notes the name the file dialog offers and cancels it.
Answer offered(QString &name);

Answer cancelFileDialog();

} // namespace Modal

// Closes modal widgets that nothing answers, so that an unexpected dialog fails the test
// instead of hanging it. WidgetTest makes one for each test and checks it at the test's end.
class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(int graceMs = 3000);
    QStringList unexpected() const { return m_unexpected; }

private:
    void check();

    QTimer m_timer;
    QWidget *m_seen = nullptr;
    int m_ticks = 0;
    int m_graceTicks;
    QStringList m_unexpected;
};
