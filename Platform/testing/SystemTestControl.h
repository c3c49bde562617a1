#pragma once
// Test control of the system area. Only tests include this.

#include <QStringList>

namespace SystemTestControl {

// The libraries asked for since the last call, in order, each as its name,
// followed by " (system folder)" when only the system folder was searched.
QStringList takeLibraryLoads();

} // namespace SystemTestControl
