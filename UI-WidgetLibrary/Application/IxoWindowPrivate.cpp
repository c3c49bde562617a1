#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

CIxoWindowPrivate::CIxoWindowPrivate(QWidget* owner)
    : CIxoWidgetPrivate(owner)
{
}

CIxoWindowPrivate::~CIxoWindowPrivate() = default;
