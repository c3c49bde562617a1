#include "UI-WidgetLibrary/Application/KeysAfterClosing.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

class CKeysAfterClosing : public QObject
{
public:
    explicit CKeysAfterClosing(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !takesTheKeys(window))
            return false;
        if (event->type() == QEvent::WindowActivate)
            activated(window);
        // A minimised window keeps its place; only a closing one hands on.
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            closed(window);
        return false;
    }

private:
    // Pop-ups and tips give the keys back to their window themselves.
    static bool takesTheKeys(const QWidget* window)
    {
        const Qt::WindowType type = window->windowType();
        return type != Qt::Popup && type != Qt::ToolTip && !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    }

    void activated(QWidget* window)
    {
        m_order.removeAll(window);
        m_order.removeAll(nullptr);
        m_order.append(window);
    }

    void closed(QWidget* window)
    {
        // The toolkit has already let go of the active window: the one
        // activated last had the keys, unless another program has them.
        const bool hadTheKeys = !m_order.isEmpty() && m_order.last() == window
                                && QGuiApplication::applicationState() == Qt::ApplicationActive;
        m_order.removeAll(window);
        m_order.removeAll(nullptr);
        if (!hadTheKeys)
            return;
        for (int i = m_order.size() - 1; i >= 0; --i) {
            QWidget* before = m_order.at(i);
            if (before->isVisible() && !before->isMinimized()) {
                before->activateWindow();
                return;
            }
        }
    }

    // The program's windows in the order they last took the keys.
    QList<QPointer<QWidget>> m_order;
};

} // namespace

namespace KeysAfterClosing {

void install()
{
    static QPointer<CKeysAfterClosing> installed;
    if (installed || !qApp)
        return;
    // The application owns it and takes it along when it goes.
    installed = new CKeysAfterClosing(qApp);
    qApp->installEventFilter(installed);
}

} // namespace KeysAfterClosing
