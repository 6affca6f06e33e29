#include "io/calculationsheet.h"
#include "tests/common/poppler.h"
#include "tests/common/widgettest.h"
#include "tests/io/workedsheet.h"
#include "tools/workedcalculation.h"
#include "ui/analysis/analysissheet.h"
#include "ui/analysis/curves.h"

#include <QChart>
#include <QDateTime>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

// The sheet's figures as printed: the curves, the beam's sketch under them and the beam's
// drawing, read back from the PDF.
class TestSheetFigures : public WidgetTest {
    Q_OBJECT

private slots:
    void figuresAreLegible_data();
    void figuresAreLegible();
    void momentOnTheTensionSide_data();
    void momentOnTheTensionSide();
    void envelopeOfTheCombinations();
};

Q_DECLARE_METATYPE(Beam)

void TestSheetFigures::figuresAreLegible_data()
{
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<QString>("section"); // a JIS size's designation, or the worked bar
    const Beam worked = CalculateWorkedCase().record->beam;
    // The worked cantilever is fixed at x = L: each extreme at an end of the plot, by the axes.
    QTest::newRow("cantilever fixed at x = L") << worked << QString();
    Beam beam = worked;
    // Fixed at x = 0 with the load at the free end: M and V largest at the y axis.
    beam.supports = {FixedEnd(0)};
    beam.loads = {PointLoad {98, 1000}};
    QTest::newRow("cantilever fixed at x = 0") << beam << QString();
    // A rolled beam on pins with a spring under its overhang: extremes inside the span, a
    // spring's stiffness printed in the sketch, a moment of 10⁷ N·mm drawn as ×10⁶, and the
    // section drawn to scale with its dimensions.
    beam = {6000, 205000, 1.81e7, {Pin(0), Pin(4000), BeamSupport {6000, {Hold::Spring, 500}, {}}},
        {DistributedLoad {0, 6000, 5, 5}, PointLoad {10000, 2000}}};
    QTest::newRow("overhang on a spring") << beam << QStringLiteral("H-200×100×5.5×8");
    // Tiny values: deflections of 10⁻⁶ mm drawn as ×10⁻⁶.
    beam = {1000, 205000, 1e12, {Pin(0), Pin(1000)}, {PointLoad {1, 500}}};
    QTest::newRow("stiff beam") << beam << QString();
    // Two spans and an overhang crowded with loads and springs: the values of three point loads,
    // a couple and two distributed loads within a tenth of the beam, springs 100 mm apart, and
    // lengths of the load's chain narrower than their figures.
    beam = {9000, 205000, 1.81e7,
        {Pin(0), BeamSupport {4000, {Hold::Spring, 20000}, {Hold::Spring, 3e9}},
            BeamSupport {4100, {Hold::Spring, 25000}, {}}, Pin(8000)},
        {PointLoad {20000, 2000}, PointLoad {15000, 2100}, PointLoad {-5000, 2250},
            MomentLoad {2e6, 2300}, DistributedLoad {1800, 2600, 9.604, 9.604},
            DistributedLoad {4000, 9000, 2, 12}}};
    QTest::newRow("two spans crowded") << beam << QStringLiteral("H-200×100×5.5×8");
}

// Every number is at least 7 pt tall as printed (the sheet's text and the figures' are of the
// Japanese Gothic face, whose boxes are as tall as its size), none in the exponent form, and no
// text stands over another: an extreme's label never over a tick or an axis title.
void TestSheetFigures::figuresAreLegible()
{
    QFETCH(Beam, beam);
    QFETCH(QString, section);
    QVERIFY2(Poppler::available(), Poppler::Missing);
    CalculationRecord record = *CalculateWorkedCase().record;
    record.beam = beam;
    if (!section.isEmpty())
        record.section = JisSteelSection(section, BendingAxis::Strong).section;
    CalculationSheet sheet = AnalysedSheet(record, {}, std::nullopt,
        QDateTime(QDate(2026, 1, 5), QTime(9, 0)), {}, UnitsOfSystem(UnitSystem::KilonewtonMetre));
    // The pictures of the section's and the load case's dialogs, with their formulas' raised
    // exponents, print as the dialogs show them.
    for (SheetSection &part : sheet.sections) {
        part.figures.removeIf([](const SheetFigure &figure) {
            return figure.caption.endsWith(QStringLiteral(" 断面図"))
                || figure.caption.endsWith(QStringLiteral(" 荷重図"));
        });
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());

    const QRegularExpression number(QStringLiteral("^[-−]?\\d+(\\.\\d+)?$"));
    const QRegularExpression exponent(
        QStringLiteral("\\de[-+]?\\d"), QRegularExpression::CaseInsensitiveOption);
    int numbers = 0;
    for (const Poppler::PageWords &page : Poppler::words(path)) {
        const QString overlapping = Poppler::overlappingWords(page);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
        for (const Poppler::Word &word : page.words) {
            QVERIFY2(!exponent.match(word.text).hasMatch(), qPrintable(word.text));
            if (!number.match(word.text).hasMatch())
                continue;
            ++numbers;
            QVERIFY2(word.box.height() >= 7,
                qPrintable(QStringLiteral("%1: %2 pt").arg(word.text).arg(word.box.height())));
        }
    }
    QVERIFY(numbers > 100); // the ticks were read
}

void TestSheetFigures::momentOnTheTensionSide_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QString>("label");

    // P = 10000 N at the middle of 4000 mm on pins: M = P·L/4 = 10⁷ N·mm, sagging, at x = 2000
    QTest::newRow("window") << false << QStringLiteral("M = 10000000 N·mm (x = 2000 mm)");
    QTest::newRow("sheet") << true << QStringLiteral("M = 10 kN·m (x = 2000 mm)");
}

// The moment is drawn on the side it puts in tension: its sagging largest value below the axis,
// though it keeps its sign, its label inside the plot, and the axis reversed to say so.
void TestSheetFigures::momentOnTheTensionSide()
{
    QFETCH(bool, sheet);
    QFETCH(QString, label);
    CalculationRecord record = *CalculateWorkedCase().record;
    record.beam = {4000, 205000, 1.81e7, {Pin(0), Pin(4000)}, {PointLoad {10000, 2000}}};
    const BeamAnalysis analysis = AnalyseBeam(record, {});
    QGraphicsScene scene; // owns the chart
    QChart *chart = MakeCurveChart(Curve::Moment, analysis, std::nullopt, sheet);
    scene.addItem(chart);
    chart->setGeometry(0, 0, 400, 300);
    chart->layout()->activate();

    auto *mark = static_cast<QScatterSeries *>(chart->series().at(1));
    QCOMPARE(mark->count(), 1);
    const QPointF extreme = mark->at(0);
    QVERIFY(extreme.y() > 0);
    const QPointF drawn = chart->mapToPosition(extreme, mark);
    const QPointF axis = chart->mapToPosition(QPointF(extreme.x(), 0), mark);
    QVERIFY2(drawn.y() > axis.y() + 10,
        qPrintable(QStringLiteral("%1 over the axis at %2").arg(drawn.y()).arg(axis.y())));
    QVERIFY(static_cast<QValueAxis *>(chart->axes(Qt::Vertical).at(0))->isReverse());

    const QGraphicsSimpleTextItem *text = nullptr;
    for (const QGraphicsItem *item : chart->childItems()) {
        if (const auto *t = dynamic_cast<const QGraphicsSimpleTextItem *>(item);
            t && t->text().startsWith(QStringLiteral("M = ")))
            text = t;
    }
    QVERIFY(text);
    QCOMPARE(text->text(), label);
    const QRectF box = text->mapRectToParent(text->boundingRect());
    QVERIFY2(chart->plotArea().adjusted(-1, -1, 1, 1).contains(box),
        qPrintable(QStringLiteral("%1 outside the plot").arg(box.top())));
}

// A sheet of combinations draws M and V of their envelope beside the largest values, and the
// curves of the combination shown with its check, each captioned so. The floor beam of
// TwoSpanFloorBeam shown in 長期: over the middle support M = −w·L²/8 = −15·6000²/8 =
// −67.5 kN·m, and of the envelope the larger −24·6000²/8 = −108 kN·m of 短期（積雪）.
void TestSheetFigures::envelopeOfTheCombinations()
{
    QVERIFY2(Poppler::available(), Poppler::Missing);
    const BeamFile file = TwoSpanFloorBeam();
    AnalysisSettings settings = SettingsOfBeamFile(file);
    settings.combination = QStringLiteral("長期");
    const CalculationSheet sheet = AnalysedSheet(RecordOfBeamFile(file, std::nullopt), settings,
        std::nullopt, QDateTime(QDate(2026, 1, 5), QTime(9, 0)), {},
        UnitsOfSystem(UnitSystem::KilonewtonMetre));
    QStringList captions;
    for (const SheetSection &section : sheet.sections) {
        for (const SheetFigure &figure : section.figures)
            captions << section.heading + QStringLiteral(": ") + figure.caption;
    }
    QCOMPARE(captions,
        QStringList({"2 支点と荷重: 図1 梁図（縮尺どおり）", "5 断面: 図2 断面図（縮尺どおり）",
            "6 たわみと断面力: 図3 せん断力 V(x) 包絡線",
            "6 たわみと断面力: 図4 曲げモーメント M(x) 包絡線",
            "8 断面検定（許容応力度） 長期: 図5 たわみ y(x) 長期",
            "8 断面検定（許容応力度） 長期: 図6 たわみ角 θ(x) 長期",
            "8 断面検定（許容応力度） 長期: 図7 せん断力 V(x) 長期",
            "8 断面検定（許容応力度） 長期: 図8 曲げモーメント M(x) 長期"}));

    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
    for (const Poppler::PageWords &page : Poppler::words(path)) {
        const QString overlapping = Poppler::overlappingWords(page);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
    }
    const QString all = Poppler::lines(path).join(QString());
    for (const char *label : {"M=-108kN·m(x=6000mm)", "M=-67.5kN·m(x=6000mm)"})
        QVERIFY2(all.contains(QString::fromUtf8(label)), label);
}

QTEST_MAIN(TestSheetFigures)
#include "tst_sheetfigures.moc"
