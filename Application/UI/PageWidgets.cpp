/*
 * Creates the small building blocks of pages, each styled through the widget library's font-role
 * property rather than through fonts set in code.
 */
#include "Application/UI/PageWidgets.h"

#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>

namespace PageWidgets {

QLabel* textLabel(QWidget* parent, const char* fontRole)
{
    auto* label = new QLabel(parent);
    label->setProperty(IxoStyle::kFontRoleProperty, QString::fromLatin1(fontRole));
    label->setWordWrap(true);
    // Page sentences carry names: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void showPixmap(QLabel* label, InstallerPixmaps::id_t id)
{
    const QPixmap pixmap = InstallerPixmaps::pixmap(id, label);
    label->setPixmap(pixmap);
    // A null pixmap leaves the label's size free instead of fixing it at zero.
    if (!pixmap.isNull())
        label->setFixedSize(pixmap.size());
}

CIxoRadioButton* choice(QWidget* parent)
{
    auto* button = new CIxoRadioButton(parent);
    button->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.bolded"));
    button->setWordWrap(true);
    return button;
}

} // namespace PageWidgets
