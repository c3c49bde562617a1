/*
 * Builds a frameless pop-up whose zero-margin layout holds one content widget. It paints by
 * handing the background pixmap and its four border widths to the style's pop-up primitive. Hiding
 * records the window opacity and showing restores it, so a fade-out that ends at zero still comes
 * back at the opacity it started from. The toast subclass sets its own style role and paints its
 * own primitive.
 */
#include "IxoPopupWidget.h"

#include "IxoEffects.h"
#include "IxoStyleContract.h"
#include "IxoWidgetPrivate.h"

#include <QPainter>
#include <QVBoxLayout>

class CIxoPopupWidgetPrivate : public CIxoWidgetPrivate
{
public:
    // Runs inside the public constructor, after the frameless hint has been added to the window
    // flags.
    explicit CIxoPopupWidgetPrivate(QWidget* owner)
        : CIxoWidgetPrivate(owner)
    {
        // Only a window gets the see-through background and the pop-up
        // look; embedded as a child it stays an ordinary widget.
        if (owner->windowFlags() & Qt::Window) {
            owner->setAttribute(Qt::WA_TranslucentBackground);
            owner->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.popup.itemlist"));
        }
        auto* layout = new QVBoxLayout(owner);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pContent = new QWidget(owner);
        layout->addWidget(m_pContent);
        m_pFade = new CWindowFadeEffect(owner);
    }

    QWidget* m_pContent = nullptr;
    QPixmap m_background;
    CIxoPopupWidget::Borders m_borders;
    qreal m_opacity = 1.0;
    CWindowFadeEffect* m_pFade = nullptr;
};

CIxoPopupWidget::CIxoPopupWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint)
{
    d = new CIxoPopupWidgetPrivate(this);
}

CIxoPopupWidget::~CIxoPopupWidget()
{
    delete d;
    d = nullptr;
}

QWidget* CIxoPopupWidget::contentWidget() const
{
    return d->m_pContent;
}

void CIxoPopupWidget::setBackground(const QPixmap& image, int left, int top, int right, int bottom)
{
    d->m_background = image;
    // Stored only; the next paint uses the new image and borders.
    d->m_borders = Borders{left, top, right, bottom};
}

QPixmap CIxoPopupWidget::background() const
{
    return d->m_background;
}

CIxoPopupWidget::Borders CIxoPopupWidget::backgroundBorders() const
{
    return d->m_borders;
}

void CIxoPopupWidget::setVisible(bool visible)
{
    // Called from the base destructor path too, when d is already gone.
    if (d) {
        if (visible) {
            setWindowOpacity(d->m_opacity);
        } else {
            // A fade-out hides at opacity 0: that is no opacity to come back
            // with, the one before the fade is.
            if (windowOpacity() > 0.0)
                d->m_opacity = windowOpacity();
            // Example: hidden at 0.8, the saved value stays 0.8 even when a fade-out has since
            // brought the window to 0, and the next show returns to 0.8.
            setWindowOpacity(0.0);
            repaint();
        }
    }
    QWidget::setVisible(visible);
}

void CIxoPopupWidget::fadeIn()
{
    d->m_pFade->setDirection(0);
    d->m_pFade->startFade(300);
}

void CIxoPopupWidget::fadeOut()
{
    // Saved before the fade starts, since the fade drives the opacity down to zero.
    if (isVisible() && windowOpacity() > 0.0)
        d->m_opacity = windowOpacity();
    d->m_pFade->setDirection(1);
    d->m_pFade->startFade(300);
}

void CIxoPopupWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CIxoStyleOptionPopup option;
    option.initFrom(this);
    option.pixmap = d->m_background;
    option.left = d->m_borders.left;
    option.top = d->m_borders.top;
    option.right = d->m_borders.right;
    option.bottom = d->m_borders.bottom;
    style()->drawPrimitive(IxoStyle::PE_PopupWidget, &option, &painter, this);
}

CIxoToast::CIxoToast(QWidget* parent, Qt::WindowFlags flags)
    : CIxoPopupWidget(parent, flags)
{
    // Replaces the role the base set for windows, and sets a role for child toasts too.
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.popup.toast"));
}

CIxoToast::~CIxoToast() = default;

void CIxoToast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode writes the style's pixels, alpha included, over the translucent backing instead
    // of blending them with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(IxoStyle::PE_Toast, &option, &painter, this);
    painter.end();
}
