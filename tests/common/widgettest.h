#pragma once

#include "tests/common/modal.h"

#include <QObject>
#include <QTest>

#include <memory>

// The fixture of every widget suite: a suite inherits it, and a suite with its own init() or
// cleanup() calls these from it (cleanup last, once its windows are gone).
//
// Each run sees the same machine: the C locale (CTest also sets LC_ALL), the Japanese fonts the
// layout was designed with and Qt's own texts in Japanese. Each test starts with the shared
// values at zero, and fails when a modal widget appeared that it did not answer.
class WidgetTest : public QObject {
    Q_OBJECT

protected:
    // Replaces window by a new one made from args, shown and exposed as a user first sees it.
    template<class Window, class... Args>
    static void showNew(std::unique_ptr<Window> &window, Args &&...args)
    {
        window.reset();
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    std::unique_ptr<ModalWatchdog> m_watchdog;
};
