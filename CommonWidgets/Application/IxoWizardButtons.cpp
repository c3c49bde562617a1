/*
 * A fixed-size frame holding the row of wizard buttons, kept in mpButtons and indexed by
 * WizardButton, each created on demand by ensureButton. setButtonLayout rebuilds the row from a
 * list of buttons and Stretch or Spacing entries, links the tab order and assigns positive and
 * negative looks, and hideButton can hide a placed button while keeping its space. Every click
 * goes through emitButtonClicked, which drops a second click arriving within half the double-click
 * interval and emits buttonClicked with the button's slot. The constructor's parent serves as the
 * filter object: it is the event filter of the bar and its buttons, the start of the tab chain and
 * the receiver used by connectButton.
 */
#include "CommonWidgets/Application/IxoWizardButtons.h"

#include "CommonUtilities/Application/CDebugInfo.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

// The parent may be null; then no filter is installed and connectButton does nothing.
CIxoWizardButtons::CIxoWizardButtons(QWidget* parent)
    : QFrame(parent)
    , mpFilterObject(parent)
{
    // Callers connect buttonClicked by its string signature, queued too.
    qRegisterMetaType<CIxoWizardButtons::WizardButton>("CIxoWizardButtons::WizardButton");
    setFrameStyle(QFrame::Box);
    mpButtonLayout = new QHBoxLayout(this);
    mpButtonLayout->setObjectName(QStringLiteral("CIxoWizardButtons::mpButtonLayout"));
    mpButtonLayout->setSpacing(kLayoutSpacing);
    mpButtonLayout->setContentsMargins(0, 0, 0, 10);
    // Buttons Cancel to Help exist from the start but are not in the layout yet; they have no
    // parent until setButtonLayout inserts them.
    for (int id = Cancel; id <= Help; ++id)
        ensureButton(static_cast<WizardButton>(id));
    // 495 by 51 pixels; setBackgroundPixmap later sets the width to the pixmap's width.
    setFixedWidth(495);
    setFixedHeight(51);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (mpFilterObject)
        installEventFilter(mpFilterObject);
}

CIxoWizardButtons::~CIxoWizardButtons()
{
    if (parentWidget())
        removeEventFilter(parentWidget());
    // Buttons are deleted explicitly because those never placed in the layout have no parent to
    // delete them.
    for (QPushButton*& slot : mpButtons) {
        delete slot;
        slot = nullptr;
    }
    delete mpButtonLayout;
    mpButtonLayout = nullptr;
}

QString CIxoWizardButtons::defaultText(int which)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("Button text", "Cancel"),
        QT_TRANSLATE_NOOP("Button text", "Back"),
        QT_TRANSLATE_NOOP("Button text", "Next"),
        QT_TRANSLATE_NOOP("Button text", "Exit"),
        QT_TRANSLATE_NOOP("Button text", "Help"),
    };
    // Values outside Cancel to Help have no default text, so such buttons start with an empty
    // label.
    if (which < Cancel || which > Help)
        return QString();
    // The table is indexed by the enum value itself, so its order must follow the enum; the
    // "Button text" context must match the one in the table for the translation to be found.
    return QCoreApplication::translate("Button text", texts[which], "Text for a push button or tooltip.");
}

bool CIxoWizardButtons::ensureButton(WizardButton which)
{
    if (!isSlot(which))
        return false;
    // Makes the call idempotent: an existing button is reused, and false comes only from a value
    // that isSlot rejects.
    if (mpButtons[which])
        return true;
    // Created without a parent and with the positive look; setButtonLayout later decides the final
    // look.
    auto* created = new CIxoGradientButton(nullptr, CIxoGradientButton::Positive);
    created->setNativeStyle(false);
    if (mpFilterObject)
        created->installEventFilter(mpFilterObject);
    created->setText(defaultText(which));
    mpButtons[which] = created;
    resizeButton(which);
    // All buttons share one slot, which finds out which button was clicked from sender().
    connect(created, &QPushButton::clicked, this, &CIxoWizardButtons::emitButtonClicked);
    return true;
}

void CIxoWizardButtons::resizeButton(WizardButton which)
{
    // With a fixed policy the button keeps its size hint, so a new text gives it a new width the
    // next time the row is laid out.
    if (isSlot(which) && mpButtons[which])
        mpButtons[which]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CIxoWizardButtons::connectButton(WizardButton which, const char* member)
{
    // Only Cancel to Help can be connected here; member has to be a SLOT()-style string, and a
    // wrong name is reported only when this runs.
    if (which < Cancel || which > Help || !mpButtons[which] || !mpFilterObject)
        return;
    connect(mpButtons[which], SIGNAL(clicked()), mpFilterObject, member);
}

void CIxoWizardButtons::setButtonLayout(const QList<WizardButton>& layout)
{
    // The kept spaces go away with the items removed below, so their record is cleared too.
    mRoomKept.clear();
    while (mpButtonLayout->count() > 0) {
        // Removes items from the end; deleting an item frees only its layout wrapper, so buttons
        // are hidden and kept, while stretches and spacings are removed for good.
        QLayoutItem* item = mpButtonLayout->takeAt(mpButtonLayout->count() - 1);
        if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }
    // The tab chain starts at the filter object and then follows the buttons in list order.
    QWidget* previous = mpFilterObject;
    for (int i = 0; i < layout.size(); ++i) {
        const WizardButton which = layout.at(i);
        if (which == Stretch) {
            // Items are inserted in list order, so index i is always the end of the row.
            mpButtonLayout->insertStretch(i, 0);
        } else if (which == Spacing) {
            mpButtonLayout->insertSpacing(i, kFixedGap);
        } else if (ensureButton(which)) {
            QPushButton* placed = mpButtons[which];
            mpButtonLayout->insertWidget(i, placed, 0, Qt::AlignVCenter);
            // Buttons up to Help get their default text back here, replacing any text set earlier
            // with setButtonText.
            if (which <= Help)
                placed->setText(defaultText(which));
            placed->setEnabled(true);
            placed->show();
            if (which == mDefaultButton)
                setDefaultButton(which);
            // Each placed button follows the previous one in the tab order, so Tab moves along the
            // row from left to right.
            if (previous)
                QWidget::setTabOrder(previous, placed);
            previous = placed;
        }
    }
    mpButtonLayout->setSpacing(kLayoutSpacing);
    // The bar's own convention: Next and Exit carry the positive look and end
    // as defaults, Exit last; every other gradient button looks negative.
    for (int id = 0; id < kButtonSlots; ++id) {
        auto* gradient = qobject_cast<CIxoGradientButton*>(mpButtons[id]);
        if (!gradient)
            continue;
        if (id == Next || id == Exit) {
            setDefaultButton(static_cast<WizardButton>(id));
            gradient->setButtonType(CIxoGradientButton::Positive);
        } else {
            gradient->setButtonType(CIxoGradientButton::Negative);
        }
    }
}

QPushButton* CIxoWizardButtons::button(WizardButton which)
{
    // Asking for a button creates it if needed, so for any valid slot this returns a button.
    return ensureButton(which) ? mpButtons[which] : nullptr;
}

QString CIxoWizardButtons::buttonText(WizardButton which)
{
    return ensureButton(which) ? mpButtons[which]->text() : QString();
}

void CIxoWizardButtons::setButtonText(WizardButton which, const QString& text)
{
    if (!ensureButton(which))
        return;
    mpButtons[which]->setText(text);
    resizeButton(which);
}

void CIxoWizardButtons::setButtonVisible(WizardButton which, bool visible)
{
    if (ensureButton(which))
        mpButtons[which]->setVisible(visible);
}

void CIxoWizardButtons::setButtonEnabled(WizardButton which, bool enabled)
{
    if (ensureButton(which))
        mpButtons[which]->setEnabled(enabled);
}

void CIxoWizardButtons::setDefaultButton(WizardButton which)
{
    if (!ensureButton(which))
        return;
    // Stored so that setButtonLayout can apply the default again after rebuilding the row.
    mDefaultButton = which;
    for (QPushButton* existing : mpButtons) {
        if (existing)
            existing->setDefault(false);
    }
    mpButtons[which]->setDefault(true);
    // Only the new default is given the positive look; the previous default keeps the look it had.
    if (auto* gradient = qobject_cast<CIxoGradientButton*>(mpButtons[which]))
        gradient->setButtonType(CIxoGradientButton::Positive);
}

void CIxoWizardButtons::setButton(WizardButton which, QPushButton* newButton)
{
    // A null button, an invalid slot or the button already in place leaves everything unchanged.
    if (!newButton || !isSlot(which) || mpButtons[which] == newButton)
        return;
    // Parented to the bar so that it is deleted with it, and hidden until setButtonLayout places
    // it.
    newButton->setParent(this);
    // The old button leaves the kept-space list before it is deleted, so hideButton never compares
    // against a deleted pointer.
    mRoomKept.removeAll(mpButtons[which]);
    delete mpButtons[which];
    mpButtons[which] = newButton;
    newButton->hide();
}

void CIxoWizardButtons::hideButton(WizardButton which)
{
    if (!isSlot(which) || !mpButtons[which])
        return;
    QPushButton* hidden = mpButtons[which];
    // A button already hidden with its space kept is left alone, so a second call does not add a
    // second space.
    if (mRoomKept.contains(hidden))
        return;
    for (int i = 0; i < mpButtonLayout->count(); ++i) {
        if (mpButtonLayout->itemAt(i)->widget() != hidden)
            continue;
        // The room the row gives the button, also before the bar was ever
        // laid out or shown.
        mpButtonLayout->activate();
        const int room = hidden->width();
        // For the last item a trailing gap is appended first; for example, in a row of Back and
        // Next, hiding Next gives Back, Next's space, Next and the gap.
        if (i == mpButtonLayout->count() - 1)
            mpButtonLayout->addSpacing(kLayoutSpacing);
        mpButtonLayout->insertSpacing(i, room);
        hidden->hide();
        // Recorded so that the space is kept only once until setButtonLayout or setButton clears
        // it.
        mRoomKept.append(hidden);
        return;
    }
}

void CIxoWizardButtons::setFocusToButton(WizardButton which)
{
    // A missing or disabled button never takes the focus.
    if (!isSlot(which) || !mpButtons[which] || !mpButtons[which]->isEnabled())
        return;
    mpButtons[which]->setFocus(Qt::OtherFocusReason);
}

void CIxoWizardButtons::setBackgroundPixmap(const QPixmap& pixmap, Qt::Alignment alignment)
{
    mBackground = pixmap;
    mBackgroundAlignment = alignment;
    // Only the width follows the pixmap; the height stays 51.
    setFixedWidth(pixmap.width());
}

void CIxoWizardButtons::emitButtonClicked()
{
    // Stays NoButton when the sender is not one of the slots, for example a button that setButton
    // has replaced, and then nothing is emitted.
    int which = NoButton;
    for (int id = 0; id < kButtonSlots; ++id) {
        if (mpButtons[id] && mpButtons[id] == sender())
            which = id;
    }
    if (which == NoButton)
        return;
    // The guard timer is created at the first click and reads the double-click interval only once;
    // a 400 ms system setting gives a 200 ms guard.
    if (!mpClickGuard) {
        mpClickGuard = new QTimer(this);
        mpClickGuard->setSingleShot(true);
        mGuardIntervalMs = QApplication::doubleClickInterval() / 2;
        mpClickGuard->setInterval(mGuardIntervalMs);
    }
    // A dropped click does not restart the timer, so the guard window always counts from the last
    // click that was emitted.
    if (mpClickGuard->isActive()) {
        CDebugInfo::printDebug(CDebugInfo::commonUtilitiesPluginId(), CDebugInfo::DebugTypeInfo, 536,
                               "IXO\\CommonWidgets\\Application\\IxoWizardButtons",
                               "Button click skipped - double click", "CIxoWizardButtons::emitButtonClicked");
        return;
    }
    // The timer starts before the emit, so a click caused by a receiver of the signal is guarded
    // too.
    mpClickGuard->start();
    emit buttonClicked(static_cast<WizardButton>(which));
}

void CIxoWizardButtons::paintEvent(QPaintEvent* event)
{
    if (!mBackground.isNull()) {
        QPainter painter(this);
        // The pixmap is drawn unscaled at the top-left corner, under everything else the widget
        // paints.
        painter.drawPixmap(0, 0, mBackground);
    }
    QWidget::paintEvent(event);
}
