/*
 * Shows a frameless tool-tip window that holds one CActionButton per action added to it and fades
 * it in and out. Installed as an event filter on another widget, it answers that widget's tool-tip
 * events by centring itself below the cursor with a three-second hide timer. actionEvent keeps the
 * map from action to button and the layout in step, and each change resizes the window through
 * fitWidthToButtons. The window hides on a press on itself, when its hide timer runs out, when the
 * watched widget is left or pressed away from the tip, and when any of its actions triggers.
 */
#include "IxoActionToolTip.h"

#include "IxoEffects.h"
#include "IxoStyleContract.h"
#include "IxoWidgetPrivate.h"

#include "Platform/WindowSystem/WinWindows.h"

#include <QAction>
#include <QActionEvent>
#include <QBasicTimer>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMap>
#include <QPainter>
#include <QStyleOption>
#include <QTimerEvent>

class CIxoActionToolTipPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoActionToolTipPrivate(QWidget* owner)
        : CIxoWidgetPrivate(owner)
        , m_pFade(new CWindowFadeEffect(owner))
    {
    }

    // Whether showAt fades the tip in rather than showing it at once.
    bool m_fadeIn = true;
    // Whether the timer and leaving the watched widget fade the tip out rather than hiding it at
    // once.
    bool m_fadeOut = true;
    CWindowFadeEffect* m_pFade;
    // The last timeout given to showAt, kept so that mouse moves can restart the hide timer with
    // the same length.
    int m_timeout = 0;
    QBasicTimer m_hideTimer;
    QHBoxLayout* m_pLayout = nullptr;
    // Each action's button, so that ActionChanged and ActionRemoved find the button of their
    // action.
    QMap<QAction*, QToolButton*> m_buttons;
};

CIxoActionToolTip::CIxoActionToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    d = new CIxoActionToolTipPrivate(this);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);

    d->m_pLayout = new QHBoxLayout;
    d->m_pLayout->setContentsMargins(15, 0, 15, 2);
    d->m_pLayout->setSpacing(15);
    setLayout(d->m_pLayout);

    const int height = style()->pixelMetric(IxoStyle::PM_ActionToolTipHeight, nullptr, this);
    const int width = style()->pixelMetric(IxoStyle::PM_ActionToolTipMinimumWidth, nullptr, this);
    // The fixed height applies only when the style gives a positive one; otherwise the layout
    // decides the height.
    if (height > 0) {
        setFixedHeight(height);
        resize(width, height);
    }
}

CIxoActionToolTip::~CIxoActionToolTip()
{
    delete d;
    d = nullptr;
}

QString CIxoActionToolTip::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.tooltip.action");
}

void CIxoActionToolTip::showAt(const QPoint& centre, int timeout)
{
    const QRect current = geometry();
    const QPoint currentCentre((current.left() + current.right()) / 2, (current.top() + current.bottom()) / 2);
    // A repeated tool-tip event at the same point leaves the tip and its hide timer as they are.
    if (isVisible() && currentCentre == centre)
        return;
    if (d->m_fadeIn)
        hide();
    // The style gives the buttons their font when they are polished: size
    // them with the font they will show.
    for (QToolButton* button : qAsConst(d->m_buttons))
        button->ensurePolished();
    fitWidthToButtons();
    // Without a fixed height from the style the row decides the height;
    // centre the size the tip will show with.
    if (minimumHeight() != maximumHeight())
        adjustSize();
    // For a 200 by 30 tip centred on (500, 330), QRect's centre of (99, 14) puts the top-left at
    // (401, 316).
    QRect placed(QPoint(0, 0), size());
    placed.moveCenter(centre);
    move(placed.topLeft());
    if (d->m_fadeIn) {
        d->m_pFade->setDirection(0);
        d->m_pFade->startFade(300);
    } else {
        show();
    }
    // A timeout of 0 starts no timer, so the tip stays until something else hides it.
    if (timeout != 0) {
        d->m_timeout = timeout;
        d->m_hideTimer.start(timeout, this);
    }
}

void CIxoActionToolTip::setFadeIn(bool fade)
{
    d->m_fadeIn = fade;
}

bool CIxoActionToolTip::fadeIn() const
{
    return d->m_fadeIn;
}

void CIxoActionToolTip::setFadeOut(bool fade)
{
    d->m_fadeOut = fade;
}

bool CIxoActionToolTip::fadeOut() const
{
    return d->m_fadeOut;
}

bool CIxoActionToolTip::isFading() const
{
    return d->m_pFade->isRunning();
}

void CIxoActionToolTip::hideAnimated()
{
    d->m_pFade->setDirection(1);
    d->m_pFade->startFade(300);
}

bool CIxoActionToolTip::event(QEvent* event)
{
    switch (event->type()) {
    // Any press on the tip closes it at once, with no fade.
    case QEvent::MouseButtonPress:
        hide();
        return true;
    case QEvent::FocusIn:
    // These events are consumed before QWidget handles them.
    case QEvent::WindowActivate:
        return true;
    case QEvent::MouseMove:
        // The mouse over the tip keeps it open.
        if (d->m_hideTimer.isActive())
            d->m_hideTimer.start(d->m_timeout, this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool CIxoActionToolTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        // The centre lies one tip height below the cursor, so a cursor at (500, 300) under a
        // 30-pixel tip gives a centre of (500, 330), and the tip starts below the cursor rather
        // than under it.
        showAt(QPoint(help->globalX(), help->globalY() + sizeHint().height()), 3000);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Leave: {
        // Leaving the widget towards the tip keeps it open.
        WinWindows::POINT cursor;
        const bool known = WinWindows::GetCursorPos(&cursor) != 0;
        // A cursor position that cannot be read counts as outside the tip.
        if (!known || !geometry().contains(QPoint(cursor.x, cursor.y))) {
            if (d->m_fadeOut)
                hideAnimated();
            else
                hide();
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CIxoActionToolTip::timerEvent(QTimerEvent* event)
{
    // Timers other than the hide timer go to QWidget.
    if (event->timerId() != d->m_hideTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    d->m_hideTimer.stop();
    if (d->m_fadeOut)
        hideAnimated();
    else
        hide();
}

void CIxoActionToolTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In Source mode the transparent fill replaces the old pixels of the translucent window
    // instead of blending over them, and the style then draws the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QStyleOption option;
    option.initFrom(this);
    painter.fillRect(option.rect, Qt::transparent);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CIxoActionToolTip::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        auto* button = new CActionButton(this);
        button->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.button.actiontooltip.label"));
        button->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.toolbutton.actiontooltip"));
        button->setDefaultAction(action);
        // A triggered action closes the tip; the connection is undone when the action is removed.
        connect(action, &QAction::triggered, this, &QWidget::hide);
        d->m_pLayout->addWidget(button);
        d->m_buttons.insert(action, button);
        // A hidden action keeps its button in the layout but out of sight, and fitWidthToButtons
        // leaves it out of the width.
        if (!action->isVisible())
            button->hide();
        break;
    }
    case QEvent::ActionChanged:
        if (QToolButton* button = d->m_buttons.value(action))
            button->setVisible(action->isVisible());
        break;
    case QEvent::ActionRemoved:
        if (QToolButton* button = d->m_buttons.take(action)) {
            d->m_pLayout->removeWidget(button);
            delete button;
        }
        disconnect(action, &QAction::triggered, this, &QWidget::hide);
        break;
    default:
        // Other action events skip the refit below.
        QWidget::actionEvent(event);
        return;
    }
    fitWidthToButtons();
}

void CIxoActionToolTip::fitWidthToButtons()
{
    const int minimum = style()->pixelMetric(IxoStyle::PM_ActionToolTipMinimumWidth, nullptr, this);
    int sum = 0;
    int visible = 0;
    int tallest = 0;
    for (auto it = d->m_buttons.cbegin(); it != d->m_buttons.cend(); ++it) {
        QToolButton* button = it.value();
        // Every button is fixed to its hint, hidden ones included, so they are ready to show when
        // their action becomes visible.
        button->setFixedSize(button->sizeHint());
        if (it.key()->isVisible()) {
            sum += button->sizeHint().width();
            tallest = qMax(tallest, button->sizeHint().height());
            ++visible;
        }
    }
    const QMargins margins = d->m_pLayout->contentsMargins();
    // With margins of 15 and 15, visible buttons 40 and 60 wide and a spacing of 15, the width is
    // 30 + 100 = 130 (if the minimum is lower), and then 145 with the one spacing added; the
    // spacing is added after the minimum is applied.
    int width = qMax(margins.left() + margins.right() + sum, minimum);
    // A spacing between each two buttons: with fewer the row would push its
    // last buttons over the tip's edge.
    if (visible > 1)
        width += (visible - 1) * d->m_pLayout->spacing();
    setFixedWidth(width);
    // The style's height, but never lower than the buttons.
    const int height = style()->pixelMetric(IxoStyle::PM_ActionToolTipHeight, nullptr, this);
    if (height > 0)
        setFixedHeight(qMax(height, margins.top() + margins.bottom() + tallest));
}

CActionButton::CActionButton(QWidget* parent)
    : QToolButton(parent)
{
}

QSize CActionButton::sizeHint() const
{
    const QString text = defaultAction() ? defaultAction()->iconText() : this->text();
    const QFontMetrics metrics = fontMetrics();
    // The text's own size, with no margin or frame, which sets the size of the button.
    QSize size = metrics.boundingRect(text).size();
    // The drawn text takes its advance, which may pass the ink's box by a
    // pixel: never cut the last letter.
    size.setWidth(qMax(size.width(), metrics.horizontalAdvance(text)));
    return size;
}

void CActionButton::mousePressEvent(QMouseEvent*)
{
    // The action triggers on the press, and the tip hides through the triggered connection.
    click();
}
