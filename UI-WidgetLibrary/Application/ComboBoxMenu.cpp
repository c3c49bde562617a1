/*
 * Makes a QMenu that the style treats as a combo-box menu by setting its style-role property, and
 * gives the same role to each submenu added to it. A top-level menu takes the width the style
 * gives a combo box's popup at the parent's size; submenus and parentless menus keep QMenu's
 * width.
 */
#include "UI-WidgetLibrary/Application/ComboBoxMenu.h"

#include <QActionEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
const char* const kComboMenuRole = "ixo.commonuilibrary.menu.combobox";
}

CComboBoxMenu::CComboBoxMenu(QWidget* parent)
    : QMenu(parent)
{
    setProperty("com_brelt_qstyleRole", QLatin1String(kComboMenuRole));
}

bool CComboBoxMenu::subMenu() const
{
    return m_bSubMenu;
}

void CComboBoxMenu::setSubMenu(bool bSubMenu)
{
    m_bSubMenu = bSubMenu;
}

QSize CComboBoxMenu::sizeHint() const
{
    QSize size = QMenu::sizeHint();
    const QWidget* owner = parentWidget();
    if (owner && !m_bSubMenu) {
        QStyleOptionComboBox option;
        option.rect = QRect(0, 0, owner->width(), owner->height());
        size.setWidth(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup).width());
    }
    return size;
}

QSize CComboBoxMenu::minimumSizeHint() const
{
    return QWidget::minimumSizeHint();
}

void CComboBoxMenu::actionEvent(QActionEvent* e)
{
    // Handles only added actions that carry a submenu. The style is unpolished and polished again
    // so the new role takes effect; then subMenu is set and the menu is resized to its restyled
    // size.
    if (e->type() == QEvent::ActionAdded && e->action() && e->action()->menu()) {
        QMenu* sub = e->action()->menu();
        sub->setProperty("com_brelt_qstyleRole", QLatin1String(kComboMenuRole));
        sub->style()->unpolish(sub);
        sub->style()->polish(sub);
        sub->setProperty("subMenu", true);
        sub->adjustSize();
    }
    QMenu::actionEvent(e);
}
