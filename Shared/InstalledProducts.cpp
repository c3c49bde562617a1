#include "Shared/InstalledProducts.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"

namespace {

// The buffers Windows Installer fills: a product code with its null, and
// a product fact.
constexpr DWORD kProductCodeChars = 39;
constexpr DWORD kProductInfoChars = 260;

bool queryProductInfo(const QString& productCode, const QString& property, QString* value)
{
    DWORD size = kProductInfoChars;
    QString text;
    UINT result = WinMsi::MsiGetProductInfo(productCode, property, &text, &size);
    // A longer value: the answer gave its length, ask again with room for
    // it and its null. It may have grown meanwhile, so a few rounds.
    for (int round = 0; result == ERROR_MORE_DATA && round < 3; ++round) {
        size += 1;
        result = WinMsi::MsiGetProductInfo(productCode, property, &text, &size);
    }
    if (result != ERROR_SUCCESS)
        return false;
    *value = text;
    return true;
}

} // namespace

namespace InstalledProducts {

// The trace keeps the package handler's name: the log reads the same
// whichever layer asks.
bool query(const QString& upgradeCode, QVector<installedProductInfo_t>& products)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetInstalledProduct()");
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::GetInstalledProduct(strUpgradeCode: %1)"),
                           upgradeCode);
    InstallerTrace::start(method);
    int count = 0;
    if (products.isEmpty() && !upgradeCode.isEmpty()) {
        // One pass into a growing list: a product installed meanwhile
        // cannot outgrow what was counted.
        for (DWORD index = 0;; ++index) {
            QString productCode;
            if (WinMsi::MsiEnumRelatedProducts(upgradeCode, 0, index, &productCode) != ERROR_SUCCESS)
                break;
            installedProductInfo_t info;
            info.productCode = productCode.left(int(kProductCodeChars) - 1);
            queryProductInfo(productCode, QStringLiteral("VersionString"), &info.version);
            const bool named = queryProductInfo(productCode, QStringLiteral("InstalledProductName"),
                                                &info.productName);
            products.append(info);
            ++count;
            if (!named)
                break;
        }
    }
    InstallerTrace::end(method, count);
    return count > 0;
}

} // namespace InstalledProducts
