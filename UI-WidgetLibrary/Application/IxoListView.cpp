/*
 * Paints alternating stripes of a fixed height on the viewport before the list view draws its
 * items, so the items appear on top. This happens only while the feature is enabled and no
 * vertical scroll bar shows. The setters repaint through update().
 */
#include "UI-WidgetLibrary/Application/IxoListView.h"

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

class CIxoListViewPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    quint32 permanentRowHeigth = 40;
    bool permanentRowsEnabled = false;
};

CIxoListView::CIxoListView(QWidget* parent)
    : QListView(parent)
{
    d = new CIxoListViewPrivate(this);
}

CIxoListView::~CIxoListView()
{
    delete d;
    d = nullptr;
}

QString CIxoListView::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.listview");
}

bool CIxoListView::permanentRowsEnabled() const { return d->permanentRowsEnabled; }

void CIxoListView::setPermanentRowsEnabled(bool enabled)
{
    d->permanentRowsEnabled = enabled;
    update();
}

quint32 CIxoListView::permanentRowHeigth() const { return d->permanentRowHeigth; }

void CIxoListView::setPermanentRowHeigth(quint32 height)
{
    d->permanentRowHeigth = height;
    update();
}

void CIxoListView::paintStripes()
{
    // A zero height would never reach the bottom.
    if (d->permanentRowHeigth == 0)
        return;
    QPainter painter(viewport());
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    // The height is clamped to int, and top is counted in 64 bits so that adding a huge row height
    // cannot overflow. Example: a 100-pixel view with 40-pixel rows gets stripes at 0, 40 and 80,
    // the last one clipped.
    const int rowHeight = int(qMin<quint32>(d->permanentRowHeigth, quint32(INT_MAX)));
    int index = 0;
    for (qint64 top = 0; top <= height() - 1; top += rowHeight, ++index) {
        const QPalette::ColorRole role = index % 2 == 0 ? QPalette::Base : QPalette::AlternateBase;
        painter.fillRect(QRect(0, int(top), width(), rowHeight), palette().color(group, role));
    }
}

bool CIxoListView::viewportEvent(QEvent* event)
{
    // The stripes are painted before QListView handles the same paint event.
    if (event->type() == QEvent::Paint && d->permanentRowsEnabled) {
        const QScrollBar* bar = verticalScrollBar();
        if (!bar || !bar->isVisible())
            paintStripes();
    }
    return QListView::viewportEvent(event);
}
