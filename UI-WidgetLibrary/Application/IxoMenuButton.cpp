/*
 * Keeps guarded pointers to a menu and its current action. Size and painting are worked out from
 * that action's text. A left press emits aboutToPopup, then opens the menu if it still exists and
 * holds at least two actions. A chosen action becomes current and is announced with
 * selectionChanged.
 */
#include "UI-WidgetLibrary/Application/IxoMenuButton.h"

#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QVariant>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

class CIxoMenuButtonPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    // QPointer turns null when the action or menu is deleted, so every use checks it first.
    QPointer<QAction> currentAction;
    QPointer<QMenu> menu;
};

CIxoMenuButton::CIxoMenuButton(QWidget* parent) : QWidget(parent), d(new CIxoMenuButtonPrivate(this))
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.menu.label"));
    // Tracking and hover keep underMouse() current, which paintEvent uses for the arrow's hover
    // state.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

CIxoMenuButton::~CIxoMenuButton()
{
    delete d;
    d = nullptr;
}

void CIxoMenuButton::setMenu(QMenu* menu)
{
    d->menu = menu;
    // A menu with actions starts with its first action current. An empty or null menu leaves the
    // current action unchanged.
    if (menu && !menu->actions().isEmpty())
        setCurrentAction(menu->actions().first());
}

QMenu* CIxoMenuButton::menu() const
{
    return d->menu;
}

void CIxoMenuButton::setCurrentAction(QAction* action)
{
    d->currentAction = action;
    // The size hint depends on the action's text, so layouts are told to ask again; repaint()
    // redraws at once rather than on a later update.
    updateGeometry();
    repaint();
}

QAction* CIxoMenuButton::currentAction() const
{
    return d->currentAction;
}

QSize CIxoMenuButton::sizeHint() const
{
    ensurePolished();
    QString measured = d->currentAction ? d->currentAction->text() : QString();
    // With no text, a four-character placeholder is measured so the button never collapses to
    // nothing.
    if (measured.isEmpty())
        measured = QStringLiteral("XXXX");
    QSize size = fontMetrics().size(Qt::TextShowMnemonic, measured);
    // Room for the drop-down arrow is added only when a menu is set.
    if (d->menu)
        size.rwidth() += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    size.setHeight(qMax(size.height(), 0));
    return size;
}

QSize CIxoMenuButton::minimumSizeHint() const
{
    // Layouts cannot shrink the button below the width of its text.
    return sizeHint();
}

void CIxoMenuButton::mousePressEvent(QMouseEvent* e)
{
    if (!d->menu || e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    e->accept();
    // Sent before the popup so listeners can change the menu first. The check after it rests on
    // that.
    emit aboutToPopup();
    // The guarded menu may die while its users react.
    if (!d->menu || d->menu->actions().size() < 2)
        return;
    // exec() blocks until the menu closes and returns null when it is dismissed without a choice.
    QAction* chosen = d->menu->exec(IxoPushButtonCommon::menuPositionCentredOn(this, d->menu));
    if (chosen) {
        setCurrentAction(chosen);
        // Also emitted when the same action is chosen again.
        emit selectionChanged();
    }
}

void CIxoMenuButton::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = d->currentAction ? d->currentAction->text() : QString();
    if (d->menu)
        option.features |= QStyleOptionButton::HasMenu;

    const int indicator = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    // The arrow takes a column as wide as the indicator on the right; visualRect mirrors it for
    // right-to-left layouts.
    const QRect right(width() - indicator, 0, indicator, height());
    arrow.rect = QStyle::visualRect(layoutDirection(), rect(), right);
    if (underMouse())
        arrow.state |= QStyle::State_MouseOver;
    else
        arrow.state &= ~QStyle::State_MouseOver;

    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, option.palette, isEnabled(),
                          option.text, QPalette::ButtonText);
}
