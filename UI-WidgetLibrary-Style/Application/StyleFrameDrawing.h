#pragma once
// The frame roles (PE_Frame) that both style layers draw alike, each from
// its own images and colour table.

#include <QColor>
#include <QPixmap>
#include <QString>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace StyleFrameDrawing {

struct FrameImages {
    QPixmap paneHeader;
    QPixmap recipientPopup;
    QPixmap verticalMakkara;
    QColor frameGray; // colour table entry 3
};

// The text edit's frame: a line-edit panel when the widget asks for its
// background, else only a focus frame while it holds the focus.
void drawTextEditFrame(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget);

// "frame.pane.header", "line." roles, "itemlist", "custom.shadowlabel" under
// a pane header, "frame.vertical.makkara", "frame.roundedgray"; false for
// any other role.
bool drawSharedFrameRole(const QStyleOption* option, QPainter* painter, const QWidget* widget, const QString& role,
                         const FrameImages& images);

// A one-pixel line along the rectangle's last row.
void drawBottomLine(QPainter* painter, const QRect& rect, const QColor& color);

} // namespace StyleFrameDrawing
