#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"

#include <QWidget>

CIxoShadowFrame::CIxoShadowFrame(QWidget* parent)
    : QObject(parent)
{
}

CIxoShadowFrame::~CIxoShadowFrame() = default;
