/*
 * Builds the main window's title bar: a menu bar, a title label and caption buttons in one
 * horizontal row, plus a system menu of the same actions. Every button and plain action is keyed
 * by a command id and routed through one QSignalMapper connected to buttonClicked.
 * onButtonVisibilityChange works out which buttons show and which actions are enabled from the
 * window state, the button flags, the blocked state of a standard window and the disabled ids. It
 * runs at construction and after each flag or enable change. The newest bar's system menu can also
 * be reached through systemMenu().
 */
#include "IxoMainTitleBar.h"

#include "IxoCaptionCommands.h"
#include "IxoMenu.h"
#include "IxoMenuBar.h"
#include "IxoStandardWindow.h"
#include "IxoStyleContract.h"
#include "IxoTextLabel.h"
#include "IxoWidgetPrivate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QSignalMapper>
#include <QToolButton>

namespace {

// The command ids are the keys of the button and action maps and the integers the mapper passes
// on.
enum Command { Close = 1, Minimise = 2, Maximise = 3, Restore = 4, Move = 5, Size = 6 };

const char* const kMenuBarRole = "ixo.commonuilibrary.window.main.menuBar";

// The newest bar's menu. Each bar owns and opens its own menu; the pointer
// clears itself when that bar goes, so no bar ever reaches a freed menu or
// another window's.
QPointer<CIxoMenu>& sharedSystemMenu()
{
    static QPointer<CIxoMenu> menu;
    return menu;
}

} // namespace

class CIxoMainTitleBarPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoMainTitleBarPrivate(CIxoMainTitleBar* bar)
        : CIxoWidgetPrivate(bar)
        , m_pBar(bar)
    {
        // Cleared so that, until createSystemMenu runs, systemMenu() returns null rather than an
        // older bar's menu.
        sharedSystemMenu() = nullptr;
    }

    QToolButton* makeButton(int id)
    {
        auto* button = new QToolButton(m_pBar);
        button->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.mainWindow.toolButton"));
        button->setAttribute(Qt::WA_Hover);
        button->setAttribute(Qt::WA_MouseTracking);
        auto* action = new QAction(m_pBar);
        QStyle* style = m_pBar->style();
        // Icon, text and fixed size all come from the style's pixmap for the command, so the
        // button is exactly as large as its image.
        action->setIcon(style->standardIcon(ixoCaptionCommandPixmap(id), nullptr, button));
        action->setText(ixoCaptionCommandText(id));
        const QSize size = style->standardPixmap(ixoCaptionCommandPixmap(id), nullptr, button).size();
        button->setIconSize(size);
        button->setFixedSize(size);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setDefaultAction(action);
        // NoFocus keeps the caption buttons from taking keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
        m_pLayout->addWidget(button, 0, Qt::AlignTop);
        m_buttons.insert(id, button);
        mapAction(id, action);
        return button;
    }

    void mapAction(int id, QAction* action)
    {
        m_actions.insert(id, action);
        // Every action, whether on a button or only in the menu, is mapped to its id, so a click
        // and a menu choice send the same id.
        const bool ok = QObject::connect(action, &QAction::triggered, &m_mapper, QOverload<>::of(&QSignalMapper::map));
        Q_ASSERT_X(ok, "CIxoMainTitleBarPrivate::createTitleBarButtons", "connect() failed");
        Q_UNUSED(ok);
        m_mapper.setMapping(action, id);
    }

    void makePlainAction(int id)
    {
        mapAction(id, new QAction(ixoCaptionCommandText(id), m_pBar));
    }

    void createTitleBarButtons()
    {
        // Buttons join the layout in this order. Size and Move get actions but no button, and
        // onButtonVisibilityChange never hides Close's button.
        makeButton(Minimise);
        makeButton(Restore);
        if (makeButton(Maximise))
            makePlainAction(Size);
        makeButton(Close);
        makePlainAction(Move);
    }

    void createSystemMenu()
    {
        m_pSystemMenu = new CIxoMenu(m_pBar, true);
        // This must run after createTitleBarButtons, which makes every action read here.
        for (int id : {Restore, Move, Size, Minimise, Maximise})
            m_pSystemMenu->addAction(m_actions.value(id));
        m_pSystemMenu->addSeparator();
        m_pSystemMenu->addAction(m_actions.value(Close));
        // This bar's menu becomes the shared one; the QPointer clears itself when the menu is
        // destroyed along with its bar.
        sharedSystemMenu() = m_pSystemMenu;
    }

    CIxoMainTitleBar* m_pBar;
    QMenuBar* m_pMenuBar = nullptr;
    CIxoTextLabel* m_pTitle = nullptr;
    Qt::WindowFlags m_buttonFlags;
    QSet<int> m_disabledIds;
    QMap<int, QToolButton*> m_buttons;
    QMap<int, QAction*> m_actions;
    QSignalMapper m_mapper;
    QHBoxLayout* m_pLayout = nullptr;
    CIxoMenu* m_pSystemMenu = nullptr;
};

CIxoMainTitleBar::CIxoMainTitleBar(QWidget* parent, QMenuBar* menuBar)
    : CIxoDraggableTitleBar(parent)
{
    d = new CIxoMainTitleBarPrivate(this);
    // A given menu bar receives the library's menu bar role and font role; without one, the bar
    // makes its own.
    if (menuBar) {
        menuBar->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(kMenuBarRole));
        menuBar->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.menu.item.text"));
    } else {
        menuBar = new CIxoMenuBar(this);
    }
    d->m_pMenuBar = menuBar;

    // The row from the left: an 11-pixel gap, the menu bar, a stretch, the title, a 20-pixel gap,
    // the caption buttons and a 5-pixel gap.
    d->m_pLayout = new QHBoxLayout(this);
    d->m_pLayout->setContentsMargins(0, 0, 0, 0);
    d->m_pLayout->setSpacing(0);
    d->m_pLayout->addSpacing(11);
    menuBar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    d->m_pLayout->addWidget(menuBar, 0, Qt::AlignVCenter);
    d->m_pLayout->addStretch();
    d->m_pTitle = new CIxoTextLabel(this);
    d->m_pTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    d->m_pTitle->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.window.main.title"));
    d->m_pLayout->addWidget(d->m_pTitle, 0, Qt::AlignVCenter);
    d->m_pLayout->addSpacing(20);

    d->createTitleBarButtons();
    d->m_pLayout->addSpacing(5);
    d->createSystemMenu();

    // The height comes from the style's title bar metric. Visibility is set only now that all
    // buttons and actions exist.
    setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    onButtonVisibilityChange();

    const bool ok = connect(&d->m_mapper, &QSignalMapper::mappedInt, this,
                            &CIxoMainTitleBar::buttonClicked);
    Q_ASSERT_X(ok, "CIxoMainTitleBar::CIxoMainTitleBar", "connect() failed");
    Q_UNUSED(ok);
}

CIxoMainTitleBar::~CIxoMainTitleBar()
{
    delete d;
    d = nullptr;
}

QString CIxoMainTitleBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.window.main.titleBar");
}

void CIxoMainTitleBar::setTitle(const QString& title)
{
    d->m_pTitle->setText(title);
}

QString CIxoMainTitleBar::title() const
{
    return d->m_pTitle->text();
}

QMenuBar* CIxoMainTitleBar::menuBar() const
{
    return d->m_pMenuBar;
}

void CIxoMainTitleBar::setMenuBar(QMenuBar* menuBar)
{
    if (menuBar) {
        // A role already set on the menu bar is kept.
        if (menuBar->property(IxoStyle::kStyleRoleProperty).toString().isEmpty())
            menuBar->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(kMenuBarRole));
        menuBar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    QMenuBar* old = d->m_pMenuBar;
    // Passing the current bar again changes only its role and size policy.
    if (old == menuBar)
        return;
    // The old bar is deleted, and the new one takes its position in the layout.
    if (old) {
        const int position = d->m_pLayout->indexOf(old);
        if (position >= 0) {
            d->m_pLayout->removeWidget(old);
            old->hide();
            delete old;
            if (menuBar) {
                menuBar->setParent(this);
                d->m_pLayout->insertWidget(position, menuBar, 0, Qt::AlignVCenter);
                menuBar->show();
            }
        }
    } else if (menuBar) {
        d->m_pLayout->insertSpacing(0, 28);
        menuBar->setParent(this);
        d->m_pLayout->insertWidget(3, menuBar, 0, Qt::AlignVCenter);
        menuBar->show();
    }
    d->m_pLayout->update();
    d->m_pMenuBar = menuBar;
}

void CIxoMainTitleBar::setButtonFlags(Qt::WindowFlags flags)
{
    d->m_buttonFlags = flags;
    onButtonVisibilityChange();
}

Qt::WindowFlags CIxoMainTitleBar::buttonFlags() const
{
    return d->m_buttonFlags;
}

void CIxoMainTitleBar::setButtonEnabled(int id, bool enabled)
{
    // Disabled ids persist: later visibility updates keep those actions disabled while their
    // buttons may still show.
    if (enabled)
        d->m_disabledIds.remove(id);
    else
        d->m_disabledIds.insert(id);
    onButtonVisibilityChange();
}

QToolButton* CIxoMainTitleBar::button(int id) const
{
    return d->m_buttons.value(id);
}

QAction* CIxoMainTitleBar::action(int id) const
{
    return d->m_actions.value(id);
}

QMenu* CIxoMainTitleBar::ownSystemMenu() const
{
    return d->m_pSystemMenu;
}

// Unlike ownSystemMenu, this returns the newest bar's menu, or null once that bar is gone.
QMenu* CIxoMainTitleBar::systemMenu()
{
    return sharedSystemMenu().data();
}

void CIxoMainTitleBar::onButtonVisibilityChange()
{
    QWidget* top = window();
    const Qt::WindowStates state = top ? top->windowState() : windowState();
    auto* standard = qobject_cast<CIxoStandardWindow*>(top);
    // A blocked standard window disables every action but leaves the buttons' visibility
    // unchanged.
    const bool blocked = standard && standard->isBlocked();
    const Qt::WindowFlags f = d->m_buttonFlags;
    const bool minimised = state & Qt::WindowMinimized;
    const bool maximised = state & Qt::WindowMaximized;

    // The lambda serves only ids that have a button; an action is enabled only while its button is
    // visible.
    auto apply = [&](int id, bool visible) {
        QToolButton* button = d->m_buttons.value(id);
        button->setVisible(visible);
        d->m_actions.value(id)->setEnabled(visible && !blocked && !d->m_disabledIds.contains(id));
    };
    // Example: a maximised window with both hints shows Minimise and Restore, hides Maximise, and
    // disables Move and Size. A normal window hides Restore and enables Size only with the
    // maximise hint.
    apply(Minimise, (f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) && !minimised);
    apply(Maximise, (f & Qt::WindowMaximizeButtonHint) && !maximised);
    apply(Restore, minimised || maximised);
    const bool restoreHidden = !(minimised || maximised);
    d->m_actions.value(Size)->setEnabled(restoreHidden && !blocked && (f & Qt::WindowMaximizeButtonHint));
    d->m_actions.value(Move)->setEnabled(restoreHidden && !blocked);
    // Close depends only on blocking and on its disabled id, never on the flags or the window
    // state.
    d->m_actions.value(Close)->setEnabled(!blocked && !d->m_disabledIds.contains(Close));

    ixoOfferCaptionCommands(top, f);
}

bool CIxoMainTitleBar::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // On a style or direction change each button's icon is fetched again; only a style change also
    // resizes the button to the icon's first available size.
    if (type == QEvent::StyleChange || type == QEvent::LayoutDirectionChange) {
        for (auto it = d->m_buttons.cbegin(); it != d->m_buttons.cend(); ++it) {
            QToolButton* button = it.value();
            const QIcon icon = style()->standardIcon(ixoCaptionCommandPixmap(it.key()), nullptr, button);
            button->defaultAction()->setIcon(icon);
            const QList<QSize> sizes = icon.availableSizes();
            if (type == QEvent::StyleChange && !sizes.isEmpty()) {
                button->setFixedSize(sizes.first());
                button->setIconSize(sizes.first());
            }
        }
    }
    return CIxoDraggableTitleBar::event(event);
}

void CIxoMainTitleBar::mousePressEvent(QMouseEvent* event)
{
    // A right click opens this bar's own system menu at the pointer instead of starting a drag.
    if (event->button() == Qt::RightButton) {
        d->m_pSystemMenu->exec(event->globalPos());
        return;
    }
    CIxoDraggableTitleBar::mousePressEvent(event);
}

void CIxoMainTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    QWidget* top = window();
    // A double click restores a maximised window, or otherwise maximises when the maximise hint is
    // set; in any other case nothing happens.
    if (top && (top->windowState() & Qt::WindowMaximized))
        d->m_actions.value(Restore)->trigger();
    else if (d->m_buttonFlags & Qt::WindowMaximizeButtonHint)
        d->m_actions.value(Maximise)->trigger();
}
