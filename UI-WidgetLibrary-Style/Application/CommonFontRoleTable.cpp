// The common layer's font-role table and lookup.

#include "UI-WidgetLibrary-Style/Application/FontRoleTable.h"

namespace FontRoles {

namespace {

// Parsed into Row values by parseRows() once, when applyCommon() first runs. Only
// common.mainframe.button.syncall carries a Special value here, SmallForArabic, which
// applyCommon() acts on after the row is applied.
const RowText kCommonRows[] = {
    // widgetlibrary
    {"widgetlibrary", "button", "bridge", nullptr, "8 pt; WindowText A+I black, Shadow all transparent"},
    {"widgetlibrary", "button", "gradient", nullptr,
     "12 pt; bold; ButtonText all c26, ButtonText D (204,204,204), Light all (255,255,255), Light D (255,255,255)"},
    {"widgetlibrary", "button", "menu", nullptr, "10 pt; ButtonText all (83,83,83)"},
    {"widgetlibrary", "button", "radio", nullptr, "bold"},
    {"widgetlibrary", "button", "secondary", "plain_link_underlined", "12 pt; \"Segoe UI\"; ButtonText A+I (68,170,51)"},
    {"widgetlibrary", "button", "secondary", "syncinfo_hideshow", "11 pt; bold; \"Segoe UI\"; ButtonText A+I c26"},
    {"widgetlibrary", "button", "secondary", "textlink", "11 pt; bold; \"Segoe UI\"; ButtonText A+I c26"},
    {"widgetlibrary", "button", "secondary", "textlinkwhite", "10 pt; ButtonText A+I c26"},
    {"widgetlibrary", "button", "secondary", nullptr, "10 pt; ButtonText A+I c26"},
    {"widgetlibrary", "button", "tool", nullptr,
     "10 pt; bold; ButtonText all c26, ButtonText D (204,204,204), Light all (255,255,255), Light D (255,255,255)"},
    {"widgetlibrary", "combobox", "frame", nullptr, "12 pt; WindowText A+I c26"},
    {"widgetlibrary", "combobox", "view", nullptr, "10 pt; WindowText A+I c26"},
    {"widgetlibrary", "itemlist", "header", "button", "10 pt; ButtonText A+I c28"},
    {"widgetlibrary", "itemlist", "header", "label", "10 pt; WindowText all c28"},
    {"widgetlibrary", "lineedit", nullptr, nullptr, "12 pt; Light all c32"},
    {"widgetlibrary", "progressbar", "normal", "label", "10 pt; WindowText A+I c26, Shadow all (153,153,153,125)"},
    {"widgetlibrary", "progressbar", "phased", "label", "10 pt; WindowText A+I c26, WindowText D (153,153,153)"},
    {"widgetlibrary", "richtooltip", "checkbox", nullptr, "10 pt"},
    {"widgetlibrary", "richtooltip", "header", nullptr, "12 pt; bold"},
    {"widgetlibrary", "richtooltip", "info", nullptr, "12 pt"},
    {"widgetlibrary", "textedit", nullptr, nullptr, "12 pt; Light all c32"},
    {"widgetlibrary", "window", "main", "title", "8 pt; WindowText all c32, Shadow all (255,255,255,200)"},
    // common
    {"common", "dashboard", "button", "label",
     "9 pt; bold; ButtonText all (51,51,51), ButtonText D (204,204,204), Shadow all (255,255,255)"},
    {"common", "dashboard", "home", "label", "10 pt; WindowText all (131,131,131)"},
    {"common", "dialog", "body", "hinttext", "12 pt; WindowText all c25"},
    {"common", "dialog", "body", "label", "12 pt; WindowText all c26"},
    {"common", "dialog", "body", "normal", "12 pt; WindowText all c26"},
    {"common", "dialog", "body", "small", "10 pt; WindowText all c26"},
    {"common", "dialog", "header", "label", "18 pt; \"Segoe UI\"; spacing -10"},
    {"common", "mainframe", "button", "syncall",
     "9 pt; bold; ButtonText all (51,51,51), ButtonText D (204,204,204), Shadow all (255,255,255)", Special::SmallForArabic},
    {"common", "mainframe", "progressbar", "label", "11 pt; WindowText all (119,119,119), Shadow all (255,255,255,200)"},
    {"common", "pane", "header", "hint", "12 pt; WindowText all c25"},
    {"common", "pane", "header", "label", "15 pt; \"Segoe UI\"; WindowText all c26"},
    {"common", "pane", "items", "addbutton", "12 pt; ButtonText A+I c25, HighlightedText A+I c8"},
    {"common", "pane", "items", "item", "12 pt; WindowText all c26, Midlight all c25"},
    {"common", "pane", "items", "itemamount", "11 pt; WindowText all c26"},
    {"common", "pane", "items", "itembottom", "11 pt; WindowText all c25"},
    {"common", "pane", "items", "itemtop", "12 pt; WindowText all c26"},
    {"common", "pane", "source", "item", "12 pt; WindowText all c26, ButtonText all (156,156,156)"},
    {"common", "wizard", "body", "bolded", "12 pt; bold; WindowText A+I c26"},
    {"common", "wizard", "body", "bullet", "12 pt; bold; WindowText A+I c26"},
    {"common", "wizard", "body", "hinttext", "12 pt; WindowText all c25, WindowText D c25 alpha 85"},
    {"common", "wizard", "body", "normal", "12 pt; WindowText A+I c26"},
    {"common", "wizard", "body", "small", "10 pt; WindowText all black"},
    {"common", "wizard", "body", "smallhint", "10 pt; WindowText all c25"},
    {"common", "wizard", "header", "label", "18 pt; \"Segoe UI\"; WindowText all c26"},
    {"common", "wizard", "subheader", "label", "12 pt; bold; WindowText all c26"},
};

} // namespace

// The rows of common.pane.content test the part by its ending and beginning.
void applyPaneContent(const QString& part, bool windowsLayer, QPalette& palette, QFont& font, int& lineSpacing,
                      WorkingState& state, const FontRoleContext& context)
{
    // The title case is checked first and excludes the info case: "infotitle" gets only the title
    // size and spacing.
    if (part.endsWith(QLatin1String("title"))) {
        // Size and spacing go straight into font and lineSpacing, while the family only goes into
        // state, which the caller applies after everything else.
        font.setPointSize(windowsLayer ? 13 : 15);
        lineSpacing = -9;
        state.family = QStringLiteral("Segoe UI");
    } else {
        if (part.endsWith(QLatin1String("info"))) {
            font.setPointSize(windowsLayer ? 8 : 10);
            lineSpacing = -6;
        }
        if (!windowsLayer)
            state.family = QStringLiteral("Segoe UI");
    }
    // Example: part "emptyinfo" on the common layer gets 10 pt, spacing -6, the family and grey
    // (178,178,178) in all three colour groups; any part not starting with "empty" takes colour 26
    // of the context.
    const QColor text = part.startsWith(QLatin1String("empty")) ? QColor(178, 178, 178) : context.colors.value(26);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, text);
}

bool applyCommon(const QString& role, QPalette& palette, QFont& font, int& lineSpacing,
                 const FontRoleContext& context)
{
    // Built on the first call and kept: the rows shared by both layers come before this layer's
    // rows in the one vector handed to lookUpRole().
    static const QVector<Row> kRows = rowsOfBothLayers() + parseRows(kCommonRows, int(sizeof kCommonRows / sizeof kCommonRows[0]));
    QStringList parts;
    const Row* row = nullptr;
    // An unknown role returns false with palette, font and lineSpacing untouched.
    if (!lookUpRole(role, kRows, &parts, &row))
        return false;

    WorkingState state;
    // A found role may come without a row; then only the normalisation below runs.
    if (row) {
        applyRow(*row, palette, font, lineSpacing, state, context);
        // The Arabic size replaces the row's own size and comes before the size delta is added, so
        // with a delta of 1 such a button ends at 8 pt. The PaneContent case passes parts.at(3),
        // so lookUpRole() must give at least four parts for such a row.
        if (row->special == Special::SmallForArabic && context.languageCode == QLatin1String("ara"))
            font.setPointSize(7);
        else if (row->special == Special::PaneContent)
            applyPaneContent(parts.at(3), false, palette, font, lineSpacing, state, context);
    }

    // Italic is always cleared and the weight always comes from the bold flag, replacing whatever
    // the incoming font had; the family changes only when a row or the pane rule named one.
    font.setItalic(false);
    font.setWeight(state.bold ? QFont::Bold : QFont::Normal);
    if (!state.family.isEmpty())
        font.setFamily(state.family);
    // Qt reports -1 for a font sized in pixels, so the delta applies only to point-sized fonts;
    // example: 12 pt with a delta of 1.5 becomes 13.5 pt.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + context.fontSizeDelta);
    return true;
}

} // namespace FontRoles
