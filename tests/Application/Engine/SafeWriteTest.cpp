// Writes below a root that others can write into, tried as an attacker
// would: real links, real owners and permission bits.

#include "Shared/SafeWrite.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user id the tests chown files and folders to; the checks below expect it to differ from the
// effective user id, so securedOnDisk reports anything handed to it as not secured.
constexpr uid_t kOtherUser = 65534;

// Fixture helper that creates missing parent folders and writes through a plain QFile, which
// follows links; it returns true only when the whole buffer was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lstat describes a link itself rather than its target, which is what lets securedOnDisk see
// links; its result is ignored and st starts zeroed.
struct stat statOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The three conditions a Secured path is held to: owned by the effective user, no group or other
// write bit, and not a link. For example, 0755 owned by this process passes, while 0775 fails on
// S_IWGRP.
bool securedOnDisk(const QString& path)
{
    const struct stat st = statOf(path);
    return st.st_uid == ::geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH)) && !S_ISLNK(st.st_mode);
}

} // namespace

// Gives each test a root folder, cache, and a sibling folder, outside, under the work path;
// outside holds the files that writes below the root must never reach or change.
class SafeWriteTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_root = workPath(QStringLiteral("cache"));
        m_outside = workPath(QStringLiteral("outside"));
        QDir().mkpath(m_root);
        QDir().mkpath(m_outside);
    }

    // Joins root and relative path with '/' and passes the bytes as unsigned char with a 64-bit
    // length; only the ok flag is returned, so tests that need the error code call writeWhole
    // directly.
    bool write(const QString& relative, const QByteArray& bytes, SafeWrite::policy_t policy = SafeWrite::Secured)
    {
        return SafeWrite::writeWhole(m_root, m_root + QLatin1Char('/') + relative,
                                     reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     static_cast<quint64>(bytes.size()), policy)
            .ok;
    }

    QString m_root;
    QString m_outside;
};

// The Installer folder is a link to outside. For each policy, a write through it must leave a real
// folder at that name, while outside still holds only keep.txt with its old bytes, so the link was
// replaced and not followed.
TEST_F(SafeWriteTest, AFolderLinkIsReplacedAndItsTargetKept)
{
    for (const SafeWrite::policy_t policy : {SafeWrite::Plain, SafeWrite::Secured}) {
        // Starting each pass from an empty root discards the real folder left by the previous
        // policy, so the link is planted afresh.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root + QStringLiteral("/ProductCache"));
        writeFile(m_outside + QStringLiteral("/keep.txt"), "outside");
        ASSERT_TRUE(QFile::link(m_outside, m_root + QStringLiteral("/ProductCache/Installer")));

        EXPECT_TRUE(write(QStringLiteral("ProductCache/Installer/Language/a.qm"), "qm", policy));
        EXPECT_EQ(QByteArray("qm"), readFile(m_root + QStringLiteral("/ProductCache/Installer/Language/a.qm")));
        EXPECT_FALSE(QFileInfo(m_root + QStringLiteral("/ProductCache/Installer")).isSymLink());
        EXPECT_EQ(QStringList{QStringLiteral("keep.txt")}, QDir(m_outside).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
        EXPECT_EQ(QByteArray("outside"), readFile(m_outside + QStringLiteral("/keep.txt")));
    }
}

// A link at the file name points to a file outside the root; the write must put a regular file in
// its place, leave the target's bytes as they were, and leave no hidden or system entry such as a
// temporary file beside it.
TEST_F(SafeWriteTest, AFileLinkAtTheNameIsReplacedNotFollowed)
{
    const QString victim = m_outside + QStringLiteral("/victim.dll");
    writeFile(victim, "system file");
    QDir().mkpath(m_root + QStringLiteral("/PackageCache/Setup"));
    const QString name = m_root + QStringLiteral("/PackageCache/Setup/App.msi");
    ASSERT_TRUE(QFile::link(victim, name));

    EXPECT_TRUE(write(QStringLiteral("PackageCache/Setup/App.msi"), "package"));
    EXPECT_EQ(QByteArray("system file"), readFile(victim));
    EXPECT_FALSE(QFileInfo(name).isSymLink());
    EXPECT_EQ(QByteArray("package"), readFile(name));
    // Nothing but the file is left behind in its folder.
    EXPECT_EQ(QStringList{QStringLiteral("App.msi")}, QDir(m_root + QStringLiteral("/PackageCache/Setup")).entryList(QDir::Files | QDir::Hidden | QDir::System));
}

// Each row names a target that lies outside the root, is the root, or collides with an existing
// file or folder; every write must fail with a non-zero error. The "-evil" row needs containment
// to compare whole path components, since the string "cache-evil/x.txt" begins with "cache".
TEST_F(SafeWriteTest, PathsOutsideTheRootAndFolderClashesFail)
{
    struct row_t
    {
        const char* what;
        QString path;
    };
    writeFile(m_root + QStringLiteral("/plain-file"), "a file");
    QDir().mkpath(m_root + QStringLiteral("/a-folder"));
    const row_t rows[] = {
        {"parent of the root", m_root + QStringLiteral("/../outside/x.txt")},
        {"the root itself", m_root},
        {"a sibling with the root's name as prefix", m_root + QStringLiteral("-evil/x.txt")},
        {"a file where a folder should be", m_root + QStringLiteral("/plain-file/x.txt")},
        {"a folder at the name", m_root + QStringLiteral("/a-folder")},
    };
    // writeWhole is called directly so the error field can be checked as well as ok.
    for (const row_t& row : rows) {
        const QByteArray bytes("x");
        const SafeWrite::writeResult_t result =
            SafeWrite::writeWhole(m_root, row.path, reinterpret_cast<const unsigned char*>(bytes.constData()), 1,
                                  SafeWrite::Secured);
        EXPECT_FALSE(result.ok) << row.what;
        EXPECT_NE(0, result.error) << row.what;
    }
    // Besides failing, no row may create anything outside, create the sibling folder, or change
    // the plain file in the way.
    EXPECT_TRUE(QDir(m_outside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("-evil")));
    EXPECT_EQ(QByteArray("a file"), readFile(m_root + QStringLiteral("/plain-file")));
}

// The root is opened to 0777 and ProductCache is given to the other user with 0777. A Secured
// write below them must leave the root, that folder, the new folder and the file all owned by the
// effective user without group or other write bits.
TEST_F(SafeWriteTest, SecuredWritesTakeBackFoldersOthersCouldWrite)
{
    const QString folder = m_root + QStringLiteral("/ProductCache");
    QDir().mkpath(folder);
    ASSERT_EQ(0, ::chmod(QFile::encodeName(m_root).constData(), 0777));
    ASSERT_EQ(0, ::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(folder).constData(), 0777));

    EXPECT_TRUE(write(QStringLiteral("ProductCache/new/file.txt"), "text"));
    for (const QString& path : {m_root, folder, folder + QStringLiteral("/new"), folder + QStringLiteral("/new/file.txt")})
        EXPECT_TRUE(securedOnDisk(path)) << qPrintable(path);

    // A plain write leaves owners and permissions as they are.
    ASSERT_EQ(0, ::chmod(QFile::encodeName(folder).constData(), 0777));
    // A Plain write below the reopened folder must keep it at 0777; masking st_mode with 0777
    // compares the permission bits only, not the file type bits.
    EXPECT_TRUE(write(QStringLiteral("ProductCache/other.txt"), "text", SafeWrite::Plain));
    EXPECT_EQ(mode_t(0777), statOf(folder).st_mode & 0777);
}

// secureRoot is tried on a root that is a link, on a root owned by the other user with 0777, and
// on a regular file standing where the root should be; only that last case may fail.
TEST_F(SafeWriteTest, ARootLinkOrAnOpenRootIsSecuredInPlace)
{
    const QString root = workPath(QStringLiteral("ProgramData/BreltInstallerCache"));
    QDir().mkpath(workPath(QStringLiteral("ProgramData")));
    writeFile(m_outside + QStringLiteral("/keep.txt"), "outside");
    ASSERT_TRUE(QFile::link(m_outside, root));
    // The trailing '/' must not make the call follow the link: afterwards the root is an empty
    // real folder, and keep.txt stays in outside with its bytes.
    EXPECT_TRUE(SafeWrite::secureRoot(root + QLatin1Char('/')));
    EXPECT_TRUE(securedOnDisk(root));
    EXPECT_TRUE(QDir(root).isEmpty());
    EXPECT_EQ(QByteArray("outside"), readFile(m_outside + QStringLiteral("/keep.txt")));

    ASSERT_EQ(0, ::chown(QFile::encodeName(root).constData(), kOtherUser, kOtherUser));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(root).constData(), 0777));
    EXPECT_TRUE(SafeWrite::secureRoot(root));
    EXPECT_TRUE(securedOnDisk(root));

    // A file where the root belongs cannot be made a folder.
    const QString blocked = workPath(QStringLiteral("Blocked/BreltInstallerCache"));
    // writeFile creates the Blocked folder, so the name is a regular file inside an existing
    // folder.
    writeFile(blocked, "a file");
    EXPECT_FALSE(SafeWrite::secureRoot(blocked));
}

// Each row writes a file through SafeWrite and then spoils it in one way. readSecured must return
// true and fill the buffer only for the untouched file; for every other row it returns false and
// leaves the buffer holding "untouched".
TEST_F(SafeWriteTest, OnlySecuredFilesAreRead)
{
    struct row_t
    {
        const char* what;
        std::function<void(const QString& file)> spoil;
        bool read;
    };
    const QString folder = m_root + QStringLiteral("/ProductCache/Packages/Addon");
    const row_t rows[] = {
        {"written by the installer", [](const QString&) {}, true},
        {"file writable by others", [](const QString& f) { ::chmod(QFile::encodeName(f).constData(), 0666); }, false},
        {"file of another user",
         [](const QString& f) { ::chown(QFile::encodeName(f).constData(), kOtherUser, kOtherUser); }, false},
        {"folder writable by others",
         [](const QString& f) { ::chmod(QFile::encodeName(QFileInfo(f).path()).constData(), 0777); }, false},
        {"root writable by others", [this](const QString&) { ::chmod(QFile::encodeName(m_root).constData(), 0777); },
         false},
        {"file is a link",
         [this](const QString& f) {
             writeFile(m_outside + QStringLiteral("/planted.icf"), "planted");
             QFile::remove(f);
             QFile::link(m_outside + QStringLiteral("/planted.icf"), f);
         },
         false},
        {"folder is a link",
         [this, folder](const QString&) {
             writeFile(m_outside + QStringLiteral("/Configuration.icf"), "planted");
             QDir(folder).removeRecursively();
             QFile::link(m_outside, folder);
         },
         false},
    };
    for (const row_t& row : rows) {
        // A fresh root each pass keeps one row's spoiling out of the next; the chmod fixes the
        // root at 0755 whatever the umask, so only the row's own change can make the read fail.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        ::chmod(QFile::encodeName(m_root).constData(), 0755);
        ASSERT_TRUE(write(QStringLiteral("ProductCache/Packages/Addon/Configuration.icf"), "from the installer"));
        const QString file = folder + QStringLiteral("/Configuration.icf");
        row.spoil(file);
        // Prefilled so the check can tell whether a refused read wrote anything into the buffer.
        QByteArray bytes("untouched");
        EXPECT_EQ(row.read, SafeWrite::readSecured(m_root, file, &bytes)) << row.what;
        EXPECT_EQ(row.read ? QByteArray("from the installer") : QByteArray("untouched"), bytes) << row.what;
    }
}

// Each name is length-4 'n' characters plus ".txt". For 255 that is 251 + 4 = 255 bytes, the
// limit. The write must succeed, and the listing, hidden entries included, must show only that
// name, so no temporary file is left in Teasers.
TEST_F(SafeWriteTest, LongLastNamesAreWrittenBesideAShortTemporaryName)
{
    // A file system takes names of up to 255 bytes; the temporary name must
    // not need more than the name itself.
    for (const int length : {1, 200, 241, 250, 255}) {
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".txt");
        EXPECT_TRUE(write(QStringLiteral("Teasers/") + name, "long")) << length;
        EXPECT_EQ(QByteArray("long"), readFile(m_root + QStringLiteral("/Teasers/") + name)) << length;
        EXPECT_EQ(QStringList{name}, QDir(m_root + QStringLiteral("/Teasers")).entryList(QDir::Files | QDir::Hidden))
            << length;
    }
}

// Forty files are written and closed, then kept alive while they are committed or cancelled. The
// count of /proc/self/fd entries must match the count taken before, so no descriptor outlives
// close, commit or cancel.
TEST_F(SafeWriteTest, CommittedFilesHoldNoDescriptors)
{
    const auto openDescriptors = [] {
        // Entries in /proc/self/fd are links, some to pipes or sockets that do not resolve to
        // files; QDir::System makes them count too.
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
    };
    const int before = openDescriptors();
    // Written, closed and committed, as a batch does it, then kept until the
    // batch ends; and some that fail or are given up.
    std::vector<std::unique_ptr<SafeWrite::CSafeFile>> files;
    for (int i = 0; i < 40; ++i) {
        const QString path = m_root + QStringLiteral("/Teasers/t%1.txt").arg(i);
        files.push_back(std::make_unique<SafeWrite::CSafeFile>(m_root, path, SafeWrite::Secured));
        SafeWrite::CSafeFile& file = *files.back();
        ASSERT_TRUE(file.open()) << i;
        ASSERT_TRUE(file.write("teaser", 6)) << i;
        ASSERT_TRUE(file.close()) << i;
    }
    // A folder at one name makes its commit fail.
    QDir().mkpath(m_root + QStringLiteral("/Teasers/t5.txt"));
    for (int i = 0; i < 40; ++i) {
        // i = 9, 19, 29 and 39 are cancelled, and i = 5 fails because a folder holds its name.
        // That leaves 40 - 4 - 1 = 35 files, and the folder t5.txt is not listed under
        // QDir::Files.
        if (i % 10 == 9)
            files[size_t(i)]->cancel();
        else
            EXPECT_EQ(i != 5, files[size_t(i)]->commit()) << i;
    }
    EXPECT_EQ(before, openDescriptors());
    EXPECT_EQ(35, QDir(m_root + QStringLiteral("/Teasers")).entryList(QDir::Files | QDir::Hidden).size());
}

// close must succeed before the folder at the name makes commit fail. The failure must carry a
// non-zero error, and the listing, hidden entries included, must show only the folder, so the
// temporary file was removed.
TEST_F(SafeWriteTest, AFailedCommitLeavesNoTemporaryFile)
{
    // A folder stands at the name: the rename fails.
    QDir().mkpath(m_root + QStringLiteral("/Teasers/t.txt"));
    SafeWrite::CSafeFile file(m_root, m_root + QStringLiteral("/Teasers/t.txt"), SafeWrite::Secured);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("teaser", 6));
    ASSERT_TRUE(file.close());
    EXPECT_FALSE(file.commit());
    EXPECT_NE(0, file.error());
    EXPECT_EQ(QStringList{QStringLiteral("t.txt")},
              QDir(m_root + QStringLiteral("/Teasers")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}
