/*
 * A button painted as a combo box that, on a left press, opens its menu below its popup area and
 * can take the chosen action's text. Painting and sizing both build their style option in
 * initStyleOption, which puts the button's own text in the combo's text field, so the size follows
 * the text as a combo box's does.
 */
#include "UI-WidgetLibrary/Application/IxoComboBoxButton.h"

#include "UI-WidgetLibrary/Application/ComboBoxMenu.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

class CIxoComboBoxButtonPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoComboBoxButtonPrivate(QWidget* owner)
        : CIxoWidgetPrivate(owner), menu(new CComboBoxMenu(owner))
    {
    }

    // When true, a chosen action's text becomes the button's text.
    bool textAutoUpdate = true;
    CComboBoxMenu* menu;
};

CIxoComboBoxButton::CIxoComboBoxButton(QWidget* parent)
    : QAbstractButton(parent), d(new CIxoComboBoxButtonPrivate(this))
{
}

CIxoComboBoxButton::~CIxoComboBoxButton()
{
    delete d;
    d = nullptr;
}

QString CIxoComboBoxButton::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.button.combomenu");
}

QMenu* CIxoComboBoxButton::menu() const
{
    return d->menu;
}

bool CIxoComboBoxButton::textAutoUpdate() const
{
    return d->textAutoUpdate;
}

void CIxoComboBoxButton::setTextAutoUpdate(bool bAuto)
{
    d->textAutoUpdate = bAuto;
}

void CIxoComboBoxButton::initStyleOption(QStyleOptionComboBox* option) const
{
    option->initFrom(this);
    option->rect = QRect(0, 0, width(), height());
    option->currentText = text();
}

void CIxoComboBoxButton::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

QSize CIxoComboBoxButton::sizeForText(const QString& text) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text's bounding box in the button's font is the content the style grows to a combo box's
    // size.
    const QSize contents = QFontMetrics(font()).boundingRect(text).size();
    // The toolkit's global strut is gone in Qt 6 and is (0, 0) unless set.
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize CIxoComboBoxButton::sizeHint() const
{
    return sizeForText(text());
}

QSize CIxoComboBoxButton::minimumSizeHint() const
{
    // Room for three characters, whatever the current text.
    return sizeForText(QStringLiteral("XXX"));
}

void CIxoComboBoxButton::mousePressEvent(QMouseEvent* e)
{
    // The press opens the menu; the button itself is never pressed or clicked.
    if (!d->menu || e->button() != Qt::LeftButton || d->menu->actions().isEmpty())
        return;
    d->menu->updateGeometry();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect popup = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, this);
    // exec blocks until the menu closes and gives null when it is dismissed without a choice.
    QAction* chosen = d->menu->exec(mapToGlobal(popup.bottomLeft()));
    if (d->textAutoUpdate && chosen)
        setText(chosen->text());
}
