#pragma once
// The machine's product database of the Windows Installer stand-in:
// "msi/products.json" in the machine root, read and rewritten atomically
// under a lock file, so that every process of the machine sees the same
// products. A product keeps its facts under the names that Windows
// Installer's product queries use ("VersionString", "InstalledProductName",
// "InstallSource", "LocalPackage", ...), its components' key paths, its
// source list and its patches.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

struct msiAppliedPatch_t {
    QString patchCode;
    QString displayName;
    QString localPackage;
};

struct msiProduct_t {
    QString productCode;
    QString upgradeCode;
    QString packageCode;
    // "VersionString", "InstalledProductName", "Publisher", "Language",
    // "PackageName", "InstallSource", "LocalPackage", "InstallLocation",
    // "InstallDate", "AssignmentType".
    QMap<QString, QString> info;
    // Component code to key path (for a component run from source: its
    // path on the source).
    QMap<QString, QString> components;
    // Component code to its install state (WinMsi::INSTALLSTATE_*) where
    // that is not INSTALLSTATE_LOCAL.
    QMap<QString, int> componentStates;
    // Source list: the folders that hold the package; the last one used.
    QStringList sources;
    QString lastUsedSource;
    // Public properties the installing command line set.
    QMap<QString, QString> properties;
    QList<msiAppliedPatch_t> patches;

    QString value(const QString& name) const { return info.value(name); }
};

namespace MsiProductDatabase {

// Product codes are compared without regard to case.
QString key(const QString& productCode);

QList<msiProduct_t> products();
bool find(const QString& productCode, msiProduct_t* product);

using products_t = QMap<QString, msiProduct_t>; // by key()
// Runs change on the products under the machine-wide lock; when it answers
// true the products are written back atomically. False when the database
// could not be read or written, or change refused.
bool update(const std::function<bool(products_t&)>& change);

} // namespace MsiProductDatabase
