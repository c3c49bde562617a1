#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleResources.h"

#include "Platform/WinDwm.h"
#include "Platform/WinGdi.h"
#include "Platform/WinSystem.h"

#include <QCoreApplication>
#include <QVariant>

#include <memory>

namespace {

// Found once, shared by every style object, never released.
WinDwm::PFN_DwmIsCompositionEnabled g_dwmIsCompositionEnabled = nullptr;

struct LanguageFonts {
    const char* code;
    int sizeDelta;
    int minimumPointSize;
    const char* family;
};

// First match wins; any other code has no settings.
const LanguageFonts kLanguageFonts[] = {
    {"chi-hk", 2, 10, nullptr}, {"chi-sc", 2, 10, nullptr}, {"chi-tc", 2, 10, nullptr},
    {"ara", 2, 0, "Tahoma"},    {"tha", 0, 0, "Tahoma"},    {"hin", 0, 10, "Mangal"},
    {"vie", 0, 11, nullptr},
};

// What the Windows layer loaded for a root, copied by a later style instead
// of loading it again.
struct WindowsLoaded : StyleCache::LayerSet {
    QSharedDataPointer<CIxoWindowsStyle::ImageSet> images;
    // The common layer's images as the Windows loading left it.
    QSharedDataPointer<CIxoCommonStyle::ImageSet> commonImages;
    CIxoStyleTables tables;
};

} // namespace

CIxoWindowsStyle::CIxoWindowsStyle(const QString& resourceRoot)
    : CIxoCommonStyle(resourceRoot)
{
    registerFontSubstitutes();
    // The composition query is ready before the images load, so that the
    // shadow margins follow the desktop as it is when the style is built.
    resolveDwmComposition();
    if (const WindowsLoaded* loaded = StyleCache::layerSet<WindowsLoaded>(resourceRoot)) {
        m_images = loaded->images;
        setCommonImageSet(loaded->commonImages);
        m_tables = loaded->tables;
        // The dialog shadow's margins follow the desktop as it is now.
        m_tables.margins.insert(0, isCompositionEnabled() ? QMargins(0, 0, 0, 0) : QMargins(14, 14, 14, 14));
    } else {
        m_images = new ImageSet;
        loadTitleBarImages();
        loadWindowsImages();
        auto stored = std::make_unique<WindowsLoaded>();
        stored->images = m_images;
        stored->commonImages = commonImageSet();
        stored->tables = m_tables;
        StyleCache::keepLayerSet(resourceRoot, std::move(stored));
    }
    m_tables.colors = StyleCache::colorTable();
    readLanguage();
    m_toolbarRoles = {QStringLiteral("button.videos.left"), QStringLiteral("button.downloadmap"),
                      QStringLiteral("button.syncall_wrench"), QStringLiteral("button.syncall"),
                      QStringLiteral("button.dashboard")};
}

CIxoWindowsStyle::~CIxoWindowsStyle() = default;

void CIxoWindowsStyle::readLanguage()
{
    if (hasStoredLanguage())
        m_strLanguage = commonLanguageCode();
    else if (QCoreApplication::instance())
        m_strLanguage = QCoreApplication::instance()->property("CurrentLanguage").toString();

    for (const LanguageFonts& row : kLanguageFonts) {
        if (m_strLanguage != QLatin1String(row.code))
            continue;
        m_iFontSizeDelta = row.sizeDelta;
        m_iMinimumPointSize = row.minimumPointSize;
        m_strFontFamily = row.family ? QString::fromLatin1(row.family) : QString();
        break;
    }
}

double CIxoWindowsStyle::dpiScale()
{
    WinGdi::HDC screen = WinGdi::GetDC(nullptr);
    if (!screen)
        return 1.0;
    const int horizontal = WinGdi::GetDeviceCaps(screen, WinGdi::LOGPIXELSX);
    const int vertical = WinGdi::GetDeviceCaps(screen, WinGdi::LOGPIXELSY);
    WinGdi::ReleaseDC(nullptr, screen);
    if (horizontal > 96 || vertical > 96)
        return vertical / 96.0;
    return 1.0;
}

void CIxoWindowsStyle::resolveDwmComposition()
{
    // Once found, the system's version is not asked again: every new style
    // would otherwise read it.
    if (g_dwmIsCompositionEnabled)
        return;
    const DWORD major = WinSystem::GetVersion() & 0xFFu;
    if (major < 6)
        return;
    // The program runs elevated: the library comes from the system folder
    // only, never from beside the program or the current folder.
    WinSystem::HMODULE library =
        WinSystem::LoadLibraryEx(QStringLiteral("dwmapi"), nullptr, WinSystem::LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return;
    g_dwmIsCompositionEnabled = reinterpret_cast<WinDwm::PFN_DwmIsCompositionEnabled>(
        WinSystem::GetProcAddress(library, "DwmIsCompositionEnabled"));
}

bool CIxoWindowsStyle::isCompositionEnabled()
{
    BOOL enabled = FALSE;
    if (g_dwmIsCompositionEnabled)
        g_dwmIsCompositionEnabled(&enabled);
    return enabled != FALSE;
}
