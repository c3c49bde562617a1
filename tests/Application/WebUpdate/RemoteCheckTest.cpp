/*
 * Tests CheckForUpdate against a local HTTP server serving descriptions. Each case writes an
 * installed configuration with a main package at 2.0 and packages 2 and 3 at 1.0, each of which
 * can point at a description URL, caches it as UTF-16 with CR LF, and starts a core on it. check()
 * waits for checkUpdateFinished and returns its count and success flag, or (-1, false) after 30 s.
 * The cases cover when a new installer is taken and which language file, how a package update is
 * recorded with its transform and the cache rewritten, how failed or refused descriptions are
 * handled, and a core destroyed mid-check.
 */
#include "Platform/testing/MsiTestControl.h"
#include "tests/Application/WebUpdate/RemoteCoreTest.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Product codes of the installed packages; kTwoFamily is package 2's upgrade code, and kTwoOld is
// a related product registered in that family by one test.
const QString kMain = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
const QString kTwo = QStringLiteral("{22222222-2222-2222-2222-222222222222}");
const QString kTwoFamily = QStringLiteral("{2222AAAA-2222-2222-2222-222222222222}");
const QString kTwoOld = QStringLiteral("{2222BBBB-2222-2222-2222-222222222222}");
const QString kThree = QStringLiteral("{33333333-3333-3333-3333-333333333333}");

// Values substituted into installedConfiguration; enabled defaults to 1 and each URL to empty.
struct installed_t {
    QString enabled = "1";
    QString installerUrl;
    QString twoUrl;
    QString threeUrl;
};

// %1 to %4 are the test's values and %5 to %8 the fixed codes; arg with several strings fills them
// all in one pass, so text inside a URL is not substituted again.
QString installedConfiguration(const installed_t& c)
{
    return QStringLiteral("[GENERAL]\nLANGUAGES=1033\nMAINPACKAGE=PKG1\n"
                          "[WEBUPDATE]\nENABLED=%1\nINSTALLERCONFIGURL=%2\n"
                          "[PKG1]\nPACKAGENAME=Main.msi\nVERSION=2.0\nPRODUCTCODE=%5\n"
                          "[PKG2]\nPACKAGENAME=Two.msi\nPACKAGEDIRECTORY=Two\nVERSION=1.0\nPRODUCTCODE=%6\n"
                          "UPGRADECODE=%7\nPACKAGECONFIGURL=%3\n"
                          "[PKG3]\nPACKAGENAME=Three.msi\nPACKAGEDIRECTORY=Three\nVERSION=1.0\nPRODUCTCODE=%8\n"
                          "PACKAGECONFIGURL=%4\n")
        .arg(c.enabled, c.installerUrl, c.twoUrl, c.threeUrl, kMain, kTwo, kTwoFamily, kThree);
}

// USEFULLUPGRADE is ALWAYS, NEVER or a version: with 2.5 the installed main 2.0 is older and the
// installer is taken, with 1.5 it is not.
QString installerDescription(const QString& name, const QString& url, const QString& version,
                             const QString& useFullUpgrade)
{
    return QStringLiteral("[PKG]\nPACKAGENAME=%1\nPACKAGEURL=%2\nVERSION=%3\nUSEFULLUPGRADE=%4\n")
        .arg(name, url, version, useFullUpgrade);
}

// Every package description falls in the kTwoFamily upgrade family; extra lines are appended after
// the upgrade code.
QString packageDescription(const QString& directory, const QString& version, const QString& productCode,
                           const QString& extra = QString())
{
    return QStringLiteral("[PKG]\nPACKAGENAME=%1.msi\nPACKAGEDIRECTORY=%1\nPACKAGEURL=http://host/pkgs/%1.msi\n"
                          "VERSION=%2\nPRODUCTCODE=%3\nUPGRADECODE=%4\n%5")
        .arg(directory, version, productCode, kTwoFamily, extra);
}

class RemoteCheckTest : public RemoteCoreTest
{
protected:
    CWebUpdateCore& start(const installed_t& installed, const QString& languageCode = "en",
                          unsigned languageId = 1033)
    {
        // The bytes are kept so a test can tell whether the check rewrote the cache.
        m_cached = utf16WithByteOrderMark(windowsLines(installedConfiguration(installed)));
        EXPECT_TRUE(writeBytes(cachedPath(), m_cached));
        return startCore(installedConfiguration(installed), languageCode, languageId);
    }

    QString cachedPath() const { return m_root + "Installer/Configuration.icf"; }
    QByteArray cached() const
    {
        QFile file(cachedPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // checkUpdateFinished's (count, ok).
    static QPair<int, bool> check(CWebUpdateCore& core)
    {
        QSignalSpy finished(&core, &CWebUpdateCore::checkUpdateFinished);
        EXPECT_TRUE(core.CheckForUpdate());
        // The signal may already have come before wait starts, so a recorded emission is taken
        // first.
        if (finished.isEmpty() && !finished.wait(30000))
            return qMakePair(-1, false);
        return qMakePair(finished.first().at(0).toInt(), finished.first().at(1).toBool());
    }

    QByteArray m_cached;
};

} // namespace

TEST_F(RemoteCheckTest, ADisabledWebUpdateFindsNothingWithoutAsking)
{
    installed_t installed;
    installed.enabled = "0";
    installed.installerUrl = url("installer.icf");
    installed.twoUrl = url("two.icf");
    CWebUpdateCore& core = start(installed);
    EXPECT_EQ(qMakePair(0, true), check(core));
    EXPECT_TRUE(m_server->requests().isEmpty());
}

TEST_F(RemoteCheckTest, TheInstallerConfigurationDecidesAboutANewInstaller)
{
    const QString page = "<html><head><TiTlE>404 NOT FOUND</tItLe></head></html>";
    const struct {
        const char* what;
        const char* name;
        const char* version;
        const char* useFullUpgrade;
        LocalHttpServer::Fault fault;
        bool found;
    } cases[] = {
        {"newer, always", "Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::None, true},
        {"newer, for older installations", "Setup.exe", "3.0", "2.5", LocalHttpServer::Fault::None, true},
        {"newer, not for this installation", "Setup.exe", "3.0", "1.5", LocalHttpServer::Fault::None, false},
        {"newer, never", "Setup.exe", "3.0", "NEVER", LocalHttpServer::Fault::None, false},
        {"equal version", "Setup.exe", "2.0", "ALWAYS", LocalHttpServer::Fault::None, false},
        {"error page", "Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::NotFound, false},
        // Shorter than announced: broken off, not a whole description.
        {"short body", "Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::WrongLength, false},
        {"short body that ends in order", "Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::ShortChunked, false},
        {"name that is a path", "..\\Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::None, false},
        // A byte at a time: it would come whole long after the time limit.
        {"dripping past the time limit", "Setup.exe", "3.0", "ALWAYS", LocalHttpServer::Fault::Slow, false},
    };
    // A fresh server for each case, so request counts and faults start over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_server = std::make_unique<LocalHttpServer>(workPath("served"));
        ASSERT_TRUE(m_server->start());
        serveText("installer.icf", installerDescription(c.name, url(c.name), c.version, c.useFullUpgrade));
        if (c.fault != LocalHttpServer::Fault::None)
            m_server->setFault("installer.icf", c.fault, page);
        serveText("two.icf", packageDescription("Two", "1.0", kTwo));
        installed_t installed;
        installed.installerUrl = url("installer.icf");
        installed.twoUrl = url("two.icf");
        CWebUpdateCore& core = start(installed);
        if (c.fault == LocalHttpServer::Fault::Slow) {
            m_server->setSlowPace(1, 50);
            // The text limit drops to 1 s so the dripping answer fails inside the test's wait.
            core.setTextTimeLimitMs(1000);
        }

        EXPECT_EQ(qMakePair(c.found ? 1 : 0, true), check(core));
        // A new installer ends the check before the packages.
        EXPECT_EQ(c.found ? 0 : 1, m_server->requestCount("two.icf"));
        // Neither a new installer nor the unchanged package 2 at 1.0 rewrites the cache.
        EXPECT_EQ(m_cached, cached());
        if (c.found) {
            ASSERT_EQ(1, core.updateItems().size());
            const webUpdateItem_t& item = core.updateItems().first();
            // No English installer on the server: the one for all languages.
            EXPECT_EQ(url("SetupALL.exe"), item.url);
            // Installers go to the TMP folder that the fixture moved into the work folder.
            EXPECT_EQ(workPath("tmp/SetupALL.exe"), item.targetPath);
            EXPECT_FALSE(item.packageItem);
        }
    }
}

// Run in German: Setup_de.exe replaces SetupALL.exe only when it is on the server and large
// enough; 100 bytes is passed over and 2,000,000 is taken.
TEST_F(RemoteCheckTest, TheLanguageInstallerIsTakenWhenItIsLargeEnough)
{
    const struct {
        const char* name;
        int languageFileSize; // 0: not on the server
        const char* expected;
    } cases[] = {
        {"Setup.exe", 0, "SetupALL.exe"},
        {"Setup.exe", 100, "SetupALL.exe"},
        {"Setup.exe", 2000000, "Setup_de.exe"},
        {"SetupALL.exe", 0, "SetupALL.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Removed each round so an earlier case's file does not count.
        QFile::remove(workPath("served/Setup_de.exe"));
        if (c.languageFileSize)
            serveBytes("Setup_de.exe", QByteArray(c.languageFileSize, 'x'));
        serveText("installer.icf", installerDescription(c.name, url(c.name), "3.0", "ALWAYS"));
        installed_t installed;
        installed.installerUrl = url("installer.icf");
        CWebUpdateCore& core = start(installed, "de", 1031);
        EXPECT_EQ(qMakePair(1, true), check(core));
        ASSERT_EQ(1, core.updateItems().size());
        EXPECT_EQ(url(c.expected), core.updateItems().first().url);
        EXPECT_EQ(workPath(QStringLiteral("tmp/") + c.expected), core.updateItems().first().targetPath);
    }
}

// Package 2 at 1.1 with a patch version and transforms required, checked in German (1031), yields
// the patch and the 1031.mst transform from the package's URL folder.
TEST_F(RemoteCheckTest, ANewerPackageIsRecordedWithItsTransformAndTheCacheRewritten)
{
    serveText("installer.icf", installerDescription("Setup.exe", url("Setup.exe"), "2.0", "ALWAYS"));
    serveText("two.icf", packageDescription("Two", "1.1", kTwo, "PATCHVERSION=1.1.1\nTRANSFORMSREQUIRED=1\n"));
    installed_t installed;
    installed.installerUrl = url("installer.icf");
    installed.twoUrl = url("two.icf");
    CWebUpdateCore& core = start(installed, "de", 1031);

    // Two items, package and transform; the installer at the equal version 2.0 adds none.
    EXPECT_EQ(qMakePair(2, true), check(core));
    ASSERT_EQ(2, core.updateItems().size());
    const webUpdateItem_t& package = core.updateItems().at(0);
    EXPECT_TRUE(package.packageItem);
    EXPECT_TRUE(package.patch);
    EXPECT_EQ(2, package.packageNumber);
    EXPECT_EQ("Two", package.packageDirectory);
    EXPECT_EQ("Two.msi", package.fileName);
    EXPECT_EQ("http://host/pkgs/Two.msi", package.url);
    const webUpdateItem_t& transform = core.updateItems().at(1);
    EXPECT_FALSE(transform.packageItem);
    EXPECT_EQ("1031.mst", transform.fileName);
    EXPECT_EQ("http://host/pkgs/1031.mst", transform.url);
    EXPECT_EQ("Two", transform.packageDirectory);

    // Skips the 2-byte byte-order mark and reads the rest as UTF-16 code units.
    const QString rewritten = QString::fromUtf16(reinterpret_cast<const char16_t*>(cached().constData() + 2),
                                                 (cached().size() - 2) / 2);
    // Only lines that begin with "Version=" take the version.
    EXPECT_TRUE(rewritten.contains("[PKG2]\r\nPackageName=Two.msp\r\nPackageDirectory=Two\r\nVERSION=1.0\r\n"
                                   "ProductCode=" + kTwo))
        << rewritten.toStdString();
}

// A package configuration that cannot be reached makes the check not ok, keeps the items found so
// far and leaves the cache alone; an error page skips only its package, and the cache is rewritten
// for the others.
TEST_F(RemoteCheckTest, AFailedPackageConfigurationEndsThePhaseAnErrorPageSkipsOnlyItsPackage)
{
    serveText("two.icf", packageDescription("Two", "1.1", kTwo));
    serveText("three.icf", packageDescription("Three", "1.1", kThree));
    {
        installed_t installed;
        installed.twoUrl = url("two.icf");
        // A port nobody listens on, so the connection itself fails.
        installed.threeUrl = QStringLiteral("http://127.0.0.1:%1/three.icf").arg(LocalHttpServer::closedPort());
        CWebUpdateCore& core = start(installed);
        EXPECT_EQ(qMakePair(1, false), check(core));
        EXPECT_EQ("Two", core.updateItems().first().packageDirectory);
        EXPECT_EQ(m_cached, cached());
    }
    {
        m_server->setFault("two.icf", LocalHttpServer::Fault::NotFound, "<title>The Page Cannot Be Found</title>");
        installed_t installed;
        installed.twoUrl = url("two.icf");
        installed.threeUrl = url("three.icf");
        CWebUpdateCore& core = start(installed);
        EXPECT_EQ(qMakePair(1, true), check(core));
        EXPECT_EQ("Three", core.updateItems().first().packageDirectory);
        EXPECT_NE(m_cached, cached());
    }
}

// A related product at 1.5 in package 2's family is installed: a description at 1.2 is not newer,
// 1.6 is, and its item is no patch despite PATCHVERSION.
TEST_F(RemoteCheckTest, ARelatedProductIsComparedByItsInstalledVersionAndIsNeverPatched)
{
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(installedProductRecord(kTwoOld, kTwoFamily, "1.5", QString())));
    const struct {
        const char* version;
        int found;
    } cases[] = {{"1.2", 0}, {"1.6", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        serveText("two.icf", packageDescription("Two", c.version, kTwo, "PATCHVERSION=9\n"));
        installed_t installed;
        installed.twoUrl = url("two.icf");
        CWebUpdateCore& core = start(installed);
        EXPECT_EQ(qMakePair(c.found, true), check(core));
        if (c.found) {
            EXPECT_FALSE(core.updateItems().first().patch);
        }
    }
}

TEST_F(RemoteCheckTest, PackageNamesThatArePathsAreRefused)
{
    // A parent folder, a backslash path in the name and a slash in the folder: each description is
    // refused, nothing is found and the cache stays.
    for (const char* extra : {"PACKAGEDIRECTORY=..\n", "PACKAGENAME=..\\..\\Two.msi\n", "PACKAGEDIRECTORY=a/b\n"}) {
        SCOPED_TRACE(extra);
        serveText("two.icf", packageDescription("Two", "1.1", kTwo) + extra);
        installed_t installed;
        installed.twoUrl = url("two.icf");
        CWebUpdateCore& core = start(installed);
        EXPECT_EQ(qMakePair(0, true), check(core));
        EXPECT_EQ(m_cached, cached());
    }
}

TEST_F(RemoteCheckTest, ACoreDestroyedDuringACheckLeavesTheFreedSettingsAlone)
{
    // The installer configuration's server takes the connect time-out (1 s)
    // to fail; the core and then the run's settings go meanwhile.
    installed_t installed;
    installed.installerUrl = url("installer.icf");
    installed.twoUrl = url("two.icf");
    installed.threeUrl = url("three.icf");
    serveText("two.icf", packageDescription("Two", "1.5", kTwo));
    m_server->setFault("installer.icf", LocalHttpServer::Fault::Stall);
    QString configuration = installedConfiguration(installed);
    // A 1 s connect time-out, so the stalled request fails well inside the wait loops below.
    configuration.replace("[WEBUPDATE]\n", "[WEBUPDATE]\nCONNECTIONTIMEOUTINSECONDS=1\n");
    ASSERT_TRUE(writeBytes(m_root + "Installer/Configuration.icf", utf16WithByteOrderMark(windowsLines(configuration))));
    startCore(configuration);
    // A short stop wait, so the reset below can return while the worker is still blocked on the
    // request.
    m_core->setStopWaitMs(50);
    QSignalSpy finished(m_core.get(), &CWebUpdateCore::checkUpdateFinished);
    ASSERT_TRUE(m_core->CheckForUpdate());
    // Up to 5 s (250 × 20 ms) until the worker has asked for the installer description.
    for (int i = 0; i < 250 && m_server->requestCount("installer.icf") == 0; ++i)
        QTest::qWait(20);
    ASSERT_EQ(m_server->requestCount("installer.icf"), 1);

    // What the worker holds on to: it ends with the worker.
    std::weak_ptr<webUpdateContext_t> context = m_core->workerContext();
    m_core.reset();
    m_settings.reset();
    m_handler.reset();
    // Up to 10 s for the worker to end and drop its context.
    for (int i = 0; i < 500 && !context.expired(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(context.expired());
    // No finished signal is seen once the core is gone.
    EXPECT_EQ(finished.count(), 0);
    // It asked nothing more of the network, and rewrote nothing.
    EXPECT_EQ(m_server->requestCount("two.icf"), 0);
    EXPECT_EQ(readFile(m_root + "Installer/Configuration.icf"), utf16WithByteOrderMark(windowsLines(configuration)));
}
