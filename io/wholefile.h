#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QFileInfo;
class QIODevice;

// Only a regular file is read or replaced: opening a FIFO blocks until a writer comes, a device
// reads without end, and a save would put a regular file in place of either. A symbolic link
// counts as what it points to; a loop of links, which leads to no file, is not a regular file.
bool IsOtherThanRegularFile(const QFileInfo &info);

// Whether a file is at path and its mode says read-only: no write bit for its owner, or none for
// this user. Root may write any file, so for root the owner's bit is what tells.
bool IsReadOnlyFile(const QString &path);

// Far above the few kilobytes of any file the program writes; a larger file, or a device
// without end, is refused before it fills the memory.
inline constexpr qint64 LargestReadFile = 1024 * 1024;

struct FileBytes {
    QByteArray bytes;
    QString error; // empty on success
};

// The whole of a regular file of at most LargestReadFile bytes. Otherwise nothing and why:
// Messages::NotRegularFile(), tooLarge with %1 the limit, or the system's reason.
FileBytes ReadWholeFile(const QString &path, const QString &tooLarge);

// Whether a save to path replaces something and asks first: a file, or a symbolic link, also one
// that leads nowhere (a save would create the file it names).
bool NameIsTaken(const QString &path);

// The chosen name with suffix (".csv") added unless it already ends so, in any case.
QString WithSuffix(const QString &chosen, const QString &suffix);

// The words for why a file could not be written, from the system's error number (errno); 0 when
// the system gave none.
QString WriteFailureReason(int systemError);

// Replaces the file at path as a whole with what write puts into the device, or leaves the
// earlier file as it was, byte for byte. On Unix the file that replaces it keeps its mode, the
// set-id and sticky bits included, and when root replaces it also its owner and group;
// elsewhere it keeps the permissions QSaveFile copies. The device write gets fails on any short
// write and keeps why, so a writer need not check its writes; write returns why it could not
// make its contents, or an empty text. Returns the reason of a failure, or an empty text.
QString ReplaceWholeFile(const QString &path, const std::function<QString(QIODevice &)> &write);
