/*
 * A combo box that shows a hint in its label while no item is current, dresses its popup list with
 * the library's style roles and item delegate, and watches that list through an event filter. In
 * the popup, Tab or Shift+Tab makes the highlighted row current, moves the focus (Tab to the next
 * tab stop, Shift+Tab back to the box) and closes the popup. The filter is installed in the
 * constructor and removed in the destructor.
 */
#include "UI-WidgetLibrary/Application/IxoComboBox.h"

#include "UI-WidgetLibrary/Application/IxoListPopupDelegate.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

class CIxoComboBoxPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QString hintText;
};

CIxoComboBox::CIxoComboBox(QWidget* parent)
    : QComboBox(parent), d(new CIxoComboBoxPrivate(this))
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.combobox.frame.text"));
    setAttribute(Qt::WA_Hover);
    if (QAbstractItemView* list = view()) {
        list->setProperty("com_brelt_qstyleRole", QStringLiteral("ixo.commonuilibrary.listpopup.view"));
        list->setItemDelegate(new CIxoListPopupDelegate(list));
        list->setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.listpopup.view.text"));
        // The popup frame around the list is the view's parent; it gets a role of its own.
        if (auto* frame = qobject_cast<QFrame*>(list->parentWidget()))
            frame->setProperty("com_brelt_qstyleRole", QStringLiteral("ixo.commonuilibrary.listpopup.view.frame"));
        list->installEventFilter(this);
    }
}

CIxoComboBox::~CIxoComboBox()
{
    if (QAbstractItemView* list = view())
        list->removeEventFilter(this);
    delete d;
    d = nullptr;
}

QString CIxoComboBox::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.combobox");
}

QString CIxoComboBox::hintText() const
{
    return d->hintText;
}

void CIxoComboBox::setHintText(const QString& text)
{
    d->hintText = text;
    // minimumSizeHint measures the hint, so the layout must ask again.
    updateGeometry();
    update();
}

void CIxoComboBox::paintEvent(QPaintEvent* /*e*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Current, QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame is drawn with the real current text; the hint replaces it only for the label drawn
    // after.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() == -1)
        option.currentText = d->hintText;
    // An editable box shows its text in its line edit, so no label is drawn.
    if (!isEditable())
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize CIxoComboBox::minimumSizeHint() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    // The hint's text size plus a fixed 44 by 13; e.g. a hint 100 by 16 gives 144 by 29.
    return option.fontMetrics.size(Qt::AlignCenter, d->hintText) + QSize(44, 13);
}

namespace {

// The next widget after from in the focus chain that a user could tab to.
QWidget* nextTabStop(QWidget* from)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    }
    // With no other tab stop in the whole chain, the widget itself.
    return from;
}

} // namespace

bool CIxoComboBox::eventFilter(QObject* watched, QEvent* e)
{
    QAbstractItemView* list = view();
    if (watched != list || e->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return QComboBox::eventFilter(watched, e);

    const QModelIndex current = list->currentIndex();
    // An invalid index (no row highlighted) leaves the current item as it was.
    if (current.isValid())
        setCurrentIndex(current.row());
    if (key == Qt::Key_Backtab)
        setFocus(Qt::TabFocusReason);
    else
        nextTabStop(this)->setFocus(Qt::TabFocusReason);
    // list->window() is the popup that holds the list.
    list->window()->close();
    return false;
}
