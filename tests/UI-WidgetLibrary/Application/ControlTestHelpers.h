#pragma once
// Helpers of the control tests: show a widget for real, paint it now and
// read what it asked the test style to draw.

#include "tests/support/widgets/WidgetTest.h"

#include <QCoreApplication>
#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QTest>
#include <QWidget>

// Waits up to timeout milliseconds for a condition and fails the test
// (QtTest's own waiting macros would only return) when it does not come.
#define ASSERT_SOON_WITHIN(condition, timeout) ASSERT_TRUE(QTest::qWaitFor([&]() { return bool(condition); }, timeout)) << #condition
#define ASSERT_SOON(condition) ASSERT_SOON_WITHIN(condition, 5000)

namespace ControlTest {

using Record = CRecordingTestStyle::DrawRecord;
using Kind = CRecordingTestStyle::Kind;

inline bool showAndWait(QWidget* widget)
{
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

// Brings the mouse onto a widget from outside every window, so that the
// widget is entered even when the mouse already stood in its window.
inline void hoverOver(QWidget* widget, QPoint pos = QPoint())
{
    QCursor::setPos(QPoint(-5000, -5000));
    QCoreApplication::processEvents();
    QTest::mouseMove(widget, pos.isNull() ? widget->rect().center() : pos);
}

// What the widget (or one of its children) asked to draw as element.
inline QList<Record> drawnBy(const CRecordingTestStyle* style, Kind kind, int element, const QWidget* widget)
{
    QList<Record> result;
    for (const Record& r : style->records()) {
        if (r.kind == kind && r.element == element && r.widget == widget)
            result.append(r);
    }
    return result;
}

// A square picture of one colour, for icons and pixmaps under test.
inline QPixmap solidSquare(int side, const QColor& colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// Paints the widget at once with fresh records (hidden, into a picture).
inline void paintNow(CRecordingTestStyle* style, QWidget* widget)
{
    style->clearRecords();
    if (widget->isVisible())
        widget->repaint();
    else
        widget->grab();
}

} // namespace ControlTest
