#pragma once
// Closing a window the program opened a moment ago. A modal window asks for
// the keyboard focus once the X server reports it mapped; hidden before that
// report arrives, the toolkit still hands the focus to the window no longer
// on the screen, and the server answers with an error. Such a close waits
// until the window has come on the screen.

#include <functional>

class QWidget;

namespace WindowClosing {

// Runs close at once when the window is hidden or already on the screen,
// else when it first comes on the screen, a second later at the latest.
// Nothing runs once the window is gone.
void whenOnScreen(QWidget* window, std::function<void()> close);

} // namespace WindowClosing
