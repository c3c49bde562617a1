// Cache maintenance of the package handler on real folder trees, real
// packages and patches, and the stand-in's product database: sources,
// patches, cleaning of both cache layouts and the registry, and what a
// planted link or configuration in the cache must not reach.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/CachePath.h"
#include "Application/Settings/PackageRecord.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinRegistry.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestMsiBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace WinRegistry;

namespace {

// Upgrade code shared by every product record these tests install.
const QString kUpgrade = QStringLiteral("{ABCDEF00-0000-0000-0000-0000000000AA}");
// The machine key whose sub-keys CleanInstallerRegistry walks; registryKeys reads the same key,
// and the trace test expects this exact path.
const QString kInstallerKey = QStringLiteral("SOFTWARE\\Brelt\\Installer");

// Creates the parent folders first, so callers can name deep paths in one call. A failed
// ASSERT_TRUE here returns only from this helper, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The parent folder is made first so the link can be placed anywhere in the tree. A failure
// reports the link path.
void link(const QString& target, const QString& linkPath)
{
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    ASSERT_TRUE(QFile::link(target, linkPath)) << linkPath.toStdString();
}

// QFileInfo::exists follows links, so a dangling link, or a link whose target is gone, reads as
// missing. isSymLink also catches the link entry itself, so a false result means the entry is
// truly gone.
bool exists(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// Creates the sub-key and gives it one DWORD value, LangID 1033. A name holding a backslash, such
// as code + "\\Sub", creates a nested key.
void addRegistryKey(const QString& productCode)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_LOCAL_MACHINE, kInstallerKey + "\\" + productCode, KEY_ALL_ACCESS, &key));
    RegSetValueEx(key, QStringLiteral("LangID"), REG_DWORD, dwordData(1033));
    RegCloseKey(key);
}

// Returns an empty list when the installer key cannot be opened. Sub-keys are read by index until
// enumeration stops succeeding.
QStringList registryKeys()
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, kInstallerKey, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    QString name;
    for (DWORD i = 0; RegEnumKeyEx(key, i, &name) == ERROR_SUCCESS; ++i)
        names.append(name);
    RegCloseKey(key);
    return names;
}

} // namespace

// Fixture over a sandboxed installed state. TMP is pointed into the work folder so the cleaning of
// temporary copies stays inside it. outside/keep.txt is planted so each test can check that
// nothing beyond the caches was reached.
class CacheMaintenanceTest : public InstalledStateTest
{
protected:
    void SetUp() override
    {
        InstalledStateTest::SetUp();
        // Every cache path below is built by appending to this root. It is asserted non-empty so
        // no path falls back to a relative one. It carries a trailing separator, as the appends
        // and the later chopped(1) rely on.
        m_root = CachePath::root();
        ASSERT_FALSE(m_root.isEmpty());
        m_packageCache = m_root + QStringLiteral("PackageCache/");
        // Switched on for each test and off again in TearDown, so the setting does not reach other
        // suites.
        installerLoggingEnabled = true;
        // The old TMP is saved before the redirect, so TearDown can restore it.
        WinEnvironment::GetEnvironmentVariable(QStringLiteral("TMP"), &m_savedTmp);
        WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"), workPath(QStringLiteral("temp")));
        QDir().mkpath(workPath(QStringLiteral("temp")));
        // Something outside every cache that nothing may touch.
        writeFile(workPath(QStringLiteral("outside/keep.txt")), "precious");
    }
    void TearDown() override
    {
        // An empty saved value is passed on as a null QString.
        WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"), m_savedTmp.isEmpty() ? QString() : m_savedTmp);
        installerLoggingEnabled = false;
        // Clears the module file name that the temporary-copy test sets, so later tests see the
        // default.
        ProcessTestControl::reset();
        InstalledStateTest::TearDown();
    }

    // A real package of the product in folder, named name.
    void buildPackage(const QString& productCode, const QString& path)
    {
        // Only the product code is set; every other field of the spec keeps its default. The
        // folder is created before building.
        testMsiPackage_t spec;
        spec.productCode = productCode;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPackage(spec, path, &error)) << error.toStdString();
    }
    // Builds a patch that declares the given products as its targets. Tests use it to plant
    // patches that do or do not fit the package beside them.
    void buildPatch(const QStringList& targets, const QString& path)
    {
        testMsiPatch_t spec;
        spec.targetProductCodes = targets;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPatch(spec, path, &error)) << error.toStdString();
    }
    // A product installed from source, as Windows Installer records it.
    void installFrom(const QString& productCode, const QString& lastUsedSource)
    {
        // lastUsedSource and the InstallSource property are set to the same path. The cleaning
        // compares cache folders with this path to decide whether a product still uses them.
        msiProduct_t product = installedProductRecord(productCode, kUpgrade, QStringLiteral("1.0"), QStringLiteral("P"));
        product.lastUsedSource = lastUsedSource;
        product.info.insert(QStringLiteral("InstallSource"), lastUsedSource);
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(product));
    }
    // Compares the contents, not only existence, so a truncated or replaced file also counts as
    // touched.
    bool outsideIntact() const { return readFile(workPath(QStringLiteral("outside/keep.txt"))) == "precious"; }

    QString m_root;
    QString m_packageCache;
    QString m_savedTmp;
};

// The cases cover lower-case digits being accepted, and rejecting non-hex digits, path characters
// in place of digits, a final group one digit short or one digit long, braces in the wrong order,
// a wrong separator, a wrong closing bracket, and the empty string.
TEST_F(CacheMaintenanceTest, IsValidGuidWantsBracesDashesAndHexadecimalDigits)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"{ABCDEF00-0000-0000-0000-000000000001}", true},
        {"{abcdef00-0000-0000-0000-000000000001}", true},
        {"{xxxxxxxx-....-....-....-............}", false},
        {"{ABCDEF00-0000-0000-0000-00000000000G}", false},
        {"{..\\..\\..-0000-0000-0000-000000000001}", false},
        {"{ABCDEF00-0000-0000-0000-00000000001}", false},
        {"{ABCDEF00-0000-0000-0000-0000000000011}", false},
        {"ABCDEF00-0000-0000-0000-000000000001}{", false},
        {"{ABCDEF00+0000-0000-0000-000000000001}", false},
        {"{ABCDEF00-0000-0000-0000-000000000001)", false},
        {"", false},
    };
    // Each failure names its text, so one bad case is easy to find in the output.
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, CInstallationPackageHandler::IsValidGUID(QString::fromLatin1(c.text))) << c.text;
}

// Only a real installer database yields a code. A patch, a text file with a package name and a
// missing file each give an empty string.
TEST_F(CacheMaintenanceTest, TheProductCodeOfARealPackage)
{
    buildPackage(guid("A"), workPath(QStringLiteral("A.msi")));
    buildPatch({guid("A")}, workPath(QStringLiteral("A.msp")));
    writeFile(workPath(QStringLiteral("text.msi")), "no database");
    EXPECT_EQ(guid("A"), CInstallationPackageHandler::GetProductCodeFromPackage(workPath(QStringLiteral("A.msi"))));
    for (const QString& none : {QStringLiteral("A.msp"), QStringLiteral("text.msi"), QStringLiteral("missing.msi")})
        EXPECT_EQ(QString(), CInstallationPackageHandler::GetProductCodeFromPackage(workPath(none))) << none.toStdString();
}

// CheckCache registers each PackageCache/<code>/Setup/ folder as a source of its product. B is not
// installed, so adding its source fails and the result is only traced. "Other" is no product code
// and plays no part.
TEST_F(CacheMaintenanceTest, CachedSetupFoldersBecomeSourcesOfTheirProducts)
{
    installFrom(guid("A"), QStringLiteral("/media/dvd/"));
    QDir().mkpath(m_packageCache + guid("A") + "/Setup");
    QDir().mkpath(m_packageCache + guid("B") + "/Setup"); // not installed: only traced
    QDir().mkpath(m_packageCache + QStringLiteral("Other"));
    QtMessageCapture capture;
    m_handler.CheckCache(m_root);

    msiProduct_t product;
    ASSERT_TRUE(MsiTestControl::installedProduct(guid("A"), &product));
    // The product's source list ends up holding exactly the cleaned cache path plus "/Setup/",
    // with a trailing separator.
    EXPECT_EQ(QStringList{QDir::cleanPath(m_packageCache + guid("A")) + QStringLiteral("/Setup/")}, product.sources);
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::CheckCache() MsiSourceListAddSource for ") +
                                 guid("B") + QStringLiteral(" path: ") + QDir::cleanPath(m_packageCache + guid("B")) +
                                 QStringLiteral("/Setup/ returns 1605")));
}

// Four packages cover the four cases: A has a package and a patch for A, B's patch targets Z, C
// has no patch and D has no package. Only A should remain in the settings.
TEST_F(CacheMaintenanceTest, OnlyPackagesWithAnApplicablePatchStay)
{
    auto settings = settingsFromText(
        QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                       "[PKG1]\nPACKAGENAME=A.msi\nPACKAGEDIRECTORY=A\nPRODUCTCODE=%1\nVERSION=1.0\n"
                       "[PKG2]\nPACKAGENAME=B.msi\nPACKAGEDIRECTORY=B\nPRODUCTCODE=%2\nVERSION=1.0\n"
                       "[PKG3]\nPACKAGENAME=C.msi\nPACKAGEDIRECTORY=C\nPRODUCTCODE=%3\nVERSION=1.0\n"
                       "[PKG4]\nPACKAGENAME=D.msi\nPACKAGEDIRECTORY=D\nPRODUCTCODE=%4\nVERSION=1.0\n")
            .arg(guid("A"), guid("B"), guid("C"), guid("D")));
    ASSERT_EQ(4u, settings->GetNumberOfPackages());
    buildPackage(guid("A"), m_packageCache + guid("A") + "/Setup/A.msi");
    buildPatch({guid("A")}, m_packageCache + guid("A") + "/Setup/fix.msp");
    // The query succeeds for a patch of another product too: B must go.
    buildPackage(guid("B"), m_packageCache + guid("B") + "/Setup/B.msi");
    buildPatch({guid("Z")}, m_packageCache + guid("B") + "/Setup/fix.msp");
    buildPackage(guid("C"), m_packageCache + guid("C") + "/Setup/C.msi"); // no patch
    buildPatch({guid("D")}, m_packageCache + guid("D") + "/Setup/fix.msp"); // no package

    // The return value is the number of packages kept. The others are removed from the settings
    // themselves.
    EXPECT_EQ(1, m_handler.SelectPatchablePackgaes(m_packageCache, settings.get()));
    ASSERT_EQ(1u, settings->GetNumberOfPackages());
    pkgInfo_t* package = nullptr;
    ASSERT_TRUE(settings->GetPackage(0, package));
    EXPECT_EQ(QStringLiteral("A.msi"), package->packageName);
    // The kept package records the full path of its patch.
    EXPECT_EQ(QStringList{m_packageCache + guid("A") + "/Setup/fix.msp"}, package->patchFiles);
}

// A null settings object, an empty cache path and a missing cache folder each give 0. The settings
// keep their one package untouched.
TEST_F(CacheMaintenanceTest, SelectingPatchesWithoutSettingsOrCacheFindsNone)
{
    auto settings = settingsFromText(
        QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=A.msi\nPRODUCTCODE=%1\n").arg(guid("A")));
    EXPECT_EQ(0, m_handler.SelectPatchablePackgaes(m_packageCache, nullptr));
    EXPECT_EQ(0, m_handler.SelectPatchablePackgaes(QString(), settings.get()));
    EXPECT_EQ(0, m_handler.SelectPatchablePackgaes(workPath(QStringLiteral("missing/")), settings.get()));
    EXPECT_EQ(1u, settings->GetNumberOfPackages());
}

// PackageCache entries are judged by their product's install source. A uses its cache folder and
// stays. B was installed from elsewhere and C is not installed, so both go. D has no package and
// E's package cannot be read, so no product code is found for either and both are left alone.
TEST_F(CacheMaintenanceTest, CachedPackagesStayOnlyWhileTheirProductUsesThem)
{
    const QString keptSetup = m_packageCache + guid("A") + "/Setup/";
    buildPackage(guid("A"), keptSetup + "A.msi");
    installFrom(guid("A"), keptSetup.toLower()); // paths compare without regard to case
    buildPackage(guid("B"), m_packageCache + guid("B") + "/Setup/B.msi");
    installFrom(guid("B"), QStringLiteral("/media/dvd/")); // installed from elsewhere: stale
    buildPackage(guid("C"), m_packageCache + guid("C") + "/Setup/C.msi"); // not installed
    writeFile(m_packageCache + guid("D") + "/Setup/readme.txt", "no package");
    writeFile(m_packageCache + guid("E") + "/Setup/E.msi", "unreadable package");

    QSignalSpy complete(&m_handler, &CInstallationPackageHandler::cleanCacheComplete);
    // The arguments are the cache root, installation id "{ID}", an empty older-cache root and the
    // product code to keep.
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    // The completion signal fires once per cleaning run.
    EXPECT_EQ(1, complete.count());
    EXPECT_TRUE(QFileInfo::exists(keptSetup + "A.msi"));
    EXPECT_FALSE(exists(m_packageCache + guid("B")));
    EXPECT_FALSE(exists(m_packageCache + guid("C")));
    EXPECT_TRUE(QFileInfo::exists(m_packageCache + guid("D") + "/Setup/readme.txt"));
    EXPECT_TRUE(QFileInfo::exists(m_packageCache + guid("E") + "/Setup/E.msi"));
}

// Copies under ProductCache/{ID}/ stay for the product to keep and for installed products. X goes.
// A folder that is no product code stays, and another configuration's copies are not visited.
TEST_F(CacheMaintenanceTest, ProductCopiesOfTheKeptOrAnInstalledProductStay)
{
    const QString copies = m_root + QStringLiteral("ProductCache/{ID}/");
    install(guid("I"), kUpgrade, QStringLiteral("1.0"));
    for (const char* name : {"K", "I", "X"})
        writeFile(copies + guid(name) + "/Installer.exe", "copy");
    writeFile(copies + QStringLiteral("notes/file.txt"), "not a product folder");
    writeFile(m_root + QStringLiteral("ProductCache/{OTHER}/") + guid("Y") + "/Installer.exe", "another configuration");

    // The code to keep is passed in lower case while the folder name is upper case; K still stays,
    // so the match ignores case.
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K").toLower());
    EXPECT_TRUE(exists(copies + guid("K")));
    EXPECT_TRUE(exists(copies + guid("I")));
    EXPECT_FALSE(exists(copies + guid("X")));
    EXPECT_TRUE(exists(copies + QStringLiteral("notes/file.txt")));
    EXPECT_TRUE(exists(m_root + QStringLiteral("ProductCache/{OTHER}/") + guid("Y")));
}

// The temporary copy lives at TMP/{ID}/. While the module file name lies inside it, the copy
// stays. Once the program runs from elsewhere, the copy is removed but the temp folder itself
// remains.
TEST_F(CacheMaintenanceTest, TheTemporaryCopyGoesUnlessTheProgramRunsFromIt)
{
    const QString temporaryCopy = workPath(QStringLiteral("temp/{ID}/"));
    writeFile(temporaryCopy + "Setup.exe", "copy");
    ProcessTestControl::setModuleFileName(temporaryCopy + "Setup.exe");
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_TRUE(QFileInfo::exists(temporaryCopy + "Setup.exe"));

    ProcessTestControl::setModuleFileName(workPath(QStringLiteral("run/Setup.exe")));
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_FALSE(exists(temporaryCopy));
    EXPECT_TRUE(QFileInfo(workPath(QStringLiteral("temp"))).isDir());
}

// Ids that are empty or that hold dots or separators must not widen the temp path or the
// ProductCache path to a parent. Each run still completes, giving five signals for five ids.
TEST_F(CacheMaintenanceTest, AnInstallationIdThatIsNoPlainNameRemovesNeitherTempNorOtherConfigurations)
{
    writeFile(workPath(QStringLiteral("temp/other.txt")), "someone else's");
    const QString otherCopies = m_root + QStringLiteral("ProductCache/{ABCDEF00-0000-0000-0000-000000000099}/");
    writeFile(otherCopies + guid("Y") + "/Installer.exe", "another configuration");
    QSignalSpy complete(&m_handler, &CInstallationPackageHandler::cleanCacheComplete);
    for (const QString& id : {QString(), QStringLiteral(".."), QStringLiteral("."), QStringLiteral("a/b"),
                              QStringLiteral("..\\..")}) {
        m_handler.CleanOldInstallations(m_root, id, QString(), guid("K"));
        EXPECT_EQ(readFile(workPath(QStringLiteral("temp/other.txt"))), "someone else's") << id.toStdString();
        EXPECT_TRUE(exists(otherCopies + guid("Y") + "/Installer.exe")) << id.toStdString();
    }
    EXPECT_EQ(5, complete.count());
}

// C's folder is stale, so it goes along with its links; the link targets stay.
TEST_F(CacheMaintenanceTest, LinksInTheCacheAreRemovedNeverFollowed)
{
    // A package folder of a product that is gone, holding links to outside.
    buildPackage(guid("C"), m_packageCache + guid("C") + "/Setup/C.msi");
    link(workPath(QStringLiteral("outside")), m_packageCache + guid("C") + "/Setup/folder-link");
    link(workPath(QStringLiteral("outside/keep.txt")), m_packageCache + guid("C") + "/file-link");
    // A package folder that is itself a link to a folder outside.
    buildPackage(guid("L"), workPath(QStringLiteral("elsewhere/Setup/L.msi")));
    writeFile(workPath(QStringLiteral("elsewhere/keep.txt")), "precious");
    // The whole package folder of L is a link; removing it must delete the link, not L's real
    // files.
    link(workPath(QStringLiteral("elsewhere")), m_packageCache + guid("L"));
    // A product copy that links outside.
    link(workPath(QStringLiteral("outside")), m_root + QStringLiteral("ProductCache/{ID}/") + guid("X"));

    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_FALSE(exists(m_packageCache + guid("C")));
    EXPECT_FALSE(exists(m_packageCache + guid("L")));
    EXPECT_FALSE(exists(m_root + QStringLiteral("ProductCache/{ID}/") + guid("X")));
    EXPECT_TRUE(outsideIntact());
    EXPECT_EQ(readFile(workPath(QStringLiteral("elsewhere/keep.txt"))), "precious");
    EXPECT_TRUE(QFileInfo::exists(workPath(QStringLiteral("elsewhere/Setup/L.msi"))));
}

// If followed, outside/<X> would look like a stale product copy and be deleted.
TEST_F(CacheMaintenanceTest, AProductCacheThatIsALinkIsNotWalkedOutOfTheRoot)
{
    // The configuration's folder of copies points outside: nothing there goes.
    writeFile(workPath(QStringLiteral("outside/")) + guid("X") + "/keep.txt", "precious");
    link(workPath(QStringLiteral("outside")), m_root + QStringLiteral("ProductCache/{ID}"));
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_EQ(readFile(workPath(QStringLiteral("outside/")) + guid("X") + "/keep.txt"), "precious");
    EXPECT_TRUE(outsideIntact());
}

// RemoveFilesAndFolder removes a read-only file and folder, file and dangling links. The files the
// links point to stay.
TEST_F(CacheMaintenanceTest, RemovingAFolderRemovesReadOnlyFilesAndLinksButNotTheirTargets)
{
    const QString folder = workPath(QStringLiteral("cache/{A}/"));
    writeFile(folder + "read-only.txt", "r");
    QFile::setPermissions(folder + "read-only.txt", QFileDevice::ReadOwner);
    link(workPath(QStringLiteral("outside")), folder + "sub/folder-link");
    link(workPath(QStringLiteral("outside/keep.txt")), folder + "file-link");
    link(workPath(QStringLiteral("missing")), folder + "dangling");
    CInstallationPackageHandler::RemoveFilesAndFolder(folder);
    EXPECT_FALSE(exists(workPath(QStringLiteral("cache/{A}"))));
    EXPECT_TRUE(outsideIntact());

    // Named itself, a link goes alone.
    link(workPath(QStringLiteral("outside")), workPath(QStringLiteral("cache/{B}")));
    // The path names a link to a folder with a trailing separator. Only the link is removed, not
    // the folder's contents.
    CInstallationPackageHandler::RemoveFilesAndFolder(workPath(QStringLiteral("cache/{B}/")));
    EXPECT_FALSE(exists(workPath(QStringLiteral("cache/{B}"))));
    EXPECT_TRUE(outsideIntact());
}

// After CancelOperation, the stale package folder and the product copy both survive, yet the
// completion signal is still emitted once.
TEST_F(CacheMaintenanceTest, CancellingSkipsTheCleaningWalks)
{
    buildPackage(guid("C"), m_packageCache + guid("C") + "/Setup/C.msi");
    writeFile(m_root + QStringLiteral("ProductCache/{ID}/") + guid("X") + "/Installer.exe", "copy");
    QSignalSpy complete(&m_handler, &CInstallationPackageHandler::cleanCacheComplete);
    m_handler.CancelOperation();
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_TRUE(exists(m_packageCache + guid("C")));
    EXPECT_TRUE(exists(m_root + QStringLiteral("ProductCache/{ID}/") + guid("X")));
    EXPECT_EQ(1, complete.count());
}

// B is installed, so its key stays. A, C and E are not installed and go. D cannot be deleted
// because of its sub-key, so it is traced and stays.
TEST_F(CacheMaintenanceTest, RegistryKeysOfProductsThatAreGoneAreDeletedInOneRun)
{
    install(guid("B"), kUpgrade, QStringLiteral("1.0"));
    for (const char* name : {"A", "B", "C", "D", "E"})
        addRegistryKey(guid(name));
    // A key with a sub-key cannot be deleted: it stays, and the walk goes on.
    addRegistryKey(guid("D") + QStringLiteral("\\Sub"));
    QtMessageCapture capture;
    m_handler.CleanInstallerRegistry();
    // C follows a deleted key and E a key that could not be deleted; both go now.
    EXPECT_EQ((QStringList{guid("B"), guid("D")}), registryKeys());
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::CleanInstallerRegistry() Failed to delete key: ") +
                                 guid("D")));
}

// Names with bad characters, without braces or with an extra character are not product codes and
// stay. Only A's key goes, since A is not installed.
TEST_F(CacheMaintenanceTest, RegistryKeysThatAreNoProductCodesStay)
{
    // Other programs' keys and damaged names: only product codes of
    // products that are gone are the installer's to delete.
    const QStringList others{QStringLiteral("Settings"), QStringLiteral("{not-a-guid}"),
                             QStringLiteral("{ZZZZZZZZ-ZZZZ-ZZZZ-ZZZZ-ZZZZZZZZZZZZ}"),
                             guid("A").mid(1, 36), guid("A") + QStringLiteral("x")};
    for (const QString& name : others)
        addRegistryKey(name);
    addRegistryKey(guid("A"));
    m_handler.CleanInstallerRegistry();
    QStringList expected = others;
    QStringList kept = registryKeys();
    // Both lists are sorted the same way so the check does not depend on enumeration order.
    expected.sort(Qt::CaseInsensitive);
    kept.sort(Qt::CaseInsensitive);
    EXPECT_EQ(expected, kept);
}

// With no installer key present, the failed open is traced with the key path and nothing else
// happens.
TEST_F(CacheMaintenanceTest, WithoutTheInstallerKeyTheRegistryCleaningOnlyTraces)
{
    QtMessageCapture capture;
    m_handler.CleanInstallerRegistry();
    EXPECT_TRUE(capture.contains(QStringLiteral("RegOpenKeyEx() failed for key: ") + kInstallerKey));
}

// A's LocalPackage points to a file that does not exist. Z is not installed at all.
TEST_F(CacheMaintenanceTest, AMissingCachedPackageOfWindowsInstallerIsTraced)
{
    msiProduct_t product = installedProductRecord(guid("A"), kUpgrade, QStringLiteral("1.0"), QStringLiteral("P"));
    product.info.insert(QStringLiteral("LocalPackage"), workPath(QStringLiteral("Windows/Installer/gone.msi")));
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product));
    QtMessageCapture capture;
    m_handler.EnsureWindowsInstallerCache(guid("A"));
    m_handler.EnsureWindowsInstallerCache(guid("Z"));
    // Filtering on the method name across both calls leaves exactly one line, the one for A's
    // missing file. Z's call adds no line of its own.
    EXPECT_EQ(QStringList{QStringLiteral("CInstallationPackageHandler::EnsureWindowsInstallerCache() cahce file ") +
                          workPath(QStringLiteral("Windows/Installer/gone.msi")) + QStringLiteral(" not found!")},
              capture.lines().filter(QStringLiteral("EnsureWindowsInstallerCache")));
}

// Older layout: each installation has <name>/Installer/Configuration.icf and package folders under
// <name>/Packages/<dir>/. The older structure keeps both under <name>/Installations/.
class OlderCacheLayoutTest : public CacheMaintenanceTest
{
protected:
    void SetUp() override
    {
        CacheMaintenanceTest::SetUp();
        m_old = workPath(QStringLiteral("old/"));
    }

    // An installation of the older layout with its configuration; packages
    // are "directory=product code" pairs.
    void writeInstallation(const QString& name, const QStringList& packages, bool oldStructure = false)
    {
        // The first arg fills both %1 markers with the index, and the second arg fills %2 and %3.
        // For example, "App={G}" at index 1 gives [PKG1] with PACKAGENAME=P1.msi,
        // PACKAGEDIRECTORY=App and PRODUCTCODE={G}. Since section splits at the first '=', "=X"
        // gives an empty directory.
        QString text = QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n").arg(name);
        int index = 1;
        for (const QString& package : packages) {
            const QString directory = package.section(QLatin1Char('='), 0, 0);
            text += QStringLiteral("[PKG%1]\nPACKAGENAME=P%1.msi\nPACKAGEDIRECTORY=%2\nPRODUCTCODE=%3\nVERSION=1.0\n")
                        .arg(index++)
                        .arg(directory, package.section(QLatin1Char('='), 1));
        }
        // The configuration is written with CRLF line endings, as UTF-16 with a byte order mark.
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        const QString folder = m_old + name + (oldStructure ? QStringLiteral("/Installations/") : QStringLiteral("/Installer/"));
        writeFile(folder + QStringLiteral("Configuration.icf"), utf16WithByteOrderMark(text));
    }
    // Returns the folder with a trailing separator. Callers chop it off to name the folder as a
    // link.
    QString packageFolder(const QString& name, const QString& directory, bool oldStructure = false) const
    {
        return m_old + name + (oldStructure ? QStringLiteral("/Installations/") : QStringLiteral("/Packages/")) +
               directory + QLatin1Char('/');
    }
    // Passes m_old as the older-cache root and KEEP as the product to keep.
    void clean() { m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), m_old, guid("KEEP")); }

    QString m_old;
};

// I1 stays because A was installed from its App/setup folder, written in lower case and without a
// trailing separator, while the unused Gone folder is removed. I2, in the older structure, is used
// through the package folder itself. I3's product is installed but has no recorded source, so it
// is kept.
TEST_F(OlderCacheLayoutTest, AnInstallationStaysWhileAProductIsInstalledFromIt)
{
    writeInstallation(guid("I1"), {QStringLiteral("App=") + guid("A"), QStringLiteral("Gone=") + guid("G")});
    writeFile(packageFolder(guid("I1"), "App") + "Setup/P1.msi", "package");
    writeFile(packageFolder(guid("I1"), "Gone") + "Setup/P2.msi", "package");
    installFrom(guid("A"), packageFolder(guid("I1"), "App").toLower() + "setup"); // compared without case
    // The older structure: the package folder itself is the location.
    writeInstallation(guid("I2"), {QStringLiteral("App=") + guid("B")}, true);
    writeFile(packageFolder(guid("I2"), "App", true) + "P1.msi", "package");
    installFrom(guid("B"), packageFolder(guid("I2"), "App", true));
    // An installed product without its source fact: not understood, kept.
    writeInstallation(guid("I3"), {QStringLiteral("App=") + guid("C")});
    writeFile(packageFolder(guid("I3"), "App") + "Setup/P1.msi", "package");
    install(guid("C"), kUpgrade, QStringLiteral("1.0"));

    clean();
    EXPECT_TRUE(exists(packageFolder(guid("I1"), "App") + "Setup/P1.msi"));
    EXPECT_FALSE(exists(packageFolder(guid("I1"), "Gone")));
    EXPECT_TRUE(exists(packageFolder(guid("I2"), "App", true) + "P1.msi"));
    EXPECT_TRUE(exists(packageFolder(guid("I3"), "App") + "Setup/P1.msi"));
}

// I1's only product was installed from elsewhere and I2's is not installed, so both installation
// folders go entirely. KEEP stays even though K is not installed. The notes folder is no GUID and
// stays.
TEST_F(OlderCacheLayoutTest, AnInstallationNoProductUsesGoesWhole)
{
    writeInstallation(guid("I1"), {QStringLiteral("App=") + guid("A")});
    writeFile(packageFolder(guid("I1"), "App") + "Setup/P1.msi", "package");
    installFrom(guid("A"), QStringLiteral("/media/dvd/"));
    writeInstallation(guid("I2"), {QStringLiteral("App=") + guid("B")});
    writeFile(packageFolder(guid("I2"), "App") + "Setup/P1.msi", "package");
    // The product to keep stays, whatever its state; so does what is no GUID.
    writeInstallation(guid("KEEP"), {QStringLiteral("App=") + guid("K")});
    writeFile(m_old + QStringLiteral("notes/readme.txt"), "not an installation");

    clean();
    EXPECT_FALSE(exists(m_old + guid("I1")));
    EXPECT_FALSE(exists(m_old + guid("I2")));
    EXPECT_TRUE(exists(m_old + guid("KEEP") + "/Installer/Configuration.icf"));
    EXPECT_TRUE(exists(m_old + QStringLiteral("notes/readme.txt")));
}

// The planted directories cover parent steps with either separator, "..", ".", a drive-relative
// name and an empty name. outside/Setup/keep.msi is what a path escaping to "outside" would reach.
TEST_F(OlderCacheLayoutTest, APlantedPackageDirectoryReachesNothingOutside)
{
    writeFile(workPath(QStringLiteral("outside/Setup/keep.msi")), "precious");
    const QStringList planted{QStringLiteral("..\\..\\..\\outside=") + guid("X1"),
                              QStringLiteral("../../../outside=") + guid("X2"), QStringLiteral("..=") + guid("X3"),
                              QStringLiteral(".=") + guid("X4"), QStringLiteral("C:x=") + guid("X5"),
                              QStringLiteral("=") + guid("X6")};
    writeInstallation(guid("I1"), planted);
    // A neighbour that an escaped path would reach.
    writeInstallation(guid("I2"), {QStringLiteral("App=") + guid("A")});
    writeFile(packageFolder(guid("I2"), "App") + "Setup/P1.msi", "package");
    installFrom(guid("A"), packageFolder(guid("I2"), "App") + "Setup/");
    // A package folder that links outside goes as a link.
    writeInstallation(guid("I3"), {QStringLiteral("App=") + guid("B")});
    // chopped(1) drops the trailing separator so the App folder itself is the link.
    link(workPath(QStringLiteral("outside")), packageFolder(guid("I3"), "App").chopped(1));

    QtMessageCapture capture;
    clean();
    EXPECT_TRUE(outsideIntact());
    EXPECT_EQ(readFile(workPath(QStringLiteral("outside/Setup/keep.msi"))), "precious");
    EXPECT_TRUE(exists(packageFolder(guid("I2"), "App") + "Setup/P1.msi"));
    // I3's only package folder is a link and its product is not installed, so the whole
    // installation goes, link included.
    EXPECT_FALSE(exists(m_old + guid("I3")));
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationPackageHandler::_CleanOldInstallationsOldVersion() PACKAGEDIRECTORY is no plain name: ../../../outside")));
}

// outside holds an <I1>/Installer folder that would look like an installation if the link were
// followed. Afterwards the old root must still be a link.
TEST_F(OlderCacheLayoutTest, AnOlderCacheRootThatIsALinkLosesNothingOutside)
{
    writeFile(workPath(QStringLiteral("outside/")) + guid("I1") + "/Installer/readme.txt", "precious");
    // rmdir removes the old folder only if it is empty, so the link can take its name.
    QDir().rmdir(workPath(QStringLiteral("old")));
    link(workPath(QStringLiteral("outside")), workPath(QStringLiteral("old")));
    clean();
    EXPECT_EQ(readFile(workPath(QStringLiteral("outside/")) + guid("I1") + "/Installer/readme.txt"), "precious");
    EXPECT_TRUE(QFileInfo(workPath(QStringLiteral("old"))).isSymLink());

    // The same for the cache root itself.
    writeFile(workPath(QStringLiteral("outside/PackageCache/")) + guid("C") + "/Setup/C.msi", "precious");
    // The cache root is replaced by a link, named without its trailing separator. Behind it, C's
    // package would be stale if the link were followed.
    QDir(m_root).removeRecursively();
    link(workPath(QStringLiteral("outside")), m_root.chopped(1));
    m_handler.CleanOldInstallations(m_root, QStringLiteral("{ID}"), QString(), guid("K"));
    EXPECT_EQ(readFile(workPath(QStringLiteral("outside/PackageCache/")) + guid("C") + "/Setup/C.msi"), "precious");
}
