#include "ui/about/sysinfo.h"

#include "core/messages.h"

#include "ui/common/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace {

// Registry texts are in the ANSI code page: the system's on Windows; elsewhere the in-memory
// registry holds the bytes a Japanese Windows would give, code page 932.
#ifdef Q_OS_WIN
QStringEncoder AnsiEncoder()
{
    return QStringEncoder(QStringConverter::System);
}
QStringDecoder AnsiDecoder()
{
    return QStringDecoder(QStringConverter::System);
}
#else
QStringEncoder AnsiEncoder()
{
    return QStringEncoder("CP932");
}
QStringDecoder AnsiDecoder()
{
    return QStringDecoder("CP932");
}
#endif

std::string ToAnsi(const QString &text)
{
    auto encoder = AnsiEncoder();
    return QByteArray(encoder(text)).toStdString();
}

QString FromAnsi(QByteArrayView bytes)
{
    auto decoder = AnsiDecoder();
    return decoder(bytes);
}

// Most significant byte first, two digits a byte; the data are little-endian.
QString HexNumberText(QByteArrayView bytes)
{
    QByteArray digits;
    for (qsizetype i = bytes.size(); i-- > 0;)
        digits += bytes[i];
    return QStringLiteral("&h") + QString::fromLatin1(digits.toHex().toUpper());
}

} // namespace

bool StartProgram(const QString &path)
{
    return QProcess::startDetached(path, {});
}

bool IsOrdinaryFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

bool GetKeyValue(Registry &registry, Registry::Handle KeyRoot, const QString &KeyName,
    const QString &SubKeyRef, QString &KeyVal)
{
    Registry::Handle key = 0;
    if (registry.open(KeyRoot, ToAnsi(KeyName), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }

    std::array<char, 1024> buffer {};
    std::uint32_t size = buffer.size();
    std::uint32_t type = 0;
    const bool read
        = registry.query(key, ToAnsi(SubKeyRef), &type, buffer.data(), &size) == ERROR_SUCCESS;
    registry.close(key);
    if (!read) {
        KeyVal.clear();
        return false;
    }

    QByteArrayView data(buffer.data(), size);
    if (type == REG_SZ) {
        if (data.endsWith('\0'))
            data.chop(1); // the terminator of the text
        KeyVal = FromAnsi(data);
    } else if (type == REG_DWORD) {
        KeyVal = HexNumberText(data);
    }
    return true;
}

namespace {

// The path of the tool, or nothing when the registry does not lead to one.
std::optional<QString> SysInfoPath(Registry &registry)
{
    QString path;
    // The first entry names the tool itself: it is started without testing that it exists.
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE,
            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
            path))
        return path;

    QString folder;
    if (!GetKeyValue(registry, HKEY_LOCAL_MACHINE,
            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
            folder))
        return std::nullopt;
    // The native separator: "\" where the registry lives, and a real separator on the
    // systems where tests stand a folder in for the tool's.
    path = folder + QDir::separator() + QStringLiteral("MSINFO32.EXE");
    if (!IsOrdinaryFile(path))
        return std::nullopt;
    return path;
}

} // namespace

void StartSysInfo(QWidget *parent, Registry &registry, const Launcher &launch)
{
    const std::optional<QString> path = SysInfoPath(registry);
    if (!path || !launch(*path))
        ShowMessage(parent, Messages::NoSystemInformation());
}
