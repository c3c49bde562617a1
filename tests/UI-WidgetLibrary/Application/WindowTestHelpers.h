#pragma once
// Helpers of the window tests: a test style with caption icons whose colour
// tells the icon mode, mouse events with an explicit button state, and a
// catcher for the popup menu a widget runs modally.

#include "tests/support/widgets/RecordingTestStyle.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace WindowTest {

// Caption button icons of 24 x 18 in one colour per mode, a 30-pixel caption
// and a 16 x 16 window-menu picture.
class CCaptionTestStyle : public CRecordingTestStyle {
public:
    static constexpr int kTitleBarHeight = 30;
    static QSize buttonSize() { return QSize(24, 18); }
    static QColor modeColour(QIcon::Mode mode)
    {
        switch (mode) {
        case QIcon::Disabled: return QColor(220, 220, 220);
        case QIcon::Active: return QColor(40, 110, 220);
        case QIcon::Selected: return QColor(200, 40, 40);
        default: return QColor(110, 110, 110);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;

    // How often a caption button's icon was asked for.
    mutable int captionIconsAsked = 0;
};

// Installs a fresh caption test style as the application style; the
// fixture's tear-down replaces it.
CCaptionTestStyle* installCaptionStyle();

// The colour at a point of the widget's picture.
QColor colourAt(QWidget* widget, const QPoint& pos);

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons);
// At a fixed point of the screen, wherever the widget has moved meanwhile.
void sendMouseAt(QWidget* widget, QEvent::Type type, const QPoint& globalPos, Qt::MouseButton button,
                 Qt::MouseButtons buttons);
inline void dragToGlobal(QWidget* widget, const QPoint& globalPos)
{
    sendMouseAt(widget, QEvent::MouseMove, globalPos, Qt::NoButton, Qt::LeftButton);
}
inline void press(QWidget* widget, const QPoint& pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void dragTo(QWidget* widget, const QPoint& pos)
{
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
inline void hoverTo(QWidget* widget, const QPoint& pos)
{
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}
inline void release(QWidget* widget, const QPoint& pos)
{
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// What the popup menu that opened during an action looked like.
struct CaughtMenu {
    bool opened = false;
    QString className;
    QStringList texts; // separators as ""
    QList<bool> enabled;
    QPoint pos;
};

// Runs the action; the first popup menu that opens meanwhile is read,
// handed to `whileOpen` (pictures) and closed.
CaughtMenu catchMenu(const std::function<void()>& action,
                     const std::function<void(QMenu*)>& whileOpen = nullptr);

} // namespace WindowTest
