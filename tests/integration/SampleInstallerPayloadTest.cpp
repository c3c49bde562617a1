#include "tests/integration/SampleInstallerTest.h"

#include "Platform/MsiPackageReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace {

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
    EXPECT_TRUE(readFile(folder + QStringLiteral("/Installer.exe")) == image);
}

TEST_F(SampleInstallerTest, FirstRunFindsItsResourcesInThePayload)
{
    ASSERT_TRUE(openPayload());
    ASSERT_EQ(7u, m_settings.GetNumberOfLanguages());

    // What the first run asks for: translation and licence text of each
    // configured language, the configuration and the service programs.
    QStringList files;
    for (const QString& code : languageCodes()) {
        files << QStringLiteral("Installer/Language/installer_2_5_") + code + QStringLiteral(".qm")
              << QStringLiteral("Installer/Eula/") + m_settings.GetEulaFilePrefix() + code
                     + m_settings.GetEulaFileFormat();
    }
    for (const char* program : {"Configuration.icf", "InstallerService.exe", "InstallerServiceExec.exe", "IsPinned.exe"})
        files << QStringLiteral("Installer/") + QLatin1String(program);

    EXPECT_EQ(0, m_unpacker->UnpackResources(files));
    for (const QString& file : qAsConst(files))
        EXPECT_TRUE(isWrittenFile(productCache() + file)) << qPrintable(file);

    EXPECT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("Teasers"), QString()));
    EXPECT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("CommonCustomActions"), QString()));
    EXPECT_TRUE(isWrittenFile(productCache() + QStringLiteral("Installer/Teasers/Teasers.icf")));
}

TEST_F(SampleInstallerTest, EveryConfiguredLanguageHasItsTranslation)
{
    ASSERT_TRUE(openPayload());
    const QMap<int, QString> german = {
        {1033, QStringLiteral("German")},    {1031, QStringLiteral("Deutsch")},
        {1036, QStringLiteral("Allemand")},  {1040, QStringLiteral("Tedesco")},
        {1034, QStringLiteral("Alemán")},    {1025, QStringLiteral("الألمانية")},
        {1037, QStringLiteral("גרמנית")},
    };
    QStringList files;
    for (const QString& code : languageCodes())
        files << QStringLiteral("Installer/Language/installer_2_5_") + code + QStringLiteral(".qm");
    ASSERT_EQ(0, m_unpacker->UnpackResources(files));

    unsigned index = 0;
    int language = 0;
    while (m_settings.GetNextLanguage(index, language)) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(german.contains(language)) << "no expectation for this language";
        QTranslator translator;
        ASSERT_TRUE(translator.load(productCache() + files.at(static_cast<int>(index) - 1)));
        EXPECT_EQ(german.value(language), translator.translate("CInstallerUtils", "German"));
        EXPECT_FALSE(translator.translate("CInstallationController", "Brelt Dorod").isEmpty());
    }
}

TEST_F(SampleInstallerTest, PackagesMatchTheirWindowsInstallerDatabases)
{
    ASSERT_TRUE(openPayload());
    const QList<configSegment_t> packages = segments(SEGMENT_PKG);
    ASSERT_EQ(7, packages.size());
    int x64 = 0;
    for (const configSegment_t& package : packages) {
        SCOPED_TRACE(package.number);
        const QString name = package.value(QStringLiteral("PACKAGENAME"));
        const QString msi = unpackPackage(package) + QStringLiteral("Setup/") + name;
        msiPackage_t database;
        ASSERT_EQ(MsiPackageReader::ReadOk, MsiPackageReader::read(msi, &database)) << qPrintable(msi);
        EXPECT_EQ(package.value(QStringLiteral("PRODUCTCODE")), database.property(QStringLiteral("ProductCode")));
        EXPECT_EQ(package.value(QStringLiteral("UPGRADECODE")), database.property(QStringLiteral("UpgradeCode")));
        EXPECT_EQ(package.value(QStringLiteral("VERSION")), database.property(QStringLiteral("ProductVersion")));
        const bool only64 = package.value(QStringLiteral("PLATFORM")) == QLatin1String("64");
        EXPECT_EQ(only64, database.summaryTemplate.startsWith(QLatin1String("x64;"))) << qPrintable(name);
        x64 += only64 ? 1 : 0;

        // Per-language texts of the package: UTF-16LE, as the reader takes them.
        const QString prefix = package.value(QStringLiteral("LANGFILEPREFIX"));
        // An empty list would read as language 0.
        QList<int> languages;
        if (package.values.contains(QStringLiteral("PKGLANGUAGES")))
            CInstallationSettings::ParseNumberList(package.value(QStringLiteral("PKGLANGUAGES")), languages, QString());
        for (int language : qAsConst(languages)) {
            const QString text = packageCache(package.value(QStringLiteral("PRODUCTCODE"))) + QStringLiteral("Language/")
                                 + prefix + QString::number(language) + QStringLiteral(".txt");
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
    QMap<QString, QString> folders = {
        {QStringLiteral("Teasers"), QStringLiteral("Installer/Teasers/")},
        {QStringLiteral("CommonCustomActions"), QStringLiteral("Installer/CommonCustomActions/")},
    };
    for (const configSegment_t& package : segments(SEGMENT_PKG)) {
        const QString folder = package.value(QStringLiteral("PACKAGEDIRECTORY"));
        folders.insert(folder, QStringLiteral("Packages/") + folder + QLatin1Char('/'));
    }
    const QStringList entries = payloadEntries();
    ASSERT_FALSE(entries.isEmpty());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        int inside = 0;
        for (const QString& entry : entries) {
            if (!entry.contains(it.key()))
                continue;
            EXPECT_TRUE(entry.startsWith(it.value())) << qPrintable(entry) << " holds " << qPrintable(it.key());
            ++inside;
        }
        EXPECT_GT(inside, 0) << qPrintable(it.value()) << " is empty";
    }
}

TEST_F(SampleInstallerTest, CustomActionProgramsLieWhereTheEngineRunsThem)
{
    ASSERT_TRUE(openPayload());
    // AFFECTEDPKG names a position in the ordered package list: packages
    // numbered from 1 without gaps, the add-ons last, keep it the number.
    const QList<configSegment_t> packages = segments(SEGMENT_PKG);
    QList<int> addons;
    CInstallationSettings::ParseNumberList(generalValue(QStringLiteral("ADDONPACKAGES")), addons,
                                           QStringLiteral("PKG"));
    for (int i = 0; i < packages.size(); ++i) {
        EXPECT_EQ(i + 1, packages.at(i).number);
        EXPECT_EQ(addons.contains(i + 1), i >= packages.size() - addons.size()) << "PKG" << i + 1;
    }
    ASSERT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("CommonCustomActions"), QString()));

    const QList<configSegment_t> actions = segments(SEGMENT_CUSTOMACTION);
    ASSERT_EQ(4, actions.size());
    for (const configSegment_t& action : actions) {
        const QString program = action.value(QStringLiteral("FILENAME"));
        SCOPED_TRACE(qPrintable(program));
        const QString execute = action.value(QStringLiteral("EXECUTE")).toUpper();
        EXPECT_TRUE(execute.contains(QLatin1String("BEFORE")) || execute.contains(QLatin1String("AFTER")));
        const QString affected = action.value(QStringLiteral("AFFECTEDPKG"));
        QString folder = productCache() + QStringLiteral("Installer/CommonCustomActions/");
        if (!affected.isEmpty()) {
            const configSegment_t package = this->package(QString(affected).remove(QStringLiteral("PKG")).toInt());
            ASSERT_FALSE(package.values.isEmpty()) << qPrintable(affected);
            folder = unpackPackage(package) + QStringLiteral("CustomActions/");
        }
        EXPECT_TRUE(isWrittenFile(folder + program)) << qPrintable(folder + program);
    }
}

TEST_F(SampleInstallerTest, AutostartsNameComponentsOfTheirProducts)
{
    ASSERT_TRUE(openPayload());
    ASSERT_EQ(2u, m_settings.GetNumberOfAutostarts());
    for (unsigned i = 0; i < m_settings.GetNumberOfAutostarts(); ++i) {
        autostartInfo_t autostart;
        ASSERT_TRUE(m_settings.GetAutostart(i, autostart));
        configSegment_t owner;
        for (const configSegment_t& package : segments(SEGMENT_PKG)) {
            if (package.value(QStringLiteral("PRODUCTCODE")) == autostart.productCode)
                owner = package;
        }
        ASSERT_FALSE(owner.values.isEmpty()) << qPrintable(autostart.productCode);
        msiPackage_t database;
        ASSERT_EQ(MsiPackageReader::ReadOk,
                  MsiPackageReader::read(unpackPackage(owner) + QStringLiteral("Setup/")
                                             + owner.value(QStringLiteral("PACKAGENAME")),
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
    for (const configSegment_t& offered : segments(SEGMENT_PKG)) {
        const QString id = offered.value(QStringLiteral("INSTALLATIONID"));
        if (id.isEmpty())
            continue;
        ++addons;
        SCOPED_TRACE(qPrintable(id));
        const QString folder = offered.value(QStringLiteral("PACKAGEDIRECTORY"));
        CUtf16LineBuffer buffer;
        ASSERT_TRUE(readConfiguration(QStringLiteral("Packages\\") + folder + QLatin1Char('\\'), buffer,
                                      cacheRoot() + QStringLiteral("ProductCache/") + id + QStringLiteral("/Installer/")));
        CInstallationSettings addon;
        EXPECT_TRUE(addon.LoadConfiguration(buffer));
        EXPECT_EQ(id, addon.GetInstallationId());
        EXPECT_TRUE(isWrittenFile(cacheRoot() + QStringLiteral("ProductCache/") + id
                                  + QStringLiteral("/Installer/Configuration.icf")));

        // Its main package is the package that the main configuration offers.
        const QList<configSegment_t> addonSegments = readSegments(buffer);
        QString mainPackage;
        configSegment_t own;
        for (const configSegment_t& segment : addonSegments) {
            if (segment.type == SEGMENT_GENERAL && segment.values.contains(QStringLiteral("MAINPACKAGE")))
                mainPackage = segment.value(QStringLiteral("MAINPACKAGE"));
            if (segment.type == SEGMENT_PKG && QStringLiteral("PKG%1").arg(segment.number) == mainPackage)
                own = segment;
        }
        ASSERT_FALSE(own.values.isEmpty()) << "no main package";
        for (const char* key : {"PACKAGENAME", "PACKAGEDIRECTORY", "VERSION", "PRODUCTCODE", "UPGRADECODE"})
            EXPECT_EQ(offered.value(QLatin1String(key)), own.value(QLatin1String(key))) << key;

        // Its languages are languages of the main configuration.
        EXPECT_TRUE(addon.IsLanguageSupported(addon.GetDefaultLanguage()));
        unsigned index = 0;
        int language = 0;
        while (addon.GetNextLanguage(index, language))
            EXPECT_TRUE(m_settings.IsLanguageSupported(language)) << language;

        // Its custom actions run from its package's folder in the cache.
        const QString actions = unpackPackage(own) + QStringLiteral("CustomActions/");
        for (const configSegment_t& segment : addonSegments) {
            if (segment.type == SEGMENT_CUSTOMACTION) {
                EXPECT_TRUE(isWrittenFile(actions + segment.value(QStringLiteral("FILENAME"))));
            }
        }
    }
    EXPECT_EQ(1, addons);
}
