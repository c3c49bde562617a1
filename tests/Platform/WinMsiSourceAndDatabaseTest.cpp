// Source lists, product states, database handles and patch applicability
// of the Windows Installer stand-in, on real packages and patches.

#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/TestMsiBuilder.h"

#include <QFile>

using namespace WinMsi;

namespace {

// Used for both built packages and injected records; several checks pass its lower-case form to
// show that product codes match regardless of case.
const QString kProduct = QStringLiteral("{11111111-2222-3333-4444-000000000001}");
// Only passed to installedProductRecord; no check here reads it.
const QString kUpgrade = QStringLiteral("{11111111-2222-3333-4444-0000000000AA}");

// Queries the machine-context source list of a product for its last-used source with room for 1024
// characters. The status goes to *result so callers can check it and the value together; on
// failure the returned value stays empty.
QString lastUsed(const QString& productCode, UINT* result)
{
    QString value;
    DWORD size = 1024;
    *result = MsiSourceListGetInfo(productCode, QString(), MSIINSTALLCONTEXT_MACHINE, MSICODE_PRODUCT,
                                   QLatin1String(INSTALLPROPERTY_LASTUSEDSOURCE), &value, &size);
    return value;
}

} // namespace

// Both helpers report a failed build as a non-fatal expectation with the builder's error text and
// still return the path, so the test fails at its next use of the file.
class WinMsiSourceAndDatabaseTest : public MachineRootTest
{
protected:
    QString buildPackage(const QString& name, const QString& productCode = kProduct)
    {
        testMsiPackage_t spec;
        spec.productCode = productCode;
        const QString path = workPath(name);
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildPackage(spec, path, &error)) << error.toStdString();
        return path;
    }
    QString buildPatch(const QString& name, const QStringList& targets)
    {
        testMsiPatch_t spec;
        spec.targetProductCodes = targets;
        const QString path = workPath(name);
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildPatch(spec, path, &error)) << error.toStdString();
        return path;
    }
};

TEST_F(WinMsiSourceAndDatabaseTest, SourcesAreAddedOnceAndTheLastUsedOneIsAnswered)
{
    UINT result = 0;
    EXPECT_EQ(ERROR_UNKNOWN_PRODUCT, MsiSourceListAddSource(kProduct, QString(), 0, QStringLiteral("/media/a/")));
    lastUsed(kProduct, &result);
    EXPECT_EQ(ERROR_UNKNOWN_PRODUCT, result);

    // lastUsedSource is set on the record directly; adding sources later does not change it.
    msiProduct_t product = installedProductRecord(kProduct, kUpgrade, QStringLiteral("1.0"), QStringLiteral("P"));
    product.lastUsedSource = QStringLiteral("/media/first/");
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product));
    EXPECT_EQ(ERROR_SUCCESS, MsiSourceListAddSource(kProduct.toLower(), QString(), 0, QStringLiteral("/cache/Setup/")));
    // Differs from the previous source only in the case of the path and the trailing slash, and is
    // treated as a duplicate: only the first spelling stays in the list.
    EXPECT_EQ(ERROR_SUCCESS, MsiSourceListAddSource(kProduct, QString(), 0, QStringLiteral("/CACHE/Setup")));
    ASSERT_TRUE(MsiTestControl::installedProduct(kProduct, &product));
    EXPECT_EQ(QStringList{QStringLiteral("/cache/Setup/")}, product.sources);

    EXPECT_EQ(QStringLiteral("/media/first/"), lastUsed(kProduct, &result));
    EXPECT_EQ(ERROR_SUCCESS, result);

    // The caller's room counts the terminating null.
    QString value;
    // Too small for the 13-character value plus its null.
    DWORD size = 5;
    EXPECT_EQ(ERROR_MORE_DATA, MsiSourceListGetInfo(kProduct, QString(), MSIINSTALLCONTEXT_MACHINE, MSICODE_PRODUCT,
                                                    QStringLiteral("LastUsedSource"), &value, &size));
    // "/media/first/" has 13 characters; the answer leaves out the null, so a retry needs size 14.
    EXPECT_EQ(DWORD(13), size); // "/media/first/"
    // size now holds 13 from the failed call; the property is refused because this product has no
    // such value recorded.
    EXPECT_EQ(ERROR_UNKNOWN_PROPERTY, MsiSourceListGetInfo(kProduct, QString(), MSIINSTALLCONTEXT_MACHINE,
                                                           MSICODE_PRODUCT, QStringLiteral("MediaPackagePath"),
                                                           &value, &size));
}

TEST_F(WinMsiSourceAndDatabaseTest, SourceListCallsRefuseWhatTheyDoNotKnow)
{
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        installedProductRecord(kProduct, kUpgrade, QStringLiteral("1.0"), QStringLiteral("P"))));
    QString value;
    DWORD size = 100;
    const QString property = QStringLiteral("LastUsedSource");
    // A non-empty user identifier is rejected; only an empty one is accepted here.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiSourceListAddSource(kProduct, QStringLiteral("user"), 0, QStringLiteral("/a/")));
    // Options other than 0 are rejected.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiSourceListAddSource(kProduct, QString(), 1, QStringLiteral("/a/")));
    // A product code not in braced GUID form is rejected before any lookup.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiSourceListAddSource(QStringLiteral("Product"), QString(), 0, QStringLiteral("/a/")));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiSourceListAddSource(kProduct, QString(), 0, QString()));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              MsiSourceListGetInfo(kProduct, QString(), 2, MSICODE_PRODUCT, property, &value, &size));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              MsiSourceListGetInfo(kProduct, QString(), MSIINSTALLCONTEXT_MACHINE, 1, property, &value, &size));
    // A product installed without a source list has no last-used source.
    EXPECT_EQ(ERROR_UNKNOWN_PROPERTY, MsiSourceListGetInfo(kProduct, QString(), MSIINSTALLCONTEXT_MACHINE,
                                                           MSICODE_PRODUCT, property, &value, &size));
}

TEST_F(WinMsiSourceAndDatabaseTest, ProductStates)
{
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        installedProductRecord(kProduct, kUpgrade, QStringLiteral("1.0"), QStringLiteral("P"))));
    EXPECT_EQ(INSTALLSTATE_DEFAULT, MsiQueryProductState(kProduct));
    EXPECT_EQ(INSTALLSTATE_DEFAULT, MsiQueryProductState(kProduct.toLower()));
    // Well-formed but not installed gives UNKNOWN, unlike malformed codes.
    EXPECT_EQ(INSTALLSTATE_UNKNOWN, MsiQueryProductState(QStringLiteral("{11111111-2222-3333-4444-000000000009}")));
    // Empty, one hex digit short, a non-hex character, and text that is no GUID at all.
    for (const QString& bad : {QString(), QStringLiteral("{11111111-2222-3333-4444-00000000000}"),
                               QStringLiteral("{x1111111-2222-3333-4444-000000000001}"), QStringLiteral("..")})
        EXPECT_EQ(INSTALLSTATE_INVALIDARG, MsiQueryProductState(bad)) << bad.toStdString();
}

TEST_F(WinMsiSourceAndDatabaseTest, ARealPackageIsReadThroughDatabaseHandles)
{
    const QString package = buildPackage(QStringLiteral("App.msi"));
    EXPECT_EQ(ERROR_SUCCESS, MsiVerifyPackage(package));

    MSIHANDLE database = 0;
    ASSERT_EQ(ERROR_SUCCESS, MsiOpenDatabase(package, MSIDBOPEN_READONLY, &database));
    MSIHANDLE view = 0;
    ASSERT_EQ(ERROR_SUCCESS,
              MsiDatabaseOpenView(database, QStringLiteral("SELECT * FROM Property WHERE Property.Property='ProductCode'"),
                                  &view));
    ASSERT_EQ(ERROR_SUCCESS, MsiViewExecute(view, 0));
    MSIHANDLE record = 0;
    ASSERT_EQ(ERROR_SUCCESS, MsiViewFetch(view, &record));
    DWORD size = 0;
    // With no buffer, size receives the length without the null: a braced GUID has 38 characters.
    EXPECT_EQ(ERROR_SUCCESS, MsiRecordGetString(record, 2, nullptr, &size));
    EXPECT_EQ(DWORD(38), size);
    QString value;
    // 38 leaves no room for the null, so ERROR_MORE_DATA; 39 fits.
    size = 38;
    EXPECT_EQ(ERROR_MORE_DATA, MsiRecordGetString(record, 2, &value, &size));
    size = 39;
    EXPECT_EQ(ERROR_SUCCESS, MsiRecordGetString(record, 2, &value, &size));
    EXPECT_EQ(kProduct, value);
    MSIHANDLE next = 0;
    // Only one row matches, so the second fetch finds nothing.
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, MsiViewFetch(view, &next));

    // A view keeps its database: closing in any order works, each once.
    EXPECT_EQ(ERROR_SUCCESS, MsiCloseHandle(database));
    EXPECT_EQ(ERROR_SUCCESS, MsiCloseHandle(record));
    EXPECT_EQ(ERROR_SUCCESS, MsiCloseHandle(view));
    // A handle closes once; afterwards it is unknown to every call.
    EXPECT_EQ(ERROR_INVALID_HANDLE, MsiCloseHandle(view));
    EXPECT_EQ(ERROR_INVALID_HANDLE, MsiViewExecute(view, 0));
}

TEST_F(WinMsiSourceAndDatabaseTest, WhatIsNoPackageIsRefused)
{
    // A file with the package extension but no database inside.
    QFile text(workPath(QStringLiteral("notes.msi")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    text.close();
    // A real database, but a patch rather than a package.
    const QString patch = buildPatch(QStringLiteral("fix.msp"), {kProduct});

    EXPECT_EQ(ERROR_INSTALL_PACKAGE_OPEN_FAILED, MsiVerifyPackage(workPath(QStringLiteral("missing.msi"))));
    EXPECT_EQ(ERROR_INSTALL_PACKAGE_OPEN_FAILED, MsiVerifyPackage(text.fileName()));
    // The patch opens but is refused as a package, unlike the two files that cannot be opened.
    EXPECT_EQ(ERROR_INSTALL_PACKAGE_INVALID, MsiVerifyPackage(patch));

    MSIHANDLE database = 0;
    EXPECT_EQ(ERROR_OPEN_FAILED, MsiOpenDatabase(text.fileName(), MSIDBOPEN_READONLY, &database));
    // A failed open leaves the handle 0.
    EXPECT_EQ(0u, database);
    // Open modes other than MSIDBOPEN_READONLY are rejected, though the same patch opens
    // read-only.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiOpenDatabase(patch, 1, &database));
    ASSERT_EQ(ERROR_SUCCESS, MsiOpenDatabase(patch, MSIDBOPEN_READONLY, &database));
    MSIHANDLE view = 0;
    EXPECT_EQ(ERROR_BAD_QUERY_SYNTAX, MsiDatabaseOpenView(database, QStringLiteral("SELECT FROM"), &view));
    // A handle value that was never issued is refused.
    EXPECT_EQ(ERROR_INVALID_HANDLE, MsiDatabaseOpenView(database + 1000, QStringLiteral("SELECT * FROM Property"), &view));
    EXPECT_EQ(ERROR_SUCCESS, MsiCloseHandle(database));
}

TEST_F(WinMsiSourceAndDatabaseTest, APatchAppliesOnlyToThePackagesItTargets)
{
    const QString package = buildPackage(QStringLiteral("App.msi"));
    const QString fits = buildPatch(QStringLiteral("fits.msp"),
                                    {QStringLiteral("{99999999-0000-0000-0000-000000000000}"), kProduct.toLower()});
    const QString other = buildPatch(QStringLiteral("other.msp"), {QStringLiteral("{99999999-0000-0000-0000-000000000000}")});
    QFile broken(workPath(QStringLiteral("broken.msp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no patch");
    broken.close();

    // Entries: a patch for another product, a matching one, a file that is no patch, and the
    // matching patch again.
    MSIPATCHSEQUENCEINFO infos[4];
    infos[0].szPatchData = other;
    infos[1].szPatchData = fits;
    infos[2].szPatchData = broken.fileName();
    infos[3].szPatchData = fits;
    ASSERT_EQ(ERROR_SUCCESS, MsiDetermineApplicablePatches(package, 4, infos));
    // Not applicable: the call succeeds all the same.
    EXPECT_EQ(MSI_PATCH_NOT_APPLICABLE_ORDER, infos[0].dwOrder);
    EXPECT_EQ(ERROR_PATCH_TARGET_NOT_FOUND, infos[0].uStatus);
    // Applicable patches get orders in array order: entry 1 gets 0 and entry 3 gets 1, while the
    // entries in between are marked not applicable.
    EXPECT_EQ(0u, infos[1].dwOrder);
    EXPECT_EQ(ERROR_SUCCESS, infos[1].uStatus);
    EXPECT_EQ(MSI_PATCH_NOT_APPLICABLE_ORDER, infos[2].dwOrder);
    EXPECT_EQ(ERROR_PATCH_PACKAGE_OPEN_FAILED, infos[2].uStatus);
    EXPECT_EQ(1u, infos[3].dwOrder);

    // A package that cannot be opened fails the whole call rather than a single entry.
    EXPECT_EQ(ERROR_INSTALL_PACKAGE_OPEN_FAILED,
              MsiDetermineApplicablePatches(workPath(QStringLiteral("missing.msi")), 1, infos));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiDetermineApplicablePatches(package, 0, infos));
    // Patch data given as XML is rejected; only file paths are accepted.
    infos[0].ePatchDataType = MSIPATCH_DATATYPE_XMLBLOB;
    EXPECT_EQ(ERROR_INVALID_PARAMETER, MsiDetermineApplicablePatches(package, 1, infos));
}
