#pragma once
// A test style for widget tests until the real style exists: it answers the
// library's custom ids with fixed, documented values, draws plain but
// visible stand-ins for the custom elements, and records what widgets ask
// it to draw (custom primitives and controls, and the library's progress bar
// options) together with a copy of the option they passed.

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QSize>
#include <QString>

#include <memory>

class CRecordingTestStyle : public QProxyStyle {
    Q_OBJECT
public:
    enum class Kind { Primitive, Control, ComplexControl };

    struct DrawRecord {
        Kind kind = Kind::Primitive;
        int element = 0;
        // The widget's style role without the prefix, empty without one.
        QString role;
        QPointer<const QWidget> widget;
        int optionType = -1; // -1: no option
        int optionVersion = 0;
        QRect rect;
        QStyle::State state;
        // A copy of the option as the record type its marker names (or as
        // a plain QStyleOption).
        std::shared_ptr<QStyleOption> option;

        template <typename T>
        const T* optionAs() const { return ixoRecordCast<const T*>(option.get()); }
    };

    struct FontRole {
        QString family;
        int pointSize = 9;
        int weight = QFont::Normal;
        QColor textColour;
        int lineSpacing = 0;
        // Above 0: the role's size is in pixels, and pointSize is not used.
        int pixelSize = 0;
    };

    // Fixed answers (pixels).
    static constexpr int kWaitAnimationFrames = 8;
    static constexpr int kLineEditFilterMargin = 7;
    static constexpr int kIndicatorIconSpacing = 12;
    static constexpr int kButtonIconTextSpacing = 6;
    static constexpr int kArrowDepthVertical = 7;
    static constexpr int kArrowDepthHorizontal = 3;
    static constexpr int kArrowOffset = 20;
    static constexpr int kToolBarHeight = 40;
    static constexpr int kBottomStripHeight = 30;
    static constexpr int kDialogBottomFrameHeight = 48;
    static constexpr int kBrandStripeHeight = 6;
    static constexpr int kToolTipFrameWidth = 2;

    CRecordingTestStyle();
    // Stands over another style (which it takes), instead of Qt's Fusion.
    explicit CRecordingTestStyle(QStyle* base);

    const QList<DrawRecord>& records() const { return m_records; }
    QList<DrawRecord> recordsOf(Kind kind, int element) const;
    void clearRecords() { m_records.clear(); }

    // Custom pixel metrics and style hints asked, in order.
    const QList<int>& askedMetrics() const { return m_askedMetrics; }
    const QList<int>& askedHints() const { return m_askedHints; }

    // Font roles the style knows (SH_FontRole); "widgetlibrary.tooltip.
    // normal.label" and "common.mainframe.bubble.number" are known from the
    // start.
    void setFontRole(const QString& role, const FontRole& font);
    // Sizes answered for SH_PixmapSize; ids not set answer 0.
    void setPixmapSize(int pixmapId, const QSize& size) { m_pixmapSizes.insert(pixmapId, size); }
    // A window's shape for SH_WindowFrame_Mask: corners cut by this many
    // pixels (0: the whole rectangle).
    void setWindowCornerCut(int pixels) { m_cornerCut = pixels; }

    static QString styleRoleOf(const QWidget* widget);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // Gives a widget with a known font role that role's font and text
    // colour, as the real style does.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    void record(Kind kind, int element, const QStyleOption* option, const QWidget* widget) const;

    mutable QList<DrawRecord> m_records;
    mutable QList<int> m_askedMetrics;
    mutable QList<int> m_askedHints;
    QHash<QString, FontRole> m_fontRoles;
    QHash<int, QSize> m_pixmapSizes;
    int m_cornerCut = 4;
};
