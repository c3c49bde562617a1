/*
 * Builds a dialog's caption on the draggable title bar. An expanding spacer pushes a close tool
 * button to the right, and a right-click menu carries the button's own action, so both close the
 * title bar's parent. The colour stored in the private object picks the close icon and the suffix
 * of the style role. The button's visibility is stored by its setter and applied in showEvent, and
 * the close text is retranslated on a language change.
 */
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

class CIxoDialogTitleBarPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QToolButton* closeButton = nullptr;
    QMenu* menu = nullptr;
    QHBoxLayout* layout = nullptr;
    // The light close icon the constructor uses matches this default.
    CIxoDialogTitleBar::Color color = CIxoDialogTitleBar::Purple;
    bool closeButtonVisible = true;
};

namespace {

constexpr int kSpacingAfterCloseButton = 5;

QString closeText()
{
    return QCoreApplication::translate("Dialog caption", "Close",
                                       "Tooltip/menu item for the close button in the caption");
}

QStyle::StandardPixmap closeIconFor(CIxoDialogTitleBar::Color color)
{
    // Purple and Green take the light close icon; every other colour takes the regular one.
    return color == CIxoDialogTitleBar::Purple || color == CIxoDialogTitleBar::Green ? IxoStyle::SP_DialogCloseIconLight
                                                                                     : IxoStyle::SP_CloseIcon;
}

} // namespace

CIxoDialogTitleBar::CIxoDialogTitleBar(QWidget* parent)
    : CIxoDraggableTitleBar(parent)
{
    d = new CIxoDialogTitleBarPrivate(this);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    // The expanding spacer takes all free width, so the close button sits at the right edge with 5
    // pixels after it.
    d->layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->closeButton = createCloseButton(IxoStyle::SP_DialogCloseIconLight, closeText());
    d->layout->addWidget(d->closeButton, 0, Qt::AlignVCenter);
    d->layout->addSpacing(kSpacingAfterCloseButton);
    d->menu = new QMenu(this);
    // The menu reuses the button's action, so its text and icon follow the button's.
    d->menu->addAction(d->closeButton->defaultAction());
    setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->closeButton->setVisible(d->closeButtonVisible);
    setAttribute(Qt::WA_MouseTracking);
}

CIxoDialogTitleBar::~CIxoDialogTitleBar()
{
    delete d;
    d = nullptr;
}

QToolButton* CIxoDialogTitleBar::createCloseButton(QStyle::StandardPixmap pixmap, const QString& text)
{
    auto* button = new QToolButton;
    button->setProperty(IxoStyle::kStyleRoleProperty,
                        QStringLiteral("ixo.commonuilibrary.secondaryWindow.toolButton"));
    button->setAttribute(Qt::WA_Hover);
    button->setAttribute(Qt::WA_MouseTracking);

    // The action belongs to the title bar; the button has no parent until the layout adds it.
    auto* action = new QAction(this);
    action->setIcon(style()->standardIcon(pixmap, nullptr, button));
    action->setText(text);

    CPixmapSizeHintReturn iconSize(pixmap);
    style()->styleHint(IxoStyle::SH_PixmapSize, nullptr, button, &iconSize);
    // A style that sets no size through the hint leaves it negative, and the standard pixmap's own
    // size is used instead.
    if (iconSize.size.width() < 0 || iconSize.size.height() < 0)
        iconSize.size = style()->standardPixmap(pixmap, nullptr, button).size();
    button->setIconSize(iconSize.size);
    button->setFixedSize(iconSize.size);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefaultAction(action);

    // The target is the title bar's parent at creation, so a title bar made without a parent gets
    // no close connection. As the receiver, the target ends the connection when it is destroyed,
    // and close() runs only when it is a widget.
    if (QObject* target = parent())
        connect(action, &QAction::triggered, target, [target]() {
            if (auto* widget = qobject_cast<QWidget*>(target))
                widget->close();
        });
    return button;
}

void CIxoDialogTitleBar::setColor(Color color)
{
    d->color = color;
    // Only the icon changes here; the new colour also changes what styleRole() answers.
    d->closeButton->defaultAction()->setIcon(style()->standardIcon(closeIconFor(color), nullptr, this));
    update();
}

CIxoDialogTitleBar::Color CIxoDialogTitleBar::color() const { return d->color; }

void CIxoDialogTitleBar::setCloseButtonVisible(bool visible) { d->closeButtonVisible = visible; }

bool CIxoDialogTitleBar::isCloseButtonVisible() const { return d->closeButtonVisible; }

QToolButton* CIxoDialogTitleBar::closeButton() const { return d->closeButton; }

QMenu* CIxoDialogTitleBar::menu() const { return d->menu; }

QString CIxoDialogTitleBar::styleRole() const
{
    // The style may ask before the private object exists.
    const char* key = QMetaEnum::fromType<Color>().valueToKey(d ? d->color : Purple);
    return QStringLiteral("ixo.commonuilibrary.window.dialog.titleBar.") + QLatin1String(key ? key : "");
}

void CIxoDialogTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // A right press opens the menu and starts no drag.
        d->menu->popup(event->globalPos());
        return;
    }
    CIxoDraggableTitleBar::mousePressEvent(event);
}

void CIxoDialogTitleBar::showEvent(QShowEvent* event)
{
    CIxoDraggableTitleBar::showEvent(event);
    // Applies the stored visibility, so a change made while the bar is shown waits for the next
    // show.
    d->closeButton->setVisible(d->closeButtonVisible);
}

void CIxoDialogTitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->closeButton->defaultAction()->setText(closeText());
    CIxoDraggableTitleBar::changeEvent(event);
}
