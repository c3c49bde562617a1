#pragma once
// The message box's remembered "do not show again" answers: one bool per
// check-box role in the application's own settings (its organisation and
// name, native format), group "Common/CommonMessageBox".

#include "CommonWidgets/Application/IxoMessageBox.h"

namespace IxoMessageBoxSettings {

// The key of a role; empty for NoCheckBox and for values without a key.
QString keyOf(CIxoMessageBox::CheckBoxRole role);
// False when the role has no key or the settings could not be written (a
// trace line says why).
bool storeSuppressed(CIxoMessageBox::CheckBoxRole role, bool suppressed);
// False for a role without a key and when nothing is stored.
bool isSuppressed(CIxoMessageBox::CheckBoxRole role);

} // namespace IxoMessageBoxSettings
