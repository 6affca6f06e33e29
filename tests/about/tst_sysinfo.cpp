#include "core/messages.h"
#include "tests/common/bytes.h"
#include "tests/common/widgettest.h"
#include "ui/about/registry.h"
#include "ui/about/sysinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString ToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString FolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

std::string Bytes(const QByteArray &data)
{
    return data.toStdString();
}

enum class Folder { None, WithTool, WithoutTool, ToolIsFolder };

} // namespace

class TestSysInfo : public WidgetTest {
    Q_OBJECT

private slots:
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void ordinaryFile_data();
    void ordinaryFile();
    void startProgram();
};

void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    // clang-format off
    const QString name = QStringLiteral("PATH");
    QTest::newRow("text with its terminator") << true << name << uint(REG_SZ) << QByteArray("C:\\Tools\\MSINFO32.EXE", 22) << true << QStringLiteral("C:\\Tools\\MSINFO32.EXE");
    QTest::newRow("text without terminator") << true << name << uint(REG_SZ) << QByteArray("C:\\Tools") << true << QStringLiteral("C:\\Tools");
    QTest::newRow("code page 932 text") << true << name << uint(REG_SZ) << Cp932(QStringLiteral("C:\\ﾂｰﾙ\\情報")) + '\0' << true << QStringLiteral("C:\\ﾂｰﾙ\\情報");
    QTest::newRow("empty text") << true << name << uint(REG_SZ) << QByteArray(1, '\0') << true << QString();
    QTest::newRow("number") << true << name << uint(REG_DWORD) << QByteArray("\x78\x56\x34\x12", 4) << true << QStringLiteral("&h12345678");
    QTest::newRow("number with zero bytes") << true << name << uint(REG_DWORD) << QByteArray("\x0a\x00\x00\x00", 4) << true << QStringLiteral("&h0000000A");
    QTest::newRow("other type keeps the text passed in") << true << name << uint(REG_EXPAND_SZ) << QByteArray("%SystemRoot%", 13) << true << QStringLiteral("before");
    QTest::newRow("1024 bytes fit") << true << name << uint(REG_SZ) << QByteArray(1024, 'a') << true << QString(1024, u'a');
    QTest::newRow("over 1024 bytes") << true << name << uint(REG_SZ) << QByteArray(1025, 'a') << false << QString();
    QTest::newRow("missing value") << true << QStringLiteral("OTHER") << uint(REG_SZ) << QByteArray("x") << false << QString();
    QTest::newRow("missing key") << false << name << uint(REG_SZ) << QByteArray("x") << false << QString();
    // clang-format on
}

void TestSysInfo::getKeyValue()
{
    QFETCH(bool, keyExists);
    QFETCH(QString, storedName);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, found);
    QFETCH(QString, value);

    MemoryRegistry registry;
    if (keyExists)
        registry.setValue(HKEY_LOCAL_MACHINE, Bytes(ToolKey.toLatin1()),
            Bytes(storedName.toLatin1()), type, Bytes(data));

    QString keyVal = QStringLiteral("before");
    QCOMPARE(
        GetKeyValue(registry, HKEY_LOCAL_MACHINE, ToolKey, QStringLiteral("PATH"), keyVal), found);
    QCOMPARE(keyVal, value);
    QCOMPARE(registry.openKeyCount(), std::size_t(0));
}

void TestSysInfo::startSysInfo_data()
{
    QTest::addColumn<QByteArray>("toolValue"); // null: no first entry
    QTest::addColumn<uint>("toolType");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<bool>("launcherWorks");
    QTest::addColumn<QStringList>("started"); // "<folder>" stands for the second entry's folder
    QTest::addColumn<QString>("message");

    // clang-format off
    const QByteArray tool("C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE", 49);
    const QString toolPath
        = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE");
    const QString inFolder = QStringLiteral("<folder>") + QDir::separator() + "MSINFO32.EXE";

    QTest::newRow("first entry wins, started without looking for the file") << tool << uint(REG_SZ) << Folder::WithTool << true << QStringList {toolPath} << QString();
    QTest::newRow("first entry, start fails") << tool << uint(REG_SZ) << Folder::None << false << QStringList {toolPath} << Messages::NoSystemInformation();
    QTest::newRow("first entry of another type starts an empty path") << tool << uint(REG_EXPAND_SZ) << Folder::WithTool << false << QStringList {QString()} << Messages::NoSystemInformation();
    QTest::newRow("second entry, tool in its folder") << QByteArray() << uint(REG_SZ) << Folder::WithTool << true << QStringList {inFolder} << QString();
    QTest::newRow("second entry, start fails") << QByteArray() << uint(REG_SZ) << Folder::WithTool << false << QStringList {inFolder} << Messages::NoSystemInformation();
    QTest::newRow("second entry, no tool in its folder") << QByteArray() << uint(REG_SZ) << Folder::WithoutTool << true << QStringList() << Messages::NoSystemInformation();
    QTest::newRow("second entry, a folder named like the tool") << QByteArray() << uint(REG_SZ) << Folder::ToolIsFolder << true << QStringList() << Messages::NoSystemInformation();
    QTest::newRow("neither entry") << QByteArray() << uint(REG_SZ) << Folder::None << true << QStringList() << Messages::NoSystemInformation();
    // clang-format on
}

void TestSysInfo::startSysInfo()
{
    QFETCH(QByteArray, toolValue);
    QFETCH(uint, toolType);
    QFETCH(Folder, folder);
    QFETCH(bool, launcherWorks);
    QFETCH(QStringList, started);
    QFETCH(QString, message);

    MemoryRegistry registry;
    if (!toolValue.isNull())
        registry.setValue(
            HKEY_LOCAL_MACHINE, Bytes(ToolKey.toLatin1()), "PATH", toolType, Bytes(toolValue));

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString folderPath = temp.filePath(QStringLiteral("Shared Tools"));
    if (folder != Folder::None) {
        QVERIFY(QDir().mkpath(folderPath));
        registry.setValue(HKEY_LOCAL_MACHINE, Bytes(FolderKey.toLatin1()), "MSINFO", REG_SZ,
            Bytes(Cp932(QDir::toNativeSeparators(folderPath)) + '\0'));
    }
    const QString toolInFolder = folderPath + QStringLiteral("/MSINFO32.EXE");
    if (folder == Folder::WithTool) {
        QFile file(toolInFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (folder == Folder::ToolIsFolder) {
        QVERIFY(QDir().mkpath(toolInFolder));
    }

    QStringList launched;
    const Launcher launcher = [&](const QString &path) {
        launched << path;
        return launcherWorks;
    };
    QCOMPARE(Modal::message([&] { StartSysInfo(nullptr, registry, launcher); }), message);
    started.replaceInStrings(QStringLiteral("<folder>"), QDir::toNativeSeparators(folderPath));
    QCOMPARE(launched, started);
}

void TestSysInfo::ordinaryFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ordinary");

    QTest::newRow("file") << QStringLiteral("MSINFO32.EXE") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("hidden file") << QStringLiteral(".hidden") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
}

void TestSysInfo::ordinaryFile()
{
    QFETCH(QString, name);
    QFETCH(bool, ordinary);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("folder")));
    for (const QString &file : {QStringLiteral("MSINFO32.EXE"), QStringLiteral(".hidden")}) {
        QFile f(temp.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(IsOrdinaryFile(temp.filePath(name)), ordinary);
}

// The whole text is the program's path: a blank in it does not split it into arguments.
void TestSysInfo::startProgram()
{
#ifndef Q_OS_UNIX
    QSKIP("starts a shell script");
#endif
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("Shared Tools")));
    const QString program = temp.filePath(QStringLiteral("Shared Tools/MSINFO32.EXE"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(StartProgram(program));
    QTRY_VERIFY(QFile::exists(program + QStringLiteral(".ran")));
    QVERIFY(!StartProgram(QString()));
    QVERIFY(!StartProgram(temp.filePath(QStringLiteral("missing"))));
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
