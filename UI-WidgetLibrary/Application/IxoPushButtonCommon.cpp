#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace IxoPushButtonCommon {

QSize sizeFromContents(const QPushButton* button, const QStyleOptionButton& option, int w, int h,
                       const QString& text)
{
    const QSize sz = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    const bool bHasText = !button->text().isEmpty();
    if (bHasText || w == 0)
        w += sz.width();
    if (bHasText || h == 0)
        h = qMax(h, sz.height());
    // The toolkit's global strut is gone in Qt 6 and is (0, 0) unless set.
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(w, h), button);
}

bool clickOnEnterKey(QPushButton* button, const QKeyEvent* e)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    button->click();
    return true;
}

} // namespace IxoPushButtonCommon
