/*
 * Answers the library's custom style ids over a base style and keeps a log of drawing requests for
 * tests. Each drawPrimitive, drawControl and drawComplexControl call is logged through record(),
 * with a copy of its option, before anything is drawn. Qt's own elements then go to the base
 * style, and custom ones are drawn here. Custom pixel metrics and style hints are answered from
 * fixed values or from the tables that setFontRole, setPixmapSize and setWindowCornerCut fill, and
 * are logged in the order asked. Custom ids with no answer get 0 and never reach the base style.
 */
#include "tests/support/widgets/RecordingTestStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QWidget>

#include <functional>

namespace {

// Copies the option as T only when ixoRecordCast accepts it as T, so the copy keeps T's own
// fields; null tells copyOption to try the next type.
template <typename T>
std::shared_ptr<QStyleOption> copyAs(const QStyleOption* option)
{
    if (const T* typed = ixoRecordCast<const T*>(option))
        return std::make_shared<T>(*typed);
    return nullptr;
}

// Same as copyAs, for Qt's option classes, which qstyleoption_cast matches by the option's type
// and version.
template <typename T>
std::shared_ptr<QStyleOption> copyQtOption(const QStyleOption* option)
{
    if (const T* typed = qstyleoption_cast<const T*>(option))
        return std::make_shared<T>(*typed);
    return nullptr;
}

// A copy that keeps the fields of the record type the option is.
std::shared_ptr<QStyleOption> copyOption(const QStyleOption* option)
{
    if (!option)
        return nullptr;
    using Copier = std::shared_ptr<QStyleOption> (*)(const QStyleOption*);
    // Library record types are tried before Qt's and the first copier that matches wins; an option
    // that no copier accepts is copied as a plain QStyleOption, which keeps only the base fields.
    static const Copier copiers[] = {
        &copyAs<CAnimationStyleOption>,       &copyAs<CTextLabelStyleOption>,
        &copyAs<CSecondaryButtonStyleOption>, &copyAs<CIxoStyleOptionPopup>,
        &copyAs<CIxoStyleOptionArrowToolTip>, &copyAs<CFullScreenToolBarStyleOption>,
        &copyAs<CBrandStripeStyleOption>,     &copyAs<CProgressBarStyleOption>,
        &copyAs<CPhasedProgressBarStyleOption>,
        &copyQtOption<QStyleOptionButton>,    &copyQtOption<QStyleOptionProgressBar>,
        &copyQtOption<QStyleOptionFrame>,     &copyQtOption<QStyleOptionTitleBar>,
        &copyQtOption<QStyleOptionToolButton>, &copyQtOption<QStyleOptionComboBox>,
        &copyQtOption<QStyleOptionViewItem>,  &copyQtOption<QStyleOptionMenuItem>,
        &copyQtOption<QStyleOptionSlider>,    &copyQtOption<QStyleOptionGroupBox>,
    };
    for (Copier copier : copiers) {
        if (auto copy = copier(option))
            return copy;
    }
    return std::make_shared<QStyleOption>(*option);
}

// A new QPixmap has undefined contents, so it is filled transparent before the callback paints on
// it with antialiasing.
QPixmap filledPixmap(const QSize& size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return pixmap;
}

QPixmap bubble(const QColor& colour)
{
    // A 1.5 px pen reaches 0.75 px either side of the path, so insetting the rectangle by 0.75
    // keeps the white outline inside the 22x18 pixmap.
    return filledPixmap(QSize(22, 18), [&](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(0.75, 0.75, 20.5, 16.5), 8, 8);
    });
}

QPixmap marker(const QColor& colour, const QString& sign)
{
    return filledPixmap(QSize(16, 16), [&](QPainter& p) {
        p.setPen(Qt::white);
        p.setBrush(colour);
        // A 15 px circle inset by half a pixel keeps the 1 px white outline inside the 16x16
        // pixmap; the sign is centred in bold 12 px text.
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont font = p.font();
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sign);
    });
}

QPixmap closeIcon(const QColor& colour)
{
    return filledPixmap(QSize(12, 12), [&](QPainter& p) {
        p.setPen(QPen(colour, 2));
        p.drawLine(2, 2, 9, 9);
        p.drawLine(9, 2, 2, 9);
    });
}

QPixmap animationFrame(const CAnimationStyleOption* frame)
{
    // A sizeIndex of 0 to 3 picks 16, 24, 32 or 48. Any other index picks by the option rect's
    // area, against thresholds that are the squares of 48, 32 and 24, so a 30x30 rect (900) gets
    // 24. A null frame gets 16.
    static const int sides[] = {16, 24, 32, 48};
    int side = 16;
    if (frame && frame->sizeIndex >= 0 && frame->sizeIndex < 4) {
        side = sides[frame->sizeIndex];
    } else if (frame) {
        const int area = frame->rect.width() * frame->rect.height();
        side = area >= 2304 ? 48 : area >= 1024 ? 32 : area >= 576 ? 24 : 16;
    }
    const int index = frame ? frame->frameIndex : 0;
    const QColor colour = frame && frame->white ? Qt::white : Qt::black;
    return filledPixmap(QSize(side, side), [&](QPainter& p) {
        // The pen is side/8 wide but at least 2 (48 gives 6, 16 gives 2); the arc's box is inset
        // side/8 on each side, so the arc is centred.
        p.setPen(QPen(colour, qMax(2, side / 8)));
        // Qt arc angles are in sixteenths of a degree and negative angles turn clockwise, so each
        // frame index turns the 270° arc a further 45° clockwise.
        p.drawArc(QRectF(side / 8.0, side / 8.0, side * 0.75, side * 0.75), -index * 45 * 16, 270 * 16);
    });
}

// Cuts a staircase off each corner: row i from the top and from the bottom loses cut - i pixels at
// both ends. A cut of 4 removes 4, 3, 2 and 1 pixels on the outer four rows; a cut of 0 leaves the
// whole rectangle.
QRegion cutCorners(const QRect& rect, int cut)
{
    QRegion region(rect);
    for (int i = 0; i < cut; ++i) {
        const int width = cut - i;
        region -= QRect(rect.left(), rect.top() + i, width, 1);
        // rect.right() is the last pixel column, so right() - width + 1 puts the strip flush with
        // the right edge.
        region -= QRect(rect.right() - width + 1, rect.top() + i, width, 1);
        region -= QRect(rect.left(), rect.bottom() - i, width, 1);
        region -= QRect(rect.right() - width + 1, rect.bottom() - i, width, 1);
    }
    return region;
}

} // namespace

// QProxyStyle takes ownership of the Fusion style created here, as it does of the base passed to
// the other constructor.
CRecordingTestStyle::CRecordingTestStyle()
    : CRecordingTestStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

CRecordingTestStyle::CRecordingTestStyle(QStyle* base)
    : QProxyStyle(base)
{
    // The aggregate fields are family, point size, weight, text colour and line spacing; pixelSize
    // stays 0, so both roles use point sizes.
    setFontRole(QStringLiteral("widgetlibrary.tooltip.normal.label"),
                {QStringLiteral("DejaVu Sans"), 9, QFont::Normal, QColor(0x33, 0x33, 0x33), 0});
    setFontRole(QStringLiteral("common.mainframe.bubble.number"),
                {QStringLiteral("DejaVu Sans"), 8, QFont::Bold, Qt::white, 0});
}

// Returns copies of the matching records in the order they were drawn; no match gives an empty
// list.
QList<CRecordingTestStyle::DrawRecord> CRecordingTestStyle::recordsOf(Kind kind, int element) const
{
    QList<DrawRecord> found;
    for (const DrawRecord& r : m_records) {
        if (r.kind == kind && r.element == element)
            found.append(r);
    }
    return found;
}

void CRecordingTestStyle::setFontRole(const QString& role, const FontRole& font)
{
    m_fontRoles.insert(role, font);
}

// A role without the prefix is returned unchanged; a missing widget or property gives an empty
// string.
QString CRecordingTestStyle::styleRoleOf(const QWidget* widget)
{
    if (!widget)
        return QString();
    QString role = widget->property(IxoStyle::kStyleRoleProperty).toString();
    const QLatin1String prefix(IxoStyle::kStyleRolePrefix);
    if (role.startsWith(prefix))
        role = role.mid(prefix.size());
    return role;
}

// This is called from the const draw methods, which is why the log lists are mutable. The option's
// type, version, rect and state are kept even when no copier matches its exact class.
void CRecordingTestStyle::record(Kind kind, int element, const QStyleOption* option, const QWidget* widget) const
{
    DrawRecord r;
    r.kind = kind;
    r.element = element;
    r.role = styleRoleOf(widget);
    r.widget = widget;
    if (option) {
        r.optionType = option->type;
        r.optionVersion = option->version;
        r.rect = option->rect;
        r.state = option->state;
    }
    r.option = copyOption(option);
    m_records.append(r);
}

int CRecordingTestStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Only custom metrics are logged, before any answer, so askedMetrics also lists queries that
    // get 0.
    if (metric >= PM_CustomBase)
        m_askedMetrics.append(metric);
    switch (static_cast<unsigned>(metric)) {
    case IxoStyle::PM_WindowBottomStripHeight: return kBottomStripHeight;
    case IxoStyle::PM_MainToolBarHeight: return kToolBarHeight;
    case IxoStyle::PM_WaitAnimationFrameCount: return kWaitAnimationFrames;
    case IxoStyle::PM_DialogBottomFrameHeight: return kDialogBottomFrameHeight;
    case IxoStyle::PM_ActionToolTipHeight: return 0;
    case IxoStyle::PM_ActionToolTipMinimumWidth: return 120;
    case IxoStyle::PM_ArrowToolTipOffset: return kArrowOffset;
    case IxoStyle::PM_SplitterMaskedRows: return 2;
    case IxoStyle::PM_SplitterHandleWidth: return 8;
    case IxoStyle::PM_LineEditFilterMargin: return kLineEditFilterMargin;
    case IxoStyle::PM_ArrowToolTipDepth: {
        // A vertical arrow option gets kArrowDepthVertical; anything else gets
        // kArrowDepthHorizontal, including a missing option or one of another type.
        const auto* arrow = ixoRecordCast<const CIxoStyleOptionArrowToolTip*>(option);
        return arrow && arrow->orientation == Qt::Vertical ? kArrowDepthVertical : kArrowDepthHorizontal;
    }
    case IxoStyle::PM_IndicatorIconSpacing: return kIndicatorIconSpacing;
    case IxoStyle::PM_ButtonIconTextSpacing: return kButtonIconTextSpacing;
    case IxoStyle::PM_FullScreenToolBarWidth: return 24;
    case IxoStyle::PM_MainSplitterTopMargin: return 4;
    case IxoStyle::PM_BrandStripeHeight: return kBrandStripeHeight;
    // This is a Qt metric, yet it is answered here and so never reaches the base style, under the
    // real style too.
    case PM_ToolTipLabelFrameWidth: return kToolTipFrameWidth;
    default: break;
    }
    // A custom id with no case above answers 0 instead of going to the base style.
    if (metric >= PM_CustomBase)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QPixmap CRecordingTestStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                            const QWidget* widget) const
{
    switch (static_cast<unsigned>(pixmap)) {
    case IxoStyle::SP_WaitAnimationFrame:
        return animationFrame(ixoRecordCast<const CAnimationStyleOption*>(option));
    case IxoStyle::SP_CloseIcon: return closeIcon(QColor(0x40, 0x40, 0x40));
    case IxoStyle::SP_DialogCloseIconLight: return closeIcon(Qt::white);
    case IxoStyle::SP_BadgeBubble: return bubble(QColor(0xd0, 0x30, 0x30));
    case IxoStyle::SP_BadgeBubbleAlternate: return bubble(QColor(0x30, 0x60, 0xd0));
    case IxoStyle::SP_DragCopyMarker: return marker(QColor(0x20, 0x90, 0x40), QStringLiteral("+"));
    case IxoStyle::SP_DragMoveMarker: return marker(QColor(0x20, 0x60, 0xc0), QStringLiteral(">"));
    case IxoStyle::SP_DragForbiddenMarker: return marker(QColor(0xc0, 0x20, 0x20), QStringLiteral("x"));
    case IxoStyle::SP_DragArrow:
        return filledPixmap(QSize(20, 30), [](QPainter& p) {
            p.setPen(Qt::white);
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(4, 24), QPointF(10, 19), QPointF(18, 18)}));
        });
    default: break;
    }
    if (pixmap >= SP_CustomBase) {
        // Any other custom picture: a square whose colour tells its id.
        const QColor colour = QColor::fromHsv(int((pixmap - SP_CustomBase) * 37 % 360), 160, 200);
        return filledPixmap(QSize(16, 16), [&](QPainter& p) { p.fillRect(0, 0, 16, 16, colour); });
    }
    return QProxyStyle::standardPixmap(pixmap, option, widget);
}

QIcon CRecordingTestStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Custom icons wrap this style's own pixmap, so icon and pixmap agree; Qt's ids keep the base
    // style's icons.
    if (icon >= SP_CustomBase)
        return QIcon(standardPixmap(icon, option, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

int CRecordingTestStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                   QStyleHintReturn* returnData) const
{
    if (hint >= SH_CustomBase)
        m_askedHints.append(hint);
    switch (static_cast<unsigned>(hint)) {
    case IxoStyle::SH_PixmapSize: {
        auto* size = ixoRecordCast<CPixmapSizeHintReturn*>(returnData);
        // Answers 1 and writes the size only for ids set with setPixmapSize; otherwise it answers
        // 0 and leaves the return data untouched.
        if (!size || !m_pixmapSizes.contains(size->id))
            return 0;
        size->size = m_pixmapSizes.value(size->id);
        return 1;
    }
    // Colours come back as the QRgb bits in an int, so a caller casts the result back to QRgb.
    case IxoStyle::SH_SecondaryTextColour: return int(qRgba(131, 131, 131, 255));
    case IxoStyle::SH_PaleGreenColour: return int(qRgba(218, 238, 214, 255));
    case IxoStyle::SH_LightGrayColour: return int(qRgba(242, 242, 242, 255));
    case IxoStyle::SH_TextMargins: {
        auto* margins = ixoRecordCast<CTextMarginsHintReturn*>(returnData);
        // Margins of 3 px on every side go only to widgets whose role is exactly
        // "lineedit.iconized"; others get 0.
        if (!margins || styleRoleOf(widget) != QLatin1String("lineedit.iconized"))
            return 0;
        margins->left = margins->top = margins->right = margins->bottom = 3;
        return 1;
    }
    case IxoStyle::SH_FontRole: {
        auto* font = ixoRecordCast<CFontRoleHintReturn*>(returnData);
        if (!font || !m_fontRoles.contains(font->fontRole))
            return 0;
        const FontRole& role = m_fontRoles.value(font->fontRole);
        // An empty family keeps the caller's family, and a pixelSize above 0 wins over pointSize.
        // Both WindowText and Text get the role's colour, so labels and editable text match.
        if (!role.family.isEmpty())
            font->font.setFamily(role.family);
        if (role.pixelSize > 0)
            font->font.setPixelSize(role.pixelSize);
        else
            font->font.setPointSize(role.pointSize);
        font->font.setWeight(role.weight);
        font->palette.setColor(QPalette::WindowText, role.textColour);
        font->palette.setColor(QPalette::Text, role.textColour);
        font->lineSpacing = role.lineSpacing;
        return 1;
    }
    case SH_WindowFrame_Mask: {
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
        // This breaks instead of returning, so a request without option or widget, or for a role
        // not starting with "window.", falls through to the base style.
        if (!mask || !widget || !option || !styleRoleOf(widget).startsWith(QLatin1String("window.")))
            break;
        mask->region = cutCorners(option->rect, m_cornerCut);
        return 1;
    }
    default: break;
    }
    if (hint >= SH_CustomBase)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect CRecordingTestStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Badge text sits in the option rect less 2 px at the bottom; without an option the rect is
    // empty.
    if (element == IxoStyle::SE_BadgeText)
        return option ? option->rect.adjusted(0, 0, 0, -2) : QRect();
    return QProxyStyle::subElementRect(element, option, widget);
}

void CRecordingTestStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // Every primitive is logged, Qt's included, before it is delegated or drawn, so a record
    // exists even when nothing is painted.
    record(Kind::Primitive, element, option, widget);
    if (element < PE_CustomBase) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // With no option or painter, a custom primitive is logged but not drawn.
    if (!option || !painter)
        return;
    const QRect r = option->rect;
    // save and restore keep the pen, brush and antialiasing set below from leaking into the
    // caller's painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (static_cast<unsigned>(element)) {
    case IxoStyle::PE_ToolTipBackground:
        painter->setPen(QColor(0x76, 0x76, 0x76));
        painter->setBrush(QColor(0xff, 0xfc, 0xe8));
        // The half-pixel inset puts the 1 px outline on whole pixels inside r.
        painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    case IxoStyle::PE_PopupWidget:
        // A popup option carrying a pixmap has it scaled into r; without one it falls through to
        // the toast frame.
        if (const auto* popup = ixoRecordCast<const CIxoStyleOptionPopup*>(option)) {
            if (!popup->pixmap.isNull()) {
                painter->drawPixmap(r, popup->pixmap);
                break;
            }
        }
        Q_FALLTHROUGH();
    case IxoStyle::PE_Toast:
        painter->setPen(QColor(0x50, 0x50, 0x50));
        painter->setBrush(QColor(0xf4, 0xf4, 0xf4));
        painter->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        break;
    case IxoStyle::PE_WindowBottomStrip: painter->fillRect(r, QColor(0xe6, 0xe6, 0xe6)); break;
    case IxoStyle::PE_SplitterHoverHandle: painter->fillRect(r, QColor(0x80, 0x80, 0x80, 120)); break;
    case IxoStyle::PE_ValidatingLineEditFrame: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // The frame is red only when the option is a QStyleOptionFrame whose features equal
        // exactly 1; any other value or option type gives grey.
        const bool error = frame && frame->features == 1;
        painter->setPen(error ? QColor(0xd0, 0x20, 0x20) : QColor(0x90, 0x90, 0x90));
        // Shrinking by 1 puts the 1 px rectangle's right and bottom edges inside r.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        break;
    }
    case IxoStyle::PE_TextEditHighlight: painter->fillRect(r, QColor(0xff, 0xe0, 0x40, 140)); break;
    // Unknown custom primitives get a translucent magenta fill, so they still show in pictures.
    default: painter->fillRect(r, QColor(0xff, 0x00, 0xff, 60)); break;
    }
    painter->restore();
}

void CRecordingTestStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    record(Kind::Control, element, option, widget);
    if (element < CE_CustomBase) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!option || !painter)
        return;
    painter->save();
    if (const auto* label = ixoRecordCast<const CTextLabelStyleOption*>(option)) {
        painter->setPen(option->palette.color(QPalette::WindowText));
        // A fading label draws its whole text; any other label is elided on the right to the
        // rect's width.
        const QString text = label->fade ? label->text
                                         : option->fontMetrics.elidedText(label->text, Qt::ElideRight,
                                                                          option->rect.width());
        painter->drawText(option->rect, int(label->alignment), text);
    } else if (const auto* button = ixoRecordCast<const CSecondaryButtonStyleOption*>(option)) {
        QRect textRect = option->rect;
        if (!button->icon.isNull() && button->iconSize.isValid()) {
            const QRect iconRect(QPoint(textRect.left(), textRect.center().y() - button->iconSize.height() / 2),
                                 button->iconSize);
            button->icon.paint(painter, iconRect);
            // For a rect starting at x 10 with a 16 px icon, the icon's right edge is 25 and the
            // text starts at 25 + 1 + 6 = 32.
            textRect.setLeft(iconRect.right() + 1 + kButtonIconTextSpacing);
        }
        QFont font = painter->font();
        // The text is underlined only when the button has a hover background and the mouse is over
        // it; such buttons always use the Link colour.
        font.setUnderline(button->hoverBackground && (option->state & State_MouseOver));
        painter->setFont(font);
        painter->setPen(option->palette.color(button->hoverBackground ? QPalette::Link : QPalette::ButtonText));
        painter->drawText(textRect, int(Qt::AlignVCenter | (button->wordWrap ? Qt::TextWordWrap : 0)),
                          button->text);
    } else {
        // Other custom controls get the same magenta fill as unknown primitives.
        painter->fillRect(option->rect, QColor(0xff, 0x00, 0xff, 60));
    }
    painter->restore();
}

void CRecordingTestStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const
{
    record(Kind::ComplexControl, control, option, widget);
    // Complex controls are logged, then always drawn by the base style, custom ids included.
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void CRecordingTestStyle::polish(QWidget* widget)
{
    // The base polish runs first, so the role's font and palette set below override whatever it
    // set.
    QProxyStyle::polish(widget);
    if (!widget)
        return;
    const QString role = widget->property(IxoStyle::kFontRoleProperty).toString();
    // Widgets without a known font role keep what the base style gave them.
    if (!m_fontRoles.contains(role))
        return;
    CFontRoleHintReturn font;
    font.fontRole = role;
    font.font = widget->font();
    font.palette = widget->palette();
    // This goes through styleHint, the path widgets use for SH_FontRole, so polish applies the
    // same answer a widget would get by asking.
    if (styleHint(static_cast<StyleHint>(IxoStyle::SH_FontRole), nullptr, nullptr, &font)) {
        widget->setFont(font.font);
        widget->setPalette(font.palette);
    }
}
