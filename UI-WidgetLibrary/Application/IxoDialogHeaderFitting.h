#pragma once
// Widens a dialog so that its header labels (font role
// "common.dialog.header.label") fit: each header gets the minimum size of
// its text, and the widgets from its parent up to the dialog get at least
// the text's width plus 100 pixels.

#include <QFont>
#include <QRect>

class QString;
class QWidget;

// Walks the descendants of parent; answers the widest rectangle found, or a
// null rectangle (0, 0, -1, -1) without a header label.
QRect ixoFitDialogHeaders(QWidget* parent, QWidget* dialog);

// The width of the text's widest word in the font.
int ixoWidestWord(const QFont& font, const QString& text);

// How a header shows its text so that its words stay whole within room
// pixels: in the font of its font role when its widest word fits, else in the
// largest smaller size that fits, never smaller than the dialog's body text
// (a word that does not fit even then breaks inside). The role's line
// spacing shrinks with the size.
struct ixoHeaderLook_t {
    QFont font;
    int lineSpacing = 0;
};
ixoHeaderLook_t ixoHeaderLookForRoom(const QWidget* header, const QString& text, int room);
