#include "tests/common/geometry.h"
#include "tests/common/widgettest.h"
#include "ui/common/picturebox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// The geometry check itself: what it must report and what it must let pass, on small windows
// whose captions are sized from their own font metrics.
using Build = std::function<void(QWidget *)>;
Q_DECLARE_METATYPE(Build)

namespace {

// A label at (x, y) of its text's own size, widened or narrowed by the given pixels.
QLabel *Caption(QWidget *window, const QString &text, QPoint at, int widen = 0)
{
    auto *label = new QLabel(text, window);
    const QSize size = label->fontMetrics().size(0, text);
    label->setGeometry(QRect(at, size + QSize(widen, 0)));
    return label;
}

} // namespace

class TestGeometryFaults : public WidgetTest {
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("faults");
        QTest::newRow("label of its text's size") << Build([](QWidget *w) {
            Caption(w, QStringLiteral("Span L"), {10, 10});
        }) << 0;
        QTest::newRow("label a pixel too narrow") << Build([](QWidget *w) {
            Caption(w, QStringLiteral("Span L"), {10, 10}, -1);
        }) << 1;
        QTest::newRow("wrapped label, room for its lines") << Build([](QWidget *w) {
            QLabel *label = Caption(w, QStringLiteral("one two three"), {10, 10});
            label->setWordWrap(true);
            const int lines = 3;
            label->resize(label->fontMetrics().horizontalAdvance(QStringLiteral("three")) + 2,
                lines * label->fontMetrics().lineSpacing() + 2);
        }) << 0;
        QTest::newRow("wrapped label, one line high") << Build([](QWidget *w) {
            QLabel *label = Caption(w, QStringLiteral("one two three"), {10, 10});
            label->setWordWrap(true);
            label->resize(label->fontMetrics().horizontalAdvance(QStringLiteral("three")) + 2,
                label->fontMetrics().height());
        }) << 1;
        // the box holds the text but not the indicator beside it
        QTest::newRow("check box as wide as its text") << Build([](QWidget *w) {
            auto *box = new QCheckBox(QStringLiteral("Yes"), w);
            box->setGeometry(10, 10, box->fontMetrics().horizontalAdvance(QStringLiteral("Yes")),
                box->sizeHint().height());
        }) << 1;
        QTest::newRow("radio button of its size hint") << Build([](QWidget *w) {
            auto *button = new QRadioButton(QStringLiteral("No"), w);
            button->setGeometry(QRect(QPoint(10, 10), button->sizeHint()));
        }) << 0;
        QTest::newRow("two captions overlapping") << Build([](QWidget *w) {
            Caption(w, QStringLiteral("Load"), {10, 10});
            Caption(w, QStringLiteral("kg"), {12, 12});
        }) << 1;
        QTest::newRow("caption on a picture") << Build([](QWidget *w) {
            (new PictureBox(w))->setGeometry(0, 0, 200, 100);
            Caption(w, QStringLiteral("P (N)"), {20, 20});
        }) << 0;
        QTest::newRow("caption half off a picture") << Build([](QWidget *w) {
            (new PictureBox(w))->setGeometry(0, 0, 200, 100);
            Caption(w, QStringLiteral("P (N)"), {190, 20});
        }) << 1;
        QTest::newRow("group title wider than its box") << Build([](QWidget *w) {
            (new QGroupBox(QStringLiteral("Allowable compressive stress"), w))
                ->setGeometry(10, 10, 40, 60);
        }) << 1;
        QTest::newRow("hidden label") << Build([](QWidget *w) {
            Caption(w, QStringLiteral("Span L"), {10, 10}, -20)->hide();
        }) << 0;
    }

    void faults()
    {
        QFETCH(Build, build);
        QFETCH(int, faults);
        auto window = std::make_unique<QWidget>();
        window->resize(300, 200);
        build(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList found = GeometryFaults(window.get());
        QVERIFY2(found.size() == faults, qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(TestGeometryFaults)
#include "tst_geometryfaults.moc"
