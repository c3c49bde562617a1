#pragma once
// A product record for the Windows Installer stand-in's product database,
// as an installation would leave it. A null version or name leaves that
// fact out.

#include "Platform/MsiProductDatabase.h"

inline msiProduct_t installedProductRecord(const QString& productCode, const QString& upgradeCode,
                                           const QString& version, const QString& name)
{
    msiProduct_t product;
    product.productCode = productCode;
    product.upgradeCode = upgradeCode;
    if (!version.isNull())
        product.info.insert(QStringLiteral("VersionString"), version);
    if (!name.isNull())
        product.info.insert(QStringLiteral("InstalledProductName"), name);
    return product;
}
