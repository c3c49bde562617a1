// What the controller does with the file a web-update download reports:
// the update library's file (a downloaded installer, or the cached
// installer a patch applies to) and the web-update core's installer.

#include "Application/Engine/CInstallationController.h"
#include "Shared/CachePath.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SigningTest.h"
#include "tests/support/TempFolderOverride.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;

namespace {

// The result of mkpath is not checked; if the folder is missing, open fails and the whole call
// returns false. The call is true only if the file opened and every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The names of the controller's web-update endings, in the order heard.
class WebUpdateEndings
{
public:
    // Each spy connects when the object is built, so only signals sent after construction are
    // counted.
    explicit WebUpdateEndings(CInstallationController* controller)
        : m_downloaded(controller, &CInstallationController::fullWebUpdateDownloaded),
          m_corrupted(controller, &CInstallationController::fullWebUpdateCorrupted),
          m_invalid(controller, &CInstallationController::fullWebUpdateCorruptedInvalidSignature),
          m_finished(controller, &CInstallationController::wuFinished)
    {
    }
    QStringList heard() const
    {
        // The names are grouped by signal, not interleaved by time: all downloaded entries come
        // first, then corrupted, then invalid-signature, then the wuFinished entries in the order
        // they arrived.
        QStringList names;
        for (int i = 0; i < m_downloaded.count(); ++i)
            names << QStringLiteral("fullWebUpdateDownloaded");
        for (int i = 0; i < m_corrupted.count(); ++i)
            names << QStringLiteral("fullWebUpdateCorrupted");
        for (int i = 0; i < m_invalid.count(); ++i)
            names << QStringLiteral("fullWebUpdateCorruptedInvalidSignature");
        for (const QList<QVariant>& args : m_finished)
            names << QStringLiteral("wuFinished(%1)").arg(args.at(0).toInt());
        return names;
    }

private:
    QSignalSpy m_downloaded;
    QSignalSpy m_corrupted;
    QSignalSpy m_invalid;
    QSignalSpy m_finished;
};

} // namespace

class ControllerWebUpdateFilesTest : public SigningTest
{
protected:
    void SetUp() override
    {
        SigningTest::SetUp();
        // The controller's private copies go to a temporary folder of this test.
        m_temp = std::make_unique<TempFolderOverride>(workPath(QStringLiteral("tmp")));
        m_controller = std::make_unique<CInstallationController>(shortControllerWaits(2000));
        // The controller is told to expect the MD5 of the test signer's subject name, so files
        // signed with m_pki pass the check and unsigned ones fail it.
        Access::setExpectedSigner(*m_controller, TestSigning::subjectNameMd5(m_pki.signer));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the controller goes while the temporary folder override is still
        // in place.
        m_controller.reset();
        m_temp.reset();
        SigningTest::TearDown();
    }

    QString signedProgram(const QString& path)
    {
        // EXPECT rather than ASSERT, so a failed write or signing is reported and the test carries
        // on with the path.
        EXPECT_TRUE(writeBytes(path, QByteArray("MZ program ") + QByteArray(2000, 'p')));
        EXPECT_TRUE(TestSigning::sign(path, m_pki));
        return path;
    }

    std::unique_ptr<TempFolderOverride> m_temp;
    std::unique_ptr<CInstallationController> m_controller;
};

TEST_F(ControllerWebUpdateFilesTest, AnUntrustedCachedInstallerReportedForAPatchStaysInPlace)
{
    // For a patch the update library names the cached installer the patch
    // applies to; it fails the check here, but repair and removal need it.
    const QString cached = CachePath::root() + QStringLiteral("ProductCache/{ID}/{PRODUCT}/Installer.exe");
    // An unsigned file, so the signature check on it is meant to fail.
    ASSERT_TRUE(writeBytes(cached, "MZ not signed"));
    WebUpdateEndings endings(m_controller.get());
    m_controller->updaterDownloadResult(IU_SUCCESS, cached, QString());
    EXPECT_EQ(endings.heard(), QStringList{"fullWebUpdateCorruptedInvalidSignature"});
    // The content is unchanged, so the failed check neither deleted nor rewrote the cached
    // installer.
    EXPECT_EQ(readFile(cached), "MZ not signed");
}

TEST_F(ControllerWebUpdateFilesTest, TheCoreDownloadStatusDecidesByTheTrustCheck)
{
    const QString folder = workPath(QStringLiteral("tmp/core"));
    const struct {
        const char* name;
        int status;
        const char* file; // empty: no path reported
        bool signedFile;
        bool fileStays;
        const char* heard;
    } cases[] = {
        {"trusted installer", 0, "trusted.exe", true, true, "fullWebUpdateDownloaded"},
        {"untrusted installer", 0, "untrusted.exe", false, false, "fullWebUpdateCorrupted"},
        {"no installer", 0, "", false, false, "wuFinished(0)"},
        {"failed download", 3, "", false, false, "wuFinished(3)"},
        {"reported file missing", 6, "missing.exe", false, false, "wuFinished(6)"},
    };
    // One controller serves every case, but each case builds its own spy set, so the heard names
    // belong to that case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.file);
        // An empty file name gives a null QString, standing for a download that reported no path.
        QString path = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
        if (name == QLatin1String("trusted.exe")) {
            signedProgram(path);
        } else if (name == QLatin1String("untrusted.exe")) {
            ASSERT_TRUE(writeBytes(path, "MZ not signed"));
        }
        WebUpdateEndings endings(m_controller.get());
        m_controller->downloadStatus(c.status, path);
        EXPECT_EQ(endings.heard(), QStringList{QString::fromLatin1(c.heard)});
        // Existence is checked only when a path was reported; missing.exe is never written, so
        // false holds for it from the start.
        if (!path.isEmpty()) {
            EXPECT_EQ(QFileInfo::exists(path), c.fileStays);
        }
    }
}
