/*
 * Drives CUnpacker against installer programs that carry a 7z payload built by PayloadBuilder, and
 * checks the files it writes, its return codes, its signals and its log lines. Every unpacker must
 * first learn its program through ProcessTestControl::setModuleFileName, then Init reads the
 * payload and SetTargetRoot decides the root, product cache and package cache folders; only then
 * do UnpackResources, UnpackFiles, UnpackPkgFiles, UnpackAll and CopyInstaller have somewhere to
 * write. The fixture's buildProgram and initPacked wrap that order for the common case. Machine
 * profile values fake free disk space or a failing space query, and ResourceLimit lowers process
 * limits to force failed writes or a shortage of descriptors. Damaged entries, planted links and
 * names with ".." check that nothing is written outside the caches and that a failed write leaves
 * no partial file.
 */
#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/Utf16Text.h"
#include "tests/support/QtMessageCapture.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/PayloadMarker.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/MachineTestControl.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalSpy>

#include <csignal>
#include <sys/resource.h>

namespace {

// Lowers a limit of the process (setrlimit) for as long as it lives. Past
// RLIMIT_FSIZE writes fail (EFBIG), as a full disk would in the middle of a
// file; under RLIMIT_NOFILE only so many descriptors can be open.
class ResourceLimit
{
public:
    // Reads the current limit before changing it, so the destructor can put back exactly what was
    // in force, hard limit included.
    ResourceLimit(int resource, rlim_t value)
        : m_resource(resource)
    {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with
        // the signal ignored the write call instead fails with EFBIG, which is what the unpacker
        // is meant to meet.
        if (resource == RLIMIT_FSIZE)
            std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(m_resource, &m_previous);
        // Only the soft limit (rlim_cur) is lowered and the hard limit is copied unchanged, so an
        // unprivileged process can still raise the soft limit back in the destructor.
        rlimit limit = m_previous;
        limit.rlim_cur = value;
        setrlimit(m_resource, &limit);
    }
    // Runs at the end of the enclosing scope, which is why the tests wrap only the unpack calls in
    // braces: the checks that read files afterwards run with the normal limits again.
    ~ResourceLimit() { setrlimit(m_resource, &m_previous); }

private:
    // The RLIMIT_* constant passed in, reused by the destructor.
    int m_resource;
    // Limits in force before construction, filled by getrlimit and restored as they are.
    rlimit m_previous{};
};

// Lists every file below a folder, hidden ones included, as sorted paths relative to that folder;
// folders themselves are not listed. The sort makes the result comparable with fixed QStringList
// literals, whatever order the file system returns. A folder with no files gives an empty list,
// which the tests use to prove that nothing was written.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Without QDirIterator::FollowSymlinks, links to folders are not entered, so a planted link
    // cannot make the listing wander outside the folder.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// Fixture over PayloadTest, whose helpers (workPath, machinePath, writeFile, readFile, setProfile,
// writeProgram) give each test its own folders; it adds the cache paths shared by the tests and a
// builder for a standard payload.
class CUnpackerTest : public PayloadTest
{
protected:
    // The base SetUp runs first, because machinePath depends on the folders it prepares.
    void SetUp() override
    {
        PayloadTest::SetUp();
        // The trailing slash matters: the tests build paths as m_root + "ProductCache/..." with no
        // separator of their own.
        m_root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
        // The product cache folder that SetTargetRoot derives from the root, the installation id
        // and the product code used by initPacked, laid out as ProductCache/<id>/<code>/, as
        // TargetRootFixesTheCacheFolders checks.
        m_productCache = m_root + QStringLiteral("ProductCache/{1D000001-0000-4000-8000-000000000001}/{A1A1A1A1-0000-4000-8000-00000000000A}/");
    }

    // The payload of a small installer.
    QString buildProgram(const QString& name = QStringLiteral("Setup.exe"), PayloadBuilder* custom = nullptr)
    {
        // The work folder is named after the program, so two programs built in one test never
        // share a payload folder.
        PayloadBuilder standard(workPath(QStringLiteral("payload-") + name));
        // A caller's builder replaces the standard payload entirely: none of the files below are
        // added to it, and the caller fills it beforehand.
        PayloadBuilder& builder = custom ? *custom : standard;
        if (!custom) {
            builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
            // 4000 bytes from PayloadBuilder::randomBytes with the arguments (4000, 2); the tests
            // rebuild the same bytes to compare content, and the size 4000 shows up in the disk
            // space log line.
            builder.addRandomFile(QStringLiteral("Installer/InstallerService.exe"), 4000, 2);
            builder.addFile(QStringLiteral("Installer/Language/installer_2_5_eng-us.qm"), "qm");
            builder.addFile(QStringLiteral("Installer/Eula/Licence_eng-us.htm"), "eula");
            builder.addFile(QStringLiteral("Installer/Teasers/Teasers.icf"), "teasers");
            builder.addFile(QStringLiteral("Installer/Teasers/pic1.png"), "png");
            builder.addFile(QStringLiteral("Installer/CommonCustomActions/ca.exe"), "ca");
            // Becomes Packages/App/Setup/SamplePackage.msi beside readme.txt in the payload, as
            // PayloadFoldersAndPackagesGoToTheirCacheFolders lists.
            builder.addPackageSource(QStringLiteral("Packages/App/Setup"), QStringLiteral("payload/SamplePackage.wxs"),
                                     {QStringLiteral("payload/readme.txt")});
            builder.addFile(QStringLiteral("Packages/App/Language/App1033.txt"), "app text");
            // The dot in "Tool.v2" lets UnpackPkgFiles be checked for stripping only the last
            // extension of "Tool.v2.msi".
            builder.addFile(QStringLiteral("Packages/Tool.v2/Setup/app2.msi"), "v2");
        }
        // The standard payload holds 11 files in 11 folders, which are the counts UnpackAll
        // reports in UnpackAllWritesEveryFileAndThePayloadFreeProgram.
        const QString program = workPath(QStringLiteral("run/") + name);
        QDir().mkpath(workPath(QStringLiteral("run")));
        // gtest's ASSERT_* macros can only be used in functions returning void, so a failed build
        // is recorded here and the test goes on until its own checks fail.
        EXPECT_TRUE(builder.build(program, m_image)) << qPrintable(builder.errorText());
        return program;
    }

    // Init reads the module file name, so setModuleFileName has to come before it; SetTargetRoot
    // then creates the root and the fixture's product cache, without which UnpackResources answers
    // ResultNoProductCache.
    void initPacked(CUnpacker& unpacker, const QString& program)
    {
        ProcessTestControl::setModuleFileName(program);
        ASSERT_EQ(0, unpacker.Init(nullptr));
        unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));
    }

    // Root of all caches, ending in a slash; tests may remove it between rows.
    QString m_root;
    QString m_productCache;
    // Program image without a payload; the payload-free Installer.exe that UnpackAll or
    // CopyInstaller writes must equal it byte for byte.
    QByteArray m_image = PayloadBuilder::defaultImage();
};

// A program with no payload: Init fails with ResultPayloadNotOpened, the unpacker counts as a
// plain folder, and each unpack call answers without writing anything.
TEST_F(CUnpackerTest, WithoutPayloadEveryUnpackAnswersNotPacked)
{
    const QString program = workPath(QStringLiteral("plain/Setup.exe"));
    writeFile(program, m_image);
    // Logging is switched on before the capture starts so that the "Packer Init failed" line
    // reaches it.
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    ProcessTestControl::setModuleFileName(program);
    EXPECT_EQ(CUnpacker::ResultPayloadNotOpened, unpacker.Init(nullptr));
    EXPECT_TRUE(capture.contains(QStringLiteral("Packer Init failed")));
    EXPECT_FALSE(unpacker.IsPacked());
    EXPECT_TRUE(unpacker.IsPlainFolder());
    unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));

    // The spies are attached before the calls, since QSignalSpy only records signals emitted after
    // it exists.
    QSignalSpy all(&unpacker, &CUnpacker::unpackAllFinished);
    QSignalSpy allStart(&unpacker, &CUnpacker::unpackAllStart);
    QSignalSpy resources(&unpacker, &CUnpacker::unpackResourcesFinished);
    EXPECT_EQ(CUnpacker::ResultNotPacked, unpacker.UnpackAll());
    ASSERT_EQ(1, all.count());
    // unpackAllFinished still fires once, with false, while unpackAllStart never fires because
    // there is nothing to count.
    EXPECT_FALSE(all.at(0).at(0).toBool());
    EXPECT_EQ(0, allStart.count());
    EXPECT_EQ(CUnpacker::ResultNotPacked, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
    ASSERT_EQ(1, resources.count());
    // Across these tests unpackResourcesFinished carries (true, true) on success and (false, true)
    // for a missing product cache or an unwritten file; only a full disk gives (false, false).
    EXPECT_EQ((QVariantList{false, true}), resources.at(0));
    // Unlike UnpackAll and UnpackResources, UnpackFiles answers ResultOk here, and the empty
    // listing proves it wrote nothing.
    EXPECT_EQ(CUnpacker::ResultOk, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_TRUE(filesBelow(m_root).isEmpty());
}

// SetTargetRoot creates folders as soon as it is called: none for an empty root, ProductCache/<id>
// and PackageCache when only the code is missing, and the full <id>/<code> folder when both are
// given.
TEST_F(CUnpackerTest, TargetRootFixesTheCacheFolders)
{
    CUnpacker unpacker;
    unpacker.SetTargetRoot(QString(), QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));
    EXPECT_FALSE(QDir(m_root).exists());

    unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QString());
    EXPECT_TRUE(QDir(m_root + QStringLiteral("ProductCache/{1D000001-0000-4000-8000-000000000001}")).exists());
    EXPECT_TRUE(QDir(m_root + QStringLiteral("PackageCache")).exists());

    unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000002-0000-4000-8000-000000000002}"), QStringLiteral("{F2000002-0000-4000-8000-000000000002}"));
    EXPECT_TRUE(QDir(m_root + QStringLiteral("ProductCache/{1D000002-0000-4000-8000-000000000002}/{F2000002-0000-4000-8000-000000000002}")).exists());

    // Without an id only the root moves: the product cache stays where it was.
    const QString program = buildProgram();
    initPacked(unpacker, program);
    const QString other = workPath(QStringLiteral("other-root/"));
    // With an empty id and code, only the root moves to the new folder; the product cache keeps
    // the folder set by initPacked, and the resource lands there.
    unpacker.SetTargetRoot(other, QString(), QString());
    EXPECT_TRUE(QDir(other).exists());
    EXPECT_EQ(0, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
    EXPECT_TRUE(QFile::exists(m_productCache + QStringLiteral("Installer/Configuration.icf")));
}

// IsRunningCopiedVersion is true when the program's folder lies below the target root, and in
// these rows IsPlainFolder is always its opposite.
TEST_F(CUnpackerTest, AProgramBelowTheTargetRootRunsItsCopiedVersion)
{
    struct row_t
    {
        const char* what;
        QString programFolder;
        QString target;
        bool copied;
    };
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache"));
    // The root spelled in another case, with backslashes and a trailing separator, must still
    // match the program's folder.
    QString backslashed = machineRoot() + QStringLiteral("/programdata/BRELTINSTALLERCACHE/");
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The first two rows are below the root at different depths (the code folder and the id
    // folder); the third is in the work folder.
    const row_t rows[] = {
        {"copy in the product cache", root + QStringLiteral("/ProductCache/{1D000001-0000-4000-8000-000000000001}/{A1A1A1A1-0000-4000-8000-00000000000A}"), root + QStringLiteral("/"), true},
        {"other case and backslashes", root + QStringLiteral("/ProductCache/{1D000001-0000-4000-8000-000000000001}"), backslashed, true},
        {"program elsewhere", workPath(QStringLiteral("run")), root + QStringLiteral("/"), false},
    };
    for (const row_t& row : rows) {
        CUnpacker unpacker;
        ProcessTestControl::setModuleFileName(row.programFolder + QStringLiteral("/Installer.exe"));
        // An image without a payload is enough, since only the program's location is compared.
        writeFile(row.programFolder + QStringLiteral("/Installer.exe"), m_image);
        // The result is ignored: with no payload Init fails, yet the copied-version check still
        // follows the module's folder.
        unpacker.Init(nullptr);
        unpacker.SetTargetRoot(row.target, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));
        EXPECT_EQ(row.copied, unpacker.IsRunningCopiedVersion()) << row.what;
        EXPECT_EQ(!row.copied, unpacker.IsPlainFolder()) << row.what;
    }
}

// Resources go into the product cache at their payload paths, and an entry is unpacked only once
// per unpacker, whatever happens to the file on disk afterwards.
TEST_F(CUnpackerTest, ResourcesLandInTheProductCacheOnce)
{
    const QString program = buildProgram();
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    initPacked(unpacker, program);
    EXPECT_TRUE(capture.contains(QStringLiteral("Packer Init ok")));
    EXPECT_TRUE(unpacker.IsPacked());
    EXPECT_FALSE(unpacker.IsPlainFolder());
    // A second Init on an initialised unpacker returns 0 again.
    EXPECT_EQ(0, unpacker.Init(nullptr));

    QSignalSpy started(&unpacker, &CUnpacker::unpackResourcesStarted);
    QSignalSpy finished(&unpacker, &CUnpacker::unpackResourcesFinished);
    // The list mixes a name that is not in the payload, which is skipped without failing the call,
    // and a name with a backslash, which is matched as "Installer/Configuration.icf".
    const QStringList files = {QStringLiteral("Installer/Language/installer_2_5_eng-us.qm"),
                               QStringLiteral("Installer/Eula/Licence_eng-us.htm"),
                               QStringLiteral("Installer/Language/installer_2_5_fra.qm"),  // not in the payload
                               QStringLiteral("Installer\\Configuration.icf"),
                               QStringLiteral("Installer/InstallerService.exe")};
    EXPECT_EQ(0, unpacker.UnpackResources(files));
    EXPECT_EQ(1, started.count());
    ASSERT_EQ(1, finished.count());
    EXPECT_EQ((QVariantList{true, true}), finished.at(0));
    // Exactly the four names found in the payload are written; the French .qm file is absent, not
    // created empty.
    EXPECT_EQ((QStringList{QStringLiteral("Installer/Configuration.icf"), QStringLiteral("Installer/Eula/Licence_eng-us.htm"),
                           QStringLiteral("Installer/InstallerService.exe"),
                           QStringLiteral("Installer/Language/installer_2_5_eng-us.qm")}),
              filesBelow(m_productCache));
    EXPECT_EQ(QByteArray("qm"), readFile(m_productCache + QStringLiteral("Installer/Language/installer_2_5_eng-us.qm")));
    EXPECT_EQ(PayloadBuilder::randomBytes(4000, 2), readFile(m_productCache + QStringLiteral("Installer/InstallerService.exe")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackResources(QStringList files) END, retCode = 0")));

    // Done files are not unpacked again, by this call or by UnpackAll.
    QFile::remove(m_productCache + QStringLiteral("Installer/Configuration.icf"));
    EXPECT_EQ(0, unpacker.UnpackResources(files));
    EXPECT_FALSE(QFile::exists(m_productCache + QStringLiteral("Installer/Configuration.icf")));
    const QString unpackFolder = workPath(QStringLiteral("unpack/"));
    // Moving the root with empty ids leaves the product cache alone; UnpackAll then writes
    // everything below the new folder except the entries already done, such as Configuration.icf.
    unpacker.SetTargetRoot(unpackFolder, QString(), QString());
    EXPECT_EQ(0, unpacker.UnpackAll());
    EXPECT_FALSE(QFile::exists(unpackFolder + QStringLiteral("Installer/Configuration.icf")));
    EXPECT_TRUE(QFile::exists(unpackFolder + QStringLiteral("Installer/Teasers/pic1.png")));
}

// UnpackResources needs a product cache from SetTargetRoot, and checks free space for each file
// before writing it.
TEST_F(CUnpackerTest, ResourcesNeedTheProductCacheFolderAndEnoughSpace)
{
    const QString program = buildProgram();
    {
        CUnpacker unpacker;
        ProcessTestControl::setModuleFileName(program);
        ASSERT_EQ(0, unpacker.Init(nullptr));
        QSignalSpy finished(&unpacker, &CUnpacker::unpackResourcesFinished);
        // Without SetTargetRoot there is no product cache, so nothing can be unpacked.
        EXPECT_EQ(CUnpacker::ResultNoProductCache, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
        EXPECT_EQ((QVariantList{false, true}), finished.at(0));
    }

    struct row_t
    {
        const char* what;
        const char* key;
        QVariant value;
    };
    // With 100 free bytes the 6-byte configuration fits and the 4000-byte service program does
    // not; a failing space query stops the call before even the first file.
    const row_t rows[] = {
        {"too little space", "Disk/FreeBytes", 100},
        {"failed space query", "Failures/GetDiskFreeSpaceEx", true},
    };
    for (const row_t& row : rows) {
        // Each row starts without caches, so the listing below shows only what this row wrote.
        QDir(m_root).removeRecursively();
        // The profile value must be in place before the unpacker is built and asked for space.
        setProfile(QString::fromLatin1(row.key), row.value);
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        CUnpacker unpacker;
        initPacked(unpacker, program);
        QSignalSpy finished(&unpacker, &CUnpacker::unpackResourcesFinished);
        // The small configuration fits; the service program does not, and
        // nothing after it is unpacked.
        const int rc = unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf"),
                                                 QStringLiteral("Installer/InstallerService.exe"),
                                                 QStringLiteral("Installer/Eula/Licence_eng-us.htm")});
        const bool queryFails = QString::fromLatin1(row.key).startsWith(QStringLiteral("Failures"));
        EXPECT_EQ(CUnpacker::ResultDiskFull, rc) << row.what;
        // Disk full is the one case where the second value of unpackResourcesFinished is false.
        EXPECT_EQ((QVariantList{false, false}), finished.at(0)) << row.what;
        EXPECT_EQ(queryFails ? QStringList() : QStringList{QStringLiteral("Installer/Configuration.icf")},
                  filesBelow(m_productCache))
            << row.what;
        if (queryFails) {
            // The logged target is the product cache cleaned of its trailing slash and in native
            // separators.
            EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::CheckDiskSpace ERROR: Call to GetDiskFreeSpaceEx(target: ") +
                                         QDir::toNativeSeparators(QDir::cleanPath(m_productCache)) + QStringLiteral(") failed.")));
        }
        // Cleared so that later rows and tests see the real free space again.
        MachineTestControl::clearProfileValue(QString::fromLatin1(row.key));
    }
}

// A file that cannot be written fails the call with ResultFileNotWritten, but unlike a full disk
// it does not stop the files after it.
TEST_F(CUnpackerTest, AResourceThatCannotBeWrittenFailsTheCopy)
{
    const QString program = buildProgram();
    CUnpacker unpacker;
    initPacked(unpacker, program);
    // A folder stands where the configuration goes.
    QDir().mkpath(m_productCache + QStringLiteral("Installer/Configuration.icf"));
    QSignalSpy finished(&unpacker, &CUnpacker::unpackResourcesFinished);
    // Creating a folder at the file's path makes the write fail without touching permissions.
    EXPECT_EQ(CUnpacker::ResultFileNotWritten,
              unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf"),
                                        QStringLiteral("Installer/Language/installer_2_5_eng-us.qm")}));
    ASSERT_EQ(1, finished.count());
    EXPECT_EQ((QVariantList{false, true}), finished.at(0));
    // The files after it are still written.
    EXPECT_EQ(QByteArray("qm"), readFile(m_productCache + QStringLiteral("Installer/Language/installer_2_5_eng-us.qm")));
}

// UnpackFiles takes a payload folder name and keeps the full payload path below the product cache;
// UnpackPkgFiles strips the Packages/<name> prefix and writes below PackageCache/<product code>.
TEST_F(CUnpackerTest, PayloadFoldersAndPackagesGoToTheirCacheFolders)
{
    const QString program = buildProgram();
    CUnpacker unpacker;
    initPacked(unpacker, program);

    EXPECT_EQ(0, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_EQ((QStringList{QStringLiteral("Installer/Teasers/Teasers.icf"), QStringLiteral("Installer/Teasers/pic1.png")}),
              filesBelow(m_productCache));

    // The package name loses its extension (at the last dot only) and the
    // files land below the package cache folder of the product code.
    EXPECT_EQ(0, unpacker.UnpackPkgFiles(QStringLiteral("App.msi"), QStringLiteral("{A9900001-0000-4000-8000-000000000001}")));
    // "App.msi" minus its extension selects Packages/App, whose Setup and Language folders land
    // directly in this folder.
    const QString appCache = m_root + QStringLiteral("PackageCache/{A9900001-0000-4000-8000-000000000001}/");
    EXPECT_EQ((QStringList{QStringLiteral("Language/App1033.txt"), QStringLiteral("Setup/SamplePackage.msi"),
                           QStringLiteral("Setup/readme.txt")}),
              filesBelow(appCache));
    // A real MSI made by wixl: a compound document.
    EXPECT_TRUE(readFile(appCache + QStringLiteral("Setup/SamplePackage.msi")).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));

    // "Tool.v2.msi" loses only ".msi", so Packages/Tool.v2 is used.
    EXPECT_EQ(0, unpacker.UnpackPkgFiles(QStringLiteral("Tool.v2.msi"), QStringLiteral("{E2000002-0000-4000-8000-000000000002}")));
    EXPECT_EQ(QStringList{QStringLiteral("Setup/app2.msi")}, filesBelow(m_root + QStringLiteral("PackageCache/{E2000002-0000-4000-8000-000000000002}/")));
    // A name without an extension such as "CommonCustomActions" picks the Installer folder of that
    // name, and its files keep the "Installer/" prefix in the package cache.
    EXPECT_EQ(0, unpacker.UnpackPkgFiles(QStringLiteral("CommonCustomActions"), QStringLiteral("{CA000001-0000-4000-8000-000000000001}")));
    EXPECT_EQ(QStringList{QStringLiteral("Installer/CommonCustomActions/ca.exe")},
              filesBelow(m_root + QStringLiteral("PackageCache/{CA000001-0000-4000-8000-000000000001}/")));
}

// Custom-action programs of the payload can be started from the cache.
TEST_F(CUnpackerTest, ProgramsFromThePayloadCanBeStarted)
{
    CUnpacker unpacker;
    initPacked(unpacker, buildProgram());
    EXPECT_EQ(0, unpacker.UnpackFiles(QStringLiteral("CommonCustomActions"), QString()));
    EXPECT_EQ(0, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    // The custom-action program is marked executable after unpacking while the picture is not.
    EXPECT_TRUE(QFileInfo(m_productCache + QStringLiteral("Installer/CommonCustomActions/ca.exe")).isExecutable());
    EXPECT_FALSE(QFileInfo(m_productCache + QStringLiteral("Installer/Teasers/pic1.png")).isExecutable());
}

// UnpackFiles checks space for each file before writing it and gives up with ResultDiskFull at the
// first one that does not fit.
TEST_F(CUnpackerTest, UnpackFilesStopsWhenTheDiskIsFull)
{
    const QString program = buildProgram();
    // 1000 free bytes: the small files fit, the 4000-byte InstallerService.exe does not.
    setProfile(QStringLiteral("Disk/FreeBytes"), 1000);
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    initPacked(unpacker, program);
    EXPECT_EQ(CUnpacker::ResultDiskFull, unpacker.UnpackFiles(QStringLiteral("Installer"), QString()));
    // The log names the cleaned absolute path and the needed size, here 4000 bytes.
    const QString service = QDir::cleanPath(m_productCache) + QStringLiteral("/Installer/InstallerService.exe");
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackFiles() CheckDiskSpace(%1, 4000) failed!").arg(service)));
    // The log line records the code returned for the full disk, 9.
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::UnpackFiles END, retCode = 9")));
    EXPECT_FALSE(QFile::exists(service));
}

// One entry that fails its check and one whose name holds "..", between two good entries: each bad
// one is reported as ResultFileNotWritten and leaves no file, while the good ones are written.
TEST_F(CUnpackerTest, DamagedAndRefusedEntriesAreReportedAndNothingLeavesTheCache)
{
    // 1200 bytes of text ("teaser text " is 12 characters, repeated 100 times), so the entry is
    // found by its content.
    const QByteArray checked = QByteArray("teaser text ").repeated(100);
    PayloadBuilder builder(workPath(QStringLiteral("bad")));
    // 7-Zip's -mhc=off leaves the archive header uncompressed, so the UTF-16LE names inside it can
    // be patched in place.
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    builder.addFile(QStringLiteral("Installer/Teasers/a_ok.txt"), "fine");
    builder.addFile(QStringLiteral("Installer/Teasers/b_crc.txt"), checked);
    builder.addFile(QStringLiteral("Installer/Teasers/zz/evil.txt"), "escaped");
    builder.addFile(QStringLiteral("Installer/Teasers/c_ok.txt"), "also fine");
    buildProgram(QStringLiteral("bad.exe"), &builder);
    QByteArray archive = readFile(builder.archivePath());
    ASSERT_TRUE(SevenZipEdit::breakEntryCrc(archive, checked));
    // "zz" and ".." have the same length, so the patched name takes exactly the bytes of the old
    // one and nothing else in the header moves.
    ASSERT_TRUE(SevenZipEdit::patchHeader(archive, utf16LittleEndian(QStringLiteral("Teasers/zz/evil.txt")),
                                          utf16LittleEndian(QStringLiteral("Teasers/../evil.txt"))));
    // A new program is written from the edited archive; the program built above only served to
    // produce the archive.
    const QString program = writeProgram(QStringLiteral("patched.exe"), archive);

    {
        CUnpacker unpacker;
        initPacked(unpacker, program);
        // a_ok.txt and c_ok.txt, before and after the bad entries, are written; b_crc.txt leaves
        // no file behind.
        EXPECT_EQ(CUnpacker::ResultFileNotWritten, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
        EXPECT_EQ((QStringList{QStringLiteral("Installer/Teasers/a_ok.txt"), QStringLiteral("Installer/Teasers/c_ok.txt")}),
                  filesBelow(m_productCache));
        // "Teasers/../evil.txt" would resolve to Installer/evil.txt, still inside the cache, and
        // is refused all the same: a ".." segment is enough.
        EXPECT_FALSE(QFile::exists(m_productCache + QStringLiteral("Installer/evil.txt")));

        // Asking for the bad entries by name fails the same way as unpacking their folder.
        EXPECT_EQ(CUnpacker::ResultFileNotWritten,
                  unpacker.UnpackResources({QStringLiteral("Installer/Teasers/b_crc.txt"),
                                            QStringLiteral("Installer/Teasers/../evil.txt")}));
        EXPECT_FALSE(QFile::exists(m_productCache + QStringLiteral("Installer/evil.txt")));
    }
    {
        CUnpacker unpacker;
        initPacked(unpacker, program);
        const QString target = workPath(QStringLiteral("all/inner/"));
        unpacker.SetTargetRoot(target, QString(), QString());
        // UnpackAll also reports the failure but still writes the payload-free program and the two
        // good files.
        EXPECT_EQ(CUnpacker::ResultFileNotWritten, unpacker.UnpackAll());
        EXPECT_EQ((QStringList{QStringLiteral("Installer.exe"), QStringLiteral("Installer/Teasers/a_ok.txt"),
                               QStringLiteral("Installer/Teasers/c_ok.txt")}),
                  filesBelow(target));
        EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("all/inner/Installer/evil.txt"))));
    }
}

// Links planted where the unpacker writes are replaced by real folders and files, and nothing
// reaches the folder they point to.
TEST_F(CUnpackerTest, LinksPlantedInTheCacheSendNothingOutsideIt)
{
    const QString program = buildProgram();
    const QString outside = workPath(QStringLiteral("outside/"));
    const QString victim = outside + QStringLiteral("victim.dll");
    writeFile(victim, "system file");
    // A folder link where the resources go, a file link where a package
    // file goes, a folder link where the unpack folder's files go.
    QDir().mkpath(m_productCache);
    // QFile::link(target, link): the product cache's Installer folder becomes a link to the
    // outside folder, whose path is cleaned of its trailing slash.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(outside), m_productCache + QStringLiteral("Installer")));
    const QString packageFile = m_root + QStringLiteral("PackageCache/{A9900001-0000-4000-8000-000000000001}/Setup/SamplePackage.msi");
    QDir().mkpath(QFileInfo(packageFile).path());
    // The package file itself is a link to a file outside the caches.
    ASSERT_TRUE(QFile::link(victim, packageFile));
    const QString unpackFolder = workPath(QStringLiteral("unpack/"));
    QDir().mkpath(unpackFolder);
    // A link in the UnpackAll target where the Packages folder goes.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(outside), unpackFolder + QStringLiteral("Packages")));

    CUnpacker unpacker;
    initPacked(unpacker, program);
    EXPECT_EQ(0, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf"),
                                           QStringLiteral("Installer/Language/installer_2_5_eng-us.qm")}));
    EXPECT_EQ(0, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_EQ(0, unpacker.UnpackPkgFiles(QStringLiteral("App.msi"), QStringLiteral("{A9900001-0000-4000-8000-000000000001}")));
    unpacker.SetTargetRoot(unpackFolder, QString(), QString());
    EXPECT_EQ(0, unpacker.UnpackAll());

    // The outside folder still holds only its own file, with its content unchanged.
    EXPECT_EQ(QStringList{QStringLiteral("victim.dll")}, filesBelow(outside));
    EXPECT_EQ(QByteArray("system file"), readFile(victim));
    // The folder link was replaced by a real folder, and the resource is inside it.
    EXPECT_FALSE(QFileInfo(m_productCache + QStringLiteral("Installer")).isSymLink());
    EXPECT_EQ(QByteArray("config"), readFile(m_productCache + QStringLiteral("Installer/Configuration.icf")));
    EXPECT_TRUE(QFile::exists(m_productCache + QStringLiteral("Installer/Teasers/pic1.png")));
    // The file link was replaced by the unpacked MSI rather than written through.
    EXPECT_FALSE(QFileInfo(packageFile).isSymLink());
    EXPECT_TRUE(readFile(packageFile).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
    EXPECT_EQ(QByteArray("app text"), readFile(unpackFolder + QStringLiteral("Packages/App/Language/App1033.txt")));
}

// Installation ids, product codes and package names that could lead a path out of its cache are
// refused, and nothing is created beside or inside the caches.
TEST_F(CUnpackerTest, NamesThatWouldLeaveTheCacheAreRefused)
{
    const QString program = buildProgram();
    const QString victimFolder = machinePath(QStringLiteral("ProgramData/Keep"));
    writeFile(victimFolder + QStringLiteral("/keep.txt"), "keep");
    {
        // An installation id or product code must be a GUID in braces.
        CUnpacker unpacker;
        ProcessTestControl::setModuleFileName(program);
        ASSERT_EQ(0, unpacker.Init(nullptr));
        // A non-GUID installation id leaves no product cache, so UnpackResources answers
        // ResultNoProductCache.
        unpacker.SetTargetRoot(m_root, QStringLiteral("..\\.."), QString());
        EXPECT_EQ(CUnpacker::ResultNoProductCache, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
        // The same holds for a product code with ".." in it.
        unpacker.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("../../Keep"));
        EXPECT_EQ(CUnpacker::ResultNoProductCache, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
    }
    CUnpacker unpacker;
    initPacked(unpacker, program);
    // Each row breaks one rule: ".." in a product code (with or without braces), a bare "..", a
    // separator, or a drive prefix in the package name.
    const struct {
        const char* pkgName;
        const char* pkgId;
    } rows[] = {
        {"App.msi", "..\\.."},
        {"App.msi", "{A9900001-0000-4000-8000-00000000/../}"},
        {"App.msi", "../../Keep"},
        {"..", "{A9900001-0000-4000-8000-000000000001}"},
        {"Packages/App", "{A9900001-0000-4000-8000-000000000001}"},
        {"C:App", "{A9900001-0000-4000-8000-000000000001}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CUnpacker::ResultFileNotWritten,
                  unpacker.UnpackPkgFiles(QString::fromLatin1(row.pkgName), QString::fromLatin1(row.pkgId)))
            << row.pkgName << " " << row.pkgId;
    }
    // The folder next to the cache root that "../../Keep" points at is untouched.
    EXPECT_EQ(QStringList{QStringLiteral("keep.txt")}, filesBelow(victimFolder));
    // No file was written in the package cache by any of the refused rows.
    EXPECT_TRUE(filesBelow(m_root + QStringLiteral("PackageCache")).isEmpty());
}

// UnpackAll writes every payload entry below the target root plus Installer.exe, the program
// without its payload.
TEST_F(CUnpackerTest, UnpackAllWritesEveryFileAndThePayloadFreeProgram)
{
    const QString program = buildProgram();
    CUnpacker unpacker;
    initPacked(unpacker, program);
    const QString target = workPath(QStringLiteral("unpack"));
    unpacker.SetTargetRoot(target, QString(), QString());
    QSignalSpy start(&unpacker, &CUnpacker::unpackAllStart);
    QSignalSpy finished(&unpacker, &CUnpacker::unpackAllFinished);
    EXPECT_EQ(0, unpacker.UnpackAll());
    ASSERT_EQ(1, start.count());
    // The standard payload has 11 files in 11 folders: Installer with Language, Eula, Teasers and
    // CommonCustomActions, and Packages with App, App/Setup, App/Language, Tool.v2 and
    // Tool.v2/Setup; unpackAllStart reports their sum, 22.
    EXPECT_EQ(22u, start.at(0).at(0).toUInt());  // 11 files and 11 folders
    ASSERT_EQ(1, finished.count());
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    // The 11 payload files plus Installer.exe.
    EXPECT_EQ(12, filesBelow(target).size());
    // The payload-free program equals the image the payload was appended to.
    EXPECT_EQ(m_image, readFile(target + QStringLiteral("/Installer.exe")));
    EXPECT_EQ(QByteArray("app text"), readFile(target + QStringLiteral("/Packages/App/Language/App1033.txt")));
}

// A write that fails halfway leaves no partial file: an earlier copy keeps its content and other
// files are still written.
TEST_F(CUnpackerTest, AFailedWriteLeavesNoPartialFile)
{
    PayloadBuilder builder(workPath(QStringLiteral("big")));
    // 3 * 1024 * 1024 = 3145728 bytes, three times the 1048576-byte limit set below, so the write
    // fails in the middle of the file.
    builder.addRandomFile(QStringLiteral("Packages/Big/Setup/big.msi"), 3 * 1024 * 1024, 9);
    builder.addFile(QStringLiteral("Packages/Big/Setup/small.txt"), "small");
    const QString program = buildProgram(QStringLiteral("big.exe"), &builder);
    CUnpacker unpacker;
    initPacked(unpacker, program);

    const QString cache = m_root + QStringLiteral("PackageCache/{B1900001-0000-4000-8000-000000000001}/Setup/");
    // An earlier copy at the target must survive the failed write unchanged.
    writeFile(cache + QStringLiteral("big.msi"), "previous copy");
    int rc = 0;
    {
        const ResourceLimit limit(RLIMIT_FSIZE, 1024 * 1024);
        rc = unpacker.UnpackPkgFiles(QStringLiteral("Big.msi"), QStringLiteral("{B1900001-0000-4000-8000-000000000001}"));
    }
    EXPECT_EQ(CUnpacker::ResultFileNotWritten, rc);
    // Only the earlier big.msi and the newly written small.txt are there: no temporary file is
    // left beside them.
    EXPECT_EQ((QStringList{QStringLiteral("big.msi"), QStringLiteral("small.txt")}), filesBelow(cache));
    EXPECT_EQ(QByteArray("previous copy"), readFile(cache + QStringLiteral("big.msi")));

    const QString target = workPath(QStringLiteral("unpack/"));
    unpacker.SetTargetRoot(target, QString(), QString());
    {
        const ResourceLimit limit(RLIMIT_FSIZE, 1024 * 1024);
        rc = unpacker.UnpackAll();
    }
    EXPECT_EQ(CUnpacker::ResultFileNotWritten, rc);
    // With no earlier copy, big.msi is simply absent; Installer.exe and small.txt stay below the
    // limit and are written.
    EXPECT_EQ((QStringList{QStringLiteral("Installer.exe"), QStringLiteral("Packages/Big/Setup/small.txt")}),
              filesBelow(target));
}

// CopyInstaller copies the running program into the product cache as Installer.exe, whole or
// without its payload, unless the program already runs from that copy.
TEST_F(CUnpackerTest, CopyInstallerKeepsTheWholeProgramInTheProductCache)
{
    const QString program = buildProgram();
    CUnpacker unpacker;
    initPacked(unpacker, program);
    writeFile(m_productCache + QStringLiteral("Installer.exe"), "an older copy");
    // An empty folder means the product cache; false keeps the payload, so the older file is
    // replaced by the full program.
    unpacker.CopyInstaller(QString(), false);
    EXPECT_EQ(readFile(program), readFile(m_productCache + QStringLiteral("Installer.exe")));

    const QString cut = workPath(QStringLiteral("cut"));
    // true writes the payload-free image into the given folder.
    unpacker.CopyInstaller(cut, true);
    EXPECT_EQ(m_image, readFile(cut + QStringLiteral("/Installer.exe")));

    // The copy that runs from the cache does not copy itself.
    CUnpacker copied;
    ProcessTestControl::setModuleFileName(m_productCache + QStringLiteral("Installer.exe"));
    ASSERT_EQ(0, copied.Init(nullptr));
    copied.SetTargetRoot(m_root, QStringLiteral("{1D000001-0000-4000-8000-000000000001}"), QStringLiteral("{A1A1A1A1-0000-4000-8000-00000000000A}"));
    // The copy's folder lies below the root, so this unpacker counts as the copied version.
    ASSERT_TRUE(copied.IsRunningCopiedVersion());
    const QString elsewhere = workPath(QStringLiteral("elsewhere"));
    // The copied version does not write itself anywhere, not even to an explicit folder.
    copied.CopyInstaller(elsewhere, false);
    EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/Installer.exe")));
}

// Unpacking into the folder of the running program leaves its Installer.exe alone while the
// payload's files are still written beside it.
TEST_F(CUnpackerTest, AForcedUnpackBesideTheProgramKeepsTheProgramsOwnFile)
{
    // The program runs as "Installer.exe" from the folder it is asked to
    // unpack into: its payload-free copy would replace the running file.
    const QString program = buildProgram(QStringLiteral("Installer.exe"));
    const QByteArray whole = readFile(program);
    CUnpacker unpacker;
    ProcessTestControl::setModuleFileName(program);
    ASSERT_EQ(0, unpacker.Init(nullptr));
    unpacker.SetTargetRoot(workPath(QStringLiteral("run")), QString(), QString());
    // The return code is not checked; only the running program and one unpacked file are.
    unpacker.UnpackAll();
    EXPECT_EQ(whole, readFile(program));
    EXPECT_TRUE(QFile::exists(workPath(QStringLiteral("run/Installer/Configuration.icf"))));
}

// extractArchive unpacks the payload of a program with the marker into a folder through a
// temporary archive that it removes; a plain 7z archive is used directly, and a program without
// the marker yields nothing.
TEST_F(CUnpackerTest, ExtractArchiveUnpacksThePatchPayload)
{
    PayloadBuilder builder(workPath(QStringLiteral("patch")));
    builder.addFile(QStringLiteral("Packages/App/Setup/app.msp"), "patch");
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "new config");
    QDir().mkpath(m_root);
    const QString patch = m_root + QStringLiteral("vhk_patch.exe");
    // The one-argument build uses the builder's default image.
    ASSERT_TRUE(builder.build(patch)) << qPrintable(builder.errorText());

    installerLoggingEnabled = true;
    QtMessageCapture capture;
    EXPECT_TRUE(CUnpacker::extractArchive(patch, m_root));
    EXPECT_EQ(QByteArray("patch"), readFile(m_root + QStringLiteral("Packages/App/Setup/app.msp")));
    // The temporary archive is named from the program with ".exe" replaced by ".7z", and must be
    // gone after a success.
    EXPECT_FALSE(QFile::exists(m_root + QStringLiteral("vhk_patch.7z")));
    // The log records the return value as 1 on success.
    EXPECT_TRUE(capture.contains(QStringLiteral("CUnpacker::extractArchive() END, retCode = 1")));

    // A folder whose name holds ".exe" keeps it.
    const QString inFolder = workPath(QStringLiteral("Setup.exe-files/vhk_patch.exe"));
    QDir().mkpath(QFileInfo(inFolder).path());
    QFile::copy(patch, inFolder);
    const QString inFolderTarget = workPath(QStringLiteral("in-folder/"));
    QDir().mkpath(inFolderTarget);
    EXPECT_TRUE(CUnpacker::extractArchive(inFolder, inFolderTarget));
    EXPECT_EQ(QByteArray("patch"), readFile(inFolderTarget + QStringLiteral("Packages/App/Setup/app.msp")));
    // Only the file's own extension is replaced: nothing appears under a folder named with ".7z".
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("Setup.7z-files"))));

    // A plain archive is used as it is.
    const QString target = workPath(QStringLiteral("plain"));
    QDir().mkpath(target);
    EXPECT_TRUE(CUnpacker::extractArchive(builder.archivePath(), target));
    EXPECT_EQ(QByteArray("new config"), readFile(target + QStringLiteral("/Installer/Configuration.icf")));

    // A program shaped like a self-extracting archive, but without the
    // marker, carries no payload.
    const QString selfExtracting = workPath(QStringLiteral("sfx/vhk_patch.exe"));
    // The image followed directly by the archive, with no marker between them.
    writeFile(selfExtracting, m_image + readFile(builder.archivePath()));
    const QString sfxTarget = workPath(QStringLiteral("sfx-out/"));
    QDir().mkpath(sfxTarget);
    EXPECT_FALSE(CUnpacker::extractArchive(selfExtracting, sfxTarget));
    // The target folder stays empty, so nothing was extracted.
    EXPECT_TRUE(QDir(sfxTarget).isEmpty());

    // No marker: no temporary archive, no success.
    const QString broken = workPath(QStringLiteral("broken.exe"));
    writeFile(broken, m_image);
    EXPECT_FALSE(CUnpacker::extractArchive(broken, workPath(QStringLiteral("broken-out"))));
    // Without a marker no temporary archive is ever written.
    EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("broken.7z"))));
}

// MakePath creates folders for a path: a last segment with a dot is taken for a file name and only
// its parent is created, while one without a dot or with a trailing separator is created as a
// folder.
TEST_F(CUnpackerTest, MakePathTellsFoldersFromFileNames)
{
    struct row_t
    {
        const char* path;
        const char* created;
        const char* notCreated;
    };
    // "App 1.2" holds a dot, so it counts as a file name although it looks like a folder;
    // backslashes count as separators; "." and ".." are resolved before creating, so "i/./j/../k"
    // creates i/k and never i/j.
    const row_t rows[] = {
        {"a/b/Setup", "a/b/Setup", nullptr},
        {"c/d/file.txt", "c/d", "c/d/file.txt"},
        {"e/App 1.2", "e", "e/App 1.2"},
        {"f\\g\\h/", "f/g/h", nullptr},
        {"i/./j/../k", "i/k", "i/j"},
    };
    for (const row_t& row : rows) {
        EXPECT_TRUE(CUnpacker::MakePath(workPath(QString::fromLatin1(row.path)))) << row.path;
        EXPECT_TRUE(QFileInfo(workPath(QString::fromLatin1(row.created))).isDir()) << row.path;
        if (row.notCreated) {
            EXPECT_FALSE(QFileInfo::exists(workPath(QString::fromLatin1(row.notCreated)))) << row.path;
        }
    }
    // An empty path is refused.
    EXPECT_FALSE(CUnpacker::MakePath(QString()));
}

// CheckDiskSpace passes when the needed bytes do not exceed the free bytes of the volume, even
// when the folders of the path do not exist yet.
TEST_F(CUnpackerTest, CheckDiskSpaceComparesWithTheFreeBytesOfTheVolume)
{
    // The value is given as a string because 6000000000 does not fit a 32-bit int.
    setProfile(QStringLiteral("Disk/FreeBytes"), QStringLiteral("6000000000"));
    const QString deep = workPath(QStringLiteral("not/yet/there/file.msi"));
    EXPECT_TRUE(CUnpacker::CheckDiskSpace(deep, 6000000000ull));
    // Equal to the free space passes, one byte more fails.
    EXPECT_FALSE(CUnpacker::CheckDiskSpace(deep, 6000000001ull));
    MachineTestControl::clearProfileValue(QStringLiteral("Disk/FreeBytes"));
    // With the profile value cleared, the real volume is asked and one byte fits.
    EXPECT_TRUE(CUnpacker::CheckDiskSpace(deep, 1));
}

// Sixty teasers of very different sizes plus a 3 MiB package file, unpacked first into the product
// cache and then by UnpackAll, must all land whole at their own paths with no temporary file left.
TEST_F(CUnpackerTest, ManyFilesAtOnceLandWholeAndInPlace)
{
    PayloadBuilder builder(workPath(QStringLiteral("many")));
    QMap<QString, QByteArray> expected;
    for (int i = 0; i < 60; ++i) {
        // Padding to two digits ("t00" to "t59") makes the names sort in the same order as
        // filesBelow's listing.
        const QString name = QStringLiteral("Installer/Teasers/t%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        // Sizes from a few bytes to a few hundred kilobytes, compressible and not.
        const QByteArray bytes = i % 3 == 0 ? PayloadBuilder::randomBytes(1000 * i * i, quint32(i))
                                            : QByteArray("teaser %1 ").replace("%1", QByteArray::number(i)).repeated(i * 50 + 1);
        builder.addFile(name, bytes);
        expected.insert(name, bytes);
    }
    builder.addRandomFile(QStringLiteral("Packages/App/Setup/app.msi"), 3 * 1024 * 1024, 21);
    expected.insert(QStringLiteral("Packages/App/Setup/app.msi"), PayloadBuilder::randomBytes(3 * 1024 * 1024, 21));
    const QString program = buildProgram(QStringLiteral("many.exe"), &builder);

    CUnpacker unpacker;
    initPacked(unpacker, program);
    EXPECT_EQ(0, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    const QString target = workPath(QStringLiteral("many-out"));
    unpacker.SetTargetRoot(target, QString(), QString());
    EXPECT_EQ(0, unpacker.UnpackAll());

    QStringList wanted = expected.keys();
    // Every generated name holds "Teasers", so this is the whole set of sixty.
    const QStringList teasers = wanted.filter(QStringLiteral("Teasers"));
    // UnpackFiles("Teasers") writes only the teasers into the product cache, and nothing else is
    // found there.
    EXPECT_EQ(teasers, filesBelow(m_productCache));  // no temporary file left beside them
    // UnpackAll adds the payload-free program; the package file is among the keys already.
    wanted << QStringLiteral("Installer.exe");
    wanted.sort();
    EXPECT_EQ(wanted, filesBelow(target));
    for (const QString& name : qAsConst(teasers)) {
        EXPECT_EQ(expected.value(name), readFile(m_productCache + name)) << qPrintable(name);
        EXPECT_EQ(expected.value(name), readFile(target + QLatin1Char('/') + name)) << qPrintable(name);
    }
    EXPECT_EQ(expected.value(QStringLiteral("Packages/App/Setup/app.msi")),
              readFile(target + QStringLiteral("/Packages/App/Setup/app.msi")));
}

// A payload compressed with LZMA2 cannot be read, so every unpack reports ResultFileNotWritten,
// names the coder in the log and writes none of its entries.
TEST_F(CUnpackerTest, EntriesOfACoderWeDoNotReadAreFilesNotWritten)
{
    PayloadBuilder builder(workPath(QStringLiteral("lzma2")));
    builder.addSevenZipOption(QStringLiteral("-m0=LZMA2"));
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
    builder.addFile(QStringLiteral("Installer/Teasers/t.txt"), "teaser");
    const QString program = buildProgram(QStringLiteral("lzma2.exe"), &builder);

    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUnpacker unpacker;
    initPacked(unpacker, program);
    EXPECT_EQ(CUnpacker::ResultFileNotWritten, unpacker.UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_EQ(CUnpacker::ResultFileNotWritten, unpacker.UnpackResources({QStringLiteral("Installer/Configuration.icf")}));
    EXPECT_TRUE(capture.contains(QStringLiteral("CSevenZipArchive: a block uses coders we do not decode: 21")));
    const QString target = workPath(QStringLiteral("lzma2-out"));
    unpacker.SetTargetRoot(target, QString(), QString());
    // UnpackAll still writes the payload-free program, which does not come from the archive.
    EXPECT_EQ(CUnpacker::ResultFileNotWritten, unpacker.UnpackAll());
    EXPECT_EQ(QStringList{QStringLiteral("Installer.exe")}, filesBelow(target));
    EXPECT_TRUE(filesBelow(m_productCache).isEmpty());
}

// 300 files under a limit of 64 open descriptors: the unpacker may not keep a descriptor per file,
// and every file must still be written.
TEST_F(CUnpackerTest, EveryFileIsPlacedWhateverTheOpenFileLimit)
{
    PayloadBuilder builder(workPath(QStringLiteral("limit")));
    QStringList names;
    for (int i = 0; i < 300; ++i) {
        // Three-digit padding ("t000" to "t299") keeps the names in filesBelow's sorted order.
        const QString name = QStringLiteral("Installer/Teasers/t%1.txt").arg(i, 3, 10, QLatin1Char('0'));
        builder.addFile(name, QByteArray::number(i));
        names << name;
    }
    const QString program = buildProgram(QStringLiteral("limit.exe"), &builder);
    CUnpacker unpacker;
    initPacked(unpacker, program);
    const QString target = workPath(QStringLiteral("limit-out"));
    int teasers = -1;
    int all = -1;
    {
        // The limit also covers SetTargetRoot and UnpackAll, and is lifted before the listings
        // below.
        const ResourceLimit limit(RLIMIT_NOFILE, 64);
        teasers = unpacker.UnpackFiles(QStringLiteral("Teasers"), QString());
        unpacker.SetTargetRoot(target, QString(), QString());
        all = unpacker.UnpackAll();
    }
    EXPECT_EQ(CUnpacker::ResultOk, teasers);
    EXPECT_EQ(CUnpacker::ResultOk, all);
    // Every file in place, and no temporary file left beside them.
    EXPECT_EQ(names, filesBelow(m_productCache));
    // Each file holds its number, so the last one must read "299".
    EXPECT_EQ(QByteArray("299"), readFile(m_productCache + names.last()));
    names << QStringLiteral("Installer.exe");
    names.sort();
    EXPECT_EQ(names, filesBelow(target));
}
