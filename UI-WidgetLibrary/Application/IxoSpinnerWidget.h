#pragma once
// The style's spinner in one of four fixed sizes.

#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"

class CIxoSpinnerWidget : public CIxoAnimationWidget
{
    Q_OBJECT

public:
    explicit CIxoSpinnerWidget(QWidget* parent = nullptr, bool white = false);

    using CIxoAnimationWidget::setSpinnerSize;
    // 0 → 16 × 16, 1 → 24 × 24, 2 → 32 × 32, 3 → 48 × 48 pixels. Any other
    // index is a caller's mistake: asserted in debug builds, ignored otherwise.
    void setSpinnerSize(int index);
};
