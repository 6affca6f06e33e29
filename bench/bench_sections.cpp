#include "core/shapes/jistables.h"

#include <QElapsedTimer>
#include <QTest>

// The properties of every size in the JIS tables, from their contours, with the time per size.
class BenchSections : public QObject {
    Q_OBJECT

private slots:
    void everySize();
    void timePerSize();
    void readTables_data();
    void readTables();
};

void BenchSections::everySize()
{
    const std::vector<Shapes::Size> &sizes = Shapes::JisCatalogue().sizes;
    double areas = 0.0;
    QBENCHMARK
    {
        for (const Shapes::Size &size : sizes)
            areas += Shapes::PropertiesOfSize(size)->section.area;
    }
    QVERIFY(areas > 0);
}

// Outside QBENCHMARK, which runs its function more than once, so that the note comes once.
void BenchSections::timePerSize()
{
    const std::vector<Shapes::Size> &sizes = Shapes::JisCatalogue().sizes;
    double areas = 0.0;
    constexpr int Passes = 200;
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < Passes; ++pass) {
        for (const Shapes::Size &size : sizes)
            areas += Shapes::PropertiesOfSize(size)->section.area;
    }
    const double perSize = double(timer.nsecsElapsed()) / Passes / double(sizes.size());
    QVERIFY(areas > 0);
    qInfo("%zu sizes, %.1f µs per size", sizes.size(), perSize / 1000);
}

// The bundled tables read whole: with every shape checked, as the JIS dialog's catalogue is
// built, and with the dimensions alone, as the command line reads them for one answer.
void BenchSections::readTables_data()
{
    QTest::addColumn<Shapes::TableCheck>("check");
    QTest::newRow("shapes") << Shapes::TableCheck::Shapes;
    QTest::newRow("dimensions") << Shapes::TableCheck::Dimensions;
}

void BenchSections::readTables()
{
    QFETCH(Shapes::TableCheck, check);
    std::size_t sizes = 0;
    QBENCHMARK
    {
        sizes = Shapes::BuildCatalogue(Shapes::JisTables(), check).sizes.size();
    }
    QCOMPARE(sizes, Shapes::JisCatalogue().sizes.size());
}

QTEST_GUILESS_MAIN(BenchSections)
#include "bench_sections.moc"
