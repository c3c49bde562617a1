#pragma once
// The menu of a combo-box button: as wide as a combo box's popup would be;
// its submenus take the same style role.

#include <QMenu>

class CComboBoxMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(bool subMenu READ subMenu WRITE setSubMenu)

public:
    explicit CComboBoxMenu(QWidget* parent = nullptr);

    bool subMenu() const;
    void setSubMenu(bool bSubMenu);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void actionEvent(QActionEvent* e) override;

private:
    bool m_bSubMenu = false;
};
