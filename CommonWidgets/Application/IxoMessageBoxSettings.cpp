/*
 * Keeps each check-box role's "do not show again" answer as a bool in the application's QSettings.
 * keyOf maps a role to its key, and the other two calls read or write that key inside the
 * message-box group. Every call opens its own QSettings object, so no state is held between calls,
 * and a role without a key is never written or read.
 */
#include "CommonWidgets/Application/IxoMessageBoxSettings.h"

#include "CommonUtilities/Application/CDebugInfo.h"
#include "CommonUtilities/Application/MessageBoxSettingsKeys.h"

#include <QSettings>

namespace IxoMessageBoxSettings {

QString keyOf(CIxoMessageBox::CheckBoxRole role)
{
    using namespace MessageBoxSettingsKeys;
    switch (role) {
    case CIxoMessageBox::NoCheckBox: return QString();
    case CIxoMessageBox::DeleteItem: return kDeleteItem;
    case CIxoMessageBox::DeleteItemGroup: return kDeleteItemGroup;
    case CIxoMessageBox::CopyingFromDeviceToPC: return kCopyingFromDeviceToPC;
    case CIxoMessageBox::RemoveItemFromGroup: return kRemoveItemFromGroup;
    case CIxoMessageBox::DeleteSelectedMaps: return kDeleteSelectedMaps;
    }
    // An enum value with no case, such as 5, stops debug builds here and gives an empty key in
    // release builds, so callers treat it as having no key.
    Q_ASSERT(false);
    return QString();
}

bool storeSuppressed(CIxoMessageBox::CheckBoxRole role, bool suppressed)
{
    const QString key = keyOf(role);
    if (key.isEmpty())
        return false;
    QSettings settings;
    settings.beginGroup(MessageBoxSettingsKeys::kGroup);
    settings.setValue(key, suppressed);
    settings.endGroup();
    // Syncing writes the value at once, so status() reports a write that failed now rather than
    // later.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    CDebugInfo::printDebug(CDebugInfo::commonUtilitiesPluginId(), CDebugInfo::DebugTypeError, __LINE__,
                           "IXO\\CommonWidgets\\Application\\IxoMessageBoxSettings",
                           QStringLiteral("The answer of %1 could not be stored in %2")
                               .arg(key, settings.fileName()),
                           "IxoMessageBoxSettings::storeSuppressed");
    return false;
}

bool isSuppressed(CIxoMessageBox::CheckBoxRole role)
{
    const QString key = keyOf(role);
    if (key.isEmpty())
        return false;
    QSettings settings;
    settings.beginGroup(MessageBoxSettingsKeys::kGroup);
    // Returns the false default when the key is missing; the group needs no endGroup because the
    // settings object ends with the call.
    return settings.value(key, false).toBool();
}

} // namespace IxoMessageBoxSettings
