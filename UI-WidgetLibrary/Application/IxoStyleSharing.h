#pragma once
// Composite widgets of the library draw their parts with their own style.

class QEvent;
class QWidget;

namespace IxoStyleSharing {

// A child announced by childEvent (ChildAdded or ChildPolished) gets the
// owner's style, and on a style change every descendant widget does.
void passStyleToChildren(QWidget* owner, const QEvent* e, int childEvent);

} // namespace IxoStyleSharing
