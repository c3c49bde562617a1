// The product queries of the Windows Installer stand-in: related
// products, product facts and states, source lists, patch applicability.

#include "Platform/MsiPackageReader.h"
#include "Platform/MsiProductDatabase.h"
#include "Platform/MsiProperties.h"
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// True only for a GUID in braces with 8-4-4-4-12 hex groups, in either case; the pattern is
// anchored at both ends, so surrounding spaces or text fail.
bool isBracedGuid(const QString& text)
{
    static const QRegularExpression guid(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return guid.match(text).hasMatch();
}

// A folder of a source list, compared as Windows compares paths.
QString sourceKey(const QString& folder)
{
    // Backslashes become slashes, a trailing slash is added and the case is lowered, so "C:\Src"
    // and "c:/src/" both give "c:/src/"; the key only detects duplicates and the stored folder
    // keeps its own spelling.
    QString key = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!key.endsWith(QLatin1Char('/')))
        key += QLatin1Char('/');
    return key.toLower();
}

} // namespace

namespace WinMsi {

// Only products whose upgrade code matches without regard to case are counted, and productIndex
// picks among those in products() order: with matches A and C among A, B, C, index 1 answers C and
// index 2 gives ERROR_NO_MORE_ITEMS.
UINT MsiEnumRelatedProducts(const QString& upgradeCode, DWORD reserved, DWORD productIndex, QString* productCode)
{
    if (reserved != 0 || !productCode || !isBracedGuid(upgradeCode))
        return ERROR_INVALID_PARAMETER;
    DWORD index = 0;
    // products() is ordered by product code.
    for (const msiProduct_t& product : MsiProductDatabase::products()) {
        if (product.upgradeCode.compare(upgradeCode, Qt::CaseInsensitive) != 0)
            continue;
        // The post-increment compares before counting, so index 0 answers the first matching
        // product.
        if (index++ == productIndex) {
            *productCode = product.productCode;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_NO_MORE_ITEMS;
}

// The property name is a case-sensitive key of info; a value buffer without a size is a parameter
// error, while a size without a buffer only asks for the length through answerText.
UINT MsiGetProductInfo(const QString& productCode, const QString& property, QString* value, DWORD* valueSize)
{
    if (productCode.isEmpty() || property.isEmpty() || (value && !valueSize))
        return ERROR_INVALID_PARAMETER;
    msiProduct_t product;
    if (!MsiProductDatabase::find(productCode, &product))
        return ERROR_UNKNOWN_PRODUCT;
    const auto it = product.info.constFind(property);
    if (it == product.info.constEnd())
        return ERROR_UNKNOWN_PROPERTY;
    return MsiProperties::answerText(it.value(), value, valueSize);
}

UINT MsiSourceListAddSource(const QString& productCode, const QString& userName, DWORD reserved,
                            const QString& source)
{
    // Only the per-machine source list is kept, so any user name is refused.
    if (productCode.isEmpty() || !userName.isEmpty() || reserved != 0 || source.isEmpty())
        return ERROR_INVALID_PARAMETER;
    if (!isBracedGuid(productCode))
        return ERROR_INVALID_PARAMETER;
    bool known = false;
    // A source already present under sourceKey() still answers true, so update rewrites the
    // database unchanged and the call succeeds.
    const bool written = MsiProductDatabase::update([&](MsiProductDatabase::products_t& products) {
        const auto it = products.find(MsiProductDatabase::key(productCode));
        // Answering false here leaves known false, which makes the result ERROR_UNKNOWN_PRODUCT
        // rather than the install failure a false from update would otherwise mean.
        if (it == products.end())
            return false;
        known = true;
        for (const QString& existing : it->sources)
            if (sourceKey(existing) == sourceKey(source))
                return true;
        it->sources.append(source);
        return true;
    });
    if (!known)
        return ERROR_UNKNOWN_PRODUCT;
    // Reached only for a known product, so a false from update here means the rewritten products
    // could not be written.
    return written ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

// Only the machine context and product codes are taken, and LastUsedSource is the only property
// answered; any other name, or a product with no recorded last source, gives
// ERROR_UNKNOWN_PROPERTY.
UINT MsiSourceListGetInfo(const QString& productCode, const QString& userSid, DWORD context, DWORD options,
                          const QString& property, QString* value, DWORD* valueSize)
{
    if (!isBracedGuid(productCode) || !userSid.isEmpty() || context != MSIINSTALLCONTEXT_MACHINE
        || options != MSICODE_PRODUCT || property.isEmpty() || (value && !valueSize))
        return ERROR_INVALID_PARAMETER;
    msiProduct_t product;
    if (!MsiProductDatabase::find(productCode, &product))
        return ERROR_UNKNOWN_PRODUCT;
    if (property != QLatin1String(INSTALLPROPERTY_LASTUSEDSOURCE) || product.lastUsedSource.isEmpty())
        return ERROR_UNKNOWN_PROPERTY;
    return MsiProperties::answerText(product.lastUsedSource, value, valueSize);
}

INSTALLSTATE MsiQueryProductState(const QString& productCode)
{
    if (!isBracedGuid(productCode))
        return INSTALLSTATE_INVALIDARG;
    // Any product in the database counts as fully installed; its component states are not looked
    // at.
    return MsiProductDatabase::find(productCode, nullptr) ? INSTALLSTATE_DEFAULT : INSTALLSTATE_UNKNOWN;
}

// Every entry is checked before any package is read, so one bad entry leaves all entries
// untouched. Orders go to applicable patches in input order: of three patches where the second
// targets another product, the first gets 0, the second MSI_PATCH_NOT_APPLICABLE_ORDER with
// ERROR_PATCH_TARGET_NOT_FOUND, the third 1. Per-patch failures go in uStatus while the call
// returns ERROR_SUCCESS.
UINT MsiDetermineApplicablePatches(const QString& productPackagePath, DWORD patchCount,
                                   MSIPATCHSEQUENCEINFO* patchInfo)
{
    if (productPackagePath.isEmpty() || patchCount == 0 || !patchInfo)
        return ERROR_INVALID_PARAMETER;
    for (DWORD i = 0; i < patchCount; ++i)
        if (patchInfo[i].ePatchDataType != MSIPATCH_DATATYPE_PATCHFILE || patchInfo[i].szPatchData.isEmpty())
            return ERROR_INVALID_PARAMETER;
    msiPackage_t package;
    if (MsiPackageReader::read(productPackagePath, &package) != MsiPackageReader::ReadOk)
        return ERROR_INSTALL_PACKAGE_OPEN_FAILED;
    const QString productCode = package.property(QStringLiteral("ProductCode"));
    if (productCode.isEmpty())
        return ERROR_INSTALL_PACKAGE_INVALID;
    DWORD order = 0;
    for (DWORD i = 0; i < patchCount; ++i) {
        MSIPATCHSEQUENCEINFO& info = patchInfo[i];
        // Set first so that every continue below leaves the entry marked not applicable.
        info.dwOrder = MSI_PATCH_NOT_APPLICABLE_ORDER;
        msiPackage_t patch;
        if (MsiPackageReader::read(info.szPatchData, &patch) != MsiPackageReader::ReadOk) {
            info.uStatus = ERROR_PATCH_PACKAGE_OPEN_FAILED;
            continue;
        }
        const QStringList targets = MsiPackageReader::patchTargets(patch);
        if (MsiPackageReader::patchCode(patch).isEmpty() || targets.isEmpty()) {
            info.uStatus = ERROR_PATCH_PACKAGE_INVALID;
            continue;
        }
        if (!targets.contains(productCode, Qt::CaseInsensitive)) {
            info.uStatus = ERROR_PATCH_TARGET_NOT_FOUND;
            continue;
        }
        info.dwOrder = order++;
        info.uStatus = ERROR_SUCCESS;
    }
    return ERROR_SUCCESS;
}

// The component code is matched without regard to case, and its state is local unless
// componentStates holds an entry; of several entries that match without regard to case, the last
// in map order wins. Only local and source states give a path; a buffer too small gives
// INSTALLSTATE_MOREDATA with *pathSize set to the needed length.
INSTALLSTATE MsiGetComponentPath(const QString& productCode, const QString& componentCode, QString* path,
                                 DWORD* pathSize)
{
    if (productCode.isEmpty() || componentCode.isEmpty() || (path && !pathSize))
        return INSTALLSTATE_INVALIDARG;
    msiProduct_t product;
    if (!MsiProductDatabase::find(productCode, &product))
        return INSTALLSTATE_UNKNOWN;
    const auto matches = [&](const QString& code) { return code.compare(componentCode, Qt::CaseInsensitive) == 0; };
    const auto component = std::find_if(product.components.keyBegin(), product.components.keyEnd(), matches);
    if (component == product.components.keyEnd())
        return INSTALLSTATE_UNKNOWN;
    INSTALLSTATE state = INSTALLSTATE_LOCAL;
    for (auto it = product.componentStates.cbegin(); it != product.componentStates.cend(); ++it) {
        if (matches(it.key()))
            state = it.value();
    }
    if (state != INSTALLSTATE_LOCAL && state != INSTALLSTATE_SOURCE)
        return state;
    const QString keyPath = product.components.value(*component);
    if (MsiProperties::answerText(keyPath, path, pathSize) == ERROR_MORE_DATA)
        return INSTALLSTATE_MOREDATA;
    return state;
}

} // namespace WinMsi

namespace MsiTestControl {

// Stored under key(), so a product whose code differs only in case replaces the existing entry.
bool addInstalledProduct(const msiProduct_t& product)
{
    if (product.productCode.isEmpty())
        return false;
    return MsiProductDatabase::update([&](MsiProductDatabase::products_t& products) {
        products.insert(MsiProductDatabase::key(product.productCode), product);
        return true;
    });
}

bool removeInstalledProduct(const QString& productCode)
{
    return MsiProductDatabase::update([&](MsiProductDatabase::products_t& products) {
        // False when nothing was removed, so update skips the write and the call answers false for
        // an unknown product.
        return products.remove(MsiProductDatabase::key(productCode)) > 0;
    });
}

} // namespace MsiTestControl
