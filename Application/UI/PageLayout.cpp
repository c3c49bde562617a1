#include "Application/UI/PageLayout.h"

#include <QLayout>
#include <QWidget>

namespace PageLayout {

void takeAll(QLayout* layout)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (QLayout* inner = item->layout()) {
            takeAll(inner);
            delete inner;
            continue;
        }
        delete item;
    }
}

void install(QWidget* widget, QLayout* layout)
{
    if (widget->layout() != layout)
        widget->setLayout(layout);
    layout->invalidate();
    layout->activate();
}

} // namespace PageLayout
