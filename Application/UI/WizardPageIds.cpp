/*
 * Turns a page id into its enum spelling for trace lines by indexing a table whose order follows
 * the enum. The range check keeps PAGE_NONE, and any id from PAGE_END up, out of the table.
 */
#include "Application/UI/WizardPageIds.h"

QString WizardPageIds::name(int id)
{
    static const char* const names[PAGE_END] = {
        "PAGE_LANGUAGE_SELECTION", "PAGE_WELCOME",   "PAGE_DOWNLOAD", "PAGE_SELECTION",  "PAGE_LICENSE",
        "PAGE_MAINTENANCE",        "PAGE_FOLDER_SELECTION", "PAGE_PACKAGE_SELECTION", "PAGE_PROGRESS",
        "PAGE_FINISHED",           "PAGE_RESTART",   "PAGE_COMPLETED", "PAGE_ERROR",
    };
    if (id < 0 || id >= PAGE_END)
        return QString();
    return QString::fromLatin1(names[id]);
}
