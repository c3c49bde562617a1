/*
 * Shared sizing, key and menu-placement helpers for the library's buttons; each works only from
 * the button and style it is given.
 */
#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOption>

namespace IxoPushButtonCommon {

QSize sizeFromContents(const QAbstractButton* button, const QStyleOption& option, int w, int h,
                       const QString& text, QStyle::ContentsType type)
{
    // Mnemonic ampersands are not measured.
    const QSize sz = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    const bool bHasText = !button->text().isEmpty();
    // This tests the button's own text, not the measured string. With an icon and no text, w is
    // non-zero and the measured empty string adds nothing, while with neither the fallback text
    // sets both width and height.
    if (bHasText || w == 0)
        w += sz.width();
    if (bHasText || h == 0)
        h = qMax(h, sz.height());
    // The toolkit's global strut is gone in Qt 6 and is (0, 0) unless set.
    return button->style()->sizeFromContents(type, &option, QSize(w, h), button);
}

QSize iconBesideTextSize(const QAbstractButton* button, const QStyleOption& option, const QSize& iconSize,
                         QStyle::ContentsType type)
{
    int w = 0;
    int h = 0;
    const bool bHasIcon = !button->icon().isNull();
    if (bHasIcon) {
        h = iconSize.height();
        w = iconSize.width() + button->style()->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, &option, button);
    }
    QString measured = button->text();
    if (measured.isEmpty() && !bHasIcon)
        measured = QStringLiteral("XXXX");
    return sizeFromContents(button, option, w, h, measured, type);
}

bool clickOnEnterKey(QAbstractButton* button, const QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    button->click();
    return true;
}

QPoint menuPositionCentredOn(const QWidget* widget, const QMenu* menu)
{
    // Example: a 100 by 30 widget centres on pixel (49, 14); a 200 by 80 menu then goes 100 and 40
    // up and to the left of it.
    const QPoint centre = widget->mapToGlobal(QPoint((widget->width() - 1) / 2, (widget->height() - 1) / 2));
    const QSize size = menu->sizeHint();
    return centre - QPoint(size.width() / 2, size.height() / 2);
}

} // namespace IxoPushButtonCommon
