/*
 * Turns the line edit's clear button into a busy indicator. The private object loads the style's
 * wait-animation frames once, and a timer started by setValidationOngoing advances the frame
 * index. The event filter then paints the current frame in place of the button's own look. The
 * error flag only changes how the style draws the frame, through paintFrame, and both setters
 * repaint at once.
 */
#include "UI-WidgetLibrary/Application/IxoValidatingLineEdit.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimerEvent>
#include <QToolButton>

namespace {

// Time between animation frames while a validation runs; the timer is started once with it and
// runs until validation ends.
const int kFrameIntervalMs = 83;

} // namespace

class CIxoValidatingLineEditPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoValidatingLineEditPrivate(CIxoValidatingLineEdit* owner) : CIxoWidgetPrivate(owner)
    {
        // The button shows progress here; it clears nothing.
        const bool ok = QObject::disconnect(owner->clearButton(), &QToolButton::clicked, owner, &QLineEdit::clear);
        Q_ASSERT_X(ok, "CIxoValidatingLineEditPrivate::CIxoValidatingLineEditPrivate", "connect() failed");
        Q_UNUSED(ok);
        QStyle* style = owner->style();
        // The style decides how many frames there are; with zero the list stays empty, no frame is
        // painted and the index stays 0.
        const int n = style->pixelMetric(IxoStyle::PM_WaitAnimationFrameCount, nullptr, nullptr);
        CAnimationStyleOption option;
        option.initFrom(owner);
        option.white = false;
        option.sizeIndex = 0;
        // Each frame is its own pixmap, asked of the style with its index in the option, so the
        // timer only has to step through the list.
        for (int i = 0; i < n; ++i) {
            option.frameIndex = i;
            frames.append(style->standardPixmap(IxoStyle::SP_WaitAnimationFrame, &option, owner));
        }
    }

    // Id of the frame timer, 0 while no validation runs; isValidationOngoing reads it.
    int timerId = 0;
    int frame = 0;
    bool errorState = false;
    QList<QPixmap> frames;
};

CIxoValidatingLineEdit::CIxoValidatingLineEdit(QWidget* parent) : CIxoLineEditV2(parent)
{
    d = new CIxoValidatingLineEditPrivate(this);
    setIconAutoHide(false);
    // Without frames the inherited icon is left as it is.
    if (!d->frames.isEmpty())
        setIcon(QIcon(d->frames.first()));
    // Hidden until a validation starts; setValidationOngoing shows and hides it.
    clearButton()->hide();
}

CIxoValidatingLineEdit::~CIxoValidatingLineEdit()
{
    // A running timer is stopped before the private object goes, since timerEvent reads it.
    if (d->timerId)
        killTimer(d->timerId);
    delete d;
    d = nullptr;
}

bool CIxoValidatingLineEdit::isValidationOngoing() const
{
    return d->timerId != 0;
}

bool CIxoValidatingLineEdit::errorState() const
{
    return d->errorState;
}

int CIxoValidatingLineEdit::currentFrame() const
{
    return d->frame;
}

int CIxoValidatingLineEdit::frameCount() const
{
    return d->frames.size();
}

void CIxoValidatingLineEdit::setValidationOngoing(bool bOn)
{
    // Starting twice keeps the one timer; stopping when none runs returns before touching the
    // button, so that call repaints nothing.
    if (bOn) {
        if (!d->timerId)
            d->timerId = startTimer(kFrameIntervalMs);
    } else {
        if (!d->timerId)
            return;
        killTimer(d->timerId);
        d->timerId = 0;
    }
    clearButton()->setVisible(bOn);
    repaint();
}

void CIxoValidatingLineEdit::setErrorState(bool bOn)
{
    d->errorState = bOn;
    repaint();
}

void CIxoValidatingLineEdit::timerEvent(QTimerEvent* e)
{
    // Timers of the base class pass through, as do events that arrive after the destructor has
    // cleared d.
    if (!d || e->timerId() != d->timerId) {
        CIxoLineEditV2::timerEvent(e);
        return;
    }
    // Wraps around: with 12 frames, index 11 steps to 0.
    d->frame = d->frames.isEmpty() ? 0 : (d->frame + 1) % d->frames.size();
    // Only the button is repainted; the event filter draws the new frame.
    clearButton()->repaint();
}

bool CIxoValidatingLineEdit::eventFilter(QObject* watched, QEvent* e)
{
    // Every paint of the button is taken over, running or not, and returning true stops the button
    // from painting itself.
    if (d && watched == clearButton() && e->type() == QEvent::Paint) {
        QPainter painter(clearButton());
        // An index out of range, as with no frames, leaves the button blank.
        if (d->frame < d->frames.size())
            painter.drawPixmap(clearButton()->rect(), d->frames.at(d->frame));
        return true;
    }
    return CIxoLineEditV2::eventFilter(watched, e);
}

void CIxoValidatingLineEdit::paintFrame(QPainter* painter, const QStyleOptionFrame& option)
{
    QStyleOptionFrame frame = option;
    // The error flag reaches the style through the option's features: 1 in error, 0 otherwise.
    frame.features = QStyleOptionFrame::FrameFeatures(d->errorState ? 1 : 0);
    style()->drawPrimitive(IxoStyle::PE_ValidatingLineEditFrame, &frame, painter, this);
}
