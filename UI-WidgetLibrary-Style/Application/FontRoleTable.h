#pragma once
// The machinery both font-role tables share: rows written as the effects
// they have ("10 pt; bold; \"Segoe UI\"; WindowText A+I c26"), parsed once,
// and the walk that picks at most one row for a role.

#include "UI-WidgetLibrary-Style/Application/FontRoles.h"

#include <QStringList>
#include <QStyleHintReturn>
#include <QVector>

namespace FontRoles {

// A special rule a row carries beside its written effects.
enum class Special { None, SmallForArabic, SmallForArabicOrChinese, BlueHeader, PaneContent };

struct RowText {
    const char* library;
    const char* widget; // nullptr: any
    const char* variant; // nullptr: any
    const char* part; // nullptr: any
    const char* effects;
    Special special = Special::None;
};

struct ColourEffect {
    QPalette::ColorRole role = QPalette::WindowText;
    QVector<QPalette::ColorGroup> groups;
    int tableIndex = -1; // -1: the literal colour
    QColor literal;
    int alpha = -1; // -1: the colour's own
};

struct Row {
    QString library, widget, variant, part; // empty: any
    double pointSize = 0;
    int pixelSize = 0;
    bool bold = false;
    bool segoe = false;
    bool hasSpacing = false;
    int spacing = 0;
    QVector<ColourEffect> colours;
    Special special = Special::None;
};

// Parses written rows; a row that does not parse stops debug builds.
QVector<Row> parseRows(const RowText* rows, int count);

// The rows both layers hold alike; each table adds its own.
QVector<Row> rowsOfBothLayers();

// The one row for the parts, or null. "any" matches every text no sibling
// row names.
const Row* findRow(const QVector<Row>& rows, const QStringList& parts);

// The layer's lookup over its role, with the context of the layer: the
// font-role hint's answer, false without a font-role record.
using Lookup = bool (*)(const QString& role, QPalette& palette, QFont& font, int& lineSpacing,
                        const FontRoleContext& context);
bool answerHint(QStyleHintReturn* returnData, Lookup lookup, const FontRoleContext& context);

// Size and colours of a row into the font and palette; bold, family and
// spacing into the working state.
struct WorkingState {
    QString family;
    bool bold = false;
    bool italic = false;
};
void applyRow(const Row& row, QPalette& palette, QFont& font, int& lineSpacing, WorkingState& state,
              const FontRoleContext& context);

// common.pane.content: the part is tested by its ending and beginning.
void applyPaneContent(const QString& part, bool windowsLayer, QPalette& palette, QFont& font, int& lineSpacing,
                      WorkingState& state, const FontRoleContext& context);

// The role's parts and its row (null when no row names it); false for an
// empty role or one of fewer than four parts.
bool lookUpRole(const QString& role, const QVector<Row>& rows, QStringList* parts, const Row** row);

// The role's parts, or an empty list (after the assertion in debug builds
// and a warning in others) when it has fewer than four.
QStringList splitRole(const QString& role);

} // namespace FontRoles
