/*
 * Turns a menu bar into a window caption. It paints the title and the caption buttons at the outer
 * end, drags the window, maximises or restores it on double-click, and offers a system menu. Each
 * command is a QAction whose triggered signal goes through a QSignalMapper to buttonClicked with
 * the command's id. updateButtons decides from the window hints and state which buttons are shown
 * and enabled. layout() places the shown buttons by their icon sizes, and it is recomputed for
 * every paint, hit test and tooltip. Icons are fetched lazily from the style and fetched again
 * when the style or direction changes.
 */
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"

#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoCaptionCommands.h"
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"
#include "UI-WidgetLibrary/Application/IxoWindowDrag.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSignalMapper>
#include <QStyle>

#include <memory>

namespace {

// From the outer end inwards.
constexpr int kButtonOrder[] = {CIxoCaptionMenuBar::Close, CIxoCaptionMenuBar::Maximise, CIxoCaptionMenuBar::Restore,
                                CIxoCaptionMenuBar::Minimise};

// A shown caption button's id and its rectangle in bar coordinates.
struct LaidOutButton {
    int id = 0;
    QRect rect;
};

} // namespace

class CIxoCaptionMenuBarPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoCaptionMenuBarPrivate(CIxoCaptionMenuBar* bar)
        : CIxoWidgetPrivate(bar)
        , mapper(std::make_unique<QSignalMapper>())
    {
        createTitleBarButtons(bar);
    }

    void createTitleBarButtons(CIxoCaptionMenuBar* bar)
    {
        // Size and Move get actions too, though they have no buttons; they appear only in the
        // system menu.
        const int order[] = {CIxoCaptionMenuBar::Minimise, CIxoCaptionMenuBar::Restore, CIxoCaptionMenuBar::Maximise,
                             CIxoCaptionMenuBar::Size, CIxoCaptionMenuBar::Close, CIxoCaptionMenuBar::Move};
        for (int id : order) {
            auto* action = new QAction(bar);
            actions.insert(id, action);
            const bool ok = QObject::connect(action, &QAction::triggered, mapper.get(),
                                             QOverload<>::of(&QSignalMapper::map));
            Q_ASSERT_X(ok, "CIxoCaptionMenuBarPrivate::createTitleBarButtons", "connect() failed");
            Q_UNUSED(ok);
            mapper->setMapping(action, id);
        }
        // A window makes its caption before it takes its style: the icons
        // come when first needed, from the style of that time.
        retranslate();
    }

    void fetchIcons(const QWidget* bar) const
    {
        // Only the four button commands get icons. iconsFetched is mutable so that const paths
        // such as layout() can fetch them.
        for (int id : kButtonOrder) {
            if (QAction* action = actions.value(id))
                action->setIcon(bar->style()->standardIcon(ixoCaptionCommandPixmap(id)));
        }
        iconsFetched = true;
    }

    void ensureIcons(const QWidget* bar) const
    {
        if (!iconsFetched)
            fetchIcons(bar);
    }

    // Icons that were fetched follow the style and the direction.
    void refreshIcons(const QWidget* bar) const
    {
        if (iconsFetched)
            fetchIcons(bar);
    }

    void retranslate()
    {
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            const QString text = ixoCaptionCommandText(it.key());
            it.value()->setToolTip(text);
            it.value()->setText(text);
        }
    }

    // Buttons from the outer end inwards, as painted and hit-tested.
    QList<LaidOutButton> layout(const QWidget* bar) const
    {
        ensureIcons(bar);
        QList<LaidOutButton> buttons;
        const bool rightToLeft = bar->layoutDirection() == Qt::RightToLeft;
        // Starts 7 pixels in from the right edge, or 5 from the left in right-to-left, and walks
        // inwards. Each shown button takes its icon's first available size, and the next one
        // touches it. Example: width 400 and two 30x20 icons: Close spans x 364 to 393 and the
        // next spans 334 to 363.
        int edge = rightToLeft ? 5 : bar->width() - 7;
        for (int id : kButtonOrder) {
            QAction* action = actions.value(id);
            // Buttons that are not shown, or whose icon is null or has no sizes, are skipped and
            // leave no gap.
            if (!action || !shownIds.contains(id) || action->icon().isNull())
                continue;
            const QList<QSize> sizes = action->icon().availableSizes(QIcon::Normal, QIcon::Off);
            if (sizes.isEmpty())
                continue;
            const QSize size = sizes.first();
            LaidOutButton button;
            button.id = id;
            if (rightToLeft) {
                button.rect = QRect(edge, 0, size.width(), size.height());
                edge = button.rect.right() + 1;
            } else {
                button.rect = QRect(edge - size.width() + 1, 0, size.width(), size.height());
                edge = button.rect.left() - 1;
            }
            buttons.append(button);
        }
        return buttons;
    }

    // Returns 0 when pos is over no button, which the callers treat as caption background; it
    // optionally reports the button's rectangle.
    int buttonAt(const QWidget* bar, const QPoint& pos, QRect* rect = nullptr) const
    {
        for (const LaidOutButton& button : layout(bar)) {
            if (button.rect.contains(pos)) {
                if (rect)
                    *rect = button.rect;
                return button.id;
            }
        }
        return 0;
    }

    QMap<int, QAction*> actions;
    mutable bool iconsFetched = false;
    // Ids disabled through setButtonEnabled. They are kept apart from the state-based enabling so
    // that updateButtons can reapply both.
    QSet<int> disabledIds;
    // The ids whose buttons layout() places and paints.
    QSet<int> shownIds;
    Qt::WindowFlags windowHints;
    CIxoWindowDrag drag;
    // 0 means no button, for both hover and press.
    int hoveredId = 0;
    int pressedId = 0;
    std::unique_ptr<QSignalMapper> mapper;
    QFont titleFont;
    QPalette titlePalette;
    QString title;
};

CIxoCaptionMenuBar::CIxoCaptionMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    d = new CIxoCaptionMenuBarPrivate(this);
    setNativeMenuBar(false);
    setAttribute(Qt::WA_Hover);
    setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.menu.item.text"));
    // Height comes from the style's title bar metric; changeEvent sets it again on a style change.
    setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const bool ok = connect(d->mapper.get(), &QSignalMapper::mappedInt, this, &CIxoCaptionMenuBar::buttonClicked);
    Q_ASSERT_X(ok, "CIxoCaptionMenuBar::CIxoCaptionMenuBar", "connect() failed");
    Q_UNUSED(ok);
    CommonUILibrary::resolveFontRole(&d->titleFont, &d->titlePalette, QStringLiteral("widgetlibrary.window.main.title"),
                                     nullptr);
}

CIxoCaptionMenuBar::~CIxoCaptionMenuBar()
{
    delete d;
    d = nullptr;
}

QString CIxoCaptionMenuBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.mainWindow.menuBar");
}

void CIxoCaptionMenuBar::setWindowHints(Qt::WindowFlags hints)
{
    d->windowHints = hints;
    // Reapplies the button state at once, with the window treated as not blocked.
    updateButtons(window()->windowState(), false);
}

Qt::WindowFlags CIxoCaptionMenuBar::windowHints() const { return d->windowHints; }

void CIxoCaptionMenuBar::setButtonEnabled(int id, bool enabled)
{
    if (enabled)
        d->disabledIds.remove(id);
    else
        d->disabledIds.insert(id);
    updateButtons(window()->windowState(), false);
}

void CIxoCaptionMenuBar::updateButtons(Qt::WindowStates state, bool blocked)
{
    const Qt::WindowFlags hints = d->windowHints;
    // Maximise is shown when the hints allow it and the window is not maximised. Minimise is shown
    // when either hint allows it and the window is not minimised. Restore is shown whenever the
    // window is minimised or maximised. Example: a maximised window with the maximise hint shows
    // minimise and restore but not maximise.
    const bool maximiseAllowed = (hints & Qt::WindowMaximizeButtonHint) && !(state & Qt::WindowMaximized);
    const bool minimiseAllowed =
        (hints & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) && !(state & Qt::WindowMinimized);
    const bool restoreAllowed = state & (Qt::WindowMinimized | Qt::WindowMaximized);

    const std::pair<int, bool> windowButtons[] = {
        {Minimise, minimiseAllowed}, {Maximise, maximiseAllowed}, {Restore, restoreAllowed}};
    for (const auto& button : windowButtons) {
        QAction* action = d->actions.value(button.first);
        if (!action)
            continue;
        if (button.second)
            d->shownIds.insert(button.first);
        else
            d->shownIds.remove(button.first);
        // A shown button is enabled unless the window is blocked or the id is disabled; hidden
        // buttons are always disabled.
        action->setEnabled(button.second && !blocked && !d->disabledIds.contains(button.first));
    }
    if (QAction* size = d->actions.value(Size))
        size->setEnabled(!restoreAllowed && !blocked && (hints & Qt::WindowMaximizeButtonHint));
    if (QAction* move = d->actions.value(Move))
        move->setEnabled(!restoreAllowed && !blocked);
    if (QAction* close = d->actions.value(Close)) {
        // Close is shown in every state.
        d->shownIds.insert(Close);
        close->setEnabled(!blocked && !d->disabledIds.contains(Close));
    }

    // Let the window system offer minimise and maximise for the window too.
    ixoOfferCaptionCommands(window(), hints);
    update();
}

void CIxoCaptionMenuBar::setTitle(const QString& title) { d->title = title; }

QString CIxoCaptionMenuBar::title() const { return d->title; }

QRect CIxoCaptionMenuBar::takeRestoreGeometry()
{
    return d->drag.takeGeometryBeforeMove();
}

QMenu* CIxoCaptionMenuBar::createSystemMenu()
{
    // contextMenuEvent deletes the menu after exec. The actions are shared with the buttons, so
    // the enabled state set by updateButtons carries over.
    auto* menu = new CIxoMenu(this, true);
    for (int id : {Restore, Move, Size, Minimise, Maximise}) {
        if (QAction* action = d->actions.value(id))
            menu->addAction(action);
    }
    menu->addSeparator();
    if (QAction* close = d->actions.value(Close))
        menu->addAction(close);
    return menu;
}

QAction* CIxoCaptionMenuBar::commandAction(int id) const { return d->actions.value(id); }

QRect CIxoCaptionMenuBar::buttonRect(int id) const
{
    for (const LaidOutButton& button : d->layout(this)) {
        if (button.id == id)
            return button.rect;
    }
    return QRect();
}

bool CIxoCaptionMenuBar::menuActive() const
{
    const QAction* active = activeAction();
    // True only while a menu bar item has its popup open.
    return active && active->menu() && active->menu()->isVisible();
}

bool CIxoCaptionMenuBar::event(QEvent* event)
{
    // Polish fetches the icons if nothing has fetched them yet.
    if (event->type() == QEvent::Polish)
        d->ensureIcons(this);
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRect rect;
        const int id = d->buttonAt(this, help->pos(), &rect);
        QAction* action = d->actions.value(id);
        // Over a button, the tooltip shows its action's text tied to the button's rectangle;
        // elsewhere an empty text is passed. The event still goes on to QMenuBar.
        if (action)
            CIxoToolTip::showText(help->globalPos(), action->toolTip(), this, rect);
        else
            CIxoToolTip::showText(help->globalPos(), QString(), this);
    }
    return QMenuBar::event(event);
}

void CIxoCaptionMenuBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->pressedId = d->buttonAt(this, event->pos());
        // A press off the buttons starts a window drag unless a menu is open. A press on a button
        // only records it; the action fires on release.
        if (!menuActive()) {
            if (d->pressedId == 0)
                d->drag.start(parentWidget(), event->globalPos());
        }
        if (d->pressedId != 0)
            update();
    }
    QMenuBar::mousePressEvent(event);
}

void CIxoCaptionMenuBar::mouseMoveEvent(QMouseEvent* event)
{
    const int previousHovered = d->hoveredId;
    d->hoveredId = d->buttonAt(this, event->pos());
    // The drag follows only while no menu is open and the previous move was off the buttons;
    // otherwise the drag ends. A system move takes the event.
    if (!menuActive() && previousHovered == 0) {
        if (d->drag.follow(window(), event) == CIxoWindowDrag::SystemMove)
            return;
    } else {
        d->drag.end();
    }
    if (previousHovered != d->hoveredId)
        update();
    QMenuBar::mouseMoveEvent(event);
}

void CIxoCaptionMenuBar::mouseReleaseEvent(QMouseEvent* event)
{
    d->drag.end();
    if (event->button() == Qt::LeftButton) {
        const int id = d->buttonAt(this, event->pos());
        // Triggers only when the release lands on the pressed button and the id is not disabled;
        // pressedId is cleared either way.
        if (id != 0 && id == d->pressedId && !d->disabledIds.contains(id)) {
            if (QAction* action = d->actions.value(id))
                action->trigger();
            event->accept();
        }
    }
    d->pressedId = 0;
    update();
    QMenuBar::mouseReleaseEvent(event);
}

void CIxoCaptionMenuBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!menuActive() && d->buttonAt(this, event->pos()) == 0) {
        // Off the buttons, a double-click picks restore for a maximised window and maximise
        // otherwise, and runs it only if that action is visible and enabled.
        const int id = (window()->windowState() & Qt::WindowMaximized) ? Restore : Maximise;
        QAction* action = d->actions.value(id);
        if (action && action->isVisible() && action->isEnabled()) {
            action->trigger();
            event->accept();
        }
    }
    QMenuBar::mouseDoubleClickEvent(event);
}

void CIxoCaptionMenuBar::leaveEvent(QEvent* event)
{
    d->drag.end();
    QMenuBar::leaveEvent(event);
}

void CIxoCaptionMenuBar::paintEvent(QPaintEvent* event)
{
    QMenuBar::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::transparent);

    const bool underMouse = this->underMouse();
    const QList<LaidOutButton> buttons = d->layout(this);
    for (const LaidOutButton& button : buttons) {
        // Hover counts only while the mouse is over the bar. While a button is pressed, only that
        // button shows hover, and it draws as pressed only while still hovered.
        bool hovered = button.id == d->hoveredId && underMouse;
        if (d->pressedId != 0 && d->pressedId != button.id)
            hovered = false;
        const bool pressed = button.id == d->pressedId && hovered;
        QIcon::Mode mode = QIcon::Normal;
        // The disabled look follows disabledIds, not the action's enabled state; after that,
        // pressed takes precedence over hovered.
        if (d->disabledIds.contains(button.id))
            mode = QIcon::Disabled;
        else if (pressed)
            mode = QIcon::Selected;
        else if (hovered)
            mode = QIcon::Active;
        const QIcon icon = d->actions.value(button.id)->icon();
        painter.drawPixmap(button.rect, icon.pixmap(button.rect.size(), mode, QIcon::Off));
    }

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QRect titleRect;
    // The title fills the space from the far edge to the innermost button, keeps a 10-pixel gap
    // and is right-aligned in both directions. Example: width 400 with the innermost button's left
    // at 334: the title spans x 0 to 323.
    if (rightToLeft) {
        const int x = buttons.isEmpty() ? 5 : buttons.last().rect.right() + 1;
        titleRect = QRect(QPoint(x + 10, 0), QPoint(width() - 1, height() - 1));
    } else {
        const int x = buttons.isEmpty() ? width() - 6 : buttons.last().rect.left();
        titleRect = QRect(QPoint(0, 0), QPoint(x - 11, height() - 1));
    }
    painter.setFont(d->titleFont);
    style()->drawItemText(&painter, titleRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, d->titlePalette,
                          true, d->title, QPalette::WindowText);
}

void CIxoCaptionMenuBar::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click on a button shows nothing. Elsewhere, the system menu runs modally and is
    // deleted afterwards.
    if (d->buttonAt(this, event->pos()) != 0)
        return;
    std::unique_ptr<QMenu> menu(createSystemMenu());
    menu->exec(event->globalPos());
}

void CIxoCaptionMenuBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        // Texts and tooltips follow a language change.
        d->retranslate();
        break;
    case QEvent::LayoutDirectionChange:
        d->refreshIcons(this);
        break;
    case QEvent::StyleChange:
        d->refreshIcons(this);
        // The window outlives the style it was made under: the caption keeps
        // the height the current style answers.
        setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        break;
    default:
        break;
    }
    QMenuBar::changeEvent(event);
}
