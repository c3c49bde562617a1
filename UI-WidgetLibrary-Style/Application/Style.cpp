/*
 * The common style layer's construction and its small layout, state and role helpers. The
 * constructor gets images and tables either from a set that an earlier style kept in StyleCache
 * for the same resource root or, for the first style of a root, by loading them and keeping a copy
 * there for later ones. It then takes the colour table from the process-wide cache and reads the
 * language setting, which sets the font-size delta.
 */
#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleLanguageSetting.h"
#include "UI-WidgetLibrary-Style/Application/StyleResources.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QTimerEvent>
#include <QWidget>

#include <memory>

namespace {

// What the common layer loaded for a root: a later style copies the pictures
// and tables (implicitly shared) instead of loading them again.
struct CommonLoaded : StyleCache::LayerSet {
    QSharedDataPointer<CIxoCommonStyle::ImageSet> images;
    CIxoStyleTables tables;
};

} // namespace

CIxoCommonStyle::CIxoCommonStyle(const QString& resourceRoot)
    : m_strResourceRoot(resourceRoot)
{
    registerStyleResources();
    // Later styles for the same root share the first one's image set and tables instead of reading
    // the files again.
    if (const CommonLoaded* loaded = StyleCache::layerSet<CommonLoaded>(resourceRoot)) {
        m_images = loaded->images;
        m_tables = loaded->tables;
    } else {
        m_images = new ImageSet;
        loadImages();
        auto stored = std::make_unique<CommonLoaded>();
        stored->images = m_images;
        // Copied before the colour table is set below, so the kept set holds the tables exactly as
        // loading left them.
        stored->tables = m_tables;
        StyleCache::keepLayerSet(resourceRoot, std::move(stored));
    }
    // Both paths take colours from the one process-wide table, replacing whatever the tables held.
    m_tables.colors = StyleCache::colorTable();
    readCommonLanguage();
}

CIxoCommonStyle::~CIxoCommonStyle() = default;

QString CIxoCommonStyle::imagesPath() const
{
    return m_strResourceRoot + QStringLiteral("Images/");
}

void CIxoCommonStyle::readCommonLanguage()
{
    // Without a setting the language stays empty, the delta 0 and the stored flag false.
    if (!StyleLanguageSetting::read(&m_strLanguage))
        return;
    m_bLanguageStored = true;
    static const QStringList kLarger = {QStringLiteral("chi-hk"), QStringLiteral("chi-sc"), QStringLiteral("chi-tc"),
                                        QStringLiteral("jpn"), QStringLiteral("tha")};
    if (kLarger.contains(m_strLanguage))
        m_iFontSizeDelta = 2;
    else if (m_strLanguage == QLatin1String("ara"))
        m_iFontSizeDelta = 1;
}

QPixmap CIxoCommonStyle::pixmapForLayout(const QPixmap& pixmap)
{
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        return mirroredPixmap(pixmap);
    return pixmap;
}

QImage CIxoCommonStyle::imageForLayout(const QImage& image)
{
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        return mirroredImage(image, true, false);
    return image;
}

int CIxoCommonStyle::imageStateIndex(QStyle::State state)
{
    // Disabled wins over pressed, pressed over mouse-over: an enabled, sunken, hovered button
    // gives 1.
    if (!(state & QStyle::State_Enabled))
        return 3;
    if (state & QStyle::State_Sunken)
        return 1;
    if (state & QStyle::State_MouseOver)
        return 2;
    return 0;
}

QString CIxoCommonStyle::styleRoleOf(const QWidget* widget)
{
    if (!widget)
        return QString();
    static const QString kPrefix = QLatin1String(IxoStyle::kStyleRolePrefix);
    const QString role = widget->property(IxoStyle::kStyleRoleProperty).toString();
    // A role without the prefix counts as none, so only prefixed roles reach the style.
    if (role.isEmpty() || !role.startsWith(kPrefix))
        return QString();
    return role.mid(kPrefix.size());
}

void CIxoCommonStyle::timerEvent(QTimerEvent* event)
{
    // The platform style's own timer work (its progress-bar animation) never runs.
    event->ignore();
}
