/*
 * Tests CWebUpdateCore against a work folder standing in for the cache root. Init refuses a
 * missing settings object, package handler or root and leaves the core unusable until a call with
 * all three succeeds. The language suffix and connect time-out are derived from Init's arguments
 * and the settings. Teaser reading runs on a worker and answers through downloadTeasers, so the
 * tests wait on a QSignalSpy. The last tests check that destruction ends the worker, and that
 * after ReleaseRunObjects teasers read late are not loaded into settings that have since been
 * freed.
 */
#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Application/Engine/CInstallationPackageHandler.h"
#include "tests/Application/WebUpdate/WebUpdateTestSupport.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

// Switched on only around the destruction test, so that the destructor's log lines reach
// QtMessageCapture.
extern std::atomic<bool> installerLoggingEnabled;

namespace {

// Two teaser segments; written as UTF-16 with a byte-order mark and CR LF line ends, they make
// GetNumberOfTeasers return 2.
const char kTeasers[] = "[TEASER1]\nPICTUREFILE=a.png\nTEXTFILE=a.txt\n[TEASER2]\nPICTUREFILE=b.png\nTEXTFILE=b.txt\n";

class CWebUpdateCoreTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // Every core in these tests runs on these settings, with web update enabled.
        m_settings = settingsWith(QStringLiteral("[GENERAL]\nLANGUAGES=1033\n[WEBUPDATE]\nENABLED=1\n"));
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, false);
        // The root ends in a slash because relative names are appended to it directly, as the
        // expected configuration path below shows.
        m_root = workPath("cache/") ;
    }

    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CInstallationPackageHandler> m_handler;
    QString m_root;
};

} // namespace

TEST_F(CWebUpdateCoreTest, InitNeedsSettingsPackageHandlerAndRoot)
{
    CWebUpdateCore core;
    EXPECT_FALSE(core.Init("en", 1033, nullptr, m_handler.get(), m_root));
    EXPECT_FALSE(core.Init("en", 1033, m_settings.get(), nullptr, m_root));
    // Without a root every file of the core would be read from the current folder.
    EXPECT_FALSE(core.Init("en", 1033, m_settings.get(), m_handler.get(), QString()));
    EXPECT_FALSE(core.IsInitialized());
    EXPECT_FALSE(core.UpdateTeaserInfo());
    EXPECT_FALSE(core.CheckForUpdate());
    EXPECT_TRUE(core.Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
    EXPECT_TRUE(core.IsInitialized());
    // The configuration path is the root plus the relative name with backslashes, not a path built
    // for this platform.
    EXPECT_EQ(core.configurationPath(), m_root + "Installer\\Configuration.icf");
}

TEST_F(CWebUpdateCoreTest, LanguageSuffix)
{
    const struct {
        const char* code;
        const char* suffix;
    } cases[] = {{"pt-BR", "_pt_BR"}, {"zh-Hant-TW", "_zh-Hant_TW"}, {"", "_"}, {"de", "_de"}};
    for (const auto& c : cases) {
        CWebUpdateCore core;
        ASSERT_TRUE(core.Init(c.code, 1033, m_settings.get(), m_handler.get(), m_root));
        EXPECT_EQ(core.languageSuffix(), QString::fromLatin1(c.suffix));
    }
}

TEST_F(CWebUpdateCoreTest, TeaserInformationComesFromTheCachedTeaserFile)
{
    CWebUpdateCore core;
    ASSERT_TRUE(core.Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
    QSignalSpy answered(&core, &CWebUpdateCore::downloadTeasers);

    // No file: the folder is made, the answer is false.
    core.Cancel();
    ASSERT_TRUE(core.UpdateTeaserInfo());
    ASSERT_TRUE(answered.wait(5000));
    // takeFirst empties the spy, so the next takeFirst reads the second answer and not this one.
    EXPECT_FALSE(answered.takeFirst().at(0).toBool());
    EXPECT_TRUE(QDir(m_root + "Installer/Teasers").exists());

    // The file goes into the folder the first call created.
    ASSERT_TRUE(writeBytes(m_root + "Installer/Teasers/Teasers.icf", utf16WithByteOrderMark(windowsLines(kTeasers))));
    ASSERT_TRUE(core.UpdateTeaserInfo());
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_TRUE(answered.takeFirst().at(0).toBool());
    EXPECT_EQ(m_settings->GetNumberOfTeasers(), 2u);
}

TEST_F(CWebUpdateCoreTest, AnEmptyTeaserFileIsReadSuccessfully)
{
    CWebUpdateCore core;
    ASSERT_TRUE(core.Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
    // A zero-byte file counts as read, unlike a missing one, which answers false.
    ASSERT_TRUE(writeBytes(m_root + "Installer/Teasers/Teasers.icf", QByteArray()));
    QSignalSpy answered(&core, &CWebUpdateCore::downloadTeasers);
    ASSERT_TRUE(core.UpdateTeaserInfo());
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_TRUE(answered.first().at(0).toBool());
}

TEST_F(CWebUpdateCoreTest, ReadLocalTeasersFillsTheGivenSettings)
{
    CWebUpdateCore core;
    const QString file = workPath("Teasers.icf");
    // readLocalTeasers needs no Init: settings and file come as arguments, and a file that does
    // not exist yet gives false.
    EXPECT_FALSE(core.readLocalTeasers(m_settings.get(), file));
    ASSERT_TRUE(writeBytes(file, utf16WithByteOrderMark(windowsLines(kTeasers))));
    EXPECT_TRUE(core.readLocalTeasers(m_settings.get(), file));
    EXPECT_EQ(m_settings->GetNumberOfTeasers(), 2u);
}

TEST_F(CWebUpdateCoreTest, TheConnectTimeOutIsTheConfiguredSeconds)
{
    const struct {
        const char* value;
        int milliseconds;
    } cases[] = {{"30", 30000},      {"", 0},           {"soon", 0},         {"0", 0},
                 {"-5", 0},           {"-2147483648", 0}, {"3600", 3600000},   {"3601", 3600000},
                 {"2147484", 3600000}, {"99999999999", 3600000}};
    for (const auto& c : cases) {
        auto settings = settingsWith(QStringLiteral("[WEBUPDATE]\nENABLED=1\nCONNECTIONTIMEOUTINSECONDS=%1\n")
                                         .arg(QLatin1String(c.value)));
        CWebUpdateCore core;
        ASSERT_TRUE(core.Init("en", 1033, settings.get(), m_handler.get(), m_root));
        EXPECT_EQ(core.connectTimeoutMs(), c.milliseconds) << c.value;
    }
}

TEST_F(CWebUpdateCoreTest, DestructionEndsTheWorkerAndReportsNothingMore)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    {
        // A core that was never initialized must log the closing line too, which is why two lines
        // are expected.
        CWebUpdateCore idle;
    }
    {
        auto core = std::make_unique<CWebUpdateCore>();
        ASSERT_TRUE(core->Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
        // Destroyed while the teaser read may still be running; the destructor still has to end
        // the worker.
        core->UpdateTeaserInfo();
        core.reset();
    }
    installerLoggingEnabled = false;
    EXPECT_EQ(capture.lines().count("CWebUpdateCore::~CWebUpdateCore(): WU thread closed successfully"), 2);
}

// The run frees its settings as it ends, while the teasers the worker read
// may still wait for the owner's thread: they are not loaded into freed
// settings, and the answer says so.
TEST_F(CWebUpdateCoreTest, TeasersReadBeforeTheRunEndedLeaveItsFreedSettingsAlone)
{
    ASSERT_TRUE(writeBytes(m_root + "Installer/Teasers/Teasers.icf", utf16WithByteOrderMark(windowsLines(kTeasers))));
    CWebUpdateCore core;
    ASSERT_TRUE(core.Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
    QSignalSpy answered(&core, &CWebUpdateCore::downloadTeasers);
    ASSERT_TRUE(core.UpdateTeaserInfo());
    // The worker reads the file and leaves the rest to this thread, which
    // is busy meanwhile.
    QThread::msleep(1000);
    // Run objects are released before the settings are freed; the late answer must then be false.
    core.ReleaseRunObjects();
    m_settings.reset();
    ASSERT_TRUE(answered.wait(5000));
    EXPECT_FALSE(answered.first().at(0).toBool());
}
