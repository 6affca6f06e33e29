#include "tests/common/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace Modal {

QWidget *active()
{
    return QApplication::activeModalWidget();
}

namespace {

void closeModal(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

} // namespace

bool answer(const std::function<void()> &action, const std::function<void(QWidget *)> &answerFn,
    int timeoutMs)
{
    QWidget *before = active();
    bool answered = false;
    bool timedOut = false;
    QDeadlineTimer deadline(timeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = active();
        if (w && w != before && w->isVisible()) {
            poll.stop();
            answered = true;
            answerFn(w);
        } else if (deadline.hasExpired()) {
            poll.stop();
            timedOut = true;
        }
    });
    poll.start();
    action();
    poll.stop();
    // Whatever the answer left open belongs to nobody now.
    if (QWidget *w = active(); w && w != before) {
        closeModal(w);
        return false;
    }
    return answered && !timedOut;
}

QString message(const std::function<void()> &action, int timeoutMs)
{
    QString text;
    answer(
        action,
        [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box)
                return;
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        },
        timeoutMs);
    return text;
}

} // namespace Modal

ModalWatchdog::ModalWatchdog(int graceMs)
    : m_graceTicks(graceMs / 50)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start();
}

void ModalWatchdog::check()
{
    QWidget *w = Modal::active();
    if (w != m_seen) {
        m_seen = w;
        m_ticks = 0;
        return;
    }
    if (!w || ++m_ticks < m_graceTicks)
        return;
    QString what = w->metaObject()->className() + QStringLiteral(" ") + w->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(w))
        what += QStringLiteral(": ") + box->text();
    m_unexpected << what;
    Modal::closeModal(w);
    m_seen = nullptr;
}
