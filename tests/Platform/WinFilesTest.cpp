/*
 * Tests WinFiles' file calls, which report Windows error codes through WinSystem::GetLastError, on
 * files inside a per-test machine root. FilesTestControl::holdFile marks a file as held open, so
 * writes and deletes on it fail with sharing errors. TearDown releases every held file before the
 * base tears the root down. GetDiskFreeSpaceEx reads the volume unless the machine profile
 * overrides the free bytes or forces a failure, and GetDriveType treats the machine root as the
 * one fixed drive.
 */
#include "Platform/WinFiles.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/FilesTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace WinFiles;

class WinFilesTest : public MachineRootTest
{
protected:
    void TearDown() override
    {
        FilesTestControl::releaseAllFiles();
        MachineRootTest::TearDown();
    }

    // Creates any missing parent folders, writes the bytes and returns the full path. The QFile
    // closes the file when it goes out of scope.
    QString write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = workPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(WinFilesTest, CopyFileAnswersWindowsCodes)
{
    const QString source = write(QStringLiteral("source.txt"), "new");
    const QString existing = write(QStringLiteral("existing.txt"), "old");
    const QString readOnly = write(QStringLiteral("readonly.txt"), "kept");
    // Once readonly.txt is read-only, its row below shows that CopyFile leaves its content "kept".
    ASSERT_TRUE(SetFileAttributes(readOnly, FILE_ATTRIBUTE_READONLY));
    const QString held = write(QStringLiteral("held.txt"), "held");
    FilesTestControl::holdFile(held, true);

    struct row_t
    {
        const char* what;
        QString from;
        QString to;
        BOOL failIfExists;
        DWORD error;
    };
    const row_t rows[] = {
        {"missing source", workPath(QStringLiteral("none.txt")), workPath(QStringLiteral("x.txt")), FALSE, 2},
        {"missing target folder", source, workPath(QStringLiteral("no/such/x.txt")), FALSE, 3},
        {"existing target, fail if exists", source, existing, TRUE, 80},
        {"read-only target", source, readOnly, FALSE, 5},
        {"target held open", source, held, FALSE, 32},
    };
    // Each row reads the target before and after the failed copy, so any partial write to it would
    // show as a mismatch.
    for (const row_t& row : rows) {
        const QByteArray before = readFile(row.to);
        EXPECT_FALSE(CopyFile(row.from, row.to, row.failIfExists)) << row.what;
        EXPECT_EQ(row.error, WinSystem::GetLastError()) << row.what;
        EXPECT_EQ(before, readFile(row.to)) << row.what;
    }

    // Without failIfExists, an existing writable target is overwritten. Once the hold is lifted,
    // the same copy onto held.txt succeeds, so its earlier failure came only from the hold.
    EXPECT_TRUE(CopyFile(source, existing, FALSE));
    EXPECT_EQ(QByteArray("new"), readFile(existing));
    FilesTestControl::holdFile(held, false);
    EXPECT_TRUE(CopyFile(source, held, FALSE));
}

TEST_F(WinFilesTest, ReadOnlyFilesResistDeletionUntilTheAttributeIsCleared)
{
    const QString file = write(QStringLiteral("a.txt"), "a");
    // A freshly written file reports only FILE_ATTRIBUTE_NORMAL.
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, GetFileAttributes(file));
    ASSERT_TRUE(SetFileAttributes(file, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(FILE_ATTRIBUTE_READONLY, GetFileAttributes(file));
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_EQ(ERROR_ACCESS_DENIED, WinSystem::GetLastError());

    ASSERT_TRUE(SetFileAttributes(file, FILE_ATTRIBUTE_NORMAL));
    // Even with the attribute cleared, the delete fails with a sharing violation for as long as
    // the file is held.
    FilesTestControl::holdFile(file, true);
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_EQ(ERROR_SHARING_VIOLATION, WinSystem::GetLastError());
    FilesTestControl::holdFile(file, false);
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(QFile::exists(file));

    // Once the file is gone, a second delete and both attribute calls report it missing. The work
    // folder itself reports only the directory attribute.
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, WinSystem::GetLastError());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributes(file));
    EXPECT_FALSE(SetFileAttributes(file, FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(FILE_ATTRIBUTE_DIRECTORY, GetFileAttributes(workPath()));
}

TEST_F(WinFilesTest, FreeSpaceComesFromTheVolumeOrTheProfile)
{
    // Null may be passed for the total and the last out-parameter. The total is checked only on
    // this first call.
    quint64 available = 0;
    quint64 total = 0;
    ASSERT_TRUE(GetDiskFreeSpaceEx(workPath(), &available, &total, nullptr));
    EXPECT_GT(total, 0u);

    // Disk/FreeBytes in the profile replaces the volume's figure, so available becomes exactly
    // 12345.
    setProfile(QStringLiteral("Disk/FreeBytes"), QStringLiteral("12345"));
    ASSERT_TRUE(GetDiskFreeSpaceEx(workPath(), &available, nullptr, nullptr));
    EXPECT_EQ(12345u, available);

    // A missing folder still fails with ERROR_PATH_NOT_FOUND. The Failures switch makes even an
    // existing folder fail with ERROR_NOT_READY.
    EXPECT_FALSE(GetDiskFreeSpaceEx(workPath(QStringLiteral("missing")), &available, nullptr, nullptr));
    EXPECT_EQ(ERROR_PATH_NOT_FOUND, WinSystem::GetLastError());
    setProfile(QStringLiteral("Failures/GetDiskFreeSpaceEx"), true);
    EXPECT_FALSE(GetDiskFreeSpaceEx(workPath(), &available, nullptr, nullptr));
    EXPECT_EQ(ERROR_NOT_READY, WinSystem::GetLastError());
}

TEST_F(WinFilesTest, TheMachineRootIsTheMachinesOneDrive)
{
    // Paths are judged after cleaning. "Program Files/../Brelt" stays inside the root and counts
    // as fixed, while "../../Brelt" climbs out of it. A sibling whose name only starts with the
    // root's name has no root, and neither does a host path, a relative path or an empty path.
    const QString root = QDir::cleanPath(machineRoot());
    const struct {
        QString path;
        UINT type;
    } cases[] = {
        {root, DRIVE_FIXED},
        {machinePath(QStringLiteral("Program Files/Brelt")), DRIVE_FIXED},
        {machinePath(QStringLiteral("Program Files/../Brelt")), DRIVE_FIXED},
        {machinePath(QStringLiteral("Program Files/../../Brelt")), DRIVE_NO_ROOT_DIR},
        {root + QStringLiteral("-beside/Brelt"), DRIVE_NO_ROOT_DIR},
        {QStringLiteral("/etc"), DRIVE_NO_ROOT_DIR},
        {QStringLiteral("Brelt/Dorod"), DRIVE_NO_ROOT_DIR},
        {QString(), DRIVE_NO_ROOT_DIR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type, GetDriveType(c.path)) << c.path.toStdString();
}
