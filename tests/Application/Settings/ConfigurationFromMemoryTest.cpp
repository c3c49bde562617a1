/*
 * Tests LoadPkgSettings and LoadTeaserSettings, which parse UTF-16 text handed over as a byte
 * buffer instead of a line reader. Downloaded packages go into a web-update list kept apart from
 * the run's own package list, and the call updates the caller's count. Teasers are appended behind
 * any already present. The helpers turn a test text into CR LF UTF-16 with a mark, then walk the
 * stored records by index until the getter returns false. The tests cover which lines open a
 * record, accumulation over calls, how a downloaded package gets its type, and copying and
 * lifetime of the buffer. They also cover empty input and the dropping of teasers without a
 * picture.
 */
#include "tests/Application/Settings/ConfigurationTestSupport.h"

#include <gtest/gtest.h>

using ConfigurationFromMemoryTest = ConfigurationFileTest;

namespace {

// The UTF-16LE bytes with byte-order mark of a text whose lines end in CR LF.
QByteArray bytesOf(const QString& text)
{
    QString windowsText = text;
    windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return utf16WithByteOrderMark(windowsText);
}

// count is passed by reference and updated by LoadPkgSettings. The byte size is cast to the
// unsigned length parameter.
bool loadPackages(CInstallationSettings& settings, const QString& text, int& count)
{
    const QByteArray bytes = bytesOf(text);
    return settings.LoadPkgSettings(bytes.constData(), static_cast<unsigned>(bytes.size()), count);
}

bool loadTeasers(CInstallationSettings& settings, const QString& text)
{
    const QByteArray bytes = bytesOf(text);
    return settings.LoadTeaserSettings(bytes.constData(), static_cast<unsigned>(bytes.size()));
}

// GetWebUpdatePackage points package at a stored record and returns false past the last index,
// which ends the loop.
QStringList webUpdatePackageNames(const CInstallationSettings& settings)
{
    QStringList names;
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetWebUpdatePackage(i, package); ++i)
        names << package->packageName;
    return names;
}

// Same walk for teasers. GetTeaser copies each record into teaser.
QStringList teaserPictures(const CInstallationSettings& settings)
{
    QStringList pictures;
    teaserInfo_t teaser;
    for (unsigned i = 0; settings.GetTeaser(i, teaser); ++i)
        pictures << teaser.pictureFile;
    return pictures;
}

// Two [PKG] records, each preceded by a comment line. Only the first has a URL and codes, which
// the lookup tests use.
const char kDownloadedPackages[] = "// The release on the web\n"
                                   "[PKG]\n"
                                   "PACKAGENAME=Dorod_2.6.msi\n"
                                   "PACKAGEURL=https://update.example/Dorod_2.6.msi\n"
                                   "VERSION=2.6.0\n"
                                   "USEFULLUPGRADE=ALWAYS\n"
                                   "PRODUCTCODE={99999999-9999-9999-9999-999999999999}\n"
                                   "UPGRADECODE={88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}\n"
                                   "// between the two\n"
                                   "[PKG]\n"
                                   "PACKAGENAME=Player_1.4.msi\n"
                                   "VERSION=1.4.0\n";

} // namespace

TEST_F(ConfigurationFromMemoryTest, DownloadedPackagesJoinTheWebUpdateList)
{
    // count starts at 5, and reading the two records leaves it at 7, so the call adds to the value
    // passed in.
    int count = 5;
    EXPECT_TRUE(loadPackages(m_settings, QString::fromLatin1(kDownloadedPackages), count));
    EXPECT_EQ(7, count);
    EXPECT_EQ(QStringList({QStringLiteral("Dorod_2.6.msi"), QStringLiteral("Player_1.4.msi")}),
              webUpdatePackageNames(m_settings));
    // Downloaded packages never enter the run's own package list.
    EXPECT_EQ(0u, m_settings.GetNumberOfPackages());

    pkgInfo_t* package = nullptr;
    // FindWebUpdatePackage finds a record by its package URL here, and by its product code in a
    // later test.
    ASSERT_TRUE(m_settings.FindWebUpdatePackage(QStringLiteral("https://update.example/Dorod_2.6.msi"), package));
    EXPECT_EQ(QStringLiteral("2.6.0"), package->version);
    EXPECT_EQ(QStringLiteral("ALWAYS"), package->useFullUpgrade);
    // The header [PKG] carries no number, so the record's number is 0.
    EXPECT_EQ(0, package->number);

    // A second download is appended; the list is never emptied first.
    count = 0;
    EXPECT_TRUE(loadPackages(m_settings, QString::fromLatin1(kDownloadedPackages), count));
    EXPECT_EQ(2, count);
    // The two records of each call add up to four, and removing index 0 leaves three.
    EXPECT_EQ(4u, m_settings.GetNumberOfWebUpdatePackages());
    EXPECT_TRUE(m_settings.RemoveWebUpdatePackage(0));
    EXPECT_EQ(3u, m_settings.GetNumberOfWebUpdatePackages());
}

TEST_F(ConfigurationFromMemoryTest, EveryLineThatIsNoCommentStartsAPackage)
{
    // Each case gives the text, the count expected from a start of 0, and the package names in
    // list order. Any non-comment line opens a record, whether it is a header, a loose line or a
    // key line. The opening line's own key is not stored, which is why the lost.msi name comes
    // back empty. Lower-case and spaced headers open records here too.
    const struct {
        const char* text;
        int count;
        QStringList names;
    } cases[] = {
        {"[PKG1]\nPACKAGENAME=a.msi\n", 0, {QStringLiteral("a.msi")}},
        {"[GENERAL]\nPACKAGENAME=a.msi\n[PKG]\nPACKAGENAME=b.msi\n", 1, {QStringLiteral("a.msi"), QStringLiteral("b.msi")}},
        {"loose text\n[PKG]\nPACKAGENAME=b.msi\n", 1, {QString(), QStringLiteral("b.msi")}},
        {"PACKAGENAME=lost.msi\nVERSION=1\n[PKG]\n", 1, {QString(), QString()}},
        {"[pkg]\nPACKAGENAME=a.msi\n", 0, {QStringLiteral("a.msi")}},
        {"[ PKG ]\nPACKAGENAME=a.msi\n", 0, {QStringLiteral("a.msi")}},
        {"// only a comment\n", 0, {}},
        {"", 0, {}},
    };
    for (const auto& entry : cases) {
        CInstallationSettings settings;
        int count = 0;
        EXPECT_TRUE(loadPackages(settings, QString::fromLatin1(entry.text), count)) << entry.text;
        EXPECT_EQ(entry.count, count) << entry.text;
        EXPECT_EQ(entry.names, webUpdatePackageNames(settings)) << entry.text;
    }
}

TEST_F(ConfigurationFromMemoryTest, ADownloadedMainPackageLeavesTheRunsMainProductAlone)
{
    // MAINPACKAGE=PKG1 makes the only package of the run its main package, so the main number
    // becomes 0.
    load(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                        "[PKG1]\nPACKAGENAME=Dorod.msi\nVERSION=2.5.14\n"
                        "PRODUCTCODE={3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}\n"
                        "UPGRADECODE={88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}\n"));
    ASSERT_EQ(0, m_settings.GetMainPackageNumber());

    int count = 0;
    ASSERT_TRUE(loadPackages(m_settings, QString::fromLatin1(kDownloadedPackages), count));
    // The main product code, version and upgrade code still come from the run's package after the
    // download.
    EXPECT_EQ(QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}"), m_settings.GetMainProductCode());
    EXPECT_EQ(QStringLiteral("2.5.14"), m_settings.GetMainPackageVersion());
    EXPECT_EQ(QStringLiteral("{88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}"), m_settings.GetMainUpgradeCode());
    EXPECT_EQ(0, m_settings.GetMainPackageNumber());

    // The run's own list is untouched, and its main package is still found.
    ASSERT_EQ(1u, m_settings.GetNumberOfPackages());
    pkgInfo_t* main = nullptr;
    ASSERT_TRUE(m_settings.GetPackage(static_cast<unsigned>(m_settings.GetMainPackageIndex()), main));
    EXPECT_EQ(QStringLiteral("Dorod.msi"), main->packageName);

    // The downloaded packages are typed by the run's rule: once the run has
    // its main package, a package without a number is a main package too.
    pkgInfo_t* downloaded = nullptr;
    ASSERT_TRUE(m_settings.GetWebUpdatePackage(0, downloaded));
    EXPECT_EQ(PKG_TYPE_MAIN, downloaded->type);
    EXPECT_EQ(QStringLiteral("2.6.0"), downloaded->version);

    // This fresh object has no main package, so a downloaded record without a number is typed
    // PKG_TYPE_OTHER, and no main product code is set.
    CInstallationSettings withoutMain;
    ASSERT_TRUE(loadPackages(withoutMain, QString::fromLatin1(kDownloadedPackages), count));
    ASSERT_TRUE(withoutMain.GetWebUpdatePackage(0, downloaded));
    EXPECT_EQ(PKG_TYPE_OTHER, downloaded->type);
    EXPECT_TRUE(withoutMain.GetMainProductCode().isEmpty());
}

TEST_F(ConfigurationFromMemoryTest, DownloadedRecordsOutliveTheObjectThatReadThem)
{
    int count = 0;
    ASSERT_TRUE(loadPackages(m_settings, QString::fromLatin1(kDownloadedPackages), count));
    // The records were parsed by a settings object of their own, which is
    // gone now: reading them must not touch freed memory.
    pkgInfo_t* package = nullptr;
    // Lookup by product code reaches the same record as lookup by URL.
    ASSERT_TRUE(m_settings.FindWebUpdatePackage(QStringLiteral("{99999999-9999-9999-9999-999999999999}"), package));
    EXPECT_EQ(QStringLiteral("Dorod_2.6.msi"), package->packageName);
    ASSERT_TRUE(m_settings.GetWebUpdatePackage(1, package));
    EXPECT_EQ(QStringLiteral("Player_1.4.msi"), package->packageName);
}

TEST_F(ConfigurationFromMemoryTest, NoBytesReadNothing)
{
    int count = 3;
    // A null pointer with size 0 succeeds and leaves count unchanged.
    EXPECT_TRUE(m_settings.LoadPkgSettings(nullptr, 0, count));
    EXPECT_EQ(3, count);
    const QByteArray mark("\xFF\xFE", 2);
    // The two-byte buffer also leaves both lists empty, for packages and teasers alike.
    EXPECT_TRUE(m_settings.LoadPkgSettings(mark.constData(), 2, count));
    EXPECT_TRUE(m_settings.LoadTeaserSettings(mark.constData(), 2));
    EXPECT_TRUE(m_settings.LoadTeaserSettings(nullptr, 0));
    EXPECT_EQ(0u, m_settings.GetNumberOfWebUpdatePackages());
    EXPECT_EQ(0u, m_settings.GetNumberOfTeasers());
}

TEST_F(ConfigurationFromMemoryTest, BytesAreCopiedBeforeReading)
{
    QByteArray bytes = bytesOf(QString::fromLatin1(kDownloadedPackages));
    int count = 0;
    ASSERT_TRUE(m_settings.LoadPkgSettings(bytes.constData(), static_cast<unsigned>(bytes.size()), count));
    // The caller's bytes are wiped and released after the call, and the names must still read
    // correctly afterwards.
    bytes.fill('\0');
    bytes.clear();
    EXPECT_EQ(QStringList({QStringLiteral("Dorod_2.6.msi"), QStringLiteral("Player_1.4.msi")}),
              webUpdatePackageNames(m_settings));
}

TEST_F(ConfigurationFromMemoryTest, TeaserConfigurationsAccumulate)
{
    QString text;
    // Builds eight teaser segments whose picture and text names carry the segment number.
    for (int i = 1; i <= 8; ++i)
        text += QStringLiteral("[TEASER%1]\nPICTUREFILE=Teaser%1.png\nTEXTFILE=Teaser%1.txt\n").arg(i);
    EXPECT_TRUE(loadTeasers(m_settings, text));
    EXPECT_EQ(8u, m_settings.GetNumberOfTeasers());
    // The second load appends another eight in the same order, so index 8 is again the first
    // picture.
    EXPECT_TRUE(loadTeasers(m_settings, text));
    const QStringList pictures = teaserPictures(m_settings);
    ASSERT_EQ(16, pictures.size());
    EXPECT_EQ(QStringLiteral("Teaser1.png"), pictures.first());
    EXPECT_EQ(QStringLiteral("Teaser8.png"), pictures.at(7));
    EXPECT_EQ(QStringLiteral("Teaser1.png"), pictures.at(8));

    teaserInfo_t teaser;
    ASSERT_TRUE(m_settings.GetTeaser(2, teaser));
    // Each record keeps its own text file next to its picture.
    EXPECT_EQ(QStringLiteral("Teaser3.txt"), teaser.textFile);
}

TEST_F(ConfigurationFromMemoryTest, TeasersWithoutPictureAreDropped)
{
    // A record without PICTUREFILE is dropped. As with packages, any non-comment line opens a
    // record and its own key is not stored. A leading PICTUREFILE line therefore yields a
    // picture-less record that is dropped, while a loose line followed by a picture is kept.
    const struct {
        const char* text;
        QStringList pictures;
    } cases[] = {
        {"[TEASER1]\nTEXTFILE=a.txt\n[TEASER2]\nPICTUREFILE=b.png\n", {QStringLiteral("b.png")}},
        {"PICTUREFILE=lost.png\n[TEASER]\nPICTUREFILE=b.png\n", {QStringLiteral("b.png")}},
        {"loose\nPICTUREFILE=a.png\n[GENERAL]\nPICTUREFILE=b.png\n", {QStringLiteral("a.png"), QStringLiteral("b.png")}},
        {"[TEASER1]\n// PICTUREFILE=commented.png\n", {}},
    };
    for (const auto& entry : cases) {
        CInstallationSettings settings;
        EXPECT_TRUE(loadTeasers(settings, QString::fromLatin1(entry.text))) << entry.text;
        EXPECT_EQ(entry.pictures, teaserPictures(settings)) << entry.text;
    }
}

TEST_F(ConfigurationFromMemoryTest, TeasersFollowThoseOfTheConfiguration)
{
    // Teasers from the configuration file come first, and downloaded ones are appended after them.
    load(QStringLiteral("[TEASER1]\nPICTUREFILE=FromConfiguration.png\n"));
    ASSERT_TRUE(loadTeasers(m_settings, QStringLiteral("[TEASER1]\nPICTUREFILE=FromTeasers.png\n")));
    EXPECT_EQ(QStringList({QStringLiteral("FromConfiguration.png"), QStringLiteral("FromTeasers.png")}),
              teaserPictures(m_settings));
}
