/*
 * Checks that what the sample installer's payload carries lies where the engine looks for it and
 * agrees with the configuration: the program image before the payload, first-run resources,
 * translations, each package's Windows Installer database, folder names, custom-action programs,
 * autostart components and the add-on's own configuration. Every test opens the payload first,
 * then unpacks through m_unpacker or unpackPackage into the cache and checks the files written
 * there. Package records from packageRecords are compared with what MsiPackageReader reads from
 * the unpacked databases.
 */
#include "tests/integration/SampleInstallerTest.h"

#include "Platform/MsiPackageReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTranslator>

namespace {

// A directory or a zero-byte file does not count as written.
bool isWrittenFile(const QString& path)
{
    return QFileInfo(path).isFile() && QFileInfo(path).size() > 0;
}

} // namespace

TEST_F(SampleInstallerTest, ImageInFrontOfThePayloadIsTheConfiguredProgram)
{
    ASSERT_TRUE(openPayload());
    const QString folder = workPath(QStringLiteral("copy"));
    QDir().mkpath(folder);
    m_unpacker->CopyInstaller(folder, true);
    const QByteArray image = readFile(sampleImage());
    ASSERT_FALSE(image.isEmpty());
    // The image as it was signed on its own: the image and its trailer.
    const QByteArray bare = readFile(folder + QStringLiteral("/Installer.exe"));
    // The copy must begin with the whole image and be strictly longer, so something follows the
    // image.
    EXPECT_TRUE(bare.startsWith(image));
    EXPECT_GT(bare.size(), image.size());
}

TEST_F(SampleInstallerTest, FirstRunFindsItsResourcesInThePayload)
{
    ASSERT_TRUE(openPayload());
    ASSERT_EQ(7u, m_settings.GetNumberOfLanguages());

    // What the first run asks for: translation and licence text of each
    // configured language, the configuration and the service programs.
    QStringList files;
    // Two files per language: its translation and its licence text, named prefix + code + format,
    // such as Installer/Eula/Eula_<code>.htm with the prefix and format the configuration test
    // expects.
    for (const QString& code : languageCodes()) {
        files << QStringLiteral("Installer/Language/installer_2_5_") + code + QStringLiteral(".qm")
              << QStringLiteral("Installer/Eula/") + m_settings.GetEulaFilePrefix() + code
                     + m_settings.GetEulaFileFormat();
    }
    for (const char* program : {"Configuration.icf", "InstallerService.exe", "InstallerServiceExec.exe", "IsPinned.exe"})
        files << QStringLiteral("Installer/") + QLatin1String(program);

    // One call unpacks the whole list; each file is then checked on its own, so a failure names
    // the missing one.
    EXPECT_EQ(0, m_unpacker->UnpackResources(files));
    for (const QString& file : qAsConst(files))
        EXPECT_TRUE(isWrittenFile(productCache() + file)) << qPrintable(file);

    // Both folders are unpacked by name; the teaser configuration is the one file checked from
    // them here.
    EXPECT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("CommonCustomActions"), QString()));
    EXPECT_TRUE(isWrittenFile(productCache() + QStringLiteral("Installer/Teasers/Teasers.icf")));
}

TEST_F(SampleInstallerTest, EveryConfiguredLanguageHasItsTranslation)
{
    ASSERT_TRUE(openPayload());
    // Each language's expected translation of the source text German; a language missing from this
    // map fails with the message below.
    const QMap<int, QString> german = {
        {1033, QStringLiteral("German")},    {1031, QStringLiteral("Deutsch")},
        {1036, QStringLiteral("Allemand")},  {1040, QStringLiteral("Tedesco")},
        {1034, QStringLiteral("Alemán")},    {1025, QStringLiteral("الألمانية")},
        {1037, QStringLiteral("גרמנית")},
    };
    QStringList files;
    // Built in languageCodes order, which the read below expects to match the order
    // GetNextLanguage returns.
    for (const QString& code : languageCodes())
        files << QStringLiteral("Installer/Language/installer_2_5_") + code + QStringLiteral(".qm");
    ASSERT_EQ(0, m_unpacker->UnpackResources(files));

    unsigned index = 0;
    int language = 0;
    while (m_settings.GetNextLanguage(index, language)) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(german.contains(language)) << "no expectation for this language";
        QTranslator translator;
        // files.at(index - 1) relies on GetNextLanguage leaving index one past the language it
        // returned: the first call returns the first language with index 1, so files.at(0) is
        // read.
        ASSERT_TRUE(translator.load(productCache() + files.at(static_cast<int>(index) - 1)));
        EXPECT_EQ(german.value(language), translator.translate("CInstallerUtils", "German"));
        // Only presence is checked for this text, not its wording.
        EXPECT_FALSE(translator.translate("CInstallationController", "Brelt Dorod").isEmpty());
    }
}

TEST_F(SampleInstallerTest, PackagesMatchTheirWindowsInstallerDatabases)
{
    ASSERT_TRUE(openPayload());
    const QList<pkgInfo_t*> packages = packageRecords(m_settings);
    ASSERT_EQ(7, packages.size());
    // Counts the 64-bit packages; exactly two are expected.
    int x64 = 0;
    for (const pkgInfo_t* package : packages) {
        SCOPED_TRACE(package->number);
        // Each database lies in the Setup folder of the package's unpacked folder, under the name
        // the configuration gives.
        const QString msi = unpackPackage(*package) + QStringLiteral("Setup/") + package->packageName;
        msiPackage_t database;
        ASSERT_EQ(MsiPackageReader::ReadOk, MsiPackageReader::read(msi, &database)) << qPrintable(msi);
        EXPECT_EQ(package->productCode, database.property(QStringLiteral("ProductCode")));
        EXPECT_EQ(package->upgradeCode, database.property(QStringLiteral("UpgradeCode")));
        EXPECT_EQ(package->version, database.property(QStringLiteral("ProductVersion")));
        const bool only64 = package->platform == PLATFORM_64BIT;
        // Checked both ways: a 64-bit record needs an x64 template, and any other platform must
        // not have one.
        EXPECT_EQ(only64, database.summaryTemplate.startsWith(QLatin1String("x64;"))) << qPrintable(package->packageName);
        x64 += only64 ? 1 : 0;

        // Per-language texts of the package: UTF-16LE, as the reader takes them.
        for (int language : package->pkgLanguages) {
            // One text per configured language, named prefix + language number + .txt in the
            // Language folder of the package's cache.
            const QString text = packageCache(package->productCode) + QStringLiteral("Language/")
                                 + package->langFilePrefix + QString::number(language) + QStringLiteral(".txt");
            EXPECT_TRUE(readFile(text).startsWith("\xFF\xFE")) << qPrintable(text);
        }
    }
    EXPECT_EQ(2, x64);
}

TEST_F(SampleInstallerTest, PackageFoldersAreFoundOnlyWhereTheyLie)
{
    // The unpacker takes every payload file whose path holds the folder's
    // name, so no name may occur outside its own folder.
    ASSERT_TRUE(openPayload());
    // Folder name to the path prefix its entries must have; package directories are added to the
    // two fixed folders, and packages that share a directory collapse into one key.
    QMap<QString, QString> folders = {
        {QStringLiteral("Teasers"), QStringLiteral("Installer/Teasers/")},
        {QStringLiteral("CommonCustomActions"), QStringLiteral("Installer/CommonCustomActions/")},
    };
    for (const pkgInfo_t* package : packageRecords(m_settings)) {
        const QString folder = package->packageDirectory;
        folders.insert(folder, QStringLiteral("Packages/") + folder + QLatin1Char('/'));
    }
    const QStringList entries = payloadEntries();
    ASSERT_FALSE(entries.isEmpty());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        int inside = 0;
        for (const QString& entry : entries) {
            // The name is matched anywhere in the entry's path, so a name that also occurs under
            // another folder makes that entry fail the prefix check.
            if (!entry.contains(it.key()))
                continue;
            EXPECT_TRUE(entry.startsWith(it.value())) << qPrintable(entry) << " holds " << qPrintable(it.key());
            ++inside;
        }
        // Each folder must also hold at least one entry.
        EXPECT_GT(inside, 0) << qPrintable(it.value()) << " is empty";
    }
}

TEST_F(SampleInstallerTest, CustomActionProgramsLieWhereTheEngineRunsThem)
{
    ASSERT_TRUE(openPayload());
    // AFFECTEDPKG names a position in the ordered package list: packages
    // numbered from 1 without gaps, the add-ons last, keep it the number.
    const QList<pkgInfo_t*> packages = packageRecords(m_settings);
    // Numbers must run 1, 2, 3 and so on, and the add-ons fill the last positions: with 7 packages
    // and 1 add-on only i = 6 is an add-on, as 6 >= 7 - 1.
    for (int i = 0; i < packages.size(); ++i) {
        EXPECT_EQ(i + 1, packages.at(i)->number);
        EXPECT_EQ(packages.at(i)->type == PKG_TYPE_ADDON, i >= packages.size() - m_settings.GetNumberOfAddonPackages())
            << "PKG" << i + 1;
    }
    ASSERT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("CommonCustomActions"), QString()));

    // Each action once, however many phases it runs in.
    QMap<QString, customActionInfo_t> actions;
    // The key fileName@affectedPackage keeps an action listed in several phases once; four
    // distinct actions are expected.
    for (const customActionInfo_t& action : customActionRecords(m_settings))
        actions.insert(action.fileName + QLatin1Char('@') + action.affectedPackage, action);
    ASSERT_EQ(4, actions.size());
    for (const customActionInfo_t& action : qAsConst(actions)) {
        SCOPED_TRACE(qPrintable(action.fileName));
        // An action naming no package runs from the common folder; one that names a package runs
        // from that package's CustomActions folder.
        QString folder = productCache() + QStringLiteral("Installer/CommonCustomActions/");
        if (!action.affectedPackage.isEmpty()) {
            pkgInfo_t* package = nullptr;
            // For example PKG3 loses its prefix, becomes 3, and GetPackage(2) fetches the third
            // record.
            const unsigned position = QString(action.affectedPackage).remove(QStringLiteral("PKG")).toUInt();
            ASSERT_TRUE(m_settings.GetPackage(position - 1, package)) << qPrintable(action.affectedPackage);
            folder = unpackPackage(*package) + QStringLiteral("CustomActions/");
        }
        EXPECT_TRUE(isWrittenFile(folder + action.fileName)) << qPrintable(folder + action.fileName);
    }
}

TEST_F(SampleInstallerTest, CustomActionsOfTheDefaultMachine)
{
    ASSERT_TRUE(openPayload());
    // Windows 7, 64-bit: the 32-bit driver setup goes, the 64-bit one stays
    // with the product code of the package it serves.
    m_settings.RemoveCAsNotForThisOS(TARGET_OS_WIN7, true);
    // Takes one of the const phase getters and calls it with 0, 1, 2 and so on until it returns
    // false, listing fileName and affectedProductCode; an action with no product code leaves a
    // trailing space, as in closeDorod.
    const auto names = [this](bool (CInstallationSettings::*copy)(unsigned, customActionInfo_t&) const) {
        QStringList list;
        customActionInfo_t action;
        for (unsigned i = 0; (m_settings.*copy)(i, action); ++i)
            list << action.fileName + QLatin1Char(' ') + action.affectedProductCode;
        return list;
    };
    const QString closeDorod = QStringLiteral("CloseDorod.exe ");
    pkgInfo_t* driver = nullptr;
    ASSERT_TRUE(m_settings.FindPackage(QStringLiteral("BreltCableDriver_x64.msi"), driver));
    // The 64-bit driver setup carries the product code of the package that FindPackage finds by
    // its file name.
    const QString driverSetup = QStringLiteral("CableDriverSetup.exe ") + driver->productCode;
    // Each of the six phases keeps exactly one action after the removal.
    EXPECT_EQ(QStringList{closeDorod}, names(&CInstallationSettings::GetBeforeInstallCA));
    EXPECT_EQ(QStringList{driverSetup}, names(&CInstallationSettings::GetAfterInstallCA));
    EXPECT_EQ(QStringList{closeDorod}, names(&CInstallationSettings::GetBeforeRepairCA));
    EXPECT_EQ(QStringList{driverSetup}, names(&CInstallationSettings::GetAfterRepairCA));
    EXPECT_EQ(QStringList{closeDorod}, names(&CInstallationSettings::GetBeforeUninstallCA));
    EXPECT_EQ(QStringList{QStringLiteral("CleanupDorod.exe ")}, names(&CInstallationSettings::GetAfterUninstallCA));

    customActionInfo_t cleanup;
    // The one cleanup action's settings, read straight from the after-uninstall phase.
    ASSERT_TRUE(m_settings.GetAfterUninstallCA(0, cleanup));
    EXPECT_TRUE(cleanup.ignoreInRebootCase);
    EXPECT_EQ(10, cleanup.estimatedDuration);
    EXPECT_EQ(QStringLiteral("/profiles /keepbackups"), cleanup.commandLine);
}

TEST_F(SampleInstallerTest, AutostartsNameComponentsOfTheirProducts)
{
    ASSERT_TRUE(openPayload());
    ASSERT_EQ(2u, m_settings.GetNumberOfAutostarts());
    for (unsigned i = 0; i < m_settings.GetNumberOfAutostarts(); ++i) {
        autostartInfo_t autostart;
        ASSERT_TRUE(m_settings.GetAutostart(i, autostart));
        pkgInfo_t* owner = nullptr;
        // The autostart's product code must belong to a payload package, and that package's
        // database must list a component whose ID is the autostart's component code.
        ASSERT_TRUE(m_settings.FindPackage(autostart.productCode, owner)) << qPrintable(autostart.productCode);
        msiPackage_t database;
        ASSERT_EQ(MsiPackageReader::ReadOk,
                  MsiPackageReader::read(unpackPackage(*owner) + QStringLiteral("Setup/") + owner->packageName,
                                         &database));
        bool found = false;
        for (const msiPackageComponent_t& component : qAsConst(database.components))
            found = found || component.componentId == autostart.componentCode;
        EXPECT_TRUE(found) << qPrintable(autostart.componentCode);
    }
}

TEST_F(SampleInstallerTest, AddonConfigurationDescribesItsPackage)
{
    ASSERT_TRUE(openPayload());
    int addons = 0;
    // Only records with an installationId are add-ons; every other package is skipped.
    for (const pkgInfo_t* offered : packageRecords(m_settings)) {
        const QString id = offered->installationId;
        if (id.isEmpty())
            continue;
        ++addons;
        SCOPED_TRACE(qPrintable(id));
        CUtf16LineBuffer buffer;
        // The add-on's configuration is read from its package directory in the payload, with
        // backslash separators, and is written into ProductCache/<id>/Installer/ under the cache
        // root.
        ASSERT_TRUE(readConfiguration(QStringLiteral("Packages\\") + offered->packageDirectory + QLatin1Char('\\'),
                                      buffer,
                                      cacheRoot() + QStringLiteral("ProductCache/") + id + QStringLiteral("/Installer/")));
        // A separate settings object, so m_settings keeps the main configuration for the
        // comparisons below.
        CInstallationSettings addon;
        EXPECT_TRUE(addon.LoadConfiguration(buffer));
        EXPECT_EQ(id, addon.GetInstallationId());
        EXPECT_TRUE(isWrittenFile(cacheRoot() + QStringLiteral("ProductCache/") + id
                                  + QStringLiteral("/Installer/Configuration.icf")));

        // Its main package is the package that the main configuration offers.
        pkgInfo_t* own = nullptr;
        ASSERT_TRUE(addon.GetPackage(static_cast<unsigned>(addon.GetMainPackageIndex()), own));
        ASSERT_EQ(PKG_TYPE_MAIN, own->type) << "no main package";
        EXPECT_EQ(offered->packageName, own->packageName);
        EXPECT_EQ(offered->packageDirectory, own->packageDirectory);
        EXPECT_EQ(offered->version, own->version);
        EXPECT_EQ(offered->productCode, own->productCode);
        EXPECT_EQ(offered->upgradeCode, own->upgradeCode);
        EXPECT_EQ(offered->productCode, addon.GetMainProductCode());

        // Its languages are languages of the main configuration.
        EXPECT_TRUE(addon.IsLanguageSupported(addon.GetDefaultLanguage()));
        unsigned index = 0;
        int language = 0;
        // No add-on language may fall outside the main configuration's languages.
        while (addon.GetNextLanguage(index, language))
            EXPECT_TRUE(m_settings.IsLanguageSupported(language)) << language;

        // Its custom actions run from its package's folder in the cache.
        const QString actions = unpackPackage(*own) + QStringLiteral("CustomActions/");
        // The add-on must have at least one custom action, and each program must be written in its
        // package's CustomActions folder.
        const QList<customActionInfo_t> addonActions = customActionRecords(addon);
        EXPECT_FALSE(addonActions.isEmpty());
        for (const customActionInfo_t& action : addonActions)
            EXPECT_TRUE(isWrittenFile(actions + action.fileName)) << qPrintable(action.fileName);
    }
    // Exactly one record carries an installationId.
    EXPECT_EQ(1, addons);
}
