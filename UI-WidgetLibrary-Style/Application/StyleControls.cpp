// The common layer's control elements: push buttons, progress bars, the
// size grip, the text label and the image button.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace CommonImage;

namespace {

// Three slices in a row, the left one first.
void drawPhaseSlices(QPainter* painter, const QRect& rect, const QPixmap* slices)
{
    // Expects at least three pixmaps at slices: left, middle, right.
    StyleDrawing::drawThreeSlice(painter, rect, slices[0], slices[1], slices[2]);
}

void drawPhasedProgressBar(const CIxoCommonStyle& style, const QStyleOptionProgressBar* option, QPainter* painter,
                           const QWidget* widget)
{
    // One phase per unit of the range; an empty or inverted range draws nothing.
    const int phases = option->maximum - option->minimum;
    if (phases <= 0)
        return;
    // Without the phased record no phase is shown as hovered.
    const auto* record = ixoRecordCast<const CPhasedProgressBarStyleOption*>(option);
    QRect bar = option->rect;
    // Space of the height given by PM_PhasedBarMiddleHeight is left free at the bottom of the bar.
    bar.setBottom(bar.bottom() - style.pixelMetric(StyleIds::PM_PhasedBarMiddleHeight, option, widget));
    const int width = bar.width() / phases;
    // Pixels left over from the integer division are split: spare / 2 before the first phase and
    // the rest after the last. Example: width 100 and 3 phases give 33 each and spare 1, all after
    // the last phase.
    const int spare = bar.width() - width * phases;
    const int current = option->progress - option->minimum;
    QPixmap active[3] = {style.commonImage(PhasedActiveLeft), style.commonImage(PhasedActiveMiddle),
                         style.commonImage(PhasedActiveRight)};
    QPixmap passive[3] = {style.commonImage(PhasedPassiveLeft), style.commonImage(PhasedPassiveMiddle),
                          style.commonImage(PhasedPassiveRight)};
    int left = bar.left() + spare / 2;
    for (int i = 0; i < phases; ++i) {
        // Right-to-left reverses the order, so phase 0 is drawn rightmost.
        const int phase = option->direction == Qt::RightToLeft ? phases - 1 - i : i;
        int phaseWidth = width;
        if (i == phases - 1)
            phaseWidth = bar.right() + 1 - left - (spare - spare / 2);
        const QRect rect(left, bar.top(), phaseWidth, bar.height());
        // Phases below progress - minimum are drawn active, the rest passive.
        drawPhaseSlices(painter, rect, phase < current ? active : passive);
        // The size check keeps hovered lookups within the record's list.
        if (record && phase < record->hovered.size() && record->hovered.at(phase))
            painter->drawPixmap(rect, style.commonImage(PhasedMouseOver));
        // Separators sit centred on each boundary between phases, never before the first phase.
        if (i > 0) {
            const QPixmap separator = style.commonImage(PhasedSeparator);
            painter->drawPixmap(QRect(left - separator.width() / 2, bar.top(), separator.width(), bar.height()),
                                separator);
        }
        left += phaseWidth;
    }
}

// False: Qt's bar.
bool drawProgressBar(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget)
{
    // Returns true for the three roles it owns even when the option is not a progress-bar option;
    // those cases draw nothing.
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (role == QLatin1String("progressbar")) {
        if (bar) {
            StyleDrawing::GlassBarImages images;
            images.groove = style.commonImage(ProgressBarV2Background);
            images.fill = style.commonImage(ProgressBarV2Fill);
            images.cap = style.commonImage(ProgressBarV2FillCap);
            images.glow = style.commonImage(ProgressBarV2Busy);
            StyleDrawing::drawGlassProgressBar(&style, bar, painter, widget, images);
        }
        return true;
    }
    if (role == QLatin1String("progressbar.music.player")) {
        // The music bar is drawn only from version 2 options.
        if (bar && bar->version >= 2)
            StyleDrawing::drawMusicProgressBar(bar, painter, style.commonImage(MusicProgressBackground),
                                               style.commonImage(MusicProgressFill));
        return true;
    }
    if (role == QLatin1String("progressbar.phased")) {
        if (bar)
            drawPhasedProgressBar(style, bar, painter, widget);
        return true;
    }
    return false;
}

// Position 0 is the first button, 2 the last, 1 any middle one.
void drawOptionGroupBevel(const CIxoCommonStyle& style, const QStyleOptionButton* option, QPainter* painter,
                          const QWidget* widget, const QString& role)
{
    const int position = role.endsWith(QLatin1String("first")) ? 0 : role.endsWith(QLatin1String("last")) ? 2 : 1;
    const QStyle::State state = option->state;
    QPixmap image;
    // Selected and enabled: three images per position, state index capped at 2. Otherwise four per
    // position: the last button in state 1 uses OptionGroup0 + 9.
    if ((state & QStyle::State_On) && (state & QStyle::State_Enabled))
        image = style.commonImage(Slot(OptionGroupSelected0 + position * 3 + qMin(CIxoCommonStyle::imageStateIndex(state), 2)));
    else
        image = style.commonImage(Slot(OptionGroup0 + position * 4 + CIxoCommonStyle::imageStateIndex(state)));
    drawNineSlicePixmap(painter, image, option->rect, QMargins(10, 5, 10, 5));
    const int count = widget ? widget->property("buttonCount").toInt() : 0;
    // The splitter is drawn only for end buttons of groups with fewer than three buttons, which
    // includes a count of 0 when there is no widget or property.
    if (count >= 3 || position == 1)
        return;
    const QPixmap splitter = style.commonImage(OptionGroupSplitter);
    // An 18-pixel-tall splitter, centred vertically, on the first button's right edge or the last
    // button's left edge.
    QRect at(0, 0, splitter.width(), 18);
    at.moveTop(option->rect.top() + (option->rect.height() - 18) / 2);
    if (position == 0)
        at.moveRight(option->rect.right());
    else
        at.moveLeft(option->rect.left());
    painter->drawPixmap(at, splitter);
}

// False: Qt's bevel.
bool drawPushButtonBevel(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget)
{
    // True means the bevel is handled here; a non-button option draws nothing.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return true;
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    if (role.startsWith(QLatin1String("button.gradient"))) {
        // Roles ending in nativestyle leave the bevel to Qt.
        if (role.endsWith(QLatin1String("nativestyle")))
            return false;
        const auto state = CIxoCommonStyle::GradientState(CIxoCommonStyle::imageStateIndex(option->state));
        CIxoCommonStyle::GradientKind kind;
        if (role.endsWith(QLatin1String("Positive")))
            kind = CIxoCommonStyle::GradientBlack;
        else if (role.endsWith(QLatin1String("Negative")))
            kind = CIxoCommonStyle::GradientWhite;
        else if (role.endsWith(QLatin1String("Tool")))
            kind = CIxoCommonStyle::GradientToolbar;
        else
            return true;
        StyleDrawing::drawGradientBevel(painter, option->rect, style.commonGradient(kind, state).image);
        return true;
    }
    if (role.startsWith(QLatin1String("button.optiongroup"))) {
        drawOptionGroupBevel(style, button, painter, widget, role);
        return true;
    }
    if (role == QLatin1String("button.dashboard") || role == QLatin1String("button.syncall")) {
        const QPixmap images[3] = {style.commonImage(SyncNormal), style.commonImage(SyncPressed),
                                   style.commonImage(SyncMouseOver)};
        StyleDrawing::drawToolbarBevel(painter, option, role, images);
        return true;
    }
    if (role == QLatin1String("button.downloadmap")) {
        const QPixmap images[3] = {style.commonImage(DownloadButtonNormal), style.commonImage(DownloadButtonPressed),
                                   style.commonImage(DownloadButtonMouseOver)};
        StyleDrawing::drawToolbarBevel(painter, option, role, images);
        return true;
    }
    // Any other role draws no bevel; only buttons without a role get Qt's bevel.
    return !role.isEmpty();
}

void drawTextLabel(const QStyle* style, const QStyleOption* option, QPainter* painter)
{
    const auto* label = ixoRecordCast<const CTextLabelStyleOption*>(option);
    if (!label)
        return;
    QString text = label->text;
    // Elides only when the text is not faded and is wider than the label's rectangle.
    if (!label->fade && label->fontMetrics.horizontalAdvance(text) > label->rect.width())
        text = label->fontMetrics.elidedText(text, Qt::ElideRight, label->rect.width());
    StyleDrawing::drawControlText(style, painter, label->rect, int(label->alignment), label->palette,
                                  label->state & QStyle::State_Enabled, text, StyleDrawing::TextLook{label->fade, label->shadow},
                                  QPalette::NoRole);
}

} // namespace

void CIxoCommonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (!option || !painter)
        return;
    // Item and tab elements are handled first; the checks below run only when that returns false.
    if (drawItemAndTabControl(element, option, painter, widget))
        return;
    if (element == IxoStyle::CE_TextLabel) {
        drawTextLabel(this, option, painter);
        return;
    }
    if (element == StyleIds::CE_ImageButton) {
        const QPixmap images[3] = {commonImage(DownloadButtonNormal), commonImage(DownloadButtonPressed),
                                   commonImage(DownloadButtonMouseOver)};
        StyleDrawing::drawImageButton(this, option, painter, images, commonMargins(StyleMargins::DownloadButton));
        return;
    }
    switch (element) {
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // Bevel, label and focus frame all see the gradient button's full height.
            QStyleOptionButton copy = *button;
            // The enlarged rectangle is passed to QWindowsStyle, whose bevel and label calls come
            // back to this drawControl with it.
            if (styleRoleOf(widget).startsWith(QLatin1String("button.gradient")))
                copy.rect = StyleDrawing::gradientBevelRect(copy.rect);
            QWindowsStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        break;
    case CE_PushButtonBevel:
        if (drawPushButtonBevel(*this, option, painter, widget))
            return;
        break;
    case CE_PushButtonLabel:
        // The label is always drawn here, even when the option is not a button option.
        StyleDrawing::drawPushButtonLabel(this, qstyleoption_cast<const QStyleOptionButton*>(option), painter, widget,
                                          styleRoleOf(widget), commonColor(StyleColor::Accent));
        return;
    case CE_ProgressBar:
        if (drawProgressBar(*this, option, painter, widget))
            return;
        break;
    case CE_SizeGrip:
        // The grip image is drawn at its own size from the top-left corner.
        painter->drawPixmap(option->rect.topLeft(), commonImage(ResizeHandle));
        return;
    default:
        break;
    }
    QWindowsStyle::drawControl(element, option, painter, widget);
}
