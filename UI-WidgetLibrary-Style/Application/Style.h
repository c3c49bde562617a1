#pragma once
// The platform-neutral layer of the style: images, tables, colours and the
// language settings shared by every platform. The Windows layer
// (platform/win/IxoWindowsStyle.h) derives from it and is what programs
// install. Each layer keeps its own images, tables and language; what the
// common layer reads of its own carries "common" in its name, so that no
// accessor of one layer stands under the same name in the other. The table
// accessors without it read the tables of the layer the style was built as.

#include "UI-WidgetLibrary-Style/Application/CommonStyleImages.h"
#include "UI-WidgetLibrary-Style/Application/FontRoles.h"
#include "UI-WidgetLibrary-Style/Application/StyleImageLoading.h"
#include "UI-WidgetLibrary-Style/Application/StyleMargins.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"

#include <QtWidgets/private/qwindowsstyle_p.h>

#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QPixmap>
#include <QStyleOption>
#include <QRegion>
#include <QVector>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class CIxoCommonStyle : public QWindowsStyle
{
    Q_OBJECT

public:
    // The root ends with "/"; images live in root + "Images/".
    explicit CIxoCommonStyle(const QString& resourceRoot);
    ~CIxoCommonStyle() override;

    QString resourceRoot() const { return m_strResourceRoot; }
    QString imagesPath() const;

    // ---- Images (CommonStyleLoading.cpp) ----
    // Gradient-button kinds and the order of their four states.
    enum GradientKind { GradientBlack, GradientWhite, GradientToolbar, CommonGradientKindCount };
    enum GradientState { GradientNormal, GradientPressed, GradientHover, GradientDisabled, GradientStateCount };

    // Shared between the styles of a process until one of them writes.
    struct ImageSet : QSharedData {
        CIxoLazyPixmap images[CommonImage::SlotCount];
        LazyGradient_t gradients[CommonGradientKindCount][GradientStateCount];
    };

    // Each picture is read when first asked for.
    QPixmap commonImage(CommonImage::Slot slot) const { return m_images->images[slot].pixmap(); }
    GradientButtonImage_t commonGradient(GradientKind kind, GradientState state) const
    {
        return m_images->gradients[kind][state].record();
    }

protected:
    // The Windows layer fills the white radio-button set.
    CIxoLazyPixmap* commonImageSlot(CommonImage::Slot slot) { return &m_images->images[slot]; }
    // The Windows layer hands back the set as its loading left it.
    QSharedDataPointer<ImageSet> commonImageSet() const { return m_images; }
    void setCommonImageSet(const QSharedDataPointer<ImageSet>& images) { m_images = images; }

public:
    // ---- Tables ----
    // The style's tables: those of the layer it was built as, whichever
    // pointer asks (a Windows style answers with the Windows layer's). An
    // absent row gives an invalid colour or zero margins. Margin rows are
    // named in StyleMargins.h.
    virtual const CIxoStyleTables& styleTables() const { return m_tables; }
    QColor tableColor(int index) const { return styleTables().color(index); }
    QMargins tableMargins(int id) const { return styleTables().marginsOf(id); }
    void addColors(const QMap<int, QColor>& colors) { writableStyleTables().addColors(colors); }

    // The common layer's own tables: what its drawing, metrics and polish
    // read under every style, a Windows one included.
    const CIxoStyleTables& commonTables() const { return m_tables; }
    QColor commonColor(int index) const { return m_tables.color(index); }
    QMargins commonMargins(int id) const { return m_tables.marginsOf(id); }

protected:
    // Each layer that loads tables of its own answers with them here and in styleTables.
    virtual CIxoStyleTables& writableStyleTables() { return m_tables; }

public:
    // ---- Language ----
    // The common layer's language: code ("" when not set) and the points it
    // adds to font sizes.
    QString commonLanguageCode() const { return m_strLanguage; }
    int commonFontSizeDelta() const { return m_iFontSizeDelta; }

protected:
    // Whether the settings held a language when this style was built; the
    // Windows layer takes the same value instead of reading the settings again.
    bool hasStoredLanguage() const { return m_bLanguageStored; }

public:
    // ---- Layout, state and role helpers ----
    // The image to draw in the application's current layout direction.
    static QPixmap pixmapForLayout(const QPixmap& pixmap);
    static QImage imageForLayout(const QImage& image);
    // The icon of a table row in the application's layout direction.
    static QIcon iconForLayout(const CIxoStyleTables& tables, int id, const QIcon& icon);
    // Index into the four-image arrays: normal 0, pressed 1, mouse-over 2, disabled 3.
    static int imageStateIndex(QStyle::State state);
    // The widget's style role without its prefix; empty without one.
    static QString styleRoleOf(const QWidget* widget);
    // The stop of the fade (1.0: none) for a text that overflows a line of
    // the given width by overflow pixels.
    static qreal fadeStop(int overflow, int width);
    // A mask of corner insets: top rows, then bottom rows counted from the last row up.
    static QRegion cornerMask(const QRect& rect, const QVector<int>& topLeft, const QVector<int>& topRight,
                              const QVector<int>& bottomLeft, const QVector<int>& bottomRight);

    // ---- Metrics, geometry, hints, standard pixmaps and text ----
    // (StyleMetrics.cpp, StyleGeometry.cpp, StyleHints.cpp,
    // StyleStandardPixmaps.cpp, StyleText.cpp)
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap id, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    // The style's standardIconImplementation.
    QIcon standardIcon(StandardPixmap id, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // One line of text that fades out towards its far end when it does not
    // fit, instead of being cut; with a shadow one pixel below it. Callers
    // that want the fade pass QPalette::NoRole.
    virtual void drawFadingText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, bool fade, bool shadow,
                                QPalette::ColorRole textRole = QPalette::NoRole) const;

public Q_SLOTS:
    // The icon of the style's table row, else the next layer's answer.
    virtual QIcon standardIconImplementation(QStyle::StandardPixmap id, const QStyleOption* option = nullptr,
                                             const QWidget* widget = nullptr) const;

protected:
    // The images the tool-tip metrics measure in this layer.
    StyleRules::ToolTipImages commonToolTipImages() const;
    // The groove or handle of a slider, leaving room for the widget's
    // "minimumIcon" and "maximumIcon" pixmaps; mirrored.
    QRect sliderRect(const QStyleOptionSlider& slider, SubControl subControl, const QWidget* widget) const;

public:
    // ---- Drawing ----
    // One file per concern: StylePrimitives.cpp, StyleControls.cpp,
    // StyleComplexControls.cpp, StyleItemControls.cpp. What this layer does
    // not draw goes to Qt's Windows style.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    // Item-list rows, bridge tool buttons and tabs: true when the element
    // was one of these and is drawn.
    bool drawItemAndTabControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const;

protected:
    // What each layer draws item-list rows and bridge buttons with.
    struct ItemControlLook {
        QColor separator;
        QPixmap bridgeBackground;
        int bridgeBackgroundDrop = 0;
    };
    // True when the element is an item-list row or a bridge button's label
    // and is drawn with the look.
    bool drawItemControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget, const ItemControlLook& look) const;

public:
    // ---- Font roles (StyleFontRoles.cpp) ----
    // The common layer's lookup over its own table; the Windows layer has its own.
    bool applyCommonFontRole(const QString& role, QPalette& palette, QFont& font, int& lineSpacing) const;
    FontRoleContext commonFontRoleContext() const;
    // The font-role hint (SH_FontRole) over the common table: the lookup over
    // the record's role, font, palette and line spacing; false without a
    // font-role record.
    bool answerCommonFontRoleHint(QStyleHintReturn* returnData) const;

    // ---- Polish and the application's event filter (StylePolish.cpp) ----
    void polish(QApplication* application) override;
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    void unpolish(QApplication* application) override;
    void unpolish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool commonAltDown() const { return m_commonMenuState.altDown; }
    bool commonPopupMnemonics() const { return m_commonMenuState.popupMnemonics; }
    QPoint commonLastMenuMousePosition() const { return m_commonMenuState.lastMenuMousePosition; }
    // The ten compiled-in fonts, from the fixed folder whatever the root.
    static QStringList styleFontFiles();
    // Registers them unless this process already did and they still are.
    static void registerStyleFonts();

protected:
    // The menu-state part of the event filter both layers keep.
    struct MenuState {
        bool altDown = false;
        bool popupMnemonics = false;
        QPoint lastMenuMousePosition;
    };
    // Updates the state; true when the Alt key went down or up.
    static bool trackMenuState(bool& altDown, bool& popupMnemonics, QPoint& lastMenuMousePosition, QObject* watched,
                               QEvent* event);
    void timerEvent(QTimerEvent* event) override;

private:
    void loadImages();
    void readCommonLanguage();

    QString m_strResourceRoot;
    QSharedDataPointer<ImageSet> m_images;
    CIxoStyleTables m_tables;
    QString m_strLanguage;
    int m_iFontSizeDelta = 0;
    bool m_bLanguageStored = false;
    // Event-filter state of the common layer (unused under the Windows layer).
    MenuState m_commonMenuState;
};
