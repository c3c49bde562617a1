#pragma once
// One product row of the selection page.

#include <QIcon>
#include <QString>

struct selectionItemInfo_t {
    QString installationId;
    QString name;
    QString description;
    QIcon icon;
    bool selected = false;
    bool selectable = false;
    // Not set by the controller.
    bool furtherFlag1 = false;
    bool furtherFlag2 = false;
    QString furtherText1;
    QString furtherText2;
    QString furtherText3;
};
