/*
 * Exercises the package list of CInstallationSettings: the ordered list built from [PKGn]
 * segments, the main package's index, lookups by name or code, removal and exclusion, and backup
 * and restore of a narrowed list. Removing the main package keeps its record reachable at index -1
 * until it is freed by pointer or dropped along with a replaced backup. Records removed with
 * retain, or still held by a backup, stay readable. Further tests cover type counts, selection of
 * ordinary packages, merging of package number lists, the separate web-update list, and add-on
 * configurations keyed by installation id.
 */
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SettingsRecords.h"

#include <gtest/gtest.h>

namespace {

// PKG2 is the main package, PKG4 an add-on: the list is p1, main, p3, addon.
const char* const kFourPackages = "[GENERAL]\nMAINPACKAGE=PKG2\nADDONPACKAGES=PKG4\n"
                                  "[PKG1]\nPACKAGENAME=p1.msi\nPRODUCTCODE={P1}\nUPGRADECODE={U1}\nPACKAGEDIRECTORY=D1\n"
                                  "[PKG2]\nPACKAGENAME=main.msi\nPRODUCTCODE={M}\nUPGRADECODE={UM}\n"
                                  "[PKG3]\nPACKAGENAME=p3.msi\nPRODUCTCODE={P3}\nUPGRADECODE={U3}\nPACKAGEDIRECTORY=D3\n"
                                  "[PKG4]\nPACKAGENAME=addon.msi\nPRODUCTCODE={A}\nINSTALLATIONID=Addon\n";

// Collects package names in list order by asking GetPackage for increasing indices until it fails
// past the end.
QStringList packageNames(const CInstallationSettings& settings)
{
    QStringList names;
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i)
        names.append(package->packageName);
    return names;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out.append(QLatin1String(name));
    return out;
}

// Reads [PKG] segments into the web-update list, as a downloaded package
// configuration does.
class CWebUpdateListSettings : public CInstallationSettings
{
public:
    // Each readLine consumes one line, here a [PKG] header. ExtractPkgSettings with these
    // arguments then reads that segment's keys into the web-update list rather than the package
    // list, as LookupAndRemoval checks.
    void readWebUpdatePackages(const QByteArray& text)
    {
        CUtf16LineBuffer reader(text);
        reader.seek(1);
        QString line;
        while (reader.readLine(line))
            ExtractPkgSettings(reader, 0, false);
    }
};

class PackageListTest : public ConfigurationFileTest
{
protected:
    void SetUp() override
    {
        ConfigurationFileTest::SetUp();
        load(QLatin1String(kFourPackages));
        // The tests below assume this starting order in all their index arithmetic, so a different
        // order stops them here.
        ASSERT_EQ(names({"p1.msi", "main.msi", "p3.msi", "addon.msi"}), packageNames(m_settings));
    }
};

} // namespace

TEST_F(PackageListTest, GetPackageAndTheMainPackageIndex)
{
    pkgInfo_t untouched;
    pkgInfo_t* package = &untouched;
    // Out-of-range indices fail and leave the caller's pointer as it was. Index -1 also fails
    // while no main package has been removed.
    EXPECT_FALSE(m_settings.GetPackage(4, package));
    EXPECT_FALSE(m_settings.GetPackage(static_cast<unsigned>(-1), package));
    EXPECT_EQ(&untouched, package);
    EXPECT_EQ(1, m_settings.GetMainPackageIndex());

    // The removed main package stays reachable at index -1.
    pkgInfo_t* main = packageRecords(m_settings).at(1);
    // Removing the main package takes it off the list, after which GetMainPackageIndex reports 0.
    EXPECT_TRUE(m_settings.RemovePackage(1, false));
    EXPECT_EQ(names({"p1.msi", "p3.msi", "addon.msi"}), packageNames(m_settings));
    ASSERT_TRUE(m_settings.GetPackage(static_cast<unsigned>(-1), package));
    EXPECT_EQ(main, package);
    EXPECT_EQ(QStringLiteral("main.msi"), package->packageName);
    EXPECT_EQ(0, m_settings.GetMainPackageIndex());
}

TEST_F(PackageListTest, FindPackageTakesListOrderFirstThenFieldOrder)
{
    CInstallationSettings settings;
    // A name is compared against each package's packageName, productCode and installationId in
    // list order, and the first package with any matching field wins. {ABC} is PKG2's product code
    // before it is PKG3's package name, and shared is PKG1's installation id before PKG3's product
    // code. Matching is case-sensitive, and a miss leaves the pointer untouched.
    load(settings, QStringLiteral("[PKG1]\nPACKAGENAME=first.msi\nINSTALLATIONID=shared\n"
                                  "[PKG2]\nPACKAGENAME=second.msi\nPRODUCTCODE={ABC}\n"
                                  "[PKG3]\nPACKAGENAME={ABC}\nPRODUCTCODE=shared\n"));
    struct findCase_t {
        const char* name;
        const char* found; // null: no match
    };
    const findCase_t cases[] = {
        {"{ABC}", "second.msi"},
        {"shared", "first.msi"},
        {"first.msi", "first.msi"},
        {"{abc}", nullptr},
        {"FIRST.MSI", nullptr},
        {"nothing", nullptr},
    };
    for (const findCase_t& entry : cases) {
        pkgInfo_t untouched;
        pkgInfo_t* package = &untouched;
        const bool found = settings.FindPackage(QLatin1String(entry.name), package);
        EXPECT_EQ(entry.found != nullptr, found) << entry.name;
        if (entry.found)
            EXPECT_EQ(QLatin1String(entry.found), package->packageName) << entry.name;
        else
            EXPECT_EQ(&untouched, package) << entry.name;
    }
}

TEST_F(PackageListTest, RemoveAndExclude)
{
    // Index 4 is one past the last package.
    EXPECT_FALSE(m_settings.RemovePackage(4, false));
    // The main package is never excluded; a missing name removes nothing.
    EXPECT_TRUE(m_settings.ExcludePackage(QStringLiteral("main.msi"), false));
    // The product code identifies the main package too, and the call reports true although nothing
    // is removed.
    EXPECT_TRUE(m_settings.ExcludePackage(QStringLiteral("{M}"), false));
    EXPECT_FALSE(m_settings.ExcludePackage(QStringLiteral("none.msi"), false));
    // Installation ids are no names for exclusion.
    EXPECT_FALSE(m_settings.ExcludePackage(QStringLiteral("Addon"), false));
    EXPECT_EQ(names({"p1.msi", "main.msi", "p3.msi", "addon.msi"}), packageNames(m_settings));

    // Excluding {P3} by product code and then removing index 0 leaves main and addon. Neither
    // removal keeps a record at index -1, which only a removed main package gets.
    EXPECT_TRUE(m_settings.ExcludePackage(QStringLiteral("{P3}"), false));
    EXPECT_TRUE(m_settings.RemovePackage(0, false));
    EXPECT_EQ(names({"main.msi", "addon.msi"}), packageNames(m_settings));
    pkgInfo_t* kept = nullptr;
    EXPECT_FALSE(m_settings.GetPackage(static_cast<unsigned>(-1), kept));
}

TEST_F(PackageListTest, WithoutAMainPackageTheFirstPackageIsNeverExcluded)
{
    CInstallationSettings settings;
    load(settings, QStringLiteral("[PKG1]\nPACKAGENAME=a.msi\n[PKG2]\nPACKAGENAME=a.msi\n"));
    // Both packages share one name and the call returns true without removing either, so only the
    // first match, the protected first package, is considered.
    EXPECT_TRUE(settings.ExcludePackage(QStringLiteral("a.msi"), false));
    EXPECT_EQ(names({"a.msi", "a.msi"}), packageNames(settings));
}

TEST_F(PackageListTest, ANarrowedListIsRestoredWithTheSameRecords)
{
    const QList<pkgInfo_t*> before = packageRecords(m_settings);
    m_settings.BackupPackageList();
    // Removing with retain keeps the records alive, so the restore puts back the very same
    // pointers in the original order with their data intact. Index 2 in the second removal is the
    // add-on, because removing main shifted it down.
    EXPECT_TRUE(m_settings.RemovePackage(1, true));
    EXPECT_TRUE(m_settings.RemovePackage(2, true));
    EXPECT_EQ(names({"p1.msi", "p3.msi"}), packageNames(m_settings));
    m_settings.RestorePackageList();
    EXPECT_EQ(before, packageRecords(m_settings));
    for (const pkgInfo_t* package : before)
        EXPECT_FALSE(package->packageName.isEmpty());

    // Without a backup nothing changes.
    EXPECT_TRUE(m_settings.RemovePackage(0, false));
    m_settings.RestorePackageList();
    EXPECT_EQ(names({"main.msi", "p3.msi", "addon.msi"}), packageNames(m_settings));
}

TEST_F(PackageListTest, RemovingWithoutRetainWhileTheBackupHoldsTheRecordRetainsIt)
{
    const QList<pkgInfo_t*> before = packageRecords(m_settings);
    m_settings.BackupPackageList();
    // Index 2 is p3, and before.at(3) is the add-on. Both are removed without retain, yet the
    // backup still holds them, so they stay alive and return with the restore.
    EXPECT_TRUE(m_settings.RemovePackage(2, false));
    EXPECT_TRUE(m_settings.RemovePackageRecord(before.at(3), false));
    EXPECT_EQ(names({"p1.msi", "main.msi"}), packageNames(m_settings));
    m_settings.RestorePackageList();
    ASSERT_EQ(before, packageRecords(m_settings));
    EXPECT_EQ(QStringLiteral("p3.msi"), before.at(2)->packageName);
    EXPECT_EQ(QStringLiteral("Addon"), before.at(3)->installationId);
}

TEST_F(PackageListTest, ASecondBackupMakesTheFirstNarrowingFinal)
{
    m_settings.BackupPackageList();
    // Index 0 is p1 first and, after the shift, the main package. The second backup takes the
    // narrowed list as its state, so the following restore brings back only p3 and addon.
    EXPECT_TRUE(m_settings.RemovePackage(0, true));
    EXPECT_TRUE(m_settings.RemovePackage(0, true)); // the main package
    m_settings.BackupPackageList();
    m_settings.RestorePackageList();
    EXPECT_EQ(names({"p3.msi", "addon.msi"}), packageNames(m_settings));
    // The backup held the kept main package, so it is gone with it.
    pkgInfo_t* kept = nullptr;
    EXPECT_FALSE(m_settings.GetPackage(static_cast<unsigned>(-1), kept));
    EXPECT_EQ(0, m_settings.GetMainPackageIndex());
}

TEST_F(PackageListTest, TheKeptMainPackageSurvivesARestore)
{
    pkgInfo_t* main = packageRecords(m_settings).at(1);
    m_settings.BackupPackageList();
    EXPECT_TRUE(m_settings.RemovePackage(1, true));
    m_settings.RestorePackageList();
    // The restore puts the main package back at index 1, while -1 still reaches the same record.
    EXPECT_EQ(1, m_settings.GetMainPackageIndex());
    pkgInfo_t* kept = nullptr;
    ASSERT_TRUE(m_settings.GetPackage(static_cast<unsigned>(-1), kept));
    EXPECT_EQ(main, kept);

    // Freeing it by pointer forgets it as the kept main package too.
    EXPECT_TRUE(m_settings.RemovePackageRecord(main, false));
    EXPECT_FALSE(m_settings.GetPackage(static_cast<unsigned>(-1), kept));
    EXPECT_EQ(names({"p1.msi", "p3.msi", "addon.msi"}), packageNames(m_settings));
}

TEST_F(PackageListTest, RemovePackageRecordByPointer)
{
    pkgInfo_t stranger;
    // A record the settings never held, and a null pointer, are both rejected.
    EXPECT_FALSE(m_settings.RemovePackageRecord(&stranger, false));
    EXPECT_FALSE(m_settings.RemovePackageRecord(nullptr, false));
    // Unlike RemovePackage, the main package is not kept aside.
    EXPECT_TRUE(m_settings.RemovePackageRecord(packageRecords(m_settings).at(1), false));
    pkgInfo_t* kept = nullptr;
    EXPECT_FALSE(m_settings.GetPackage(static_cast<unsigned>(-1), kept));
    // A retained record no list holds any more stays alive until the end.
    pkgInfo_t* retained = packageRecords(m_settings).at(0);
    // Removal with retain takes the record off the list but keeps it readable.
    EXPECT_TRUE(m_settings.RemovePackageRecord(retained, true));
    EXPECT_EQ(QStringLiteral("p1.msi"), retained->packageName);
    EXPECT_EQ(names({"p3.msi", "addon.msi"}), packageNames(m_settings));
}

TEST_F(PackageListTest, PackagesOfAType)
{
    // kFourPackages names PKG4 as the only add-on, so the other three count as main and other
    // packages; none is third-party.
    EXPECT_EQ(1, m_settings.GetNumberOfAddonPackages());
    EXPECT_EQ(3, m_settings.GetNumberOfMainAndOtherPackages());
    EXPECT_EQ(1, m_settings.GetNumberOfPackagesOfType(PKG_TYPE_MAIN, 0));
    EXPECT_EQ(0, m_settings.GetNumberOfPackagesOfType(PKG_TYPE_THIRDPARTY, 0));
    // The output starts with stale values to show that each getter replaces its contents rather
    // than appending.
    QList<int> indices{7, 7};
    m_settings.GetAddonPackageIndices(indices);
    EXPECT_EQ(QList<int>({3}), indices);
    m_settings.GetMainAndOtherPackageIndices(indices);
    EXPECT_EQ(QList<int>({0, 1, 2}), indices);
    m_settings.GetPackageIndicesOfType(indices, PKG_TYPE_THIRDPARTY, 0);
    EXPECT_TRUE(indices.isEmpty());
}

TEST_F(PackageListTest, FindPackageByCodes)
{
    struct codesCase_t {
        const char* productCode;
        const char* upgradeCode;
        const char* directory;
        const char* found;
    };
    // Empty arguments match nothing, even though PKG2 and PKG4 have no directory set, and
    // comparisons are case-sensitive, as the {p3}/d1 case shows. {P3}/D1 finds p1.msi because p1
    // comes first in the list and matches D1.
    const codesCase_t cases[] = {
        {"", "", "", nullptr},
        {"{P3}", "", "", "p3.msi"},
        {"", "{U3}", "", "p3.msi"},
        {"", "", "D1", "p1.msi"},
        // Any argument may match, list order decides.
        {"{P3}", "", "D1", "p1.msi"},
        {"{none}", "{UM}", "", "main.msi"},
        {"{p3}", "", "d1", nullptr},
    };
    for (const codesCase_t& entry : cases) {
        pkgInfo_t* package = nullptr;
        const bool found = m_settings.FindPackageByCodes(QLatin1String(entry.productCode), QLatin1String(entry.upgradeCode),
                                                         QLatin1String(entry.directory), package);
        EXPECT_EQ(entry.found != nullptr, found) << entry.productCode << entry.upgradeCode << entry.directory;
        if (entry.found && package) {
            EXPECT_EQ(QLatin1String(entry.found), package->packageName);
        }
    }
}

TEST_F(PackageListTest, SelectionOfOrdinaryPackages)
{
    // Only the two ordinary packages get install states. Each round first sets every selection to
    // the opposite of the expected result for the first package, so any change is visible.
    const QList<pkgInfo_t*> list = packageRecords(m_settings);
    list[0]->installState = 0;
    list[2]->installState = 2;
    struct selectionCase_t {
        bool select;
        bool byState;
        bool first;
        bool third;
    };
    // Without byState, both ordinary packages take the select value. With byState and select true,
    // both are selected. With byState and select false, the package in state 0 ends up selected
    // and the one in state 2 deselected. The main and add-on packages keep their preset value
    // every time.
    const selectionCase_t cases[] = {
        {true, true, true, true},
        {false, false, false, false},
        {true, false, true, true},
        {false, true, true, false},
    };
    for (const selectionCase_t& entry : cases) {
        for (pkgInfo_t* package : list)
            package->selected = !entry.first;
        m_settings.SetOtherPackagesSelection(entry.select, entry.byState);
        EXPECT_EQ(entry.first, list[0]->selected) << entry.select << entry.byState;
        EXPECT_EQ(entry.third, list[2]->selected) << entry.select << entry.byState;
        // Only ordinary packages change.
        EXPECT_EQ(!entry.first, list[1]->selected);
        EXPECT_EQ(!entry.first, list[3]->selected);
    }
}

TEST(PackageNumbersTest, MergePackageNumbers)
{
    QList<int> into{1, 2};
    QList<int> removeFrom{3, 2, 4, 3, 5};
    // Numbers are added to into once each, so the duplicate 3 is added only once and 2, already
    // present, is not added again. Every occurrence of a newly added number leaves removeFrom:
    // both 3s and the 4.
    EXPECT_TRUE(CInstallationSettings::MergePackageNumbers({2, 3, 4, 3}, into, removeFrom));
    EXPECT_EQ(QList<int>({1, 2, 3, 4}), into);
    // 2 was in into already, so it stays in removeFrom.
    EXPECT_EQ(QList<int>({2, 5}), removeFrom);
    // An empty source succeeds and changes nothing.
    EXPECT_TRUE(CInstallationSettings::MergePackageNumbers({}, into, removeFrom));
    EXPECT_EQ(QList<int>({1, 2, 3, 4}), into);
}

TEST(WebUpdatePackageListTest, LookupAndRemoval)
{
    CWebUpdateListSettings settings;
    // Three [PKG] segments give three web-update records and leave the ordinary package list
    // empty.
    settings.readWebUpdatePackages(utf16WithByteOrderMark(
        QStringLiteral("[PKG]\r\nUPGRADECODE={U1}\r\nPRODUCTCODE={P1}\r\nPACKAGEURL=http://a/1.msi\r\n"
                       "[PKG]\r\nUPGRADECODE={U2}\r\nPRODUCTCODE={U1}\r\nPACKAGEURL={P1}\r\n"
                       "[PKG]\r\nUPGRADECODE={U3}\r\nPACKAGEURL=http://a/3.msi\r\n")));
    ASSERT_EQ(3u, settings.GetNumberOfWebUpdatePackages());
    EXPECT_EQ(0u, settings.GetNumberOfPackages());

    pkgInfo_t* first = nullptr;
    ASSERT_TRUE(settings.GetWebUpdatePackage(0, first));
    pkgInfo_t* package = nullptr;
    // A value is compared against upgradeCode, productCode and packageURL, earlier records first.
    // {U1} is the first record's upgrade code before it is the second's product code, and {P1} is
    // its product code before it is the second's URL. Case matters, and a miss leaves the pointer
    // as it was.
    EXPECT_TRUE(settings.FindWebUpdatePackage(QStringLiteral("{U1}"), package));
    EXPECT_EQ(first, package);
    EXPECT_TRUE(settings.FindWebUpdatePackage(QStringLiteral("{P1}"), package));
    EXPECT_EQ(first, package);
    EXPECT_TRUE(settings.FindWebUpdatePackage(QStringLiteral("http://a/3.msi"), package));
    EXPECT_EQ(QStringLiteral("{U3}"), package->upgradeCode);
    pkgInfo_t* untouched = first;
    EXPECT_FALSE(settings.FindWebUpdatePackage(QStringLiteral("{u3}"), untouched));
    EXPECT_EQ(first, untouched);

    // Index 3 is past the three records. Removing index 0 shifts {U2} to the front.
    EXPECT_FALSE(settings.RemoveWebUpdatePackage(3));
    EXPECT_FALSE(settings.GetWebUpdatePackage(3, untouched));
    EXPECT_TRUE(settings.RemoveWebUpdatePackage(0));
    ASSERT_EQ(2u, settings.GetNumberOfWebUpdatePackages());
    ASSERT_TRUE(settings.GetWebUpdatePackage(0, package));
    EXPECT_EQ(QStringLiteral("{U2}"), package->upgradeCode);
}

TEST(AddonConfigurationTest, AConfigurationWithAPackageIsKeptUnderItsInstallationId)
{
    CInstallationSettings settings;
    auto* withoutMain = new CInstallationSettings;
    CUtf16LineBuffer first(utf16WithByteOrderMark(
        QStringLiteral("[GENERAL]\r\nINSTALLATIONID=Sync\r\n[PKG1]\r\nPACKAGENAME=other.msi\r\n")));
    withoutMain->LoadConfiguration(first);
    // Without a main package the first package stands in for it.
    settings.AddAddonSettings(0, withoutMain);
    CInstallationSettings* addon = nullptr;
    ASSERT_TRUE(settings.GetAddonSettings(QStringLiteral("Sync"), addon));
    EXPECT_EQ(withoutMain, addon);

    auto* withMain = new CInstallationSettings;
    CUtf16LineBuffer second(utf16WithByteOrderMark(
        QStringLiteral("[GENERAL]\r\nINSTALLATIONID=Sync\r\nMAINPACKAGE=PKG2\r\n"
                       "[PKG1]\r\nPACKAGENAME=other.msi\r\n[PKG2]\r\nPACKAGENAME=sync.msi\r\n")));
    withMain->LoadConfiguration(second);
    // A second configuration with the same installation id Sync replaces the first under that id.
    settings.AddAddonSettings(0, withMain);

    auto* empty = new CInstallationSettings;
    CUtf16LineBuffer third(utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nINSTALLATIONID=Empty\r\n")));
    empty->LoadConfiguration(third);
    // This configuration has no packages at all, so it is not kept and Empty never appears among
    // the ids.
    settings.AddAddonSettings(0, empty);

    QStringList ids;
    ASSERT_TRUE(settings.GetAddonIds(ids));
    EXPECT_EQ(QStringList({QStringLiteral("Sync")}), ids);
    ASSERT_TRUE(settings.GetAddonSettings(QStringLiteral("Sync"), addon));
    EXPECT_EQ(withMain, addon);
}
