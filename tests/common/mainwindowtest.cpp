#include "tests/common/mainwindowtest.h"

#include "tests/common/calculation.h"
#include "tests/common/modal.h"
#include "tests/common/poppler.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

QString MainWindowTest::caption(const char *name) const
{
    return control<QLabel>(name)->text();
}

QStringList MainWindowTest::files() const
{
    return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
}

std::function<void()> MainWindowTest::trigger(const char *item)
{
    return [this, item] { control<QAction>(item)->trigger(); };
}

std::function<void()> MainWindowTest::shortcut(Qt::Key key)
{
    return [this, key] {
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
    };
}

void MainWindowTest::enterSection(const QString &section, const QStringList &steps)
{
    EnterSection(m_window.get(), section, steps);
}

void MainWindowTest::run()
{
    Drive::click(control<QPushButton>("Command1"));
}

void MainWindowTest::buckle()
{
    Drive::click(control<QPushButton>("Command5"));
}

void MainWindowTest::enterWorkedCase()
{
    EnterCalculation(m_window.get(), WorkedCalculation());
}

void MainWindowTest::runWorkedCase()
{
    Calculate(m_window.get(), WorkedCalculation());
}

frmAnalysis *MainWindowTest::analysisWindow() const
{
    return m_window->findChild<frmAnalysis *>();
}

frmAnalysis *MainWindowTest::openAnalysis()
{
    shortcut(Qt::Key_D)();
    frmAnalysis *opened = analysisWindow();
    if (opened)
        [&] { QVERIFY(QTest::qWaitForWindowExposed(opened)); }();
    return opened;
}

QLineEdit *MainWindowTest::analysisBox(const QString &accessibleName) const
{
    if (const frmAnalysis *window = analysisWindow()) {
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (box->accessibleName() == accessibleName)
                return box;
        }
    }
    qFatal("no box %s", qPrintable(accessibleName));
}

void MainWindowTest::openBeamFile(const BeamFile &beam, const QString &name)
{
    frmAnalysis *analysis = analysisWindow() ? analysisWindow() : openAnalysis();
    QVERIFY(analysis);
    const QString path = file(name);
    QCOMPARE(SaveBeamFile(path, beam), QString());
    analysis->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), analysis);
    QCOMPARE(Modal::answer([&] { QTest::keyClick(analysis, Qt::Key_O, Qt::ControlModifier); },
                 {Modal::choose(path)}),
        QString());
}

QList<QStringList> MainWindowTest::sheetPages()
{
    QFile::remove(file(QStringLiteral("beam1.pdf")));
    [&] {
        // the name without ".pdf", which the save adds
        QCOMPARE(Modal::answer(
                     trigger("メニュー計算書PDF"), {Modal::choose(file(QStringLiteral("beam1")))}),
            QString());
    }();
    return Poppler::pageLines(file(QStringLiteral("beam1.pdf")));
}

QStringList MainWindowTest::sheetLines()
{
    return Poppler::joined(sheetPages());
}

void MainWindowTest::init()
{
    WidgetTest::init();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    showNew(m_window);
}

void MainWindowTest::cleanup()
{
    m_window.reset();
    WidgetTest::cleanup();
}
