#pragma once
// Font roles: a widget's property "com_brelt_fontRole" (library, widget,
// variant, part and, for the Windows layer, an optional fifth part) turned
// into its font, the text colours of its palette and its line spacing.
// Each style layer has its own table; both lookups are pure functions of
// the role and the layer's context, so tests can drive them directly.

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPalette>
#include <QString>

struct FontRoleContext {
    // Before Windows Vista the default family is "Tahoma", else "Segoe UI".
    bool beforeVista = false;
    QString languageCode;
    int fontSizeDelta = 0;
    // Windows layer only: 0 and empty when the language sets none.
    int minimumPointSize = 0;
    QString languageFamily;
    // The layer's colour table (cN in the tables).
    QMap<int, QColor> colors;
};

namespace FontRoles {

// False for an empty role or one of fewer than four parts (nothing is
// changed); true otherwise, also when no row names the role.
bool applyCommon(const QString& role, QPalette& palette, QFont& font, int& lineSpacing,
                 const FontRoleContext& context);
bool applyWindows(const QString& role, QPalette& palette, QFont& font, int& lineSpacing,
                  const FontRoleContext& context);

} // namespace FontRoles
