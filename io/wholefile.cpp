#include "io/wholefile.h"

#include "core/messages.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#else
#include <QSaveFile>
#endif

namespace {

// Passes the writer's bytes on to the file and fails on any short write. Qt's file engine
// returns a short count without an error when one large write fills the disk part-way;
// QDataStream (QPdfWriter) and QTextStream (QSvgGenerator) then stop writing without a word,
// and the file would be committed cut short. The reason of the first failure is kept.
class WholeFileDevice final : public QIODevice {
public:
    explicit WholeFileDevice(QFileDevice &file)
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
    QFileDevice &m_file;
    QString m_failure;
};

#ifdef Q_OS_UNIX
// The file a save through path replaces: where its links lead, also where that is nowhere (the
// save creates the file the link names). A loop is refused before; the bound is the number of
// links Linux follows in one name (MAXSYMLINKS), for a loop made in between.
QString LinkedFile(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Gives the new file at fd the mode of the file at target, which it replaces, and as root its
// owner and group; chown clears the set-id bits, so the mode is set after it. False with errno
// set on failure; true also when no file is there.
bool KeepStatus(const QByteArray &target, int fd)
{
    struct stat status;
    if (::stat(target.constData(), &status) != 0)
        return true; // a new file
    if (::geteuid() == 0 && ::fchown(fd, status.st_uid, status.st_gid) != 0)
        return false;
    return ::fchmod(fd, status.st_mode & 07777) == 0;
}

// Writes a new file beside the one it replaces and renames it over that one at commit, as
// QSaveFile does. QSaveFile refuses a file its user may not write, though the rename needs only
// the folder and the user may have chosen to replace it; and it copies the permissions as Qt
// sees them: without the set-id bits, and as root with the owner's write bit, which root's
// access adds. This one keeps the mode, and as root the owner and group. A failed call leaves
// errno set.
class SaveFile final : public QFile {
public:
    explicit SaveFile(const QString &path)
        : m_target(QFile::encodeName(LinkedFile(path)))
    {
    }
    ~SaveFile() override { cancelWriting(); }
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    // In the target's folder, under a short name no file holds, so that a target's name of the
    // longest length leaves room. Until commit only its owner may read it, if it replaces a
    // file; a new file gets the mode of any new file, 0666 less the umask.
    bool open(OpenMode mode) override
    {
        struct stat status;
        const mode_t created = ::stat(m_target.constData(), &status) == 0 ? 0600 : 0666;
        const QByteArray folder = m_target.left(m_target.lastIndexOf('/') + 1);
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_name = folder + ".sorvek-"
                + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0) {
            m_name.clear();
            return false;
        }
        if (QFile::open(m_fd, mode, DontCloseHandle))
            return true;
        cancelWriting();
        return false;
    }

    // The earlier file gives way only once the new one has its mode and is on the disk. The
    // mode comes after the last write, which would clear the set-id bits.
    bool commit()
    {
        bool done = flush() && KeepStatus(m_target, m_fd) && ::fsync(m_fd) == 0;
        int error = errno;
        close();
        if (::close(std::exchange(m_fd, -1)) != 0 && done) {
            done = false;
            error = errno;
        }
        if (done && ::rename(m_name.constData(), m_target.constData()) != 0) {
            done = false;
            error = errno;
        }
        if (done)
            m_name.clear();
        errno = error;
        cancelWriting();
        return done;
    }

    // Removes the new file; errno stays as the failure left it.
    void cancelWriting()
    {
        const int error = errno;
        close();
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_name.isEmpty())
            ::unlink(std::exchange(m_name, {}).constData());
        errno = error;
    }

private:
    QByteArray m_target;
    QByteArray m_name; // of the new file, until it is renamed or removed
    int m_fd = -1;
};
#else
using SaveFile = QSaveFile;
#endif

#ifdef Q_OS_UNIX
// The words for why a file could not be opened for reading, in the language in use; the
// system's own words, which stay English, only for a rare error.
QString ReadFailureReason(int systemError)
{
    switch (systemError) {
    case ENOENT:
    case ENOTDIR:
        return Messages::FileNotFound();
    case EACCES:
    case EPERM:
        return Messages::ReadPermissionDenied();
    case ENAMETOOLONG:
        return Messages::NameTooLong();
    case EMFILE:
    case ENFILE:
        return Messages::TooManyOpenFiles();
    case EIO:
        return Messages::DeviceError();
    default:
        return qt_error_string(systemError);
    }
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
        return {{}, ReadFailureReason(errno)};
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {{}, Messages::NotRegularFile()};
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
        return {{}, Messages::NotRegularFile()};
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
        return Messages::WriteIncomplete();
    case ENOSPC:
#ifdef EDQUOT // a user's quota on the disk; Windows has none
    case EDQUOT:
#endif
        return Messages::DiskFull();
    case EFBIG:
        return Messages::FileSizeLimitReached();
    case EACCES:
    case EPERM:
        return Messages::PermissionDenied();
    case EROFS:
        return Messages::ReadOnlyFileSystem();
    case ENOENT:
    case ENOTDIR:
        return Messages::FolderMissing();
    case ENAMETOOLONG:
        return Messages::NameTooLong();
    case EBUSY:
    case ETXTBSY:
        return Messages::FileBusy();
    case EMFILE:
    case ENFILE:
        return Messages::TooManyOpenFiles();
    case EIO:
        return Messages::DeviceError();
    default:
        return Messages::SystemError().arg(qt_error_string(systemError));
    }
}

QString ReplaceWholeFile(const QString &path, const std::function<QString(QIODevice &)> &write)
{
    if (IsOtherThanRegularFile(QFileInfo(path)))
        return Messages::NotRegularFile();
    SaveFile file(path);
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
    errno = 0;
    if (!file.commit())
        return WriteFailureReason(errno);
    return {};
}
