#include "core/module1.h"
#include "core/numbertext.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(NumberText::Fault)

// Rounding, the digits setting and the number-text conversions every box goes through.
class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void roundToDigits_data();
    void roundToDigits();
    void roundingTwiceChangesNothing();
    void digitCountForText_data();
    void digitCountForText();
    void toNumber_data();
    void toNumber();
    void faultOf_data();
    void faultOf();
    void fromDouble_data();
    void fromDouble();
    void fromSingle_data();
    void fromSingle();
    void roundText();
    void finiteText_data();
    void finiteText();
};

void TestNumbers::roundToDigits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("half up") << 15.55555 << 3 << "15.556";
    QTest::newRow("small to zero") << 0.0004 << 3 << "0";
    QTest::newRow("negative half away") << -0.0005 << 3 << "-0.001";
    QTest::newRow("whole number") << 2.0 << 3 << "2";
    QTest::newRow("no trailing zeros") << 1.5 << 3 << "1.5";
    QTest::newRow("1.0625") << 1.0625 << 3 << "1.063";
    QTest::newRow("-1.0625") << -1.0625 << 3 << "-1.063";
    QTest::newRow("n 0 half up") << 2.5 << 0 << "3";
    QTest::newRow("n 0 negative half") << -2.5 << 0 << "-3";
    QTest::newRow("n 0 below half") << 2.49 << 0 << "2";
    QTest::newRow("n 7") << 0.123456789 << 7 << "0.1234568";
    QTest::newRow("n 7 negative") << -3.14159265 << 7 << "-3.1415927";
    QTest::newRow("zero") << 0.0 << 3 << "0";
    QTest::newRow("huge stays") << 1e300 << 7 << "1E+300";
    // clang-format on
}

void TestNumbers::roundToDigits()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, shown);
    QCOMPARE(NumberText::fromDouble(RoundToDigits(x, qint16(n))), shown);
}

void TestNumbers::roundingTwiceChangesNothing()
{
    for (double x : {15.55555, -0.0005, 7.165, 0.411, 1373333.0}) {
        const double once = RoundToDigits(x, 3);
        QCOMPARE(RoundToDigits(once, 3), once);
    }
}

void TestNumbers::digitCountForText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digits"); // -1: not a digits text

    const QStringList entries {
        "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000"};
    // clang-format off
    for (int i = 0; i < entries.size(); ++i)
        QTest::addRow("%s", qPrintable(entries[i])) << entries[i] << i;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("point only") << "0." << -1;
    QTest::newRow("eight zeros") << "0.00000000" << -1;
    QTest::newRow("other digit") << "0.001" << -1;
    QTest::newRow("blank around") << " 0.00" << -1;
    QTest::newRow("word") << "abc" << -1;
    // clang-format on
}

void TestNumbers::digitCountForText()
{
    QFETCH(QString, text);
    QFETCH(int, digits);
    const auto n = DigitCountForText(text);
    QCOMPARE(n.has_value(), digits >= 0);
    if (n)
        QCOMPARE(int(*n), digits);
}

void TestNumbers::toNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // clang-format off
    QTest::newRow("integer") << "10" << true << 10.0;
    QTest::newRow("decimal") << "0.01" << true << 0.01;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("minus sign") << "-2.5" << true << -2.5;
    QTest::newRow("exponent") << "1.5E+16" << true << 1.5e16;
    QTest::newRow("small exponent") << "1e-05" << true << 1e-5;
    QTest::newRow("blanks around") << "  42 " << true << 42.0;
    QTest::newRow("full-width digits") << "１２３．５" << true << 123.5;
    QTest::newRow("full-width minus") << "－７" << true << -7.0;
    QTest::newRow("full-width blank") << "\u3000８" << true << 8.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("grouping comma") << "1,000" << false << 0.0;
    QTest::newRow("decimal comma") << "0,5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing unit") << "10kg" << false << 0.0;
    QTest::newRow("inner blank") << "1 0" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
    QTest::newRow("beyond double") << "1e999" << false << 0.0;
    QTest::newRow("zero, huge exponent") << "0e-999" << true << 0.0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << true << 4.9e-324;
    // 9.99…9 with 400 nines rounds to 10
    QTest::newRow("400 digits brought into range") << QString(400, QLatin1Char('9')) + "e-399" << true << 10.0;
    // clang-format on
}

void TestNumbers::toNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto n = NumberText::toNumber(text);
    QCOMPARE(n.has_value(), isNumber);
    QCOMPARE(!NumberText::faultOf(text), isNumber);
    if (n)
        QCOMPARE(*n, value);
}

// Double range: the largest finite value is 1.797…E+308, the smallest subnormal 4.94…E-324
// (IEEE 754 binary64); a value below half of it rounds to zero.
void TestNumbers::faultOf_data()
{
    using NumberText::Fault;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Fault>("fault");

    const QString digits400 = QString(400, QLatin1Char('9'));
    // clang-format off
    QTest::newRow("letters") << "abc" << Fault::NotNumber;
    QTest::newRow("empty") << "" << Fault::NotNumber;
    QTest::newRow("exponent without digits") << "1e" << Fault::NotNumber;
    QTest::newRow("below the smallest") << "1e-400" << Fault::TooSmall;
    QTest::newRow("negative, below the smallest") << "-1e-400" << Fault::TooSmall;
    QTest::newRow("rounds to zero") << "2e-324" << Fault::TooSmall;
    QTest::newRow("400 decimals") << "0." + QString(399, QLatin1Char('0')) + "1" << Fault::TooSmall;
    QTest::newRow("exponent beyond int") << "1e-99999999999999999999" << Fault::TooSmall;
    QTest::newRow("full-width, below the smallest") << "１ｅ－４００" << Fault::TooSmall;
    QTest::newRow("above the largest") << "1e999" << Fault::TooLarge;
    QTest::newRow("negative, above the largest") << "-1.8e308" << Fault::TooLarge;
    QTest::newRow("400 digits") << digits400 << Fault::TooLarge;
    QTest::newRow("400 digits, small exponent") << digits400 + "e-50" << Fault::TooLarge;
    QTest::newRow("full-width 400 digits") << QString(400, QChar(0xFF19)) << Fault::TooLarge;
    // clang-format on
}

void TestNumbers::faultOf()
{
    QFETCH(QString, text);
    QFETCH(NumberText::Fault, fault);
    QCOMPARE(NumberText::faultOf(text), std::optional(fault));
}

void TestNumbers::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("integer") << 20000.0 << "20000";
    QTest::newRow("fraction") << 0.525 << "0.525";
    QTest::newRow("15 digits") << 7.77777777777778 << "7.77777777777778";
    QTest::newRow("rounded to 15") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("smallest plain") << 0.0001 << "0.0001";
    QTest::newRow("below plain") << 0.00001 << "1E-05";
    QTest::newRow("small mantissa") << 0.0000123 << "1.23E-05";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("from 1E+15") << 1e15 << "1E+15";
    QTest::newRow("large mantissa") << 1.5e16 << "1.5E+16";
    QTest::newRow("huge exponent") << 1.25e300 << "1.25E+300";
    QTest::newRow("negative exponent form") << -2e-7 << "-2E-07";
    QTest::newRow("rounding reaches 1E+15") << 999999999999999.9 << "1E+15";
    // clang-format on
}

void TestNumbers::fromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::fromDouble(value), text);
}

void TestNumbers::fromSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("833.3333") << float(10 * (1.0 / 12) * 1000) << "833.3333";
    QTest::newRow("1373333") << float((100.0 * 216000 - 80.0 * 64000) / 12) << "1373333";
    QTest::newRow("12345.68") << 12345.678f << "12345.68";
    QTest::newRow("490.8737") << float(3.141592 * 10000 / 64) << "490.8737";
    QTest::newRow("density") << 8.0e-6f << "8E-06";
    QTest::newRow("from 1E+07") << 1.0e7f << "1E+07";
    QTest::newRow("below 1E+07") << 9999999.0f << "9999999";
    QTest::newRow("large mantissa") << 12345678.0f << "1.234568E+07";
    QTest::newRow("negative zero") << -0.0f << "0";
    // clang-format on
}

void TestNumbers::fromSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText::fromSingle(value), text);
}

void TestNumbers::roundText()
{
    QCOMPARE(RoundText(QStringLiteral("9.16026666666667"), 3), QStringLiteral("9.16"));
    QCOMPARE(RoundText(QStringLiteral(""), 3), QStringLiteral(""));
    QCOMPARE(RoundText(QStringLiteral("abc"), 3), QStringLiteral("abc"));
}

void TestNumbers::finiteText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text"); // null: nothing to show

    QTest::newRow("rounded") << 9.16026666666667 << "9.16";
    QTest::newRow("rounds to zero") << 1e-310 << "0";
    QTest::newRow("largest readable") << 1.7e308 << "1.7E+308";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString();
    QTest::newRow("negative infinite") << -std::numeric_limits<double>::infinity() << QString();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    // 15 digits round the largest double up to 1.79769313486232E+308, beyond double range
    QTest::newRow("text beyond range") << std::numeric_limits<double>::max() << QString();
}

void TestNumbers::finiteText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    const std::optional<QString> shown = FiniteText(value, 3);
    QCOMPARE(shown.has_value(), !text.isNull());
    QCOMPARE(shown.value_or(QString()), text);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
