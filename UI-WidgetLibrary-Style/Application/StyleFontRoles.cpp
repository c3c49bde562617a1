/*
 * Gathers the style's language code, font-size delta and colour table into a FontRoleContext, then
 * hands it to the shared FontRoles functions. Those functions set a role's palette, font and line
 * spacing, or answer a font-role style hint.
 */
#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/FontRoleTable.h"

FontRoleContext CIxoCommonStyle::commonFontRoleContext() const
{
    FontRoleContext context;
    context.languageCode = m_strLanguage;
    context.fontSizeDelta = m_iFontSizeDelta;
    context.colors = m_tables.colors;
    return context;
}

bool CIxoCommonStyle::applyCommonFontRole(const QString& role, QPalette& palette, QFont& font, int& lineSpacing) const
{
    return FontRoles::applyCommon(role, palette, font, lineSpacing, commonFontRoleContext());
}

bool CIxoCommonStyle::answerCommonFontRoleHint(QStyleHintReturn* returnData) const
{
    return FontRoles::answerHint(returnData, &FontRoles::applyCommon, commonFontRoleContext());
}
