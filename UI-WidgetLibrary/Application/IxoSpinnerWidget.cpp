/*
 * Maps a size index onto one of four square spinner sizes and hands it to the animation widget,
 * which starts with no frames.
 */
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"

CIxoSpinnerWidget::CIxoSpinnerWidget(QWidget* parent, bool white)
    : CIxoAnimationWidget(parent, QList<QPixmap>(), white)
{
}

void CIxoSpinnerWidget::setSpinnerSize(int index)
{
    static const int sides[] = {16, 24, 32, 48};
    const bool bValid = index >= 0 && index < 4;
    Q_ASSERT_X(bValid, "CIxoSpinnerWidget::setSpinnerSize", "index outside 0..3");
    if (!bValid)
        return;
    // Only indexes 0 to 3 reach this line, so sides[index] stays in bounds.
    CIxoAnimationWidget::setSpinnerSize(QSize(sides[index], sides[index]));
}
