/*
 * Paints a checkable tool button. While the button is checked and its bouncer is running, it draws
 * the bouncer's current pixmap in place of the icon and sets the opacity of the whole painting
 * from the timeline's progress. bounce() gives the bouncer the normal, unchecked icon pixmap and
 * starts it. The bouncer's pixmapUpdated signal repaints the button, so every animation step shows
 * at once.
 */
#include "UI-WidgetLibrary/Application/IxoBridgeButton.h"

#include "UI-WidgetLibrary/Application/IxoEffects.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QVariant>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTimeLine>

#include <cmath>

class CIxoBridgeButtonPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoBridgeButtonPrivate(CIxoBridgeButton* owner)
        : CIxoWidgetPrivate(owner)
        , timeLine(new QTimeLine(400, owner))
        , bouncer(new CPixmapBouncer(owner, timeLine))
    {
        bouncer->setMinimumScale(0.8);
        bouncer->setMaximumScale(1.5);
        QObject::connect(bouncer, &CPixmapBouncer::pixmapUpdated, owner, qOverload<>(&QWidget::repaint));
    }

    QTimeLine* timeLine;
    CPixmapBouncer* bouncer;
    // The opacity used by the last paintEvent, as reported by paintOpacity().
    double opacity = 1.0;
};

CIxoBridgeButton::CIxoBridgeButton(QWidget* parent) : QToolButton(parent), d(new CIxoBridgeButtonPrivate(this))
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.bridge.label"));
    setCheckable(true);
    setAutoExclusive(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFixedHeight(55);
}

CIxoBridgeButton::~CIxoBridgeButton()
{
    delete d;
    d = nullptr;
}

void CIxoBridgeButton::setUncheckedLook(bool bUnchecked)
{
    m_bUncheckedLook = bUnchecked;
    update();
}

CPixmapBouncer* CIxoBridgeButton::bouncer() const
{
    return d->bouncer;
}

QTimeLine* CIxoBridgeButton::timeLine() const
{
    return d->timeLine;
}

double CIxoBridgeButton::paintOpacity() const
{
    return d->opacity;
}

void CIxoBridgeButton::bounce(bool bBounceIn)
{
    d->bouncer->setDirection(!bBounceIn);
    d->bouncer->setPixmap(icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off));
    d->bouncer->bounce(400);
}

void CIxoBridgeButton::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    QPainter painter(this);
    d->opacity = 1.0;
    // Only a checked button with a running bouncer animates; otherwise the opacity stays 1.
    if ((option.state & QStyle::State_On) && d->bouncer->isRunning()) {
        const QPixmap current = d->bouncer->currentPixmap();
        option.icon = QIcon(current);
        option.iconSize = current.size();
        const int span = d->timeLine->endFrame() - d->timeLine->startFrame();
        if (span != 0) {
            // Progress through the timeline's frame range. Example: f 0 gives opacity 0, f 0.5
            // gives about 0.984 (one minus 0.5 to the sixth power), f 1 gives 1.
            const double f = double(d->timeLine->currentFrame()) / span;
            // Steep at the start: the icon fades in almost at once.
            d->opacity = 1.0 - std::pow(f - 1.0, 6);
        }
    }
    painter.setOpacity(d->opacity);
    // State_On is cleared only after the animation choice, so a button drawn unchecked can still
    // bounce.
    if (m_bUncheckedLook && (option.state & QStyle::State_On))
        option.state &= ~QStyle::State_On;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
}
