#pragma once
// Test control of the file stand-in. Only tests include this.

#include <QString>

namespace FilesTestControl {

// Plays another program holding the file open without sharing: copying onto
// it and deleting it fail with ERROR_SHARING_VIOLATION until released.
void holdFile(const QString& path, bool held);
void releaseAllFiles();

} // namespace FilesTestControl
