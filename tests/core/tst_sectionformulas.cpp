#include "core/messages.h"
#include "core/sections.h"
#include "tests/common/sectionshapes.h"

#include <QTest>

Q_DECLARE_METATYPE(SectionKind)
Q_DECLARE_METATYPE(std::optional<SectionKind>)

class SectionFormulas : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void typedWeakAxis_data();
    void typedWeakAxis();
    void dimensions_data();
    void dimensions();
    void kindFor_data();
    void kindFor();
};

void SectionFormulas::sections_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("I");
    QTest::addColumn<double>("A");

    const QString positive = Messages::Positive();
    QTest::newRow("rectangle 30x20")
        << "rectangle" << QStringList {"30", "20"} << "" << 20000.0 << 600.0;
    QTest::newRow("rectangle 10x10")
        << "rectangle" << QStringList {"10", "10"} << "" << 10000.0 / 12 << 100.0;
    QTest::newRow("rectangle zero")
        << "rectangle" << QStringList {"0", "20"} << positive << 0.0 << 0.0;
    QTest::newRow("rectangle empty")
        << "rectangle" << QStringList {"30", ""} << positive << 0.0 << 0.0;
    QTest::newRow("rectangle not a number")
        << "rectangle" << QStringList {"abc", "20"} << positive << 0.0 << 0.0;
    QTest::newRow("rectangle two negatives")
        << "rectangle" << QStringList {"-2", "-3"} << positive << 0.0 << 0.0;
    QTest::newRow("rectangle one negative")
        << "rectangle" << QStringList {"2", "-3"} << positive << 0.0 << 0.0;
    // Sizes that are positive numbers are too large or too small, never "not greater than 0".
    QTest::newRow("rectangle area beyond single")
        << "rectangle" << QStringList {"1e20", "1e20"} << Messages::TooLarge() << 0.0 << 0.0;
    QTest::newRow("rectangle 1e30 square")
        << "rectangle" << QStringList {"1e30", "1e30"} << Messages::TooLarge() << 0.0 << 0.0;
    QTest::newRow("rectangle 1e-30 square")
        << "rectangle" << QStringList {"1e-30", "1e-30"} << Messages::TooSmall() << 0.0 << 0.0;
    QTest::newRow("rectangle I beyond single")
        << "rectangle" << QStringList {"1", "1e14"} << Messages::TooLarge() << 0.0 << 0.0;
    // I = 30 · 1e-90 / 12 is 0 once stored in single precision; A would be too.
    QTest::newRow("rectangle too thin to store")
        << "rectangle" << QStringList {"30", "1e-30"} << Messages::TooSmall() << 0.0 << 0.0;

    QTest::newRow("hollow by sizes") << "hollow by sizes" << QStringList {"100", "80", "60", "40"}
                                     << "" << 16480000.0 / 12 << 2800.0;
    QTest::newRow("hollow equal widths")
        << "hollow by sizes" << QStringList {"80", "80", "60", "40"} << Messages::OuterInner()
        << 0.0 << 0.0;
    QTest::newRow("hollow equal heights")
        << "hollow by sizes" << QStringList {"100", "80", "40", "40"} << Messages::OuterInner()
        << 0.0 << 0.0;
    QTest::newRow("hollow inner wider")
        << "hollow by sizes" << QStringList {"80", "100", "60", "40"} << Messages::OuterInner()
        << 0.0 << 0.0;
    QTest::newRow("hollow two negatives")
        << "hollow by sizes" << QStringList {"-100", "-80", "60", "40"} << positive << 0.0 << 0.0;

    QTest::newRow("hollow by thickness") << "hollow by thickness" << QStringList {"100", "60", "10"}
                                         << "" << 16480000.0 / 12 << 2800.0;
    QTest::newRow("wall as thick as half the width")
        << "hollow by thickness" << QStringList {"60", "100", "30"} << Messages::Thickness() << 0.0
        << 0.0;
    QTest::newRow("wall as thick as half the height")
        << "hollow by thickness" << QStringList {"100", "60", "30"} << Messages::Thickness() << 0.0
        << 0.0;
    QTest::newRow("wall zero") << "hollow by thickness" << QStringList {"100", "60", "0"}
                               << positive << 0.0 << 0.0;
    // b1 − 2t equals b1 in double precision: the wall has no area at all.
    QTest::newRow("wall thinner than precision")
        << "hollow by thickness" << QStringList {"100", "60", "1e-30"} << Messages::TooSmall()
        << 0.0 << 0.0;

    // π is 3.141592 in every formula.
    QTest::newRow("diameter 10") << "diameter" << QStringList {"10"} << "" << 490.87375 << 78.5398;
    QTest::newRow("radius 5") << "radius" << QStringList {"5"} << "" << 490.87375 << 78.5398;
    QTest::newRow("diameter negative")
        << "diameter" << QStringList {"-10"} << positive << 0.0 << 0.0;
    QTest::newRow("diameter beyond single")
        << "diameter" << QStringList {"1e39"} << Messages::TooLarge() << 0.0 << 0.0;
    QTest::newRow("diameter below single")
        << "diameter" << QStringList {"1e-50"} << Messages::TooSmall() << 0.0 << 0.0;
    QTest::newRow("wall thicker than double the width")
        << "hollow by thickness" << QStringList {"100", "60", "1e300"} << Messages::Thickness()
        << 0.0 << 0.0;
    QTest::newRow("diameter I beyond single")
        << "diameter" << QStringList {"1e10"} << Messages::TooLarge() << 0.0 << 0.0;
    QTest::newRow("diameter too small to store")
        << "diameter" << QStringList {"1e-30"} << Messages::TooSmall() << 0.0 << 0.0;

    QTest::newRow("hollow round") << "hollow round" << QStringList {"20", "10"} << "" << 7363.10625
                                  << 235.6194;
    QTest::newRow("hollow round equal")
        << "hollow round" << QStringList {"20", "20"} << Messages::Diameters() << 0.0 << 0.0;
    QTest::newRow("hollow round inner larger")
        << "hollow round" << QStringList {"10", "20"} << Messages::Diameters() << 0.0 << 0.0;
    QTest::newRow("hollow round difference below single")
        << "hollow round" << QStringList {"1e-46", "5e-47"} << Messages::Diameters() << 0.0 << 0.0;
    QTest::newRow("hollow round inner zero")
        << "hollow round" << QStringList {"20", "0"} << positive << 0.0 << 0.0;

    QTest::newRow("direct") << "direct" << QStringList {"12345.678"} << "" << double(12345.678f)
                            << 0.0;
    QTest::newRow("direct zero") << "direct" << QStringList {"0"} << positive << 0.0 << 0.0;
    QTest::newRow("direct empty") << "direct" << QStringList {""} << positive << 0.0 << 0.0;
    QTest::newRow("direct below single")
        << "direct" << QStringList {"1e-50"} << Messages::TooSmall() << 0.0 << 0.0;
    QTest::newRow("direct with A")
        << "direct" << QStringList {"20000", "600"} << "" << 20000.0 << 600.0;
    QTest::newRow("direct A zero")
        << "direct" << QStringList {"20000", "0"} << positive << 0.0 << 0.0;
    QTest::newRow("direct A not a number")
        << "direct" << QStringList {"20000", "abc"} << positive << 0.0 << 0.0;
    QTest::newRow("direct Imin zero")
        << "direct" << QStringList {"20000", "", "0"} << positive << 0.0 << 0.0;
    // The weak axis's I is the smaller principal one: it cannot exceed the I of any axis.
    QTest::newRow("direct Imin above I") << "direct" << QStringList {"20000", "600", "20001"}
                                         << Messages::WeakAxisAboveI() << 0.0 << 0.0;
}

void SectionFormulas::sections()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(double, I);
    QFETCH(double, A);

    const SectionOutcome outcome = ComputeSection(shape, entries);
    QCOMPARE(outcome.message, message);
    if (!outcome.ok())
        return;
    const SectionResult &result = outcome.section;
    QVERIFY2(qAbs(result.I - I) <= 1e-6 * I, qPrintable(QString::number(result.I, 'g', 17)));
    QVERIFY2(qAbs(result.A - A) <= 1e-4, qPrintable(QString::number(result.A, 'g', 17)));
    QCOMPARE(result.hasArea, A > 0);
}

// A typed I keeps only what was typed with it: an empty A or Imin is unknown (0), never another
// section's.
void SectionFormulas::typedWeakAxis_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("Imin");

    QTest::newRow("I only") << QStringList {"1.81e7"} << 0.0 << 0.0;
    QTest::newRow("I, A and Imin of H-200x100x5.5x8")
        << QStringList {"1.81e7", "2667", "1.34e6"} << 2667.0 << double(1.34e6f);
    QTest::newRow("Imin without A")
        << QStringList {"1.81e7", " ", "1.34e6"} << 0.0 << double(1.34e6f);
    QTest::newRow("Imin equal to I") << QStringList {"20000", "", "20000"} << 0.0 << 20000.0;
}

void SectionFormulas::typedWeakAxis()
{
    QFETCH(QStringList, entries);
    QFETCH(double, A);
    QFETCH(double, Imin);

    const SectionOutcome outcome = ComputeSection(QStringLiteral("direct"), entries);
    QVERIFY2(outcome.ok(), qPrintable(outcome.message));
    QCOMPARE(outcome.section.A, A);
    QCOMPARE(outcome.section.hasArea, A > 0);
    QCOMPARE(outcome.section.Imin, Imin);
}

// A later window names each dimension by the symbol of the section picture.
void SectionFormulas::dimensions_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<SectionKind>("kind");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QList<double>>("values");

    using K = SectionKind;
    // clang-format off
    QTest::newRow("rectangle") << "rectangle" << QStringList {"30", "20"} << K::SolidRectangle
        << QStringList {"b", "h"} << QList<double> {30, 20};
    QTest::newRow("hollow by sizes") << "hollow by sizes" << QStringList {"100", "80", "60", "40"}
        << K::HollowRectangle << QStringList {"b1", "b2", "h1", "h2"}
        << QList<double> {100, 80, 60, 40};
    QTest::newRow("hollow by thickness") << "hollow by thickness"
        << QStringList {"100", "60", "10"} << K::HollowRectangle << QStringList {"b1", "h1", "t"}
        << QList<double> {100, 60, 10};
    QTest::newRow("diameter") << "diameter" << QStringList {"10"} << K::SolidRound
        << QStringList {"d"} << QList<double> {10};
    QTest::newRow("radius") << "radius" << QStringList {"5"} << K::SolidRound
        << QStringList {"r"} << QList<double> {5};
    QTest::newRow("hollow round") << "hollow round" << QStringList {"20", "10"} << K::HollowRound
        << QStringList {"d1", "d2"} << QList<double> {20, 10};
    QTest::newRow("direct") << "direct" << QStringList {"12345.678"} << K::DirectInput
        << QStringList {"I"} << QList<double> {double(12345.678f)};
    // clang-format on
}

void SectionFormulas::dimensions()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, entries);
    QFETCH(SectionKind, kind);
    QFETCH(QStringList, symbols);
    QFETCH(QList<double>, values);

    const SectionResult section = ComputeSection(shape, entries).section;
    QCOMPARE(section.kind, kind);
    QStringList gotSymbols;
    QList<double> gotValues;
    for (const SectionDimension &d : section.dimensions) {
        gotSymbols << d.symbol;
        gotValues << d.value;
    }
    QCOMPARE(gotSymbols, symbols);
    QCOMPARE(gotValues, values);
}

void SectionFormulas::kindFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<SectionKind>>("kind");

    QTest::newRow("角材") << "角材" << std::optional(SectionKind::SolidRectangle);
    QTest::newRow("中空角材") << "中空角材" << std::optional(SectionKind::HollowRectangle);
    QTest::newRow("丸棒") << "丸棒" << std::optional(SectionKind::SolidRound);
    QTest::newRow("中空丸棒") << "中空丸棒" << std::optional(SectionKind::HollowRound);
    QTest::newRow("直接入力") << "直接入力" << std::optional(SectionKind::DirectInput);
    QTest::newRow("empty") << "" << std::optional(SectionKind::DirectInput);
    QTest::newRow("trailing blank") << "角材 " << std::optional<SectionKind>();
    QTest::newRow("unknown") << "鋼管" << std::optional<SectionKind>();
}

void SectionFormulas::kindFor()
{
    QFETCH(QString, text);
    QFETCH(std::optional<SectionKind>, kind);
    QCOMPARE(SectionKindFor(text), kind);
}

QTEST_GUILESS_MAIN(SectionFormulas)
#include "tst_sectionformulas.moc"
