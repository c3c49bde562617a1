/*
 * Caps the height at one line of the current font, again at each font change, and shows the
 * library's context menu instead of the standard one.
 */
#include "UI-WidgetLibrary/Application/LineEditWidget.h"

#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"

#include <QContextMenuEvent>

CLineEditWidget::CLineEditWidget(QWidget* parent) : QLineEdit(parent)
{
    setMaximumHeight(fontMetrics().height());
}

bool CLineEditWidget::event(QEvent* e)
{
    // Without this a new font would keep the old cap.
    if (e->type() == QEvent::FontChange)
        setMaximumHeight(fontMetrics().height());
    return QLineEdit::event(e);
}

void CLineEditWidget::contextMenuEvent(QContextMenuEvent* e)
{
    IxoEditContextMenu::execForLineEdit(this, e->globalPos());
}
