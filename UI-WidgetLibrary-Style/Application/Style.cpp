#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleLanguageSetting.h"
#include "UI-WidgetLibrary-Style/Application/StyleResources.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QHash>
#include <QTimerEvent>
#include <QWidget>


namespace {

// What the common layer loaded for a root. The installer builds a new style
// after every change of language; the second one copies the first one's
// pictures and tables (implicitly shared) instead of loading them again.
struct CommonLoaded {
    QSharedDataPointer<CIxoCommonStyle::ImageSet> images;
    CIxoStyleTables tables;
};

QHash<QString, CommonLoaded*>* g_loaded = nullptr;

void releaseLoaded()
{
    qDeleteAll(*g_loaded);
    delete g_loaded;
    g_loaded = nullptr;
}

} // namespace

CIxoCommonStyle::CIxoCommonStyle(const QString& resourceRoot)
    : m_strResourceRoot(resourceRoot)
{
    registerStyleResources();
    if (!g_loaded) {
        g_loaded = new QHash<QString, CommonLoaded*>;
        qAddPostRoutine(releaseLoaded);
    }
    if (const CommonLoaded* loaded = g_loaded->value(resourceRoot)) {
        m_images = loaded->images;
        m_tables = loaded->tables;
    } else {
        m_images = new ImageSet;
        loadImages();
        auto* stored = new CommonLoaded;
        stored->images = m_images;
        stored->tables = m_tables;
        g_loaded->insert(resourceRoot, stored);
    }
    m_tables.colors = defaultColorTable();
    readLanguage();
}

CIxoCommonStyle::~CIxoCommonStyle() = default;

QString CIxoCommonStyle::imagesPath() const
{
    return m_strResourceRoot + QStringLiteral("Images/");
}

void CIxoCommonStyle::readLanguage()
{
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
    if (role.isEmpty() || !role.startsWith(kPrefix))
        return QString();
    return role.mid(kPrefix.size());
}

void CIxoCommonStyle::timerEvent(QTimerEvent* event)
{
    // The platform style's own timer work (its progress-bar animation) never runs.
    event->ignore();
}
