/*
 * Draws a progress bar split into one segment per unit of its range, each named from an
 * index-keyed phase map, and lights the segment under the mouse. The widest phase name widens the
 * size hints so that all the names fit side by side. Enter, leave and mouse-move events keep the
 * hover state that paintEvent turns into per-segment flags on the style option.
 */
#include "UI-WidgetLibrary/Application/IxoPhasedProgressBar.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

class CIxoPhasedProgressBarPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    // Keyed by phase index. A missing index reads back as an empty string, and phaseList returns
    // the names in index order.
    QMap<int, QString> phases;
    CIxoPhasedProgressBar::Color color = CIxoPhasedProgressBar::Light;
    // Pixel width of the widest phase name in the widget's font, cached by updateTextWidth for the
    // size hints.
    int textWidth = 0;
    bool hover = false;
    QPoint mousePosition = QPoint(0, 0);
};

CIxoPhasedProgressBar::CIxoPhasedProgressBar(QWidget* parent)
    : QProgressBar(parent), d(new CIxoPhasedProgressBarPrivate(this))
{
    // The cast picks the no-argument update overload, so every value change schedules a repaint.
    connect(this, &QProgressBar::valueChanged, this, static_cast<void (QWidget::*)()>(&QWidget::update));
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.progressbar.phased.label"));
    // Tracking delivers moves without a pressed button, so the hover highlight follows the
    // pointer.
    setMouseTracking(true);
}

CIxoPhasedProgressBar::~CIxoPhasedProgressBar()
{
    delete d;
    d = nullptr;
}

QString CIxoPhasedProgressBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.progressbar.phased");
}

CIxoPhasedProgressBar::Color CIxoPhasedProgressBar::color() const
{
    return d->color;
}

void CIxoPhasedProgressBar::setColor(Color color)
{
    d->color = color;
    update();
}

QStringList CIxoPhasedProgressBar::phaseList() const
{
    return d->phases.values();
}

void CIxoPhasedProgressBar::setPhaseList(const QStringList& phases)
{
    if (phases.isEmpty())
        return;
    d->phases.clear();
    for (int i = 0; i < phases.size(); ++i)
        d->phases.insert(i, phases.at(i));
    updateTextWidth();
}

QString CIxoPhasedProgressBar::phaseText(int index) const
{
    return d->phases.value(index);
}

void CIxoPhasedProgressBar::setPhaseText(int index, const QString& text)
{
    d->phases[index] = text;
    update();
    updateTextWidth();
}

void CIxoPhasedProgressBar::updateTextWidth()
{
    int widest = 0;
    for (const QString& name : qAsConst(d->phases))
        widest = qMax(widest, fontMetrics().horizontalAdvance(name));
    d->textWidth = widest;
    updateGeometry();
}

QSize CIxoPhasedProgressBar::widened(QSize size) const
{
    // Wide enough for every phase name side by side; a huge range must not
    // overflow the width.
    const qint64 wanted = (qint64(maximum()) - minimum()) * d->textWidth;
    // Example: a range of 0 to 5 and a 60-pixel widest name ask for 300 pixels, used only when the
    // toolkit's own hint is narrower.
    size.setWidth(int(qMax<qint64>(size.width(), qMin<qint64>(wanted, QWIDGETSIZE_MAX))));
    return size;
}

QSize CIxoPhasedProgressBar::sizeHint() const
{
    return widened(QProgressBar::sizeHint());
}

QSize CIxoPhasedProgressBar::minimumSizeHint() const
{
    return widened(QProgressBar::minimumSizeHint());
}

bool CIxoPhasedProgressBar::event(QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        d->hover = true;
    } else if (e->type() == QEvent::Leave) {
        d->hover = false;
        // Repainted at once so the highlight disappears as the pointer leaves.
        repaint();
    }
    return QProgressBar::event(e);
}

void CIxoPhasedProgressBar::mouseMoveEvent(QMouseEvent* e)
{
    d->mousePosition = e->pos();
    repaint();
    QProgressBar::mouseMoveEvent(e);
}

void CIxoPhasedProgressBar::paintEvent(QPaintEvent* /*e*/)
{
    CPhasedProgressBarStyleOption option;
    initStyleOption(&option);
    const qint64 range = qint64(maximum()) - minimum();
    const int count = int(qMin<qint64>(d->phases.size(), range));
    for (int i = 0; i < count; ++i)
        option.hovered.append(false);
    if (d->hover && count > 0 && width() > 0) {
        double x = double(d->mousePosition.x()) / width();
        if (option.direction == Qt::RightToLeft)
            x = 1.0 - x;
        option.state |= QStyle::State_MouseOver;
        // Example: a width of 200, four segments and the pointer at x 120 give 0.6 of the width
        // and segment 2; right to left mirrors that to 0.4 and segment 1.
        const double segment = std::trunc(count * x);
        // A drag may carry the mouse outside the bar: no segment then.
        if (segment >= 0 && segment < count)
            option.hovered[int(segment)] = true;
    }
    option.phases = d->phases;
    option.dark = d->color == Dark;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}
