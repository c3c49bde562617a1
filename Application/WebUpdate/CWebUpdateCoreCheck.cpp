// The check of the remote installer and package configurations.

#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/PackageRecord.h"
#include "Shared/Version.h"
#include "Shared/InstallerTrace.h"
#include "Shared/PlainName.h"
#include "Application/WebUpdate/CoreFiles.h"
#include "Application/WebUpdate/RemoteFile.h"
#include "Platform/WinFolders.h"
#include "Platform/WinMsi.h"
#include "Platform/WinSystem.h"

#include <QDebug>
#include <QDir>

using namespace WinInet;

namespace {

// The method name used in every trace line of the check.
const char kCheck[] = "CWebUpdateCore::_CheckForUpdate()";

// Result of fetchConfiguration. checkPackage goes on after ReadFailed and NoDescription and stops
// the package phase on every other result except Ok.
enum class fetch_t { Ok, NoConnection, NotOpened, NoLength, ReadFailed, ParseFailed, NoDescription, Gone };

void debugLine(const QString& text)
{
    qDebug().noquote() << text;
}

// Downloads a package configuration and parses it into the settings'
// web-update list; *downloaded is a copy of the first description it added.
// Gone when the core let go of the settings meanwhile.
fetch_t fetchConfiguration(webUpdateContext_t& context, const QString& url, pkgInfo_t* downloaded)
{
    DWORD flags = 0;
    // Without a connection nothing is opened; flags is traced for diagnosis.
    if (!InternetGetConnectedState(&flags, 0)) {
        debugLine(QStringLiteral("%1 InternetGetConnectedState() failed, dwFlags: %2").arg(kCheck).arg(flags));
        return fetch_t::NoConnection;
    }
    // The time limit starts before the URL is opened, so connecting counts against it as well as
    // reading.
    const QDeadlineTimer deadline(context.textTimeLimitMs.load());
    HINTERNET file = RemoteFile::open(context.internet, url);
    if (!file) {
        DWORD code = 0;
        QString text;
        // length is an in-out size that offers room for 260 characters of the server's last
        // response text.
        DWORD length = 260;
        if (InternetGetLastResponseInfoW(&code, &text, &length)) {
            debugLine(QStringLiteral("%1 InternetGetLastResponseInfo() ec: %2").arg(kCheck).arg(code));
            debugLine(QStringLiteral("%1 InternetGetLastResponseInfo() str: %2").arg(kCheck, text));
        }
        // A failed open becomes Gone when the settings were released meanwhile, so the caller
        // stops instead of trying the next package.
        return context.hasSettings() ? fetch_t::NotOpened : fetch_t::Gone;
    }
    fetch_t result = fetch_t::Ok;
    DWORD length = 0;
    QByteArray bytes;
    // The read is sized by the announced content length, so a response without one is never read.
    if (!RemoteFile::contentLength(file, &length)) {
        debugLine(QStringLiteral("HttpQueryInfo() failed, ec: %1").arg(WinSystem::GetLastError()));
        debugLine(QStringLiteral("HttpQueryInfo() failed, content length: %1").arg(length));
        result = fetch_t::NoLength;
    } else if (!RemoteFile::readAnnounced(file, length, deadline, &bytes) || RemoteFile::isErrorAnswer(file, bytes)) {
        debugLine(QStringLiteral("InternetReadFile() failed, ec: %1").arg(WinSystem::GetLastError()));
        result = fetch_t::ReadFailed;
    }
    // The handle is closed before the settings are taken, so no network handle stays open while
    // the settings are used.
    InternetCloseHandle(file);
    // The lambda runs only while the settings are held, and it runs for a failed fetch as well, so
    // held separates Gone from the other failures.
    const bool held = context.withSettings([&](CInstallationSettings& settings) {
        if (result != fetch_t::Ok)
            return;
        // before becomes the index of the first description this load adds: with 4 already stored,
        // a load that adds two puts them at 4 and 5, and index 4 is copied.
        const unsigned before = settings.GetNumberOfWebUpdatePackages();
        int segments = 0;
        pkgInfo_t* added = nullptr;
        if (!settings.LoadPkgSettings(bytes.constData(), unsigned(bytes.size()), segments)) {
            debugLine(QStringLiteral("ExtractConfigUrlFile() failed!"));
            result = fetch_t::ParseFailed;
        } else if (!settings.GetWebUpdatePackage(before, added) || !added) {
            result = fetch_t::NoDescription;
        } else {
            *downloaded = *added;
        }
    });
    return held ? result : fetch_t::Gone;
}

// candidate newer than base: a number above base, never ALWAYS or NEVER.
bool isNewer(const QString& base, const QString& candidate)
{
    return Version::compareSpecial(base, candidate, QString(), QString()) > 0;
}

// "Setup.exe" becomes "SetupALL.exe"; "SetupALL.exe" and a name without a dot stay as they are.
QString withAll(const QString& text)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || text.left(dot).endsWith(QLatin1String("ALL")))
        return text;
    return text.left(dot) + QStringLiteral("ALL") + text.mid(dot);
}

// With the suffix "_de_DE", "Setup.exe" becomes "Setup_de_DE.exe"; text without a dot is returned
// unchanged.
QString withSuffix(const QString& text, const QString& suffix)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.left(dot) + suffix + text.mid(dot);
}

// In bytes; compared with the announced content length of the language-specific installer.
constexpr DWORD kSmallestLanguageInstaller = 2000000;

// Records the installer item when the installer configuration offers a
// newer main package; true when it did.
bool checkInstaller(webUpdateContext_t& context, const QString& address)
{
    pkgInfo_t downloaded;
    // Any result other than Ok, Gone included, means no installer item is recorded.
    if (fetchConfiguration(context, address, &downloaded) != fetch_t::Ok)
        return false;
    QString localVersion;
    bool hasMain = false;
    context.withSettings([&](CInstallationSettings& settings) {
        pkgInfo_t* local = nullptr;
        // The main package is looked up under the settings lock, and only its version is kept.
        hasMain = settings.GetPackage(unsigned(settings.GetMainPackageIndex()), local) && local;
        if (hasMain)
            localVersion = local->version;
    });
    if (!hasMain)
        return false;
    if (!isNewer(localVersion, downloaded.version))
        return false;
    // useFullUpgrade must itself be ALWAYS or newer than the installed version: with local 2.0 and
    // useFullUpgrade 1.5, a newer installer is still not recorded.
    if (downloaded.useFullUpgrade != QLatin1String("ALWAYS") && !isNewer(localVersion, downloaded.useFullUpgrade))
        return false;
    // The name becomes part of a path in the temp folder.
    if (!PlainName::isPlain(downloaded.packageName)) {
        debugLine(QStringLiteral("%1 Refused installer name: %2").arg(kCheck, downloaded.packageName));
        return false;
    }

    const QString tempFolder = WinFolders::GetTempPath();
    QString name = downloaded.packageName;
    QString url = downloaded.packageUrl;
    if (!context.languageSuffix.isEmpty()) {
        name = withSuffix(name, context.languageSuffix);
        url = withSuffix(url, context.languageSuffix);
        // Only the length of the language installer is needed. If it cannot be opened, the
        // language-specific name and URL are kept; a failed length query leaves 0 and so selects
        // the ALL variant.
        if (HINTERNET file = RemoteFile::open(context.internet, url)) {
            DWORD length = 0;
            RemoteFile::contentLength(file, &length);
            // A small language installer only points to the one for all.
            if (length < kSmallestLanguageInstaller) {
                // withAll starts from the configured names, not the suffixed ones: "Setup.exe"
                // gives "SetupALL.exe".
                name = withAll(downloaded.packageName);
                url = withAll(downloaded.packageUrl);
            }
            InternetCloseHandle(file);
        }
        // The network call may have outlasted the run's settings; in that case no item is
        // recorded.
        if (!context.hasSettings())
            return false;
    } else {
        name = withAll(name);
        url = withAll(url);
    }
    // Creates the target's folder before anything is downloaded into it.
    QDir().mkpath(CoreFiles::localPath(tempFolder));

    // The installer item carries only url and targetPath; updateConfigurationFile skips it, and
    // once it is found _CheckForUpdate does not rewrite the configuration.
    webUpdateItem_t item;
    item.url = url;
    item.targetPath = CoreFiles::withBackslash(tempFolder) + name;
    context.items.append(item);
    return true;
}

// Compares one package with its remote configuration; false when the
// package phase must stop.
bool checkPackage(webUpdateContext_t& context, const pkgInfo_t& local)
{
    pkgInfo_t downloaded;
    // ReadFailed and NoDescription skip only this package; NoConnection, NotOpened, NoLength,
    // ParseFailed and Gone end the package phase.
    switch (fetchConfiguration(context, local.packageConfigUrl, &downloaded)) {
    case fetch_t::Ok:
        break;
    case fetch_t::ReadFailed:
    case fetch_t::NoDescription:
        return true;
    default:
        return false;
    }

    QString base;
    bool related = false;
    QString value;
    // size is an in-out value for MsiGetProductInfo, which is why it is set to 255 again before
    // the second query.
    DWORD size = 255;
    const UINT installed =
        WinMsi::MsiGetProductInfo(downloaded.productCode, QStringLiteral("InstalledProductName"), &value, &size);
    // Only whether it is installed counts: a name longer than the buffer
    // says so too.
    if (installed == ERROR_SUCCESS || installed == ERROR_MORE_DATA) {
        base = local.version;
    } else if (installed == ERROR_UNKNOWN_PRODUCT) {
        QString relatedCode;
        // Index 0 takes only the first related product.
        const UINT found = WinMsi::MsiEnumRelatedProducts(downloaded.upgradeCode, 0, 0, &relatedCode);
        if (found == ERROR_SUCCESS) {
            size = 255;
            if (WinMsi::MsiGetProductInfo(relatedCode, QStringLiteral("VersionString"), &base, &size)
                != ERROR_SUCCESS)
                return true;
            related = true;
        } else if (found == ERROR_NO_MORE_ITEMS) {
            // No related product either, so the comparison uses the local configuration's version.
            base = local.version;
        } else {
            // Any other MSI error skips this package without stopping the phase.
            return true;
        }
    } else {
        return true;
    }
    if (!isNewer(base, downloaded.version))
        return true;
    // It is a patch only when the same product code is installed directly (not through a related
    // product) and the download names a patch version.
    const bool patch =
        !related && downloaded.productCode == local.productCode && !downloaded.patchVersion.isEmpty();
    // A refused name leaves nothing appended, but the phase still goes on.
    CWebUpdateCore::AddPackageUpdate(&context, &local, &downloaded, patch);
    return true;
}

} // namespace

void CWebUpdateCore::_CheckForUpdate(const std::shared_ptr<webUpdateContext_t>& context)
{
    const QString method = QString::fromLatin1(kCheck);
    InstallerTrace::start(method);
    QString enabled;
    QString timeout;
    QString address;
    bool ready = false;
    context->withSettings([&](CInstallationSettings& settings) {
        // packageHandler is read inside the settings call, so ready stays false when the settings
        // are gone.
        ready = context->packageHandler != nullptr;
        settings.GetWebUpdateSettings(enabled, timeout, address);
    });
    // Without a handle or settings, the previous item count is reported as success and the list is
    // left as it was.
    if (!context->internet || !ready) {
        const int count = context->items.size();
        withOwner(context, [count](CWebUpdateCore* core) { emit core->checkUpdateFinished(count, true); });
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    // From here on the list holds only this check's findings.
    context->items.clear();

    bool found = false;
    bool ok = true;
    // Any value other than "1" disables the check; the signal then reports 0 items with ok true.
    if (enabled != QLatin1String("1")) {
        debugLine(QStringLiteral("Web Update disabled in settings -> sending check finished with 0"));
    } else {
        if (!address.isEmpty()) {
            try {
                // An exception in the installer check is traced, and the package phase still runs
                // because found stays false.
                found = checkInstaller(*context, address);
            } catch (...) {
                debugLine(QStringLiteral("%1 Exception catched during internet access!").arg(kCheck));
            }
        }
        // Each package is copied out of the settings: they may be gone
        // after the next network call.
        pkgInfo_t local;
        // Returns false past the last package or when the settings are gone; local is copied under
        // the lock and reset when no package comes back.
        const auto nextPackage = [&context, &local](unsigned index) {
            bool more = false;
            context->withSettings([&](CInstallationSettings& settings) {
                pkgInfo_t* package = nullptr;
                more = settings.GetPackage(index, package);
                local = package ? *package : pkgInfo_t();
            });
            return more;
        };
        // Stops after a newer installer was found, after a package check asked to stop, or when
        // the packages run out.
        for (unsigned i = 0; !found && ok && nextPackage(i); ++i) {
            // Packages without a configuration URL are not checked.
            if (local.packageConfigUrl.isEmpty())
                continue;
            try {
                // The hasSettings test stops the loop once the run has released its settings.
                ok = checkPackage(*context, local) && context->hasSettings();
            } catch (...) {
                debugLine(QStringLiteral("%1 Exception catched during internet access!").arg(kCheck));
                ok = false;
            }
        }
    }

    const int count = context->items.size();
    // The configuration is rewritten only for package updates from a package phase that did not
    // stop, and never when an installer item was found.
    if (count > 0 && !found && ok)
        updateConfigurationFile(*context);
    // ok is false after an exception or a stopping package check; count includes the transform
    // items.
    withOwner(context, [count, ok](CWebUpdateCore* core) { emit core->checkUpdateFinished(count, ok); });
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CWebUpdateCore::AddPackageUpdate(webUpdateContext_t* context, const pkgInfo_t* localPackage,
                                      const pkgInfo_t* downloadedPackage, bool patch)
{
    if (!context || !localPackage || !downloadedPackage)
        return false;
    // Both become parts of a path in the package cache.
    if (!PlainName::isPlain(downloadedPackage->packageDirectory)
        || !PlainName::isPlain(downloadedPackage->packageName)) {
        debugLine(QStringLiteral("CWebUpdateCore::AddPackageUpdate() Refused package: %1\\%2")
                      .arg(downloadedPackage->packageDirectory, downloadedPackage->packageName));
        return false;
    }
    webUpdateItem_t item;
    item.upgradeCode = downloadedPackage->upgradeCode;
    item.productCode = downloadedPackage->productCode;
    // The local package's number selects the [PKG<n>] section that updateConfigurationFile
    // rewrites.
    item.packageNumber = localPackage->number;
    item.url = downloadedPackage->packageUrl;
    item.packageDirectory = downloadedPackage->packageDirectory;
    item.fileName = downloadedPackage->packageName;
    item.transformsRequired = downloadedPackage->transformsRequired;
    item.patch = patch;
    item.packageItem = true;
    context->items.append(item);

    // The transform sits beside the package: its URL is the package URL up to the last slash plus
    // "<languageId>.mst", so languageId 1031 and ".../pkg/App.msi" give ".../pkg/1031.mst".
    const int slash = downloadedPackage->packageUrl.lastIndexOf(QLatin1Char('/'));
    // No transform is added when the language id is 0 or the URL has no slash; the package item
    // stays appended either way.
    if (downloadedPackage->transformsRequired && context->languageId > 0 && slash >= 0) {
        webUpdateItem_t transform;
        transform.fileName = QString::number(context->languageId) + QStringLiteral(".mst");
        transform.url = downloadedPackage->packageUrl.left(slash + 1) + transform.fileName;
        transform.packageDirectory = downloadedPackage->packageDirectory;
        // The transform item has no product code or package number and shares the package's
        // directory.
        context->items.append(transform);
    }
    return true;
}
