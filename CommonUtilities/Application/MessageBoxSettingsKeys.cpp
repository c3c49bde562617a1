/*
 * Defines the settings group and one key per check-box role under which the message box keeps its
 * do-not-show-again answers; a changed value no longer finds answers already stored under the old
 * one.
 */
#include "CommonUtilities/Application/MessageBoxSettingsKeys.h"

namespace MessageBoxSettingsKeys {

const QString kGroup = QStringLiteral("Common/CommonMessageBox");
const QString kDeleteItem = QStringLiteral("DeleteItemDialogSuppressed");
const QString kDeleteItemGroup = QStringLiteral("DeleteItemGroupDialogSuppressed");
const QString kCopyingFromDeviceToPC = QStringLiteral("CopyingFromDeviceToPCDialogSuppressed");
const QString kRemoveItemFromGroup = QStringLiteral("RemoveItemFromGroupDialogSupressed");
const QString kDeleteSelectedMaps = QStringLiteral("DeleteSelectedMapsDialogSupressed");

} // namespace MessageBoxSettingsKeys
