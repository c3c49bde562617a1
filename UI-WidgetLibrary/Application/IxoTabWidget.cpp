#include "UI-WidgetLibrary/Application/IxoTabWidget.h"

#include <QEvent>
#include <QTabBar>

// Repaints the tab bar at once on each press or double click there, then hands the event on.
CIxoTabWidget::CIxoTabWidget(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

bool CIxoTabWidget::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        tabBar()->repaint();
    return QTabWidget::eventFilter(watched, e);
}
