#pragma once
// The files an installed product puts on the machine. The stand-in has no
// file data to unpack: each file of a package's File table is written at its
// place as a short text that names it, so that programs looking for a
// product's files (a component's key path) find them.

#include "Platform/MsiPackageReader.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace MsiInstalledFiles {

// Writes every file of the package at its place (folders as the call's
// properties resolve them). Only places below the machine root are
// written; others are passed over. False, with the files written so far
// removed again, when one of them could not be written.
bool write(const msiPackage_t& package, const QMap<QString, QString>& properties, QString* failedPath);

// Removes the package's files that write() put there, but those of keep;
// folders stay.
void remove(const msiPackage_t& package, const QMap<QString, QString>& properties,
            const QStringList& keep = QStringList());

} // namespace MsiInstalledFiles
