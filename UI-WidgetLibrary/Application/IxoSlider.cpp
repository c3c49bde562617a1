/*
 * Lets a press on either end icon jump the slider to that end. The icons are kept in the private
 * object and read back only by mousePressEvent. The icon's corner is worked out in left-to-right
 * coordinates, then mirrored for the current layout direction.
 */
#include "UI-WidgetLibrary/Application/IxoSlider.h"

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QMouseEvent>
#include <QStyle>

// Holds the two end icons; a null pixmap means that end has no icon.
class CIxoSliderPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QPixmap minimumIcon;
    QPixmap maximumIcon;
};

CIxoSlider::CIxoSlider(QWidget* parent) : QSlider(parent), d(new CIxoSliderPrivate(this)) {}

CIxoSlider::~CIxoSlider()
{
    delete d;
    d = nullptr;
}

QPixmap CIxoSlider::minimumIcon() const
{
    return d->minimumIcon;
}

void CIxoSlider::setMinimumIcon(const QPixmap& icon)
{
    d->minimumIcon = icon;
}

QPixmap CIxoSlider::maximumIcon() const
{
    return d->maximumIcon;
}

void CIxoSlider::setMaximumIcon(const QPixmap& icon)
{
    d->maximumIcon = icon;
}

void CIxoSlider::mousePressEvent(QMouseEvent* e)
{
    if (!d->minimumIcon.isNull()) {
        const QSize size = d->minimumIcon.size();
        // Bottom-left corner sized like the icon: on a 200 × 30 slider a 16 × 16 icon covers (0,
        // 14)–(15, 29).
        const QRect corner(QPoint(0, height() - size.height()), size);
        if (QStyle::visualRect(layoutDirection(), rect(), corner).contains(e->pos()))
            setValue(minimum());
    }
    // Checked after the minimum icon, so where both corners overlap the maximum wins.
    if (!d->maximumIcon.isNull()) {
        const QSize size = d->maximumIcon.size();
        const QRect corner(QPoint(width() - size.width(), 0), size);
        if (QStyle::visualRect(layoutDirection(), rect(), corner).contains(e->pos()))
            setValue(maximum());
    }
    // The press still reaches QSlider, which may handle it further after the value has moved.
    QSlider::mousePressEvent(e);
}
