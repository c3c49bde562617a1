#pragma once
// Where the common message box remembers "do not show again" answers: the
// settings group and one bool key per check-box role. The keys are stored
// files' names: two of them keep their historic spelling "Supressed".

#include "CommonUtilities/Application/CommonUtilitiesGlobal.h"

#include <QString>

namespace MessageBoxSettingsKeys {

COMMONUTILITIES_EXPORT extern const QString kGroup;
COMMONUTILITIES_EXPORT extern const QString kDeleteItem;
COMMONUTILITIES_EXPORT extern const QString kDeleteItemGroup;
COMMONUTILITIES_EXPORT extern const QString kCopyingFromDeviceToPC;
COMMONUTILITIES_EXPORT extern const QString kRemoveItemFromGroup;
COMMONUTILITIES_EXPORT extern const QString kDeleteSelectedMaps;

} // namespace MessageBoxSettingsKeys
