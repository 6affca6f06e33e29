#include "io/wholefile.h"

#include "core/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Passes the writer's bytes on to the file and fails on any short write. Qt's file engine
// returns a short count without an error when one large write fills the disk part-way;
// QDataStream (QPdfWriter) and QTextStream (QSvgGenerator) then stop writing without a word,
// and the file would be committed cut short. The reason of the first failure is kept.
class WholeFileDevice final : public QIODevice {
public:
    explicit WholeFileDevice(QSaveFile &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly);
    }

    bool isSequential() const override { return true; }

    const QString &failure() const { return m_failure; }

    // Writes out what the file still buffers.
    bool flushFile()
    {
        if (m_failure.isEmpty()) {
            errno = 0;
            if (!m_file.flush())
                m_failure = WriteFailureReason(errno);
        }
        return m_failure.isEmpty();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (!m_failure.isEmpty())
            return -1;
        // The engine's last write(2) leaves its errno as the system set it.
        errno = 0;
        if (m_file.write(data, length) == length)
            return length;
        m_failure = WriteFailureReason(errno);
        return -1;
    }

private:
    QSaveFile &m_file;
    QString m_failure;
};

#ifdef Q_OS_UNIX
// Gives the new file at fd the mode of the file at path, which it replaces, and as root its owner
// and group. QSaveFile copies the permissions as Qt sees them: without the set-id bits, and as
// root with the owner's write bit, which root's access adds. chown clears the set-id bits, so
// the mode is set after it. Returns the system's error number, 0 also when no file is there.
int KeepStatus(const QString &path, int fd)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0; // a new file, also where a link leads nowhere
    if (::geteuid() == 0 && ::fchown(fd, status.st_uid, status.st_gid) != 0)
        return errno;
    return ::fchmod(fd, status.st_mode & 07777) == 0 ? 0 : errno;
}
#endif

} // namespace

bool IsOtherThanRegularFile(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    // Qt sees a loop of links as a link to nothing, which a save would replace with a file.
    struct stat status;
    if (info.isSymLink() && ::stat(QFile::encodeName(info.filePath()).constData(), &status) != 0
        && errno == ELOOP)
        return true;
#endif
    return info.exists() && !info.isFile();
}

bool IsReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists()
        && (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner));
}

FileBytes ReadWholeFile(const QString &path, const QString &tooLarge)
{
    const QString limit = tooLarge.arg(LargestReadFile);
    QFile file;
#ifdef Q_OS_UNIX
    // Open first, without waiting for a FIFO's writer, and ask the open file what it is: a name
    // checked and then opened could be swapped for a FIFO in between and hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, qt_error_string(errno)};
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {{}, Messages::NotRegularFile};
    }
    if (status.st_size > LargestReadFile) {
        ::close(fd);
        return {{}, limit};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, file.errorString()};
    }
#else
    // Windows has no FIFOs to swap in, and opens a device by its own namespace only.
    const QFileInfo info(path);
    if (IsOtherThanRegularFile(info))
        return {{}, Messages::NotRegularFile};
    if (info.size() > LargestReadFile)
        return {{}, limit};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
#endif
    // The file may have grown since it was measured.
    QByteArray bytes = file.read(LargestReadFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > LargestReadFile)
        return {{}, limit};
    return {std::move(bytes), {}};
}

bool NameIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString WithSuffix(const QString &chosen, const QString &suffix)
{
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}

QString WriteFailureReason(int systemError)
{
    switch (systemError) {
    case 0:
        return Messages::WriteIncomplete;
    case ENOSPC:
#ifdef EDQUOT // a user's quota on the disk; Windows has none
    case EDQUOT:
#endif
        return Messages::DiskFull;
    case EFBIG:
        return Messages::FileSizeLimitReached;
    case EACCES:
    case EPERM:
        return Messages::PermissionDenied;
    case EROFS:
        return Messages::ReadOnlyFileSystem;
    case ENOENT:
    case ENOTDIR:
        return Messages::FolderMissing;
    case ENAMETOOLONG:
        return Messages::NameTooLong;
    case EBUSY:
    case ETXTBSY:
        return Messages::FileBusy;
    case EMFILE:
    case ENFILE:
        return Messages::TooManyOpenFiles;
    case EIO:
        return Messages::DeviceError;
    default:
        return Messages::SystemError.arg(qt_error_string(systemError));
    }
}

QString ReplaceWholeFile(const QString &path, const std::function<QString(QIODevice &)> &write)
{
    if (IsOtherThanRegularFile(QFileInfo(path)))
        return Messages::NotRegularFile;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailureReason(errno);
    WholeFileDevice device(file);
    const QString notWritten = write(device);
    // The device's reason comes first: a writer that met a failed write knows only that it
    // failed. The earlier file is replaced only once every byte is written.
    if (!device.flushFile() || !notWritten.isEmpty()) {
        file.cancelWriting();
        return device.failure().isEmpty() ? notWritten : device.failure();
    }
#ifdef Q_OS_UNIX
    if (const int error = KeepStatus(path, file.handle()); error != 0) {
        file.cancelWriting();
        return WriteFailureReason(error);
    }
#endif
    errno = 0;
    if (!file.commit())
        return WriteFailureReason(errno);
    return {};
}
