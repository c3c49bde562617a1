#pragma once
// What a newcomer's machine root lacks before a run: a missing root, or one
// whose trust store holds no root, can only end in init error 20131.

#include <QString>

namespace MachineRootCheck {

// Empty when the machine root exists and trusts at least one root;
// otherwise what is missing and how to make a demo machine. Looks before
// anything of the machine is created.
QString problem();

} // namespace MachineRootCheck
