/*
 * Stores the owner pointer only; the owner is never deleted here.
 */
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

CIxoWidgetPrivate::CIxoWidgetPrivate(QWidget* owner)
    : m_pOwner(owner)
{
}

CIxoWidgetPrivate::~CIxoWidgetPrivate() = default;
