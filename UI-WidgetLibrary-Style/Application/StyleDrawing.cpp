/*
 * Stateless painting helpers that both style layers call with their own images. Pieces are laid
 * out either as three slices, with the left and right pieces at their own width and the middle
 * stretched between them, or by the nine-slice helper from the pixmap helpers. Small index
 * functions turn state flags into an image of a set. The push-button label works out where the
 * icon and text go, then sends the text through drawControlText, which uses the style's fading
 * text when the style is a CIxoCommonStyle. The glass progress bar draws the groove and the fill
 * first, then draws the cap and glow off screen, masked by the fill picture. Most functions that
 * change pen, clip or opacity restore them, but a disabled "button.downloadmap" bevel leaves the
 * opacity at 0.6.
 */
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace StyleDrawing {

void drawThreeSlice(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                    const QPixmap& right)
{
    // A null painter or an empty target draws nothing.
    if (!painter || target.isEmpty())
        return;
    // The left piece never takes more than the whole width. The right piece gets only what the
    // left piece leaves: with a target 30 wide and both pieces 20 wide, leftWidth is 20 and
    // rightWidth is 10.
    const int leftWidth = qMin(left.width(), target.width());
    const int rightWidth = qMin(right.width(), target.width() - leftWidth);
    if (!left.isNull() && leftWidth > 0)
        painter->drawPixmap(QRect(target.left(), target.top(), leftWidth, target.height()), left,
                            QRect(0, 0, leftWidth, left.height()));
    // When the right piece is cut, its source starts at right.width() - rightWidth, so its outer
    // columns survive. In the 30-wide example the source starts at column 10.
    if (!right.isNull() && rightWidth > 0)
        painter->drawPixmap(QRect(target.right() - rightWidth + 1, target.top(), rightWidth, target.height()), right,
                            QRect(right.width() - rightWidth, 0, rightWidth, right.height()));
    // The middle fills what is left. In the 30-wide example that is 0, so the middle is skipped.
    const QRect centre(target.left() + leftWidth, target.top(), target.width() - leftWidth - rightWidth,
                       target.height());
    if (!middle.isNull() && centre.width() > 0)
        painter->drawPixmap(centre, middle);
}

void drawTopStrip(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                  const QPixmap& right)
{
    if (!painter || target.isEmpty())
        return;
    // The middle piece's height sets the natural band. With a middle 30 rows high and a target 50
    // high, the first pass draws rows 0–29 unscaled and the second pass stretches row 29 over the
    // remaining 20 rows.
    const int height = qMin(target.height(), middle.height());
    const auto rows = [](const QPixmap& piece, int top, int count) {
        // The start row is clamped to the piece's own last row, so a side piece shorter than the
        // middle still gives its own last row in the stretched part.
        return piece.isNull() ? piece : piece.copy(0, qMin(top, piece.height() - 1), piece.width(), count);
    };
    drawThreeSlice(painter, QRect(target.left(), target.top(), target.width(), height), rows(left, 0, height),
                   rows(middle, 0, height), rows(right, 0, height));
    if (target.height() > height) {
        // The last row is taken from the middle piece's height; the clamp in rows adjusts it for
        // each shorter side piece.
        const int last = middle.height() - 1;
        drawThreeSlice(painter, QRect(target.left(), target.top() + height, target.width(), target.height() - height),
                       rows(left, last, 1), rows(middle, last, 1), rows(right, last, 1));
    }
}

QRect centredOn(const QSize& size, const QRect& rect)
{
    // QRect::moveCenter uses integer centres. A 16×16 size in the rect (0,0,40,20) has the centre
    // (19,9), so it lands with its top-left at (12,2).
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(rect.center());
    return placed;
}

int indicatorImageIndex(bool on, bool enabled, bool hover)
{
    // On-images start at index 3. Disabled wins over hover: on, disabled and hovered gives 5; off,
    // enabled and hovered gives 1.
    const int base = on ? 3 : 0;
    if (!enabled)
        return base + 2;
    return base + (hover ? 1 : 0);
}

int toolbarImageIndex(QStyle::State state)
{
    // Sunken is tested first, so a button pressed while the mouse is over it shows the pressed
    // image 1.
    if (state & QStyle::State_Sunken)
        return 1;
    if (state & QStyle::State_MouseOver)
        return 2;
    return 0;
}

void drawToolbarBevel(QPainter* painter, const QStyleOption* option, const QString& role, const QPixmap images[3])
{
    const qreal opacity = painter->opacity();
    // A disabled download-map button always shows its normal image faded. The opacity is then left
    // at 0.6 instead of the saved value, so the label drawn next is faded too.
    const bool downloadMap = role == QLatin1String("button.downloadmap");
    if (downloadMap && !(option->state & QStyle::State_Enabled)) {
        painter->setOpacity(0.4);
        drawNineSlicePixmap(painter, images[0], option->rect, QMargins(15, 5, 15, 5));
        painter->setOpacity(0.6);
    } else {
        drawNineSlicePixmap(painter, images[toolbarImageIndex(option->state)], option->rect, QMargins(15, 5, 15, 5));
        // Every other case puts back the opacity the painter had on entry.
        painter->setOpacity(opacity);
    }
    // Only roles starting with "button.videos" get separators; every other role ends here.
    if (!role.startsWith(QLatin1String("button.videos")))
        return;
    // Separators of the segmented video buttons.
    const QRect r = option->rect;
    // Each separator pen is a one-pixel line shaded from the colour at the rect's top to the
    // colour at its bottom.
    const auto gradientPen = [&](const QColor& from, const QColor& to) {
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        return QPen(QBrush(gradient), 1);
    };
    // save/restore keeps the separator pens from reaching the caller's painter.
    painter->save();
    // Every video segment gets a dark right edge, fading from alpha 50 to 10.
    painter->setPen(gradientPen(QColor(0, 0, 0, 50), QColor(0, 0, 0, 10)));
    painter->drawLine(r.topRight(), r.bottomRight());
    // Roles ending in "middle" also get a light left edge, so a middle segment is framed on both
    // sides.
    if (role.endsWith(QLatin1String("middle"))) {
        painter->setPen(gradientPen(QColor(255, 255, 255, 150), QColor(255, 255, 255, 30)));
        painter->drawLine(r.topLeft(), r.bottomLeft());
    }
    painter->restore();
}

// The image button of both layers, from the layer's download-button images.
void drawImageButton(const QStyle* style, const QStyleOption* option, QPainter* painter, const QPixmap images[3],
                     const QMargins& margins)
{
    // An option that is not a button option draws nothing.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return;
    // The image choice follows toolbarImageIndex: pressed, then mouse-over, else normal.
    drawNineSlicePixmap(painter, images[toolbarImageIndex(button->state)], button->rect, margins);
    // The text is centred over the whole button in the ButtonText role, and shown as enabled only
    // when State_Enabled is set.
    style->drawItemText(painter, button->rect, Qt::AlignCenter, button->palette, button->state & QStyle::State_Enabled,
                        button->text, QPalette::ButtonText);
}

QRect gradientBevelRect(const QRect& rect)
{
    QRect bevel = rect;
    // A rect under 25 pixels high is grown downward to exactly 25. A rect at top 5 with height 20
    // ends at bottom 29. Taller rects are kept as they are, so the nine-slice margins of 10 always
    // fit.
    if (bevel.height() < 25)
        bevel.setBottom(bevel.top() + 24);
    return bevel;
}

void drawGradientBevel(QPainter* painter, const QRect& rect, const QPixmap& image)
{
    drawNineSlicePixmap(painter, image, gradientBevelRect(rect), QMargins(10, 10, 10, 10));
}

void drawMainWindowBottomFrame(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                               const QPixmap& right)
{
    // The test uses the application's active window, not the widget being painted. So an inactive
    // window's strip follows whichever window is active.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active->isMaximized())
        painter->drawPixmap(target, middle);
    else
        drawThreeSlice(painter, target, left, middle, right);
}

QRect arrowToolTipArrowRect(const QRect& body, const QSize& arrowSize, Qt::Alignment alignment, bool vertical,
                            int arrowShift, const QMargins& frameMargins)
{
    // The arrow keeps this far from the body's corners.
    constexpr int kArrowInset = 10;
    // The arrow starts at its own size. Only its position is set below: along the top or bottom
    // edge when vertical, along the left or right edge otherwise.
    QRect arrow(QPoint(0, 0), arrowSize);
    if (vertical) {
        // Along the edge it goes to the centre or to a corner. At a corner it keeps kArrowInset
        // plus the frame margin on that side away from the corner.
        if (alignment & Qt::AlignHCenter)
            arrow.moveCenter(body.center());
        else if (alignment & Qt::AlignLeft)
            arrow.moveLeft(body.left() + kArrowInset + frameMargins.left());
        else
            arrow.moveRight(body.right() - kArrowInset - frameMargins.right());
        // AlignTop puts it on the top edge; any other alignment puts it on the bottom edge.
        if (alignment & Qt::AlignTop)
            arrow.moveTop(body.top());
        else
            arrow.moveBottom(body.bottom());
        return arrow;
    }
    if (alignment & Qt::AlignVCenter)
        arrow.moveCenter(body.center());
    else if (alignment & Qt::AlignTop)
        arrow.moveTop(body.top() + kArrowInset + frameMargins.top());
    else
        arrow.moveBottom(body.bottom() - kArrowInset - frameMargins.bottom());
    // For a horizontal tip, AlignLeft puts it on the left edge; any other alignment puts it on the
    // right edge.
    if (alignment & Qt::AlignLeft)
        arrow.moveLeft(body.left());
    else
        arrow.moveRight(body.right());
    // Only horizontal arrows are shifted up, and never by more than the body's height. With a body
    // 40 high and an arrowShift of 50, the arrow moves up 40.
    arrow.translate(0, -qMin(body.height(), arrowShift));
    return arrow;
}

void drawControlText(const QStyle* style, QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                     bool enabled, const QString& text, TextLook look, QPalette::ColorRole role)
{
    // Every caption goes through the style's fading text, so a derived layer's
    // override reaches it too; a foreign style only knows item text.
    if (const auto* own = qobject_cast<const CIxoCommonStyle*>(style))
        own->drawFadingText(painter, rect, flags, palette, enabled, text, look.fade, look.shadow, role);
    else
        style->drawItemText(painter, rect, flags, palette, enabled, text, role);
}

void drawPushButtonLabel(const QStyle* style, const QStyleOptionButton* option, QPainter* painter,
                         const QWidget* widget, const QString& role, const QColor& hoverText, bool centreText)
{
    // A null option returns before save, so there is nothing to restore.
    if (!option)
        return;
    // Changes to the painter while drawing are undone by the restore at the end. The palette and
    // state below are local copies, so the option stays untouched.
    painter->save();
    QStyle::State state = option->state;
    QPalette palette = option->palette;
    QPalette::ColorRole textRole = QPalette::ButtonText;
    // Roles ending in "button.gradient.Positive" draw their text in the Light role instead of
    // ButtonText.
    if (role.endsWith(QLatin1String("button.gradient.Positive")))
        textRole = QPalette::Light;
    if (role == QLatin1String("toolbutton.actiontooltip")) {
        if ((state & QStyle::State_Enabled) && (state & QStyle::State_MouseOver))
            palette.setBrush(QPalette::ButtonText, palette.brush(QPalette::HighlightedText));
        state &= ~QStyle::State_HasFocus;
    } else if (role == QLatin1String("button.downloadmap")) {
        // The mask covers Qt's State_Enabled, State_Raised, State_Sunken and State_Off bits. The
        // download-map label is therefore laid out as disabled: a disabled icon, and no hover
        // colour.
        state &= ~QStyle::State(0xF);
    }

    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The '&' marks are hidden unless the style hint asks for underlined shortcuts.
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, option, widget))
        flags |= Qt::TextHideMnemonic;

    const QRect button = option->rect;
    const QFontMetrics& metrics = option->fontMetrics;
    QString text = option->text;
    const bool hasIcon = !option->icon.isNull();
    // The spacing counts only when there is both an icon and text.
    const int spacing = hasIcon && !text.isEmpty() ? style->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, option, widget) : 0;
    const int iconWidth = hasIcon ? option->iconSize.width() : 0;
    // When icon, spacing and text together are wider than the button, the text is elided to the
    // room left. For example, a button 100 wide with a 16-pixel icon and a spacing of 4 leaves 80
    // pixels, and the content then fills the button.
    int contentWidth = metrics.boundingRect(QRect(), flags, text).width() + iconWidth + spacing;
    if (button.width() < contentWidth) {
        text = metrics.elidedText(text, Qt::ElideRight, button.width() - iconWidth - spacing, Qt::TextShowMnemonic);
        contentWidth = button.width();
    }
    QRect content(0, button.top(), qMin(contentWidth, button.width()), button.height());
    // The content block is centred in the button. A block 60 wide in a button 100 wide starting at
    // 0 starts at 20.
    content.moveLeft(button.left() + (button.width() - content.width()) / 2);
    QRect textRect = content;
    // The text band is 21 pixels high. With centreText it moves to the middle, never above the
    // top: content 31 high moves it down 5.
    if (centreText)
        textRect.moveTop(content.top() + qMax(0, (content.height() - 21) / 2));
    textRect.setBottom(textRect.top() + 20);

    if (hasIcon) {
        const bool enabled = state & QStyle::State_Enabled;
        const QIcon::Mode mode =
            !enabled ? QIcon::Disabled : (state & QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
        const QIcon::State iconState = (state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = option->icon.pixmap(option->iconSize, mode, iconState);
        const QSize size = option->iconSize;
        if (text.isEmpty()) {
            // An icon without text is centred on the whole button, not on the content block.
            painter->drawPixmap(centredOn(size, button), pixmap);
        } else {
            // Next to text, the icon sits at the content's left and is centred vertically. The
            // text starts after the icon and spacing, and is left-aligned because the block is
            // already centred.
            const QRect iconRect(content.left(), content.top() + (content.height() - size.height()) / 2,
                                 size.width(), size.height());
            painter->drawPixmap(iconRect, pixmap);
            textRect.setLeft(iconRect.right() + 1 + spacing);
        }
        flags |= Qt::AlignLeft;
    } else {
        // Without an icon, the text is centred in the content block.
        flags |= Qt::AlignHCenter;
    }

    const bool enabled = state & QStyle::State_Enabled;
    // Hovered or pressed enabled buttons use hoverText in every colour group, whatever ButtonText
    // was set to above.
    if (enabled && (state & (QStyle::State_MouseOver | QStyle::State_Sunken))) {
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ButtonText, hoverText);
    }
    // Measured as drawn: a shortcut's '&' takes no room.
    if (textRect.width() < metrics.boundingRect(QRect(), Qt::TextShowMnemonic, text).width())
        text = metrics.elidedText(text, Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic);
    if (!text.isEmpty())
        drawControlText(style, painter, textRect, flags, palette, enabled, text,
                        TextLook{false, role == QLatin1String("button.dashboard")}, textRole);
    painter->restore();
}

double progressFraction(int minimum, int maximum, int progress)
{
    // An empty or reversed range gives 0, which also avoids dividing by zero.
    if (maximum <= minimum)
        return 0.0;
    // Worked through: minimum 0, maximum 200 and progress 50 give 0.25; a progress outside the
    // range is clamped to 0 or 1.
    const double fraction = (double(progress) - minimum) / (double(maximum) - minimum);
    return qBound(0.0, fraction, 1.0);
}

void drawGlassProgressBar(const QStyle* style, const QStyleOptionProgressBar* option, QPainter* painter,
                          const QWidget* widget, const GlassBarImages& images)
{
    // All the bar's parts go in the style's progress-bar contents rect, not the option's whole
    // rect.
    const QRect bar = style->subElementRect(QStyle::SE_ProgressBarContents, option, widget);
    if (bar.isEmpty())
        return;
    const QMargins margins(6, 0, 6, 0);
    // The caller's opacity is kept so it can be set back after the restore.
    const qreal opacity = painter->opacity();
    const bool disabled = !(option->state & QStyle::State_Enabled);
    painter->save();
    if (disabled)
        painter->setOpacity(0.5);
    // The caller's clip is recorded before the fill clip replaces it, so the cap and glow can be
    // drawn under the caller's clip again.
    const bool callerClips = painter->hasClipping();
    const QRegion callerClip = painter->clipRegion();

    drawNineSlicePixmap(painter, images.groove, bar, margins);

    const double fraction = progressFraction(option->minimum, option->maximum, option->progress);
    // The fill width is truncated: 0.25 of a bar 201 wide gives 50. Right-to-left bars move the
    // same width to the right edge.
    QRect fill(bar.left(), bar.top(), int(fraction * bar.width()), bar.height());
    const bool rightToLeft = option->direction == Qt::RightToLeft;
    if (rightToLeft)
        fill.moveRight(bar.right());
    if (fill.width() > 0) {
        // The fill and highlight images are nine-sliced over the whole bar and only clipped to the
        // filled part. Their shape never stretches as progress changes.
        painter->setClipRect(fill);
        drawNineSlicePixmap(painter, images.fill, bar, margins);
        if (!images.highlight.isNull())
            drawNineSlicePixmap(painter, images.highlight, bar, margins);
    }

    // The cap and the glow go through the groove's rounded inside, the
    // shape of the whole bar's fill picture, smoothing and all; a stepped
    // clip would leave an unlit wedge at each end as the glow passes.
    if (callerClips)
        painter->setClipRegion(callerClip);
    else
        painter->setClipping(false);
    // The cap and glow are drawn first into a transparent image of the bar's size. The translate
    // maps bar coordinates onto the image's origin.
    QImage ends(bar.size(), QImage::Format_ARGB32_Premultiplied);
    ends.fill(Qt::transparent);
    {
        QPainter inside(&ends);
        inside.translate(-bar.topLeft());
        if (!images.cap.isNull()) {
            // The cap's x is a placeholder. It is then put just past the fill's end: after its
            // right edge left to right, before its left edge right to left.
            QRect cap(QPoint(0, fill.top()), images.cap.size());
            if (rightToLeft)
                cap.moveRight(fill.left() - 1);
            else
                cap.moveLeft(fill.left() + fill.width());
            inside.drawPixmap(cap, CIxoCommonStyle::pixmapForLayout(images.cap));
        }
        const auto* record = ixoRecordCast<const CProgressBarStyleOption*>(option);
        if (record && record->busy && !images.glow.isNull()) {
            // The glow offset is twice the bar's width times busyPosition: a bar 200 wide at
            // busyPosition 0.25 gives 100.
            const int offset = int(bar.width() * double(record->busyPosition) * 2.0);
            // Right to left, the glow is tiled over the bar starting -offset into it. Left to
            // right, it is drawn over the bar shifted by offset minus the glow's width.
            if (rightToLeft)
                inside.drawTiledPixmap(bar, images.glow, QPoint(-offset, 0));
            else
                inside.drawPixmap(bar.translated(offset - images.glow.width(), 0), images.glow);
        }
        // DestinationIn keeps the image's pixels only where the fill picture is opaque, scaled by
        // its alpha.
        inside.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        drawNineSlicePixmap(&inside, images.fill, bar, margins);
    }
    // The masked ends are drawn onto the caller's painter under the caller's clip and, when
    // disabled, at 0.5 opacity.
    painter->drawImage(bar.topLeft(), ends);
    painter->restore();
    painter->setOpacity(opacity);
}

void drawMusicProgressBar(const QStyleOptionProgressBar* option, QPainter* painter, const QPixmap& background,
                          const QPixmap& fill)
{
    // The groove is as high as the background image and centred in the option rect: a rect 20 high
    // and an image 8 high put it 6 pixels down.
    QRect groove(option->rect.left(), 0, option->rect.width(), background.height());
    groove.moveTop(option->rect.top() + (option->rect.height() - background.height()) / 2);
    painter->drawPixmap(groove, background);
    QRect filled = groove;
    // The fill starts at the groove's left and its width is the progress share of the groove. No
    // right-to-left case is handled.
    filled.setWidth(int(progressFraction(option->minimum, option->maximum, option->progress) * groove.width()));
    if (filled.width() > 0)
        painter->drawPixmap(filled, fill);
}

void drawToastOrPopup(const QStyleOption* option, QPainter* painter, const QString& role, const QPixmap& toast,
                      const QPixmap& defaultPopup)
{
    // Roles ending in "toast" always use the toast image with margins of 40 and 46, and need no
    // popup record.
    if (role.endsWith(QLatin1String("toast"))) {
        drawNineSlicePixmap(painter, toast, option->rect, QMargins(40, 46, 40, 46));
        return;
    }
    // Other roles need a popup record; without one, nothing is drawn.
    const auto* popup = ixoRecordCast<const CIxoStyleOptionPopup*>(option);
    if (!popup)
        return;
    // The popup record's own pixmap comes with its own margins. Without a pixmap, the default
    // popup image uses margins of 28.
    if (popup->pixmap.isNull())
        drawNineSlicePixmap(painter, defaultPopup, option->rect, QMargins(28, 28, 28, 28));
    else
        drawNineSlicePixmap(painter, popup->pixmap, option->rect,
                            QMargins(popup->left, popup->top, popup->right, popup->bottom));
}

void drawHomeOrNotify(const QStyleOption* option, QPainter* painter, const QString& role, const QPixmap& home,
                      const QPixmap& homeHover)
{
    const QRect r = option->rect;
    if (role.endsWith(QLatin1String("homewidget"))) {
        const QMargins margins(18, 20, 18, 22);
        drawNineSlicePixmap(painter, home, r, margins);
        // The hover image is drawn over the base image with the same margins, not in place of it.
        if (option->state & QStyle::State_MouseOver)
            drawNineSlicePixmap(painter, homeHover, r, margins);
        return;
    }
    // Roles that are neither homewidget nor notifywidget draw nothing.
    if (!role.endsWith(QLatin1String("notifywidget")))
        return;
    // The union of two rects, one inset 1 sideways and 3 vertically and the other inset 3 sideways
    // and 1 vertically, clips the fill with cut corners.
    QRegion cut(QRect(QPoint(r.left() + 1, r.top() + 3), QPoint(r.right() - 1, r.bottom() - 3)));
    cut += QRect(QPoint(r.left() + 3, r.top() + 1), QPoint(r.right() - 3, r.bottom() - 1));
    painter->setClipRegion(cut);
    QLinearGradient gradient(r.left() + 2, r.top() + 2, r.left() + 2, r.bottom() - 2);
    gradient.setColorAt(0.0, Qt::white);
    // Stops at 0.649 and 0.65 make a sharp step at about two thirds of the height instead of a
    // smooth blend.
    gradient.setColorAt(0.649, QColor(252, 254, 255));
    gradient.setColorAt(0.65, QColor(251, 254, 255));
    gradient.setColorAt(1.0, QColor(243, 250, 255));
    painter->fillRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2)), gradient);
    // Clipping is switched off before the outline, so the rounded border is drawn in full over the
    // clipped fill.
    painter->setClipping(false);
    painter->setPen(QPen(QColor(194, 231, 255), 1));
    painter->drawRoundedRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)), 5, 5);
}

void drawActionToolTip(const QStyleOption* option, QPainter* painter, const QPixmap& left, const QPixmap& middle,
                       const QPixmap& pointer, const QPixmap& right)
{
    // The pointer is centred on the option rect. With a rect 100 wide and a pointer 20 wide,
    // pointerRect starts at 40.
    const QRect pointerRect = centredOn(pointer.size(), option->rect);
    // Pieces are placed from the painter's origin, not from option->rect's top-left.
    painter->drawPixmap(0, 0, left);
    // The middle width is what lies between the left piece and the pointer: a left piece 10 wide
    // gives 30 in the example. The same width is repeated after the pointer, from 60 to 89.
    const int middleWidth = pointerRect.left() - left.width();
    if (middleWidth > 0) {
        painter->drawPixmap(QRect(left.width(), 0, middleWidth, middle.height()), middle);
        painter->drawPixmap(QRect(pointerRect.right() + 1, 0, middleWidth, middle.height()), middle);
    }
    painter->drawPixmap(pointerRect, pointer);
    // The right piece follows the second middle stretch, at 90 in the example. When the pointer
    // overlaps the left piece, it follows the pointer directly.
    painter->drawPixmap(pointerRect.right() + 1 + qMax(middleWidth, 0), 0, right);
}

bool drawListPopupItem(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    // Options older than view-item version 4 are left to the caller.
    if (!item || item->version < 4)
        return false;
    // The highlight colour group follows the state: disabled first, then inactive, else active.
    const QPalette::ColorGroup group = !(item->state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : !(item->state & QStyle::State_Active)  ? QPalette::Inactive
                                                                                : QPalette::Active;
    const QBrush highlight = item->palette.brush(group, QPalette::Highlight);
    // With decoration selected and a selected or focused item, the whole row is highlighted and
    // nothing else is drawn.
    if (item->showDecorationSelected && (item->state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
        painter->fillRect(item->rect, highlight);
        return true;
    }
    if (item->backgroundBrush.style() != Qt::NoBrush) {
        const QPointF origin = painter->brushOrigin();
        // The brush origin is moved to the row's corner so a patterned background lines up with
        // each row, then put back.
        painter->setBrushOrigin(item->rect.topLeft());
        painter->fillRect(item->rect, item->backgroundBrush);
        painter->setBrushOrigin(origin);
    }
    // Otherwise only the text part of a selected row is highlighted.
    if (item->state & QStyle::State_Selected)
        painter->fillRect(style->subElementRect(QStyle::SE_ItemViewItemText, option, widget), highlight);
    return true;
}

void drawRoundedFrame(QPainter* painter, const QRect& rect, qreal radius)
{
    // The right and bottom edges are pulled in by one pixel. A pen outline of a QRect reaches one
    // pixel past its right and bottom, so this keeps the frame inside rect.
    painter->drawRoundedRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)), radius, radius);
}

void drawTabWidgetFrame(QPainter* painter, const QRect& rect, int topInset)
{
    painter->save();
    painter->setPen(QColor(190, 190, 190));
    const QRect r(QPoint(rect.left(), rect.top() + topInset), QPoint(rect.right() - 1, rect.bottom() - 1));
    // The frame is drawn twice under two clips. The lower half is a rounded rect, giving rounded
    // bottom corners; the upper half is a plain rect, giving square top corners. With rect top 0,
    // bottom 101 and topInset 2, r spans 2..100 and the halves meet at row 51.
    const int middle = r.top() + r.height() / 2;
    painter->setClipRect(QRect(QPoint(rect.left(), middle), rect.bottomRight()));
    painter->drawRoundedRect(r, 5, 5);
    painter->setClipRect(QRect(QPoint(rect.left(), r.top()), QPoint(r.right() + 1, r.bottom() - r.height() / 2)));
    painter->drawRect(r);
    painter->restore();
}

void drawDottedFocusFrame(QPainter* painter, const QRect& rect)
{
    // This overload uses the painter's current pen colour.
    drawDottedFocusFrame(painter, rect, painter->pen().color());
}

void drawDottedFocusFrame(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(colour);
    pen.setStyle(Qt::DotLine);
    // A width of 0 gives a cosmetic one-pixel pen at any painter scale.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The outline is inset 1 at the left and top, 3 at the right and 2 at the bottom.
    painter->drawRect(QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 3, rect.bottom() - 2)));
    painter->restore();
}

} // namespace StyleDrawing
