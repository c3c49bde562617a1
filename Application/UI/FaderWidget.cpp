/*
 * Paints its brush over the parent at an opacity that follows a time line running from frame 1000
 * down to 0 in one second, each frame change repainting the widget. When a paint finds the time
 * line at frame 0 it emits fadingDone once and closes, which deletes the widget.
 */
#include "Application/UI/FaderWidget.h"

#include "Application/Utilities/SignalConnection.h"

#include <QPainter>
#include <QPalette>
#include <QTimeLine>

namespace {
constexpr int kFrames = 1000;
constexpr int kDurationMs = 1000;
} // namespace

FaderWidget::FaderWidget(QWidget* parent, int brushMode)
    : QWidget(parent)
{
    // Closing deletes the widget, so the close after the last paint ends the fader.
    setAttribute(Qt::WA_DeleteOnClose);
    if (brushMode != 0)
        m_fadeBrush = QBrush(Qt::green);
    else if (parent)
        m_fadeBrush = parent->palette().brush(parent->palette().currentColorGroup(), QPalette::Window);
    else
        m_fadeBrush = QBrush(Qt::white);
    if (parent)
        resize(parent->size());

    m_pTimeLine = new QTimeLine(kDurationMs, this);
    m_pTimeLine->setFrameRange(kFrames, 0);
    SignalConnection::require(connect(m_pTimeLine, &QTimeLine::frameChanged, this,
                                      static_cast<void (QWidget::*)()>(&QWidget::update)),
                              "FaderWidget::FaderWidget frameChanged");
}

void FaderWidget::start(double from, double to)
{
    m_step = (to - from) / kFrames;
    m_startOpacity = from;
    m_pTimeLine->start();
    show();
}

double FaderWidget::currentOpacity() const
{
    // Example for start(1, 0): the step is -0.001, so frame 1000 paints 1.0, frame 500 paints 0.5
    // and frame 0 paints 0.0.
    return (kFrames - m_pTimeLine->currentFrame()) * m_step + m_startOpacity;
}

void FaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(qBound(0.0, currentOpacity(), 1.0));
    painter.fillRect(rect(), m_fadeBrush);
    painter.end();
    // A time line that never ran stands at its first frame, not at the end.
    if (m_pTimeLine->currentFrame() <= 0 && !m_done) {
        // m_done keeps fadingDone to one emission even if more paints arrive before the close.
        m_done = true;
        emit fadingDone();
        close();
    }
}
