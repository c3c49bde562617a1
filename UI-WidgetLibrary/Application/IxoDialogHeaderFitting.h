#pragma once
// Widens a dialog so that its header labels (font role
// "common.dialog.header.label") fit: each header gets the minimum size of
// its text, and the widgets from its parent up to the dialog get at least
// the text's width plus 100 pixels.

#include <QRect>

class QWidget;

// Walks the descendants of parent; answers the widest rectangle found, or a
// null rectangle (0, 0, -1, -1) without a header label.
QRect ixoFitDialogHeaders(QWidget* parent, QWidget* dialog);
