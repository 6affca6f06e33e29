#include "assets/diagramcatalogue.h"
#include "assets/stretch.h"
#include "tests/common/widgettest.h"
#include "ui/common/picturebox.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include <functional>

namespace {

using Lookup = std::function<const QPicture *(const QString &)>;

enum class Kind { Load, Section, EndCondition };

Lookup LookupFor(Kind kind)
{
    switch (kind) {
    case Kind::Load:
        return DiagramCatalogue::LoadDiagramFor;
    case Kind::Section:
        return DiagramCatalogue::SectionPictureFor;
    case Kind::EndCondition:
        return DiagramCatalogue::EndConditionPictureFor;
    }
    return {};
}

// The display boxes of the main window: Image1 and Image2, and Image3 of the buckling frame.
const QSize BeamBox(480, 333);
const QSize ColumnBox(177, 161);

QSize BoxFor(Kind kind)
{
    return kind == Kind::EndCondition ? ColumnBox : BeamBox;
}

QImage Rendered(const QPicture &picture, QSize size, double dotsPerInch = 0)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (dotsPerInch > 0) {
        image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    }
    QPainter painter(&image);
    DrawStretched(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Hairlines fall on whole pixels, so look for the colour within a few pixels of the spot.
bool HasColourNear(const QImage &image, QPointF fraction, const QColor &colour, int radius)
{
    const int cx = int(fraction.x() * image.width());
    const int cy = int(fraction.y() * image.height());
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

const QColor Black(0, 0, 0);
const QColor Grey(174, 174, 174);
const QColor Blue(0, 0, 255);
const QColor Magenta(255, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestDiagramCatalogue : public WidgetTest {
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("extent"); // empty: no picture

        // clang-format off
        const QSize beam(32095, 18550);
        const QSize column(32095, 19005);
        for (const char *key : {"片持梁集中荷重", "片持梁等分布荷重", "両端支持梁集中荷重",
                 "両端支持梁等分布荷重", "両端固定梁集中荷重", "両端固定梁等分布荷重"})
            QTest::newRow(key) << Kind::Load << QString::fromUtf8(key) << beam;
        for (const char *key : {"角材", "中空角材", "丸棒", "中空丸棒"})
            QTest::newRow(key) << Kind::Section << QString::fromUtf8(key) << beam;
        for (const char *key : {"固定+自由", "回転+回転", "回転+固定", "固定+固定"})
            QTest::newRow(key) << Kind::EndCondition << QString::fromUtf8(key) << column;

        QTest::newRow("direct input") << Kind::Section << QStringLiteral("直接入力") << QSize();
        QTest::newRow("empty load") << Kind::Load << QString() << QSize();
        QTest::newRow("empty section") << Kind::Section << QString() << QSize();
        QTest::newRow("empty end") << Kind::EndCondition << QString() << QSize();
        QTest::newRow("leading space") << Kind::Section << QStringLiteral(" 角材") << QSize();
        QTest::newRow("trailing space") << Kind::Load << QStringLiteral("片持梁集中荷重 ") << QSize();
        QTest::newRow("full-width plus") << Kind::EndCondition << QStringLiteral("固定＋自由") << QSize();
        QTest::newRow("section in load list") << Kind::Load << QStringLiteral("角材") << QSize();
        QTest::newRow("load in end list") << Kind::EndCondition << QStringLiteral("片持梁集中荷重") << QSize();
        // clang-format on
    }

    void lookup()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(QSize, extent);

        const QPicture *picture = LookupFor(kind)(text);
        if (extent.isEmpty()) {
            QCOMPARE(picture, nullptr);
            return;
        }
        QVERIFY(picture);
        QCOMPARE(picture->boundingRect(), QRect(QPoint(0, 0), extent));
        // The box is given the stored picture itself, every time.
        QCOMPARE(LookupFor(kind)(text), picture);
    }

    void picturesAreDistinct()
    {
        QSet<const QPicture *> seen;
        for (const char *key : {"片持梁集中荷重", "片持梁等分布荷重", "両端支持梁集中荷重",
                 "両端支持梁等分布荷重", "両端固定梁集中荷重", "両端固定梁等分布荷重"})
            seen.insert(DiagramCatalogue::LoadDiagramFor(QString::fromUtf8(key)));
        for (const char *key : {"角材", "中空角材", "丸棒", "中空丸棒"})
            seen.insert(DiagramCatalogue::SectionPictureFor(QString::fromUtf8(key)));
        for (const char *key : {"固定+自由", "回転+回転", "回転+固定", "固定+固定"})
            seen.insert(DiagramCatalogue::EndConditionPictureFor(QString::fromUtf8(key)));
        QCOMPARE(seen.size(), 14);
    }

    void colours_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("radius");

        const auto row = [](const char *tag, Kind kind, const char *key, QPointF at,
                             const QColor &colour, int radius = 1) {
            QTest::newRow(tag) << kind << QString::fromUtf8(key) << at << colour << radius;
        };
        const Kind L = Kind::Load;
        const Kind S = Kind::Section;
        const Kind E = Kind::EndCondition;

        row("cantilever wall", L, "片持梁集中荷重", {0.702, 0.30}, Blue);
        row("cantilever load at free end", L, "片持梁集中荷重", {0.182, 0.38}, Magenta);
        row("cantilever span dimension", L, "片持梁集中荷重", {0.44, 0.702}, Red);
        row("cantilever beam hatch", L, "片持梁集中荷重", {0.45, 0.50}, Grey, 5);
        row("cantilever beam top edge", L, "片持梁集中荷重", {0.60, 0.45}, Black);
        row("cantilever bent end hatch", L, "片持梁集中荷重", {0.21, 0.57}, Grey, 5);
        row("cantilever Ymax arrow line", L, "片持梁集中荷重", {0.154, 0.38}, Red);
        row("cantilever background", L, "片持梁集中荷重", {0.90, 0.80}, White, 0);
        row("cantilever uniform brace", L, "片持梁等分布荷重", {0.30, 0.277}, Green);
        row("cantilever uniform second load", L, "片持梁等分布荷重", {0.2398, 0.38}, Magenta);
        row("simple pin support", L, "両端支持梁集中荷重", {0.182, 0.58}, Black);
        row("simple mid-span load", L, "両端支持梁集中荷重", {0.500, 0.38}, Magenta);
        row("simple bent beam hatch", L, "両端支持梁集中荷重", {0.50, 0.57}, Grey, 5);
        row("simple half span", L, "両端支持梁集中荷重", {0.34, 0.646}, Red);
        row("simple Ymax extension", L, "両端支持梁集中荷重", {0.85, 0.485}, Red);
        row("simple beyond the marker", L, "両端支持梁集中荷重", {0.897, 0.45}, White, 0);
        row("simple uniform brace", L, "両端支持梁等分布荷重", {0.30, 0.288}, Green);
        row("fixed left wall", L, "両端固定梁集中荷重", {0.182, 0.30}, Blue);
        row("fixed right wall", L, "両端固定梁集中荷重", {0.818, 0.30}, Blue);
        row("fixed marker further out", L, "両端固定梁集中荷重", {0.897, 0.45}, Red);
        row("fixed uniform brace", L, "両端固定梁等分布荷重", {0.30, 0.288}, Green);
        row("fixed uniform wall", L, "両端固定梁等分布荷重", {0.182, 0.80}, Blue);

        row("rectangle centre line", S, "角材", {0.500, 0.45}, Cyan);
        row("rectangle hatch", S, "角材", {0.40, 0.30}, Grey, 5);
        row("rectangle outline", S, "角材", {0.356, 0.30}, Black);
        row("rectangle width", S, "角材", {0.40, 0.963}, Red);
        row("rectangle height", S, "角材", {0.738, 0.30}, Red);
        row("rectangle background", S, "角材", {0.90, 0.10}, White, 0);
        row("hollow rectangle inside", S, "中空角材", {0.60, 0.60}, White, 0);
        row("hollow rectangle wall", S, "中空角材", {0.54, 0.60}, Grey, 5);
        row("hollow rectangle thickness", S, "中空角材", {0.48, 0.268}, Red);
        row("hollow rectangle centre line", S, "中空角材", {0.662, 0.45}, Cyan);
        row("round hatch", S, "丸棒", {0.45, 0.40}, Grey, 5);
        row("round diameter", S, "丸棒", {0.5, 0.5}, Red);
        row("round outside", S, "丸棒", {0.30, 0.15}, White, 0);
        row("hollow round inside", S, "中空丸棒", {0.60, 0.45}, White, 0);
        row("hollow round ring", S, "中空丸棒", {0.60, 0.30}, Grey, 5);
        row("hollow round centre line", S, "中空丸棒", {0.644, 0.13}, Cyan);

        row("free column ground", E, "固定+自由", {0.25, 0.846}, Blue);
        row("free column load", E, "固定+自由", {0.383, 0.10}, Red);
        row("free column line", E, "固定+自由", {0.377, 0.55}, Black);
        row("free column length", E, "固定+自由", {0.317, 0.55}, Red);
        row("free column background", E, "固定+自由", {0.85, 0.50}, White, 0);
        row("free column open top", E, "固定+自由", {0.20, 0.22}, White, 0);
        row("fixed column ceiling", E, "固定+固定", {0.20, 0.253}, Blue);
        row("pinned column upper rotation", E, "回転+回転", {0.325, 0.302}, Black);
        row("pinned column lower rotation", E, "回転+回転", {0.325, 0.785}, Black);
        row("pinned column length", E, "回転+回転", {0.284, 0.55}, Red);
        row("pinned-fixed upper rotation", E, "回転+固定", {0.325, 0.302}, Black);
        row("pinned-fixed plain foot", E, "回転+固定", {0.325, 0.785}, White, 0);
    }

    void colours()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, key);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        QFETCH(int, radius);

        const QPicture *picture = LookupFor(kind)(key);
        QVERIFY(picture);
        const QImage image = Rendered(*picture, BoxFor(kind));
        QVERIFY2(HasColourNear(image, at, colour, radius),
            qPrintable(
                QStringLiteral("no %1 near (%2, %3)").arg(colour.name()).arg(at.x()).arg(at.y())));
    }

    void roundBarProportions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("widthOverHeight");

        QTest::newRow("section box") << BeamBox << 1.0;
        QTest::newRow("natural proportions") << QSize(1284, 742) << 1.23;
    }

    void roundBarProportions()
    {
        QFETCH(QSize, size);
        QFETCH(double, widthOverHeight);

        const QImage image
            = Rendered(*DiagramCatalogue::SectionPictureFor(QStringLiteral("丸棒")), size);
        // Only the outline is black in the middle of the picture; the labels lie outside.
        QRect outline;
        for (int y = int(0.24 * size.height()); y < int(0.76 * size.height()); ++y) {
            for (int x = int(0.31 * size.width()); x < int(0.69 * size.width()); ++x) {
                if (image.pixelColor(x, y) == Black)
                    outline |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!outline.isEmpty());
        const double ratio = double(outline.width()) / outline.height();
        QVERIFY2(qAbs(ratio - widthOverHeight) < 0.04, qPrintable(QString::number(ratio)));
    }

    void fillsTheBoxAtAnyDpi_data()
    {
        QTest::addColumn<double>("dotsPerInch");

        QTest::newRow("48 dpi") << 48.0;
        QTest::newRow("192 dpi") << 192.0;
    }

    void fillsTheBoxAtAnyDpi()
    {
        QFETCH(double, dotsPerInch);

        const QPicture &picture
            = *DiagramCatalogue::LoadDiagramFor(QStringLiteral("片持梁集中荷重"));
        const QImage plain = Rendered(picture, BeamBox);
        const QImage scaled = Rendered(picture, BeamBox, dotsPerInch);
        QCOMPARE(scaled.pixelColor(BeamBox.width() - 1, BeamBox.height() - 1), White);
        QCOMPARE(scaled.convertToFormat(QImage::Format_RGB32),
            plain.convertToFormat(QImage::Format_RGB32));
    }

    void pictureBoxStretchesToItsContents()
    {
        const QPicture *picture = DiagramCatalogue::SectionPictureFor(QStringLiteral("中空丸棒"));
        PictureBox box;
        box.resize(BeamBox);
        QVERIFY(!box.picture());
        box.setPicture(picture);
        QCOMPARE(box.picture(), picture);
        box.setPicture(nullptr); // a choice without a picture keeps the current one
        QCOMPARE(box.picture(), picture);

        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect contents = box.contentsRect();
        const QImage expected = Rendered(*picture, contents.size());
        QCOMPARE(shown.copy(contents), expected);
        QCOMPARE(shown.pixelColor(0, 0), Black); // the single-line border
    }
};

QTEST_MAIN(TestDiagramCatalogue)
#include "tst_diagramcatalogue.moc"
