#include "io/resultfile.h"

#include "core/choices.h"
#include "core/language.h"
#include "core/loadcase.h"
#include "core/materials.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/sections.h"
#include "core/shapes/jistables.h"
#include "tests/common/bytes.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Makes the thing a test loads from or saves to at the path it is given.
using Setup = std::function<void(const QString &path)>;

Q_DECLARE_METATYPE(ResultFileContents)
Q_DECLARE_METATYPE(Setup)

// Shows both sides when a comparison fails.
char *toString(const ResultFileContents &c)
{
    const QStringList texts {c.loadCase, c.load, c.span, c.material, c.modulus, c.section,
        c.inertia, c.area, c.selfWeight, c.deflection, c.angle};
    return QTest::toString(texts.join(QStringLiteral(" | ")));
}

namespace {

const QDateTime WorkedExampleTime(QDate(2004, 3, 15), QTime(9, 30, 5));

ResultFileContents WorkedExample()
{
    return {"片持梁集中荷重", "10", "1000", "一般構造用鋼SS400", "210000", "角材", "20000", "600",
        "4.74", "9.16", "0.525"};
}

ResultFileContents Filled(const QString &text)
{
    return {text, text, text, text, text, text, text, text, text, text, text};
}

QStringList Lines(const QByteArray &bytes)
{
    QStringDecoder decoder("CP932");
    QStringList lines = QString(decoder.decode(bytes)).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text of a file as the program writes it, with the two value lines given as they stand.
QString FileText(const QString &line5, const QString &line8)
{
    return QStringLiteral("\"たわみ計算結果\"\r\n\r\n\"初期条件\"\r\n"
                          "\"荷重の種類\",\"荷重kg\",\"スパンmm\",\"材質\",\"縦弾性係数N/mm2\","
                          "\"梁の断面\"\r\n%1\r\n\"計算結果\"\r\n"
                          "\"断面二次モーメントmm4\",\"梁の断面mm2\",\"自重kg\","
                          "\"最大全たわみmm\",\"最大たわみ角度°\"\r\n%2\r\n"
                          "#2004-03-15 09:30:05#\r\n")
        .arg(line5, line8);
}

QByteArray FileWith(const QString &line5, const QString &line8)
{
    return Cp932(FileText(line5, line8));
}

// Labels of the choices unlike their keys, whatever the translation built into the program
// holds, so that a label saved in place of its key shows.
class LabelsUnlikeKeys : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "Choices") == 0
            ? QStringLiteral("label of ") + QString::fromUtf8(source)
            : QString();
    }
    bool isEmpty() const override { return false; }
};

constexpr qsizetype Limit = 1024 * 1024;

void MakeFifo(const QString &path)
{
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

Setup LinkTo(const QString &target)
{
    return [target](const QString &path) { QVERIFY(QFile::link(target, path)); };
}

void MakeLinkedFifo(const QString &path)
{
    MakeFifo(path + ".fifo");
    LinkTo(path + ".fifo")(path);
}

void MakeFolder(const QString &path)
{
    QVERIFY(QDir().mkdir(path));
}

// Two links that lead to each other, so that neither leads to a file.
void MakeLinkLoop(const QString &path)
{
    LinkTo(path + ".other")(path);
    LinkTo(path)(path + ".other");
}

QStringList Entries(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

Setup Bytes(const QByteArray &bytes)
{
    return [bytes](const QString &path) { WriteAll(path, bytes); };
}

// Loads on a helper thread, so that a load blocked in opening a FIFO fails the test instead of
// hanging it: the FIFO is then opened and closed for writing, which lets the blocked open
// return and the read that follows end.
DecodedResultFile LoadWithin(const QString &path, std::chrono::milliseconds timeout, bool &inTime)
{
    std::packaged_task<DecodedResultFile()> task([path] { return LoadResultFile(path); });
    std::future<DecodedResultFile> loaded = task.get_future();
    std::thread loader(std::move(task));
    inTime = loaded.wait_for(timeout) == std::future_status::ready;
    if (!inTime) {
        const int writer = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
    }
    loader.join();
    return loaded.get();
}

} // namespace

class TestResultFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        QVERIFY(QStringEncoder("CP932").isValid());
    }

    void writesWorkedExampleByteForByte()
    {
        const EncodedResultFile encoded
            = EncodeResultFile(WorkedExample(), QStringLiteral("kg"), WorkedExampleTime);
        QVERIFY(encoded.error.isEmpty());
        QCOMPARE(
            encoded.bytes.left(18), QByteArray::fromHex("2282BD82ED82DD8C768E5A8C8B89CA220D0A"));
        QVERIFY(encoded.bytes.contains(QByteArray::fromHex("818B220D0A")));
        QCOMPARE(encoded.bytes,
            Cp932(QStringLiteral(
                "\"たわみ計算結果\"\r\n"
                "\r\n"
                "\"初期条件\"\r\n"
                "\"荷重の種類\",\"荷重kg\",\"スパンmm\",\"材質\",\"縦弾性係数N/"
                "mm2\",\"梁の断面\"\r\n"
                "\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\",\"210000\",\"角材\"\r\n"
                "\"計算結果\"\r\n"
                "\"断面二次モーメントmm4\",\"梁の断面mm2\",\"自重kg\",\"最大全たわみmm\","
                "\"最大たわみ角度°\"\r\n"
                "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"\r\n"
                "#2004-03-15 09:30:05#\r\n")));
    }

    void writesHeadingAndDate_data()
    {
        QTest::addColumn<QString>("loadCase");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QDateTime>("savedAt");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("dateLine");

        QTest::newRow("midnight") << ""
                                  << "kg" << QDateTime(QDate(2004, 3, 15), QTime(0, 0)) << "荷重kg"
                                  << "#2004-03-15#";
        QTest::newRow("one second past midnight")
            << ""
            << "kg" << QDateTime(QDate(2004, 3, 15), QTime(0, 0, 1)) << "荷重kg"
            << "#2004-03-15 00:00:01#";
        QTest::newRow("distributed, evening")
            << ""
            << "kg/mm" << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "荷重kg/mm"
            << "#1999-12-31 23:59:59#";
        QTest::newRow("no unit") << ""
                                 << "" << WorkedExampleTime << "荷重"
                                 << "#2004-03-15 09:30:05#";
        // a window's caption in other units never changes the format's heading
        QTest::newRow("point load, caption in kN") << "片持梁集中荷重"
                                                   << "kN" << WorkedExampleTime << "荷重kg"
                                                   << "#2004-03-15 09:30:05#";
        QTest::newRow("distributed load, caption in kN/m")
            << "両端支持梁等分布荷重"
            << "kN/m" << WorkedExampleTime << "荷重kg/mm"
            << "#2004-03-15 09:30:05#";
    }

    void writesHeadingAndDate()
    {
        QFETCH(QString, loadCase);
        QFETCH(QString, unit);
        QFETCH(QDateTime, savedAt);
        QFETCH(QString, heading);
        QFETCH(QString, dateLine);

        ResultFileContents contents;
        contents.loadCase = loadCase;
        const EncodedResultFile encoded = EncodeResultFile(contents, unit, savedAt);
        QVERIFY(encoded.error.isEmpty());
        const QStringList lines = Lines(encoded.bytes);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[3].split(u',')[1], u'"' + heading + u'"');
        QCOMPARE(lines[4], QStringLiteral("\"%1\",\"\",\"\",\"\",\"\",\"\"").arg(loadCase));
        QCOMPARE(lines[7], QStringLiteral("\"\",\"\",\"\",\"\",\"\""));
        QCOMPARE(lines[8], dateLine);
    }

    void roundTrips_data()
    {
        QTest::addColumn<ResultFileContents>("contents");

        QTest::newRow("worked example") << WorkedExample();
        QTest::newRow("empty texts") << ResultFileContents();
        QTest::newRow("commas") << Filled("1,000,5");
        QTest::newRow("quotes") << Filled("\"x\" \"\"y\"\" \"");
        QTest::newRow("only a quote") << Filled("\"");
        QTest::newRow("half-width katakana") << Filled("合成石英ｶﾞﾗｽ(20℃)");
        QTest::newRow("spaces kept") << Filled("  10  ");
        QTest::newRow("line breaks inside") << Filled("a\r\nb\nc\rd");
        QTest::newRow("number signs") << Filled("#2004-03-15#");
        QTest::newRow("long") << Filled(QString(5000, u'梁') + QStringLiteral(",\"x"));
        QTest::newRow("mixed") << ResultFileContents {"両端固定梁等分布荷重", "0.01", "2000",
            "ｱﾙﾐﾆｳﾑ", "70000", "直接入力", "1.5E+07", "", "-0", "∞", "①～②"};
    }

    void roundTrips()
    {
        QFETCH(ResultFileContents, contents);

        const EncodedResultFile encoded
            = EncodeResultFile(contents, QStringLiteral("kg/mm"), WorkedExampleTime);
        QVERIFY2(encoded.error.isEmpty(), qPrintable(encoded.error));
        const DecodedResultFile decoded = DecodeResultFile(encoded.bytes);
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.contents, contents);
    }

    // Code page 932 holds the designations' marks: × 817E, □ 81A0, ○ 819B (JIS X 0208 row 1).
    void writesDesignationsInCodePage932_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("H") << "H-200×100×5.5×8"
                           << QByteArray::fromHex("482D323030817E313030817E352E35817E38");
        QTest::newRow("channel") << "[-100×50×5×7.5"
                                 << QByteArray::fromHex("5B2D313030817E3530817E35817E372E35");
        QTest::newRow("square tube")
            << "□-100×100×3.2" << QByteArray::fromHex("81A02D313030817E313030817E332E32");
        QTest::newRow("round tube")
            << "○-48.6×2.3" << QByteArray::fromHex("819B2D34382E36817E322E33");
    }

    void writesDesignationsInCodePage932()
    {
        QFETCH(QString, designation);
        QFETCH(QByteArray, bytes);

        ResultFileContents contents = WorkedExample();
        contents.section = designation;
        const EncodedResultFile encoded
            = EncodeResultFile(contents, QStringLiteral("kg"), WorkedExampleTime);
        QVERIFY2(encoded.error.isEmpty(), qPrintable(encoded.error));
        QCOMPARE(Lines(encoded.bytes)[4].split(u',').constLast(), u'"' + designation + u'"');
        QVERIFY(encoded.bytes.contains(",\"" + bytes + "\"\r\n"));
        QCOMPARE(DecodeResultFile(encoded.bytes).contents, contents);
    }

    void savesEveryDesignation()
    {
        for (const Shapes::Size &size : Shapes::JisCatalogue().sizes) {
            ResultFileContents contents;
            contents.section = size.designation();
            const EncodedResultFile encoded
                = EncodeResultFile(contents, QStringLiteral("kg"), WorkedExampleTime);
            QVERIFY2(encoded.error.isEmpty(), qPrintable(encoded.error));
            QCOMPARE(DecodeResultFile(encoded.bytes).contents.section, contents.section);
        }
    }

    void readsFieldsWhereTheyStand_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ResultFileContents>("contents");

        const ResultFileContents numbers {"片持梁集中荷重", "10", "1000", "一般構造用鋼SS400",
            "210000", "角材", "20000", "600", "4.74", "9.16", "0.525"};
        QTest::newRow("unquoted numbers") << FileWith(
            "\"片持梁集中荷重\",10,1000,\"一般構造用鋼SS400\",210000,\"角材\"",
            "20000,600,4.74,9.16,0.525") << numbers;
        QTest::newRow("text after a closing quote is dropped")
            << FileWith(
                   "\"片持梁集中荷重\"x,\"10\" ,\"1000\"\"\"?,\"一般構造用鋼SS400\",\"210000\","
                   "\"角材\"",
                   "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"")
            << ResultFileContents {"片持梁集中荷重", "10", "1000\"", "一般構造用鋼SS400", "210000",
                   "角材", "20000", "600", "4.74", "9.16", "0.525"};
        QTest::newRow("literals kept as text")
            << FileWith("#TRUE#,#NULL#,#2004-03-15#,,\"\",\"角材\"", "\"20000\",,,,")
            << ResultFileContents {
                   "#TRUE#", "#NULL#", "#2004-03-15#", "", "", "角材", "20000", "", "", "", ""};

        QByteArray lf = FileWith("\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\","
                                 "\"210000\",\"角材\"",
            "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"");
        QTest::newRow("LF line ends") << lf.replace("\r\n", "\n") << numbers;
        QTest::newRow("CR line ends") << lf.replace('\n', '\r') << numbers;

        // 26 fields on one line, no line end at all: the fields are counted, not the lines.
        QByteArray oneLine;
        for (int i = 1; i <= 26; ++i)
            oneLine += (i > 1 ? "," : "") + QByteArray::number(i);
        QTest::newRow("one line") << oneLine
                                  << ResultFileContents {"10", "11", "12", "13", "14", "15", "22",
                                         "23", "24", "25", "26"};

        // Without the empty second line every later field moves up by one.
        QTest::newRow("empty line missing")
            << FileWith("\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\",\"210000\","
                        "\"角材\"",
                   "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"")
                   .replace("\r\n\r\n", "\r\n")
            << ResultFileContents {"10", "1000", "一般構造用鋼SS400", "210000", "角材", "計算結果",
                   "600", "4.74", "9.16", "0.525", "#2004-03-15 09:30:05#"};

        // Lines after the 26th field are never read, whatever they hold.
        QTest::newRow("junk after field 26")
            << FileWith("1,2,3,4,5,6", "7,8,9,10,11").replace("#2004-03-15 09:30:05#", "\xFF\"")
            << ResultFileContents {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

        QTest::newRow("UTF-8 with byte-order mark")
            << "\xEF\xBB\xBF"
                + FileText("\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\",\"210000\","
                           "\"角材\"",
                    "\"20000\",\"600\",\"4.74\",\"9.16\",\"😀\"")
                      .toUtf8()
            << ResultFileContents {"片持梁集中荷重", "10", "1000", "一般構造用鋼SS400", "210000",
                   "角材", "20000", "600", "4.74", "9.16", "😀"};
    }

    void readsFieldsWhereTheyStand()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ResultFileContents, contents);

        const DecodedResultFile decoded = DecodeResultFile(bytes);
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.contents, contents);
    }

    void refusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray whole
            = FileWith("\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\","
                       "\"210000\",\"角材\"",
                "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ends after line 7") << whole.left(whole.indexOf("\"20000\""));
        QTest::newRow("25 fields") << whole.left(whole.indexOf(",\"0.525\""));
        QTest::newRow("quote left open") << whole.left(whole.indexOf("0.525\"") + 5);
        QTest::newRow("byte outside code page 932")
            << QByteArray(whole).replace(Cp932("角材"), "\x80\xA0");
        QTest::newRow("lead byte cut by a quote")
            << QByteArray(whole).replace("\"10\"", "\"1\x82\"");
        QTest::newRow("invalid UTF-8 after byte-order mark")
            << "\xEF\xBB\xBF" + QByteArray(26, ',').replace(12, 1, "\xFF,");
        QTest::newRow("UTF-8 sequence cut short")
            << "\xEF\xBB\xBF" + QByteArray(26, ',').replace(12, 1, "\xE3\x81,");
    }

    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);

        const DecodedResultFile decoded = DecodeResultFile(bytes);
        QVERIFY(!decoded.error.isEmpty());
        QCOMPARE(decoded.contents, ResultFileContents());
    }

    void refusesCharactersOutsideShiftJis_data()
    {
        QTest::addColumn<ResultFileContents>("contents");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("codePoint");

        ResultFileContents emoji = WorkedExample();
        emoji.load = "10😀";
        QTest::newRow("emoji in the load") << emoji << "荷重"
                                           << "😀"
                                           << "U+1F600";
        ResultFileContents sharpS = WorkedExample();
        sharpS.material = "ẞ";
        QTest::newRow("capital sharp s in the material") << sharpS << "材質"
                                                         << "ẞ"
                                                         << "U+1E9E";
        ResultFileContents cyrillic = WorkedExample();
        cyrillic.angle = "0ґ1";
        QTest::newRow("Cyrillic ghe with upturn in the angle") << cyrillic << "最大たわみ角度 θmax"
                                                               << "ґ"
                                                               << "U+0491";
        // Code page 932 takes this private-use character but reads it back as "№".
        ResultFileContents oneWay = WorkedExample();
        oneWay.section = QString(QChar(0xF86F));
        QTest::newRow("one-way mapping in the section")
            << oneWay << "梁の断面" << QString(QChar(0xF86F)) << "U+F86F";
        ResultFileContents loneSurrogate = WorkedExample();
        loneSurrogate.inertia = QString(QChar(0xD83D));
        QTest::newRow("lone surrogate in I")
            << loneSurrogate << "断面二次モーメント I" << QString(QChar(0xD83D)) << "U+D83D";
    }

    void refusesCharactersOutsideShiftJis()
    {
        QFETCH(ResultFileContents, contents);
        QFETCH(QString, caption);
        QFETCH(QString, character);
        QFETCH(QString, codePoint);

        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        WriteAll(path, "earlier");

        const QString error = SaveResultFile(path, contents, "kg", WorkedExampleTime);
        QCOMPARE(error,
            QStringLiteral("「%1」の文字「%2」(%3)はShift_JISで保存できません。")
                .arg(caption, character, codePoint));
        QCOMPARE(ReadAll(path), QByteArray("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"beam1.csv"});
    }

    void savesLookalikesInCodePageForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");

        QTest::newRow("minus sign") << "−5.5"
                                    << "－5.5";
        QTest::newRow("wave dash") << "0〜1"
                                   << "0～1";
        QTest::newRow("double vertical line") << "a‖b"
                                              << "a∥b";
        QTest::newRow("cent sign") << "10¢"
                                   << "10￠";
        QTest::newRow("pound sign") << "£3"
                                    << "￡3";
        QTest::newRow("not sign") << "¬x"
                                  << "￢x";
        QTest::newRow("all six") << "−〜‖¢£¬"
                                 << "－～∥￠￡￢";
    }

    // A look-alike that code page 932 holds only one way saves in the code page's own form, and
    // reads back as the same number.
    void savesLookalikesInCodePageForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);

        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        QCOMPARE(SaveResultFile(path, Filled(typed), "kg", WorkedExampleTime), QString());
        const DecodedResultFile loaded = LoadResultFile(path);
        QCOMPARE(loaded.error, QString());
        QCOMPARE(loaded.contents, Filled(saved));
        QCOMPARE(NumberText::toNumber(loaded.contents.load), NumberText::toNumber(typed));
    }

    void savesAndLoadsThroughFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        WriteAll(path, QByteArray(100000, 'x'));

        QCOMPARE(SaveResultFile(path, WorkedExample(), "kg", WorkedExampleTime), QString());
        QCOMPARE(ReadAll(path), EncodeResultFile(WorkedExample(), "kg", WorkedExampleTime).bytes);
        const DecodedResultFile loaded = LoadResultFile(path);
        QCOMPARE(loaded.error, QString());
        QCOMPARE(loaded.contents, WorkedExample());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"beam1.csv"});
    }

    void reportsFailedSaves_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing folder") << false << Messages::FolderMissing();
        QTest::newRow("read-only folder") << true << Messages::PermissionDenied();
    }

    void reportsFailedSaves()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        QString path = dir.filePath("missing/beam1.csv");
        if (readOnlyFolder) {
            path = dir.filePath("beam1.csv");
            WriteAll(path, "earlier");
            QFile::setPermissions(dir.path(), ReadAndEnterOnly);
        }

        std::optional<Unprivileged> unprivileged;
        if (readOnlyFolder)
            unprivileged.emplace();
        const QString error = SaveResultFile(path, WorkedExample(), "kg", WorkedExampleTime);
        unprivileged.reset();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(error, reason);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
            readOnlyFolder ? QStringList {"beam1.csv"} : QStringList());
        if (readOnlyFolder)
            QCOMPARE(ReadAll(path), QByteArray("earlier"));
    }

    void reportsFailedLoads_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("reason"); // a part of it; empty where the system gives it

        const Setup nothing = [](const QString &) {};
        QTest::newRow("missing file") << nothing << Messages::FileNotFound();
        QTest::newRow("folder") << Setup(MakeFolder) << Messages::NotRegularFile();
        QTest::newRow("FIFO without a writer") << Setup(MakeFifo) << Messages::NotRegularFile();
        QTest::newRow("link to a FIFO") << Setup(MakeLinkedFifo) << Messages::NotRegularFile();
        // /dev/zero would show the same, but a load that read it would fill the memory.
        QTest::newRow("link to a device") << LinkTo("/dev/null") << Messages::NotRegularFile();
        QTest::newRow("one byte over the limit")
            << Bytes(QByteArray(Limit + 1, ',')) << QStringLiteral("大きすぎます");
        // A file at the limit is read and judged by its contents.
        QTest::newRow("at the limit")
            << Bytes(QByteArray(Limit, 'x')) << QStringLiteral("項目が26個に足りません");
    }

    void reportsFailedLoads()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        setup(path);
        bool inTime = false;
        const DecodedResultFile loaded = LoadWithin(path, std::chrono::seconds(5), inTime);
        QVERIFY2(inTime, "the load waited for a writer");
        QVERIFY(!loaded.error.isEmpty());
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
        QCOMPARE(loaded.contents, ResultFileContents());
    }

    // A file its reader may not read is named so, not by the system's English words.
    void reportsUnreadableFile()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), ReadAndEnterOnly | QFile::WriteOwner));
        const QString path = dir.filePath("beam1.csv");
        WriteAll(path, EncodeResultFile(WorkedExample(), "kg", WorkedExampleTime).bytes);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        DecodedResultFile loaded;
        {
            const Unprivileged unprivileged;
            loaded = LoadResultFile(path);
        }
        QCOMPARE(loaded.error, Messages::ReadPermissionDenied());
        QCOMPARE(loaded.contents, ResultFileContents());
    }

    // A FIFO renamed over the file again and again while it is loaded: each load reads the file
    // or refuses the FIFO, and none waits for a writer, as one that checked the name and then
    // opened it would after a swap in between.
    void survivesAFifoSwappedIn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        const QByteArray name = QFile::encodeName(path);
        const QByteArray fileName = QFile::encodeName(dir.filePath("file"));
        const QByteArray fifoName = QFile::encodeName(dir.filePath("fifo"));
        const QByteArray bytes = EncodeResultFile(WorkedExample(), "kg", WorkedExampleTime).bytes;
        std::atomic<bool> stop = false;
        std::thread swapper([&] {
            for (int round = 0; !stop; ++round) {
                if (round % 2 == 0) {
                    WriteAll(QFile::decodeName(fileName), bytes);
                    ::rename(fileName.constData(), name.constData());
                } else {
                    ::mkfifo(fifoName.constData(), 0600);
                    ::rename(fifoName.constData(), name.constData());
                }
            }
        });
        int refused = 0, read = 0;
        for (int load = 0; load < 300; ++load) {
            bool inTime = false;
            const DecodedResultFile loaded = LoadWithin(path, std::chrono::seconds(5), inTime);
            if (!inTime)
                break;
            (loaded.error == Messages::NotRegularFile() ? refused : read) += 1;
        }
        stop = true;
        swapper.join();
        QCOMPARE(refused + read, 300);
    }

    // A write that fails part way, as on a full disk, leaves the earlier file as it was.
    void keepsEarlierFileWhenTheDiskIsFull()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        const QByteArray earlier = EncodeResultFile(Filled("1"), "kg", WorkedExampleTime).bytes;
        WriteAll(path, earlier);

        QString error;
        {
            const FileSizeLimit full(100);
            QVERIFY(full.isSet());
            error = SaveResultFile(path, WorkedExample(), "kg", WorkedExampleTime);
        }
        QCOMPARE(error, Messages::FileSizeLimitReached());
        QCOMPARE(ReadAll(path), earlier);
        QCOMPARE(Entries(dir), QStringList {"beam1.csv"});
    }

    void refusesSavingOverOtherThanFiles_data()
    {
        QTest::addColumn<Setup>("setup");

        // Never a link to a real device: a save that wrote through it would replace the device.
        QTest::newRow("FIFO") << Setup(MakeFifo);
        QTest::newRow("link to a FIFO") << Setup(MakeLinkedFifo);
        QTest::newRow("folder") << Setup(MakeFolder);
        QTest::newRow("loop of links") << Setup(MakeLinkLoop);
    }

    void refusesSavingOverOtherThanFiles()
    {
        QFETCH(Setup, setup);

        QTemporaryDir dir;
        const QString path = dir.filePath("beam1.csv");
        setup(path);
        const QFileInfo before(path);
        const QStringList entries = Entries(dir);

        QCOMPARE(SaveResultFile(path, WorkedExample(), "kg", WorkedExampleTime),
            Messages::NotRegularFile());
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isFile(), false);
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(Entries(dir), entries);
    }

    // A replaced file keeps its mode, the set-id bits included, and when root saves also its
    // owner and group; through a link the file linked to is replaced. QSaveFile alone copies the
    // permissions as Qt sees them: 0444 gets root's write bit and 4755 loses its set-user-id bit.
    void replacesFilesInPlace_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<uint>("mode");

        for (const auto &[name, mode] :
            {std::pair {"0640", 0640u}, {"0444", 0444u}, {"4755", 04755u}}) {
            QTest::addRow("file %s", name) << false << mode;
            QTest::addRow("link to a file %s", name) << true << mode;
        }
    }

    void replacesFilesInPlace()
    {
        QFETCH(bool, throughLink);
        QFETCH(uint, mode);

        QTemporaryDir dir;
        const QString file = dir.filePath("beam1.csv");
        WriteAll(file, "earlier");
        const QByteArray name = QFile::encodeName(file);
        // as root the file is nobody's, so that a file of root's in its place shows
        if (geteuid() == 0)
            QCOMPARE(chown(name.constData(), Unprivileged::Nobody, Unprivileged::NoGroup), 0);
        QCOMPARE(chmod(name.constData(), mode), 0); // after chown, which clears the set-id bits
        struct stat before;
        QCOMPARE(stat(name.constData(), &before), 0);
        const QString path = throughLink ? dir.filePath("latest.csv") : file;
        if (throughLink)
            QVERIFY(QFile::link(file, path));

        QCOMPARE(SaveResultFile(path, WorkedExample(), "kg", WorkedExampleTime), QString());
        QCOMPARE(ReadAll(file), EncodeResultFile(WorkedExample(), "kg", WorkedExampleTime).bytes);
        struct stat after;
        QCOMPARE(stat(name.constData(), &after), 0);
        QCOMPARE(QString::number(after.st_mode & 07777, 8), QString::number(mode, 8));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
        QCOMPARE(Entries(dir).size(), throughLink ? 2 : 1);
    }

    void appendsCsvOnlyWhenMissing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");

        QTest::newRow("plain name") << "/tmp/beam1"
                                    << "/tmp/beam1.csv";
        QTest::newRow("lower case") << "/tmp/beam1.csv"
                                    << "/tmp/beam1.csv";
        QTest::newRow("upper case") << "/tmp/BEAM1.CSV"
                                    << "/tmp/BEAM1.CSV";
        QTest::newRow("other extension") << "/tmp/beam1.txt"
                                         << "/tmp/beam1.txt.csv";
        QTest::newRow("csv in the folder only") << "/tmp/a.csv/beam1"
                                                << "/tmp/a.csv/beam1.csv";
    }

    void appendsCsvOnlyWhenMissing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, path);

        QCOMPARE(ResultFilePath(chosen), path);
    }

    // The fixtures' files, as the program and people wrote them: read in English, each is saved
    // byte for byte as in Japanese, also from the labels an English window shows.
    void savesTheSameBytesInEnglish_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("unit"); // of the file's load heading
        QTest::addColumn<bool>("asWritten"); // the program's own bytes, saved again unchanged

        QTest::newRow("worked example") << FileWith(
            "\"片持梁集中荷重\",\"10\",\"1000\",\"一般構造用鋼SS400\",\"210000\",\"角材\"",
            "\"20000\",\"600\",\"4.74\",\"9.16\",\"0.525\"")
                                        << "kg" << true;
        for (const char *designation : {"H-200×100×5.5×8", "□-100×100×3.2"}) {
            ResultFileContents jis = WorkedExample();
            jis.section = QString::fromUtf8(designation);
            QTest::addRow("%s", designation)
                << EncodeResultFile(jis, "kg", WorkedExampleTime).bytes << "kg" << true;
        }
        QTest::newRow("distributed, typed material")
            << EncodeResultFile({"両端固定梁等分布荷重", "0.01", "2000", "ｱﾙﾐﾆｳﾑ", "70000",
                                    "直接入力", "1.5E+07", "", "-0", "∞", "①～②"},
                   "kg/mm", WorkedExampleTime)
                   .bytes
            << "kg/mm" << true;
        QTest::newRow("empty texts")
            << EncodeResultFile({}, "kg", WorkedExampleTime).bytes << "kg" << true;
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
            + FileText(
                "\"両端支持梁集中荷重\",\"5\",\"800\",\"ステンレス鋼SUS304\",\"193000\",\"丸棒\"",
                "\"1\",\"2\",\"3\",\"4\",\"5\"")
                  .toUtf8()) << "kg" << false;
    }

    void savesTheSameBytesInEnglish()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, unit);
        QFETCH(bool, asWritten);

        const DecodedResultFile japanese = DecodeResultFile(file);
        QVERIFY2(japanese.error.isEmpty(), qPrintable(japanese.error));
        const QByteArray saved = EncodeResultFile(japanese.contents, unit, WorkedExampleTime).bytes;
        if (asWritten)
            QCOMPARE(saved, file);
        DecodedResultFile english;
        QByteArray savedInEnglish;
        QByteArray savedFromLabels;
        {
            UseLanguage(Language::English);
            const auto back = qScopeGuard([] { UseLanguage(Language::Japanese); });
            english = DecodeResultFile(file);
            savedInEnglish = EncodeResultFile(english.contents, unit, WorkedExampleTime).bytes;
            LabelsUnlikeKeys labels;
            QCoreApplication::installTranslator(&labels);
            const auto keys
                = qScopeGuard([&labels] { QCoreApplication::removeTranslator(&labels); });
            ResultFileContents shown = english.contents;
            if (const LoadCaseInfo *c = FindByText(LoadCases(), shown.loadCase))
                shown.loadCase = LabelOf(*c);
            if (const Material *m = FindByText(Materials(), shown.material))
                shown.material = LabelOf(*m);
            if (const SectionChoice *c = FindByText(SectionChoices(), shown.section))
                shown.section = LabelOf(*c);
            savedFromLabels = EncodeResultFile(shown, unit, WorkedExampleTime).bytes;
        }
        QCOMPARE(english.contents, japanese.contents);
        QCOMPARE(savedInEnglish, saved);
        QCOMPARE(savedFromLabels, saved);
    }

    void buildsFailureMessages()
    {
        QCOMPARE(ResultFileSaveFailedMessage("/tmp/beam1.csv", "Permission denied"),
            QStringLiteral("ファイルを保存できませんでした。\n/tmp/beam1.csv\nPermission denied"));
        QCOMPARE(ResultFileLoadFailedMessage("/tmp/beam1.csv", "No such file or directory"),
            QStringLiteral(
                "ファイルを読み込めませんでした。\n/tmp/beam1.csv\nNo such file or directory"));
    }
};

QTEST_GUILESS_MAIN(TestResultFile)
#include "tst_resultfile.moc"
