/*
 * Lays a fading widget over a splitter handle: CFadeEffect is given the address of m_dOpacity, and
 * paintEvent draws the style's hover-handle primitive at that opacity. While the widget is visible
 * it holds one application override cursor, which is taken in showEvent and given back on hide or
 * destruction. Press, move and release events together turn horizontal drags into moved(dx)
 * signals.
 */
#include "UI-WidgetLibrary/Application/HoverHandle.h"

#include "UI-WidgetLibrary/Application/IxoEffects.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitterHandle>
#include <QStyleOption>

namespace {

// A widget that is not a QSplitterHandle becomes its own parent here.
QWidget* hoverParentFor(QWidget* handle)
{
    auto* splitterHandle = qobject_cast<QSplitterHandle*>(handle);
    QWidget* splitter = splitterHandle ? splitterHandle->splitter() : nullptr;
    if (splitter && splitter->parentWidget())
        return splitter->parentWidget();
    return splitter ? splitter : handle;
}

} // namespace

CHoverHandle::CHoverHandle(Qt::Orientation /*orientation*/, QWidget* handle)
    : QWidget(hoverParentFor(handle)), m_pHandle(handle)
{
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.splitter.hoverhandle"));
    setMouseTracking(true);
    m_pFade = new CFadeEffect(this, &m_dOpacity);
    // QWidget::hide hides the widget at once, without the fade of the class's own hide.
    QWidget::hide();
}

CHoverHandle::~CHoverHandle()
{
    // Dying while shown must not leave the split cursor on the application.
    restoreCursor();
}

void CHoverHandle::show()
{
    m_pFade->setDirection(0);
    m_pFade->startFade(200);
}

void CHoverHandle::hide()
{
    // When the widget is already fully transparent it hides at once; a widget that is not visible
    // does not start a fade.
    if (m_dOpacity <= 0.0) {
        QWidget::hide();
        return;
    }
    if (isVisible()) {
        m_pFade->setDirection(1);
        m_pFade->startFade(200);
    }
}

void CHoverHandle::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setOpacity(m_dOpacity);
    style()->drawPrimitive(IxoStyle::PE_SplitterHoverHandle, &option, &painter, this);
}

void CHoverHandle::mousePressEvent(QMouseEvent* e)
{
    m_bPressed = true;
    m_lastGlobalPos = e->globalPos();
}

void CHoverHandle::mouseReleaseEvent(QMouseEvent* /*e*/)
{
    m_bPressed = false;
}

void CHoverHandle::mouseMoveEvent(QMouseEvent* e)
{
    // The last position is updated on every move, pressed or not, so dx is always measured from
    // the previous event.
    const int dx = e->globalPos().x() - m_lastGlobalPos.x();
    m_lastGlobalPos = e->globalPos();
    if (!m_bPressed)
        return;
    // Follow only while the pointer pulls the handle, so that it stays under it.
    const bool bRightHalf = e->pos().x() >= width() / 2;
    // Example: with the pointer in the right half, a move of 3 to the right emits moved(3), and a
    // move to the left emits nothing.
    if ((dx > 0 && bRightHalf) || (dx < 0 && !bRightHalf))
        emit moved(dx);
}

void CHoverHandle::leaveEvent(QEvent* e)
{
    hide();
    m_bPressed = false;
    QWidget::leaveEvent(e);
}

void CHoverHandle::showEvent(QShowEvent* e)
{
    raise();
    // The flag makes sure the cursor is pushed once only, because override cursors stack and each
    // push needs exactly one restore.
    if (!m_bOverrideCursorSet) {
        QApplication::setOverrideCursor(Qt::SplitHCursor);
        m_bOverrideCursorSet = true;
    }
    QWidget::showEvent(e);
}

void CHoverHandle::hideEvent(QHideEvent* e)
{
    lower();
    // The handle is repainted at once, since the hover handle no longer covers it.
    if (m_pHandle)
        m_pHandle->repaint();
    restoreCursor();
    m_bPressed = false;
    QWidget::hideEvent(e);
}

void CHoverHandle::restoreCursor()
{
    // Restores only the cursor pushed in showEvent, so a second call does nothing.
    if (!m_bOverrideCursorSet)
        return;
    QApplication::restoreOverrideCursor();
    m_bOverrideCursorSet = false;
}
