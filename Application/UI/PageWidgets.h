#pragma once
// The small widgets pages are made of: labels in a font role, pictures of
// the installer's style at their own size, wrapping choices.

#include "Application/UI/InstallerPixmaps.h"

class CIxoRadioButton;
class QLabel;
class QWidget;

namespace PageWidgets {

// A word-wrapping label in the font role.
QLabel* textLabel(QWidget* parent, const char* fontRole);

// The label shows the installer picture at the picture's size.
void showPixmap(QLabel* label, InstallerPixmaps::id_t id);

// A word-wrapping radio button in the bold page font.
CIxoRadioButton* choice(QWidget* parent);

} // namespace PageWidgets
