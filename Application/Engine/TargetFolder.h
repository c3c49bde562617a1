#pragma once
// The installation's target folder, as the command line or the
// configuration names it: where the packages go, so only a folder the
// machine can hold is taken.

#include <QString>
#include <QStringList>

namespace TargetFolder {

// The longest folder Windows creates: MAX_PATH less room for a file name.
constexpr int kMaxLength = 248;

// An absolute path of at most kMaxLength characters (once "." and ".." are
// resolved) on a drive of the machine, none of whose parts the payload's
// entry names would refuse (a device, a closing dot or blank, a stream).
// The command line's target must be one.
bool isUsable(const QString& folder);

// The configuration's target (folder, relative) in the Program Files folder
// (programFiles): the path, resolved, when it stays inside and is usable,
// else an empty text.
QString belowProgramFiles(const QString& programFiles, const QString& folder);

// The folders between root (itself left out) and path, path included, that
// do not exist: what making path creates, the deepest first.
QStringList missingBelow(const QString& root, const QString& path);

// Removes those of the folders that are empty, in the order given (the
// deepest first empties its parent); one that holds anything stays. The
// folders that were removed.
QStringList removeEmpty(const QStringList& folders);

} // namespace TargetFolder
