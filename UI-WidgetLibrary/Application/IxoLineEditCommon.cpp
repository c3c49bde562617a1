/*
 * Gives the line edits a shared tool tip and their guide text, which is cut with an ellipsis to a
 * given width and drawn by the widget's style in a pen set beforehand.
 */
#include "UI-WidgetLibrary/Application/IxoLineEditCommon.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace IxoLineEditCommon {

QString clearToolTip()
{
    return QCoreApplication::translate("Button tooltip", "Clear", "Tooltip of the filter clear button.");
}

void paintGuideText(QPainter* painter, const QWidget* widget, const QRect& area, int elideWidth,
                    const QString& text, int alignment, const QPalette& palette)
{
    const QString elided = widget->fontMetrics().elidedText(text, Qt::ElideRight, elideWidth);
    // With NoRole below, drawItemText keeps this pen, so the Light colour is used even when the
    // widget is disabled.
    painter->setPen(palette.color(QPalette::Active, QPalette::Light));
    widget->style()->drawItemText(painter, area, alignment, palette, true, elided, QPalette::NoRole);
}

} // namespace IxoLineEditCommon
