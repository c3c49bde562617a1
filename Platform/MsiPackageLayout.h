#pragma once
// Where a package's folders and components land on the stand-in machine:
// the Directory table resolved below the machine root's special folders,
// with the call's public properties (INSTALLDIR=...) taking precedence.

#include "Platform/MsiPackageReader.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace MsiPackageLayout {

// The folder of a Directory table key ("/" separators, no closing "/").
QString directoryPath(const msiPackage_t& package, const QString& directory, const QMap<QString, QString>& properties);

// Component code to key path: the file for a file key path, else the
// component's folder.
QMap<QString, QString> componentPaths(const msiPackage_t& package, const QMap<QString, QString>& properties);

// Every file of the File table at its place: its component's folder and
// its long name.
QStringList filePaths(const msiPackage_t& package, const QMap<QString, QString>& properties);

// The product's install location: the folder of INSTALLDIR (or of
// APPLICATIONFOLDER), empty when the package has neither.
QString installLocation(const msiPackage_t& package, const QMap<QString, QString>& properties);

} // namespace MsiPackageLayout
