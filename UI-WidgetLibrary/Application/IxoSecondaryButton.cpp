/*
 * Implements a push button whose kind (iconType) picks a font role, a style-role suffix and, for
 * four kinds, a graphic from the style sized by the style's SH_PixmapSize hint. setButtonType()
 * records the kind and repolishes the button. The sizing code and the painting code agree through
 * graphicRoom() on how much width the graphic takes. Word wrap is held only as the size policy's
 * height-for-width flag, and sizeHint(), heightForWidth() and resizeEvent() keep the height in
 * step with the width. Painting fills a CSecondaryButtonStyleOption for the style's
 * CE_SecondaryButton, and a press on a button with a menu runs that menu instead.
 */
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"

#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionButton>

namespace {

// One row per kind: the font role property, the suffix for styleRole(), and the style pixmap for
// the kind's graphic.
struct KindInfo
{
    const char* fontRole;
    const char* roleSuffix;
    bool hasPixmap;
    QStyle::StandardPixmap pixmapId;
};

// Kinds that are not listed get the default font role and the .user suffix.
KindInfo kindInfo(CIxoSecondaryButton::iconType type)
{
    switch (type) {
    case CIxoSecondaryButton::TextLink:
        return {"widgetlibrary.button.secondary.textlink", ".textlink", true, IxoStyle::SP_SecondaryTextLink};
    case CIxoSecondaryButton::TextLinkWhite:
        return {"widgetlibrary.button.secondary.textlinkwhite", ".textlinkwhite", true, IxoStyle::SP_SecondaryTextLinkWhite};
    case CIxoSecondaryButton::Secondary:
        return {"widgetlibrary.button.secondary.secondary", ".default", true, IxoStyle::SP_SecondaryButton};
    case CIxoSecondaryButton::SyncDoneInfoHideShow:
        return {"widgetlibrary.button.secondary.syncinfo_hideshow", ".sync_info_hideshow",
                true, IxoStyle::SP_SecondarySyncInfoHideShow};
    case CIxoSecondaryButton::SyncDoneInfoDetail:
        return {"widgetlibrary.button.secondary.syncinfo_detail", ".sync_info_detail", false, QStyle::SP_CustomBase};
    case CIxoSecondaryButton::PlainLinkUnderlined:
        return {"widgetlibrary.button.secondary.plain_link_underlined", ".plain_link_underlined", false, QStyle::SP_CustomBase};
    case CIxoSecondaryButton::UserDefined:
    default:
        return {"widgetlibrary.button.secondary.default", ".user", false, QStyle::SP_CustomBase};
    }
}

// TextLink, TextLinkWhite, Secondary and SyncDoneInfoHideShow have a kind graphic; the other kinds
// size and paint from the button's own icon.
bool hasKindGraphic(CIxoSecondaryButton::iconType type)
{
    return type == CIxoSecondaryButton::TextLink || type == CIxoSecondaryButton::TextLinkWhite
           || type == CIxoSecondaryButton::Secondary || type == CIxoSecondaryButton::SyncDoneInfoHideShow;
}

// The kind's graphic with the button's own icon centred on it, for one mode
// and state. Without a kind graphic the button's icon stands alone.
QIcon composedIcon(const QIcon& kind, const QSize& kindSize, const QIcon& own, const QSize& ownSize,
                   QIcon::Mode mode, QIcon::State state)
{
    // Starts from the kind icon so that other modes and states keep the kind's pixmaps. With a
    // 24x24 kind pixmap and a 16x16 own icon, the own pixmap lands at (4,4).
    QIcon result = kind;
    QPixmap base = kind.pixmap(kindSize, mode, state);
    const QPixmap top = own.pixmap(ownSize, mode, state);
    if (base.isNull()) {
        if (!top.isNull())
            result.addPixmap(top, mode, state);
        return result;
    }
    if (!top.isNull()) {
        QPainter painter(&base);
        painter.drawPixmap((base.width() - ownSize.width()) / 2, (base.height() - ownSize.height()) / 2, top);
    }
    result.addPixmap(base, mode, state);
    return result;
}

} // namespace

class CIxoSecondaryButtonPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    CIxoSecondaryButton::iconType buttonType = CIxoSecondaryButton::UserDefined;
    QIcon kindIcon;
    // Stays (-1,-1) until the style answers the size hint with a non-zero size.
    QSize kindPixmapSize = QSize(-1, -1);
    bool invertedLook = false;
    // The horizontal policy was relaxed from Minimum for word wrap.
    bool shrinksForWrap = false;
};

CIxoSecondaryButton::CIxoSecondaryButton(QWidget* parent)
    : QPushButton(parent), d(new CIxoSecondaryButtonPrivate(this))
{
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.secondary.default"));
}

CIxoSecondaryButton::~CIxoSecondaryButton()
{
    delete d;
    d = nullptr;
}

QString CIxoSecondaryButton::styleRole() const
{
    // For TextLink this gives ixo.commonuilibrary.button.secondary.textlink.
    return QStringLiteral("ixo.commonuilibrary.button.secondary") + QLatin1String(kindInfo(d->buttonType).roleSuffix);
}

CIxoSecondaryButton::iconType CIxoSecondaryButton::buttonType() const
{
    return d->buttonType;
}

void CIxoSecondaryButton::setButtonType(iconType type)
{
    const KindInfo info = kindInfo(type);
    CPixmapSizeHintReturn hint(info.pixmapId);
    // The link kinds draw without a kind icon; Secondary and SyncDoneInfoHideShow take the style's
    // standard icon for their pixmap id.
    if (type == TextLink || type == TextLinkWhite) {
        d->kindIcon = QIcon();
    } else if (type == Secondary || type == SyncDoneInfoHideShow) {
        d->kindIcon = style()->standardIcon(info.pixmapId, nullptr, this);
    }
    // Only kinds with a graphic ask the style for its size, and an answer of (0,0) keeps the size
    // already held.
    if (hasKindGraphic(type))
        style()->styleHint(IxoStyle::SH_PixmapSize, nullptr, this, &hint);
    // The hide/show kind becomes checkable, and paintEvent() turns its icon a quarter turn while
    // it is checked.
    if (type == SyncDoneInfoHideShow)
        setCheckable(true);
    setProperty("com_brelt_fontRole", QLatin1String(info.fontRole));
    if (hint.size != QSize(0, 0))
        d->kindPixmapSize = hint.size;
    d->buttonType = type;
    // Unpolishing and polishing again makes the style read the new role and font role.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool CIxoSecondaryButton::wordWrap() const
{
    // Word wrap has no member of its own: it is the policy's height-for-width flag.
    return sizePolicy().hasHeightForWidth();
}

void CIxoSecondaryButton::setWordWrap(bool bWrap)
{
    applySizePolicy(sizePolicy(), bWrap);
}

void CIxoSecondaryButton::setSizePolicy(QSizePolicy policy)
{
    applySizePolicy(policy, wordWrap());
}

void CIxoSecondaryButton::applySizePolicy(QSizePolicy policy, bool bWrap)
{
    // A wrapping button may be narrower than its text on one line (down to
    // its minimum size hint): a push button's own horizontal policy would
    // keep it at the one-line width, and its lines would never wrap.
    if (bWrap && policy.horizontalPolicy() == QSizePolicy::Minimum) {
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        d->shrinksForWrap = true;
    } else if (!bWrap && d->shrinksForWrap && policy.horizontalPolicy() == QSizePolicy::Preferred) {
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        d->shrinksForWrap = false;
    }
    policy.setHeightForWidth(bWrap);
    QWidget::setSizePolicy(policy);
}

bool CIxoSecondaryButton::invertedLook() const
{
    return d->invertedLook;
}

void CIxoSecondaryButton::setInvertedLook(bool bInverted)
{
    d->invertedLook = bInverted;
    update();
}

QSize CIxoSecondaryButton::sizeHint() const
{
    QSize size = oneLineSizeHint();
    // A wrapping button is as high as its lines at the width it has, so that
    // a layout gives it that height also under a fixed vertical policy.
    if (wordWrap() && width() > 0)
        size.setHeight(qMax(size.height(), heightForWidth(width())));
    return size;
}

QSize CIxoSecondaryButton::oneLineSizeHint() const
{
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool bEmpty = text().isEmpty();
    int w = 0;
    int h = 0;
    // The graphic adds its width, plus the icon-text spacing when there is text, and sets the
    // content height.
    if (!icon().isNull() || hasKindGraphic(d->buttonType)) {
        const QSize graphic = hasKindGraphic(d->buttonType) ? d->kindPixmapSize : option.iconSize;
        // A kind whose pixmap the style does not know keeps (-1, -1): no graphic.
        int iw = qMax(graphic.width(), 0);
        if (!bEmpty)
            iw += style()->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, &option, this);
        w = iw;
        h = graphic.height() > 0 ? graphic.height() : 0;
    }
    // An empty button with no graphic height is measured as if it read XXXX, so it does not
    // collapse.
    const QString measured = (bEmpty && h == 0) ? QStringLiteral("XXXX") : text();
    return IxoPushButtonCommon::sizeFromContents(this, option, w, h, measured);
}

QSize CIxoSecondaryButton::minimumSizeHint() const
{
    QSize size = sizeHint();
    if (wordWrap())
        size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("XXX")));
    return size;
}

int CIxoSecondaryButton::graphicRoom() const
{
    // The icon that painting hands to the style: the kind's graphic for
    // Secondary, the kind icon for the link kinds, else the button's own.
    bool shown = !icon().isNull();
    QSize size = iconSize();
    // Secondary shows a graphic if either its own icon or the kind icon exists; the other graphic
    // kinds show one only if the kind icon exists, and setButtonType() clears it for the link
    // kinds. A 16-pixel graphic with spacing 4 takes 20 pixels.
    if (d->buttonType == Secondary) {
        shown = shown || !d->kindIcon.isNull();
        size = d->kindPixmapSize;
    } else if (hasKindGraphic(d->buttonType)) {
        shown = !d->kindIcon.isNull();
        size = d->kindPixmapSize;
    }
    if (!shown || size.width() <= 0)
        return 0;
    QStyleOptionButton option;
    initStyleOption(&option);
    return size.width() + style()->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, &option, this);
}

int CIxoSecondaryButton::heightForWidth(int width) const
{
    // The text wraps in what the graphic leaves of the width, as it is drawn.
    const QFontMetrics fm = fontMetrics();
    // At least one pixel is left for the text; the 4000-pixel-high box only gives room for the
    // wrapped lines.
    const int textWidth = qMax(1, width - graphicRoom());
    const int wrapped =
        fm.boundingRect(QRect(0, 0, textWidth, 4000), Qt::TextWordWrap | Qt::TextShowMnemonic, text()).height();
    const int oneLine = fm.size(Qt::TextShowMnemonic, text()).height();
    return oneLineSizeHint().height() + wrapped - oneLine;
}

void CIxoSecondaryButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    // A new width gives a wrapping button a new height.
    if (wordWrap() && e->size().width() != e->oldSize().width())
        updateGeometry();
}

void CIxoSecondaryButton::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont paintFont = painter.font();
    paintFont.setStyleHint(QFont::System, QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
    painter.setFont(paintFont);

    CSecondaryButtonStyleOption option;
    option.initFrom(this);
    option.icon = icon();
    option.iconSize = iconSize();
    option.text = text();
    option.invertedLook = d->invertedLook;
    option.wordWrap = wordWrap();
    option.hoverBackground = d->buttonType == TextLink || d->buttonType == TextLinkWhite;
    option.iconQuarterTurns = isChecked() ? 1.0f : 0.0f;

    const QVariant opacity = property("buttonOpacity");
    // A dynamic buttonOpacity property fades the whole button when it is set; otherwise the button
    // paints opaque.
    painter.setOpacity(opacity.isValid() ? opacity.toReal() : 1.0);

    switch (d->buttonType) {
    case Secondary: {
        QStyle::State state = option.state;
        // Secondary is drawn as disabled in an inactive window and never with focus or sunken
        // state. The icon mode follows from that: Disabled, Active on hover, otherwise Normal.
        if (!isActiveWindow())
            state &= ~QStyle::State_Enabled;
        state &= ~(QStyle::State_HasFocus | QStyle::State_Sunken);
        const QIcon::Mode mode = !(state & QStyle::State_Enabled) ? QIcon::Disabled
                                 : (state & QStyle::State_MouseOver) ? QIcon::Active
                                                                     : QIcon::Normal;
        const QIcon::State iconState = (state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        // The composed icon replaces the button's own icon and is drawn at the kind's pixmap size.
        option.icon = composedIcon(d->kindIcon, d->kindPixmapSize, icon(), iconSize(), mode, iconState);
        option.iconSize = d->kindPixmapSize;
        break;
    }
    case TextLink:
    case TextLinkWhite:
    case SyncDoneInfoHideShow:
        option.icon = d->kindIcon;
        option.iconSize = d->kindPixmapSize;
        // linkKind tells the style which link look to use: 1 for TextLink, 2 for TextLinkWhite, 0
        // for the hide/show kind.
        option.linkKind = d->buttonType == TextLink ? 1 : d->buttonType == TextLinkWhite ? 2 : 0;
        break;
    default:
        break;
    }
    style()->drawControl(IxoStyle::CE_SecondaryButton, &option, &painter, this);
}

void CIxoSecondaryButton::mousePressEvent(QMouseEvent* e)
{
    QMenu* popup = menu();
    // Without a menu, the base class handles the press as usual.
    if (!popup) {
        QPushButton::mousePressEvent(e);
        return;
    }
    emit menuAboutToShow();
    // exec() blocks until the menu closes, between the two signals, and the base press handler is
    // not called for this press.
    popup->exec(IxoPushButtonCommon::menuPositionCentredOn(this, popup));
    emit menuHidden();
}

void CIxoSecondaryButton::keyPressEvent(QKeyEvent* e)
{
    // The shared helper returns true when it took the key as a click; otherwise the base class
    // handles the key.
    if (!IxoPushButtonCommon::clickOnEnterKey(this, e))
        QPushButton::keyPressEvent(e);
}

bool CIxoSecondaryButton::hitButton(const QPoint& pos) const
{
    // Any point inside the button's rectangle counts as a hit.
    return rect().contains(pos);
}
