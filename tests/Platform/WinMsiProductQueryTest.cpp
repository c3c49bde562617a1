/*
 * Tests WinMsi's queries of installed products: related products by upgrade code, product info and
 * component paths, each answering with Windows return codes. Products are added to and removed
 * from a per-test machine root through MsiTestControl, each built by installedProductRecord from a
 * product code, an upgrade code, a version and a name. The tests show that GUID codes match
 * without regard to case and that related products come back sorted by product code.
 */
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"

using namespace WinMsi;

namespace {

// The two upgrade codes differ only in their last digit, so a product of the second must not
// appear in the first's list.
const QString kUpgrade = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
const QString kOtherUpgrade = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}");

msiProduct_t product(const QString& code, const QString& upgrade, const QString& version, const QString& name)
{
    return installedProductRecord(code, upgrade, version, name);
}

// Counts the index up from 0 until a call does not succeed, which must then return
// ERROR_NO_MORE_ITEMS. For example, with two related products, indices 0 and 1 give codes and
// index 2 ends the list.
QStringList related(const QString& upgradeCode)
{
    QStringList codes;
    for (DWORD i = 0;; ++i) {
        QString code;
        const UINT rc = MsiEnumRelatedProducts(upgradeCode, 0, i, &code);
        if (rc != ERROR_SUCCESS) {
            EXPECT_EQ(rc, ERROR_NO_MORE_ITEMS);
            break;
        }
        codes.append(code);
    }
    return codes;
}

} // namespace

class WinMsiProductQueryTest : public MachineRootTest
{
};

TEST_F(WinMsiProductQueryTest, RelatedProductsOfAnUpgradeCodeInProductCodeOrder)
{
    // The products go in out of order, and one carries the lower-cased upgrade code. Both still
    // come back, sorted by product code, and the product of the other upgrade code is left out.
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        product(QStringLiteral("{B0000000-0000-0000-0000-000000000002}"), kUpgrade, "2.0", "Two")));
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        product(QStringLiteral("{B0000000-0000-0000-0000-000000000001}"), kUpgrade.toLower(), "1.0", "One")));
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        product(QStringLiteral("{C0000000-0000-0000-0000-000000000001}"), kOtherUpgrade, "1.0", "Other")));

    EXPECT_EQ(related(kUpgrade), (QStringList{QStringLiteral("{B0000000-0000-0000-0000-000000000001}"),
                                              QStringLiteral("{B0000000-0000-0000-0000-000000000002}")}));
    // An upgrade code with no products gives an empty list, ended already at index 0.
    EXPECT_EQ(related(QStringLiteral("{AAAAAAAA-0000-0000-0000-0000000000FF}")), QStringList());
}

TEST_F(WinMsiProductQueryTest, RelatedProductsRefuseWhatIsNoUpgradeCode)
{
    QString code;
    // A null string, a GUID without braces and a string that is no GUID are all refused. So are a
    // nonzero second argument and a null output.
    for (const QString& bad : {QString(), QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001"),
                               QStringLiteral("{not-a-guid}")})
        EXPECT_EQ(MsiEnumRelatedProducts(bad, 0, 0, &code), ERROR_INVALID_PARAMETER) << bad.toStdString();
    EXPECT_EQ(MsiEnumRelatedProducts(kUpgrade, 1, 0, &code), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(MsiEnumRelatedProducts(kUpgrade, 0, 0, nullptr), ERROR_INVALID_PARAMETER);
}

TEST_F(WinMsiProductQueryTest, ProductInfoAnswersWithWindowsCodes)
{
    const QString code = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product(code, kUpgrade, "1.2.3.4", QString())));

    QString value;
    DWORD size = 260;
    EXPECT_EQ(MsiGetProductInfo(code.toLower(), QStringLiteral("VersionString"), &value, &size), ERROR_SUCCESS);
    EXPECT_EQ(value, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(size, 7u);

    // Size is reset because each call writes it back. The product was added with a null name, so
    // it has no InstalledProductName to report, while an unknown product code gives
    // ERROR_UNKNOWN_PRODUCT.
    size = 260;
    EXPECT_EQ(MsiGetProductInfo(code, QStringLiteral("InstalledProductName"), &value, &size),
              ERROR_UNKNOWN_PROPERTY);
    size = 260;
    EXPECT_EQ(MsiGetProductInfo(QStringLiteral("{D0000000-0000-0000-0000-000000000001}"),
                                QStringLiteral("VersionString"), &value, &size),
              ERROR_UNKNOWN_PRODUCT);
}

TEST_F(WinMsiProductQueryTest, ProductInfoThatDoesNotFitTheBufferIsNotCopied)
{
    const QString code = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product(code, kUpgrade, "1.2.3.4", "Name")));

    QString value = QStringLiteral("untouched");
    DWORD size = 7; // the terminating null does not fit
    EXPECT_EQ(MsiGetProductInfo(code, QStringLiteral("VersionString"), &value, &size), ERROR_MORE_DATA);
    EXPECT_EQ(value, QStringLiteral("untouched"));
    EXPECT_EQ(size, 7u);

    size = 8;
    EXPECT_EQ(MsiGetProductInfo(code, QStringLiteral("VersionString"), &value, &size), ERROR_SUCCESS);
    EXPECT_EQ(value, QStringLiteral("1.2.3.4"));
}

TEST_F(WinMsiProductQueryTest, RemovedProductIsNoLongerRelated)
{
    const QString code = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product(code, kUpgrade, "1.0", "One")));
    // Removal also matches the code without regard to case. A second removal of the same product
    // returns false.
    ASSERT_TRUE(MsiTestControl::removeInstalledProduct(code.toLower()));
    EXPECT_EQ(related(kUpgrade), QStringList());
    EXPECT_FALSE(MsiTestControl::removeInstalledProduct(code));
}

TEST_F(WinMsiProductQueryTest, ComponentPathsByTheirInstallState)
{
    const QString code = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
    msiProduct_t record = product(code, kUpgrade, "1.0", "One");
    // Component A has no state entry and reads as local. B is marked as run from source and
    // returns its source path, while C is absent and returns no path.
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000A}"), QStringLiteral("C:/Local/a.exe"));
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), QStringLiteral("D:/Source/b.exe"));
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), QStringLiteral("C:/Gone/c.exe"));
    record.componentStates.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), INSTALLSTATE_SOURCE);
    record.componentStates.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), INSTALLSTATE_ABSENT);
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(record));

    const struct {
        const char* what;
        QString product;
        QString component;
        DWORD size;
        INSTALLSTATE state;
        QString path;
    } rows[] = {
        {"local", code, QStringLiteral("{c0000000-0000-0000-0000-00000000000a}"), 260, INSTALLSTATE_LOCAL,
         QStringLiteral("C:/Local/a.exe")},
        {"from source", code.toLower(), QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), 260,
         INSTALLSTATE_SOURCE, QStringLiteral("D:/Source/b.exe")},
        {"absent", code, QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), 260, INSTALLSTATE_ABSENT, QString()},
        {"unknown component", code, QStringLiteral("{C0000000-0000-0000-0000-00000000000D}"), 260,
         INSTALLSTATE_UNKNOWN, QString()},
        {"product not installed", QStringLiteral("{B0000000-0000-0000-0000-0000000000FF}"),
         QStringLiteral("{C0000000-0000-0000-0000-00000000000A}"), 260, INSTALLSTATE_UNKNOWN, QString()},
        {"buffer too small", code, QStringLiteral("{C0000000-0000-0000-0000-00000000000A}"), 14,
         INSTALLSTATE_MOREDATA, QString()},
        {"no codes", QString(), QString(), 260, INSTALLSTATE_INVALIDARG, QString()},
    };
    for (const auto& row : rows) {
        // path starts null in every row, so each row that expects QString() shows the call wrote
        // nothing.
        QString path;
        DWORD size = row.size;
        EXPECT_EQ(row.state, MsiGetComponentPath(row.product, row.component, &path, &size)) << row.what;
        EXPECT_EQ(row.path, path) << row.what;
    }
    // The states survive the database's round trip.
    msiProduct_t stored;
    ASSERT_TRUE(MsiTestControl::installedProduct(code, &stored));
    // The whole state map must match, so component A, which had no entry, must not have gained
    // one.
    EXPECT_EQ(record.componentStates, stored.componentStates);
}
