#pragma once
// One entry of an operation's list: a package, the unpacking of a
// package's files into the package cache, or a custom action.

#include "Application/Settings/CustomActionRecord.h"

#include <QString>

enum operationItemType_t : int {
    OPERATION_PKG = 0,
    OPERATION_UNPACK_PKG = 1,
    OPERATION_CUSTOM_ACTION = 2,
};

struct operationItem_t {
    int type = OPERATION_PKG;
    // PRODUCTCODE of the package; empty for add-on unpacks and custom actions.
    QString productCode;
    // INSTALLATIONID of an add-on package, else empty.
    QString installationId;
    // The action of a custom-action item, its program folder filled in.
    customActionInfo_t customAction;
};
