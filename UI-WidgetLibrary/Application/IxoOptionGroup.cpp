/*
 * A row of checkable, mutually exclusive push buttons in a fixed-size horizontal layout. A signal
 * mapper turns each segment's click into selected(index). The first, middle and last segments get
 * separate style roles, reassigned whenever the count changes. The group filters its segments' key
 * and focus events, so that Left and Right move focus between segments and Tab interacts with the
 * group itself.
 */
#include "UI-WidgetLibrary/Application/IxoOptionGroup.h"

#include "UI-WidgetLibrary/Application/IxoPushButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoStyleSharing.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalMapper>

namespace {

const char kFirstRole[] = "ixo.commonuilibrary.button.optiongroup.first";
const char kMiddleRole[] = "ixo.commonuilibrary.button.optiongroup.middle";
const char kLastRole[] = "ixo.commonuilibrary.button.optiongroup.last";

// A null segment is ignored, which lets callers pass out-of-range lookups.
void setRole(QWidget* segment, const char* role)
{
    if (segment)
        segment->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(role));
}

} // namespace

class CIxoOptionGroupPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoOptionGroupPrivate(CIxoOptionGroup* owner)
        : CIxoWidgetPrivate(owner), layout(new QHBoxLayout(owner)), mapper(new QSignalMapper(owner))
    {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        // The group takes exactly the size its segments ask for.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        const bool ok = QObject::connect(mapper, &QSignalMapper::mappedInt, owner, &CIxoOptionGroup::selected);
        Q_ASSERT_X(ok, "CIxoOptionGroupPrivate::CIxoOptionGroupPrivate", "connect() failed");
        Q_UNUSED(ok);
    }

    // Returns null for an index outside the layout or for an item that is not a widget.
    QWidget* segment(int index) const
    {
        QLayoutItem* item = (index >= 0 && index < layout->count()) ? layout->itemAt(index) : nullptr;
        return item ? item->widget() : nullptr;
    }

    QHBoxLayout* layout;
    QSignalMapper* mapper;
};

CIxoOptionGroup::CIxoOptionGroup(QWidget* parent, int count) : QWidget(parent), d(new CIxoOptionGroupPrivate(this))
{
    // A count below 2 is ignored here, so the group stays empty; select and setRole then do
    // nothing.
    setButtonCount(count);
    select(0);
    setFocusPolicy(Qt::TabFocus);
    // setButtonCount only assigns the middle and last roles, so the first segment gets its role
    // here.
    setRole(d->segment(0), kFirstRole);
}

CIxoOptionGroup::~CIxoOptionGroup()
{
    delete d;
    d = nullptr;
}

int CIxoOptionGroup::buttonCount() const
{
    return d->layout->count();
}

// Counts below 2 and the current count are ignored. Segments are added or removed only at the end,
// so mapped indices stay valid. For example, going from 3 to 5 turns segment 2 into a middle one,
// adds segments 3 and 4, and marks 4 as last.
void CIxoOptionGroup::setButtonCount(int count)
{
    const int current = buttonCount();
    if (count == current || count < 2)
        return;
    if (count > current)
        setRole(d->segment(current - 1), kMiddleRole);
    while (buttonCount() < count) {
        const int index = buttonCount();
        auto* segment = new CIxoPushButton(this);
        setRole(segment, kMiddleRole);
        segment->setCheckable(true);
        segment->setAutoExclusive(true);
        segment->setFocusPolicy(Qt::StrongFocus);
        segment->installEventFilter(this);
        // Each segment is at least 40 wide and at most 27 tall.
        segment->setMinimumWidth(40);
        segment->setMaximumHeight(27);
        d->layout->addWidget(segment);
        d->mapper->setMapping(segment, index);
        connect(segment, &QAbstractButton::clicked, d->mapper, qOverload<>(&QSignalMapper::map));
    }
    while (buttonCount() > count) {
        QLayoutItem* item = d->layout->takeAt(buttonCount() - 1);
        // Deleting the layout item alone would leave the button alive, so the widget is deleted
        // first.
        delete item->widget();
        delete item;
    }
    setRole(d->segment(buttonCount() - 1), kLastRole);
    emit buttonCountChanged();
}

QAbstractButton* CIxoOptionGroup::button(int index) const
{
    return qobject_cast<QAbstractButton*>(d->segment(index));
}

// Clicking checks the segment, unchecks the others through auto-exclusivity, and emits
// selected(index) through the mapper. An out-of-range index does nothing.
void CIxoOptionGroup::select(int index)
{
    if (QAbstractButton* segment = button(index))
        segment->click();
}

int CIxoOptionGroup::checkedIndex() const
{
    for (int i = 0; i < buttonCount(); ++i) {
        if (button(i)->isChecked())
            return i;
    }
    return -1;
}

int CIxoOptionGroup::focusedIndex() const
{
    for (int i = 0; i < buttonCount(); ++i) {
        if (button(i)->hasFocus())
            return i;
    }
    return -1;
}

int CIxoOptionGroup::indexOf(const QObject* segment) const
{
    for (int i = 0; i < buttonCount(); ++i) {
        if (d->segment(i) == segment)
            return i;
    }
    return -1;
}

bool CIxoOptionGroup::eventFilter(QObject* watched, QEvent* e)
{
    const int watchedIndex = indexOf(watched);
    if (watchedIndex < 0)
        return QWidget::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // Focus steps from the checked segment, or from the focused one if none is checked. It
            // moves focus only and leaves the selection alone. At either end, the key is still
            // consumed.
            const int current = checkedIndex() >= 0 ? checkedIndex() : focusedIndex();
            const int target = current + (key == Qt::Key_Left ? -1 : 1);
            if (QAbstractButton* next = button(target))
                next->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Tab on the checked segment, when that segment is not the last, first moves focus to the
        // group itself; the key then carries on to the segment.
        if (key == Qt::Key_Tab && watchedIndex == checkedIndex() && watchedIndex != buttonCount() - 1)
            setFocus(Qt::TabFocusReason);
    } else if (e->type() == QEvent::FocusOut && watchedIndex == checkedIndex()
               && static_cast<QFocusEvent*>(e)->reason() == Qt::BacktabFocusReason) {
        // When the checked segment loses focus to Shift+Tab, a Shift+Tab key press is also
        // delivered to the group's own event().
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier, QString(), false, 1);
        event(&backtab);
    }
    return QWidget::eventFilter(watched, e);
}

void CIxoOptionGroup::focusInEvent(QFocusEvent* e)
{
    // Focus arriving at the group goes straight to the checked segment, with the same reason. If
    // none is checked, button(-1) is null and the group keeps the focus.
    if (QAbstractButton* checked = button(checkedIndex()))
        checked->setFocus(e->reason());
    QWidget::focusInEvent(e);
}

bool CIxoOptionGroup::event(QEvent* e)
{
    IxoStyleSharing::passStyleToChildren(this, e, QEvent::ChildPolished);
    return QWidget::event(e);
}
