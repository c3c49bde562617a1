#pragma once
// An MSI error or warning that the package handler's worker hands to the
// user interface. The UI writes result, then sets hEvent; it never frees the
// record nor closes the event. The worker waits for the event for a while
// and then goes on by itself; a record whose answer came too late stays
// allocated, so the late answer is harmless.

#include "Platform/WinTypes.h"

#include <QMetaType>
#include <QString>

struct errorInfo_t {
    // From the text's "1: ID<digits>" prefix; -1 without one (the UI shows
    // the text unchanged); 112 for an out-of-disk-space message.
    qint32 msgId = -1;
    QString msgText;  // the text after the id prefix
    HANDLE hEvent = nullptr; // auto-reset, set by the UI once result is written
    quint32 style = 0; // MB_* button, icon and default-button bits
    qint32 result = 0; // the UI's answer (0, IDOK, IDCANCEL, ...)
};

Q_DECLARE_METATYPE(errorInfo_t*)
