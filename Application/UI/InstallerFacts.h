#pragma once
// Facts of the running installer that the user interface decides on, each
// behind one function that tests can answer in place of the system: the age
// of the installer's own file. (Links leave the program through
// ExternalLink.)

#include <QtGlobal>

#include <functional>

namespace InstallerFacts {

// Seconds since the installer's own file was last modified; -1 when the
// file cannot be read (then it counts as new).
qint64 installerFileAgeSeconds();
// Replaces the answer; an empty function restores the file's own age.
void setInstallerFileAge(std::function<qint64()> answer);

} // namespace InstallerFacts
