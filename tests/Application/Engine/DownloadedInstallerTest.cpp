// The private copy that a downloaded installer is checked and started from:
// it lives no longer than the run that made it.

#include "Application/Engine/CInstallationController.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/ApplicationQuitWatch.h"
#include "tests/support/SigningTest.h"
#include "tests/support/TestSigning.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;

class DownloadedInstallerTest : public SigningTest
{
protected:
    void SetUp() override
    {
        SigningTest::SetUp();
        // A temporary folder of the test's own: the copies are counted there.
        m_previousTemp = qgetenv("TMPDIR");
        QDir().mkpath(workPath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(workPath(QStringLiteral("tmp"))));
        m_controller = std::make_unique<CInstallationController>(shortControllerWaits(20000));
        Access::setExpectedSigner(*m_controller, TestSigning::subjectNameMd5(m_pki.signer));
    }
    void TearDown() override
    {
        m_controller.reset();
        if (m_previousTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previousTemp);
        SigningTest::TearDown();
    }

    // A signed download as the update library leaves it.
    QString download(const QString& name, bool sign)
    {
        const QString path = workPath(QStringLiteral("downloads/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        if (sign) {
            EXPECT_TRUE(TestSigning::sign(path, m_pki));
        }
        return path;
    }

    // The files below the temporary folder.
    QStringList temporaryFiles() const
    {
        QStringList files;
        QDir temp(workPath(QStringLiteral("tmp")));
        for (const QString& folder : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& file : QDir(temp.filePath(folder)).entryList(QDir::Files))
                files << folder + QLatin1Char('/') + file;
        return files;
    }

    std::unique_ptr<CInstallationController> m_controller;
    QByteArray m_previousTemp;
};

TEST_F(DownloadedInstallerTest, TheCheckedCopyGoesWithTheRun)
{
    QSignalSpy downloaded(m_controller.get(), &CInstallationController::fullWebUpdateDownloaded);
    m_controller->updaterDownloadResult(IU_SUCCESS, download(QStringLiteral("Setup.exe"), true), QString());
    ASSERT_EQ(downloaded.count(), 1);
    ASSERT_EQ(temporaryFiles().size(), 1);
    EXPECT_TRUE(temporaryFiles().at(0).endsWith(QStringLiteral("/Setup.exe")));

    // The wizard ends without starting it.
    m_controller.reset();
    EXPECT_TRUE(temporaryFiles().isEmpty());
    EXPECT_TRUE(QDir(workPath(QStringLiteral("tmp"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DownloadedInstallerTest, ALaterDownloadReplacesTheEarlierCopy)
{
    QSignalSpy downloaded(m_controller.get(), &CInstallationController::fullWebUpdateDownloaded);
    QSignalSpy refused(m_controller.get(), &CInstallationController::fullWebUpdateCorruptedInvalidSignature);
    m_controller->updaterDownloadResult(IU_SUCCESS, download(QStringLiteral("First.exe"), true), QString());
    m_controller->downloadStatus(0, download(QStringLiteral("Second.exe"), true));
    EXPECT_EQ(downloaded.count(), 2);
    ASSERT_EQ(temporaryFiles().size(), 1);
    EXPECT_TRUE(temporaryFiles().at(0).endsWith(QStringLiteral("/Second.exe")));

    // A download that fails its check leaves no copy, and nothing to start.
    m_controller->updaterDownloadResult(IU_SUCCESS, download(QStringLiteral("Third.exe"), false), QString());
    EXPECT_EQ(refused.count(), 1);
    EXPECT_TRUE(temporaryFiles().isEmpty());
    EXPECT_FALSE(m_controller->startDownloadedInstaller());
}

// The window tells the user of a failed start only: a started installer
// is reported as started. The window ends the run on that word; the engine
// does not end the application by itself.
TEST_F(DownloadedInstallerTest, AStartedInstallerIsReportedAsStarted)
{
    QSignalSpy started(m_controller.get(), &CInstallationController::downloadedExeStarted);
    EXPECT_FALSE(m_controller->startDownloadedInstaller());
    m_controller->updaterDownloadResult(IU_SUCCESS, download(QStringLiteral("Setup.exe"), true), QString());
    EXPECT_TRUE(m_controller->startDownloadedInstaller());
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(applicationAskedToQuit());
}
