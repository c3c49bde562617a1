/*
 * Keeps a composite widget's child widgets on the owner's style: an announced child gets it alone,
 * and a style change on the owner walks every descendant.
 */
#include "UI-WidgetLibrary/Application/IxoStyleSharing.h"

#include <QChildEvent>
#include <QWidget>

namespace IxoStyleSharing {

void passStyleToChildren(QWidget* owner, const QEvent* e, int childEvent)
{
    // childEvent is compared as an int; a child that is not a widget is skipped.
    if (e->type() == childEvent) {
        QObject* child = static_cast<const QChildEvent*>(e)->child();
        if (child && child->isWidgetType())
            static_cast<QWidget*>(child)->setStyle(owner->style());
    } else if (e->type() == QEvent::StyleChange) {
        for (QWidget* child : owner->findChildren<QWidget*>())
            child->setStyle(owner->style());
    }
}

} // namespace IxoStyleSharing
