// The read-only product queries of the Windows Installer stand-in.

#include "Platform/MsiProductDatabase.h"
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isBracedGuid(const QString& text)
{
    static const QRegularExpression guid(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    return guid.match(text).hasMatch();
}

} // namespace

namespace WinMsi {

UINT MsiEnumRelatedProducts(const QString& upgradeCode, DWORD reserved, DWORD productIndex, QString* productCode)
{
    if (reserved != 0 || !productCode || !isBracedGuid(upgradeCode))
        return ERROR_INVALID_PARAMETER;
    DWORD index = 0;
    // products() is ordered by product code.
    for (const msiProduct_t& product : MsiProductDatabase::products()) {
        if (product.upgradeCode.compare(upgradeCode, Qt::CaseInsensitive) != 0)
            continue;
        if (index++ == productIndex) {
            *productCode = product.productCode;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_NO_MORE_ITEMS;
}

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
    const DWORD length = static_cast<DWORD>(it.value().size());
    if (!valueSize)
        return ERROR_SUCCESS;
    const DWORD capacity = *valueSize;
    *valueSize = length;
    if (!value)
        return ERROR_SUCCESS;
    if (length >= capacity)
        return ERROR_MORE_DATA;
    *value = it.value();
    return ERROR_SUCCESS;
}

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
    if (!pathSize)
        return state;
    const DWORD capacity = *pathSize;
    *pathSize = DWORD(keyPath.size());
    if (!path)
        return state;
    if (DWORD(keyPath.size()) >= capacity)
        return INSTALLSTATE_MOREDATA;
    *path = keyPath;
    return state;
}

} // namespace WinMsi

namespace MsiTestControl {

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
        return products.remove(MsiProductDatabase::key(productCode)) > 0;
    });
}

} // namespace MsiTestControl
