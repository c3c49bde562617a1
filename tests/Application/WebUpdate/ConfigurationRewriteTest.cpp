/*
 * Tests UpdateConfigurationFile, which rewrites the cached Configuration.icf under the core's root
 * from the package descriptions loaded into the run's settings. SetUp loads two downloaded
 * descriptions, writes a cached file with a PKG5 and a PKG2 segment, and gives the core three
 * items: a patch for package 2, package 5, and a transform that is not a package item. Items are
 * matched to a segment by package number and to a description by product code. The rewrite goes
 * through a .temp file beside the configuration, which must not exist beforehand.
 */
#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Application/Engine/CInstallationPackageHandler.h"
#include "tests/Application/WebUpdate/WebUpdateTestSupport.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// The cached file mixes key casing and holds a commented header, a commented key, a repeated
// ProductCode and non-Latin text, each of which must come out exactly as kRewritten expects.
const QString kCached = QStringLiteral(
    "// cached configuration\n"
    "[GENERAL]\n"
    "LANGUAGES=1033,1031\n"
    "[PKG5]\n"
    "PackageName=Five.msi\n"
    "Version=5.0\n"
    "ProductCode={P5OLD}\n"
    "DisplayName=\u00DCn\u00EFc\u00F6d\u00E9 \u6771\u4EAC\n"
    "//[PKG2] not a header\n"
    "[PKG2]\n"
    "PackageName=Old.msi\n"
    "Version=1.0\n"
    "VERSION=1.0\n"
    "PatchVersion=\n"
    "BackwardCompatibleToVersion=0.9\n"
    "//ProductCode={OLD}\n"
    "PackageUrl=http://host/PRODUCTCODE/\u0141\u00F3d\u017A.msi\n"
    "CustomOptions=A=1\n"
    "Platform=32\n"
    "UninstallMode=NO\n"
    "TargetOSs=WIN7\n"
    "PkgLanguages=1033\n"
    "TransformsRequired=0\n"
    "RequireReboot=0\n"
    "Repair=1\n"
    "ProductCode={P2OLD}\n");

// PKG2 takes Update.msp, the downloaded Update.msi with the extension of a patch, while PKG5's
// New5.exe becomes New5.msi. Only Version= lines change, VERSION= stays 1.0, the commented
// //ProductCode line becomes a real one, and TargetOSs takes lower case. The commented //[PKG2]
// line and DisplayName pass through untouched.
const QString kRewritten = QStringLiteral(
    "// cached configuration\n"
    "[GENERAL]\n"
    "LANGUAGES=1033,1031\n"
    "[PKG5]\n"
    "PackageName=New5.msi\n"
    "Version=5.1\n"
    "ProductCode={P5NEW}\n"
    "DisplayName=\u00DCn\u00EFc\u00F6d\u00E9 \u6771\u4EAC\n"
    "//[PKG2] not a header\n"
    "[PKG2]\n"
    "PackageName=Update.msp\n"
    "Version=2.0\n"
    "VERSION=1.0\n"
    "PatchVersion=2.0.1\n"
    "BackwardCompatibleToVersion=0.9\n"
    "ProductCode={P2NEW}\n"
    "PackageUrl=http://host/PRODUCTCODE/\u0141\u00F3d\u017A.msi\n"
    "CustomOptions=B=2\n"
    "Platform=64\n"
    "UninstallMode=ALWAYS\n"
    "TargetOSs=win7,win8\n"
    "PkgLanguages=1033,1031\n"
    "TransformsRequired=1\n"
    "RequireReboot=1\n"
    "Repair=0\n"
    "ProductCode={P2NEW}\n");

// Upper-case keys: the first description carries the patch for package 2 and the second one
// package 5, loaded below as UTF-16 with CR LF, like the files.
const QString kDownloaded = QStringLiteral(
    "[PKG]\nPACKAGENAME=Update.msi\nVERSION=2.0\nPATCHVERSION=2.0.1\nPRODUCTCODE={P2NEW}\nCUSTOMOPTIONS=B=2\n"
    "PLATFORM=64\nUNINSTALLMODE=ALWAYS\nTARGETOSS=WIN7,WIN8\nTRANSFORMSREQUIRED=1\nREQUIREREBOOT=1\nREPAIR=0\n"
    "[PKG]\nPACKAGENAME=New5.exe\nVERSION=5.1\nPRODUCTCODE={P5NEW}\n");

class ConfigurationRewriteTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_settings = settingsWith(QStringLiteral("[GENERAL]\nLANGUAGES=1033,1031\n"));
        const QByteArray downloaded = utf16WithByteOrderMark(windowsLines(kDownloaded));
        int segments = 0;
        ASSERT_TRUE(m_settings->LoadPkgSettings(downloaded.constData(), unsigned(downloaded.size()), segments));
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, false);
        m_root = workPath("cache/");
        m_path = m_root + "Installer/Configuration.icf";
        ASSERT_TRUE(writeBytes(m_path, utf16WithByteOrderMark(windowsLines(kCached))));
        ASSERT_TRUE(m_core.Init("en", 1033, m_settings.get(), m_handler.get(), m_root));
        webUpdateItem_t two;
        two.packageItem = true;
        two.packageNumber = 2;
        two.productCode = "{P2NEW}";
        two.patch = true;
        webUpdateItem_t five;
        five.packageItem = true;
        five.packageNumber = 5;
        five.productCode = "{P5NEW}";
        webUpdateItem_t transform;
        transform.packageNumber = 5;
        transform.fileName = "1031.mst";
        // The transform item, lacking the packageItem flag, leaves the file as it is; only the two
        // package items rewrite segments.
        m_core.updateItems() = {two, five, transform};
    }

    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CInstallationPackageHandler> m_handler;
    CWebUpdateCore m_core;
    QString m_root;
    QString m_path;
};

} // namespace

TEST_F(ConfigurationRewriteTest, EachSegmentTakesItsOwnDescription)
{
    ASSERT_TRUE(m_core.UpdateConfigurationFile());
    // One line feed more than was read; the byte-order mark stays.
    EXPECT_EQ(readFile(m_path), utf16WithByteOrderMark(windowsLines(kRewritten) + "\n"));
    // No temporary file remains once the rewrite has succeeded.
    EXPECT_FALSE(QFileInfo::exists(m_path + ".temp"));
}

TEST_F(ConfigurationRewriteTest, AStaleTemporaryFileKeepsTheConfigurationUnchanged)
{
    // A leftover .temp makes the rewrite fail before either file is touched.
    ASSERT_TRUE(writeBytes(m_path + ".temp", "stale"));
    EXPECT_FALSE(m_core.UpdateConfigurationFile());
    EXPECT_EQ(readFile(m_path), utf16WithByteOrderMark(windowsLines(kCached)));
    EXPECT_EQ(readFile(m_path + ".temp"), QByteArray("stale"));
}

TEST_F(ConfigurationRewriteTest, ItemsWithoutTheirSegmentOrDescriptionChangeNothing)
{
    webUpdateItem_t missingSegment;
    missingSegment.packageItem = true;
    missingSegment.packageNumber = 9;
    missingSegment.productCode = "{P2NEW}";
    webUpdateItem_t missingDescription;
    missingDescription.packageItem = true;
    missingDescription.packageNumber = 2;
    missingDescription.productCode = "{NONE}";
    m_core.updateItems() = {missingSegment, missingDescription};
    // Items that match no segment or no description still count as success; the file comes back
    // with only the extra line feed.
    ASSERT_TRUE(m_core.UpdateConfigurationFile());
    EXPECT_EQ(readFile(m_path), utf16WithByteOrderMark(windowsLines(kCached) + "\n"));
}

TEST_F(ConfigurationRewriteTest, AMissingConfigurationFails)
{
    // Without a configuration the call fails and creates none.
    QFile::remove(m_path);
    EXPECT_FALSE(m_core.UpdateConfigurationFile());
    EXPECT_FALSE(QFileInfo::exists(m_path));
}
