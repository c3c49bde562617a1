// The add-on configurations of a run: each add-on package carries its own
// "Configuration.icf" beside its files, read at init and kept in the
// add-on's own product cache folder.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Shared/InstallerTrace.h"

void CInstallationController::updateAddonInstallations(CInstallationSettings* mainSettings)
{
    const QString method = QStringLiteral("CInstallationController::updateAddonInstallations()");
    InstallerTrace::start(method);
    if (!mainSettings) {
        InstallerTrace::write(method + QStringLiteral(" exitinf, pMainSettings == NULL!"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    const QString root = GetUnpackRoot();
    for (unsigned i = 0; i < mainSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        if (!mainSettings->GetPackage(i, package) || !package || package->installationId.isEmpty())
            continue;
        // Both become folder names, one of them in the cache.
        if (!CachePath::IsValidInstallationId(package->installationId) ||
            !CachePath::IsPlainName(package->packageDirectory)) {
            InstallerTrace::detail(method + QStringLiteral(" invalid add-on id %1 or folder %2, skipped"),
                                   package->installationId, package->packageDirectory);
            continue;
        }
        const QString target =
            root.isEmpty() ? QString()
                           : CachePath::cleanFolder(root + QLatin1String(CachePath::kProductCacheFolder) +
                                                    package->installationId + QStringLiteral("/Installer/"));
        const QString packageFolder = QStringLiteral("Packages/") + package->packageDirectory;
        const QString source =
            CachePath::cleanFolder(m_mmcPath.isEmpty() ? packageFolder : m_mmcPath + QLatin1Char('/') + packageFolder);
        InstallerTrace::detail(method + QStringLiteral(" copying config file from %1 to %2"), source, target);
        CUtf16LineBuffer reader;
        m_pUnpacker->UnpackConfigurationFile(QStringLiteral("Configuration.icf"), source, &reader, target, false);
        if (reader.data().isEmpty()) {
            InstallerTrace::write(method + QStringLiteral(" invalid config file path!"));
            continue;
        }
        auto* addon = new CInstallationSettings();
        addon->LoadConfiguration(reader);
        // The main settings own the add-on from here on, also when they
        // do not keep it.
        mainSettings->AddAddonSettings(int(i), addon);
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}
