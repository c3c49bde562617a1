#pragma once
// Base of the private objects of the library's top-level windows (dialog,
// standard window): it keeps whether desktop composition is on for the
// window. The standard window sets the flag; a dialog leaves it false.

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

class CIxoWindowPrivate : public CIxoWidgetPrivate {
public:
    explicit CIxoWindowPrivate(QWidget* owner);
    ~CIxoWindowPrivate() override;

    bool isCompositionEnabled() const { return m_bCompositionEnabled; }
    void setCompositionEnabled(bool enabled) { m_bCompositionEnabled = enabled; }

protected:
    bool m_bCompositionEnabled = false;
};
