/*
 * Sets up the menu bar entirely in its constructor and reports a fixed style role string.
 */
#include "UI-WidgetLibrary/Application/IxoMenuBar.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

CIxoMenuBar::CIxoMenuBar(QWidget* parent)
    : QMenuBar(parent)
{
    setNativeMenuBar(false);
    setAutoFillBackground(true);
    // The font role names the menu item text font.
    setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.menu.item.text"));
}

CIxoMenuBar::~CIxoMenuBar() = default;

QString CIxoMenuBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.mainWindow.menuBar");
}
