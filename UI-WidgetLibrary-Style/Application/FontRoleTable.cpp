/*
 * Parses the written effect strings of font-role rows into Row values and applies a chosen row to
 * a font, palette and line spacing. parseRows splits each row's effects on semicolons, and
 * parseEffect recognises sizes, spacing, bold and the family, treating anything else as a
 * comma-separated list of colour effects. findRow narrows rows first by library, then level by
 * level by widget, variant and part, preferring rows that name the wanted text over rows that
 * leave it empty. applyRow writes sizes and colours directly and collects bold and family into the
 * working state.
 */
#include "UI-WidgetLibrary-Style/Application/FontRoleTable.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace FontRoles {

namespace {

// Rows both layers hold alike.
const RowText kRowsOfBothLayers[] = {
    {"widgetlibrary", "button", "actiontooltip", nullptr, "10 pt; ButtonText all (211,211,211), HighlightedText all (255,255,255)"},
    {"widgetlibrary", "combobox", nullptr, nullptr, "WindowText A+I c26"},
    {"widgetlibrary", "groupbox", nullptr, nullptr, "WindowText all c26"},
    {"widgetlibrary", "itemlist", "bottom", "button", "\"Segoe UI\"; ButtonText all c25"},
    {"widgetlibrary", "itemlist", "middle", "view", "13 pt; \"Segoe UI\""},
    {"widgetlibrary", "listpopup", nullptr, nullptr, "9 pt"},
    {"widgetlibrary", "menu", nullptr, nullptr, "8 pt"},
    {"widgetlibrary", "richtooltip", "link", nullptr, "10 pt"},
    {"widgetlibrary", "tooltip", nullptr, nullptr, "8 pt"},
    {"common", "dashboard", "home", "applicationname", "13 pt; \"Segoe UI\""},
    {"common", "dashboard", "home", "emptyhome", "12 pt; WindowText all (192,192,192)"},
    {"common", "dashboard", "home", "questiontext", "12 pt"},
    {"common", "dashboard", "home", "synctext", "8 pt; WindowText all c25"},
    {"common", "dashboard", "notify", "body", "8 pt; spacing 0; WindowText all (126,126,126)"},
    {"common", "dashboard", "notify", "header", "8 pt; bold; spacing 0; WindowText all (126,126,126)"},
    {"common", "dashboard", "notify", "title", "12.4 pt; \"Segoe UI\"; spacing -12; WindowText all (170,221,255)"},
    {"common", "mainframe", "bubble", "number", "9 pt; bold; WindowText all (255,255,255)"},
    {"common", "pane", "content", nullptr, "", Special::PaneContent},
    {"common", "wizard", "body", "hinttextrich", "10 pt; WindowText all c25 alpha 85"},
    {"common", "wizard", "body", "subheader", "WindowText all white"},
    {"common", "wizard", "body", "warningzone", "WindowText all white"},
};

// An unknown token gives an empty list, which parseColours rejects.
QVector<QPalette::ColorGroup> groupsOf(const QString& text)
{
    if (text == QLatin1String("all"))
        return {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    if (text == QLatin1String("A+I"))
        return {QPalette::Active, QPalette::Inactive};
    if (text == QLatin1String("A"))
        return {QPalette::Active};
    if (text == QLatin1String("I"))
        return {QPalette::Inactive};
    if (text == QLatin1String("D"))
        return {QPalette::Disabled};
    return {};
}

// On an unknown name the output role is left untouched and false is returned.
bool roleOf(const QString& text, QPalette::ColorRole* role)
{
    static const QMap<QString, QPalette::ColorRole> kRoles = {
        {QStringLiteral("WindowText"), QPalette::WindowText}, {QStringLiteral("ButtonText"), QPalette::ButtonText},
        {QStringLiteral("Text"), QPalette::Text},             {QStringLiteral("Light"), QPalette::Light},
        {QStringLiteral("Midlight"), QPalette::Midlight},     {QStringLiteral("Shadow"), QPalette::Shadow},
        {QStringLiteral("HighlightedText"), QPalette::HighlightedText},
    };
    const auto found = kRoles.constFind(text);
    if (found == kRoles.constEnd())
        return false;
    *role = found.value();
    return true;
}

bool parseColour(const QString& text, ColourEffect* effect)
{
    // Table form: "c26" sets tableIndex 26, and "c25 alpha 85" also sets alpha 85; alpha stays -1
    // when it is absent.
    static const QRegularExpression kTable(QStringLiteral("^c(\\d+)(?: alpha (\\d+))?$"));
    // Literal form: "(126,126,126)" is opaque, and a fourth number sets alpha, as in
    // "(153,153,153,125)". Spaces after the commas do not match.
    static const QRegularExpression kLiteral(QStringLiteral("^\\((\\d+),(\\d+),(\\d+)(?:,(\\d+))?\\)$"));
    QRegularExpressionMatch match = kTable.match(text);
    if (match.hasMatch()) {
        effect->tableIndex = match.captured(1).toInt();
        if (!match.captured(2).isEmpty())
            effect->alpha = match.captured(2).toInt();
        return true;
    }
    match = kLiteral.match(text);
    if (match.hasMatch()) {
        effect->literal = QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                                 match.captured(4).isEmpty() ? 255 : match.captured(4).toInt());
        return true;
    }
    // Only these three names are accepted; any other text fails the item.
    if (text == QLatin1String("white"))
        effect->literal = QColor(Qt::white);
    else if (text == QLatin1String("black"))
        effect->literal = QColor(Qt::black);
    else if (text == QLatin1String("transparent"))
        effect->literal = QColor(Qt::transparent);
    else
        return false;
    return true;
}

// "WindowText A+I c26, Shadow all (153,153,153,125)": commas inside
// parentheses belong to the colour.
bool parseColours(const QString& text, QVector<ColourEffect>* colours)
{
    QStringList items;
    // depth counts open parentheses, so the commas inside "(211,211,211)" do not end an item; only
    // commas at depth zero split.
    int depth = 0;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            items << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // The text after the last top-level comma is the final item. An empty text still gives one
    // empty item, which fails for lack of spaces.
    items << current.trimmed();
    for (const QString& item : items) {
        // The first two spaces split "Role Groups Colour": "ButtonText all (211,211,211)" gives
        // ButtonText, all and (211,211,211). Everything after the second space is the colour, so
        // "c25 alpha 85" keeps its inner spaces.
        const int firstSpace = item.indexOf(QLatin1Char(' '));
        const int secondSpace = item.indexOf(QLatin1Char(' '), firstSpace + 1);
        if (firstSpace < 0 || secondSpace < 0)
            return false;
        ColourEffect effect;
        effect.groups = groupsOf(item.mid(firstSpace + 1, secondSpace - firstSpace - 1));
        // A bad role, group or colour fails the whole list, but effects appended before the
        // failing item remain in colours.
        if (!roleOf(item.left(firstSpace), &effect.role) || effect.groups.isEmpty()
            || !parseColour(item.mid(secondSpace + 1), &effect))
            return false;
        colours->append(effect);
    }
    return true;
}

bool parseEffect(const QString& item, Row* row)
{
    // The forms are tried in order, and "12.4 pt" gives 12.4. An item matching none of them is
    // parsed as colours, so a misspelt keyword shows up as a colour failure.
    static const QRegularExpression kPoints(QStringLiteral("^(\\d+(?:\\.\\d+)?) pt$"));
    static const QRegularExpression kPixels(QStringLiteral("^(\\d+) px$"));
    static const QRegularExpression kSpacing(QStringLiteral("^spacing (-?\\d+)$"));
    QRegularExpressionMatch match;
    if ((match = kPoints.match(item)).hasMatch()) {
        row->pointSize = match.captured(1).toDouble();
    } else if ((match = kPixels.match(item)).hasMatch()) {
        row->pixelSize = match.captured(1).toInt();
    } else if ((match = kSpacing.match(item)).hasMatch()) {
        row->hasSpacing = true;
        row->spacing = match.captured(1).toInt();
    } else if (item == QLatin1String("bold")) {
        row->bold = true;
    } else if (item == QLatin1String("\"Segoe UI\"")) {
        row->segoe = true;
    } else {
        return parseColours(item, &row->colours);
    }
    return true;
}

// A null column becomes an empty string, which findRow treats as matching any text.
QString partOf(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Levels 0 to 3 address library, widget, variant and part; any higher level also reads part.
const QString& fieldOf(const Row& row, int level)
{
    switch (level) {
    case 0: return row.library;
    case 1: return row.widget;
    case 2: return row.variant;
    default: return row.part;
    }
}

} // namespace

QVector<Row> parseRows(const RowText* rows, int count)
{
    QVector<Row> parsed;
    parsed.reserve(count);
    for (int i = 0; i < count; ++i) {
        const RowText& text = rows[i];
        Row row;
        row.library = partOf(text.library);
        row.widget = partOf(text.widget);
        row.variant = partOf(text.variant);
        row.part = partOf(text.part);
        row.special = text.special;
        // Empty pieces are skipped, so an empty effects string, as in the pane-content row, leaves
        // every effect at its default.
        const QStringList effects = QString::fromLatin1(text.effects).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& effect : effects) {
            const bool understood = parseEffect(effect.trimmed(), &row);
            // Only debug builds stop here. Release builds keep what the row did parse and go on
            // with its remaining items.
            Q_ASSERT_X(understood, "font role table", text.effects);
            Q_UNUSED(understood);
        }
        parsed.append(row);
    }
    return parsed;
}

QVector<Row> rowsOfBothLayers()
{
    return parseRows(kRowsOfBothLayers, int(sizeof kRowsOfBothLayers / sizeof kRowsOfBothLayers[0]));
}

// parts needs at least four entries, as splitRole ensures.
const Row* findRow(const QVector<Row>& rows, const QStringList& parts)
{
    QVector<const Row*> candidates;
    for (const Row& row : rows) {
        if (row.library == parts.at(0))
            candidates.append(&row);
    }
    // At each level, if any remaining row names the wanted text, only those rows survive;
    // otherwise only rows leaving the level empty survive. For "common.dashboard.home.synctext",
    // the dashboard rows pass level 1, the home rows pass level 2, and the synctext row passes
    // level 3.
    for (int level = 1; level < 4 && !candidates.isEmpty(); ++level) {
        const QString& wanted = parts.at(level);
        bool named = false;
        for (const Row* row : candidates)
            named = named || fieldOf(*row, level) == wanted;
        QVector<const Row*> kept;
        for (const Row* row : candidates) {
            const QString& field = fieldOf(*row, level);
            if (named ? field == wanted : field.isEmpty())
                kept.append(row);
        }
        candidates = kept;
    }
    // When several rows survive all four levels, the earliest in rows wins.
    return candidates.isEmpty() ? nullptr : candidates.first();
}

void applyRow(const Row& row, QPalette& palette, QFont& font, int& lineSpacing, WorkingState& state,
              const FontRoleContext& context)
{
    // Zero means unset. A row giving both sizes ends on the pixel size, because it is applied
    // second.
    if (row.pointSize > 0)
        font.setPointSizeF(row.pointSize);
    if (row.pixelSize > 0)
        font.setPixelSize(row.pixelSize);
    // Bold and family are only ever switched on here, never cleared.
    if (row.bold)
        state.bold = true;
    if (row.segoe)
        state.family = QStringLiteral("Segoe UI");
    if (row.hasSpacing)
        lineSpacing = row.spacing;
    for (const ColourEffect& effect : row.colours) {
        // A table index missing from context.colors gives an invalid colour, and that effect is
        // skipped without touching the palette.
        QColor colour = effect.tableIndex >= 0 ? context.colors.value(effect.tableIndex) : effect.literal;
        if (!colour.isValid())
            continue;
        // The alpha replaces the looked-up colour's own: "c25 alpha 85" keeps the RGB of c25 with
        // alpha 85.
        if (effect.alpha >= 0)
            colour.setAlpha(effect.alpha);
        for (const QPalette::ColorGroup group : effect.groups)
            palette.setColor(group, effect.role, colour);
    }
}

// For an empty role, parts and row are left unwritten. For a short role, parts becomes empty. On
// true, row may still be null.
bool lookUpRole(const QString& role, const QVector<Row>& rows, QStringList* parts, const Row** row)
{
    if (role.isEmpty())
        return false;
    *parts = splitRole(role);
    if (parts->isEmpty())
        return false;
    *row = findRow(rows, *parts);
    return true;
}

bool answerHint(QStyleHintReturn* returnData, Lookup lookup, const FontRoleContext& context)
{
    // Without a font-role record the hint is declined. Otherwise the lookup fills the record's
    // palette, font and line spacing in place.
    auto* record = ixoRecordCast<CFontRoleHintReturn*>(returnData);
    if (!record)
        return false;
    return lookup(record->fontRole, record->palette, record->font, record->lineSpacing, context);
}

QStringList splitRole(const QString& role)
{
    // Five-part roles are returned whole; only fewer than four parts fail.
    const QStringList parts = role.split(QLatin1Char('.'));
    if (parts.size() >= 4)
        return parts;
    // Every role the program sets has four or five parts: a shorter one is a
    // programming error. Release builds leave the widget as it is.
    Q_ASSERT_X(false, "Style font property parser", "Font property must have 4 specifiers which are separated with dots!");
    qWarning("Style font property parser: Font property must have 4 specifiers which are separated with dots! (\"%s\")",
             qPrintable(role));
    return QStringList();
}

} // namespace FontRoles
