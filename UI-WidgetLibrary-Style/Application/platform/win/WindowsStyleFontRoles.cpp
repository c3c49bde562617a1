/*
 * Supplies the Windows layer's font roles. fontRoleContext gathers the style's language, font-size
 * offset, minimum point size, language font family, colour table and a cached system-version flag.
 * Both the role lookup and the style-hint answer pass that context to FontRoles::applyWindows.
 */
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "Platform/WinSystem.h"
#include "UI-WidgetLibrary-Style/Application/FontRoleTable.h"

// Computed once, on the first call, from the low byte of WinSystem::GetVersion(). Later calls
// return the cached flag.
bool CIxoWindowsStyle::isBeforeVista()
{
    // The system does not change while the program runs.
    static const bool kBeforeVista = (WinSystem::GetVersion() & 0xFFu) < 6;
    return kBeforeVista;
}

FontRoleContext CIxoWindowsStyle::fontRoleContext() const
{
    FontRoleContext context;
    context.beforeVista = isBeforeVista();
    context.languageCode = m_strLanguage;
    context.fontSizeDelta = m_iFontSizeDelta;
    context.minimumPointSize = m_iMinimumPointSize;
    context.languageFamily = m_strFontFamily;
    context.colors = m_tables.colors;
    return context;
}

bool CIxoWindowsStyle::applyFontRole(const QString& role, QPalette& palette, QFont& font, int& lineSpacing) const
{
    return FontRoles::applyWindows(role, palette, font, lineSpacing, fontRoleContext());
}

bool CIxoWindowsStyle::answerFontRoleHint(QStyleHintReturn* returnData) const
{
    return FontRoles::answerHint(returnData, &FontRoles::applyWindows, fontRoleContext());
}
