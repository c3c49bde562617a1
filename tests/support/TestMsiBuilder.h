#pragma once
// Builds real Windows Installer packages for tests and the demo: an .msi
// through wixl from a WiX source written from the parameters, and a patch
// database through msibuild (summary Template = target product codes,
// Revision Number = patch code, an MsiPatchMetadata table).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct testMsiFile_t {
    QString name;
    int size = 0;
};

struct testMsiPackage_t {
    QString productCode = QStringLiteral("{11111111-2222-3333-4444-000000000001}");
    QString upgradeCode = QStringLiteral("{11111111-2222-3333-4444-0000000000AA}");
    QString productName = QStringLiteral("Test Product");
    QString version = QStringLiteral("1.0.0");
    QString manufacturer = QStringLiteral("Brelt");
    int language = 1033;
    QString installFolder = QStringLiteral("TestProduct"); // below ProgramFilesFolder, as INSTALLDIR
    QList<testMsiFile_t> files{{QStringLiteral("app.txt"), 100}};
    // Extra rows of the Property table: stand-in properties among them.
    QMap<QString, QString> properties;
    // A major upgrade of older products of the same upgrade code;
    // schedule as WiX names it ("afterInstallValidate", "afterInstallInitialize").
    bool majorUpgrade = false;
    QString majorUpgradeSchedule = QStringLiteral("afterInstallValidate");
};

struct testMsiPatch_t {
    QString patchCode = QStringLiteral("{11111111-2222-3333-4444-0000000000FF}");
    QStringList targetProductCodes;
    QString displayName = QStringLiteral("Test Patch");
    // Extra rows of MsiPatchMetadata: STANDIN_PRODUCTVERSION and the
    // stand-in properties (no single quotes in names or values).
    QMap<QString, QString> metadata;
};

namespace TestMsiBuilder {

// Writes the package to outputPath; false with *error on failure.
bool buildPackage(const testMsiPackage_t& package, const QString& outputPath, QString* error = nullptr);
bool buildPatch(const testMsiPatch_t& patch, const QString& outputPath, QString* error = nullptr);
// Compiles a WiX source as it stands; its file sources are relative to its folder.
bool buildFromSource(const QString& wxsPath, const QString& outputPath, QString* error = nullptr);
// A source of tests/fixtures/msi/.
QString fixtureSource(const QString& name);

// The WiX source that buildPackage compiles; file sources are named
// relative to sourceFolder (as they stand when it is empty).
QString wixSource(const testMsiPackage_t& package, const QString& sourceFolder);

} // namespace TestMsiBuilder
