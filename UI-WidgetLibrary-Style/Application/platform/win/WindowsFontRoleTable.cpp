// The Windows layer's font-role table and lookup: it alone knows the
// library "installer" and the fifth part, starts from the family of the
// Windows version and applies the language's minimum size and family.

#include "UI-WidgetLibrary-Style/Application/FontRoleTable.h"

#include <QFontInfo>

namespace FontRoles {

namespace {

// These rows are parsed once in applyWindows and added after the rows that rowsOfBothLayers
// returns. Only this table has the "installer" rows.
const RowText kWindowsRows[] = {
    // widgetlibrary
    {"widgetlibrary", "button", "bridge", nullptr, "8 pt; WindowText A c26, WindowText I c30, Shadow all (255,255,255,200)"},
    {"widgetlibrary", "button", "gradient", nullptr,
     "9 pt; ButtonText all c26, ButtonText D (204,204,204), Light all (255,255,255), Light D (204,204,204)"},
    {"widgetlibrary", "button", "menu", nullptr, "8 pt; ButtonText all (83,83,83), ButtonText D (131,131,131)"},
    {"widgetlibrary", "button", "secondary", "plain_link_underlined", "9 pt; \"Segoe UI\"; ButtonText A c8, ButtonText I c10"},
    {"widgetlibrary", "button", "secondary", "syncinfo_hideshow",
     "9 pt; bold; ButtonText A+I c8, Text A+I c8, ButtonText D (131,131,131)"},
    {"widgetlibrary", "button", "secondary", "textlink", "9 pt; bold; ButtonText A+I c8, Text A+I c8, ButtonText D (131,131,131)"},
    {"widgetlibrary", "button", "secondary", "textlinkwhite",
     "9 pt; bold; ButtonText A+I (255,255,255), Text A+I (255,255,255), ButtonText D (131,131,131)"},
    {"widgetlibrary", "button", "secondary", nullptr, "10 pt; ButtonText A+I c8"},
    {"widgetlibrary", "button", "tool", nullptr,
     "9 pt; ButtonText all c26, ButtonText D (204,204,204), Light all (255,255,255), Light D (204,204,204)"},
    {"widgetlibrary", "checkbox", nullptr, nullptr, "9 pt"},
    {"widgetlibrary", "combobox", "frame", nullptr, "10 pt; WindowText A+I c26"},
    {"widgetlibrary", "combobox", "view", nullptr, "8 pt; WindowText A+I c26"},
    {"widgetlibrary", "itemlist", "header", "button", "8 pt; ButtonText A+I c28"},
    {"widgetlibrary", "itemlist", "header", "label", "8 pt; WindowText all c28"},
    {"widgetlibrary", "lineedit", nullptr, nullptr, "10 pt; Light all c32"},
    {"widgetlibrary", "progressbar", "normal", "label", "8 pt; WindowText A+I c26, Shadow all (153,153,153,125)"},
    {"widgetlibrary", "progressbar", "phased", "label", "8 pt; WindowText A+I c26, WindowText D (153,153,153)"},
    {"widgetlibrary", "radiobutton", nullptr, nullptr, "9 pt"},
    {"widgetlibrary", "richtooltip", "checkbox", nullptr, "9 pt"},
    {"widgetlibrary", "richtooltip", "header", nullptr, "10 pt; bold"},
    {"widgetlibrary", "richtooltip", "info", nullptr, "10 pt"},
    {"widgetlibrary", "textedit", nullptr, nullptr, "10 pt; Light all c32"},
    {"widgetlibrary", "treeview", "radiogroup", "title", "9 pt; bold; WindowText A+I c26"},
    {"widgetlibrary", "window", "main", "title", "8 pt; WindowText all c4, Shadow all (255,255,255,200)"},
    // common
    {"common", "dashboard", "button", "label",
     "9 pt; bold; ButtonText all c26, ButtonText D (51,51,51,30), Shadow all (255,255,255)"},
    {"common", "dashboard", "home", "label", "10 pt; WindowText all c25"},
    {"common", "dialog", "body", "hinttext", "10 pt; WindowText all c25"},
    {"common", "dialog", "body", "label", "10 pt; WindowText all c26"},
    {"common", "dialog", "body", "normal", "10 pt; WindowText all c26"},
    {"common", "dialog", "body", "small", "8 pt; \"Segoe UI\"; WindowText all c26"},
    {"common", "dialog", "header", "label", "28 pt; \"Segoe UI\"; spacing -10; WindowText all (0,102,170)"},
    {"common", "mainframe", "button", "syncall", "9 pt; ButtonText all c26, ButtonText D (51,51,51,30), Shadow all (255,255,255)",
     Special::SmallForArabicOrChinese},
    {"common", "mainframe", "button", "syncall_wrench",
     "9 pt; ButtonText all c26, ButtonText D (51,51,51,30), Shadow all (255,255,255)", Special::SmallForArabicOrChinese},
    {"common", "mainframe", "progressbar", "label", "8 pt; WindowText all (119,119,119), Shadow all (255,255,255,200)"},
    {"common", "pane", "header", "hint", "10 pt; WindowText all c25"},
    {"common", "pane", "header", "label", "13 pt; \"Segoe UI\"; WindowText all c26"},
    {"common", "pane", "items", "addbutton",
     "10 pt; ButtonText A c26, ButtonText I c25, HighlightedText A+I c8, ButtonText D c27, HighlightedText D c27"},
    {"common", "pane", "items", "bold_text", "12 px; bold; WindowText all c26"},
    {"common", "pane", "items", "hint_text", "11 px; WindowText all c25"},
    {"common", "pane", "items", "item", "10 pt; WindowText all c26, Midlight all c25"},
    {"common", "pane", "items", "itemamount", "8 pt; WindowText all c26"},
    {"common", "pane", "items", "itembottom", "8 pt; WindowText all c25"},
    {"common", "pane", "items", "itemtop", "10 pt; WindowText all c26"},
    {"common", "pane", "source", "item", "10 pt; WindowText all c26, ButtonText all (156,156,156)"},
    {"common", "pane", "subheader", "label", "10 pt; WindowText all c25"},
    {"common", "wizard", "body", "bolded", "10 pt; bold; WindowText A+I c26"},
    {"common", "wizard", "body", "bullet", "10 pt; bold; WindowText A+I c26"},
    {"common", "wizard", "body", "hinttext", "10 pt; WindowText all c25, WindowText D c25 alpha 85"},
    {"common", "wizard", "body", "normal", "10 pt; WindowText A+I c26"},
    {"common", "wizard", "body", "small", "8 pt; WindowText all black"},
    {"common", "wizard", "body", "smallhint", "8 pt; WindowText all c25"},
    {"common", "wizard", "checklist", "item", "bold"},
    {"common", "wizard", "header", "label", "28 pt; \"Segoe UI\"; WindowText all c5", Special::BlueHeader},
    {"common", "wizard", "subheader", "label", "10 pt; bold; WindowText all c26"},
    // installer
    {"installer", "page", "header", "alphaLabel", "14 pt; \"Segoe UI\"; WindowText all c26"},
    {"installer", "page", "header", nullptr, "16 pt; \"Segoe UI\"; WindowText all c26"},
    {"installer", "page", "text", "hinttext", "12 px; WindowText A+I c25"},
    {"installer", "page", "text", nullptr, "12 px; WindowText A+I c26"},
    {"installer", "teaser", nullptr, "header", "18 px; \"Segoe UI\"; WindowText A+I c26"},
    {"installer", "teaser", nullptr, "text", "11 px; WindowText A+I c25"},
};

// This runs after applyRow, so what a special case sets replaces what the row set.
void applySpecial(const Row& row, const QStringList& parts, QPalette& palette, QFont& font, int& lineSpacing,
                  WorkingState& state, const FontRoleContext& context)
{
    switch (row.special) {
    // Any language code equal to "ara" or containing "chi" gets 7 pt. applyWindows still adds the
    // size delta and the minimum afterwards. For example, "chi-sc" goes 7 + 2 = 9, then is raised
    // to its minimum of 10. "ara" goes 7 + 2 = 9 with no minimum.
    case Special::SmallForArabicOrChinese:
        if (context.languageCode == QLatin1String("ara") || context.languageCode.contains(QLatin1String("chi")))
            font.setPointSize(7);
        break;
    case Special::BlueHeader:
        // The colour change only happens when the role has a fifth part that is exactly "blue". It
        // is then set for all three colour groups, so disabled headers stay the same colour.
        if (parts.size() > 4 && parts.at(4) == QLatin1String("blue")) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, QPalette::WindowText, context.colors.value(6));
        }
        break;
    case Special::PaneContent:
        // The fourth part of the role goes to the shared pane-content handling.
        applyPaneContent(parts.at(3), true, palette, font, lineSpacing, state, context);
        break;
    default:
        break;
    }
}

} // namespace

bool applyWindows(const QString& role, QPalette& palette, QFont& font, int& lineSpacing,
                  const FontRoleContext& context)
{
    // The static table is built on the first call only and reused by every later lookup.
    static const QVector<Row> kRows = rowsOfBothLayers() + parseRows(kWindowsRows, int(sizeof kWindowsRows / sizeof kWindowsRows[0]));
    QStringList parts;
    const Row* row = nullptr;
    // For a role the table does not know, the function returns false before any change to the font
    // or palette is made here.
    if (!lookUpRole(role, kRows, &parts, &row))
        return false;

    WorkingState state;
    // The starting family depends on the Windows version. A row or special case may change it
    // before it is applied below.
    state.family = context.beforeVista ? QStringLiteral("Tahoma") : QStringLiteral("Segoe UI");
    // A lookup can succeed with no row. In that case only the starting family, the language
    // settings and the weight and italic defaults are applied.
    if (row) {
        applyRow(*row, palette, font, lineSpacing, state, context);
        applySpecial(*row, parts, palette, font, lineSpacing, state, context);
    }

    // For installer roles, a fourth part of "bolded" or "italic" turns on bold or italic whatever
    // the row says.
    if (parts.at(0) == QLatin1String("installer")) {
        if (parts.at(3) == QLatin1String("bolded"))
            state.bold = true;
        if (parts.at(3) == QLatin1String("italic"))
            state.italic = true;
    }
    font.setFamily(state.family);
    // pointSizeF() is -1 for fonts sized in pixels, so only point-sized fonts get the language's
    // size delta. For example, "12 px" rows keep their size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + context.fontSizeDelta);
    // Italic only where the family really has an italic face.
    state.italic = state.italic && QFontInfo(font).italic();
    font.setItalic(state.italic);
    // The weight is always set here, so bold comes only from the row, the special case or the
    // installer part, never from the font passed in.
    font.setWeight(state.bold ? QFont::Bold : QFont::Normal);
    // The minimum is checked after the delta is added. For example, with "vie" (delta 0, minimum
    // 11), an 8 pt row becomes 11 pt.
    if (context.minimumPointSize > 0 && font.pointSizeF() < context.minimumPointSize)
        font.setPointSize(context.minimumPointSize);
    // The language family is applied last and replaces the family from the row, for example
    // "Mangal" for "hin".
    if (!context.languageFamily.isEmpty())
        font.setFamily(context.languageFamily);
    return true;
}

} // namespace FontRoles
