#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

FontRoleContext CIxoCommonStyle::commonFontRoleContext() const
{
    FontRoleContext context;
    context.languageCode = m_strLanguage;
    context.fontSizeDelta = m_iFontSizeDelta;
    context.colors = m_tables.colors;
    return context;
}

bool CIxoCommonStyle::applyFontRole(const QString& role, QPalette& palette, QFont& font, int& lineSpacing) const
{
    return FontRoles::applyCommon(role, palette, font, lineSpacing, commonFontRoleContext());
}

bool CIxoCommonStyle::answerFontRoleHint(QStyleHintReturn* returnData) const
{
    auto* record = ixoRecordCast<CFontRoleHintReturn*>(returnData);
    if (!record)
        return false;
    return applyFontRole(record->fontRole, record->palette, record->font, record->lineSpacing);
}
