#pragma once
// The context menu of the library's text fields: the toolkit's standard edit
// menu shown in the library's own menu, without shortcut texts and without
// the Unicode control-character submenu.

class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QWidget;

namespace IxoEditContextMenu {

// Adds the standard menu's actions to menu, in order. The Unicode
// control-character submenu ends the walk: its action is removed from the
// standard menu and deleted, and no later action is taken.
void takeStandardActions(QMenu* standard, QMenu* menu);

// True for the standard menu's Copy and Cut entries in whatever language
// the menu was built: matched by what the entry does, not by its text.
bool isCopyOrCut(const QAction* action);

// Builds and runs the menu of a line edit at globalPos; in password echo
// mode it offers neither Copy nor Cut.
void execForLineEdit(QLineEdit* editor, const QPoint& globalPos);

// Runs menu, which shows the actions of standard, for field at globalPos,
// then deletes both. The field may go while the menu is open (its owner is
// deleted): the menu closes with it and nothing is deleted twice. Nothing
// of field may be used after this returns before checking it still lives.
void execForField(QWidget* field, QMenu* standard, QMenu* menu, const QPoint& globalPos);

} // namespace IxoEditContextMenu
