#pragma once
// What the process and token stand-in keeps for this process, read by the
// restart stand-in.

#include <QString>

namespace SecurityState {

// Whether the privilege is enabled in this process's own token.
bool processPrivilegeEnabled(const QString& name);

} // namespace SecurityState
