#pragma once
// Test control of the machine root and profile. Only tests include this.

#include <QString>
#include <QVariant>

namespace MachineTestControl {

// Points the stand-in at another machine root for this process (empty: back
// to BRELT_MACHINE_ROOT or the default). Set it before starting threads.
void setRootOverride(const QString& path);

// Writes one profile value ("Section/Key") of the current machine root.
void setProfileValue(const QString& key, const QVariant& value);

// Removes one profile value so that its default applies again.
void clearProfileValue(const QString& key);

} // namespace MachineTestControl
