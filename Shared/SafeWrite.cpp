/*
 * Writes and reads files below a root through open folder descriptors rather than path texts. Each
 * folder below the root is opened with openat and O_NOFOLLOW, one name at a time, so a link on the
 * way is replaced by a real folder (Repair) or refused (Check); under the Secured policy each
 * folder is also made the effective user's and loses group and other write. CSafeFile writes into
 * a temporary file beside the target and renames it over the final name in commit, while cancel,
 * also run by the destructor, removes it. Calls go open, write, optionally sync, then commit or
 * cancel.
 */
#include "Shared/SafeWrite.h"
#include "Shared/PayloadEntryName.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeWrite {

namespace {

// With O_NOFOLLOW a link in place of a folder makes openat fail instead of leading elsewhere;
// O_CLOEXEC keeps these descriptors out of started programs.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

enum walk_t {
    Repair,  // missing folders are made, links removed, folders secured by policy
    Check,   // nothing changes: a link, a missing or an unsecured folder fails
};

// Owns one descriptor and closes it when it goes; release hands it to the caller, and copying is
// deleted so that no descriptor is closed twice.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString cleanSlashed(const QString& path)
{
    return QDir::cleanPath(PayloadEntryName::withSlashes(path));
}

// The names from root down to path; false when path does not lie inside root.
bool partsBelow(const QString& root, const QString& path, QStringList* parts)
{
    const QString base = cleanSlashed(root);
    const QString target = cleanSlashed(path);
    parts->clear();
    if (base.isEmpty() || target.isEmpty())
        return false;
    if (target == base)
        return true;
    if (!PayloadEntryName::liesInside(base, target))
        return false;
    // Root "/r" skips 3 characters, so "/r/a/f" gives ["a", "f"]; a cleaned root ends in "/" only
    // when it is "/", which skips 1.
    const int skip = base.endsWith(QLatin1Char('/')) ? base.size() : base.size() + 1;
    *parts = target.mid(skip).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : qAsConst(*parts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool secureHandle(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    // Passing -1 as the group keeps the group; changing the owner needs the right to do so, and a
    // refusal makes the folder count as unsecured.
    if (st.st_uid != ::geteuid() && ::fchown(fd, ::geteuid(), static_cast<gid_t>(-1)) != 0)
        return false;
    // The mask clears group and other write and keeps the rest, special bits included: 0777
    // becomes 0755, and 01777 becomes 01755.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && ::fchmod(fd, st.st_mode & 07755 & ~mode_t(S_IWGRP | S_IWOTH)) != 0)
        return false;
    return true;
}

// Opens the folder name inside the open folder parent without following a
// link. Repair makes a missing folder and replaces a link by a real folder.
int openFolder(int parent, const QByteArray& name, policy_t policy, walk_t walk)
{
    int fd = ::openat(parent, name.constData(), kFolderFlags);
    // A link or a non-folder at the name fails the open; only a link, and only under Repair, is
    // removed, and anything else is reported as ENOTDIR.
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
        struct stat st {};
        if (walk == Check || ::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(st.st_mode)) {
            errno = ENOTDIR;
            return -1;
        }
        // Someone else's link: it goes, whatever it points to stays.
        InstallerTrace::detail(QStringLiteral("SafeWrite: removing the link %1"), QFile::decodeName(name));
        if (::unlinkat(parent, name.constData(), 0) != 0)
            return -1;
        // Reported as missing, so the next step makes a real folder there.
        errno = ENOENT;
    }
    if (fd < 0 && errno == ENOENT && walk == Repair) {
        // EEXIST is accepted when another process made the folder first; the openat that follows
        // still refuses a link, so a link slipped in meanwhile is not followed.
        if (::mkdirat(parent, name.constData(), 0755) != 0 && errno != EEXIST)
            return -1;
        fd = ::openat(parent, name.constData(), kFolderFlags);
    }
    if (fd < 0)
        return -1;
    // Check only tests; Repair secures the folder under Secured and takes it as found under any
    // other policy.
    const bool secured = walk == Check ? isSecuredHandle(fd) : (policy != Secured || secureHandle(fd));
    if (!secured) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: the folder %1 is writable by others"), QFile::decodeName(name));
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

int openRoot(const QString& root, policy_t policy, walk_t walk)
{
    // The root is opened by its path, so links within the root's own path are followed; only the
    // names below it are walked without following.
    const int fd = ::open(QFile::encodeName(cleanSlashed(root)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const bool secured = walk == Check ? isSecuredHandle(fd) : (policy != Secured || secureHandle(fd));
    if (!secured) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: the root %1 is writable by others"), root);
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// Opens the folder of parts[0, count) below root.
int walkDown(const QString& root, const QStringList& parts, int count, policy_t policy, walk_t walk)
{
    // Each step opens the next folder from the current one, and reset closes the parent; a failed
    // step leaves -1 and ends the loop, so the result is -1 or the last folder's descriptor, which
    // the caller then owns.
    Descriptor current(openRoot(root, policy, walk));
    for (int i = 0; i < count && current.get() >= 0; ++i)
        current.reset(openFolder(current.get(), QFile::encodeName(parts.at(i)), policy, walk));
    return current.release();
}

} // namespace

bool isSecuredHandle(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH));
}

CSafeFile::CSafeFile(const QString& root, const QString& path, policy_t policy)
    : m_root(root), m_path(path), m_policy(policy)
{
}

CSafeFile::~CSafeFile()
{
    cancel();
}

bool CSafeFile::open()
{
    QStringList parts;
    // A path equal to the root gives no parts and thus no file name.
    if (!partsBelow(m_root, m_path, &parts) || parts.isEmpty()) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: %1 does not lie inside %2"), m_path, m_root);
        m_error = EINVAL;
        return false;
    }
    // Kept so that reopenFolder can walk down again after close or commit has released the folder.
    m_folderParts = parts.mid(0, parts.size() - 1);
    m_folder = walkDown(m_root, parts, parts.size() - 1, m_policy, Repair);
    if (m_folder < 0) {
        m_error = errno;
        return false;
    }
    m_name = QFile::encodeName(parts.last());
    // Windows runs a program by its name; this machine needs its execute
    // permission for that.
    const mode_t mode = parts.last().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? 0755 : 0644;
    // The temporary name is short whatever the name: a name of up to the
    // file system's 255 bytes must still have room beside it.
    for (int attempt = 0; attempt < 16 && m_file < 0; ++attempt) {
        // A 64-bit value takes at most 13 base-36 digits, so the name stays within 24 bytes;
        // O_EXCL turns a clash into EEXIST and another try, while any other error ends the tries.
        m_temporaryName = ".brelt-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        m_file = ::openat(m_folder, m_temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode);
        if (m_file < 0 && errno != EEXIST)
            break;
    }
    if (m_file < 0) {
        m_error = errno;
        m_temporaryName.clear();
        return false;
    }
    // The creation mode is cut by the umask; under Secured the chosen mode is set again in full.
    if (m_policy == Secured)
        ::fchmod(m_file, mode);
    return true;
}

bool CSafeFile::write(const char* data, qint64 size)
{
    if (m_file < 0)
        return false;
    while (size > 0) {
        // write may take fewer bytes than asked; the loop goes on from where it stopped, and a
        // write of 0 bytes is taken as EIO.
        const ssize_t n = ::write(m_file, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool CSafeFile::sync()
{
    if (m_file < 0)
        return false;
    int synced = 0;
    do {
        synced = ::fdatasync(m_file);
    } while (synced != 0 && errno == EINTR);
    if (synced != 0) {
        m_error = errno;
        return false;
    }
    return true;
}

bool CSafeFile::close()
{
    if (m_file < 0)
        return false;
    if (m_readOnly)
        ::fchmod(m_file, 0444);
    const int closed = ::close(m_file);
    m_file = -1;
    if (closed != 0) {
        m_error = errno;
        // After a failed close the data is in doubt, so the temporary file is removed.
        cancel();
        return false;
    }
    ::close(m_folder);
    m_folder = -1;
    return true;
}

bool CSafeFile::reopenFolder()
{
    if (m_folder < 0)
        m_folder = walkDown(m_root, m_folderParts, m_folderParts.size(), m_policy, Repair);
    return m_folder >= 0;
}

void CSafeFile::closeFolder()
{
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

bool CSafeFile::commit()
{
    // No temporary name means open failed or the file was already committed or cancelled; a file
    // that is still open is closed first.
    if (m_temporaryName.isEmpty() || (m_file >= 0 && !close()))
        return false;
    if (!reopenFolder()) {
        m_error = errno;
        // The temporary file cannot be reached now: cancel() tries again.
        return false;
    }
    // A link at the final name is replaced, never followed.
    const bool renamed = ::renameat(m_folder, m_temporaryName.constData(), m_folder, m_name.constData()) == 0;
    // renameat within one folder replaces the target in one step; on failure the temporary file is
    // removed, so either way nothing is left for cancel.
    if (!renamed) {
        m_error = errno;
        ::unlinkat(m_folder, m_temporaryName.constData(), 0);
    }
    m_temporaryName.clear();
    // A batch keeps its files until it ends: none of them holds its folder.
    closeFolder();
    return renamed;
}

// Can be called more than once: each step checks what is still held, which the destructor relies
// on.
void CSafeFile::cancel()
{
    if (m_file >= 0) {
        ::close(m_file);
        m_file = -1;
    }
    if (!m_temporaryName.isEmpty() && reopenFolder())
        ::unlinkat(m_folder, m_temporaryName.constData(), 0);
    m_temporaryName.clear();
    closeFolder();
}

// opened separates a failure to create the temporary file from a failed write or rename; error is
// set only on failure, and an unfinished file is removed by the CSafeFile destructor.
writeResult_t writeWhole(const QString& root, const QString& path, const unsigned char* data, quint64 size,
                         policy_t policy)
{
    writeResult_t result;
    CSafeFile file(root, path, policy);
    result.opened = file.open();
    result.ok = result.opened && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) &&
                file.commit();
    if (!result.ok)
        result.error = file.error();
    return result;
}

bool copyFile(const QString& source, const QString& root, const QString& target, policy_t policy)
{
    QFile input(source);
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly))
        return false;
    CSafeFile output(root, target, policy);
    if (!output.open())
        return false;
    QByteArray chunk;
    // Reads 1 MiB at a time; a read error also yields an empty chunk, so input.error() is checked
    // before commit. An early return leaves the clean-up to the output's destructor.
    while (!(chunk = input.read(1 << 20)).isEmpty()) {
        if (!output.write(chunk.constData(), chunk.size()))
            return false;
    }
    return input.error() == QFileDevice::NoError && output.commit();
}

bool makeFolder(const QString& root, const QString& folder, policy_t policy)
{
    QStringList parts;
    if (!partsBelow(root, folder, &parts))
        return false;
    // With folder equal to root, parts is empty and only the root is opened, being secured under
    // Secured.
    const Descriptor opened(walkDown(root, parts, parts.size(), policy, Repair));
    return opened.get() >= 0;
}

bool secureRoot(const QString& root)
{
    const QString clean = cleanSlashed(root);
    const QFileInfo info(clean);
    // The folders above the root are made by mkpath, through any links; only the root's own name
    // goes through openFolder, which replaces a link there. "/" has no file name and fails.
    if (clean.isEmpty() || info.fileName().isEmpty() || !QDir().mkpath(info.path())) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: no folder for the root %1"), root);
        return false;
    }
    const Descriptor parent(::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Descriptor folder(parent.get() < 0 ? -1
                                             : openFolder(parent.get(), QFile::encodeName(info.fileName()), Secured, Repair));
    if (folder.get() < 0) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: the root %1 cannot be secured, errno %2"), root, errno);
        return false;
    }
    return true;
}

bool readSecured(const QString& root, const QString& path, QByteArray* bytes, qint64 maxSize)
{
    QStringList parts;
    if (!bytes || !partsBelow(root, path, &parts) || parts.isEmpty())
        return false;
    // A Check walk: every folder must already exist, be no link and pass isSecuredHandle, and
    // nothing is made or changed.
    const Descriptor folder(walkDown(root, parts, parts.size() - 1, Secured, Check));
    if (folder.get() < 0)
        return false;
    // O_NOFOLLOW refuses a link at the name, and O_NONBLOCK keeps a FIFO there from blocking the
    // open; S_ISREG then refuses such a FIFO.
    const Descriptor file(::openat(folder.get(), QFile::encodeName(parts.last()).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || !isSecuredHandle(file.get()))
        return false;
    // A negative maxSize means no limit.
    if (maxSize >= 0 && st.st_size > maxSize) {
        InstallerTrace::detail(QStringLiteral("SafeWrite: %1 is larger than %2 bytes, not read"), path, maxSize);
        return false;
    }
    QByteArray content;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        // A file that grew after its size was checked is not read either.
        if (maxSize >= 0 && content.size() + n > maxSize)
            return false;
        content.append(chunk, static_cast<int>(n));
    }
    *bytes = content;
    return true;
}

} // namespace SafeWrite
