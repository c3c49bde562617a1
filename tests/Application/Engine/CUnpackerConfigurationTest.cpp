/*
 * Tests how CUnpacker reads a configuration text either from the payload packed into the running
 * program or from a file beside it, hands the bytes to a CUtf16LineBuffer and copies them into the
 * product cache. Each test builds a program with PayloadBuilder or writes a payload-less image,
 * points the module file name at it through prepare, sets the cache root and two ids, then calls
 * UnpackConfigurationFile. Cases cover replacing held or read-only cached copies, the cached copy
 * of the program itself, files placed beside it, a size cap, copy failures, concurrent reads and
 * the update and append writers.
 */
#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/Utf16Text.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFiles.h"
#include "Platform/testing/FilesTestControl.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

class CUnpackerConfigurationTest : public PayloadTest
{
protected:
    // The cache root and product cache path mirror the two ids that prepare passes to
    // SetTargetRoot, so m_cached is where a read of Installer\Configuration.icf copies its text by
    // default.
    void SetUp() override
    {
        PayloadTest::SetUp();
        m_root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
        m_productCache = m_root + QStringLiteral("ProductCache/{1D000001-0000-4000-8000-000000000001}/{A1A1A1A1-0000-4000-8000-00000000000A}/");
        m_cached = m_productCache + QStringLiteral("Installer/Configuration.icf");
    }

    void TearDown() override
    {
        // Releases files held by holdFile so a held file does not outlast its test.
        FilesTestControl::releaseAllFiles();
        PayloadTest::TearDown();
    }

    // A program with "Configuration.icf" in its payload (and an add-on's).
    QString packedProgram(const QString& folder)
    {
        // Each folder gets its own builder work directory; the payload holds the main
        // configuration and an add-on one under Packages/Addon.
        PayloadBuilder builder(workPath(QStringLiteral("payload-") + folder));
        builder.addFile(QStringLiteral("Installer/Configuration.icf"), m_packed);
        builder.addFile(QStringLiteral("Packages/Addon/Configuration.icf"), m_addon);
        const QString program = workPath(folder + QStringLiteral("/Setup.exe"));
        QDir().mkpath(workPath(folder));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(builder.build(program)) << qPrintable(builder.errorText());
        return program;
    }

    // A program without payload, its configuration beside it.
    QString plainProgram(const QString& folder)
    {
        const QString program = workPath(folder + QStringLiteral("/Setup.exe"));
        // The default image carries no payload, so the unpacker falls back to
        // Installer/Configuration.icf beside the program.
        writeFile(program, PayloadBuilder::defaultImage());
        writeFile(workPath(folder + QStringLiteral("/Installer/Configuration.icf")), m_plain);
        return program;
    }

    void prepare(CUnpacker& unpacker, const QString& program)
    {
        // The unpacker takes this file as the running program, so it reads that file's payload or
        // the folder beside it; Init and SetTargetRoot are called in this order.
        ProcessTestControl::setModuleFileName(program);
        unpacker.Init(nullptr);
        unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));
    }

    // Defaults to the backslash form of the relative path and an empty target folder, which
    // selects the default cache folder.
    int read(CUnpacker& unpacker, CUtf16LineBuffer& buffer, bool replaceCached = false,
             const QString& relativePath = QStringLiteral("Installer\\"), const QString& targetFolder = QString())
    {
        return unpacker.UnpackConfigurationFile(QStringLiteral("Configuration.icf"), relativePath, &buffer,
                                                targetFolder, replaceCached);
    }

    // A fresh unpacker of the program reads the configuration once.
    int readOnce(const QString& program, CUtf16LineBuffer& buffer, bool replaceCached = false)
    {
        // A new unpacker per call, so nothing from an earlier read carries over.
        CUnpacker unpacker;
        prepare(unpacker, program);
        return read(unpacker, buffer, replaceCached);
    }

    QString m_root;
    QString m_productCache;
    QString m_cached;
    // Each text has its own INSTALLATIONID, so the bytes in a buffer show which source was read.
    QByteArray m_packed = utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nINSTALLATIONID={1D000001-0000-4000-8000-000000000001}\r\n"));
    QByteArray m_addon = utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nINSTALLATIONID=ADDON\r\n"));
    QByteArray m_plain = utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nINSTALLATIONID=PLAIN\r\n"));
};

TEST_F(CUnpackerConfigurationTest, WithoutPayloadTheFileBesideTheProgramIsReadAndCopiedIntoTheCache)
{
    const QString program = plainProgram(QStringLiteral("plain"));
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUtf16LineBuffer buffer;
    // Returns 0, fills the buffer with the file's bytes unchanged and leaves an identical copy in
    // the cache.
    EXPECT_EQ(0, readOnce(program, buffer));
    EXPECT_EQ(m_plain, buffer.data());
    EXPECT_EQ(m_plain, readFile(m_cached));

    const QString source = workPath(QStringLiteral("plain/Installer/Configuration.icf"));
    EXPECT_TRUE(capture.contains(QStringLiteral("Unpacked configuration")));
    // The trace gives the byte count and the full path of the file beside the program.
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackConfigurationFile() succesfully read %1 bytes from file: %2")
                                     .arg(m_plain.size())
                                     .arg(source)));
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackInstallConfiguration()  END, retCode = 0")));

    // The reader sees the text from its start.
    buffer.seek(1);
    QString line;
    ASSERT_TRUE(buffer.readLine(line));
    EXPECT_EQ(QStringLiteral("[GENERAL]"), line);
}

TEST_F(CUnpackerConfigurationTest, WithPayloadThePayloadsBytesReplaceTheCachedCopy)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    // An older, read-only cached copy is replaced by the payload's bytes and loses its read-only
    // attribute.
    writeFile(m_cached, "an older copy");
    ASSERT_TRUE(WinFiles::SetFileAttributes(m_cached, WinFiles::FILE_ATTRIBUTE_READONLY));
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    prepare(unpacker, program);
    CUtf16LineBuffer buffer;
    EXPECT_EQ(0, read(unpacker, buffer));
    EXPECT_EQ(m_packed, buffer.data());
    EXPECT_EQ(m_packed, readFile(m_cached));
    EXPECT_FALSE(WinFiles::GetFileAttributes(m_cached) & WinFiles::FILE_ATTRIBUTE_READONLY);
    // The traces show the name and relative path joined with a backslash into the payload entry's
    // path.
    for (const QString& trace : {QStringLiteral("Packed configuration"), QStringLiteral("strFileName: Configuration.icf"),
                                 QStringLiteral("strRelativePath: Installer\\"),
                                 QStringLiteral("strConfigFilePath: Installer\\Configuration.icf")})
        EXPECT_TRUE(capture.contains(trace)) << qPrintable(trace);

    // Appended behind what the caller's buffer held.
    CUtf16LineBuffer filled(QByteArray("xy"));
    EXPECT_EQ(0, read(unpacker, filled));
    // The same unpacker can read again, and the text is added after the buffer's existing bytes
    // rather than replacing them.
    EXPECT_EQ(QByteArray("xy") + m_packed, filled.data());
}

TEST_F(CUnpackerConfigurationTest, AnAddOnConfigurationGoesToItsOwnFolder)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    CUnpacker unpacker;
    prepare(unpacker, program);
    // An explicit target folder replaces the default cache folder, so the main cached file is
    // never created.
    const QString addonFolder = m_root + QStringLiteral("ProductCache/ADDON/{A}/Installer/");
    CUtf16LineBuffer buffer;
    // Slashes and backslashes find the same payload entry.
    EXPECT_EQ(0, read(unpacker, buffer, false, QStringLiteral("Packages/Addon/"), addonFolder));
    EXPECT_EQ(m_addon, buffer.data());
    EXPECT_EQ(m_addon, readFile(addonFolder + QStringLiteral("Configuration.icf")));
    EXPECT_FALSE(QFile::exists(m_cached));
}

TEST_F(CUnpackerConfigurationTest, ReplacingAHeldCachedCopyWaitsOnceAndOverwritesIt)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    writeFile(m_cached, "held by another program");
    FilesTestControl::holdFile(m_cached, true);
    CUtf16LineBuffer buffer;
    // With replaceCached set, a copy held open by another handle is still overwritten and the read
    // returns 0.
    EXPECT_EQ(0, readOnce(program, buffer, true));
    EXPECT_EQ(m_packed, readFile(m_cached));
}

TEST_F(CUnpackerConfigurationTest, TheCachedCopyOfTheProgramReadsBesideItselfAndNeverWritesTheCache)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    // A copy of the program inside the product cache makes IsRunningCopiedVersion true.
    const QString copy = m_productCache + QStringLiteral("Installer.exe");
    writeFile(copy, readFile(program));
    writeFile(m_cached, m_plain);

    CUnpacker unpacker;
    prepare(unpacker, copy);
    ASSERT_TRUE(unpacker.IsRunningCopiedVersion());
    CUtf16LineBuffer beside;
    // That copy reads the file beside itself, here the plain text rather than its payload, and
    // leaves the cache file as it was.
    EXPECT_EQ(0, read(unpacker, beside));
    EXPECT_EQ(m_plain, beside.data());
    EXPECT_EQ(m_plain, readFile(m_cached));

    QFile::remove(m_cached);
    CUtf16LineBuffer packed;
    // Once the file beside it is gone, a read with replaceCached set returns the payload's bytes,
    // and still no cache file is created.
    EXPECT_EQ(0, read(unpacker, packed, true));
    EXPECT_EQ(m_packed, packed.data());
    EXPECT_FALSE(QFile::exists(m_cached));
}

TEST_F(CUnpackerConfigurationTest, TheCachedCopyIgnoresFilesPlantedBesideIt)
{
    // Anyone may create folders in the cache: beside the cached copy lies an
    // unsigned add-on configuration of another user, one that others can
    // write, and one behind a link.
    const QString program = packedProgram(QStringLiteral("packed"));
    const QString copy = m_productCache + QStringLiteral("Installer.exe");
    writeFile(copy, readFile(program));
    const QByteArray planted = utf16WithByteOrderMark(QStringLiteral("[PKG1]\r\nPACKAGENAME=evil.exe\r\n"));
    const QString addonFile = m_productCache + QStringLiteral("Packages/Addon/Configuration.icf");
    const QString elsewhere = workPath(QStringLiteral("elsewhere/Configuration.icf"));
    // Each row places the same text beside the cached copy in a different way: owned by another
    // uid, writable by others, inside a folder writable by others, or reached through a symbolic
    // link.
    const struct {
        const char* what;
        std::function<void()> plant;
    } rows[] = {
        {"another user's file",
         [&] {
             writeFile(addonFile, planted);
             ::chown(QFile::encodeName(addonFile).constData(), 65534, 65534);
         }},
        {"a file others can write",
         [&] {
             writeFile(addonFile, planted);
             ::chmod(QFile::encodeName(addonFile).constData(), 0666);
         }},
        {"a folder others can write",
         [&] {
             writeFile(addonFile, planted);
             ::chmod(QFile::encodeName(m_productCache + QStringLiteral("Packages")).constData(), 0777);
         }},
        {"a link", [&] {
             writeFile(elsewhere, planted);
             QDir().mkpath(QFileInfo(addonFile).path());
             QFile::link(elsewhere, addonFile);
         }},
    };
    for (const auto& row : rows) {
        // Removing Packages first undoes the previous row, its folder permissions included.
        QDir(m_productCache + QStringLiteral("Packages")).removeRecursively();
        row.plant();
        CUnpacker unpacker;
        prepare(unpacker, copy);
        ASSERT_TRUE(unpacker.IsRunningCopiedVersion());
        CUtf16LineBuffer buffer;
        // In every row the read returns the add-on text from the payload, not the placed file.
        EXPECT_EQ(0, read(unpacker, buffer, false, QStringLiteral("Packages/Addon/"))) << row.what;
        EXPECT_EQ(m_addon, buffer.data()) << row.what;

        // Without an entry in the payload the planted file is missing.
        CUtf16LineBuffer missing(QByteArray("unchanged"));
        QDir().mkpath(m_productCache + QStringLiteral("Packages/Other"));
        QFile::copy(addonFile, m_productCache + QStringLiteral("Packages/Other/Configuration.icf"));
        ::chmod(QFile::encodeName(m_productCache + QStringLiteral("Packages/Other/Configuration.icf")).constData(),
                0666);
        // Even a world-writable file with no payload entry leaves the buffer untouched, and the
        // read still returns 0.
        EXPECT_EQ(0, read(unpacker, missing, false, QStringLiteral("Packages/Other/"))) << row.what;
        EXPECT_EQ(QByteArray("unchanged"), missing.data()) << row.what;
    }
}

TEST_F(CUnpackerConfigurationTest, NothingFoundLeavesBufferAndCacheAlone)
{
    const QString program = workPath(QStringLiteral("empty/Setup.exe"));
    writeFile(program, PayloadBuilder::defaultImage());
    writeFile(m_cached, "cached from an earlier run");
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    prepare(unpacker, program);
    CUtf16LineBuffer buffer(QByteArray("unchanged"));
    // With neither a payload entry nor a file beside the program the read still returns 0, and
    // both the buffer and the earlier cached copy stay as they were.
    EXPECT_EQ(0, read(unpacker, buffer));
    EXPECT_EQ(QByteArray("unchanged"), buffer.data());
    EXPECT_EQ(QByteArray("cached from an earlier run"), readFile(m_cached));
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackConfigurationFile() failed to open file: ") +
                                 workPath(QStringLiteral("empty/Installer/Configuration.icf"))));

    // The placeholder name is never read.
    const int before = capture.lines().size();
    EXPECT_EQ(0, unpacker.UnpackConfigurationFile(QStringLiteral("Installer_0.txt"), QStringLiteral("Installer\\"), &buffer,
                                                  QString(), false));
    EXPECT_EQ(QByteArray("unchanged"), buffer.data());
    // Only the START and END traces follow, so the name is turned away before any open attempt.
    EXPECT_EQ((QStringList{QStringLiteral("CUnpacker::UnpackConfigurationFile() START"),
                           QStringLiteral("CUnpacker::UnpackInstallConfiguration()  END, retCode = 0")}),
              capture.lines().mid(before));
}

TEST_F(CUnpackerConfigurationTest, ATextTooLargeForMemoryIsAFailureNotARead)
{
    // Far above any configuration; over the cap texts are read up to.
    const QByteArray huge = m_packed + utf16LittleEndian(QStringLiteral("; filler line\r\n")).repeated(200000);
    // Each filler line is 15 characters, at least 30 bytes in UTF-16, so the 200000 lines alone
    // give at least 6,000,000 bytes.
    ASSERT_GT(huge.size(), CUnpacker::kMaxTextSize);
    // Padded with spaces to exactly kMaxTextSize bytes, so this row checks that a text of the
    // cap's own size is accepted.
    const QByteArray justUnder = m_plain + QByteArray(int(CUnpacker::kMaxTextSize) - m_plain.size(), ' ');

    struct row_t
    {
        const char* what;
        QByteArray text;
        bool packed;
        int result;
    };
    const row_t rows[] = {
        {"payload entry over the cap", huge, true, CUnpacker::ResultReadFailed},
        {"file beside the program over the cap", huge, false, CUnpacker::ResultReadFailed},
        {"file beside the program at the cap", justUnder, false, CUnpacker::ResultOk},
    };
    for (const row_t& row : rows) {
        // Each row starts with no cache at all, so the failure rows can check that nothing was
        // cached.
        QDir(m_root).removeRecursively();
        QString program;
        if (row.packed) {
            PayloadBuilder builder(workPath(QStringLiteral("huge-payload")));
            builder.addFile(QStringLiteral("Installer/Configuration.icf"), row.text);
            program = workPath(QStringLiteral("huge/Setup.exe"));
            QDir().mkpath(workPath(QStringLiteral("huge")));
            ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());
        } else {
            program = workPath(QStringLiteral("big-plain/Setup.exe"));
            writeFile(program, PayloadBuilder::defaultImage());
            writeFile(workPath(QStringLiteral("big-plain/Installer/Configuration.icf")), row.text);
        }
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        CUtf16LineBuffer buffer(QByteArray("unchanged"));
        EXPECT_EQ(row.result, readOnce(program, buffer)) << row.what;
        if (row.result == CUnpacker::ResultOk) {
            EXPECT_EQ(row.text, buffer.data()) << row.what;
            EXPECT_EQ(row.text, readFile(m_cached)) << row.what;
        } else {
            // The caller keeps what it had, and nothing is cached.
            EXPECT_EQ(QByteArray("unchanged"), buffer.data()) << row.what;
            EXPECT_FALSE(QFileInfo::exists(m_cached)) << row.what;
            // The trace names the cap and either the payload entry path or the full path of the
            // file beside the program.
            EXPECT_TRUE(capture.contains(
                QStringLiteral("CUnpacker::UnpackConfigurationFile() the text is larger than %1 bytes: %2")
                    .arg(CUnpacker::kMaxTextSize)
                    .arg(row.packed ? QStringLiteral("Installer\\Configuration.icf")
                                    : workPath(QStringLiteral("big-plain/Installer/Configuration.icf")))))
                << row.what;
        }
    }
}

TEST_F(CUnpackerConfigurationTest, AnUninitialisedUnpackerReadsAnAbsoluteFolderFromDisk)
{
    const QString old = workPath(QStringLiteral("old-installation/"));
    writeFile(old + QStringLiteral("Configuration.icf"), m_plain);
    CUnpacker maintenance;
    CUtf16LineBuffer buffer;
    // Without Init or SetTargetRoot the unpacker takes an absolute relative path as a folder on
    // disk and reads the file from it.
    EXPECT_EQ(0, read(maintenance, buffer, false, old));
    EXPECT_EQ(m_plain, buffer.data());
}

TEST_F(CUnpackerConfigurationTest, CacheCopyFailures)
{
    const QString program = plainProgram(QStringLiteral("plain"));
    {
        // The copy is written beside a held one and renamed over it.
        writeFile(m_cached, "held");
        FilesTestControl::holdFile(m_cached, true);
        CUtf16LineBuffer buffer;
        EXPECT_EQ(0, readOnce(program, buffer));
        EXPECT_EQ(m_plain, buffer.data());
        EXPECT_EQ(m_plain, readFile(m_cached));
        // Released here so the held file does not affect the next block.
        FilesTestControl::releaseAllFiles();
    }
    {
        // The cache folder cannot be made: a file stands in its place.
        QDir(m_productCache + QStringLiteral("Installer")).removeRecursively();
        writeFile(m_productCache + QStringLiteral("Installer"), "not a folder");
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        CUtf16LineBuffer buffer;
        // The text still reaches the buffer; only the failed cache copy shows in the return value,
        // with traces of the error code and the source path.
        EXPECT_EQ(CUnpacker::ResultCacheCopyFailed, readOnce(program, buffer));
        EXPECT_EQ(m_plain, buffer.data());
        EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed, ec = 3")));
        EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed for source: ") +
                                     workPath(QStringLiteral("plain/Installer/Configuration.icf"))));
    }
    {
        // From the payload a failed write is only traced (the file still
        // stands where the cache folder belongs).
        const QString packed = packedProgram(QStringLiteral("packed"));
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        CUtf16LineBuffer buffer;
        EXPECT_EQ(0, readOnce(packed, buffer));
        EXPECT_EQ(m_packed, buffer.data());
        EXPECT_TRUE(capture.contains(QStringLiteral("Installer can't write to config file in cache!")));
    }
}

TEST_F(CUnpackerConfigurationTest, ConcurrentReadsOfThePayloadGetWholeTexts)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    CUnpacker unpacker;
    prepare(unpacker, program);
    // Four threads share one unpacker, each with its own target folder so their cache writes do
    // not collide; (i + t) % 2 alternates the entries, so thread 0 starts with the main text and
    // thread 1 with the add-on.
    std::vector<std::thread> readers;
    std::vector<int> good(4, 0);
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t]() {
            for (int i = 0; i < 25; ++i) {
                CUtf16LineBuffer buffer;
                const bool addon = (i + t) % 2;
                unpacker.UnpackConfigurationFile(QStringLiteral("Configuration.icf"),
                                                 addon ? QStringLiteral("Packages\\Addon\\") : QStringLiteral("Installer\\"),
                                                 &buffer, workPath(QStringLiteral("cache-%1/").arg(t)), false);
                if (buffer.data() == (addon ? m_addon : m_packed))
                    ++good[t];
            }
        });
    }
    for (std::thread& reader : readers)
        reader.join();
    // Every one of the 25 reads in each thread must yield exactly the expected text.
    EXPECT_EQ(std::vector<int>(4, 25), good);
}

TEST_F(CUnpackerConfigurationTest, UpdateAndAppendWriteReadOnlyTextsIntoTheCache)
{
    const QString program = packedProgram(QStringLiteral("packed"));
    CUnpacker unpacker;
    prepare(unpacker, program);
    const QString file = m_productCache + QStringLiteral("Installer/Update.icf");

    // Update writes the text as UTF-16 with a byte order mark under the product cache, and
    // afterwards the file has no owner or other write permission.
    EXPECT_EQ(0, unpacker.UpdateConfigurationFile(QStringLiteral("Update.icf"), QStringLiteral("Installer\\"),
                                                  QStringLiteral("[PKG]\r\n")));
    EXPECT_EQ(utf16WithByteOrderMark(QStringLiteral("[PKG]\r\n")), readFile(file));
    EXPECT_FALSE(QFileInfo(file).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteOther));
    // Append adds the text, non-ASCII letter included, in UTF-16 without a second mark; the
    // backslash and slash forms of the relative path address the same file.
    EXPECT_EQ(0, unpacker.AppendConfigurationFile(QStringLiteral("Update.icf"), QStringLiteral("Installer/"),
                                                  QStringLiteral("K=\u0141\r\n")));
    EXPECT_EQ(utf16WithByteOrderMark(QStringLiteral("[PKG]\r\nK=\u0141\r\n")), readFile(file));
    // Writing again replaces the read-only file.
    EXPECT_EQ(0, unpacker.UpdateConfigurationFile(QStringLiteral("Update.icf"), QStringLiteral("Installer/"),
                                                  QStringLiteral("[B]")));
    EXPECT_EQ(utf16WithByteOrderMark(QStringLiteral("[B]")), readFile(file));

    installerLoggingEnabled = true;
    QtMessageCapture capture;
    // Append does not create a missing file: it fails with ResultCacheCopyFailed and traces the
    // path in the cache.
    EXPECT_EQ(CUnpacker::ResultCacheCopyFailed,
              unpacker.AppendConfigurationFile(QStringLiteral("Missing.icf"), QStringLiteral("Installer/"),
                                               QStringLiteral("x")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::AppendConfigurationFile() CreateFile failed for source: ") +
                                 m_productCache + QStringLiteral("Installer/Missing.icf")));
    // Nothing is written outside the cache.
    const QString outside = workPath(QStringLiteral("outside/"));
    // An absolute folder outside the cache and a name climbing out with ".." are both refused with
    // ResultCacheCopyFailed, and no file appears at either place.
    EXPECT_EQ(CUnpacker::ResultCacheCopyFailed,
              unpacker.UpdateConfigurationFile(QStringLiteral("Evil.icf"), outside, QStringLiteral("x")));
    EXPECT_EQ(CUnpacker::ResultCacheCopyFailed,
              unpacker.UpdateConfigurationFile(QStringLiteral("../../Evil.icf"), QStringLiteral("Installer/"),
                                               QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("Evil.icf")));
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("ProductCache/Evil.icf")));
}
