/*
 * Gives each group box a font role naming its header label font.
 */
#include "UI-WidgetLibrary/Application/IxoGroupBox.h"

#include <QVariant>

CIxoGroupBox::CIxoGroupBox(QWidget* parent) : QGroupBox(parent)
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.groupbox.header.label"));
}
