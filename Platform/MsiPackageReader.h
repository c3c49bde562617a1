#pragma once
// Reads what the Windows Installer stand-in needs from a real .msi or patch
// database (through libmsi): properties, files, components, directories,
// upgrade rows, launch conditions, the execute sequence and the summary
// information.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct msiPackageFile_t {
    QString key;
    QString component;
    QString name; // the long name
    quint64 size = 0;
};

struct msiPackageComponent_t {
    QString key;
    QString componentId;
    QString directory;
    QString keyPath;
};

struct msiPackageDirectory_t {
    QString key;
    QString parent;
    QString defaultDir;
};

struct msiUpgradeRow_t {
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    int attributes = 0;
    QString actionProperty;
};

struct msiLaunchCondition_t {
    QString condition;
    QString description;
};

struct msiSequenceAction_t {
    QString action;
    int sequence = 0;
};

struct msiPackage_t {
    // The Property table of a package; the MsiPatchMetadata table of a patch.
    QMap<QString, QString> properties;
    QList<msiPackageFile_t> files;
    QList<msiPackageComponent_t> components;
    QMap<QString, msiPackageDirectory_t> directories;
    QList<msiUpgradeRow_t> upgrades;
    QList<msiLaunchCondition_t> launchConditions;
    QList<msiSequenceAction_t> executeSequence; // by sequence number
    QMap<QString, QString> actionTexts;
    // Summary information: the package code, and for a patch the target
    // product codes (Template) and the patch code (Revision Number).
    QString summaryTemplate;
    QString summaryRevision;

    QString property(const QString& name) const { return properties.value(name); }
};

namespace MsiPackageReader {

enum readResult_t { ReadOk, ReadOpenFailed };

// Opens the database read-only and reads every table that is present;
// a missing table reads as empty.
readResult_t read(const QString& path, msiPackage_t* package);

// A patch's code: the start of its revision number (obsoleted codes
// follow); empty when it has none.
QString patchCode(const msiPackage_t& patch);
// The product codes a patch targets, from its summary Template.
QStringList patchTargets(const msiPackage_t& patch);

} // namespace MsiPackageReader
