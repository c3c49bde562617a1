/*
 * Helpers for pages that rebuild their layouts for each state: startOver hides the given widgets
 * and empties the layout through takeAll, then the page builds new boxes with column and row and
 * applies them with install.
 */
#include "Application/UI/PageLayout.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace PageLayout {

void takeAll(QLayout* layout)
{
    if (!layout)
        return;
    // Taking the last item each time empties the layout, and on an empty layout takeAt(-1) returns
    // null, which ends the loop. Deleting a widget item leaves the widget itself alive.
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (QLayout* inner = item->layout()) {
            takeAll(inner);
            delete inner;
            continue;
        }
        delete item;
    }
}

void startOver(QLayout* layout, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->hide();
    takeAll(layout);
}

void install(QWidget* widget, QLayout* layout)
{
    if (widget->layout() != layout)
        widget->setLayout(layout);
    // Recomputes the geometry at once, even when the layout was already installed and only its
    // contents changed.
    layout->invalidate();
    layout->activate();
}

QVBoxLayout* column()
{
    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

QHBoxLayout* row(int left, int top, int right, int bottom)
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(left, top, right, bottom);
    box->setSpacing(0);
    return box;
}

void addYieldingSpacing(QBoxLayout* layout, int height)
{
    layout->addSpacerItem(new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Maximum));
}

void fillResultRow(QHBoxLayout* row, QLabel* icon, QLabel* title, QLabel* splitter, QBoxLayout* right)
{
    QVBoxLayout* left = column();
    left->setAlignment(Qt::AlignVCenter);
    left->addStretch();
    left->addWidget(icon, 0, Qt::AlignHCenter);
    left->addSpacing(5);
    left->addWidget(title);
    left->addStretch();

    row->addLayout(left);
    row->addSpacing(20);
    row->addWidget(splitter);
    row->addSpacing(20);
    row->addLayout(right);
}

} // namespace PageLayout
