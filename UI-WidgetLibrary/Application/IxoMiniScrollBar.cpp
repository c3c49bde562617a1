/*
 * Only passes orientation and parent on; the style role is what gives it its look.
 */
#include "UI-WidgetLibrary/Application/IxoMiniScrollBar.h"

CIxoMiniScrollBar::CIxoMiniScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}
