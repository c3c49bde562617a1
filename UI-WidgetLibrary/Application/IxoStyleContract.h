#pragma once
// What the widget library and the style library agree on: the roles a
// widget carries, the custom ids above Qt's custom bases that the widgets ask
// for, and the records they exchange with the style.
//
// Every record that carries more than Qt's own fields is a subclass with a
// marker: its own type (custom options and hint returns) or, for a record
// that keeps a Qt option type so that Qt's drawing still accepts it, its own
// version. The style reads the extra fields only after ixoRecordCast() has
// found the marker; it never casts a plain Qt option.

#include <QFont>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOption>

#include <type_traits>

namespace IxoStyle {

// Dynamic or read-only Qt properties of a widget.
constexpr const char* kStyleRoleProperty = "com_brelt_qstyleRole";
constexpr const char* kFontRoleProperty = "com_brelt_fontRole";
// Every style role starts with this prefix; the style works on the rest.
constexpr const char* kStyleRolePrefix = "ixo.commonuilibrary.";

// A custom id is its number counted from Qt's custom base of its kind; the
// widgets ask, and the style answers, by the names made from it below.
constexpr unsigned customId(unsigned base, unsigned n) { return base + n; }
constexpr QStyle::PixelMetric customMetric(unsigned n) { return QStyle::PixelMetric(customId(QStyle::PM_CustomBase, n)); }
constexpr QStyle::StandardPixmap customPixmap(unsigned n) { return QStyle::StandardPixmap(customId(QStyle::SP_CustomBase, n)); }
constexpr QStyle::StyleHint customHint(unsigned n) { return QStyle::StyleHint(customId(QStyle::SH_CustomBase, n)); }
constexpr QStyle::SubElement customSubElement(unsigned n) { return QStyle::SubElement(customId(QStyle::SE_CustomBase, n)); }
constexpr QStyle::PrimitiveElement customPrimitive(unsigned n) { return QStyle::PrimitiveElement(customId(QStyle::PE_CustomBase, n)); }
constexpr QStyle::ControlElement customControl(unsigned n) { return QStyle::ControlElement(customId(QStyle::CE_CustomBase, n)); }
constexpr QStyle::ContentsType customContents(unsigned n) { return QStyle::ContentsType(customId(QStyle::CT_CustomBase, n)); }
constexpr int customOptionType(int n) { return static_cast<int>(customId(QStyleOption::SO_CustomBase, static_cast<unsigned>(n))); }

// Whether a metric or hint is a custom one (the style's switches then
// answer it by its name).
constexpr bool isCustomMetric(int metric) { return static_cast<unsigned>(metric) >= static_cast<unsigned>(QStyle::PM_CustomBase); }
constexpr bool isCustomHint(int hint) { return static_cast<unsigned>(hint) >= static_cast<unsigned>(QStyle::SH_CustomBase); }

// Pixel metrics (QStyle::pixelMetric).
constexpr QStyle::PixelMetric PM_WindowBottomStripHeight = customMetric(0x00); // frame option and widget
constexpr QStyle::PixelMetric PM_MainToolBarHeight = customMetric(0x01);
constexpr QStyle::PixelMetric PM_WaitAnimationFrameCount = customMetric(0x02); // 8
constexpr QStyle::PixelMetric PM_DialogBottomFrameHeight = customMetric(0x03);
constexpr QStyle::PixelMetric PM_ActionToolTipHeight = customMetric(0x05); // fixed only when above 0
constexpr QStyle::PixelMetric PM_ActionToolTipMinimumWidth = customMetric(0x06);
constexpr QStyle::PixelMetric PM_ArrowToolTipOffset = customMetric(0x07); // arrow option
constexpr QStyle::PixelMetric PM_SplitterMaskedRows = customMetric(0x0E);
constexpr QStyle::PixelMetric PM_SplitterHandleWidth = customMetric(0x0F);
constexpr QStyle::PixelMetric PM_LineEditFilterMargin = customMetric(0x11); // 7
constexpr QStyle::PixelMetric PM_ArrowToolTipDepth = customMetric(0x12); // arrow option: 7 vertical, 3 horizontal
constexpr QStyle::PixelMetric PM_IndicatorIconSpacing = customMetric(0x13); // 12
constexpr QStyle::PixelMetric PM_ButtonIconTextSpacing = customMetric(0x14); // button option and widget
constexpr QStyle::PixelMetric PM_FullScreenToolBarWidth = customMetric(0x16);
constexpr QStyle::PixelMetric PM_MainSplitterTopMargin = customMetric(0x1A); // the splitter as widget
constexpr QStyle::PixelMetric PM_BrandStripeHeight = customMetric(0x1B);

// Standard pixmaps and icons (QStyle::standardPixmap, standardIcon).
constexpr QStyle::StandardPixmap SP_WaitAnimationFrame = customPixmap(0x03); // CAnimationStyleOption
constexpr QStyle::StandardPixmap SP_CloseIcon = customPixmap(0x04);
constexpr QStyle::StandardPixmap SP_SecondaryTextLink = customPixmap(0x05);
constexpr QStyle::StandardPixmap SP_SecondaryButton = customPixmap(0x06);
constexpr QStyle::StandardPixmap SP_ItemListRemove = customPixmap(0x0B);
constexpr QStyle::StandardPixmap SP_BadgeBubble = customPixmap(0x0D);
constexpr QStyle::StandardPixmap SP_DragCopyMarker = customPixmap(0x0E);
constexpr QStyle::StandardPixmap SP_DragMoveMarker = customPixmap(0x0F);
constexpr QStyle::StandardPixmap SP_DragForbiddenMarker = customPixmap(0x10);
constexpr QStyle::StandardPixmap SP_DragArrow = customPixmap(0x12);
constexpr QStyle::StandardPixmap SP_BadgeBubbleAlternate = customPixmap(0x14);
constexpr QStyle::StandardPixmap SP_ApplicationIcon = customPixmap(0x19); // 16 and 48 pixels
constexpr QStyle::StandardPixmap SP_LineEditClear = customPixmap(0x1D);
constexpr QStyle::StandardPixmap SP_DialogCloseIconLight = customPixmap(0x2A); // purple and green title bars
constexpr QStyle::StandardPixmap SP_ItemListInformation = customPixmap(0x31);
constexpr QStyle::StandardPixmap SP_SecondarySyncInfoHideShow = customPixmap(0x3E);
constexpr QStyle::StandardPixmap SP_SecondaryTextLinkWhite = customPixmap(0x52);
// Pictures of the library's own widgets, numbered beyond the suite's table.
constexpr QStyle::StandardPixmap SP_StandardWindowBottom = customPixmap(0x100); // the standard window's bottom strip
constexpr QStyle::StandardPixmap SP_CompletionMark = customPixmap(0x101); // a message box's finished progress row

// Style hints (QStyle::styleHint).
constexpr QStyle::StyleHint SH_PixmapSize = customHint(0x00); // CPixmapSizeHintReturn
// QRgb answers of the style: the hint texts' grey, and two colours only
// the suite's other applications ask for.
constexpr QStyle::StyleHint SH_SecondaryTextColour = customHint(0x01);
constexpr QStyle::StyleHint SH_PaleGreenColour = customHint(0x02);
constexpr QStyle::StyleHint SH_LightGrayColour = customHint(0x03);
constexpr QStyle::StyleHint SH_TextMargins = customHint(0x04); // CTextMarginsHintReturn
constexpr QStyle::StyleHint SH_FontRole = customHint(0x05); // CFontRoleHintReturn

// Sub-element rectangles (QStyle::subElementRect).
constexpr QStyle::SubElement SE_BadgeText = customSubElement(0x02); // plain option whose rect is the badge

// Primitives (QStyle::drawPrimitive).
constexpr QStyle::PrimitiveElement PE_WindowBottomStrip = customPrimitive(0x00); // frame option
constexpr QStyle::PrimitiveElement PE_ToolTipBackground = customPrimitive(0x01); // by role; arrow option for "tooltip.textfield"
constexpr QStyle::PrimitiveElement PE_Toast = customPrimitive(0x02);
constexpr QStyle::PrimitiveElement PE_PopupWidget = customPrimitive(0x03); // CIxoStyleOptionPopup
constexpr QStyle::PrimitiveElement PE_SplitterHoverHandle = customPrimitive(0x06);
constexpr QStyle::PrimitiveElement PE_ValidatingLineEditFrame = customPrimitive(0x07); // features 1: error frame
constexpr QStyle::PrimitiveElement PE_TextEditHighlight = customPrimitive(0x08);

// Controls (QStyle::drawControl).
constexpr QStyle::ControlElement CE_TextLabel = customControl(0x00); // CTextLabelStyleOption
constexpr QStyle::ControlElement CE_SecondaryButton = customControl(0x01); // CSecondaryButtonStyleOption

// Option types of the custom records, counted from QStyleOption::SO_CustomBase.
constexpr int SO_TextLabel = customOptionType(1);
constexpr int SO_Animation = customOptionType(2);
constexpr int SO_Popup = customOptionType(3);
constexpr int SO_SecondaryButton = customOptionType(5);
constexpr int SO_ArrowToolTip = customOptionType(6);
constexpr int SO_FullScreenToolBar = customOptionType(7);
constexpr int SO_BrandStripe = customOptionType(8);

// Versions that mark the records keeping a Qt option type. Qt's own
// versions are small, and Qt's casts accept any version at least theirs.
constexpr int MV_ProgressBar = 0x49580001;
constexpr int MV_PhasedProgressBar = 0x49580002;

// Hint-return types of the custom records, beside Qt's SH_Default,
// SH_Mask and SH_Variant.
constexpr int HR_PixmapSize = QStyleHintReturn::SH_Default + 0x100;
constexpr int HR_TextMargins = QStyleHintReturn::SH_Default + 0x104;
constexpr int HR_FontRole = QStyleHintReturn::SH_Default + 0x105;

} // namespace IxoStyle

// The record behind a style option or hint return when its marker says so,
// else null: ixoRecordCast<const CTextLabelStyleOption*>(option).
namespace IxoStyle {
template <typename T, typename Root>
T recordCast(Root* record)
{
    using Record = typename std::remove_cv<typename std::remove_pointer<T>::type>::type;
    if (record && record->type == Record::Type && record->version == Record::Version)
        return static_cast<T>(record);
    return nullptr;
}
} // namespace IxoStyle

// Qt's options do not copy their type and version: a copy of a record keeps
// its marker only through this.
#define IXO_STYLE_OPTION_COPY(Class, QtBase)                                                    \
    Class(const Class& other) : QtBase(other)                                                  \
    {                                                                                         \
        version = Version;                                                                    \
        type = Type;                                                                          \
        *this = other;                                                                        \
    }                                                                                         \
    Class& operator=(const Class&) = default;

template <typename T>
T ixoRecordCast(const QStyleOption* option) { return IxoStyle::recordCast<T>(option); }
template <typename T>
T ixoRecordCast(QStyleOption* option) { return IxoStyle::recordCast<T>(option); }
template <typename T>
T ixoRecordCast(const QStyleHintReturn* hint) { return IxoStyle::recordCast<T>(hint); }
template <typename T>
T ixoRecordCast(QStyleHintReturn* hint) { return IxoStyle::recordCast<T>(hint); }

// Size of a style pixmap: the asker presets (-1, -1); the style writes the
// size of the pixmap it keeps for the id and answers 1.
class CPixmapSizeHintReturn : public QStyleHintReturn {
public:
    enum { Type = IxoStyle::HR_PixmapSize, Version = 1 };
    explicit CPixmapSizeHintReturn(int pixmapId = 0)
        : QStyleHintReturn(Version, Type), id(pixmapId) {}

    int id;
    QSize size{-1, -1};
};

// Text margins that the style gives an editor of some roles.
class CTextMarginsHintReturn : public QStyleHintReturn {
public:
    enum { Type = IxoStyle::HR_TextMargins, Version = 1 };
    CTextMarginsHintReturn() : QStyleHintReturn(Version, Type) {}

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A font role resolved by the style: the asker fills font and palette with
// its starting values; the style writes the role's family, size, weight,
// text colour and line spacing, and leaves all as they were for a role it
// does not know.
class CFontRoleHintReturn : public QStyleHintReturn {
public:
    enum { Type = IxoStyle::HR_FontRole, Version = 1 };
    CFontRoleHintReturn() : QStyleHintReturn(Version, Type) {}

    QString fontRole;
    QFont font;
    QPalette palette;
    int lineSpacing = 0;
};
using CIxoFontRoleHintReturn = CFontRoleHintReturn;

// One frame of the wait animation (SP_WaitAnimationFrame).
class CAnimationStyleOption : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_Animation, Version = 1 };
    CAnimationStyleOption() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CAnimationStyleOption, QStyleOption)

    int frameIndex = 0; // 0..7
    bool white = false; // the white set instead of the black one
    int sizeIndex = -1; // 0..3 = 16, 24, 32, 48 pixels; -1: from the rect's area
};

// The text of a painted text label (CE_TextLabel).
class CTextLabelStyleOption : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_TextLabel, Version = 1 };
    CTextLabelStyleOption() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CTextLabelStyleOption, QStyleOption)

    bool fade = false; // the end fades out instead of an elision
    bool shadow = false;
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The whole secondary button (CE_SecondaryButton).
class CSecondaryButtonStyleOption : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_SecondaryButton, Version = 1 };
    CSecondaryButtonStyleOption() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CSecondaryButtonStyleOption, QStyleOption)

    QIcon icon;
    QSize iconSize{-1, -1};
    QString text;
    bool invertedLook = false; // the style draws the icon on the right
    bool wordWrap = false;
    bool hoverBackground = false; // the mouse-over draws the link background (text links)
    int linkKind = 0; // which link background: 1 text link, 2 white text link, 0 none
    float iconQuarterTurns = 0.0f; // the style turns the icon by this many quarter turns (1 while checked)
};

// The pop-up widget's frame (PE_PopupWidget): its pixmap with nine-slice
// borders, or the style's default when the pixmap is null.
class CIxoStyleOptionPopup : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_Popup, Version = 1 };
    CIxoStyleOptionPopup() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CIxoStyleOptionPopup, QStyleOption)

    QPixmap pixmap;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The balloon of an arrow tool tip (PE_ToolTipBackground with role
// "tooltip.textfield", PM_ArrowToolTipOffset, PM_ArrowToolTipDepth).
class CIxoStyleOptionArrowToolTip : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_ArrowToolTip, Version = 1 };
    CIxoStyleOptionArrowToolTip() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CIxoStyleOptionArrowToolTip, QStyleOption)

    Qt::Alignment alignment = Qt::AlignLeft; // where the arrow sits
    int orientation = Qt::Horizontal; // Qt::Vertical: the arrow above or below the body
    int offset = 0; // 0 or negative: how far the tip was lifted above the task bar
};

// The full-screen tool bar of the media views.
class CFullScreenToolBarStyleOption : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_FullScreenToolBar, Version = 1 };
    CFullScreenToolBarStyleOption() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CFullScreenToolBarStyleOption, QStyleOption)

    int mode = 0; // 0 videos, 1 photos
    double position = 0.0; // playback position 0..1
};

// The main window's brand stripe (PE_Frame).
class CBrandStripeStyleOption : public QStyleOption {
public:
    enum { Type = IxoStyle::SO_BrandStripe, Version = 1 };
    CBrandStripeStyleOption() : QStyleOption(Version, Type) {}
    IXO_STYLE_OPTION_COPY(CBrandStripeStyleOption, QStyleOption)

    qreal value = 0.0;
    QString text;
};

// The library's progress bar (CE_ProgressBar): Qt's bar with its busy
// sweep. Keeps Qt's type, marked by its version.
class CProgressBarStyleOption : public QStyleOptionProgressBar {
public:
    enum { Type = QStyleOption::SO_ProgressBar, Version = IxoStyle::MV_ProgressBar };
    CProgressBarStyleOption() { version = Version; }
    IXO_STYLE_OPTION_COPY(CProgressBarStyleOption, QStyleOptionProgressBar)

    bool busy = true; // the style's glow flag
    float busyPosition = 0.0f; // -0.5..1.0, the glow phase
};

// The phased progress bar (CE_ProgressBar): segments with their names.
class CPhasedProgressBarStyleOption : public QStyleOptionProgressBar {
public:
    enum { Type = QStyleOption::SO_ProgressBar, Version = IxoStyle::MV_PhasedProgressBar };
    CPhasedProgressBarStyleOption() { version = Version; }
    IXO_STYLE_OPTION_COPY(CPhasedProgressBarStyleOption, QStyleOptionProgressBar)

    QMap<int, QString> phases;
    QList<bool> hovered; // one flag per segment
    bool dark = false;
};

// ---- List rows and check boxes that ask the style for more than Qt's fields ----
namespace IxoStyle {
constexpr int MV_ItemListRow = 0x49580003;
constexpr int MV_CheckBoxFocus = 0x49580004;
} // namespace IxoStyle

// A list row (the row badge's sub-element): Qt's view-item option with the row-badge
// flag. Keeps Qt's type, marked by its version.
class CItemListRowStyleOption : public QStyleOptionViewItem {
public:
    enum { Type = QStyleOption::SO_ViewItem, Version = IxoStyle::MV_ItemListRow };
    CItemListRowStyleOption() { version = Version; }
    IXO_STYLE_OPTION_COPY(CItemListRowStyleOption, QStyleOptionViewItem)

    bool rowBadge = false; // the row shows a badge at its far end
    bool separator = false; // a line along the top of every row but the first
    bool checkHovered = false; // the mouse is over the row's check indicator
    bool decorationSelected = false; // the badge shows in its active mode
};

// A check box or radio button whose focus frame surrounds its contents
// (SE_CheckBoxFocusRect, SE_RadioButtonFocusRect). Keeps Qt's type, marked by
// its version.
class CCheckBoxFocusStyleOption : public QStyleOptionButton {
public:
    enum { Type = QStyleOption::SO_Button, Version = IxoStyle::MV_CheckBoxFocus };
    CCheckBoxFocusStyleOption() { version = Version; }
    IXO_STYLE_OPTION_COPY(CCheckBoxFocusStyleOption, QStyleOptionButton)

    bool focusAroundContents = false;
};
