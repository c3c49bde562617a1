#pragma once
// One installed product related to an upgrade code.

#include <QString>

struct installedProductInfo_t {
    // "InstalledProductName"
    QString productName;
    // In braces.
    QString productCode;
    // "VersionString"
    QString version;
};
