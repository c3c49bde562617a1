#pragma once
// What the library's buttons share: the size hint of an optional graphic
// beside a text (or "XXXX" when there is nothing to measure), grown by the
// style, activation by Return and Enter, and where a menu pops up so that it
// stands centred on its button.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStyle>

class QAbstractButton;
class QKeyEvent;
class QMenu;
class QStyleOption;
class QWidget;

namespace IxoPushButtonCommon {

// w and h hold the graphic's size (0 without one); text is what to measure.
QSize sizeFromContents(const QAbstractButton* button, const QStyleOption& option, int w, int h,
                       const QString& text, QStyle::ContentsType type = QStyle::CT_PushButton);

// The gradient buttons' size: the button's icon at iconSize and the style's
// icon-to-text spacing beside its text (or "XXXX" with neither).
QSize iconBesideTextSize(const QAbstractButton* button, const QStyleOption& option, const QSize& iconSize,
                         QStyle::ContentsType type);

// Return and Enter click the button at once, default button or not; true
// when the key was taken.
bool clickOnEnterKey(QAbstractButton* button, const QKeyEvent* e);

// The global top-left corner at which the menu's size hint stands centred
// on the widget's centre point.
QPoint menuPositionCentredOn(const QWidget* widget, const QMenu* menu);

} // namespace IxoPushButtonCommon
