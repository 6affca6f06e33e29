#include "assets/icons.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <functional>

namespace {

// The sixteen colours an icon image may use.
const QList<QRgb> IconColours {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
    qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
    qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255),
    qRgb(0, 255, 255), qRgb(255, 255, 255)};

using IconFunction = std::function<QIcon()>;

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void images_data()
    {
        QTest::addColumn<IconFunction>("icon");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QRgb>>("mustContain");
        QTest::addColumn<QList<QRgb>>("mustLack");

        // clang-format off
        const QRgb black = qRgb(0, 0, 0);
        const QRgb yellow = qRgb(255, 255, 0);
        const QRgb olive = qRgb(128, 128, 0);
        const QRgb red = qRgb(255, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb silver = qRgb(192, 192, 192);
        const QRgb grey = qRgb(128, 128, 128);

        QTest::newRow("application 32") << IconFunction(ApplicationIcon) << 32 << QList<QRgb> {black, yellow} << QList<QRgb> {olive};
        QTest::newRow("application 16") << IconFunction(ApplicationIcon) << 16 << QList<QRgb> {black, yellow, olive} << QList<QRgb> {};
        for (int size : {32, 16}) {
            QTest::addRow("dialog %d", size) << IconFunction(DialogIcon) << size << QList<QRgb> {silver, white, grey, black} << QList<QRgb> {yellow};
            QTest::addRow("about %d", size) << IconFunction(AboutIcon) << size << QList<QRgb> {yellow, black, red} << QList<QRgb> {silver};
        }
        // clang-format on
    }

    void images()
    {
        QFETCH(IconFunction, icon);
        QFETCH(int, size);
        QFETCH(QList<QRgb>, mustContain);
        QFETCH(QList<QRgb>, mustLack);

        const QIcon shown = icon();
        QVERIFY(shown.availableSizes().contains(QSize(size, size)));
        const QImage image = shown.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        // A mask and sixteen colours: each pixel is either clear or opaque in one of them.
        QSet<QRgb> used;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                QCOMPARE(qAlpha(pixel), 255);
                QVERIFY2(IconColours.contains(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel))),
                    qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                used.insert(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
        for (const QPoint corner :
            {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        for (QRgb colour : mustContain)
            QVERIFY(used.contains(colour));
        for (QRgb colour : mustLack)
            QVERIFY(!used.contains(colour));
    }

    // The pixmap cache keeps an icon's images under the icon's key: an icon made at every call
    // would add copies of the same images for every window that shows it.
    void madeOnce_data()
    {
        QTest::addColumn<IconFunction>("icon");

        QTest::newRow("application") << IconFunction(ApplicationIcon);
        QTest::newRow("dialog") << IconFunction(DialogIcon);
        QTest::newRow("about") << IconFunction(AboutIcon);
    }

    void madeOnce()
    {
        QFETCH(IconFunction, icon);

        QCOMPARE(icon().cacheKey(), icon().cacheKey());
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
