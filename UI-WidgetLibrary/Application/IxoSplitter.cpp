/*
 * Gives every splitter handle a hover handle, created the first time the pointer enters it. A
 * CHoverHandle's moved signal is turned into a splitter move. Its geometry is recomputed from the
 * handle's corner whenever it shows or the handle moves. It hides on leave only when the pointer
 * has not gone onto the hover handle itself.
 */
#include "UI-WidgetLibrary/Application/IxoSplitter.h"

#include "UI-WidgetLibrary/Application/HoverHandle.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QCursor>
#include <QTimerEvent>

class CIxoSplitterPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    // Default role, which setStyleRole can replace and the com_brelt_qstyleRole property reads.
    QString styleRole = QStringLiteral("ixo.commonuilibrary.splitter");
};

CIxoSplitter::CIxoSplitter(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent), d(new CIxoSplitterPrivate(this))
{
}

CIxoSplitter::~CIxoSplitter()
{
    delete d;
    d = nullptr;
}

QString CIxoSplitter::styleRole() const
{
    return d->styleRole;
}

void CIxoSplitter::setStyleRole(const QString& role)
{
    d->styleRole = role;
}

// Called by QSplitter for each new handle, so every handle of this splitter is a
// CIxoSplitterHandle.
QSplitterHandle* CIxoSplitter::createHandle()
{
    return new CIxoSplitterHandle(orientation(), this);
}

CIxoSplitterHandle::CIxoSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

CIxoSplitterHandle::~CIxoSplitterHandle()
{
    // Stops the timer first, so no timer event arrives during destruction.
    m_timer.stop();
    // The hover handle lives on another parent: it must not outlive its handle.
    delete m_pHoverHandle.data();
}

QRect CIxoSplitterHandle::hoverRect(const QPoint& p) const
{
    // With a width w of 8 and p = (100, 0), a right-to-left layout gives x = 92, so the rectangle
    // reaches to the left of p.
    const int w = style()->pixelMetric(IxoStyle::PM_SplitterHandleWidth, nullptr, nullptr);
    const int x = layoutDirection() == Qt::RightToLeft ? p.x() - w : p.x();
    int h = height();
    // The main window's splitter loses the style's masked rows at the bottom.
    if (splitter()->property(IxoStyle::kStyleRoleProperty).toString()
        == QLatin1String("ixo.commonuilibrary.window.main.splitter"))
        h -= style()->pixelMetric(IxoStyle::PM_SplitterMaskedRows, nullptr, nullptr);
    return QRect(x, p.y(), w, h);
}

QPoint CIxoSplitterHandle::cornerInHoverParent() const
{
    QWidget* hoverParent = m_pHoverHandle ? m_pHoverHandle->parentWidget() : nullptr;
    // Falls back to (0, 0) while there is no hover handle or it has no parent.
    return hoverParent ? mapTo(hoverParent, QPoint(0, 0)) : QPoint(0, 0);
}

void CIxoSplitterHandle::showHoverHandle()
{
    // Created lazily and connected just once, so a move is never delivered twice.
    if (!m_pHoverHandle) {
        m_pHoverHandle = new CHoverHandle(orientation(), this);
        connect(m_pHoverHandle.data(), &CHoverHandle::moved, this, &CIxoSplitterHandle::onHandleMove);
    }
    m_pHoverHandle->setGeometry(hoverRect(cornerInHoverParent()));
    m_pHoverHandle->show();
}

void CIxoSplitterHandle::enterEvent(QEvent* e)
{
    showHoverHandle();
    QSplitterHandle::enterEvent(e);
}

void CIxoSplitterHandle::leaveEvent(QEvent* e)
{
    // Moving from the handle onto the wider hover handle raises a leave event, and that case must
    // keep it visible.
    if (m_pHoverHandle && !m_pHoverHandle->rect().contains(m_pHoverHandle->mapFromGlobal(QCursor::pos())))
        m_pHoverHandle->hide();
    QSplitterHandle::leaveEvent(e);
}

void CIxoSplitterHandle::moveEvent(QMoveEvent* e)
{
    QSplitterHandle::moveEvent(e);
    // Keeps the hover handle on the handle after the splitter lays out again.
    if (m_pHoverHandle)
        m_pHoverHandle->setGeometry(hoverRect(cornerInHoverParent()));
}

void CIxoSplitterHandle::timerEvent(QTimerEvent* e)
{
    // Timers other than m_timer belong to QSplitterHandle.
    if (e->timerId() != m_timer.timerId()) {
        QSplitterHandle::timerEvent(e);
        return;
    }
    m_timer.stop();
    showHoverHandle();
}

void CIxoSplitterHandle::onHandleMove(int movement)
{
    // Movement is relative to the handle's own x plus its left margin, and closestLegalPosition
    // clamps the result to a position the splitter allows.
    moveSplitter(closestLegalPosition(x() + contentsMargins().left() + movement));
}
