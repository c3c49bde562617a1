#include "UI-WidgetLibrary/Application/WindowClosing.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Not every window system reports a window on the screen: past this the
// close goes ahead anyway.
const int kLatestMs = 1000;

// Waits, as a child of the window, for its first exposure.
class CExposureWait : public QObject
{
public:
    CExposureWait(QWidget* window, QWindow* handle, std::function<void()> close)
        : QObject(window)
        , m_close(std::move(close))
    {
        handle->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this]() { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = qobject_cast<QWindow*>(watched);
        // Queued: the close does not run inside the toolkit's own handling
        // of the exposure.
        if (event->type() == QEvent::Expose && handle && handle->isExposed())
            QTimer::singleShot(0, this, [this]() { run(); });
        return false;
    }

private:
    void run()
    {
        if (!m_close)
            return;
        const std::function<void()> close = std::move(m_close);
        m_close = nullptr;
        deleteLater();
        close();
    }

    std::function<void()> m_close;
};

} // namespace

namespace WindowClosing {

void whenOnScreen(QWidget* window, std::function<void()> close)
{
    if (!close)
        return;
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!window || !window->isVisible() || !handle || handle->isExposed()) {
        close();
        return;
    }
    new CExposureWait(window, handle, std::move(close));
}

} // namespace WindowClosing
