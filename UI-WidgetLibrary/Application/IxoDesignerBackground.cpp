/*
 * Paints a window's background for one of its modes. Custom draws the pixmap stretched over the
 * whole widget, or nothing without one. Main and Dialog fill with the Base brush and draw the
 * style's title bar; Dialog adds only a bottom strip, Main adds a tool bar, two side lines in the
 * Mid colour and a bottom strip of its own height. Any other mode paints nothing and has no style
 * role.
 */
#include "UI-WidgetLibrary/Application/IxoDesignerBackground.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>

class CIxoDesignerBackgroundPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QPixmap background;
    CIxoDesignerBackground::BackgroundMode mode = CIxoDesignerBackground::Main;
};

CIxoDesignerBackground::CIxoDesignerBackground(QWidget* parent)
    : QWidget(parent), d(new CIxoDesignerBackgroundPrivate(this))
{
}

CIxoDesignerBackground::~CIxoDesignerBackground()
{
    delete d;
    d = nullptr;
}

QString CIxoDesignerBackground::styleRole() const
{
    switch (d->mode) {
    case Main:
        return QStringLiteral("ixo.commonuilibrary.window.main");
    case Dialog:
        return QStringLiteral("ixo.commonuilibrary.window.dialog");
    default:
        return QString();
    }
}

QPixmap CIxoDesignerBackground::background() const
{
    return d->background;
}

void CIxoDesignerBackground::setBackground(const QPixmap& background)
{
    d->background = background;
    update();
}

CIxoDesignerBackground::BackgroundMode CIxoDesignerBackground::backgroundMode() const
{
    return d->mode;
}

void CIxoDesignerBackground::setBackgroundMode(BackgroundMode mode)
{
    d->mode = mode;
    update();
}

void CIxoDesignerBackground::paintTitleBar(QPainter* painter, int titleHeight) const
{
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(this);
    titleBar.rect = QRect(0, 0, width(), titleHeight);
    style()->drawComplexControl(QStyle::CC_TitleBar, &titleBar, painter, this);
}

void CIxoDesignerBackground::paintBottomStrip(QPainter* painter, int stripHeight) const
{
    QStyleOptionFrame strip;
    strip.initFrom(this);
    // The strip ends one row above the bottom edge: in a widget 600 high a 20-high strip covers
    // rows 579 to 598.
    strip.rect = QRect(0, height() - 1 - stripHeight, width(), stripHeight);
    style()->drawPrimitive(IxoStyle::PE_WindowBottomStrip, &strip, painter, this);
}

void CIxoDesignerBackground::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    if (d->mode == Custom) {
        if (!d->background.isNull())
            painter.drawPixmap(rect(), d->background);
        return;
    }
    if (d->mode != Main && d->mode != Dialog)
        return;

    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.fillRect(rect(), palette().brush(QPalette::Current, QPalette::Base));
    const int t = style()->pixelMetric(QStyle::PM_TitleBarHeight, &frame, this);
    paintTitleBar(&painter, t);
    if (d->mode == Dialog) {
        // The dialog's strip height is asked of the style with no option or widget.
        paintBottomStrip(&painter, style()->pixelMetric(IxoStyle::PM_DialogBottomFrameHeight, nullptr, nullptr));
        return;
    }
    const int b = style()->pixelMetric(IxoStyle::PM_MainToolBarHeight, &frame, this);
    const int m = style()->pixelMetric(IxoStyle::PM_WindowBottomStripHeight, &frame, this);
    QStyleOption toolBar;
    toolBar.initFrom(this);
    // The tool bar starts one row up, over the title bar's last row.
    toolBar.rect = QRect(0, t - 1, width(), b);
    style()->drawControl(QStyle::CE_ToolBar, &toolBar, &painter, this);
    painter.setPen(palette().color(QPalette::Current, QPalette::Mid));
    // E.g. t 30, b 40, m 20 in a widget 600 high: the tool bar covers rows 29 to 68 and the side
    // lines run from row 70 to 579.
    const int top = t + b;
    const int bottom = height() - 1 - m;
    painter.drawLine(0, top, 0, bottom);
    painter.drawLine(width() - 1, top, width() - 1, bottom);
    paintBottomStrip(&painter, m);
}
