/*
 * Checks with non-fatal gtest expectations that every visible descendant of a page lies inside the
 * page's rect, and that each word-wrapped label and each button is at least as tall as its
 * height-for-width at its current width. Each failure names the widget's class and object name and
 * gives its position and size.
 */
#include "tests/Application/UI/PageFit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

void expectPageFits(QWidget* page)
{
    const QRect area = page->rect();
    for (QWidget* child : page->findChildren<QWidget*>()) {
        // Hidden and zero-width widgets are skipped, as they show nothing on the page.
        if (!child->isVisibleTo(page) || child->width() == 0)
            continue;
        // Mapping to the page gives nested children page coordinates, comparable with rect(),
        // which starts at 0,0.
        const QRect inPage(child->mapTo(page, QPoint(0, 0)), child->size());
        const QString name = QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ') +
                             child->objectName();
        EXPECT_TRUE(area.contains(inPage)) << name.toStdString() << " at " << inPage.x() << "," << inPage.y()
                                           << " " << inPage.width() << "x" << inPage.height() << " outside "
                                           << area.width() << "x" << area.height();
        const bool wraps = (qobject_cast<QLabel*>(child) && static_cast<QLabel*>(child)->wordWrap()) ||
                           qobject_cast<QAbstractButton*>(child);
        if (wraps && child->hasHeightForWidth()) {
            EXPECT_GE(child->height(), child->heightForWidth(child->width())) << name.toStdString() << " is cut off";
        }
    }
}
