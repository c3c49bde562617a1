#pragma once
// Test control of ExternalLink: records the links that would have left the
// program instead of handing them to the desktop. Only tests include this.

#include <QList>
#include <QUrl>

namespace ExternalLinkTestControl {

// From now on links are recorded (and count as opened) instead of opened.
void startRecording();
QList<QUrl> opened();
// Back to the desktop's handler.
void stopRecording();

} // namespace ExternalLinkTestControl
