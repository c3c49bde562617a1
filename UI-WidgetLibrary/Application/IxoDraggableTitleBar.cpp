/*
 * Makes a frameless window's caption strip. The style draws it as a title bar, a state machine
 * fades a grey overlay in on mouse enter and out on leave by animating background_opacity, and a
 * left press drags the parent window through CIxoWindowDrag. The machine is built in the
 * constructor but started only at the first Show, and the destructor stops it before deleting it.
 * The pressed flag is set on a left press and cleared on release or when the drag reports the
 * button up; while set, it draws the overlay at full strength.
 */
#include "UI-WidgetLibrary/Application/IxoDraggableTitleBar.h"

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"
#include "UI-WidgetLibrary/Application/IxoWindowDrag.h"

#include <QEvent>
#include <QEventTransition>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QState>
#include <QStateMachine>
#include <QStyle>
#include <QStyleOptionTitleBar>

class CIxoDraggableTitleBarPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    CIxoWindowDrag drag;
    bool pressed = false;
};

namespace {

constexpr int kHoverFadeMs = 500;
const QColor kOverlayGrey(238, 238, 238);

QEventTransition* fadeTransition(QWidget* widget, QEvent::Type type, QState* from, QState* to, float start,
                                 float end)
{
    // The animation belongs to the transition, and the from state takes the transition on
    // addTransition, so both die with the machine.
    auto* transition = new QEventTransition(widget, type);
    transition->setTargetState(to);
    auto* animation = new QPropertyAnimation(widget, "background_opacity", transition);
    animation->setDuration(kHoverFadeMs);
    animation->setStartValue(start);
    animation->setEndValue(end);
    transition->addAnimation(animation);
    from->addTransition(transition);
    return transition;
}

} // namespace

CIxoDraggableTitleBar::CIxoDraggableTitleBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    d = new CIxoDraggableTitleBarPrivate(this);
    fitHeightToStyle();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking);

    // Created without a parent, so the destructor deletes it.
    m_pStateMachine = new QStateMachine;
    m_pHoveredState = new QState(m_pStateMachine);
    // Each state assigns the final opacity, and the transitions animate to the same values over
    // 500 ms.
    m_pHoveredState->assignProperty(this, "background_opacity", 1.0f);
    m_pNormalState = new QState(m_pStateMachine);
    m_pNormalState->assignProperty(this, "background_opacity", 0.0f);
    fadeTransition(this, QEvent::Enter, m_pNormalState, m_pHoveredState, 0.0f, 1.0f);
    fadeTransition(this, QEvent::Leave, m_pHoveredState, m_pNormalState, 1.0f, 0.0f);
    m_pStateMachine->setInitialState(m_pNormalState);
}

CIxoDraggableTitleBar::~CIxoDraggableTitleBar()
{
    // The transitions' animations point at this widget: stop before it goes.
    m_pStateMachine->stop();
    delete m_pStateMachine;
    m_pStateMachine = nullptr;
    delete d;
    d = nullptr;
}

void CIxoDraggableTitleBar::setBackgroundOpacity(float opacity)
{
    m_backgroundOpacity = opacity;
    emit backgroundOpacityChanged();
    repaint();
}

bool CIxoDraggableTitleBar::isPressed() const { return d->pressed; }

QString CIxoDraggableTitleBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.mainWindow.titleBar");
}

void CIxoDraggableTitleBar::fitHeightToStyle()
{
    setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
}

bool CIxoDraggableTitleBar::event(QEvent* event)
{
    // Starts the machine only once; later shows leave it running.
    if (event->type() == QEvent::Show && !m_pStateMachine->isRunning())
        m_pStateMachine->start();
    else if (event->type() == QEvent::StyleChange)
        fitHeightToStyle();
    return QWidget::event(event);
}

void CIxoDraggableTitleBar::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are dropped here and not passed on to QWidget.
    if (event->button() != Qt::LeftButton)
        return;
    // Moves the parent widget, starting from the press point in global coordinates.
    d->drag.start(parentWidget(), event->globalPos());
    d->pressed = true;
    update();
}

void CIxoDraggableTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The drag reports ButtonUp when a move arrives without the left button, for example after a
    // release elsewhere, and pressed is cleared then.
    if (d->drag.follow(parentWidget(), event) == CIxoWindowDrag::ButtonUp && d->pressed) {
        d->pressed = false;
        update();
    }
}

void CIxoDraggableTitleBar::mouseReleaseEvent(QMouseEvent*)
{
    // A release of any button ends the drag.
    d->drag.end();
    d->pressed = false;
    update();
}

void CIxoDraggableTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode clears the widget to transparent, since no system background is painted under
    // it; SourceOver then lets the style blend.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QStyleOptionTitleBar option;
    option.initFrom(this);
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);

    const float opacity = d->pressed ? 1.0f : m_backgroundOpacity;
    QColor overlay = kOverlayGrey;
    // Example: an opacity of 0.5 gives alpha int(127.5) = 127, and a press forces 255.
    overlay.setAlpha(int(255 * opacity));
    painter.fillRect(option.rect, overlay);
}
