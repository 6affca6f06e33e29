#include "tests/common/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace Modal {

QWidget *active()
{
    return QApplication::activeModalWidget();
}

void dismiss(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

QString answer(const std::function<void()> &action, const QList<Answer> &answers)
{
    QWidget *before = active();
    QString problem;
    qsizetype next = 0;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *w = active();
        if (!w || w == before || w == answered || !w->isVisible())
            return;
        answered = w;
        if (next < answers.size()) {
            answers[next++](w);
            return;
        }
        problem = QStringLiteral("unexpected %1 \"%2\"")
                      .arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
        dismiss(w);
    });
    poll.start();
    action();
    poll.stop();
    if (QWidget *w = active(); w && w != before) {
        problem = QStringLiteral("left open: %1").arg(w->windowTitle());
        dismiss(w);
    }
    if (problem.isEmpty() && next < answers.size())
        problem = QStringLiteral("%1 of %2 dialogs opened").arg(next).arg(answers.size());
    return problem;
}

QString message(const std::function<void()> &action)
{
    QString text;
    answer(action, {read(text)});
    return text;
}

Answer press(QMessageBox::StandardButton button)
{
    return [button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QVERIFY(box->button(button));
        box->button(button)->click();
    };
}

Answer read(QString &text, QMessageBox::StandardButton button)
{
    return [&text, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        text = box->text();
        QVERIFY(box->button(button));
        box->button(button)->click();
    };
}

Answer choose(const QString &path)
{
    return [=](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        // The name box takes the name only while it has no focus.
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(path);
        // A file type with a default suffix may add it to the name.
        QCOMPARE(dialog->selectedFiles().size(), 1);
        QVERIFY(dialog->selectedFiles().constFirst().startsWith(path));
        static_cast<QDialog *>(dialog)->accept(); // accept() is public only as the dialog's
        QVERIFY(!dialog->isVisible());
    };
}

Answer offered(QString &name)
{
    return [&name](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        name = dialog->selectedFiles().value(0);
        dialog->reject();
    };
}

Answer cancelFileDialog()
{
    return [](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        dialog->reject();
    };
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
    Modal::dismiss(w);
    m_seen = nullptr;
}
