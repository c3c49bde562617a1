#pragma once
// Helpers of the control tests: show a widget for real, paint it now and
// read what it asked the test style to draw.

#include "tests/support/widgets/WidgetTest.h"

#include <QTest>
#include <QWidget>

namespace ControlTest {

using Record = CRecordingTestStyle::DrawRecord;
using Kind = CRecordingTestStyle::Kind;

inline bool showAndWait(QWidget* widget)
{
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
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
