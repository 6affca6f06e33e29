#include "core/language.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/units.h"
#include "io/beamfile.h"
#include "io/calculationsheet.h"
#include "io/sheetcontents.h"
#include "io/sheetnotation.h"
#include "tests/common/bytes.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/poppler.h"
#include "tests/common/unprivileged.h"
#include "tests/io/workedsheet.h"
#include "tools/workedcalculation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The units a Japanese calculation sheet is written in: kN, kN·m, cm⁴ and cm³, lengths in mm.
const UnitSet Sheet = UnitsOfSystem(UnitSystem::KilonewtonMetre);

// The words of the page's lowest line, left to right.
QList<Poppler::Word> FooterWords(const Poppler::PageWords &page)
{
    double top = 0;
    for (const Poppler::Word &word : page.words)
        top = std::max(top, word.box.top());
    QList<Poppler::Word> footer;
    for (const Poppler::Word &word : page.words) {
        if (word.box.top() > top - 1)
            footer.append(word);
    }
    std::sort(footer.begin(), footer.end(),
        [](const Poppler::Word &a, const Poppler::Word &b) { return a.box.left() < b.box.left(); });
    return footer;
}

// The words of the page's highest line: the header from page 2 on.
QList<Poppler::Word> HeaderWords(const Poppler::PageWords &page)
{
    double top = page.size.height();
    for (const Poppler::Word &word : page.words)
        top = std::min(top, word.box.top());
    QList<Poppler::Word> header;
    for (const Poppler::Word &word : page.words) {
        if (word.box.top() < top + 1)
            header.append(word);
    }
    return header;
}

// The lines of the first page above the program's name: the title and the title block.
QStringList TitleBlockLines(const QString &pdf)
{
    const QList<QStringList> pages = Poppler::pageLines(pdf);
    if (pages.isEmpty())
        return {};
    const QStringList &first = pages.first();
    const auto program = std::find_if(first.begin(), first.end(),
        [](const QString &line) { return line.startsWith(QStringLiteral("プログラム")); });
    return QStringList(first.begin(), program);
}

// How the note under the title block on cut boxes begins.
QString ShortenedNote()
{
    return Poppler::squeezed(Messages::SheetTitleShortened().section(u'%', 0, 0));
}

QString Joined(const QList<Poppler::Word> &words)
{
    QStringList texts;
    for (const Poppler::Word &word : words)
        texts.append(word.text);
    return texts.join(u' ');
}

// The footer of that page, without spaces: 件名 and 部材符号, and the page.
QString Footer(const CalculationSheet &sheet, qsizetype page, qsizetype pages)
{
    return Poppler::squeezed(sheet.titleBlock.subject + sheet.titleBlock.memberMark
        + QStringLiteral("%1/%2").arg(page).arg(pages));
}

// The line that holds the row: its label first, its value and unit last.
qsizetype RowLine(const QStringList &lines, const SheetRow &row)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(Poppler::squeezed(row.label))
            && lines[i].endsWith(row.value + row.unit))
            return i;
    }
    return -1;
}

// Tags of one width, so that no tag is found inside another.
QString RowTag(int number)
{
    return QStringLiteral("R%1 ").arg(number, 3, 10, QChar(u'0'));
}

// Three times the worked case with longer texts, enough for several pages at A4 and at Letter;
// extraRows more rows in the first section move every page break further on.
CalculationSheet LongSheet(int extraRows)
{
    CalculationSheet sheet = WorkedSheet();
    sheet.resultFile = "/home/designer/構造計算/2024年度/第三工区/片持梁の検討/beam1.csv";
    sheet.sections[0].rows.append(QList<SheetRow>(extraRows, {"追加", "", "1", "mm"}));
    const QList<SheetSection> worked = sheet.sections;
    sheet.sections.clear();
    int tag = 0;
    for (int copy = 1; copy <= 3; ++copy) {
        for (SheetSection section : worked) {
            section.heading = QStringLiteral("%1.%2").arg(copy).arg(section.heading);
            for (SheetRow &row : section.rows) {
                row.label = RowTag(++tag) + row.label;
                // a word wider than the formula column, first, where it would meet the value
                row.formula.prepend("12345678901234567890123456789012345678901234567890 ");
            }
            section.notes.append("注記: " + QString(120, QChar(u'長')));
            sheet.sections.append(section);
        }
    }
    return sheet;
}

// Every word inside the page's margins and clear of every other word, the page number alone
// below them; every row once; no page ending on a heading.
void VerifyPages(const QString &path, const QPageLayout &layout, const CalculationSheet &sheet)
{
    const QList<Poppler::PageWords> pages = Poppler::words(path);
    QVERIFY(pages.size() >= 3);
    const QRectF inside = layout.paintRect(QPageLayout::Point).adjusted(-1, -1, 1, 1);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Poppler::PageWords &page = pages[i];
        QCOMPARE(page.size.toSize(), layout.pageSize().sizePoints());
        const QList<Poppler::Word> footer = FooterWords(page);
        QCOMPARE(Poppler::squeezed(Joined(footer)), Footer(sheet, i + 1, pages.size()));
        const QString overlapping = Poppler::overlappingWords(page);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
        for (const Poppler::Word &word : page.words) {
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
            if (!footer.contains(word))
                QVERIFY2(word.box.bottom() < footer[0].box.top(), qPrintable(word.text));
        }
    }

    const QList<QStringList> lines = Poppler::pageLines(path);
    QCOMPARE(lines.size(), pages.size());
    const QStringList all = std::accumulate(lines.begin(), lines.end(), QStringList());
    const qsizetype rows = std::accumulate(sheet.sections.begin(), sheet.sections.end(),
        qsizetype(0), [](qsizetype sum, const SheetSection &s) { return sum + s.rows.size(); });
    for (int tag = 1; tag <= rows; ++tag)
        QCOMPARE(all.filter(Poppler::squeezed(RowTag(tag))).size(), 1);
    for (const QStringList &page : lines) {
        const QString last = page[page.size() - 2]; // the line above the page number
        for (const SheetSection &section : sheet.sections)
            QVERIFY2(last != Poppler::squeezed(section.heading), qPrintable(last));
    }
}

enum class Failure { MissingFolder, ReadOnlyFolder, FileSizeLimit };

// The record the analysis window takes from a beam file, opened before any "実行".
CalculationRecord RecordOfBytes(const QByteArray &bytes)
{
    const DecodedBeamFile decoded = DecodeBeamFile(bytes);
    return RecordOfBeamFile(decoded.file, std::nullopt);
}

// The analysis of a record as the window makes it, the beam file's check settings with it.
BeamAnalysis AnalysisOfBytes(const CalculationRecord &record, const QByteArray &bytes)
{
    return AnalyseBeam(record, SettingsOfBeamFile(DecodeBeamFile(bytes).file));
}

// The significant figures of a number as written: its digits without the leading zeros, nor
// the trailing zeros of a whole number ("205000" has 3, "0.06667" 4).
qsizetype SignificantFigures(QString number)
{
    const bool whole = !number.contains(u'.');
    number.remove(u'.');
    while (number.startsWith(u'0'))
        number.remove(0, 1);
    while (whole && number.endsWith(u'0'))
        number.chop(1);
    return number.size();
}

// The depth of brackets a text reaches, full-width and half-width alike.
int BracketDepth(const QString &text)
{
    int depth = 0, deepest = 0;
    for (const QChar c : text) {
        if (c == u'（' || c == u'(')
            deepest = std::max(deepest, ++depth);
        else if (c == u'）' || c == u')')
            --depth;
    }
    return deepest;
}

// The lines from the first that starts with from up to the next that starts with to.
QStringList Block(const QStringList &lines, const QString &from, const QString &to)
{
    const auto start = std::find_if(
        lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(from); });
    const auto end = std::find_if(start == lines.end() ? start : start + 1, lines.end(),
        [&](const QString &line) { return line.startsWith(to); });
    return QStringList(start, end);
}

// A simply supported beam of 6000 mm under 10 N/mm; "I" and "section" are put in.
QByteArray BeamFileWith(const QByteArray &fields)
{
    return R"({"format": "sorvek-beam", "version": 1, "length": 6000, "E": 205000,
        "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                     {"x": 6000, "vertical": "fixed", "rotation": "free"}],
        "loads": [{"type": "distributed", "from": 0, "to": 6000, "start": 10, "end": 10}], )"
        + fields + "}";
}

// A simply supported beam of 3000 mm under w = 10 N/mm, I 1.81×10⁷ mm⁴ (H-200×100×5.5×8's
// Ix, 1810 cm⁴, JIS G 3192), with Z 181000 mm³ (its Zx, 181 cm³), F 235 and L/300 typed into
// the analysis window.
const QByteArray KnownBeam = R"({"format": "sorvek-beam", "version": 1, "length": 3000,
    "E": 205000, "I": 18100000,
    "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                 {"x": 3000, "vertical": "fixed", "rotation": "free"}],
    "loads": [{"type": "distributed", "from": 0, "to": 3000, "start": 10, "end": 10}]})";

CalculationSheet KnownBeamSheet(const UnitSet &units)
{
    const CalculationRecord record = RecordOfBytes(KnownBeam);
    AnalysisSettings settings;
    settings.sectionModulus = QStringLiteral("181000");
    settings.strength = QStringLiteral("235");
    settings.limitRatio = QStringLiteral("300");
    return SheetContents(record, AnalyseBeam(record, settings), {}, QPicture(), std::nullopt,
        QDateTime(QDate(2026, 1, 5), QTime(9, 30)), {}, units);
}

// The first row of the sheet with the label.
std::optional<SheetRow> RowLabelled(const CalculationSheet &sheet, const QString &label)
{
    for (const SheetSection &section : sheet.sections) {
        for (const SheetRow &row : section.rows) {
            if (row.label == label)
                return row;
        }
    }
    return std::nullopt;
}

// A simply supported beam of SS400, 4000 mm under w = 10 N/mm in G, its compression flange held
// all along (fb = ft), the JIS size bent about its strong axis and, in G too, an axial force N
// (compression positive; 0 for none), as load cases carry it.
BeamFile AxialBeam(const QString &designation, double axialForce)
{
    CaseLoads loading;
    loading.loads = {{DistributedLoad {0, 4000, 10, 10}, QStringLiteral("G"), false}};
    if (axialForce != 0)
        loading.axialLoads = {{axialForce, QStringLiteral("G")}};
    const Beam frame {4000, 205000, JisSteelSection(designation, BendingAxis::Strong).section.I,
        {Pin(0), Pin(4000)}, {}};
    return BracedSteelBeam(frame, loading, designation);
}
} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(CalculationRecord)
Q_DECLARE_METATYPE(CalculationSheet)
Q_DECLARE_METATYPE(QList<SheetRow>)
Q_DECLARE_METATYPE(BeamFile)
Q_DECLARE_METATYPE(UnitSystem)

class TestCalculationSheet : public QObject {
    Q_OBJECT

private slots:
    void showsEveryRowOfTheWorkedCase()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.pdf");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(200000, 'x'));
        earlier.close();

        const CalculationSheet sheet = WorkedSheet();
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"beam1.pdf"});

        const QList<Poppler::PageWords> words = Poppler::words(path);
        QCOMPARE(words.size(), 2);
        QCOMPARE(Poppler::squeezed(Joined(FooterWords(words[0]))), Footer(sheet, 1, 2));
        QCOMPARE(Poppler::squeezed(Joined(FooterWords(words[1]))), Footer(sheet, 2, 2));
        const QList<QStringList> pages = Poppler::pageLines(path);
        QCOMPARE(pages.size(), 2);
        const QStringList lines = pages[0] + pages[1];
        QCOMPARE(lines.first(), "梁のたわみ計算書");
        for (const char *header : {"プログラム SORVEK 3.0.0.2", "結果ファイル beam1.csv"})
            QVERIFY2(lines.contains(Poppler::squeezed(QString::fromUtf8(header))), header);

        for (const SheetSection &section : sheet.sections) {
            QVERIFY2(
                lines.contains(Poppler::squeezed(section.heading)), qPrintable(section.heading));
            for (const SheetRow &row : section.rows) {
                const qsizetype line = RowLine(lines, row);
                QVERIFY2(line >= 0, qPrintable(row.label));
                QVERIFY2(Poppler::wordsFollow(lines, line, row.formula), qPrintable(row.formula));
            }
            for (const QString &note : section.notes)
                QVERIFY2(lines.contains(Poppler::squeezed(note)), qPrintable(note));
        }
        QVERIFY(lines.contains("図1荷重図図2断面図"));

        // the title block, in its boxes under the title; 件名 and 部材符号 atop the next page
        for (const char *box : {"件名第三工区屋上架台部材符号B1",
                 "設計条件用途:設備架台荷重の区分:長期支持条件:一端固定・他端自由",
                 "作成日設計者照査者承認者", "2004-03-15山田佐藤鈴木"})
            QVERIFY2(lines.contains(QString::fromUtf8(box)), box);
        QCOMPARE(pages[1].first(), "梁のたわみ計算書第三工区屋上架台B1");
    }

    void statesTheBeamsI_data()
    {
        QTest::addColumn<CalculationRecord>("record");
        QTest::addColumn<QString>("working"); // before "= I mm⁴"
        QTest::addColumn<QString>("mm4");
        QTest::addColumn<QString>("cm4"); // I / 10⁴

        // 30 × 20³ / 12 = 20000 mm⁴ = 2 cm⁴, as "実行" worked it out
        const CalculationRecord run = *CalculateWorkedCase().record;
        QTest::newRow("a run") << run << QStringLiteral("I = b × h³ / 12 = 30 × 20³ / 12")
                               << QStringLiteral("20000") << QStringLiteral("2");
        // 80000 typed over it in the analysis window: 8 cm⁴, and the bar's working no more
        CalculationRecord edited = run;
        edited.beam.I = 80000;
        QTest::newRow("I typed over the run's")
            << edited << QStringLiteral("I") << QStringLiteral("80000") << QStringLiteral("8");
        // typed with more figures than the sheet works out with, and kept so
        QTest::newRow("a beam file without a section")
            << RecordOfBytes(BeamFileWith(R"("I": 23456789)")) << QStringLiteral("I")
            << QStringLiteral("23456789") << QStringLiteral("2345.6789");
        // H-300×150×6.5×9 with the table's Ix, 7210 cm⁴ (JIS G 3192): the beam bends with the
        // contour's Ix, 72092635.911 mm⁴, to 4 figures 7209 cm⁴ as the table prints it
        QTest::newRow("a beam file of a JIS size")
            << RecordOfBytes(BeamFileWith(R"("I": 72100000,
                   "section": {"designation": "H-300×150×6.5×9", "axis": "strong"})"))
            << QStringLiteral("I = Ix") << QStringLiteral("72090000") << QStringLiteral("7209");
        QTest::newRow("a beam file of a JIS size without I")
            << RecordOfBytes(BeamFileWith(R"("section": "H-300×150×6.5×9")"))
            << QStringLiteral("I = Ix") << QStringLiteral("72090000") << QStringLiteral("7209");
    }

    // The sheet states the I its beam was solved with, in mm⁴ and in cm⁴, from whatever source:
    // as typed, or worked out to 4 figures; the section's working stands beside it only while
    // the section gives that I.
    void statesTheBeamsI()
    {
        QFETCH(CalculationRecord, record);
        QFETCH(QString, working);
        QFETCH(QString, mm4);
        QFETCH(QString, cm4);
        const CalculationSheet sheet = SheetContents(
            record, AnalyseBeam(record, {}), {}, QPicture(), std::nullopt, QDateTime(), {}, Sheet);
        const SheetRow *row = nullptr;
        for (const SheetSection &section : sheet.sections) {
            for (const SheetRow &r : section.rows) {
                if (section.heading.endsWith(QStringLiteral(" 断面"))
                    && r.label == QStringLiteral("断面二次モーメント I"))
                    row = &r;
            }
        }
        QVERIFY(row);
        QCOMPARE(row->formula, working + QStringLiteral(" = ") + mm4 + QStringLiteral(" mm⁴"));
        QCOMPARE(row->value, cm4);
        QCOMPARE(row->unit, QStringLiteral("cm⁴"));
    }

    // The sheet of a continuous beam as the checker reads it: two spans of 4000 mm on a pin and
    // two rollers with an overhang of 1000 mm, H-200×100×5.5×8 of SS400 on its strong axis,
    // P = 20 kN at x = 2000 mm and w = 9.604 kN/m from x = 4000 mm to the free end.
    // The three-moment equation over the middle support, with M2 = −w·a²/2 = −4.802 kN·m at the
    // last one: 2·M1·(4000 + 4000) + M2·4000 = −(3/8)·P·4000² − w·4000³/4, so
    // M1 = (−1.2e11 − 1.53664e11 + 1.9208e10) / 16000 = −15.90 kN·m. Span 1 about its right end:
    // R1 = (M1 + P·2000) / 4000 = 6.024 kN, and M = R1·2000 = 12.05 kN·m under P; span 2 about
    // its left end: R3 = (M1 + w·5000·2500) / 4000 = 26.04 kN; R2 = P + 5000·w − R1 − R3 =
    // 35.96 kN.
    void showsAContinuousBeamsCheck()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const QByteArray file = R"({"format": "sorvek-beam", "version": 1, "length": 9000,
            "E": 205000,
            "supports": [{"x": 0, "vertical": "fixed", "rotation": "free"},
                         {"x": 4000, "vertical": "fixed", "rotation": "free"},
                         {"x": 8000, "vertical": "fixed", "rotation": "free"}],
            "loads": [{"type": "point", "x": 2000, "force": 20000},
                      {"type": "distributed", "from": 4000, "to": 9000, "start": 9.604,
                       "end": 9.604}],
            "section": "H-200×100×5.5×8", "material": "一般構造用鋼SS400"})";
        const CalculationRecord record = RecordOfBytes(file);
        const CalculationSheet sheet = SheetContents(record, AnalysisOfBytes(record, file), {},
            QPicture(), std::nullopt, QDateTime(QDate(2026, 1, 5), QTime(9, 30)), {}, Sheet);
        QTemporaryDir dir;
        const QString path = dir.filePath("beam.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        const QStringList lines = Poppler::lines(path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("梁の断面検定計算書"));

        // label, then the value and unit at the end of its line
        const std::pair<QString, QString> rows[] {
            {"支点1位置xピン", "0mm"},
            {"支点2位置xローラー", "4000mm"},
            {"支点3位置xローラー", "8000mm"},
            {"荷重1集中荷重Px=2000mm", "20kN"},
            {"荷重2分布荷重wx=4000→9000mm", "9.604kN/m"},
            {"支点1反力R（上向き正）x=0mm", "6.024kN"},
            {"支点2反力R（上向き正）x=4000mm", "35.96kN"},
            {"支点3反力R（上向き正）x=8000mm", "26.04kN"},
            {"最大曲げモーメントMmaxx=4000mm", "-15.9kN·m"},
            {"正の曲げモーメントMx=2000mm", "12.05kN·m"},
            {"負の曲げモーメントMx=4000mm", "-15.9kN·m"},
            {"正の曲げの検定比", ""},
            {"負の曲げの検定比", ""},
            {"第1スパンの長さlx=0〜4000mm", "4000mm"},
            {"第2スパンの長さlx=4000〜8000mm", "4000mm"},
            {"右張出しの長さlx=8000〜9000mm", "1000mm"},
            {"第1スパンのたわみの検定比", ""},
            {"第2スパンのたわみの検定比", ""},
            {"右張出しのたわみの検定比", ""},
            {"第1スパンの告示1459の検定比", ""},
            {"第2スパンの告示1459の検定比", ""},
            // Ix of the contour, 18056554 mm⁴, as JIS G 3192 prints it: 1806 cm⁴
            {"断面二次モーメントII=Ix=18060000mm⁴", "1806cm⁴"},
        };
        for (const auto &[label, shown] : rows) {
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
                return line.startsWith(label) && line.endsWith(shown);
            });
            QVERIFY2(found, qPrintable(label + u' ' + shown));
        }
        QVERIFY(!Poppler::hasLineStarting(lines, QStringLiteral("右張出しの告示1459")));
        QVERIFY(Poppler::hasLineStarting(lines, Messages::SheetContinuousBeam()));

        const QString all = lines.join(QString());
        // forces in kN and moments in kN·m, never in N and N·mm
        QVERIFY2(!all.contains(QStringLiteral("N·mm")), qPrintable(all));
        const QRegularExpression bareNewton(QStringLiteral("\\dN(?![/·])"));
        QVERIFY2(!bareNewton.match(all).hasMatch(), qPrintable(bareNewton.match(all).captured()));
        const QRegularExpression date(QStringLiteral("\\d{4}[-/]\\d{2}[-/]\\d{2}"));
        QCOMPARE(all.count(date), 1);
        QVERIFY(all.contains(QStringLiteral("作成日設計者照査者承認者2026-01-05")));

        // every number to 4 figures at most: the typed ones have no more here
        const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
        for (const Poppler::PageWords &page : Poppler::words(path)) {
            for (const Poppler::Word &word : page.words) {
                for (const QRegularExpressionMatch &m : number.globalMatch(word.text))
                    QVERIFY2(SignificantFigures(m.captured()) <= 4, qPrintable(word.text));
            }
        }

        // the conclusion in one pair of brackets at most, and まわり never split from its axis
        const auto conclusion = std::find_if(lines.begin(), lines.end(),
            [](const QString &line) { return line.startsWith(QStringLiteral("以上より")); });
        QVERIFY(conclusion != lines.end());
        QVERIFY2(BracketDepth(*conclusion) <= 1, qPrintable(*conclusion));
        QVERIFY(conclusion->endsWith(QStringLiteral("長期荷重時の検定比0.99≤1.0のためOK")));
        for (const QString &line : lines) {
            if (line.contains(QStringLiteral("わり")))
                QVERIFY2(line.contains(QStringLiteral("軸まわり")), qPrintable(line));
        }
    }

    // The sheet of a beam by load case, as the checker reads it: the floor beam of
    // TwoSpanFloorBeam. Two equal spans L = 6000 mm under a uniform w: the end reactions 3wL/8,
    // the middle one 10wL/8, the moment over the middle support −wL²/8 and the shear left of
    // it 3wL/8 − wL = −5wL/8 (a propped cantilever's), each span's largest deflection
    // 0.0054161·wL⁴/(EI) at x = 0.4215·L.
    //   長期 G + P, w = 15: R = 33.75, 112.5 kN; M = −67.5 kN·m; V = −56.25 kN; with the contour's
    //     I = 7209 cm⁴ (the JIS table's 7210), δ = 0.0054161·15·6000⁴/(205000·7.209e7) =
    //     7.124 mm, δ/l = 1/842, 0.356 of 1/300.
    //   短期（積雪） G + P + S, w = 24: R = 54, 180 kN; M = −108 kN·m; V = −90 kN; with the
    //     contour's Zx = 480.6 cm³ (the table's 481), σb = 108e6/480.6e3 = 224.7 N/mm² against
    //     fb = ft = 235 short-term: 0.956, the largest ratio of the beam (長期: 140.4 / 156.7 =
    //     0.896).
    void setsOutACasedBeam()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const BeamFile file = TwoSpanFloorBeam();
        const CalculationRecord record = RecordOfBeamFile(file, std::nullopt);
        QVERIFY(record.loading);
        const CalculationSheet sheet
            = SheetContents(record, AnalyseBeam(record, SettingsOfBeamFile(file)), {}, QPicture(),
                std::nullopt, QDateTime(QDate(2026, 1, 5), QTime(9, 30)), {}, Sheet);
        QTemporaryDir dir;
        const QString path = dir.filePath("cased.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        const QStringList lines = Poppler::lines(path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("梁の断面検定計算書"));
        QVERIFY(Poppler::hasLineStarting(lines, QStringLiteral("設計条件荷重の区分:長期・短期")));

        // the sections in order, each combination checked in full that governs a check
        QStringList headings;
        for (const QString &line : lines) {
            if (QRegularExpression(QStringLiteral("^\\d+\\D")).match(line).hasMatch()
                && std::any_of(sheet.sections.begin(), sheet.sections.end(),
                    [&](const SheetSection &s) { return Poppler::squeezed(s.heading) == line; }))
                headings << line;
        }
        QCOMPARE(headings,
            QStringList({"1条件", "2支点と荷重", "3荷重表", "4反力", "5断面", "6たわみと断面力",
                "7荷重の組合せ", "8断面検定（許容応力度）長期",
                "9断面検定（許容応力度）短期（積雪）", "10結論"}));

        const auto row = [](const QStringList &within, const QString &label, const QString &shown) {
            return std::any_of(within.begin(), within.end(), [&](const QString &line) {
                return line.startsWith(Poppler::squeezed(label)) && line.endsWith(shown);
            });
        };
        // each case with its loads; typed ones as typed, the self weight named
        const QStringList loads = Block(lines, "3荷重表", "4反力");
        const std::pair<QString, QString> loadRows[] {{"荷重ケースG固定荷重", "固定"},
            {"G-1分布荷重wx=0→12000mm", "5.94kN/m"}, {"G-2自重wx=0→12000mm", "0.36kN/m"},
            {"荷重ケースP積載荷重", "積載"}, {"P-1面荷重wx=0→12000mm", "8.7kN/m"},
            {"荷重ケースS積雪荷重", "積雪"}, {"S-1面荷重wx=0→12000mm", "9kN/m"}};
        for (const auto &[label, shown] : loadRows)
            QVERIFY2(row(loads, label, shown), qPrintable(label));
        const std::pair<QString, QString> workings[] {{"P-1面荷重w",
                                                          "積載荷重 事務室（床）2900 N/m² × "
                                                          "負担幅 3.000 m = 8.70 kN/m"},
            {"S-1面荷重w",
                "積雪荷重 20 N/m²/cm × 150 cm × μb 1.000 = 3000 N/m² × 負担幅 3.000 m = 9.00 "
                "kN/m"}};
        for (const auto &[label, working] : workings) {
            const auto at = std::find_if(loads.begin(), loads.end(),
                [&](const QString &line) { return line.startsWith(label); });
            QVERIFY2(at != loads.end() && Poppler::wordsFollow(loads, at - loads.begin(), working),
                qPrintable(working));
        }

        const QStringList reactions = Block(lines, "4反力", "5断面");
        const std::pair<QString, QString> reactionRows[] {
            {"支点1反力R（上向き正）長期x=0mm", "33.75kN"},
            {"支点2反力R（上向き正）長期x=6000mm", "112.5kN"},
            {"支点1反力R（上向き正）短期（積雪）x=0mm", "54kN"},
            {"支点2反力R（上向き正）短期（積雪）x=6000mm", "180kN"}};
        for (const auto &[label, shown] : reactionRows)
            QVERIFY2(row(reactions, label, shown), qPrintable(label));

        // the table: each combination's factors and term, M and V, its ratios, the deflection
        // only where the combination judges it, the one that governs marked
        const QStringList longTerm = Block(lines, "長期G+P", "短期（積雪）G+P+S");
        const QStringList snow = Block(lines, "短期（積雪）G+P+S", "8断面検定");
        QVERIFY(longTerm.first().endsWith(QStringLiteral("長期")));
        QVERIFY(snow.first().endsWith(QStringLiteral("短期")));
        QVERIFY(row(longTerm, "最大曲げモーメントMmaxx=6000mm", "-67.5kN·m"));
        QVERIFY(row(longTerm, "最大せん断力Vmaxx=6000mm", "-56.25kN"));
        QVERIFY(row(longTerm, "負の曲げの検定比σb/fb=140.4/156.7", "0.896"));
        QVERIFY(row(longTerm, "第1スパンのたわみの検定比δ/l=1/842≤1/300", "0.356"));
        QVERIFY(row(snow, "最大曲げモーメントMmaxx=6000mm", "-108kN·m"));
        QVERIFY(row(snow, "最大せん断力Vmaxx=6000mm", "-90kN"));
        QVERIFY(row(snow, "負の曲げの検定比σb/fb=224.7/235", "0.956"));
        QVERIFY(row(snow, "最大の検定比負の曲げ（決定）", "0.956"));
        QVERIFY(!Poppler::hasLineStarting(snow, QStringLiteral("第1スパンのたわみ")));
        QVERIFY(
            !Poppler::hasLineStarting(longTerm, QStringLiteral("最大の検定比負の曲げ（決定）")));
        QVERIFY(lines.contains(QStringLiteral("交互荷重は考慮していない。")));

        // the deflection checked in full for 長期, bending and shear for 短期（積雪）, whose
        // check states no 告示1459, which is of the deflection it does not judge
        const QStringList snowCheck = Block(lines, "9断面検定", "10結論");
        QVERIFY(snowCheck.contains(QStringLiteral("曲げ・せん断の検定比が最も大きい組合せ。")));
        QVERIFY(!snowCheck.join(QString()).contains(QStringLiteral("告示1459")));
        QVERIFY(Block(lines, "8断面検定", "9断面検定")
                    .contains(QStringLiteral("たわみの検定比が最も大きい組合せ。")));

        // one conclusion, of the combination that governs
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^以上より"))).size(), 1);
        const QStringList conclusion = lines.mid(lines.indexOf(QStringLiteral("10結論")));
        QVERIFY(row(conclusion, "決定する組合せG+P+S", "短期（積雪）"));
        QVERIFY(Poppler::wordsFollow(conclusion, 0,
            QStringLiteral(
                "以上より、本部材はすべての荷重の組合せに対して安全である。"
                "最も大きい検定比は短期（積雪）荷重時の負の曲げの 0.956 ≤ 1.0 のため OK")));
    }

    // KnownBeam in the units of a system, each value converted from the N and mm it is worked
    // out in, each working in N and mm ending in the core's value where it does not give the
    // value in its unit. With 1 in = 25.4 mm, 1 ft = 304.8 mm and 1 kip = 4448.222 N: 1 kip/ft =
    // 14.594 N/mm, 1 kip·ft = 1.355818×10⁶ N·mm, 1 ksi = 6.894757 N/mm², 1 in⁴ = 416231.4 mm⁴,
    // 1 in³ = 16387.06 mm³.
    // The plates of the JIS size against 鋼構造許容応力度設計規準 8 at F 235 (SS400, t ≤ 40) and
    // E 205000: √(E/F) = 29.5354, limits 0.53· = 15.65 (one edge), 1.6· = 47.26 (two edges),
    // 2.4· = 70.88 (a web in bending). M = wL²/8 = 10·4000²/8 = 20 kN·m, ft = 235/1.5 = 156.7.
    //   H-200×100×5.5×8 under N = 20 kN compression: flange (B/2)/t2 = 50/8 = 6.25, web
    //     (H − 2t2)/t1 = 184/5.5 = 33.45 against 47.26, compressed; A = 2·100·8 + 184·5.5 +
    //     (4 − π)·8² = 2666.94 mm², σc = 20000/2666.94 = 7.499; Zx = Ix/100 = 18056554/100 =
    //     180566 mm³, σb = 110.76; (σb − σc)/ft = (110.76 − 7.499)/156.67 = 0.659; ix = √(Ix/A) =
    //     82.28 mm; Iy = 2·8·100³/12 + 184·5.5³/12 + four fillets of (1 − π/4)·8² = 13.73 mm²
    //     about 2.75 + 1.79 mm off the web's middle, 1 333 333 + 2551 + 1130 = 1 337 014 mm⁴,
    //     iy = 22.39 mm (JIS: 2.24 cm), λ = 4000/22.39 = 178.6.
    //   □-300×300×4.5 under N = 100 kN tension: the walls in the plane of bending A/t = 300/4.5 =
    //     66.67 ≤ 70.88, those across it beyond 47.26, keeping 47.2567·4.5 = 212.7 mm and losing
    //     87.35 mm each: A = 4480.7 mm², Ix = 59 105 245 mm⁴, Zx = 394 035 mm³
    //     (tst_widththickness's working); σt = 100000/4480.7 = 22.32, σb = 20e6/394035 = 50.76; (σt
    //     + σb)/ft = 73.08/156.67 = 0.466, (σb − σt)/fb = 28.44/156.67 = 0.182 (fb = ft of a box).
    //   C-100×50×20×2.3, light gauge, no axial force: web H/t = 100/2.3 = 43.48 ≤ 70.88, flange
    //     A/t = 21.74 ≤ 47.26, lip C/t = 8.696 ≤ 15.65; its torsion, its web's crippling and the
    //     light-gauge rules are said not to be checked.
    void printsThePlatesAndTheAxialForce_data()
    {
        QTest::addColumn<BeamFile>("file");
        QTest::addColumn<QList<SheetRow>>("rows");
        QTest::addColumn<QStringList>("starts"); // lines that start so
        QTest::addColumn<QStringList>("notes");

        const QString plate = QStringLiteral("幅厚比");
        QTest::newRow("compressed H")
            << AxialBeam(QStringLiteral("H-200×100×5.5×8"), 20000)
            << QList<SheetRow> {{"幅厚比の縦弾性係数 E", "", "205000", "N/mm²"},
                   {plate, "フランジ: (B/2)/t2 = 50/8 = 6.25 ≤ 0.53√(E/F) = 15.65", "適合", ""},
                   {plate, "ウェブ: (H − 2t2)/t1 = 184/5.5 = 33.45 ≤ 1.6√(E/F) = 47.26", "適合",
                       ""},
                   {"軸力 N（圧縮を正）", "", "20", "kN"},
                   {"圧縮応力度 σc", "σc = |N| / A = |20×10³| / 2667", "7.499", "N/mm²"},
                   {"細長比 λ", "λ = max(lkx/ix, lky/iy) = max(4000/82.28, 4000/22.39)", "178.6",
                       ""},
                   {"圧縮と曲げ（引張側）の検定比", "(σb − σc)/ft = (110.8 − 7.499)/156.7", "0.659",
                       ""}}
            << QStringList {"圧縮と曲げの検定比σc/fc+σb/fb=7.499/", "細長比の検定比λ=max("}
            << QStringList {SheetLabel(SheetText::AxialInteraction),
                   Messages::WebCripplingNotChecked(), Messages::PlasticBracingNotChecked()};
        QTest::newRow("box in tension beyond its limit")
            << AxialBeam(QStringLiteral("□-300×300×4.5"), -100000)
            << QList<SheetRow> {{plate, "辺: A/t = 300/4.5 = 66.67 ≤ 2.4√(E/F) = 70.88", "適合",
                                    ""},
                   {plate,
                       "辺: B/t = 300/4.5 = 66.67 > 1.6√(E/F) = 47.26、有効幅 212.7 mm（87.35 mm "
                       "を除く）",
                       "超過", ""},
                   {"有効断面積 A", "", "44.81", "cm²"},
                   {"有効断面二次モーメント Ix", "", "5911", "cm⁴"},
                   {"有効断面係数 Zx", "", "394", "cm³"}, {"軸力 N（圧縮を正）", "", "-100", "kN"},
                   {"引張応力度 σt", "σt = |N| / A = |100×10³| / 4481", "22.32", "N/mm²"},
                   {"引張と曲げの検定比", "(σt + σb)/ft = (22.32 + 50.76)/156.7", "0.466", ""},
                   {"引張と曲げ（圧縮側）の検定比", "(σb − σt)/fb = (50.76 − 22.32)/156.7", "0.182",
                       ""}}
            << QStringList {}
            << QStringList {Messages::EffectiveSectionNote(),
                   SheetLabel(SheetText::AxialInteraction), Messages::WebCripplingNotChecked()};
        QTest::newRow("lip channel")
            << AxialBeam(QStringLiteral("C-100×50×20×2.3"), 0)
            << QList<SheetRow> {{plate, "ウェブ: H/t = 100/2.3 = 43.48 ≤ 2.4√(E/F) = 70.88", "適合",
                                    ""},
                   {plate, "フランジ: A/t = 50/2.3 = 21.74 ≤ 1.6√(E/F) = 47.26", "適合", ""},
                   {plate, "リップ: C/t = 20/2.3 = 8.696 ≤ 0.53√(E/F) = 15.65", "適合", ""}}
            << QStringList {}
            << QStringList {Messages::LightGaugeNotApplied(), Messages::TorsionNotChecked(),
                   Messages::WebCripplingNotChecked()};
    }

    void printsThePlatesAndTheAxialForce()
    {
        QFETCH(BeamFile, file);
        QFETCH(QList<SheetRow>, rows);
        QFETCH(QStringList, starts);
        QFETCH(QStringList, notes);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const CalculationRecord record = RecordOfBeamFile(file, std::nullopt);
        const BeamAnalysis analysis = AnalyseBeam(record, SettingsOfBeamFile(file));
        QVERIFY2(analysis.member.check.ok(), qPrintable(analysis.member.check.message));
        const CalculationSheet sheet
            = SheetContents(record, analysis, {}, QPicture(), std::nullopt, QDateTime(), {}, Sheet);
        QTemporaryDir dir;
        const QString path = dir.filePath("axial.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());
        const QStringList lines = Poppler::lines(path);
        for (const SheetRow &row : rows) {
            const qsizetype line = RowLine(lines, row);
            QVERIFY2(line >= 0, qPrintable(row.label + u' ' + row.value));
            QVERIFY2(Poppler::wordsFollow(lines, line, row.formula), qPrintable(row.formula));
        }
        for (const QString &start : starts)
            QVERIFY2(Poppler::hasLineStarting(lines, start), qPrintable(start));
        const QString all = lines.join(QString());
        for (const QString &note : notes)
            QVERIFY2(all.contains(Poppler::squeezed(note)), qPrintable(note));
        const bool axial = file.loading && !file.loading->axialLoads.empty();
        QCOMPARE(all.contains(Poppler::squeezed(SheetLabel(SheetText::AxialInteraction))), axial);
    }

    void writesTheUnitsChosen_data()
    {
        QTest::addColumn<UnitSystem>("system");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("formula"); // the working or the place beside the value
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        const UnitSystem si = UnitSystem::KilonewtonMetre;
        const UnitSystem us = UnitSystem::KipInch;
        // L = 3000 mm = 118.11 in
        QTest::newRow("SI span") << si << "スパン L"
                                 << ""
                                 << "3000"
                                 << "mm";
        QTest::newRow("US span") << us << "スパン L"
                                 << ""
                                 << "118.1"
                                 << "in";
        // E = 205000 N/mm² = 29733 ksi
        QTest::newRow("US modulus") << us << "縦弾性係数 E"
                                    << ""
                                    << "29730"
                                    << "ksi";
        // w = 10 N/mm = 10 kN/m = 0.6852 kip/ft
        QTest::newRow("SI load") << si << "荷重1 分布荷重 w"
                                 << "x = 0 → 3000 mm"
                                 << "10"
                                 << "kN/m";
        QTest::newRow("US load") << us << "荷重1 分布荷重 w"
                                 << "x = 0 → 118.1 in"
                                 << "0.6852"
                                 << "kip/ft";
        // R = w·L/2 = 15000 N = 15 kN = 3.372 kip
        QTest::newRow("SI reaction") << si << "支点1 反力 R（上向き正）"
                                     << "x = 0 mm"
                                     << "15"
                                     << "kN";
        QTest::newRow("US reaction") << us << "支点1 反力 R（上向き正）"
                                     << "x = 0 in"
                                     << "3.372"
                                     << "kip";
        // I = 1.81×10⁷ mm⁴ = 1810 cm⁴ = 43.49 in⁴, its mm⁴ in the working
        QTest::newRow("SI I") << si << "断面二次モーメント I"
                              << "I = 18100000 mm⁴"
                              << "1810"
                              << "cm⁴";
        QTest::newRow("US I") << us << "断面二次モーメント I"
                              << "I = 18100000 mm⁴"
                              << "43.49"
                              << "in⁴";
        // M = w·L²/8 = 10·3000²/8 = 11.25×10⁶ N·mm = 11.25 kN·m = 8.298 kip·ft at mid-span,
        // x = 1500 mm = 59.06 in
        QTest::newRow("SI moment") << si << "最大曲げモーメント Mmax"
                                   << "x = 1500 mm"
                                   << "11.25"
                                   << "kN·m";
        QTest::newRow("US moment") << us << "最大曲げモーメント Mmax"
                                   << "x = 59.06 in"
                                   << "8.298"
                                   << "kip·ft";
        // δ = 5·w·L⁴/(384·E·I) = 4.05×10¹⁵/1.424832×10¹⁵ = 2.842 mm = 0.1119 in
        QTest::newRow("SI deflection") << si << "最大たわみ Ymax"
                                       << "x = 1500 mm"
                                       << "2.842"
                                       << "mm";
        QTest::newRow("US deflection") << us << "最大たわみ Ymax"
                                       << "x = 59.06 in"
                                       << "0.1119"
                                       << "in";
        // Z = 181000 mm³ = 181 cm³ = 11.05 in³
        QTest::newRow("US Z") << us << "断面係数 Z"
                              << "Z = 181000 mm³"
                              << "11.05"
                              << "in³";
        // σ = M/Z = 11.25×10⁶ / 181000 = 62.15 N/mm² = 9.015 ksi: the working in N and mm,
        // kN·m put in with its power of ten; kip·ft is none of N·mm, so the working takes
        // M's N·mm and ends in N/mm²
        QTest::newRow("SI stress") << si << "最大曲げ応力 σmax"
                                   << "σmax = |Mmax| / Z = |11.25×10⁶| / 181000"
                                   << "62.15"
                                   << "N/mm²";
        QTest::newRow("US stress") << us << "最大曲げ応力 σmax"
                                   << "σmax = |Mmax| / Z = |11250000| / 181000 = 62.15 N/mm²"
                                   << "9.015"
                                   << "ksi";
        // F / σ = 235 / 62.15 = 3.781, both stresses in the unit of the rows: 34.08 / 9.015 ksi
        QTest::newRow("US safety factor") << us << "安全率"
                                          << "F / σmax = 34.08 / 9.015"
                                          << "3.781"
                                          << "";
        // the former engineering units, 1 kgf = 9.80665 N: L = 300 cm as typed; σ = 62.15 N/mm²
        // = 62.15 / 0.0980665 = 633.8 kgf/cm²; δa = 10 mm = 1 cm, its working in mm
        const UnitSystem kgf = UnitSystem::KilogramForceCentimetre;
        QTest::newRow("kgf span") << kgf << "スパン L"
                                  << ""
                                  << "300"
                                  << "cm";
        QTest::newRow("kgf stress") << kgf << "最大曲げ応力 σmax"
                                    << "σmax = |Mmax| / Z = |11250000| / 181000 = 62.15 N/mm²"
                                    << "633.8"
                                    << "kgf/cm²";
        QTest::newRow("kgf allowable deflection") << kgf << "許容たわみ δa"
                                                  << "δa = L / n = 3000 / 300 = 10 mm"
                                                  << "1"
                                                  << "cm";
        // δa = L/300 = 10 mm = 0.3937 in
        QTest::newRow("US allowable deflection") << us << "許容たわみ δa"
                                                 << "δa = L / n = 3000 / 300 = 10 mm"
                                                 << "0.3937"
                                                 << "in";
    }

    void writesTheUnitsChosen()
    {
        QFETCH(UnitSystem, system);
        QFETCH(QString, label);
        QFETCH(QString, formula);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        const std::optional<SheetRow> row
            = RowLabelled(KnownBeamSheet(UnitsOfSystem(system)), label);
        QVERIFY(row);
        QCOMPARE(row->formula, formula);
        QCOMPARE(row->value, value);
        QCOMPARE(row->unit, unit);
    }

    // The sheet in US customary units as printed: each value with its unit's symbol, and the
    // note that says the workings stay in N and mm (see writesTheUnitsChosen for the values).
    void printsTheUnitsChosen()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QTemporaryDir dir;
        const QString path = dir.filePath("us.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, KnownBeamSheet(UnitsOfSystem(UnitSystem::KipInch))),
            QString());
        const QStringList lines = Poppler::lines(path);
        for (const QString &start :
            {QStringLiteral("設計条件支持条件:x=0inピン、x=118.1inローラー"),
                QStringLiteral("スパンL118.1in"),
                QStringLiteral("最大曲げモーメントMmaxx=59.06in8.298kip·ft"),
                QStringLiteral("断面二次モーメントII=18100000mm⁴43.49in⁴"),
                Poppler::squeezed(SheetLabel(SheetText::WorkedInCore))})
            QVERIFY2(Poppler::hasLineStarting(lines, start),
                qPrintable(start + u'\n' + lines.join(u'\n')));
    }

    // A sheet built in English has the English texts as its title, headings and labels, and
    // the Japanese again once Japanese is in use.
    void writesTheLanguageInUse()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QVERIFY(UseLanguage(Language::English));
        const CalculationSheet english = KnownBeamSheet(Sheet);
        QVERIFY(UseLanguage(Language::Japanese));
        QTemporaryDir dir;
        const QString path = dir.filePath("english.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, english), QString());
        const QStringList lines = Poppler::lines(path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("Beamdeflectioncalculation"));
        for (const char *start :
            {"1Designdata", "2Supportsandloads", "3Reactions", "4Sectionproperties",
                "5Deflectionandinternalforces", "6Stressesandverdict", "SpanL3000mm",
                "ReactionR1(upward+)x=0mm15kN", "Max.bendingmomentMmaxx=1500mm11.25kN·m",
                "SecondmomentofareaII=18100000mm⁴1810cm⁴"})
            QVERIFY2(Poppler::hasLineStarting(lines, QString::fromUtf8(start)),
                qPrintable(QString::fromUtf8(start) + u'\n' + lines.join(u'\n')));
        QCOMPARE(KnownBeamSheet(Sheet).sections.first().heading, QStringLiteral("1 条件"));
    }

    // The run's loads taken by case, every one a bare force in G as the analysis window takes
    // them, leave the sheet of the run as it was.
    void keepsTheSheetOfABeamWithoutCases()
    {
        const CalculationRecord run = *CalculateWorkedCase().record;
        CalculationRecord cased = run;
        cased.loading = LoadingOfRecord(run);
        cased.loading->loads.back().selfWeight = true;
        const auto contents = [](const CalculationRecord &record) {
            QStringList texts;
            const CalculationSheet sheet = SheetContents(record, AnalyseBeam(record, {}), {},
                QPicture(), std::nullopt, QDateTime(), {}, Sheet);
            for (const SheetSection &section : sheet.sections) {
                texts << section.heading << section.notes;
                for (const SheetRow &row : section.rows)
                    texts << row.label + row.formula + row.value + row.unit;
            }
            return texts << sheet.title << sheet.loadTerm;
        };
        const QStringList sheet = contents(run);
        QVERIFY(sheet.contains(QStringLiteral("1 条件")));
        QCOMPARE(contents(cased), sheet);
    }

    void keepsTheCasesOfABeamItCannotCheck_data()
    {
        QTest::addColumn<BeamFile>("file");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<QStringList>("checks"); // the headings after the table of combinations

        // a pin alone holds nothing against turning: no combination is solved
        BeamFile moving = TwoSpanFloorBeam();
        moving.beam.supports = {Pin(0)};
        QTest::newRow("beam not solved") << moving << false << QStringList {"8 応力と判定"};
        // no F: the combination of the largest ratio against the material's strength
        BeamFile aluminium = TwoSpanFloorBeam();
        aluminium.material = QStringLiteral("超々ジュラルミンA7075");
        QTest::newRow("material without F")
            << aluminium << true << QStringList {"8 応力と判定 短期（積雪）", "9 結論"};
    }

    // A beam by load case that cannot be checked by its allowable stresses still has its cases
    // and loads set out, and says why the rest is not there.
    void keepsTheCasesOfABeamItCannotCheck()
    {
        QFETCH(BeamFile, file);
        QFETCH(bool, solved);
        QFETCH(QStringList, checks);
        const CalculationRecord record = RecordOfBeamFile(file, std::nullopt);
        const CalculationSheet sheet
            = SheetContents(record, AnalyseBeam(record, SettingsOfBeamFile(file)), {}, QPicture(),
                std::nullopt, QDateTime(), {}, Sheet);
        QCOMPARE(sheet.title, CalculationSheetTitle());
        QStringList headings;
        for (const SheetSection &section : sheet.sections)
            headings << section.heading;
        QCOMPARE(headings,
            QStringList({"1 条件", "2 支点と荷重", "3 荷重表", "4 反力", "5 断面",
                "6 たわみと断面力", "7 荷重の組合せ"})
                + checks);
        // the four loads under their three cases
        QCOMPARE(sheet.sections[2].rows.size(), 7);
        const SheetSection &table = sheet.sections[6];
        if (!solved) {
            QVERIFY(table.rows.isEmpty());
            QCOMPARE(table.notes, sheet.sections[3].notes); // the reactions' reason
            QVERIFY(!table.notes.isEmpty());
        } else {
            // σb against the guaranteed strength, over the middle support
            QVERIFY(std::ranges::any_of(table.rows, [](const SheetRow &row) {
                return row.label == QStringLiteral("負の曲げ（材料強度）の検定比")
                    && row.formula.startsWith(QStringLiteral("σb / F = "));
            }));
            QVERIFY(sheet.sections.last().notes.first().contains(
                QStringLiteral("短期（積雪）荷重時の負の曲げ（材料強度）の")));
        }
    }

    void statesThePatternLoading_data()
    {
        QTest::addColumn<CalculationRecord>("record");
        QTest::addColumn<QString>("cases"); // the long-term combination's, in the table
        QTest::addColumn<QString>("note");

        const CalculationRecord floor = RecordOfBeamFile(TwoSpanFloorBeam(), std::nullopt);
        QTest::newRow("not asked for")
            << floor << QStringLiteral("G + P") << QStringLiteral("交互荷重は考慮していない。");
        // P on each of the two spans or not, in each combination with P
        CalculationRecord patterned = floor;
        patterned.loading->pattern = true;
        QTest::newRow("two spans") << patterned << QStringLiteral("G + P（交互荷重 2 区間）")
                                   << QStringLiteral("交互荷重として、積載荷重を区間ごとに載せる・"
                                                     "載せないの各通りのうち、各位置で最も不利なも"
                                                     "のを示す。");
        // P on one span more than pattern loading takes
        CalculationRecord many = patterned;
        const int spans = MostPatternStretches + 1;
        std::vector<BeamSupport> pins;
        for (int i = 0; i <= spans; ++i)
            pins.push_back(Pin(1000 * i));
        many.loading->loads
            = {{DistributedLoad {0, 1000.0 * spans, 5, 5}, QStringLiteral("P"), false}};
        many.beam = LoadedBeam({1000.0 * spans, 205000, many.beam.I, pins, {}}, *many.loading);
        QTest::newRow("too many spans")
            << many << QStringLiteral("G + P")
            << Messages::TooManyPatterns().arg(spans).arg(MostPatternStretches)
                + QStringLiteral("。交互荷重は考慮していない。");
    }

    // Whether the live loads were patterned, and why not where they were asked to be.
    void statesThePatternLoading()
    {
        QFETCH(CalculationRecord, record);
        QFETCH(QString, cases);
        QFETCH(QString, note);
        const CalculationSheet sheet = SheetContents(
            record, AnalyseBeam(record, {}), {}, QPicture(), std::nullopt, QDateTime(), {}, Sheet);
        const auto table
            = std::find_if(sheet.sections.begin(), sheet.sections.end(), [](const SheetSection &s) {
                  return s.heading.endsWith(QStringLiteral(" 荷重の組合せ"));
              });
        QVERIFY(table != sheet.sections.end());
        QCOMPARE(table->rows.first().label, QStringLiteral("長期"));
        QCOMPARE(table->rows.first().formula, cases);
        QVERIFY2(table->notes.contains(note), qPrintable(table->notes.join(u'\n')));
    }

    // Only numbers in exponent form change, whatever stands around them.
    void writesPowersOfTen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");

        QTest::newRow("density") << "7.9E-06"
                                 << "7.9×10⁻⁶";
        QTest::newRow("large, negative") << "-1.5E+16"
                                         << "-1.5×10¹⁶";
        QTest::newRow("whole mantissa") << "1E-05"
                                        << "1×10⁻⁵";
        QTest::newRow("in a working") << "S = A × L × ρ = 600 × 1000 × 7.9E-06"
                                      << "S = A × L × ρ = 600 × 1000 × 7.9×10⁻⁶";
        QTest::newRow("two") << "3E+20 / 2.5E-120"
                             << "3×10²⁰ / 2.5×10⁻¹²⁰";
        QTest::newRow("plain") << "0.0001 × E × I"
                               << "0.0001 × E × I";
        QTest::newRow("symbols") << "π² × E × Imin / Lk²"
                                 << "π² × E × Imin / Lk²";
    }

    void writesPowersOfTen()
    {
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        QCOMPARE(SheetNumberText(text), sheet);
    }

    void embedsTheJapaneseFont()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, WorkedSheet()), QString());

        // name type encoding emb sub uni object ID; the name may hold spaces, the rest do not
        const QStringList lines = Poppler::run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 2);
        bool japanese = false;
        for (const QString &line : lines.mid(2)) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 6 && columns[columns.size() - 5] == "yes", qPrintable(line));
            japanese = japanese || columns[0].endsWith("IPAPGothic");
        }
        QVERIFY2(japanese, qPrintable(lines.join(u'\n')));
    }

    void keepsEverythingInsideThePage_data()
    {
        QTest::addColumn<QPageSize>("size");

        QTest::newRow("A4") << QPageSize(QPageSize::A4);
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
    }

    void keepsEverythingInsideThePage()
    {
        QFETCH(QPageSize, size);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const QPageLayout layout = CalculationSheetLayout(size);
        for (int extraRows = 0; extraRows < 6; ++extraRows) {
            QTemporaryDir dir;
            const QString path = dir.filePath("long.pdf");
            const CalculationSheet sheet = LongSheet(extraRows);
            {
                QPdfWriter writer(path);
                QCOMPARE(PaintCalculationSheet(writer, layout, sheet), QString());
            }
            VerifyPages(path, layout, sheet);
            if (QTest::currentTestFailed()) {
                qWarning("with %d more rows", extraRows);
                return;
            }
        }
    }

    void keepsTheCalculationUnderALongTitle_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("cut"); // whether the title block cannot hold it

        QTest::newRow("60 characters, a real project's name")
            << QStringLiteral("○○市立第三中学校校舎改築工事（第Ⅱ期）に伴う屋上設備架台設置工事"
                              "のうち北棟渡り廊下上部鉄骨小梁の構造検討書その２追補版")
            << false;
        QTest::newRow("3,000 characters")
            << QStringLiteral("第三工区 屋上架台 ").repeated(300) << true;
        QTest::newRow("100,000 characters without a space") << QString(100000, u'a') << true;
    }

    // However long 件名 is, the sheet holds every section and row on about the pages of a short
    // one; the header and the footer keep to their line, clear of the body, 部材符号 whole; the
    // title block shows 件名 whole in its two lines, or cut with "…" and says so.
    void keepsTheCalculationUnderALongTitle()
    {
        QFETCH(QString, subject);
        QFETCH(bool, cut);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QTemporaryDir dir;
        const QString shortTitle = dir.filePath("short.pdf");
        QCOMPARE(WriteCalculationSheetPdf(shortTitle, WorkedSheet()), QString());
        CalculationSheet sheet = WorkedSheet();
        sheet.titleBlock.subject = subject;
        const QString path = dir.filePath("long.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());

        const QList<Poppler::PageWords> pages = Poppler::words(path);
        QVERIFY2(std::abs(pages.size() - Poppler::words(shortTitle).size()) <= 1,
            qPrintable(QString::number(pages.size())));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const Poppler::PageWords &page = pages[i];
            const QString overlapping = Poppler::overlappingWords(page);
            QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping));
            const QList<Poppler::Word> footer = FooterWords(page);
            const QString pageNumber = QStringLiteral("B1%1/%2").arg(i + 1).arg(pages.size());
            QVERIFY2(
                Poppler::squeezed(Joined(footer)).endsWith(pageNumber), qPrintable(Joined(footer)));
            const QList<Poppler::Word> header = i > 0 ? HeaderWords(page) : QList<Poppler::Word>();
            if (i > 0) {
                const QString running = Poppler::squeezed(Joined(header));
                QVERIFY2(running.startsWith(sheet.title) && running.endsWith(QStringLiteral("B1")),
                    qPrintable(running));
            }
            for (const Poppler::Word &word : page.words) {
                if (footer.contains(word) || header.contains(word))
                    continue;
                QVERIFY2(word.box.bottom() < footer[0].box.top(), qPrintable(word.text));
                if (!header.isEmpty())
                    QVERIFY2(word.box.top() > header[0].box.bottom(), qPrintable(word.text));
            }
        }

        const QStringList lines = Poppler::lines(path);
        for (const SheetSection &section : sheet.sections) {
            QVERIFY2(
                lines.contains(Poppler::squeezed(section.heading)), qPrintable(section.heading));
            for (const SheetRow &row : section.rows)
                QVERIFY2(RowLine(lines, row) >= 0, qPrintable(row.label));
        }

        // 件名 in its box beside 部材符号, on a second line when it needs one
        const QStringList block = TitleBlockLines(path);
        const qsizetype box = std::find_if(block.begin(), block.end(), [](const QString &line) {
            return line.startsWith("件名");
        }) - block.begin();
        QVERIFY(box + 1 < block.size());
        QVERIFY2(block[box].endsWith("部材符号B1"), qPrintable(block[box]));
        const QString shown = block[box].mid(2).chopped(6)
            + (block[box + 1].startsWith("設計条件") ? QString() : block[box + 1]);
        if (cut) {
            QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
            QVERIFY2(Poppler::squeezed(subject).startsWith(shown.chopped(1)), qPrintable(shown));
            QVERIFY2(lines.contains(Poppler::squeezed(Messages::SheetTitleShortened().arg("件名"))),
                qPrintable(block.join(u'\n')));
        } else {
            QCOMPARE(shown, subject);
            QVERIFY(!Poppler::hasLineStarting(lines, ShortenedNote()));
        }
    }

    // A4 is 595 pt wide; less its margins of 20 and 15 mm in whole points, 57 and 43, its text
    // is 495 pt = 174.625 mm wide. A full-width character of 9 pt is 9 / 72 × 25.4 = 3.175 mm,
    // and a box loses 2 × 1.2 mm to its padding. 件名: 174.625 − 2 × 22 − 30 − 2.4 = 98.225 mm,
    // / 3.175 = 30.9, so 30 to a line, 60 in two. 部材符号: 27.6 / 3.175 = 8.7, 16 in two lines
    // of 8. 用途: 174.625 − 22 − 2.4 = 150.225 mm, / 3.175 = 47.3, a line of 47 less "用途: ",
    // 43. The signature boxes and 作成日: 25.6 / 3.175 = 8.06, 16 in two lines of 8.
    void fieldsOfTheirLengthFitTheirBoxes_data()
    {
        QTest::addColumn<int>("extra"); // characters over each field's length
        QTest::addColumn<QString>("cut"); // the boxes the note names

        QTest::newRow("each as long as it may be") << 0 << QString();
        // 用途's second line is still inside 設計条件's three
        QTest::newRow("each a character longer")
            << 1 << QStringLiteral("件名・部材符号・作成日・設計者・照査者・承認者");
    }

    void fieldsOfTheirLengthFitTheirBoxes()
    {
        QFETCH(int, extra);
        QFETCH(QString, cut);
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const std::pair<QString TitleBlock::*, qsizetype> lengths[] {{&TitleBlock::subject, 60},
            {&TitleBlock::memberMark, 16}, {&TitleBlock::use, 43}, {&TitleBlock::designer, 16},
            {&TitleBlock::checker, 16}, {&TitleBlock::approver, 16}, {&TitleBlock::date, 16}};
        CalculationSheet sheet = WorkedSheet();
        qsizetype typed = 0;
        for (const auto &[field, length] : lengths) {
            QCOMPARE(TitleBlockFieldLength(field), length);
            sheet.titleBlock.*field = QString(length + extra, u'漢');
            typed += length + extra;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("full.pdf");
        QCOMPARE(WriteCalculationSheetPdf(path, sheet), QString());

        const QString block = TitleBlockLines(path).join(QString());
        const QStringList lines = Poppler::lines(path);
        if (cut.isEmpty()) {
            QCOMPARE(block.count(u'漢'), typed);
            QVERIFY2(!block.contains(QStringLiteral("…")), qPrintable(block));
            QVERIFY(!Poppler::hasLineStarting(lines, ShortenedNote()));
        } else {
            QVERIFY(block.count(u'漢') < typed);
            QVERIFY2(lines.contains(Poppler::squeezed(Messages::SheetTitleShortened().arg(cut))),
                qPrintable(block));
        }
    }

    void refusesASheetThatLosesItsCalculation_data()
    {
        QTest::addColumn<CalculationSheet>("sheet");
        QTest::addColumn<QPageSize>("size");
        QTest::addColumn<QString>("reason");

        // 20000 / 53 = 378 lines of 53 full-width characters across 170.6 mm, where the
        // 297 − 27 − 6 = 264 mm of an A4 page's body hold 264 / 3.4 = 77 lines of 9 pt
        CalculationSheet tall = WorkedSheet();
        tall.sections[1].notes = {QString(20000, u'長')};
        QTest::newRow("a note taller than a page")
            << tall << QPageSize(QPageSize::A4) << Messages::SheetPartTooTall().arg("2 断面");
        // a formula of one word without spaces, which every line lays out to its end
        CalculationSheet wide = WorkedSheet();
        wide.sections[2].rows[0].formula = QString(100000, u'9');
        QTest::newRow("a formula of 100,000 digits")
            << wide << QPageSize(QPageSize::A4) << Messages::SheetPartTooTall().arg("3 たわみ");
        // 45 − 15 − 12 = 18 mm between the margins; the header takes a line of 8 pt (3.0 mm)
        // and 5 mm, the footer a line and 3 mm, leaving 18 − 14 = 4 mm, less than a row's line
        // of 9 pt (3.4 mm) and 2 mm
        QTest::newRow("a page lower than a row")
            << WorkedSheet() << QPageSize(QSizeF(100, 45), QPageSize::Millimeter)
            << Messages::SheetNoRoom();
    }

    // A sheet that would lose a part of its calculation paints nothing and says why.
    void refusesASheetThatLosesItsCalculation()
    {
        QFETCH(CalculationSheet, sheet);
        QFETCH(QPageSize, size);
        QFETCH(QString, reason);
        QBuffer pdf;
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        {
            QPdfWriter writer(&pdf);
            QCOMPARE(PaintCalculationSheet(writer, CalculationSheetLayout(size), sheet), reason);
        }
        QCOMPARE(pdf.size(), 0);
        if (size == QPageSize(QPageSize::A4)) {
            // nor is it written, and an earlier sheet stays
            QTemporaryDir dir;
            const QString path = dir.filePath("beam1.pdf");
            WriteAll(path, "%PDF-1.4 earlier sheet");
            QCOMPARE(WriteCalculationSheetPdf(path, sheet), reason);
            QCOMPARE(ReadAll(path), "%PDF-1.4 earlier sheet");
        }
    }

    void keepsTheEarlierFileWhenWritingFails_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<double>("cut"); // where the size limit falls, as a share of the sheet
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing folder")
            << Failure::MissingFolder << 0.0 << Messages::FolderMissing();
        QTest::newRow("read-only folder")
            << Failure::ReadOnlyFolder << 0.0 << Messages::PermissionDenied();
        // Early the limit stops a flush of the file's buffer; later, one large write of the
        // embedded font part-way, which the file engine reports as a short count only.
        for (const double cut : {0.02, 0.25, 0.5, 0.75, 0.99})
            QTest::addRow("file size limit at %g", cut)
                << Failure::FileSizeLimit << cut << Messages::FileSizeLimitReached();
    }

    void keepsTheEarlierFileWhenWritingFails()
    {
        QFETCH(Failure, failure);
        QFETCH(double, cut);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        const QString folder
            = failure == Failure::MissingFolder ? dir.filePath("missing") : dir.path();
        const QString path = folder + "/beam1.pdf";
        const QByteArray earlier = "%PDF-1.4 earlier sheet";
        if (failure != Failure::MissingFolder)
            WriteAll(path, earlier);
        qint64 sheetSize = 0;
        if (failure == Failure::FileSizeLimit) {
            QTemporaryDir whole;
            QCOMPARE(
                WriteCalculationSheetPdf(whole.filePath("whole.pdf"), WorkedSheet()), QString());
            sheetSize = QFileInfo(whole.filePath("whole.pdf")).size();
        }

        QString error;
        if (failure == Failure::FileSizeLimit) {
            const FileSizeLimit limit(rlim_t(cut * double(sheetSize)));
            QVERIFY(limit.isSet());
            error = WriteCalculationSheetPdf(path, WorkedSheet());
        } else {
            if (failure == Failure::ReadOnlyFolder)
                QFile::setPermissions(folder, ReadAndEnterOnly);
            std::optional<Unprivileged> unprivileged;
            if (failure == Failure::ReadOnlyFolder)
                unprivileged.emplace();
            error = WriteCalculationSheetPdf(path, WorkedSheet());
            unprivileged.reset();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        QCOMPARE(error, reason);
        if (failure == Failure::MissingFolder) {
            QVERIFY(!QFile::exists(folder));
        } else {
            QCOMPARE(ReadAll(path), earlier);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"beam1.pdf"});
        }
    }

    // A FIFO named like a sheet stays what it is: the save would put a regular file in its place.
    void refusesToReplaceAFifo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.pdf");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QCOMPARE(WriteCalculationSheetPdf(path, WorkedSheet()), Messages::NotRegularFile());
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestCalculationSheet)
#include "tst_calculationsheet.moc"
