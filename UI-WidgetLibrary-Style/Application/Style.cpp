#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleResources.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QSettings>
#include <QTimerEvent>
#include <QWidget>

CIxoCommonStyle::CIxoCommonStyle(const QString& resourceRoot)
    : m_strResourceRoot(resourceRoot)
{
    registerStyleResources();
    loadImages();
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
    const QSettings settings;
    const QString key = QStringLiteral("Current Language");
    if (!settings.contains(key))
        return;
    m_strLanguage = settings.value(key).toString();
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
