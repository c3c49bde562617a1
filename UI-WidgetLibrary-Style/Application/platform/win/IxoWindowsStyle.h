#pragma once
// The Windows layer of the style, the one programs install: Windows images
// and tables, the language's font settings, the desktop-composition query
// and the screen scale. Requests it does not settle go to the common layer.

#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleImages.h"

#include <QPoint>
#include <QSet>
#include <QString>

class QWidget;

class CIxoWindowsStyle : public CIxoCommonStyle
{
    Q_OBJECT

public:
    explicit CIxoWindowsStyle(const QString& resourceRoot);
    ~CIxoWindowsStyle() override;

    // ---- Images (WindowsStyleLoading.cpp) ----
    enum GradientKind { GradientBlack, GradientWhite, GradientSelected, GradientToolbar, GradientKindCount };

    // Shared between the styles of a process until one of them writes.
    struct ImageSet : QSharedData {
        CIxoLazyPixmap images[WindowsImage::SlotCount];
        LazyGradient_t gradients[GradientKindCount][GradientStateCount];
        CIxoLazyRotatedPair scrollBar[WindowsImage::ScrollPieceCount];
    };

    // Each picture is read when first asked for.
    QPixmap windowsImage(WindowsImage::Slot slot) const { return m_images->images[slot].pixmap(); }
    GradientButtonImage_t windowsGradient(GradientKind kind, GradientState state) const
    {
        return m_images->gradients[kind][state].record();
    }
    RotatedImagePair_t scrollBarPiece(WindowsImage::ScrollPiece piece) const
    {
        return m_images->scrollBar[piece].pair();
    }

    // Loads what one id of the id table names; a second call loads it again,
    // except the spinner frames, which load once.
    void loadImageForId(int id);
    void loadTitleBarImages();
    void loadWindowsImages();

    // ---- Tables ----
    // The Windows layer's tables; tableColor, tableMargins and addColors read
    // and write these through any pointer to this style.
    const CIxoStyleTables& windowsTables() const { return m_tables; }
    const CIxoStyleTables& styleTables() const override { return m_tables; }

protected:
    CIxoStyleTables& writableStyleTables() override { return m_tables; }

public:
    // ---- Language and system ----
    QString languageCode() const { return m_strLanguage; }
    int fontSizeDelta() const { return m_iFontSizeDelta; }
    int minimumPointSize() const { return m_iMinimumPointSize; }
    QString fontFamilyOverride() const { return m_strFontFamily; }
    bool isToolbarRole(const QString& role) const { return m_toolbarRoles.contains(role); }

    // The screen scale: vertical pixels per inch / 96 once either direction
    // exceeds 96, else 1.0; asked anew on every call.
    static double dpiScale();
    // Finds the composition query once per process (from Windows Vista on).
    static void resolveDwmComposition();
    static bool isCompositionEnabled();
    // Whether the system is older than Windows Vista; asked once per process.
    static bool isBeforeVista();

    // ---- Metrics, geometry, hints, standard pixmaps and text ----
    // (WindowsStyleMetrics.cpp, WindowsStyleGeometry.cpp, WindowsStyleHints.cpp,
    // WindowsStylePixmaps.cpp, WindowsStyleText.cpp)
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap id, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawFadingText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                        const QString& text, bool fade, bool shadow,
                        QPalette::ColorRole textRole = QPalette::NoRole) const override;

public Q_SLOTS:
    QIcon standardIconImplementation(QStyle::StandardPixmap id, const QStyleOption* option = nullptr,
                                     const QWidget* widget = nullptr) const override;

private:
    StyleRules::ToolTipImages toolTipImages() const;
    QPixmap waitAnimationFrame(const QStyleOption* option) const;
    QRect scrollBarSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const;
    int scrollBarMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const;
    int fullScreenToolBarMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const;
    bool buttonSize(const QStyleOption* option, const QSize& contentsSize, const QWidget* widget, QSize* size) const;
    QRect checkBoxSubElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const;
    QRegion windowMask(const QString& role, const QRect& rect) const;

public:
    // ---- Drawing ----
    // One file per concern: WindowsStylePrimitives.cpp (frames and panels),
    // WindowsStyleIndicators.cpp, WindowsStyleControls.cpp,
    // WindowsStyleSmallControls.cpp, WindowsStyleMenus.cpp,
    // WindowsStyleComplexControls.cpp, WindowsStyleItemControls.cpp. What
    // this layer does not draw goes to the common layer.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    // Item-list rows and bridge tool buttons (tabs are the common layer's):
    // true when the element is one of these and is drawn with this layer's
    // images and colours.
    bool drawWindowsItemControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const;

    // ---- Font roles (WindowsStyleFontRoles.cpp) ----
    // The Windows layer's lookup over its own table.
    bool applyFontRole(const QString& role, QPalette& palette, QFont& font, int& lineSpacing) const;
    FontRoleContext fontRoleContext() const;
    // The font-role hint over the Windows table alone.
    bool answerFontRoleHint(QStyleHintReturn* returnData) const;

    // ---- Polish and the application's event filter (WindowsStylePolish.cpp) ----
    void polish(QApplication* application) override;
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    void unpolish(QApplication* application) override;
    void unpolish(QWidget* widget) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isAltDown() const { return m_bAltDown; }
    bool hasPopupMnemonics() const { return m_bPopupMnemonics; }
    QPoint lastMenuMousePosition() const { return m_lastMenuMousePosition; }
    bool isInAltRepaintSet(QWidget* widget) const { return m_altRepaintWidgets.contains(widget); }

private:
    // The shadow decided for a widget: image and shadow margins.
    struct ShadowDecision {
        bool wanted = false;
        bool withMargins = true;
        QMargins imageMargins;
        QMargins shadowMargins;
    };
    void polishWithoutRole(QWidget* widget, ShadowDecision* shadow);
    void polishByRole(QWidget* widget, const QString& role, ShadowDecision* shadow);
    bool polishWindowFrame(QWidget* widget, const QString& role);
    void decideMenuShadow(ShadowDecision* shadow) const;
    void attachShadow(QWidget* widget, const ShadowDecision& shadow);
    void forgetAltRepaintWidget(QObject* widget);

    void loadStateIconRow(const char* name, int id);
    void loadPixmapRow(const char* name, int id);
    void readLanguage();
    void checkDialogImages(int first, int count) const;

    QSharedDataPointer<ImageSet> m_images;
    CIxoStyleTables m_tables;
    QString m_strLanguage;
    int m_iFontSizeDelta = 0;
    int m_iMinimumPointSize = 0;
    QString m_strFontFamily;
    QSet<QString> m_toolbarRoles;
    // Menu and Alt-key state of the event filter.
    bool m_bAltDown = false;
    bool m_bPopupMnemonics = false;
    QPoint m_lastMenuMousePosition;
    QSet<QWidget*> m_altRepaintWidgets;
};
