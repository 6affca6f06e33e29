#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Widget tests open modal dialogs through real clicks; these answer them without hanging.
namespace Modal {

// Runs action, which is expected to open a modal widget, and calls answer on that widget
// once it is shown. Returns false (and closes whatever opened) when no modal widget opened
// within timeoutMs or a different one was left open.
bool answer(const std::function<void()> &action, const std::function<void(QWidget *)> &answer,
    int timeoutMs = 5000);

// Runs action, which is expected to show the program's message box; presses its OK and
// returns its text. An empty text means that no message box appeared.
QString message(const std::function<void()> &action, int timeoutMs = 5000);

// The modal widget currently shown, if any.
QWidget *active();

} // namespace Modal

// Closes modal widgets that nothing answers, so that an unexpected dialog fails the test
// instead of hanging it. Create one per test (in init()) and check unexpected() at the end.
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
