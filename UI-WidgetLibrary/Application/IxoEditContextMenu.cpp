#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"

#include "UI-WidgetLibrary/Application/IxoMenu.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>


namespace IxoEditContextMenu {

namespace {

// The entry's own text without the shortcut the toolkit appends after a tab.
QString entryText(const QAction* action)
{
    const QString text = action->text();
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? text : text.left(tab);
}

} // namespace

void takeStandardActions(QMenu* standard, QMenu* menu)
{
    const QList<QAction*> actions = standard->actions();
    for (QAction* action : actions) {
        QMenu* submenu = action->menu();
        if (submenu && qstrcmp(submenu->metaObject()->className(), "QUnicodeControlCharacterMenu") == 0) {
            standard->removeAction(action);
            delete action;
            return;
        }
        menu->addAction(action);
    }
}

bool isCopyOrCut(const QAction* action)
{
    // Text fields of the toolkit name these entries by their role...
    const QString name = action->objectName();
    if (name == QLatin1String("edit-copy") || name == QLatin1String("edit-cut"))
        return true;
    // ...or build them from these sources, translated in the field's own
    // context: the same lookup gives the same text in every language.
    const QString text = entryText(action);
    if (text.isEmpty())
        return false;
    return text == QCoreApplication::translate("QLineEdit", "&Copy")
           || text == QCoreApplication::translate("QLineEdit", "Cu&t");
}

void execForLineEdit(QLineEdit* editor, const QPoint& globalPos)
{
    QMenu* standard = editor->createStandardContextMenu();
    auto* menu = new CIxoMenu(editor, true);
    menu->setShortcutsVisible(false);
    takeStandardActions(standard, menu);
    if (editor->echoMode() == QLineEdit::Password) {
        for (QAction* action : menu->actions()) {
            if (isCopyOrCut(action))
                action->setVisible(false);
        }
    }
    execForField(editor, standard, menu, globalPos);
}

void execForField(QWidget* field, QMenu* standard, QMenu* menu, const QPoint& globalPos)
{
    // Either menu may be the field's child and die with it.
    const QPointer<QMenu> guardedStandard(standard);
    const QPointer<QMenu> guardedMenu(menu);
    const QMetaObject::Connection closing = QObject::connect(field, &QObject::destroyed, menu, &QMenu::close);
    menu->exec(globalPos);
    QObject::disconnect(closing);
    // The standard menu owns the actions: it goes first, then the menu.
    delete guardedStandard.data();
    delete guardedMenu.data();
}

} // namespace IxoEditContextMenu
