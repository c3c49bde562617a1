/*
 * Sizes dialogs around their header labels and picks a header font that keeps words whole.
 * ixoFitDialogHeaders walks the widget tree recursively. headerText recognises a header by its
 * font role and reads its text and wrapping, and fitHeader measures it in the style's font, sets
 * the label's minimum size and raises the minimum width of each ancestor up to the dialog.
 * ixoHeaderLookForRoom works apart from this: starting from the font of the header's role, it
 * steps the size down, using ixoWidestWord, until the longest word fits the room.
 */
#include "UI-WidgetLibrary/Application/IxoDialogHeaderFitting.h"

#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>
#include <limits>

namespace {

// The same 40 pixels per side as the dialog's content frame margins; the wrap area is the dialog's
// contents less these.
constexpr int kSideMargin = 40;
constexpr int kExtraWidth = 100;
constexpr int kWrapThreshold = 500;
// Sizes tried below the header's own, in points (or pixels for a font sized
// in pixels).
constexpr qreal kPointStep = 0.5;

bool headerText(QWidget* child, QString* text, bool* wordWrap)
{
    if (child->property(IxoStyle::kFontRoleProperty).toString() != QLatin1String("common.dialog.header.label"))
        return false;
    if (auto* label = qobject_cast<CIxoTextLabel*>(child)) {
        *text = label->text();
        *wordWrap = false;
    } else if (auto* overlapping = qobject_cast<CIxoOverlappingLabel*>(child)) {
        *text = overlapping->text();
        *wordWrap = (int(overlapping->alignment()) & Qt::TextWordWrap) != 0;
    } else if (auto* plain = qobject_cast<QLabel*>(child)) {
        *text = plain->text();
        *wordWrap = plain->wordWrap();
    } else {
        return false;
    }
    return true;
}

QRect fitHeader(QWidget* child, QWidget* parent, QWidget* dialog, const QString& text, bool wordWrap)
{
    // Polished first so that the metrics come from the font the style gives the header's role.
    QApplication::style()->polish(child);
    const QFontMetrics metrics = child->fontMetrics();
    QRect fitted = metrics.boundingRect(text);
    const QRect wrapArea = dialog->contentsRect().adjusted(kSideMargin, 0, -kSideMargin, 0);
    const QRect wrapped = metrics.boundingRect(wrapArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // There are three cases. A non-wrapping header is held to one line and asks for its width plus
    // 100. A wrapping header that would need more lines and is wider than 500 on one line asks for
    // its wrapped width plus 100. Any other wrapping header sets no minimum and answers its
    // one-line rectangle.
    if (!wordWrap) {
        child->setMinimumSize(fitted.width(), fitted.height());
        fitted.setWidth(fitted.width() + kExtraWidth);
    } else if (wrapped.height() > fitted.height() && fitted.width() > kWrapThreshold) {
        fitted.setWidth(wrapped.width() + kExtraWidth);
        // The header's lines are counted at the width it will get once the
        // dialog has widened, and by the header itself where it knows its
        // height for a width (its own line spacing): measured in the narrower
        // area it would keep room for lines it does not have.
        const int finalWidth = qMax(dialog->contentsRect().width(), fitted.width()) - 2 * kSideMargin;
        const int own = child->heightForWidth(finalWidth);
        child->setMinimumSize(wrapped.width(), own > 0 ? own : wrapped.height());
    }
    // Walks from the header's parent upward, raising only widths below the fitted one and stopping
    // after the dialog. If the dialog is not an ancestor, the walk goes on to the top-level
    // window.
    for (QWidget* widget = parent; widget; widget = widget->parentWidget()) {
        if (widget->width() < fitted.width())
            widget->setMinimumWidth(fitted.width());
        if (widget == dialog)
            break;
        widget->updateGeometry();
    }
    return fitted;
}

} // namespace

QRect ixoFitDialogHeaders(QWidget* parent, QWidget* dialog)
{
    // Width -1, so any header found counts as wider.
    QRect widest(0, 0, -1, -1);
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child)
            continue;
        QString text;
        bool wordWrap = false;
        if (headerText(child, &text, &wordWrap))
            widest = fitHeader(child, parent, dialog, text, wordWrap);
        // Nested widgets are searched too, and only a wider result from below replaces the one
        // kept so far.
        if (!child->children().isEmpty()) {
            const QRect inner = ixoFitDialogHeaders(child, dialog);
            if (inner.width() > widest.width())
                widest = inner;
        }
    }
    return widest;
}

int ixoWidestWord(const QFont& font, const QString& text)
{
    // Static so that the pattern is built once. Runs of any whitespace split the words and empty
    // pieces are dropped, so an empty text gives 0.
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& word : text.split(kSpaces, Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    // Rounded up: advances of 40.3 and 30.1 give 41.
    return int(std::ceil(widest));
}

ixoHeaderLook_t ixoHeaderLookForRoom(const QWidget* header, const QString& text, int room)
{
    CFontRoleHintReturn role;
    role.fontRole = header->property(IxoStyle::kFontRoleProperty).toString();
    role.font = header->font();
    role.palette = header->palette();
    // INT_MIN marks "not set", so a spacing the style writes, even 0, can be told apart.
    role.lineSpacing = std::numeric_limits<int>::min();
    header->style()->styleHint(IxoStyle::SH_FontRole, nullptr, header, &role);
    // Only a spacing the role gives shrinks; the header's own stays.
    const bool roleSpacing = role.lineSpacing != std::numeric_limits<int>::min();
    if (!roleSpacing)
        role.lineSpacing = header->property("lineSpacing").toInt();
    ixoHeaderLook_t look{role.font, role.lineSpacing};
    if (ixoWidestWord(role.font, text) <= room)
        return look;
    // A heading no smaller than the text below it.
    QFont body;
    CommonUILibrary::resolveFontRole(&body, nullptr, QStringLiteral("common.dialog.body.normal"), header);
    // A font sized in pixels reports a point size of -1, so the size and the steps follow
    // whichever unit it uses.
    const bool inPoints = role.font.pointSizeF() > 0;
    const qreal ownSize = inPoints ? role.font.pointSizeF() : role.font.pixelSize();
    const qreal bodySize = inPoints ? body.pointSizeF() : body.pixelSize();
    // If the body size is unknown or larger, the smallest size is the header's own, and the loop
    // below does not run.
    const qreal smallest = qMin(ownSize, bodySize > 0 ? bodySize : ownSize);
    const qreal step = inPoints ? kPointStep : 1.0;
    // Steps down to the smallest size inclusive and stops at the first size whose widest word
    // fits; if none fits, the last size tried stays. Example: 16 pt over 10 pt body text with a
    // role spacing of 24 tries 15.5 pt first, with spacing int(24 * 15.5 / 16) = 23.
    for (qreal size = ownSize - step; size >= smallest; size -= step) {
        if (inPoints)
            look.font.setPointSizeF(size);
        else
            look.font.setPixelSize(int(size));
        if (roleSpacing)
            look.lineSpacing = int(role.lineSpacing * size / ownSize);
        if (ixoWidestWord(look.font, text) <= room)
            break;
    }
    return look;
}
