#include "core/messages.h"
#include "core/shapes/jisfamilies.h"
#include "core/shapes/jistables.h"

#include <QTest>

#include <cmath>

using namespace Shapes;

// The JIS sections against the published tables, and the tables as the program reads them.
class TestJisSections : public QObject {
    Q_OBJECT

private slots:
    void publishedValues_data();
    void publishedValues();
    void bundledTables();
    void symmetricSections();
    void equalAngleAxes();
    void dimensionMarks();
    void badTables_data();
    void badTables();
    void dimensionsOnly();
};

namespace {

// A published property in the tables' units (cm², kg/m, cm, cm⁴, cm³) from the size's
// computed properties; tan is the tables' tan α, the slope of the u axis to the x axis.
double Published(const SizeProperties &p, const QString &name)
{
    const Properties &s = p.section;
    const QHash<QString, double> values {{"A", s.area / 100}, {"mass", p.massPerMetre},
        {"Cx", p.Cx / 10}, {"Cy", p.Cy / 10}, {"Ix", s.Ix / 1e4}, {"Iy", s.Iy / 1e4},
        {"Iu", s.Iu / 1e4}, {"Iv", s.Iv / 1e4}, {"ix", s.ix / 10}, {"iy", s.iy / 10},
        {"iu", s.iu / 10}, {"iv", s.iv / 10}, {"Zx", s.Zx / 1e3}, {"Zy", s.Zy / 1e3},
        {"tan", std::tan(s.angle)}};
    return values.value(name, NAN);
}

// One unit of the published value's last figure: JIS Z 8401 rounds A to 4 significant figures
// and the rest to 3, and a table may print more decimals than that.
double LastFigure(const QString &name, const QString &text)
{
    const double value = text.toDouble();
    const int figures = name == "A" ? 4 : 3;
    const double bySignificance = std::pow(10.0, std::floor(std::log10(value)) - figures + 1);
    const qsizetype point = text.indexOf('.');
    const double byDecimals = point < 0 ? 1.0 : std::pow(10.0, -(text.size() - point - 1));
    return std::max(bySignificance, byDecimals);
}

Size SizeOf(const QString &designation)
{
    const Size *size = FindJisSize(designation);
    return size ? *size : Size {};
}

} // namespace

void TestJisSections::publishedValues_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("published"); // "name=value" pairs in the tables' units

    // The values the request names.
    QTest::newRow("H-200×100×5.5×8") << "H-200×100×5.5×8"
                                     << "A=26.67 mass=20.9 Ix=1810 Iy=134 Zx=181 ix=8.23";
    QTest::newRow("[-100×50×5×7.5") << "[-100×50×5×7.5"
                                    << "A=11.92 Cy=1.54 Ix=188 Iy=26.0 Zy=7.52";
    QTest::newRow("L-50×50×6") << "L-50×50×6"
                               << "A=5.644 Cx=1.44 Ix=12.6 Iu=20.0 Iv=5.23";
    QTest::newRow("□-100×100×3.2") << "□-100×100×3.2"
                                   << "A=12.13 mass=9.52 Ix=187 Zx=37.5";
    QTest::newRow("○-48.6×2.3") << "○-48.6×2.3"
                                << "A=3.345 Ix=8.99 Zx=3.70";
    QTest::newRow("C-100×50×20×2.3") << "C-100×50×20×2.3"
                                     << "A=5.172 Ix=80.7 Iy=19.0";
    // The same sizes typed in small letters, or full-width as an input method gives them.
    QTest::newRow("h-200x100x5.5x8") << "h-200x100x5.5x8"
                                     << "A=26.67 mass=20.9 Ix=1810 Iy=134 Zx=181 ix=8.23";
    QTest::newRow("full-width C") << "Ｃ－１００ｘ５０Ｘ２０×２．３"
                                  << "A=5.172 Ix=80.7 Iy=19.0";

    // H: mecha-basic.com/hkou (JIS G 3192), and Yamato Steel's catalogue for 300×300 and
    // 400×400.
    QTest::newRow("H-100×100×6×8") << "H-100×100×6×8"
                                   << "A=21.59 mass=16.9 Ix=378 Iy=134 Zx=75.6 Zy=26.7";
    QTest::newRow("H-148×100×6×9") << "H-148×100×6×9"
                                   << "A=26.35 mass=20.7 Ix=1000 Iy=150 Zx=135 Zy=30.1";
    QTest::newRow("H-175×175×7.5×11") << "H-175×175×7.5×11"
                                      << "A=51.42 mass=40.4 Ix=2900 Iy=984 Zx=331 Zy=112";
    QTest::newRow("H-300×150×6.5×9") << "H-300×150×6.5×9"
                                     << "A=46.78 mass=36.7 Ix=7210 Iy=508 Zx=481 Zy=67.7";
    QTest::newRow("H-390×300×10×16") << "H-390×300×10×16"
                                     << "A=133.2 mass=105 Ix=37900 Iy=7200 Zx=1940 Zy=480";
    QTest::newRow("H-300×300×10×15")
        << "H-300×300×10×15"
        << "A=118.5 mass=93.0 Ix=20200 Iy=6750 ix=13.1 iy=7.55 Zx=1350 Zy=450";
    QTest::newRow("H-400×400×13×21") << "H-400×400×13×21"
                                     << "A=218.7 mass=172 Ix=66600 Iy=22400 ix=17.5 iy=10.1 "
                                        "Zx=3330 Zy=1120";
    // JFE Steel's "5-1. H形鋼の断面性能表" (vdocuments.site): the heavy 400 series of the wide,
    // and the larger medium and narrow series.
    QTest::newRow("H-394×405×18×18") << "H-394×405×18×18"
                                     << "A=214.4 mass=168 Ix=59700 Iy=20000 ix=16.7 iy=9.65 "
                                        "Zx=3030 Zy=985";
    QTest::newRow("H-498×432×45×70") << "H-498×432×45×70"
                                     << "A=770.1 mass=605 Ix=298000 Iy=94400 ix=19.7 iy=11.1 "
                                        "Zx=12000 Zy=4370";
    QTest::newRow("H-588×300×12×20") << "H-588×300×12×20"
                                     << "A=187.2 mass=147 Ix=114000 Iy=9010 ix=24.7 iy=6.94 "
                                        "Zx=3890 Zy=601";
    QTest::newRow("H-912×302×18×34") << "H-912×302×18×34"
                                     << "A=360.1 mass=283 Ix=491000 Iy=15700 ix=36.9 iy=6.59 "
                                        "Zx=10800 Zy=1040";
    QTest::newRow("H-600×200×11×17") << "H-600×200×11×17"
                                     << "A=131.7 mass=103 Ix=75600 Iy=2270 ix=24.0 iy=4.16 "
                                        "Zx=2520 Zy=227";

    // Channels: hyken.world.coocan.jp/design/mat_01/JIS_G_3192_M.html (JIS G 3192). A
    // parallel-flanged channel would be 11 % high in Iy and 15 % in Zy.
    QTest::newRow("[-75×40×5×7") << "[-75×40×5×7"
                                 << "A=8.818 mass=6.92 Cx=0 Cy=1.28 Ix=75.3 Iy=12.2 ix=2.92 "
                                    "iy=1.17 Zx=20.1 Zy=4.47";
    QTest::newRow("[-150×75×9×12.5") << "[-150×75×9×12.5"
                                     << "A=30.59 mass=24.0 Cy=2.31 Ix=1050 Iy=147 ix=5.86 "
                                        "iy=2.19 Zx=140 Zy=28.3";
    QTest::newRow("[-250×90×9×13") << "[-250×90×9×13"
                                   << "A=44.07 mass=34.6 Cy=2.40 Ix=4180 Iy=294 ix=9.74 "
                                      "iy=2.58 Zx=334 Zy=44.5";
    QTest::newRow("[-380×100×13×20") << "[-380×100×13×20"
                                     << "A=85.71 mass=67.3 Cy=2.54 Ix=17600 Iy=655 ix=14.3 "
                                        "iy=2.76 Zx=926 Zy=87.8";

    // Equal angles: the table "Standard Sectional Dimension of Equal Angle Steel"
    // (slideshare.net, 186024212-tabelbajalengkap), in two decimals.
    QTest::newRow("L-25×25×3") << "L-25×25×3"
                               << "Cx=0.72 A=1.43 mass=1.12 Ix=0.80 Iv=0.33 Iu=1.26 ix=0.75 "
                                  "iv=0.48 iu=0.94 Zx=0.45";
    QTest::newRow("L-65×65×6") << "L-65×65×6"
                               << "Cx=1.81 Cy=1.81 A=7.53 mass=5.91 Ix=29.4 Iv=12.2 Iu=46.6 "
                                  "ix=1.98 iv=1.27 iu=2.49 Zx=6.27";
    QTest::newRow("L-75×75×6") << "L-75×75×6"
                               << "Cx=2.06 A=8.73 mass=6.85 Ix=46.1 Iv=19.0 Iu=73.2 ix=2.30 "
                                  "iv=1.48 iu=2.90 Zx=8.47";

    // The larger equal angles: a hot-rolled JIS 3192 angle sheet (pdfslide.tips, gg-angle-shape)
    // to 100×100×13, its Z of 75×75×9 misprinted 21.1 for the 12.1 of mecha-basic.com/?p=1967;
    // the TIS 1227 / JIS G 3192 table (scribd.com, 48553078) from 120×120×8, its Iu of
    // 150×150×19 misprinted 1370: Iu = 2Ix − Iv = 2180 − 451 = 1729.
    QTest::newRow("L-75×75×9") << "L-75×75×9"
                               << "A=12.69 mass=9.96 Cx=2.17 Ix=64.4 Iu=102 Iv=26.7 ix=2.25 "
                                  "iu=2.84 iv=1.45 Zx=12.1";
    QTest::newRow("L-90×90×13") << "L-90×90×13"
                                << "A=21.71 mass=17.0 Cx=2.69 Ix=156 Iu=248 Iv=65.3 ix=2.68 "
                                   "iu=3.38 iv=1.73 Zx=24.8";
    QTest::newRow("L-130×130×9") << "L-130×130×9"
                                 << "A=22.74 mass=17.9 Cx=3.53 Cy=3.53 Ix=366 Iy=366 Iu=583 "
                                    "Iv=150 iu=5.06 iv=2.57 Zx=38.7 Zy=38.7";
    QTest::newRow("L-150×150×19") << "L-150×150×19"
                                  << "A=53.38 mass=41.9 Cx=4.40 Ix=1090 Iu=1730 Iv=451 ix=4.52 "
                                     "iu=5.69 iv=2.91 Zx=103";
    QTest::newRow("L-250×250×35") << "L-250×250×35"
                                  << "A=162.6 mass=128 Cx=7.45 Ix=9110 Iu=14400 Iv=3790 "
                                     "ix=7.49 iu=9.42 iv=4.83 Zx=519";

    // Unequal angles, x parallel to the short leg: A, mass, Ix, Iy, Zx, Zy from
    // mecha-basic.com/?p=1967 (JIS G 3192); Cx, Cy, Iu, Iv, iv and tan α from the standard's
    // table as transcribed in jjjaddd/toriaisteel (its iv of 125×75×7 misprinted 1.65:
    // √(36.4 / 13.62) = 1.635); L-150×100×15 from Taiwan's 099 鋼結構設計 examination (A 35.3,
    // Cx 5.0 to the back of the short leg, Cy 2.53, Ix 782, Iy 276).
    QTest::newRow("L-90×75×9") << "L-90×75×9"
                               << "A=14.04 mass=11.0 Cx=2.75 Cy=2.00 Ix=109 Iy=68.1 Iu=143 "
                                  "Iv=34.1 iv=1.56 tan=0.676 Zx=17.4 Zy=12.4";
    QTest::newRow("L-100×75×10") << "L-100×75×10"
                                 << "A=16.50 mass=13.0 Ix=159 Iy=76.1 Zx=23.3 Zy=13.7";
    QTest::newRow("L-125×75×7") << "L-125×75×7"
                                << "A=13.62 mass=10.7 Cx=4.10 Cy=1.64 Ix=219 Iy=60.4 Iu=243 "
                                   "Iv=36.4 iu=4.23 tan=0.362 Zx=26.1 Zy=10.3";
    QTest::newRow("L-125×90×13") << "L-125×90×13"
                                 << "A=26.26 Cx=4.07 Cy=2.34 Ix=401 Iy=173 Iu=477 Iv=96.3 "
                                    "iv=1.91 tan=0.501 Zx=47.5 Zy=25.9";
    QTest::newRow("L-150×90×9") << "L-150×90×9"
                                << "A=20.94 Cx=4.95 Cy=1.99 Ix=485 Iy=133 Iu=537 Iv=80.4 "
                                   "iv=1.96 tan=0.361 Zx=48.2 Zy=19.0";
    QTest::newRow("L-150×100×15") << "L-150×100×15"
                                  << "A=35.3 Cx=5.0 Cy=2.53 Ix=782 Iy=276";

    // STK: Sansui's reproduction of JIS G 3444's table, every size it gives. It prints i = 2.58
    // for 76.3×4.0, a misprint: √(D² + d²)/4 = √(76.3² + 68.3²)/4 = 25.60 mm, so 2.56 here.
    const QStringList tubes {"42.7 2.3 2.29 2.919 5.97 2.80 1.43",
        "42.7 2.5 2.48 3.157 6.40 3.00 1.42", "48.6 2.5 2.84 3.621 9.65 3.97 1.63",
        "48.6 2.8 3.16 4.029 10.6 4.36 1.62", "48.6 3.2 3.58 4.564 11.8 4.86 1.61",
        "60.5 2.3 3.30 4.205 17.8 5.90 2.06", "60.5 3.2 4.52 5.760 23.7 7.84 2.03",
        "60.5 4.0 5.57 7.100 28.5 9.41 2.00", "76.3 2.8 5.08 6.465 43.7 11.5 2.60",
        "76.3 3.2 5.77 7.349 49.2 12.9 2.59", "76.3 4.0 7.13 9.085 59.5 15.6 2.56",
        "89.1 2.8 5.96 7.591 70.7 15.9 3.05", "89.1 3.2 6.78 8.636 79.8 17.9 3.04",
        "101.6 3.2 7.76 9.892 120 23.6 3.48", "101.6 4.0 9.63 12.26 146 28.8 3.45",
        "101.6 5.0 11.9 15.17 177 34.9 3.42", "114.3 3.2 8.77 11.17 172 30.2 3.93",
        "114.3 3.5 9.56 12.18 187 32.7 3.92", "114.3 4.5 12.2 15.52 234 41.0 3.89",
        "139.8 3.6 12.1 15.40 357 51.1 4.82", "139.8 4.0 13.4 17.07 394 56.3 4.80",
        "139.8 4.5 15.0 19.13 438 62.7 4.79", "139.8 6.0 19.8 25.22 566 80.9 4.74",
        "165.2 4.5 17.8 22.72 734 88.9 5.68", "165.2 5.0 19.8 25.16 808 97.8 5.67",
        "165.2 6.0 23.6 30.01 952 115 5.63", "190.7 4.5 20.7 26.32 1140 120 6.59",
        "190.7 5.3 24.2 30.87 1330 139 6.56", "190.7 6.0 27.3 34.82 1490 156 6.53",
        "216.3 4.5 23.5 29.94 1680 155 7.49", "216.3 5.8 30.1 38.36 2130 197 7.45",
        "216.3 6.0 31.1 39.64 2190 203 7.44"};
    for (const QString &row : tubes) {
        const QStringList f = row.split(' ');
        const QString designation
            = QStringLiteral("○-%1×%2").arg(f[0], QString::number(f[1].toDouble()));
        QTest::newRow(qPrintable(designation))
            << designation
            << QStringLiteral("mass=%1 A=%2 Ix=%3 Zx=%4 ix=%5").arg(f[2], f[3], f[4], f[5], f[6]);
    }

    // STKR: Araya Industrial's unit masses, every size it gives.
    const QStringList boxes {"50×50×1.6 2.38", "50×50×2.3 3.34", "50×50×3.2 4.50", "50×50×4.5 6.02",
        "60×60×1.6 2.88", "60×60×2.3 4.06", "60×60×3.2 5.50", "60×60×4.5 7.43", "75×75×2.3 5.14",
        "75×75×3.2 7.01", "75×75×4.5 9.55", "100×100×2.3 6.95", "100×100×4.5 13.1",
        "125×125×2.3 8.75", "125×125×3.2 12.0", "125×125×4.5 16.6", "50×20×1.6 1.63",
        "50×20×2.3 2.25", "50×20×3.2 2.99", "60×30×1.6 2.13", "60×30×2.3 2.98", "60×30×3.2 3.99",
        "75×45×1.6 2.88", "75×45×2.3 4.06", "75×45×3.2 5.50", "75×45×4.5 7.43", "100×50×1.6 3.64",
        "100×50×2.3 5.14", "100×50×3.2 7.01", "100×50×4.5 9.55", "125×75×2.3 6.95",
        "125×75×3.2 9.52", "125×75×4.5 13.1"};
    for (const QString &row : boxes) {
        const QString designation = QStringLiteral("□-") + row.section(' ', 0, 0);
        QTest::newRow(qPrintable(designation)) << designation << "mass=" + row.section(' ', 1, 1);
    }

    // STKR, the rectangular sizes of D. Sinchai's reproduction of JIS G 3466's table
    // (www.dsinchai.com, products3466-2006_rectangle), with its reference columns. For
    // 100×40×4.2 it prints iy = 161 and Zy = 10.60, misprints: iy = √(27.6 / 10.6) = 1.61 cm and
    // Zy = Iy / (B/2) = 27.6 / 2.0 = 13.8 cm³, as every other row of the table has it.
    const QStringList rectangles {"80×40×1.6 2.88 3.672 30.7 10.5 7.68 5.26 2.89 1.69",
        "80×40×2.3 4.06 5.172 42.1 14.3 10.5 7.14 2.85 1.66",
        "80×40×3.2 5.50 7.007 54.9 18.4 13.7 9.21 2.80 1.62",
        "100×40×1.6 3.38 4.312 53.5 12.9 10.7 6.44 3.52 1.73",
        "100×40×2.3 4.78 6.092 73.9 17.5 14.8 8.77 3.48 1.70",
        "100×40×4.2 8.32 10.60 120 27.6 24.0 13.8 3.36 1.61",
        "100×50×3.2 7.01 8.927 112 38.0 22.5 15.2 3.55 2.06",
        "125×75×4 11.7 14.95 311 141 49.7 37.5 4.56 3.07",
        "150×75×3.2 10.8 13.73 402 137 53.6 36.6 5.41 3.16",
        "150×100×3.2 12.0 15.33 488 262 65.1 52.5 5.64 4.14",
        "150×100×4.5 16.6 21.17 658 352 87.7 70.4 5.58 4.08",
        "150×100×6 21.7 27.63 835 444 111 88.8 5.50 4.01",
        "150×100×9 31.1 39.67 1130 595 151 119 5.33 3.87",
        "200×100×4.5 20.1 25.67 1330 455 133 90.9 7.20 4.21",
        "200×100×6 26.4 33.63 1700 577 170 115 7.12 4.14",
        "200×100×9 38.2 48.67 2350 782 235 156 6.94 4.01",
        "200×150×4.5 23.7 30.17 1760 1130 176 151 7.64 6.13",
        "200×150×6 31.1 39.63 2270 1460 227 194 7.56 6.06",
        "200×150×9 45.3 57.67 3170 2020 317 270 7.41 5.93",
        "250×150×6 35.8 45.63 3890 1770 311 236 9.23 6.23",
        "250×150×9 52.3 66.67 5480 2470 438 330 9.06 6.09",
        "250×150×12 67.9 86.53 6850 3070 548 409 8.90 5.95"};
    for (const QString &row : rectangles) {
        const QStringList f = row.split(' ');
        const QString designation = QStringLiteral("□-") + f[0];
        QTest::newRow(qPrintable(designation))
            << designation
            << QStringLiteral("mass=%1 A=%2 Ix=%3 Iy=%4 Zx=%5 Zy=%6 ix=%7 iy=%8")
                   .arg(f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
    }

    // STKR, the larger sizes from the square tube table of the GitHub repository
    // jjjaddd/toriaisteel (its data folder src/data/steel/squarePipe): mass, A, Ix, Iy, Zx, Zy. It
    // gives Iy = 4200 for 350×150×12 and Zy = 721 for 400×200×9, misprints: its own Zy = 562 for
    // the first is Iy / (B/2) with Iy = 562 × 7.5 = 4215 ≈ 4210 cm⁴, and its Iy = 7270 for the
    // second makes Zy = 7270 / 10 = 727 cm³.
    const QStringList larger {"125×125×5 18.3 23.36 553 553 88.4 88.4",
        "125×125×6 21.7 27.63 641 641 103 103", "125×125×9 31.1 39.67 865 865 138 138",
        "125×125×12 39.7 50.53 1030 1030 165 165", "150×150×4.5 20.1 25.67 896 896 120 120",
        "150×150×5 22.3 28.36 982 982 131 131", "150×150×6 26.4 33.63 1150 1150 153 153",
        "150×150×9 38.2 48.67 1580 1580 210 210", "175×175×4.5 23.7 30.17 1450 1450 166 166",
        "175×175×5 26.2 33.36 1590 1590 182 182", "175×175×6 31.1 39.63 1860 1860 213 213",
        "200×200×4.5 27.2 34.67 2190 2190 219 219", "200×200×6 35.8 45.63 2830 2830 283 283",
        "200×200×8 46.9 59.79 3620 3620 362 362", "200×200×9 52.3 66.67 3990 3990 399 399",
        "200×200×12 67.9 86.53 4980 4980 498 498", "250×250×5 38.0 48.36 4810 4810 384 384",
        "250×250×6 45.2 57.63 5670 5670 454 454", "250×250×8 59.5 75.79 7320 7320 585 585",
        "250×250×9 66.5 84.67 8090 8090 647 647", "250×250×12 86.8 110.5 10300 10300 820 820",
        "300×300×4.5 41.3 52.67 7630 7630 508 508", "300×300×6 54.7 69.63 9960 9960 664 664",
        "300×300×9 80.6 102.7 14300 14300 956 956", "300×300×12 106 134.5 18300 18300 1220 1220",
        "350×350×9 94.7 120.7 23200 23200 1320 1320", "350×350×12 124 158.5 29800 29800 1700 1700",
        "300×200×6 45.2 57.63 7370 3960 491 396", "300×200×9 66.5 84.67 10500 5630 702 563",
        "300×200×12 86.8 110.5 13400 7110 890 711", "350×150×6 45.2 57.63 8910 2390 509 319",
        "350×150×9 66.5 84.67 12700 3370 726 449", "350×150×12 86.8 110.5 16100 4210 921 562",
        "400×200×6 54.7 69.63 14800 5090 739 509", "400×200×9 80.6 102.7 21300 7270 1070 727",
        "400×200×12 106 134.5 27300 9230 1360 923"};
    for (const QString &row : larger) {
        const QStringList f = row.split(' ');
        const QString designation = QStringLiteral("□-") + f[0];
        QTest::newRow(qPrintable(designation))
            << designation
            << QStringLiteral("mass=%1 A=%2 Ix=%3 Iy=%4 Zx=%5 Zy=%6")
                   .arg(f[1], f[2], f[3], f[4], f[5], f[6]);
    }

    // Lipped channels: the maker's table "リップみぞ形鋼形状寸法・断面性能表" (vdocuments.net,
    // h-a-c-t-km-cm2-cx-cmcy).
    QTest::newRow("C-250×75×25×4.5") << "C-250×75×25×4.5"
                                     << "A=18.92 mass=14.9 Cx=0 Cy=2.07 Ix=1690 Iy=129";
    QTest::newRow("C-200×75×20×3.2") << "C-200×75×20×3.2"
                                     << "A=11.81 mass=9.27 Cy=2.19 Ix=716";
    QTest::newRow("C-150×75×20×2.3") << "C-150×75×20×2.3"
                                     << "A=7.472 Ix=273";
    QTest::newRow("C-120×60×20×4.5") << "C-120×60×20×4.5"
                                     << "A=11.27 Ix=245";
    QTest::newRow("C-60×30×10×1.6") << "C-60×30×10×1.6"
                                    << "A=2.072 mass=1.63 Cy=1.06 Ix=11.6 Iy=2.56";
    // The 2.0 mm gauges from D. Sinchai's reproduction of JIS G 3350's table
    // (www.dsinchai.com, products3350-1987_c).
    QTest::newRow("C-100×50×20×2") << "C-100×50×20×2"
                                   << "mass=3.56 A=4.537 Cy=1.86 Ix=71.4 Iy=16.9 ix=3.97 iy=1.93 "
                                      "Zx=14.3 Zy=5.40";
    QTest::newRow("C-75×45×15×2") << "C-75×45×15×2"
                                  << "mass=2.86 A=3.637 Cy=1.72 Ix=33.0 Iy=10.5 ix=3.01 iy=1.70 "
                                     "Zx=8.79 Zy=3.76";
}

void TestJisSections::publishedValues()
{
    QFETCH(QString, designation);
    QFETCH(QString, published);
    const Size size = SizeOf(designation);
    QVERIFY2(size.family, qPrintable(designation));
    const std::optional<SizeProperties> p = PropertiesOfSize(size);
    QVERIFY(p);
    // Within one unit of the last figure: the tables round from formulas that take a fillet as
    // 0.858r² and Z from the rounded I and C, so an exact value can land one unit away.
    for (const QString &pair : published.split(' ')) {
        const QString name = pair.section('=', 0, 0), text = pair.section('=', 1);
        const double actual = Published(*p, name);
        const double unit = text.toDouble() == 0 ? 1e-9 : LastFigure(name, text);
        QVERIFY2(std::abs(actual - text.toDouble()) <= unit * (1 + 1e-9),
            qPrintable(QStringLiteral("%1 %2 = %3").arg(name, text).arg(actual, 0, 'g', 6)));
    }
}

void TestJisSections::bundledTables()
{
    const Catalogue &catalogue = JisCatalogue();
    QCOMPARE(catalogue.errors, QStringList());
    QSet<const Family *> families;
    for (const Size &size : catalogue.sizes) {
        families.insert(size.family);
        QCOMPARE(FindJisSize(size.designation()), &size);
        QCOMPARE(FindJisSize(size.designation().replace(QChar(u'×'), 'x')), &size);
        QCOMPARE(FindJisSize(size.designation().toLower()), &size);
    }
    QCOMPARE(families.size(), 7);
    // read without making their shapes, the tables give the same sizes, found the same way
    const Catalogue unshaped = BuildCatalogue(JisTables(), TableCheck::Dimensions);
    QCOMPARE(unshaped.errors, QStringList());
    QCOMPARE(unshaped.sizes.size(), catalogue.sizes.size());
    for (std::size_t i = 0; i < catalogue.sizes.size(); ++i) {
        QCOMPARE(unshaped.sizes[i].designation(), catalogue.sizes[i].designation());
        QCOMPARE(unshaped.sizes[i].dimensions, catalogue.sizes[i].dimensions);
    }
    QCOMPARE(FindSize(unshaped, " h-200X100x5.5×8 ")->designation(), "H-200×100×5.5×8");
    QVERIFY(!FindSize(unshaped, "H-200×100"));
    QCOMPARE(FindJisSize(" H-200X100x5.5×8 "), FindJisSize("H-200×100×5.5×8"));
    QCOMPARE(FindJisSize("H-200×100×5.5×8.0"), nullptr);
    QCOMPARE(FindJisSize("H-200×100"), nullptr);
    QCOMPARE(FindJisSize(""), nullptr);
}

void TestJisSections::symmetricSections()
{
    // A section symmetric about an axis has its principal axes on x and y: Iu and Iv are then
    // Ix and Iy themselves, and the centroid lies on the axis exactly.
    for (const Size &size : JisCatalogue().sizes) {
        if (!size.family->symmetricInY())
            continue;
        const SizeProperties p = *PropertiesOfSize(size);
        QCOMPARE(p.Cx, 0.0);
        QCOMPARE(p.section.Iu, std::max(p.section.Ix, p.section.Iy));
        QCOMPARE(p.section.Iv, std::min(p.section.Ix, p.section.Iy));
    }
}

void TestJisSections::equalAngleAxes()
{
    // Equal legs put the principal axes at 45° to them, u along the line of symmetry through
    // the heel and v, the weak axis, across it; Cx = Cy and Ix = Iy, and Iu + Iv = Ix + Iy.
    int angles = 0;
    for (const Size &size : JisCatalogue().sizes) {
        if (size.family != &EqualAngle())
            continue;
        ++angles;
        const SizeProperties p = *PropertiesOfSize(size);
        QCOMPARE(qRound(p.section.angle * 180 / M_PI * 1e6), 45000000);
        QVERIFY(std::abs(p.Cx - p.Cy) < 1e-12 * p.Cx);
        QVERIFY(std::abs(p.section.Iu + p.section.Iv - 2 * p.section.Ix) < 1e-9 * p.section.Ix);
        QVERIFY(p.section.Iv < p.section.Ix);
    }
    QVERIFY(angles > 0);
}

void TestJisSections::dimensionMarks()
{
    // Each dimension line of the picture spans the dimension it names.
    for (const Size &size : JisCatalogue().sizes) {
        const QStringList symbols = size.family->symbols();
        for (const DimensionMark &mark : size.family->marks(size.dimensions)) {
            const qsizetype i = symbols.indexOf(mark.symbol);
            QVERIFY(i >= 0);
            const double length = std::hypot(mark.to.x - mark.from.x, mark.to.y - mark.from.y);
            QVERIFY2(std::abs(length - size.dimensions[std::size_t(i)]) < 1e-9,
                qPrintable(size.designation() + ' ' + mark.symbol));
        }
    }
}

void TestJisSections::badTables_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("sizes");

    const QString good = "# H, D\n\n48.6,2.3\n  60.5 , 3.2  \n";
    const auto line = [](const QString &table, int number, const QString &why) {
        return Messages::TableLine().arg(table).arg(number).arg(why);
    };
    QTest::newRow("good") << good << "76.3,2.8" << QString() << 3;
    QTest::newRow("too few") << "48.6\n"
                             << "76.3,2.8"
                             << line("a", 1, Messages::TableFieldCount().arg(2).arg(1)) << 1;
    QTest::newRow("too many") << good + "76.3,2.8,1\n"
                              << "" << line("a", 5, Messages::TableFieldCount().arg(2).arg(3)) << 0;
    QTest::newRow("decimal comma")
        << "48.6,2,3\n"
        << "" << line("a", 1, Messages::TableFieldCount().arg(2).arg(3)) << 0;
    QTest::newRow("a word") << "48.6,t\n"
                            << "" << line("a", 1, Messages::TableNotPositive().arg("t")) << 0;
    QTest::newRow("zero") << "48.6,0\n"
                          << "" << line("a", 1, Messages::TableNotPositive().arg("0")) << 0;
    QTest::newRow("empty field") << "48.6,\n"
                                 << "" << line("a", 1, Messages::TableNotPositive().arg("")) << 0;
    QTest::newRow("wall through the middle") << "10,5\n"
                                             << "" << line("a", 1, Messages::TableNoShape()) << 0;
    QTest::newRow("twice in one table")
        << "48.6,2.3\n48.60,2.30\n"
        << "" << line("a", 2, Messages::TableDuplicate().arg("○-48.6×2.3", "a")) << 0;
    QTest::newRow("in an earlier table")
        << "48.6,2.3\n"
        << "#\n48.6,2.3\n"
        << line("b", 2, Messages::TableDuplicate().arg("○-48.6×2.3", "a")) << 1;
}

void TestJisSections::badTables()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, error);
    QFETCH(int, sizes);
    const Catalogue catalogue
        = BuildCatalogue({{&RoundTube(), first, "a"}, {&RoundTube(), second, "b"}});
    QCOMPARE(catalogue.errors, error.isEmpty() ? QStringList() : QStringList {error});
    // A table with a bad line is refused whole; the other one stays.
    QCOMPARE(int(catalogue.sizes.size()), sizes);
}

void TestJisSections::dimensionsOnly()
{
    // A wall thicker than the radius makes no tube: only the shapes' check refuses it, and the
    // dimensions' check still refuses what is not a number.
    const std::vector<TableSource> noShape {{&RoundTube(), "10,5\n", "a"}};
    QCOMPARE(BuildCatalogue(noShape).sizes.size(), std::size_t(0));
    const Catalogue unshaped = BuildCatalogue(noShape, TableCheck::Dimensions);
    QCOMPARE(unshaped.errors, QStringList());
    QCOMPARE(unshaped.sizes.size(), std::size_t(1));
    QCOMPARE(BuildCatalogue({{&RoundTube(), "10,t\n", "a"}}, TableCheck::Dimensions).errors,
        QStringList {
            Messages::TableLine().arg("a").arg(1).arg(Messages::TableNotPositive().arg("t"))});
}

QTEST_GUILESS_MAIN(TestJisSections)
#include "tst_jissections.moc"
