/*
 * Implements the window-test helpers. CCaptionTestStyle overrides three style queries on top of
 * the recording style: a fixed caption height, caption icons painted in one colour per mode, and a
 * green window-menu picture; every other request goes to the base. The mouse helpers build a
 * QMouseEvent from either a local or a global point and send it at once. catchMenu polls for the
 * active popup while an action runs, copies what the menu shows and closes it so the action can
 * return.
 */
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"

#include <QAction>
#include <QPainter>

namespace WindowTest {

namespace {

// Fills a button-sized pixmap with the mode's colour and draws a white mark: a cross for close, a
// bottom line for minimise, a square and, for every other icon, two overlapping offset squares.
QPixmap glyphPixmap(QStyle::StandardPixmap icon, QIcon::Mode mode)
{
    QPixmap pixmap(CCaptionTestStyle::buttonSize());
    pixmap.fill(CCaptionTestStyle::modeColour(mode));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::white, 2));
    // A small mark in the middle tells the buttons apart in pictures; the
    // corners keep the mode colour.
    const QRect mark(8, 5, 8, 8);
    switch (icon) {
    case QStyle::SP_TitleBarCloseButton:
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
        break;
    case QStyle::SP_TitleBarMinButton: painter.drawLine(mark.bottomLeft(), mark.bottomRight()); break;
    case QStyle::SP_TitleBarMaxButton: painter.drawRect(mark); break;
    default: painter.drawRect(mark.adjusted(2, 0, 0, -2)); painter.drawRect(mark.adjusted(0, 2, -2, 0)); break;
    }
    return pixmap;
}

} // namespace

int CCaptionTestStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Only the caption height is changed; every other metric comes from the recording style.
    if (metric == PM_TitleBarHeight)
        return kTitleBarHeight;
    return CRecordingTestStyle::pixelMetric(metric, option, widget);
}

QIcon CCaptionTestStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_TitleBarCloseButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarMaxButton:
    case SP_TitleBarNormalButton: {
        // The counter is mutable because standardIcon is const.
        ++captionIconsAsked;
        QIcon result;
        // Each of the four modes gets its own pixmap in the Off state, so colourAt can tell which
        // mode a button drew.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled})
            result.addPixmap(glyphPixmap(icon, mode), mode, QIcon::Off);
        return result;
    }
    default: return CRecordingTestStyle::standardIcon(icon, option, widget);
    }
}

QPixmap CCaptionTestStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                          const QWidget* widget) const
{
    // The window-menu picture is a plain 16 x 16 green square; other pixmaps go to the base style.
    if (pixmap == SP_TitleBarMenuButton) {
        QPixmap picture(16, 16);
        picture.fill(QColor(40, 140, 60));
        return picture;
    }
    return CRecordingTestStyle::standardPixmap(pixmap, option, widget);
}

CCaptionTestStyle* installCaptionStyle()
{
    auto* style = new CCaptionTestStyle;
    // QApplication takes ownership of the style; the pointer is returned so tests can read
    // captionIconsAsked.
    QApplication::setStyle(style);
    return style;
}

QColor colourAt(QWidget* widget, const QPoint& pos)
{
    // The point is in widget coordinates; the whole widget is rendered for every call.
    return widget->grab().toImage().pixelColor(pos);
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The global position comes from the widget's current place, so local and global agree.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendMouseAt(QWidget* widget, QEvent::Type type, const QPoint& globalPos, Qt::MouseButton button,
                 Qt::MouseButtons buttons)
{
    // The reverse of sendMouse: the local point is worked out when the event is sent, so a widget
    // that moved during a drag still gets the same screen point.
    QMouseEvent event(type, widget->mapFromGlobal(globalPos), globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

CaughtMenu catchMenu(const std::function<void()>& action, const std::function<void(QMenu*)>& whileOpen)
{
    CaughtMenu caught;
    QTimer poll;
    // The timer only fires while the action spins an event loop, such as a menu's exec; an action
    // that returns without one leaves caught.opened false.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped first so no later tick catches the same menu again while whileOpen runs.
        poll.stop();
        caught.opened = true;
        caught.className = QString::fromLatin1(menu->metaObject()->className());
        caught.pos = menu->pos();
        for (QAction* a : menu->actions()) {
            // Separators become empty strings so texts and enabled keep one entry per action,
            // index for index.
            caught.texts << (a->isSeparator() ? QString() : a->text());
            caught.enabled << a->isEnabled();
        }
        if (whileOpen)
            whileOpen(menu);
        // Closing the menu ends its exec, which lets action() return.
        menu->close();
    });
    poll.start();
    // Gives up on a menu that never comes.
    QTimer::singleShot(2000, &poll, &QTimer::stop);
    action();
    return caught;
}

} // namespace WindowTest
