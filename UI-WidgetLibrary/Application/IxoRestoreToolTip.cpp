/*
 * Shows a tool-tip window holding a label and a close button, animated by a 500 ms QTimeLine over
 * frames 0 to 255. showAt() lays the row out, computes a resting point beside the given position
 * and runs the timeline forward. onMoved() slides and fades the window on each frame. The last
 * frame starts a two-second QBasicTimer, and its timeout in timerEvent() runs the timeline
 * backward until frame 0 closes or hides the tip.
 */
#include "IxoRestoreToolTip.h"

#include "IxoStyleContract.h"
#include "IxoWidgetPrivate.h"

#include <QBasicTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTimeLine>
#include <QTimerEvent>
#include <QToolButton>

namespace {
constexpr int kEndFrame = 255;
constexpr int kStartFrame = 0;
// The number of pixels the tip drifts over the whole timeline.
constexpr int kDrift = 40;
}

class CIxoRestoreToolTipPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoRestoreToolTipPrivate(CIxoRestoreToolTip* owner)
        : CIxoWidgetPrivate(owner)
    {
        m_pLabel = new QLabel(owner);
        m_pLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.tooltip.normal.label"));
        m_pCloseButton = new QToolButton(owner);
        m_pCloseButton->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.toolbutton.icononly"));

        auto* layout = new QHBoxLayout(owner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(m_pLabel);
        layout->addWidget(m_pCloseButton);

        QStyle* style = owner->style();
        m_pCloseButton->setIcon(style->standardIcon(IxoStyle::SP_CloseIcon, nullptr, m_pCloseButton));
        m_pCloseButton->setIconSize(style->standardPixmap(IxoStyle::SP_CloseIcon, nullptr, m_pCloseButton).size());
        // The close button closes the tip at any point of the animation; with WA_DeleteOnClose
        // set, that also deletes it.
        bool ok = QObject::connect(m_pCloseButton, &QToolButton::clicked, owner, &QWidget::close);
        Q_ASSERT_X(ok, "CIxoRestoreToolTipPrivate::CIxoRestoreToolTipPrivate", "connect() failed");

        m_pTimeLine = new QTimeLine(500, owner);
        m_pTimeLine->setFrameRange(kStartFrame, kEndFrame);
        ok = QObject::connect(m_pTimeLine, &QTimeLine::frameChanged, owner, &CIxoRestoreToolTip::onMoved);
        Q_ASSERT_X(ok, "CIxoRestoreToolTipPrivate::CIxoRestoreToolTipPrivate", "connect() failed");
        Q_UNUSED(ok);
    }

    QLabel* m_pLabel = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    QTimeLine* m_pTimeLine = nullptr;
    QBasicTimer m_stayTimer;
    int m_x = 0;
    int m_y = 0;
};

CIxoRestoreToolTip::CIxoRestoreToolTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    d = new CIxoRestoreToolTipPrivate(this);
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.restore"));
    // The window has no background of its own here; paintEvent() draws its shape through the
    // style.
    setAttribute(Qt::WA_TranslucentBackground);
}

CIxoRestoreToolTip::~CIxoRestoreToolTip()
{
    delete d;
    d = nullptr;
}

void CIxoRestoreToolTip::setText(const QString& text)
{
    d->m_pLabel->setText(text);
}

QLabel* CIxoRestoreToolTip::label() const
{
    return d->m_pLabel;
}

QToolButton* CIxoRestoreToolTip::closeButton() const
{
    return d->m_pCloseButton;
}

QTimeLine* CIxoRestoreToolTip::timeLine() const
{
    return d->m_pTimeLine;
}

void CIxoRestoreToolTip::showAt(const QPoint& position)
{
    ensurePolished();
    // The label's height is only known once the row is laid out.
    adjustSize();
    layout()->setGeometry(rect());
    const QMargins margins = layout()->contentsMargins();
    // Puts the middle of the label on the point's y.
    d->m_y = position.y() - margins.top() - d->m_pLabel->height() / 2;
    const bool rightToLeft = isRightToLeft();
    // In left-to-right layouts the tip starts just right of the point; in right-to-left layouts
    // its full hint width ends just left of the point.
    d->m_x = rightToLeft ? position.x() - sizeHint().width() - margins.right() : position.x() + margins.left();

    d->m_pTimeLine->setDirection(QTimeLine::Forward);
    const int range = kEndFrame - kStartFrame;
    // The window first sits 255 pixels out towards the start side at opacity 0, so nothing shows
    // until the first frame moves it.
    move(rightToLeft ? d->m_x + range : d->m_x - range, d->m_y);
    setWindowOpacity(0.0);
    show();
    d->m_pTimeLine->start();
}

CIxoRestoreToolTip* CIxoRestoreToolTip::showRestoreTip(const QString& text, const QPoint& position, QWidget* widget)
{
    auto* tip = new CIxoRestoreToolTip(widget);
    tip->setText(text);
    tip->setAttribute(Qt::WA_DeleteOnClose);
    // Without a widget, the position is taken as already global.
    tip->showAt(widget ? widget->mapToGlobal(position) : position);
    return tip;
}

void CIxoRestoreToolTip::onMoved(int frame)
{
    // At frame 0 the tip is at m_x and fully transparent; at frame 255 it is kDrift pixels further
    // along (to the left in left-to-right layouts). At frame 128, percent is 50, shift is 20 and
    // opacity is about 0.50.
    const int percent = frame * 100 / (kEndFrame - kStartFrame);
    const int shift = percent * kDrift / 100;
    move(isRightToLeft() ? d->m_x + shift : d->m_x - shift, d->m_y);
    setWindowOpacity(frame / 255.0);
    repaint();
    // QBasicTimer::start restarts a running timer, so repeated end frames still give a single
    // stay.
    if (frame == kEndFrame)
        d->m_stayTimer.start(2000, this);
    // A tip made by showRestoreTip() closes and so deletes itself; a tip built directly is only
    // hidden and can be shown again.
    if (frame == kStartFrame) {
        if (testAttribute(Qt::WA_DeleteOnClose))
            close();
        else
            hide();
    }
}

void CIxoRestoreToolTip::timerEvent(QTimerEvent* event)
{
    // Timers other than the stay timer go to the base class.
    if (event->timerId() != d->m_stayTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    d->m_stayTimer.stop();
    d->m_pTimeLine->setDirection(QTimeLine::Backward);
    d->m_pTimeLine->start();
}

void CIxoRestoreToolTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, &painter, this);
}
