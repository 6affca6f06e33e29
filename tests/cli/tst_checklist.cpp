#include "core/messages.h"
#include "io/beamfile.h"
#include "tests/common/poppler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// `sorvek --check-list`, run as the built program. Every beam is of H-300×150×6.5×9 (JIS G 3192:
// A 46.78 cm², Ix 7210 cm⁴, Zx 481 cm³, 36.7 kg/m) in 建築構造用SN400B (E 205000 N/mm², F 235
// N/mm²), braced every 500 mm: lb·h/Af = 500·300/(150·9) = 111, 89000/111 = 801 > ft, so
// fb = ft = F/1.5 = 156.67 N/mm² long-term (鋼構造許容応力度設計規準 5.1). The loads are G
// alone, so the one combination is 長期.

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Sorvek(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("SORVEK_LANGUAGE"), QStringLiteral("ja"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SORVEK_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput(), process.readAllStandardError()};
}

enum class Encoding { Utf8, Utf8Bom, Cp932 };

QByteArray Bytes(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case Encoding::Cp932:
        break;
    }
    QStringEncoder encoder("CP932");
    return encoder.encode(text);
}

QString Decoded(const QByteArray &bytes, Encoding encoding)
{
    if (encoding != Encoding::Cp932)
        return QString::fromUtf8(encoding == Encoding::Utf8Bom ? bytes.mid(3) : bytes);
    QStringDecoder decoder("CP932");
    return decoder.decode(bytes);
}

QString Written(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool Near(double value, double expected)
{
    return std::abs(value - expected) <= 0.01 * std::abs(expected);
}

// Columns in an order of their own, English and Japanese headers mixed, with 10 kN/m of G.
const QString FiveBeams
    = QStringLiteral("mark,材質,支持,spans,section,線荷重,lb,自重\r\n"
                     "B1,建築構造用SN400B,単純,6000,H-300×150×6.5×9,10,500,無\r\n"
                     "B2,建築構造用SN400B,片持,3000,H-300×150×6.5×9,10,500,無\r\n"
                     "B3,建築構造用SN400B,両端固定,6000,H-300×150×6.5×9,10,500,無\r\n"
                     "B4,建築構造用SN400B,一端固定,6000,H-300×150×6.5×9,10,500,無\r\n"
                     "B5,建築構造用SN400B,,6000+6000,H-300×150×6.5×9,10,500,無\r\n");

struct Expected {
    const char *mark;
    const char *support;
    double bending;
    double deflection; // δ/l
    int supports;
};

// w = 10 N/mm, EI = 205000 · 7210e4 = 1.47805e13 N·mm², Z = 481e3 mm³, σ/156.67:
// B1 simple, L 6000: M = wL²/8 = 45e6 N·mm, σ 93.56, 0.597; δ = 5wL⁴/384EI = 11.42 mm, 1.903e-3.
// B2 cantilever, L 3000: M = wL²/2 = 45e6, 0.597; δ = wL⁴/8EI = 6.850 mm, 2.283e-3.
// B3 fixed both ends, L 6000: M = wL²/12 = 30e6, σ 62.37, 0.398; δ = wL⁴/384EI = 2.283 mm,
//    3.806e-4.
// B4 fixed and pinned, L 6000: M = wL²/8 = 45e6 at the fixed end, 0.597; δ = 0.0054161·wL⁴/EI
//    = 4.749 mm, 7.915e-4.
// B5 two spans of 6000: M = wL²/8 = 45e6 over the middle support, 0.597; each span deflects as
//    a propped span, 4.749 mm, 7.915e-4.
const Expected FiveExpected[] {
    {"B1", "単純", 0.597, 1.903e-3, 2},
    {"B2", "片持", 0.597, 2.283e-3, 1},
    {"B3", "両端固定", 0.398, 3.806e-4, 2},
    {"B4", "一端固定", 0.597, 7.915e-4, 2},
    {"B5", "単純", 0.597, 7.915e-4, 3},
};

// A sheet's lines without what differs between a beam's sheet alone and in a list's document:
// the footer of the mark and the page count, and the mark at the end of the title block's line
// and of the header.
QStringList Comparable(const QStringList &lines, const QString &mark)
{
    const QRegularExpression footer(
        QStringLiteral("^%1\\d+/\\d+$").arg(QRegularExpression::escape(mark)));
    QStringList kept;
    for (QString line : lines) {
        if (line.contains(footer))
            continue;
        if (line.endsWith(mark))
            line.chop(mark.size());
        kept.append(line);
    }
    return kept;
}

} // namespace

Q_DECLARE_METATYPE(Encoding)

class TestCheckList : public QObject {
    Q_OBJECT

private slots:
    void fiveSupports_data()
    {
        QTest::addColumn<Encoding>("encoding");
        QTest::newRow("UTF-8") << Encoding::Utf8;
        QTest::newRow("UTF-8 with a BOM") << Encoding::Utf8Bom;
        QTest::newRow("CP932") << Encoding::Cp932;
    }

    // The same list in each encoding gives the same ratios, its summary in that encoding and
    // beam files that read back as the beams checked.
    void fiveSupports()
    {
        QFETCH(Encoding, encoding);
        QTemporaryDir folder;
        const QString list = Written(folder, Bytes(FiveBeams, encoding));
        const QString summary = folder.filePath(QStringLiteral("summary.csv"));
        const QString beams = folder.filePath(QStringLiteral("beams"));
        const Run run = Sorvek({"--check-list", list, "--summary", summary, "--beams", beams});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
        QCOMPARE(rows.size(), 5);

        QFile summaryFile(summary);
        QVERIFY(summaryFile.open(QIODevice::ReadOnly));
        const QByteArray summaryBytes = summaryFile.readAll();
        QCOMPARE(summaryBytes.startsWith("\xEF\xBB\xBF"), encoding == Encoding::Utf8Bom);
        const QStringList lines = Decoded(summaryBytes, encoding).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(),
            QStringLiteral(
                "\"符号\",\"断面\",\"支持\",\"スパン\",\"支配組合せ\",\"曲げ\",\"せん断\","
                "\"たわみ\",\"判定\""));

        for (int i = 0; i < 5; ++i) {
            const Expected &e = FiveExpected[i];
            const QJsonObject row = rows[i].toObject();
            QCOMPARE(row["mark"].toString(), QString::fromUtf8(e.mark));
            QCOMPARE(row["section"].toString(), QStringLiteral("H-300×150×6.5×9"));
            QCOMPARE(row["governing"].toString(), QStringLiteral("長期"));
            QVERIFY2(Near(row["ratio_bending"].toDouble(), e.bending), e.mark);
            QVERIFY2(Near(row["deflection_ratio"].toDouble(), e.deflection), e.mark);
            QVERIFY(row["ratio"].toDouble() >= row["ratio_bending"].toDouble());
            QCOMPARE(row["verdict_ok"].toBool(), true);

            // "B1","H-300×150×6.5×9","単純","6000","長期","0.60","…","1/525","OK"
            const QStringList cells = lines[i + 1].split(u',');
            QCOMPARE(cells.size(), 9);
            QCOMPARE(cells[0], u'"' + QString::fromUtf8(e.mark) + u'"');
            QCOMPARE(cells[2], u'"' + QString::fromUtf8(e.support) + u'"');
            QCOMPARE(cells[5], QStringLiteral("\"%1\"").arg(e.bending, 0, 'f', 2));
            const QRegularExpressionMatch n
                = QRegularExpression(QStringLiteral("^\"1/(\\d+)\"$")).match(cells[7]);
            QVERIFY2(n.hasMatch(), qPrintable(cells[7]));
            QVERIFY(Near(n.captured(1).toDouble(), 1 / e.deflection));
            QCOMPARE(cells[8], QStringLiteral("\"OK\""));

            const DecodedBeamFile reopened
                = LoadBeamFile(QDir(beams).filePath(QString::fromUtf8(e.mark) + ".sorvek"));
            QCOMPARE(reopened.error, QString());
            QCOMPARE(reopened.file.section, QStringLiteral("H-300×150×6.5×9"));
            QCOMPARE(reopened.file.material, QStringLiteral("建築構造用SN400B"));
            QCOMPARE(int(reopened.file.beam.supports.size()), e.supports);
            QVERIFY(reopened.file.check && reopened.file.check->lb == 500.0);
        }
    }

    // The lightest narrow H of a simple span of 6000 mm under 10 kN/m of G with its own weight,
    // braced every 500 mm (fb = ft as above): H-298×149×5.5×8 (Ix 6320 cm⁴, Zx 424 cm³, 32.0
    // kg/m): w = 10.314 N/mm, M = wL²/8 = 46.41 kN·m, σ = 109.5 N/mm², 0.699. The lighter
    // H-250×125×6×9 (Ix 3960 cm⁴) deflects 5wL⁴/384EI = 21.38 mm > 20 mm and fails.
    void automatic()
    {
        QTemporaryDir folder;
        const QString list = Written(folder,
            QStringLiteral("符号,スパン,断面,材質,線荷重,横補剛\n"
                           "G1,6000,自動:h-narrow,建築構造用SN400B,10,500\n")
                .toUtf8());
        const Run run = Sorvek({"--check-list", list});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject row = QJsonDocument::fromJson(run.out).array().first().toObject();
        QCOMPARE(row["section"].toString(), QStringLiteral("H-298×149×5.5×8"));
        QVERIFY(Near(row["ratio_bending"].toDouble(), 0.699));
        QCOMPARE(row["verdict_ok"].toBool(), true);
    }

    // One PDF: the 検定比一覧 on its first page, the ratios of B1 and B2 as worked out above with
    // the shear of each, V = 30 kN (wL/2 of 6000 mm, wL of 3000 mm), τ = V/((h − 2t₂)·t₁) =
    // 30000/(282·6.5) = 16.37 N/mm², fs = F/(1.5√3) = 90.45, 0.18, and the 1/n of δ/l: 1/525 and
    // 1/438. B3 carries 1000 kN/m, which no narrow H takes: its reason stands in the table and
    // it has no sheet. Then the sheets of B1 and B2, each the one `sorvek --sheet` writes of the
    // beam's own file but with the mark as its 部材符号, the pages counted over the whole.
    void sheets()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        QTemporaryDir folder;
        const QString list = Written(folder,
            QStringLiteral("符号,支持,スパン,断面,材質,線荷重,横補剛,自重\n"
                           "B1,単純,6000,H-300×150×6.5×9,建築構造用SN400B,10,500,無\n"
                           "B2,片持,3000,H-300×150×6.5×9,建築構造用SN400B,10,500,無\n"
                           "B3,単純,6000,自動:h-narrow,建築構造用SN400B,1000,500,無\n")
                .toUtf8());
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        const QString beams = folder.filePath(QStringLiteral("beams"));
        const Run run = Sorvek({"--check-list", list, "--sheets", pdf, "--beams", beams});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out).array().size(), 3);

        const QList<QStringList> pages = Poppler::pageLines(pdf);
        QVERIFY(pages.size() >= 3);
        const QStringList &table = pages.first();
        QVERIFY(table.contains(QStringLiteral("検定比一覧")));
        for (const QString &row :
            {QStringLiteral("符号断面支持スパン支配組合せ曲げせん断たわみ判定"),
                QStringLiteral("B1H-300×150×6.5×9単純6000長期0.600.181/525OK"),
                QStringLiteral("B2H-300×150×6.5×9片持3000長期0.600.181/438OK"),
                QStringLiteral("B3単純6000") + Messages::SelectionNonePasses(),
                Poppler::squeezed(Messages::ListSheetUnjudged())})
            QVERIFY2(table.contains(row), qPrintable(table.join(u'\n')));

        // every page numbered over the whole document, the footer's mark before the number
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QRegularExpression number(
                QStringLiteral("^(B\\d)?%1/%2$").arg(i + 1).arg(pages.size()));
            QVERIFY2(!pages[i].filter(number).isEmpty(), qPrintable(pages[i].join(u'\n')));
        }

        // each sheet's first page is the one with its title block, 部材符号 and the mark
        QList<qsizetype> firsts;
        for (qsizetype i = 1; i < pages.size(); ++i) {
            if (Poppler::hasLineStarting(pages[i], QStringLiteral("件名")))
                firsts.append(i);
        }
        QCOMPARE(firsts.size(), 2);
        QCOMPARE(firsts.first(), 1);
        for (qsizetype s = 0; s < 2; ++s) {
            const QString mark = QStringLiteral("B%1").arg(s + 1);
            QVERIFY2(
                Poppler::hasLineStarting(pages[firsts[s]], QStringLiteral("件名部材符号") + mark),
                qPrintable(pages[firsts[s]].join(u'\n')));
            const QString alone = folder.filePath(mark + QStringLiteral(".pdf"));
            QCOMPARE(
                Sorvek({"--sheet", QDir(beams).filePath(mark + ".sorvek"), alone}).exitCode, 0);
            const QList<QStringList> own = Poppler::pageLines(alone);
            const qsizetype end = s == 0 ? firsts[1] : pages.size();
            QCOMPARE(end - firsts[s], own.size());
            for (qsizetype p = 0; p < own.size(); ++p)
                QCOMPARE(Comparable(pages[firsts[s] + p], mark), Comparable(own[p], QString()));
        }
    }

    // A table longer than a page has its headings atop every page it fills, each row once; 70
    // beams under 1000 kN/m, which no narrow H takes, so no beam has a sheet.
    void sheetsOfALongTable()
    {
        QVERIFY2(Poppler::available(), Poppler::Missing);
        constexpr int Beams = 70;
        QString text = QStringLiteral("符号,支持,スパン,断面,材質,線荷重,横補剛\n");
        for (int i = 1; i <= Beams; ++i)
            text
                += QStringLiteral("N%1,単純,6000,自動:h-narrow,建築構造用SN400B,1000,500\n").arg(i);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        QCOMPARE(
            Sorvek({"--check-list", Written(folder, text.toUtf8()), "--sheets", pdf}).exitCode, 0);
        const QList<QStringList> pages = Poppler::pageLines(pdf);
        QVERIFY(pages.size() >= 2);
        const QString headings = QStringLiteral("符号断面支持スパン支配組合せ曲げせん断たわみ判定");
        QStringList rows;
        for (const QStringList &page : pages) {
            QCOMPARE(page.count(headings), 1);
            QVERIFY(!Poppler::hasLineStarting(page, QStringLiteral("件名部材符号N")));
            rows += page.filter(QRegularExpression(QStringLiteral("^N\\d+単純")));
        }
        QCOMPARE(rows.size(), Beams);
        for (int i = 0; i < Beams; ++i)
            QCOMPARE(rows[i],
                QStringLiteral("N%1単純6000").arg(i + 1) + Messages::SelectionNonePasses());
    }

    void sheetsRefused_data()
    {
        QTest::addColumn<bool>("list"); // --check-list given
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("reason");
        QTest::newRow("without a list")
            << false << QStringLiteral("list.pdf") << Messages::ListSheetsWithoutCheckList();
        QTest::newRow("in no folder")
            << true << QStringLiteral("none/list.pdf") << QStringLiteral("none/list.pdf");
    }

    // Sheets that cannot be written: exit 2, the reason on standard error, no PDF.
    void sheetsRefused()
    {
        QFETCH(bool, list);
        QFETCH(QString, pdf);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QStringList arguments {"--sheets", folder.filePath(pdf)};
        if (list)
            arguments << "--check-list"
                      << Written(folder,
                             QStringLiteral("符号,スパン,断面,材質,線荷重\n"
                                            "B1,6000,H-300×150×6.5×9,建築構造用SN400B,10\n")
                                 .toUtf8());
        const Run run = Sorvek(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
        QVERIFY(!QFile::exists(folder.filePath(pdf)));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("beams"); // --beams given
        QTest::addColumn<QString>("reason");
        const QString header = QStringLiteral("符号,スパン,断面,材質,用途,負担幅\n");
        const QString good = QStringLiteral("B1,6000,H-300×150×6.5×9,建築構造用SN400B,,\n");
        QTest::newRow("unknown column") << QStringLiteral("符号,スパン,断面,材質,線荷量\n") + good
                                        << false << QStringLiteral("1 行目、列「線荷量」: ");
        QTest::newRow("bad span text")
            << header + good + QStringLiteral("B2,6000+6k00,H-300×150×6.5×9,建築構造用SN400B,,\n")
            << false
            << Messages::ListFault().arg(3).arg(
                   QStringLiteral("スパン"), Messages::ListBadSpans().arg("6000+6k00"));
        QTest::newRow("unknown section")
            << header + QStringLiteral("B1,6000,H-300×151×6.5×9,建築構造用SN400B,,\n") << false
            << QStringLiteral("2 行目、列「断面」: ");
        QTest::newRow("unknown use")
            << header + good + good
                + QStringLiteral("B3,6000,H-300×150×6.5×9,建築構造用SN400B,事務所,3000\n")
            << false
            << QStringLiteral("4 行目、列「用途」: 「事務所」は令第85条の表の用途ではありません");
        QTest::newRow("unsafe mark")
            << header + QStringLiteral("B/1,6000,H-300×150×6.5×9,建築構造用SN400B,,\n") << true
            << Messages::ListFault().arg(2).arg(
                   QStringLiteral("符号"), Messages::ListUnsafeMark().arg("B/1"));
    }

    // A list with a cell that cannot be read checks nothing: exit 2, its line and column on
    // standard error, nothing on standard output.
    void refused()
    {
        QFETCH(QString, list);
        QFETCH(bool, beams);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QStringList arguments {"--check-list", Written(folder, list.toUtf8())};
        if (beams)
            arguments << "--beams" << folder.filePath(QStringLiteral("beams"));
        const Run run = Sorvek(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
        QVERIFY(!QDir(folder.filePath(QStringLiteral("beams"))).exists());
    }
};

QTEST_GUILESS_MAIN(TestCheckList)

#include "tst_checklist.moc"
