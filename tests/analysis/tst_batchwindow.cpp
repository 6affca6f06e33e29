#include "core/language.h"
#include "core/module1.h"
#include "tests/common/driving.h"
#include "tests/common/geometry.h"
#include "tests/common/mainwindowtest.h"
#include "tests/common/modal.h"
#include "tests/common/poppler.h"
#include "ui/common/warning.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(Language)

// 「一括検定...」 in the analysis window's ファイル (F) menu, driven through the menu, the dialogs,
// the table's header and a double click.
//
// Every beam is of H-300×150×6.5×9 (JIS G 3192: Ix 7210 cm⁴, Zx 481 cm³) in 建築構造用SN400B
// (E 205000 N/mm², F 235 N/mm²) under G alone, braced every 500 mm: lb·h/Af = 500·300/(150·9) =
// 111, 89000/111 = 801 > ft, so fb = F/1.5 = 156.67 N/mm² long-term; EI = 1.47805e13 N·mm².
// B1 simple, L 6000, 10 N/mm: M = wL²/8 = 45e6 N·mm, σ = 93.56, 0.597; δ = 5wL⁴/384EI = 11.42
//    mm, 1/525.5. OK.
// B2 simple, L 6000, 70 N/mm: M = 315e6, σ = 654.9, 4.180; δ = 79.92 mm, 1/75.07. NG.
// B10 cantilever, L 3000, 5 N/mm: M = wL²/2 = 22.5e6, σ = 46.78, 0.299; δ = wL⁴/8EI = 3.425 mm,
//    1/875.9. OK.
// The marks B2 and B10 and the deflections 1/75 and 1/525 sort differently as texts and as
// numbers.
class TestBatchWindow : public MainWindowTest {
    Q_OBJECT

    static QString ThreeBeams()
    {
        return QStringLiteral("符号,支持,スパン,断面,材質,線荷重,横補剛,自重\n"
                              "B1,単純,6000,H-300×150×6.5×9,建築構造用SN400B,10,500,無\n"
                              "B2,単純,6000,H-300×150×6.5×9,建築構造用SN400B,70,500,無\n"
                              "B10,片持,3000,H-300×150×6.5×9,建築構造用SN400B,5,500,無\n");
    }

    QString written(const QString &text, const QString &name = QStringLiteral("list.csv")) const
    {
        QFile out(file(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(name));
        return out.fileName();
    }

    // The batch window, opened from the analysis window's menu with the list chosen in its
    // dialog, once its table shows the list; or, for a list refused, the message it showed.
    QWidget *openList(const QString &path, QString *message = nullptr)
    {
        frmAnalysis *analysis = analysisWindow() ? analysisWindow() : openAnalysis();
        if (!analysis)
            return nullptr;
        auto *menu = analysis->findChild<QAction *>(QStringLiteral("MenuBatchCheck"));
        [&] {
            QVERIFY(menu);
            // in the language in use
            QCOMPARE(menu->text(), QCoreApplication::translate("frmAnalysis", "一括検定..."));
        }();
        QList<Modal::Answer> answers {Modal::choose(path)};
        QString shown;
        if (message)
            answers << Modal::read(shown);
        const QString fault = Modal::answer([menu] { menu->trigger(); }, answers);
        [&] { QCOMPARE(fault, QString()); }();
        if (message)
            *message = shown;
        return analysis->findChild<QWidget *>(QStringLiteral("BatchWindow"));
    }

    static QTableWidget *table(QWidget *batch)
    {
        return Control<QTableWidget>(batch, "TableResults");
    }

    // The texts of a column, top to bottom.
    static QStringList column(QWidget *batch, int column)
    {
        QStringList texts;
        for (int row = 0; row < table(batch)->rowCount(); ++row)
            texts << table(batch)->item(row, column)->text();
        return texts;
    }

    static void waitChecked(QWidget *batch, int rows)
    {
        QTRY_COMPARE(table(batch)->rowCount(), rows);
        QVERIFY(!Control<QProgressBar>(batch, "ProgressChecking")->isVisible());
    }

    static double number(const QString &text) { return text.toDouble(); }

    // The number n of "1/n".
    static double deflectionN(const QString &text)
    {
        return text.startsWith(QStringLiteral("1/")) ? text.mid(2).toDouble() : NAN;
    }

    static bool near(double value, double expected, double tolerance = 0.005)
    {
        return std::abs(value - expected) <= tolerance * std::abs(expected);
    }

    void doubleClick(QWidget *batch, const QString &mark)
    {
        QTableWidget *t = table(batch);
        const int row = int(column(batch, 0).indexOf(mark));
        QVERIFY(row >= 0);
        const QRect cell = t->visualItemRect(t->item(row, 0));
        // the press of a double click's first click chooses the cell it opens
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString spanShown() const { return analysisBox(QStringLiteral("スパン L"))->text(); }

private slots:
    void cleanup()
    {
        UseLanguageNow(Language::Japanese);
        MainWindowTest::cleanup();
    }

    // The rows in the list's order, the values to the digits chosen (0.00: 0.597 shows as 0.6,
    // as every box shows its rounded value), the NG row in the warning colour, and the summary and
    // the beam files as the command line writes them.
    void tableAndFiles()
    {
        Drive::pick(list("Combo4"), QStringLiteral("0.00"));
        QCOMPARE(Module1::DigitCount, qint16(2));
        QWidget *batch = openList(written(ThreeBeams()));
        QVERIFY(batch);
        waitChecked(batch, 3);
        QCOMPARE(table(batch)->accessibleName(), QStringLiteral("検定結果"));
        QCOMPARE(column(batch, 0), QStringList({"B1", "B2", "B10"}));
        QCOMPARE(column(batch, 1), QStringList(3, QStringLiteral("H-300×150×6.5×9")));
        QCOMPARE(column(batch, 2), QStringList({"単純", "単純", "片持"}));
        QCOMPARE(column(batch, 4), QStringList(3, QStringLiteral("長期")));
        QCOMPARE(column(batch, 5), QStringList({"0.6", "4.18", "0.3"}));
        const QStringList deflections = column(batch, 7);
        QVERIFY2(near(deflectionN(deflections[0]), 525.5), qPrintable(deflections[0]));
        QVERIFY2(near(deflectionN(deflections[1]), 75.07), qPrintable(deflections[1]));
        QVERIFY2(near(deflectionN(deflections[2]), 875.9), qPrintable(deflections[2]));
        QCOMPARE(column(batch, 8), QStringList({"OK", "NG", "OK"}));
        for (int c = 0; c < 9; ++c) {
            QCOMPARE(table(batch)->item(1, c)->foreground().color(), WarningColour());
            QVERIFY(table(batch)->item(0, c)->foreground().color() != WarningColour());
        }

        // the summary: ".csv" added, UTF-8 as the list, n to a whole number
        const QString summary = file(QStringLiteral("summary"));
        QCOMPARE(Modal::answer([&] { Drive::perform(batch, {"CommandSaveSummary"}); },
                     {Modal::choose(summary)}),
            QString());
        QFile summaryFile(summary + QStringLiteral(".csv"));
        QVERIFY(summaryFile.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(summaryFile.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5); // and the last line's end
        QCOMPARE(lines[0],
            QStringLiteral(
                "\"符号\",\"断面\",\"支持\",\"スパン\",\"支配組合せ\",\"曲げ\",\"せん断\","
                "\"たわみ\",\"判定\""));
        const QStringList b2 = lines[2].split(u',');
        QCOMPARE(b2.size(), 9);
        QCOMPARE(b2[0], QStringLiteral("\"B2\""));
        QCOMPARE(b2[5], QStringLiteral("\"4.18\""));
        QCOMPARE(b2[7], QStringLiteral("\"1/75\""));
        QCOMPARE(b2[8], QStringLiteral("\"NG\""));

        const QString folder = file(QStringLiteral("beams"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(Modal::answer(
                     [&] { Drive::perform(batch, {"CommandSaveBeams"}); }, {Modal::choose(folder)}),
            QString());
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
            QStringList({"B1.sorvek", "B10.sorvek", "B2.sorvek"}));
        const DecodedBeamFile b10 = LoadBeamFile(QDir(folder).filePath("B10.sorvek"));
        QCOMPARE(b10.error, QString());
        QCOMPARE(b10.file.beam.span, 3000.0);
        QCOMPARE(b10.file.section, QStringLiteral("H-300×150×6.5×9"));
        QCOMPARE(int(b10.file.beam.supports.size()), 1);
        QVERIFY(b10.file.check && b10.file.check->lb == 500.0);

        // the sheets: ".pdf" added, the 検定比一覧 first with every mark, then a sheet a beam
        QVERIFY2(Poppler::available(), Poppler::Missing);
        const QString sheets = file(QStringLiteral("sheets"));
        QCOMPARE(Modal::answer([&] { Drive::perform(batch, {"CommandSaveSheets"}); },
                     {Modal::choose(sheets)}),
            QString());
        const QList<QStringList> pages = Poppler::pageLines(sheets + QStringLiteral(".pdf"));
        QVERIFY(pages.size() >= 4);
        const QString first = pages.constFirst().join(u'\n');
        QVERIFY2(first.contains(QStringLiteral("検定比一覧")), qPrintable(first));
        for (const char *mark : {"B1", "B2", "B10"})
            QVERIFY2(first.contains(QString::fromLatin1(mark)), mark);
        const QString total = QStringLiteral("/%1").arg(pages.size());
        QVERIFY2(pages.constLast().join(QString()).contains(total), qPrintable(total));
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending"); // the marks
        QTest::newRow("曲げ") << 5 << QStringList({"B10", "B1", "B2"});
        QTest::newRow("たわみ, n as a number") << 7 << QStringList({"B2", "B1", "B10"});
        QTest::newRow("符号, B2 before B10") << 0 << QStringList({"B1", "B2", "B10"});
    }

    // A click on a header sorts by that column, a second the other way.
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QWidget *batch = openList(written(ThreeBeams()));
        QVERIFY(batch);
        waitChecked(batch, 3);
        QHeaderView *header = table(batch)->horizontalHeader();
        const auto click = [&] {
            const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        };
        click();
        if (header->sortIndicatorOrder() == Qt::DescendingOrder)
            click();
        QCOMPARE(TestBatchWindow::column(batch, 0), ascending);
        click();
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(TestBatchWindow::column(batch, 0), ascending);
    }

    // A double click opens the row's beam, sorted or not, as its file would: the span and the
    // section's I (7210 cm⁴) of the list; over an edited beam only once the question allows.
    void doubleClickOpens()
    {
        QWidget *batch = openList(written(ThreeBeams()));
        QVERIFY(batch);
        waitChecked(batch, 3);
        doubleClick(batch, QStringLiteral("B10"));
        QTRY_COMPARE(number(spanShown()), 3000.0);
        QVERIFY(
            near(analysisBox(QStringLiteral("断面二次モーメント I"))->text().toDouble(), 7210e4));

        Drive::typeCommitted(analysisBox(QStringLiteral("スパン L")), QStringLiteral("4000"));
        QTest::keyClick(analysisBox(QStringLiteral("スパン L")), Qt::Key_Return);
        QCOMPARE(Modal::answer([&] { doubleClick(batch, QStringLiteral("B1")); },
                     {Modal::press(QMessageBox::Cancel)}),
            QString());
        QCOMPARE(number(spanShown()), 4000.0);
        QCOMPARE(Modal::answer([&] { doubleClick(batch, QStringLiteral("B1")); },
                     {Modal::press(QMessageBox::Discard)}),
            QString());
        QCOMPARE(number(spanShown()), 6000.0);
    }

    // No narrow H carries 1000 N/mm over 6000 mm: M = wL²/8 = 4.5e9 N·mm, and the largest of the
    // table, H-612×202×13×23, has I ≈ 2·202·23·294.5² + 13·566³/12 = 1.00e9 mm⁴, Zx ≈ 3.28e6 mm³,
    // σ ≈ 1370 N/mm² against 156.67. The row gives the reason in place of a verdict and ratios,
    // cannot be opened, and writes no beam file.
    void withoutVerdict()
    {
        QWidget *batch
            = openList(written(QStringLiteral("符号,スパン,断面,材質,線荷重,横補剛\nG1,6000,自動:h-"
                                              "narrow,建築構造用SN400B,1000,500\n")));
        QVERIFY(batch);
        waitChecked(batch, 1);
        const QString verdict = column(batch, 8).constFirst();
        QVERIFY(!verdict.isEmpty() && verdict != QStringLiteral("OK")
            && verdict != QStringLiteral("NG"));
        for (int c : {1, 4, 5, 6, 7})
            QCOMPARE(column(batch, c).constFirst(), QString());
        const QString message = Modal::message([&] { doubleClick(batch, QStringLiteral("G1")); });
        QCOMPARE(message, QStringLiteral("2 行目「G1」: 断面が決まらないため開けません"));

        const QString folder = file(QStringLiteral("beams"));
        QVERIFY(QDir().mkpath(folder));
        QString written;
        QCOMPARE(Modal::answer([&] { Drive::perform(batch, {"CommandSaveBeams"}); },
                     {Modal::choose(folder), Modal::read(written)}),
            QString());
        QCOMPARE(
            written, QStringLiteral("2 行目「G1」: 断面が決まらないため梁ファイルを書きません"));
        QVERIFY(QDir(folder).isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown section") << ThreeBeams()
                + QStringLiteral("B3,単純,6000,H-300×151×6.5×9,建築構造用SN400B,10,500,無\n")
                                         << QStringLiteral("5 行目、列「断面」: ");
        QTest::newRow("unknown column") << QStringLiteral("符号,スパン,線荷量\nB1,6000,10\n")
                                        << QStringLiteral("1 行目、列「線荷量」: ");
    }

    // A list refused says which line and column and why, and checks nothing.
    void refused()
    {
        QFETCH(QString, list);
        QFETCH(QString, reason);
        QString message;
        QWidget *batch = openList(written(list), &message);
        QVERIFY(batch);
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(table(batch)->rowCount(), 0);
        QVERIFY(!Control<QWidget>(batch, "CommandSaveSummary")->isEnabled());
    }

    void geometry_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Japanese") << Language::Japanese;
        QTest::newRow("English") << Language::English;
    }

    // Every caption fits, the window within 1366×768 and its table's columns within its width.
    void geometry()
    {
        QFETCH(Language, language);
        const auto restore = qScopeGuard([] { UseLanguageNow(Language::Japanese); });
        UseLanguageNow(language);
        QWidget *batch = openList(written(ThreeBeams()));
        QVERIFY(batch);
        waitChecked(batch, 3);
        const QStringList faults = GeometryFaults(batch);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(batch->frameGeometry().width() <= 1366 && batch->frameGeometry().height() <= 768);
        QTableWidget *t = table(batch);
        QVERIFY2(t->horizontalHeader()->length() <= t->viewport()->width(),
            qPrintable(QStringLiteral("%1 > %2")
                           .arg(t->horizontalHeader()->length())
                           .arg(t->viewport()->width())));
    }
};

QTEST_MAIN(TestBatchWindow)
#include "tst_batchwindow.moc"
