/*
 * Tests how CWinUpdateManagerPrivate chooses an update from an update file. It covers which
 * release kind fits the platform, when a light release's required products allow it, which file
 * name the language picks and which names are refused, that only a newer release is queued and
 * only once, the forced rules, and when a patch is chosen. It also covers disk-space counting and
 * local paths. choose() wraps a body in <TRUXWebUpdate>, writes it to the work folder and parses
 * it, then queued() reads the last download item. The fixture fixes current version 2.0, language
 * "de" and installation id "{ID-1}"; installed products, profile values and the cache folder come
 * from MachineRootTest and MsiTestControl.
 */
#include "Updater/Application/platform/win/UpdateManager_win.h"

#include "Shared/CachePath.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/Updater/Application/UpdateTestSupport.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The parts of one <Release> that vary between cases; size and date are fixed in releaseXml.
struct release_t {
    QString customData;
    QString version;
    QString languages; // inner XML of <Languages>
    QString required;  // inner XML of <RequiredInstallations>
};

// Builds one <Release> with Version, Size 2048, Date, CustomData, Languages and
// RequiredInstallations, in that order.
QByteArray releaseXml(const release_t& r)
{
    return QStringLiteral("<Release><Version>%1</Version><Size>2048</Size><Date>d</Date><CustomData>%2</CustomData>"
                          "<Languages>%3</Languages><RequiredInstallations>%4</RequiredInstallations></Release>")
        .arg(r.version, r.customData, r.languages, r.required)
        .toUtf8();
}

// For example, lang("de", "de.exe") gives "<de><FileName>de.exe</FileName></de>".
QString lang(const QString& code, const QString& file)
{
    return QStringLiteral("<%1><FileName>%2</FileName></%1>").arg(code, file);
}

// One patch to version 2.5; its upgrade and product codes are the ones the patch test installs and
// caches.
const QString kPatch = QStringLiteral("<Patch><Version>2.5</Version><Size>100</Size><Date>p</Date>"
                                      "<UpgradeCode>{0A000000-0000-0000-0000-0000000000B1}</UpgradeCode><ProductCode>{0B000000-0000-0000-0000-0000000000B1}</ProductCode>"
                                      "<FileName>p.exe</FileName></Patch>");

class ChoiceOfUpdateTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_choice = std::make_unique<CWinUpdateManagerPrivate>(nullptr);
        m_choice->mCurrentVersion = QStringLiteral("2.0");
        m_choice->mLanguageCode = QStringLiteral("de");
        m_choice->mInstallationId = QStringLiteral("{ID-1}");
    }
    void TearDown() override
    {
        m_choice.reset();
        MachineRootTest::TearDown();
    }

    // forced and warning are passed out only when a pointer is given; the message text is dropped.
    iuReturnValue_t choose(const QByteArray& body, bool* forced = nullptr, bool* warning = nullptr)
    {
        const QString path = writeText(workPath(), "update.xml", "<TRUXWebUpdate>" + body + "</TRUXWebUpdate>");
        bool f = false;
        bool w = false;
        QString text;
        const iuReturnValue_t code = m_choice->parseSettingsFile(path, &f, &text, &w);
        if (forced)
            *forced = f;
        if (warning)
            *warning = w;
        return code;
    }
    const downloadItem_t* queued() const
    {
        // Returns null on an empty queue, so tests can assert that nothing was queued.
        return m_choice->mDownloadQueue.isEmpty() ? nullptr : m_choice->mDownloadQueue.last();
    }
    void install(const QString& product, const QString& upgrade, const QString& version)
    {
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(installedProductRecord(product, upgrade, version, "Main")));
    }
    void cacheInstaller(const QString& product)
    {
        const QString folder = CachePath::root() + "ProductCache/{ID-1}/" + product;
        QDir().mkpath(folder);
        writeText(folder, "Installer.exe", "MZ");
    }

    std::unique_ptr<CWinUpdateManagerPrivate> m_choice;
};

} // namespace

TEST_F(ChoiceOfUpdateTest, ReleaseKindFollowsThePlatform)
{
    const release_t full32{"32_full_ixo_vezur_update", "3.0", lang("Default", "full32.exe"), ""};
    const release_t full64{"64_full_ixo_vezur_update", "3.0", lang("Default", "full64.exe"), ""};
    const release_t generic{"ixo_vezur_update", "3.0", lang("Default", "generic.exe"), ""};
    const release_t both{"32_full_ixo_vezur_update ixo_vezur_update", "3.0", lang("Default", "both.exe"), ""};
    // With both 32- and 64-bit full releases present, the platform picks its own. On 64-bit a
    // platform full release wins over the generic one, and the generic one is taken when it stands
    // alone. Custom data that names both kinds, or an unknown kind, gives nothing newer.
    const struct {
        bool is64;
        QByteArray body;
        iuReturnValue_t code;
        const char* file;
    } cases[] = {
        {true, releaseXml(full32) + releaseXml(full64), IU_FULL_RELEASE_FOUND, "full64.exe"},
        {false, releaseXml(full32) + releaseXml(full64), IU_FULL_RELEASE_FOUND, "full32.exe"},
        {true, releaseXml(generic) + releaseXml(full64), IU_FULL_RELEASE_FOUND, "full64.exe"},
        {true, releaseXml(generic), IU_FULL_RELEASE_FOUND, "generic.exe"},
        {true, releaseXml(both), IU_NOTHING_NEWER, ""},
        {true, "<Release><Version>3.0</Version><CustomData>other</CustomData></Release>", IU_NOTHING_NEWER, ""},
    };
    for (const auto& c : cases) {
        // The platform is set for each case, so one fixture covers both 32- and 64-bit.
        setProfile("System/Is64Bit", c.is64);
        m_choice->clearQueue();
        EXPECT_EQ(choose(c.body), c.code) << c.body.constData();
        if (c.code == IU_FULL_RELEASE_FOUND) {
            ASSERT_TRUE(queued());
            EXPECT_EQ(queued()->fileName, c.file);
            // Type 0 is a full release with an empty target path; a patch is type 1, as the patch
            // test shows.
            EXPECT_EQ(queued()->type, 0);
            EXPECT_TRUE(queued()->targetPath.isEmpty());
            EXPECT_EQ(queued()->newVersion, "3.0");
            // Size is kept as the text found in the XML.
            EXPECT_EQ(queued()->size, "2048");
        } else {
            EXPECT_FALSE(queued());
        }
    }
}

TEST_F(ChoiceOfUpdateTest, LightReleaseOnlyWhenItsRequiredProductsAreThere)
{
    const QString requiredA = "<P value=\"{0A000000-0000-0000-0000-0000000000A1}\"><versionMin>1.5</versionMin></P>";
    const QString requiredOnXp = "<P value=\"{0A000000-0000-0000-0000-0000000000A2}\"><TargetOSs>WINXP</TargetOSs></P>";
    const release_t full{"64_full_ixo_vezur_update", "3.0", lang("Default", "full.exe"), ""};
    const release_t generic{"ixo_vezur_update", "3.0", lang("Default", "generic.exe"), ""};
    // The light release wins when the required product is installed at versionMin or above: 1.5
    // and 2.0 pass, 1.4 or none fails. Failing, the full release is taken if present, else the
    // generic one. A requirement for WINXP is skipped, but combined with requiredA the missing A
    // still decides.
    const struct {
        const char* installedVersion; // of {0A000000-0000-0000-0000-0000000000A1}; null: not installed
        QString required;
        bool withFull;
        const char* file;
    } cases[] = {
        {"1.5", requiredA, true, "light.exe"},
        {"2.0", requiredA, true, "light.exe"},
        {"1.4", requiredA, true, "full.exe"},
        {nullptr, requiredA, true, "full.exe"},
        {"1.4", requiredA, false, "generic.exe"},
        // A requirement for another Windows is not looked at (this is Windows 7).
        {nullptr, requiredOnXp, true, "light.exe"},
        {nullptr, requiredOnXp + requiredA, true, "full.exe"},
    };
    for (const auto& c : cases) {
        // The requirement names the upgrade code, while removal and install use the product code;
        // clearing it each round leaves only this case's version installed.
        MsiTestControl::removeInstalledProduct("{0B000000-0000-0000-0000-0000000000A1}");
        if (c.installedVersion)
            install("{0B000000-0000-0000-0000-0000000000A1}", "{0A000000-0000-0000-0000-0000000000A1}", c.installedVersion);
        const release_t light{"64_light_ixo_vezur_update", "3.0", lang("Default", "light.exe"), c.required};
        m_choice->clearQueue();
        QByteArray body = releaseXml(light) + releaseXml(generic);
        if (c.withFull)
            body += releaseXml(full);
        // A light release is also reported as IU_FULL_RELEASE_FOUND.
        EXPECT_EQ(choose(body), IU_FULL_RELEASE_FOUND);
        ASSERT_TRUE(queued());
        EXPECT_EQ(queued()->fileName, c.file) << (c.installedVersion ? c.installedVersion : "none");
    }
}

TEST_F(ChoiceOfUpdateTest, FileNameByLanguageAndOnlyPlainNames)
{
    // Language tags match regardless of case ("DE" and "default" both count), with Default as
    // fallback when the language has no entry. A name with a path part, a drive prefix, an
    // absolute path, "..", a device name (also with a superscript digit) or a trailing dot or
    // space is refused. COM10 is no device name, so it passes.
    const struct {
        QString languages;
        iuReturnValue_t code;
        const char* file;
    } cases[] = {
        {lang("Default", "en.exe") + lang("de", "de.exe"), IU_FULL_RELEASE_FOUND, "de.exe"},
        {lang("DE", "de.exe") + lang("default", "en.exe"), IU_FULL_RELEASE_FOUND, "de.exe"},
        {lang("fr", "fr.exe") + lang("Default", "en.exe"), IU_FULL_RELEASE_FOUND, "en.exe"},
        // No installer for this language: a release that is none for us.
        {lang("fr", "fr.exe"), IU_NOTHING_NEWER, ""},
        // A name that is refused is an answer that cannot be used.
        {lang("de", "../../x/evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "../evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "sub/evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "sub\\evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "C:evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "/tmp/evil.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", ".."), IU_UNUSABLE_UPDATE_FILE, ""},
        // Names Windows would open as a device or trim to another file.
        {lang("de", "CON"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "com1.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "LPT\u00b2.exe"), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "evil.exe."), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "evil.exe "), IU_UNUSABLE_UPDATE_FILE, ""},
        {lang("de", "COM10.exe"), IU_FULL_RELEASE_FOUND, "COM10.exe"},
    };
    for (const auto& c : cases) {
        m_choice->clearQueue();
        EXPECT_EQ(choose(releaseXml({"ixo_vezur_update", "3.0", c.languages, ""})), c.code)
            << c.languages.toStdString();
        // After a refused or absent file nothing may be queued.
        if (c.code == IU_FULL_RELEASE_FOUND)
            EXPECT_EQ(queued()->fileName, c.file);
        else
            EXPECT_FALSE(queued());
    }
}

TEST_F(ChoiceOfUpdateTest, OnlyANewerReleaseIsQueuedAndOnlyOnce)
{
    const QByteArray same = releaseXml({"ixo_vezur_update", "2.0", lang("Default", "a.exe"), ""});
    // Same version as the current 2.0 is not newer, and the patch in the file does not change that
    // here.
    EXPECT_EQ(choose(same + kPatch.toUtf8()), IU_NOTHING_NEWER);
    EXPECT_FALSE(queued());
    const QByteArray newer = releaseXml({"ixo_vezur_update", "2.0.1", lang("Default", "a.exe"), ""});
    EXPECT_EQ(choose(newer), IU_FULL_RELEASE_FOUND);
    // A second parse of the same release still reports it found but adds no second item, as the
    // size check shows.
    EXPECT_EQ(choose(newer), IU_FULL_RELEASE_FOUND);
    EXPECT_EQ(m_choice->mDownloadQueue.size(), 1);
    // Malformed XML is reported as unusable and leaves the earlier queue item alone.
    EXPECT_EQ(choose("<Broken>"), IU_UNUSABLE_UPDATE_FILE);
    EXPECT_EQ(m_choice->mDownloadQueue.size(), 1);
}

TEST_F(ChoiceOfUpdateTest, ForcedRules)
{
    // ForcedWarning alone gives a warning without forcing. "forced" in the custom data matches in
    // any case and then drops the warning. LatestForceUpdateVersion forces only when above 2.0,
    // and ForcedReleases must list "2.0" itself, since "2.0.0" does not count. ForcedRMCodes must
    // match a used code with the same case: "RM8" forces, "rm8" does not.
    const struct {
        QString customData;
        QString extra;
        QStringList usedRmCodes;
        bool forced;
        bool warning;
    } cases[] = {
        {"ixo_vezur_update", "", {}, false, false},
        {"ixo_vezur_update", "<ForcedWarning>1</ForcedWarning>", {}, false, true},
        {"ixo_vezur_update FoRcEd", "<ForcedWarning>1</ForcedWarning>", {}, true, false},
        {"ixo_vezur_update", "<LatestForceUpdateVersion>2.1</LatestForceUpdateVersion>", {}, true, false},
        {"ixo_vezur_update", "<LatestForceUpdateVersion>2.0</LatestForceUpdateVersion>", {}, false, false},
        {"ixo_vezur_update", "<ForcedReleases>1.9;2.0;</ForcedReleases>", {}, true, false},
        {"ixo_vezur_update", "<ForcedReleases>2.0.0</ForcedReleases>", {}, false, false},
        {"ixo_vezur_update", "<ForcedRMCodes>RM7;RM8</ForcedRMCodes>", {"RM8"}, true, false},
        {"ixo_vezur_update", "<ForcedRMCodes>RM7;RM8</ForcedRMCodes>", {"rm8"}, false, false},
    };
    for (const auto& c : cases) {
        m_choice->clearQueue();
        // The used codes are set for each case, since only the last case's codes would otherwise
        // remain.
        m_choice->mUsedRmCodes = c.usedRmCodes;
        bool forced = false;
        bool warning = false;
        const QByteArray body = releaseXml({c.customData, "3.0", lang("Default", "a.exe"), ""}) + c.extra.toUtf8();
        EXPECT_EQ(choose(body, &forced, &warning), IU_FULL_RELEASE_FOUND);
        EXPECT_EQ(forced, c.forced) << body.constData();
        EXPECT_EQ(warning, c.warning) << body.constData();
        ASSERT_TRUE(queued());
        EXPECT_EQ(queued()->forced, c.forced);
        // fwForced stays false whichever rule forced the release.
        EXPECT_FALSE(queued()->fwForced);
    }
}

TEST_F(ChoiceOfUpdateTest, PatchAppliesToTheInstalledProductWithItsCachedInstaller)
{
    const QByteArray release = releaseXml({"ixo_vezur_update forced", "3.0", lang("Default", "full.exe"), ""});
    // The patch is chosen only when the installed product code equals the patch's, in any case,
    // the installed version is 2.0 below the patch's 2.5, and its installer is cached. Without the
    // cache, with another product, with 2.5 already installed or with nothing installed, the full
    // release is queued instead.
    const struct {
        const char* productCode;
        const char* installedVersion;
        bool cached;
        iuReturnValue_t code;
    } cases[] = {
        {"{0B000000-0000-0000-0000-0000000000B1}", "2.0", true, IU_PATCH_FOUND},
        {"{0b000000-0000-0000-0000-0000000000b1}", "2.0", true, IU_PATCH_FOUND},
        {"{0B000000-0000-0000-0000-0000000000B1}", "2.0", false, IU_FULL_RELEASE_FOUND},
        {"{0B000000-0000-0000-0000-0000000000B2}", "2.0", true, IU_FULL_RELEASE_FOUND},
        {"{0B000000-0000-0000-0000-0000000000B1}", "2.5", true, IU_FULL_RELEASE_FOUND},
        {nullptr, nullptr, true, IU_FULL_RELEASE_FOUND},
    };
    for (const auto& c : cases) {
        // Every round starts with no installed products and an empty cache root.
        for (const msiProduct_t& product : MsiTestControl::installedProducts())
            MsiTestControl::removeInstalledProduct(product.productCode);
        QDir(CachePath::root()).removeRecursively();
        if (c.productCode)
            install(QString::fromLatin1(c.productCode), "{0A000000-0000-0000-0000-0000000000B1}", c.installedVersion);
        if (c.cached)
            cacheInstaller("{0B000000-0000-0000-0000-0000000000B1}");
        m_choice->clearQueue();
        m_choice->mLocalInstallerPath.clear();
        // Starts true so the patch case proves the call clears it, while the full-release cases
        // keep it true.
        bool forced = true;
        EXPECT_EQ(choose(release + kPatch.toUtf8(), &forced), c.code) << (c.productCode ? c.productCode : "none");
        ASSERT_TRUE(queued());
        if (c.code == IU_PATCH_FOUND) {
            EXPECT_EQ(queued()->type, 1);
            EXPECT_EQ(queued()->fileName, "p.exe");
            // A patch downloads to a fixed name in the cache root, not into the manager's
            // temporary folder.
            EXPECT_EQ(queued()->targetPath, CachePath::root() + "vhk_patch.exe");
            EXPECT_EQ(queued()->newVersion, "2.5");
            // "forced" in the release's data does not force a patch.
            EXPECT_FALSE(forced);
            // Choosing a patch also records the cached installer it applies to.
            EXPECT_EQ(m_choice->mLocalInstallerPath, CachePath::root() + "ProductCache/{ID-1}/{0B000000-0000-0000-0000-0000000000B1}/Installer.exe");
        } else {
            EXPECT_EQ(queued()->type, 0);
            EXPECT_TRUE(forced);
        }
    }
}

TEST_F(ChoiceOfUpdateTest, DiskSpaceCountsTheQueuedKilobytes)
{
    // 1048576 free bytes against a queued size of 2048 gives required 2 and free 1, which is not
    // enough.
    setProfile("Disk/FreeBytes", QString::number(1024 * 1024));
    ASSERT_EQ(choose(releaseXml({"ixo_vezur_update", "3.0", lang("Default", "a.exe"), ""})), IU_FULL_RELEASE_FOUND);
    qint64 required = -1;
    qint64 free = -1;
    EXPECT_EQ(m_choice->checkDiskSpace(&required, &free), IU_NOT_ENOUGH_DISK_SPACE);
    EXPECT_EQ(required, 2);
    EXPECT_EQ(free, 1);
    // A size that is no number counts as nothing, so required becomes 0 and the check passes.
    m_choice->mDownloadQueue.last()->size = "lots";
    EXPECT_EQ(m_choice->checkDiskSpace(&required, &free), IU_SUCCESS);
    EXPECT_EQ(required, 0);
    // When the free-space query fails, the check reports not enough space even for a size of 1024.
    setProfile("Failures/GetDiskFreeSpaceEx", true);
    m_choice->mDownloadQueue.last()->size = "1024";
    EXPECT_EQ(m_choice->checkDiskSpace(&required, &free), IU_NOT_ENOUGH_DISK_SPACE);
}

TEST_F(ChoiceOfUpdateTest, LocalPathsAndCacheFolder)
{
    // In the manager's own folder, made new in the temporary folder.
    const QString path = m_choice->localPathFor("a.exe");
    // The path is the temporary folder, a folder starting "BreltUpdate-", the installation id and
    // the name; a second name lands in the same folder.
    EXPECT_TRUE(path.startsWith(QDir::cleanPath(QDir::tempPath()) + "/BreltUpdate-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/{ID-1}/a.exe")) << path.toStdString();
    EXPECT_EQ(m_choice->localPathFor("b.exe"), QFileInfo(path).path() + "/b.exe");
    // Names that are not plain would lead out of it.
    for (const char* name : {"../a.exe", "x/a.exe", "", "..", "c:a.exe"})
        EXPECT_EQ(m_choice->localPathFor(QString::fromLatin1(name)), QString()) << name;
    // The cache folder is the CachePath root, which ends in "BreltInstallerCache/".
    EXPECT_EQ(CWinUpdateManagerPrivate::cacheFolder(), CachePath::root());
    EXPECT_TRUE(CWinUpdateManagerPrivate::cacheFolder().endsWith("BreltInstallerCache/"));
}
