// Versions, the running Windows and the installed products of an upgrade
// code, as the package handler answers them.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"

namespace {

// The upgrade code that ties the related products together. Products under another upgrade code
// must not be listed.
const QString kUpgrade = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");

QString code(int n)
{
    // Product codes differ only in the last group, zero-padded to 12 digits: code(1) ends in
    // 000000000001 and code(12) ends in 000000000012.
    return QStringLiteral("{B0000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

void install(const QString& productCode, const QString& upgradeCode, const QString& version, const QString& name)
{
    // Registers the product as installed with the MSI test control, which is the data that
    // GetInstalledProduct reads.
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(installedProductRecord(productCode, upgradeCode, version, name)));
}

// expected is the result of CompareVersions(a, b): 1 when b is the higher version, -1 when a is
// higher, 0 when they are equal.
struct versionCase_t {
    const char* a;
    const char* b;
    int expected;
};

} // namespace

TEST(CompareVersionsTest, ComparesFourNumbersAsNumbers)
{
    const versionCase_t cases[] = {
        {"2.5", "2.5.0.0", 0},
        {"2.5.9", "2.5.10", 1},
        {"2.5.10", "2.5.9", -1},
        {"1.0.0.1", "1.0.0.1.9", 0}, // a fifth number is not read
        {"1.0.0.0.1", "1.0.0.0.2", 0},
        {"v1.2", "0.1.2", 0},        // a leading non-digit is a first number 0
        {"1..2", "1.0.2", 0},
        {"", "0", 0},
        {"", "0.0.0.1", 1},
        {"3", "", -1},
        {"10.0", "9.99", -1},
        {"99999999999.0", "4294967295.1", 1}, // past 32 bits stays at the largest
    };
    for (const versionCase_t& c : cases)
        EXPECT_EQ(CInstallationPackageHandler::CompareVersions(QLatin1String(c.a), QLatin1String(c.b)), c.expected)
            << c.a << " vs " << c.b;
}

TEST(CompareVersionsTest, ParseVersionStopsAtTheCount)
{
    // The slots are preset to 7 to show which ones the parse writes.
    quint32 values[3] = {7, 7, 7};
    // The empty field between the two dots is stored as 0, not skipped: "1..2" gives 1, 0, 2.
    CInstallationPackageHandler::ParseVersion(QStringLiteral("1..2"), values, 3);
    EXPECT_EQ(values[0], 1u);
    EXPECT_EQ(values[1], 0u);
    EXPECT_EQ(values[2], 2u);

    quint32 two[2] = {7, 7};
    // With a count of 2 only "4" and "5" are stored; the remaining numbers are never read into the
    // array.
    CInstallationPackageHandler::ParseVersion(QStringLiteral("4.5.6.7.8"), two, 2);
    EXPECT_EQ(two[0], 4u);
    EXPECT_EQ(two[1], 5u);

    quint32 untouched[2] = {7, 7};
    CInstallationPackageHandler::ParseVersion(QString(), untouched, 2);
    // A null string writes nothing, so the preset 7 stays.
    EXPECT_EQ(untouched[0], 7u);
}

TEST(CompareVersionsTest, SpecialVersionsAndDifferingKeysNeverCompare)
{
    // ALWAYS and NEVER as the second version give -1 without any number comparison.
    EXPECT_EQ(CInstallationPackageHandler::CompareVersionsSpecial("1.0", "ALWAYS", "", ""), -1);
    EXPECT_EQ(CInstallationPackageHandler::CompareVersionsSpecial("1.0", "NEVER", "", ""), -1);
    // Keys that differ give -1 even though 2.0 is newer. Equal keys fall back to the normal
    // comparison, which gives 1.
    EXPECT_EQ(CInstallationPackageHandler::CompareVersionsSpecial("1.0", "2.0", "x", "y"), -1);
    EXPECT_EQ(CInstallationPackageHandler::CompareVersionsSpecial("1.0", "2.0", "x", "x"), 1);
}

class CurrentOsTest : public MachineRootTest
{
};

TEST_F(CurrentOsTest, TargetSystemFromTheVersionTable)
{
    struct osCase_t {
        int major, minor, productType;
        bool is64, nativeInfo;
        int sp;
        int expected;
    };
    // The 5.2 workstation counts as a known system only when it is 64-bit and the native query is
    // available. A server type gives 0 on 5.2 and on 6.0, but on 6.1 it gives the same value as
    // the workstation. Versions 6.3 and 4.0 give 0.
    const osCase_t cases[] = {
        {5, 0, 1, false, true, 4, 1},  // Windows 2000
        {5, 1, 1, false, true, 3, 2},  // Windows XP
        {5, 2, 1, true, true, 2, 2},   // Windows XP x64
        {5, 2, 1, false, true, 2, 0},  // 32-bit 5.2 workstation
        {5, 2, 3, true, true, 2, 0},   // Windows Server 2003
        {5, 2, 1, true, false, 2, 0},  // no native query: what a 32-bit program sees
        {6, 0, 1, false, true, 2, 3},  // Vista
        {6, 0, 3, true, true, 2, 0},   // Server 2008
        {6, 1, 1, true, true, 1, 4},   // Windows 7
        {6, 1, 3, true, true, 1, 4},   // Server 2008 R2 counts as Windows 7
        {6, 2, 1, true, true, 0, 5},   // Windows 8
        {6, 3, 1, true, true, 0, 0},
        {4, 0, 1, false, true, 6, 0},
    };
    for (const osCase_t& c : cases) {
        setProfile(QStringLiteral("Version/Major"), c.major);
        setProfile(QStringLiteral("Version/Minor"), c.minor);
        setProfile(QStringLiteral("Version/ProductType"), c.productType);
        setProfile(QStringLiteral("Version/ServicePackMajor"), c.sp);
        setProfile(QStringLiteral("System/Is64Bit"), c.is64);
        setProfile(QStringLiteral("Functions/GetNativeSystemInfo"), c.nativeInfo);
        // A new handler is built for each row, after that row's version profile is set.
        CInstallationPackageHandler handler(nullptr, false);
        osSupportInfo_t info;
        // The platform is preset so the test can show that GetCurrentOS writes only targetOs and
        // requiredSpLevel.
        info.platform = PLATFORM_64BIT;
        const osSupportInfo_t& answer = handler.GetCurrentOS(info);
        // GetCurrentOS fills the object it is given and returns that same object.
        EXPECT_EQ(&answer, &info);
        EXPECT_EQ(info.targetOs, c.expected) << c.major << "." << c.minor << " type " << c.productType;
        // The service pack major is copied as it is, even for rows whose system comes out as 0.
        EXPECT_EQ(info.requiredSpLevel, c.sp);
        EXPECT_EQ(info.platform, PLATFORM_64BIT) << "the platform is not touched";
    }
}

TEST_F(CurrentOsTest, FailedVersionQueryLeavesNoSystem)
{
    setProfile(QStringLiteral("Failures/GetVersionEx"), true);
    CInstallationPackageHandler handler(nullptr, false);
    osSupportInfo_t info;
    // The presets show that a failed version query overwrites both fields rather than leaving
    // earlier values in place.
    info.targetOs = TARGET_OS_WIN7;
    info.requiredSpLevel = 3;
    handler.GetCurrentOS(info);
    EXPECT_EQ(info.targetOs, TARGET_OS_UNKNOWN);
    EXPECT_EQ(info.requiredSpLevel, 0);
}

class InstalledProductTest : public MachineRootTest
{
protected:
    CInstallationPackageHandler m_handler{nullptr, false};
};

TEST_F(InstalledProductTest, ListsRelatedProductsWithNameAndVersion)
{
    // code(2) is installed before code(1), yet the list below starts with code(1), so the order of
    // the result is not the install order.
    install(code(2), kUpgrade, "2.0.0.0", "Second");
    install(code(1), kUpgrade, "1.0.0.0", "First");
    install(code(3), QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}"), "9.0", "Unrelated");

    QVector<installedProductInfo_t> products;
    ASSERT_TRUE(m_handler.GetInstalledProduct(kUpgrade, products));
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].productCode, code(1));
    EXPECT_EQ(products[0].productName, QStringLiteral("First"));
    EXPECT_EQ(products[0].version, QStringLiteral("1.0.0.0"));
    EXPECT_EQ(products[1].productCode, code(2));
}

TEST_F(InstalledProductTest, ProductWithoutNameEndsTheListAfterItself)
{
    // A product with an empty name is still listed, with its version, but no product after it is
    // returned.
    install(code(1), kUpgrade, "1.0", QString());
    install(code(2), kUpgrade, "2.0", "Second");

    QVector<installedProductInfo_t> products;
    ASSERT_TRUE(m_handler.GetInstalledProduct(kUpgrade, products));
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].version, QStringLiteral("1.0"));
    EXPECT_TRUE(products[0].productName.isEmpty());
}

TEST_F(InstalledProductTest, NamesAndVersionsLongerThanTheFirstBufferAreReadWhole)
{
    // The first buffer holds 259 characters: a longer fact answers "more
    // data" with its length, and the query asks again with room for it.
    const QString longName = QStringLiteral("Brelt ") + QString(300, QLatin1Char('N'));
    // The version is 261 characters and the name 306, both past the 259-character first buffer.
    // The 259-character name fits exactly and needs no second query.
    const QString longVersion = QString(259, QLatin1Char('1')) + QStringLiteral(".2");
    install(code(1), kUpgrade, longVersion, longName);
    install(code(2), kUpgrade, "2.0", QString(259, QLatin1Char('S')));
    install(code(3), kUpgrade, "3.0", "Third");
    QVector<installedProductInfo_t> products;
    ASSERT_TRUE(m_handler.GetInstalledProduct(kUpgrade, products));
    // Every related product is looked at, not only those before a long name.
    ASSERT_EQ(products.size(), 3);
    EXPECT_EQ(products[0].productName, longName);
    EXPECT_EQ(products[0].version, longVersion);
    EXPECT_EQ(products[1].productName, QString(259, QLatin1Char('S')));
    EXPECT_EQ(products[2].productName, QStringLiteral("Third"));
}

TEST_F(InstalledProductTest, NothingInstalledOrNoCodeOrFilledList)
{
    QVector<installedProductInfo_t> products;
    // With nothing installed the call returns false and the list stays empty.
    EXPECT_FALSE(m_handler.GetInstalledProduct(kUpgrade, products));
    EXPECT_TRUE(products.isEmpty());
    // An empty upgrade code returns false.
    EXPECT_FALSE(m_handler.GetInstalledProduct(QString(), products));

    install(code(1), kUpgrade, "1.0", "First");
    products.append(installedProductInfo_t{QStringLiteral("kept"), QString(), QString()});
    // A list that already holds entries makes the call return false even though a related product
    // exists, and the list is left untouched.
    EXPECT_FALSE(m_handler.GetInstalledProduct(kUpgrade, products));
    ASSERT_EQ(products.size(), 1);
    EXPECT_EQ(products[0].productName, QStringLiteral("kept"));
}
