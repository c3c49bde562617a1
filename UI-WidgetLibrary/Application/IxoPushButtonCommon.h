#pragma once
// What the library's push buttons share: the size hint of an optional graphic
// beside a text (or "XXXX" when there is nothing to measure), grown by the
// style, and activation by Return and Enter.

#include <QSize>
#include <QString>

class QKeyEvent;
class QPushButton;
class QStyleOptionButton;

namespace IxoPushButtonCommon {

// w and h hold the graphic's size (0 without one); text is what to measure.
QSize sizeFromContents(const QPushButton* button, const QStyleOptionButton& option, int w, int h,
                       const QString& text);

// Return and Enter click the button at once, default button or not; true
// when the key was taken.
bool clickOnEnterKey(QPushButton* button, const QKeyEvent* e);

} // namespace IxoPushButtonCommon
