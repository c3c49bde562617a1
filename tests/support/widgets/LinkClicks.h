#pragma once
// Clicks the links of a text view as a person would, by the mouse on the
// link's text.

#include <QApplication>
#include <QList>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

// Clicks every link of a view, in order.
inline void clickEveryLink(QTextBrowser* view)
{
    QList<int> positions;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                positions << it.fragment().position() + 1;
    for (int position : positions) {
        QTextCursor cursor(view->document());
        cursor.setPosition(position);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->cursorRect(cursor).center());
        QApplication::processEvents();
    }
}
