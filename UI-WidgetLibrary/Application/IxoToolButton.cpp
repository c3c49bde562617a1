/*
 * Gives the tool button the tool-button font role and a size hint that IxoPushButtonCommon
 * computes from icon, icon size and text, and lets IxoPushButtonCommon's clickOnEnterKey see each
 * key press first.
 */
#include "UI-WidgetLibrary/Application/IxoToolButton.h"

#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"

#include <QVariant>
#include <QKeyEvent>
#include <QStyleOptionButton>

CIxoToolButton::CIxoToolButton(QWidget* parent) : QToolButton(parent)
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.tool.label"));
}

QSize CIxoToolButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton option;
    option.initFrom(this);
    option.icon = icon();
    option.iconSize = iconSize();
    option.text = text();
    return IxoPushButtonCommon::iconBesideTextSize(this, option, option.iconSize, QStyle::CT_ToolButton);
}

void CIxoToolButton::keyPressEvent(QKeyEvent* e)
{
    // Keys it does not handle fall through to the normal tool button handling.
    if (!IxoPushButtonCommon::clickOnEnterKey(this, e))
        QToolButton::keyPressEvent(e);
}
