// Time to paint each display box at the size it has in the maximised main window, and at twice
// that for high-dpi screens. Target: under 2 ms a paint. And the analysis window's beam with 1,
// 100 and 1000 loads, which should cost the same however many loads there are.
#include "assets/diagramcatalogue.h"
#include "assets/stretch.h"
#include "ui/analysis/beamdrawing.h"
#include "ui/common/fonts.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>

namespace {

struct Box {
    const char *name; // the report prints tags as Latin-1, so rows carry the choice's name
    const char *key;
    QSize size;
};

const QSize BeamBox(480, 333);
const QSize ColumnBox(177, 161);

const Box Boxes[] = {
    {"CantileverPoint", "片持梁集中荷重", BeamBox},
    {"CantileverUniform", "片持梁等分布荷重", BeamBox},
    {"SimplePoint", "両端支持梁集中荷重", BeamBox},
    {"SimpleUniform", "両端支持梁等分布荷重", BeamBox},
    {"FixedPoint", "両端固定梁集中荷重", BeamBox},
    {"FixedUniform", "両端固定梁等分布荷重", BeamBox},
    {"SolidRectangle", "角材", BeamBox},
    {"HollowRectangle", "中空角材", BeamBox},
    {"SolidRound", "丸棒", BeamBox},
    {"HollowRound", "中空丸棒", BeamBox},
    {"FixedFree", "固定+自由", ColumnBox},
    {"PinnedPinned", "回転+回転", ColumnBox},
    {"PinnedFixed", "回転+固定", ColumnBox},
    {"FixedFixed", "固定+固定", ColumnBox},
};

} // namespace

class BenchPaint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallJapaneseFonts(); }

    void paint_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("ratio");

        for (int ratio : {1, 2}) {
            for (const Box &box : Boxes)
                QTest::addRow("%s %dx", box.name, ratio)
                    << QString::fromUtf8(box.key) << box.size << ratio;
        }
    }

    void paint()
    {
        QFETCH(QString, key);
        QFETCH(QSize, box);
        QFETCH(int, ratio);

        const QPicture *picture = DiagramCatalogue::LoadDiagramFor(key);
        if (!picture)
            picture = DiagramCatalogue::SectionPictureFor(key);
        if (!picture)
            picture = DiagramCatalogue::EndConditionPictureFor(key);
        QVERIFY(picture);

        QImage image(box * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        QBENCHMARK
        {
            QPainter painter(&image);
            DrawStretched(painter, *picture, QRectF(QPointF(0, 0), QSizeF(box)));
        }
    }

    void beam_data()
    {
        QTest::addColumn<int>("loads");
        for (const int loads : {1, 100, 1000})
            QTest::addRow("%d loads", loads) << loads;
    }

    // A 6 m beam on two pins, each third load distributed, the others point loads and couples,
    // at places of their own, drawn as wide as the analysis window draws it.
    void beam()
    {
        QFETCH(int, loads);
        Beam beam {6000, 205000, 2e7, {Pin(0), Pin(6000)}, {}};
        for (int i = 0; i < loads; ++i) {
            const double x = 6000.0 * (i + 0.5) / loads;
            if (i % 3 == 2)
                beam.loads.push_back(DistributedLoad {x, std::min(6000.0, x + 600), 0.5, 1.5});
            else if (i % 3 == 1)
                beam.loads.push_back(MomentLoad {1000.0 * (i % 5 - 2), x});
            else
                beam.loads.push_back(PointLoad {98.0 + i % 7, x});
        }
        QImage image(1200, 300, QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK
        {
            image.fill(Qt::white);
            QPainter painter(&image);
            PaintBeam(painter, QRectF(image.rect()), beam, {3, false, {}});
        }
    }
};

QTEST_MAIN(BenchPaint)
#include "bench_paint.moc"
