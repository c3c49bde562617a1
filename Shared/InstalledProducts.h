#pragma once
// The products Windows Installer lists for an upgrade code.

#include "Shared/InstalledProductInfo.h"

#include <QString>
#include <QVector>

namespace InstalledProducts {

// The installed products of the upgrade code, in the order Windows
// Installer lists them; products must be empty on entry (else false, and
// it is left alone). True when at least one was found.
bool query(const QString& upgradeCode, QVector<installedProductInfo_t>& products);

} // namespace InstalledProducts
