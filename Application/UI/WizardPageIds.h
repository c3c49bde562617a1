#pragma once
// The wizard's fixed page ids and their names in trace lines.

#include <QString>

namespace WizardPageIds {

enum : int {
    PAGE_NONE = -1,
    PAGE_LANGUAGE_SELECTION = 0,
    PAGE_WELCOME = 1,
    PAGE_DOWNLOAD = 2,
    PAGE_SELECTION = 3,
    PAGE_LICENSE = 4,
    PAGE_MAINTENANCE = 5,
    PAGE_FOLDER_SELECTION = 6,
    PAGE_PACKAGE_SELECTION = 7,
    PAGE_PROGRESS = 8,
    PAGE_FINISHED = 9,
    PAGE_RESTART = 10,
    PAGE_COMPLETED = 11,
    PAGE_ERROR = 12,
    // Navigation never looks at this id or beyond.
    PAGE_END = 13,
};

// The name of an id; empty outside 0 to 12.
QString name(int id);

} // namespace WizardPageIds
