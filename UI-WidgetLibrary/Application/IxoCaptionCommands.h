#pragma once
// What the library's captions share: the translated text and the style's
// picture of each caption command, and the native window styles that let
// the window system offer the same commands (task bar menu, keyboard).

#include <QString>
#include <QStyle>

class QWidget;

// Command ids: 1 close, 2 minimise, 3 maximise, 4 restore, 5 move, 6 size.
QString ixoCaptionCommandText(int id);
// SP_CustomBase for the commands without a button (move, size).
QStyle::StandardPixmap ixoCaptionCommandPixmap(int id);
// Adds the minimise box (and the maximise box when maximising is offered)
// to the window's native style and makes it an application window; styles
// are only ever added.
void ixoOfferCaptionCommands(QWidget* window, Qt::WindowFlags hints);
