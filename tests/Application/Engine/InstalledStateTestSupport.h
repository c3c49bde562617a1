#pragma once
// Settings from configuration texts and products recorded as installed,
// for the tests of the package handler's state queries and checks.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/Utf16Text.h"

#include <memory>

// Braced GUIDs in upper case that tests tell apart by a short name; they
// sort as the names do.
inline QString guid(const char* name)
{
    const QByteArray hex = QByteArray(name).toHex().rightJustified(12, '0').right(12);
    return QStringLiteral("{ABCDEF00-0000-0000-0000-%1}").arg(QString::fromLatin1(hex).toUpper());
}

// "\n" becomes CR LF, as in the configuration files.
inline std::unique_ptr<CInstallationSettings> settingsFromText(const QString& text)
{
    auto settings = std::make_unique<CInstallationSettings>();
    QString windowsText = text;
    windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    CUtf16LineBuffer reader(utf16WithByteOrderMark(windowsText));
    settings->LoadConfiguration(reader);
    return settings;
}

inline pkgInfo_t* packageNamed(CInstallationSettings& settings, const QString& name)
{
    pkgInfo_t* package = nullptr;
    EXPECT_TRUE(settings.FindPackage(name, package)) << name.toStdString();
    return package;
}

class InstalledStateTest : public MachineRootTest
{
protected:
    void install(const QString& productCode, const QString& upgradeCode, const QString& version,
                 const QString& name = QStringLiteral("Installed product"))
    {
        ASSERT_TRUE(
            MsiTestControl::addInstalledProduct(installedProductRecord(productCode, upgradeCode, version, name)));
    }
    void uninstallAll()
    {
        for (const msiProduct_t& product : MsiTestControl::installedProducts())
            MsiTestControl::removeInstalledProduct(product.productCode);
    }

    CInstallationPackageHandler m_handler{nullptr, false};
};
