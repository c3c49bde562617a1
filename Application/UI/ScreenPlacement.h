#pragma once
// Where the installer's own windows stand: centred on the primary screen,
// whether or not a window manager would place them.

class QWidget;

namespace ScreenPlacement {

// Moves the window so that its centre is the centre of the primary
// screen's full rectangle (its work area aside).
void centreOnPrimaryScreen(QWidget* window);

} // namespace ScreenPlacement
