// Versions, the running Windows and the installed products of an upgrade
// code.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Utilities/InstallerTrace.h"
#include "Platform/WinMsi.h"

#include <limits>

namespace {

// The buffers Windows Installer fills: a product code with its null, and
// a product fact.
constexpr DWORD kProductCodeChars = 39;
constexpr DWORD kProductInfoChars = 260;

bool queryProductInfo(const QString& productCode, const QString& property, QString* value)
{
    DWORD size = kProductInfoChars;
    QString text;
    if (WinMsi::MsiGetProductInfo(productCode, property, &text, &size) != ERROR_SUCCESS)
        return false;
    *value = text;
    return true;
}

} // namespace

bool CInstallationPackageHandler::GetInstalledProduct(const QString& upgradeCode,
                                                      QVector<installedProductInfo_t>& products)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetInstalledProduct()");
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::GetInstalledProduct(strUpgradeCode: %1)"),
                           upgradeCode);
    InstallerTrace::start(method);
    int count = 0;
    if (products.isEmpty() && !upgradeCode.isEmpty()) {
        // One pass into a growing list: a product installed meanwhile
        // cannot outgrow what was counted.
        for (DWORD index = 0;; ++index) {
            QString productCode;
            if (WinMsi::MsiEnumRelatedProducts(upgradeCode, 0, index, &productCode) != ERROR_SUCCESS)
                break;
            installedProductInfo_t info;
            info.productCode = productCode.left(int(kProductCodeChars) - 1);
            queryProductInfo(productCode, QStringLiteral("VersionString"), &info.version);
            const bool named = queryProductInfo(productCode, QStringLiteral("InstalledProductName"),
                                                &info.productName);
            products.append(info);
            ++count;
            if (!named)
                break;
        }
    }
    InstallerTrace::end(method, count);
    return count > 0;
}

void CInstallationPackageHandler::ParseVersion(const QString& text, quint32* values, int n)
{
    if (text.isEmpty() || !values || n <= 0)
        return;
    constexpr quint64 kLargest = std::numeric_limits<quint32>::max();
    int stored = 0;
    quint64 token = 0;
    bool tokenHasDigit = false;
    for (const QChar c : text) {
        if (stored >= n)
            return;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            token = qMin(kLargest, token * 10 + quint64(c.unicode() - '0'));
            tokenHasDigit = true;
            continue;
        }
        values[stored++] = quint32(token);
        token = 0;
        tokenHasDigit = false;
    }
    if (tokenHasDigit && stored < n)
        values[stored] = quint32(token);
}

int CInstallationPackageHandler::CompareVersions(const QString& a, const QString& b)
{
    quint32 first[4] = {0, 0, 0, 0};
    quint32 second[4] = {0, 0, 0, 0};
    ParseVersion(a, first, 4);
    ParseVersion(b, second, 4);
    for (int i = 0; i < 4; ++i) {
        if (second[i] > first[i])
            return 1;
        if (second[i] < first[i])
            return -1;
    }
    return 0;
}

int CInstallationPackageHandler::CompareVersionsSpecial(const QString& a, const QString& b, const QString& c,
                                                        const QString& d)
{
    if (b == QLatin1String("ALWAYS") || b == QLatin1String("NEVER") || c != d)
        return -1;
    return CompareVersions(a, b);
}

osSupportInfo_t& CInstallationPackageHandler::GetCurrentOS(osSupportInfo_t& info)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetCurrentOS()");
    info.targetOs = TARGET_OS_UNKNOWN;
    info.requiredSpLevel = 0;
    InstallerTrace::start(method);

    WinSystem::OSVERSIONINFOEX version;
    version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFOEX_SIZE;
    BOOL known = GetVersionExW(&version);
    if (!known) {
        version = WinSystem::OSVERSIONINFOEX();
        version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFO_SIZE;
        known = GetVersionExW(&version);
    }
    if (known) {
        const bool workstation = version.wProductType == WinSystem::VER_NT_WORKSTATION;
        if (version.dwMajorVersion == 6) {
            if (version.dwMinorVersion == 0 && workstation)
                info.targetOs = TARGET_OS_WINVISTA;
            else if (version.dwMinorVersion == 1)
                info.targetOs = TARGET_OS_WIN7;
            else if (version.dwMinorVersion == 2)
                info.targetOs = TARGET_OS_WIN8;
        } else if (version.dwMajorVersion == 5) {
            if (version.dwMinorVersion == 0) {
                info.targetOs = TARGET_OS_WIN2000;
            } else if (version.dwMinorVersion == 1) {
                info.targetOs = TARGET_OS_WINXP;
            } else if (version.dwMinorVersion == 2 && workstation) {
                // Windows XP x64 Edition carries the server's version number.
                WinSystem::SYSTEM_INFO system;
                GetNativeSystemInfo(&system);
                if (system.wProcessorArchitecture == WinSystem::PROCESSOR_ARCHITECTURE_AMD64)
                    info.targetOs = TARGET_OS_WINXP;
            }
        }
        info.requiredSpLevel = version.wServicePackMajor;
        InstallerTrace::detail(QStringLiteral("VERSION INFO OS: %1.%2 Build: %3 SP %4.%5 PlatId: %6"),
                               version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber,
                               version.wServicePackMajor, version.wServicePackMinor, version.dwPlatformId);
    }
    InstallerTrace::end(method, info.targetOs);
    return info;
}
