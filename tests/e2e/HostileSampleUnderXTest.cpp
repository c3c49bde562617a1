#include "tests/e2e/SampleVariants.h"
#include "tests/e2e/support/InstallerRun.h"
#include "tests/e2e/support/X11Test.h"
#include "tests/support/HostileText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <ostream>

// Signed variants of the sample whose payload carries hostile content -
// teasers with markup and a picture of 16000 x 16000 pixels, a licence of
// 20 MB, a product name with markup and a right-to-left override - driven
// through the wizard by keys as a person drives it. Each reaches every page
// and installs. (How long each page takes and how much memory the program
// needs are figures of bench/hostile-sample-bench.sh.)

namespace {

const QString kWizard = QStringLiteral("^Installer$");
// Generous: the sanitizer build on a busy machine is slow; a picture decoded
// whole or a licence laid out at once takes longer still.
constexpr int kPageMs = 120000;
constexpr int kInstallationMs = 600000;
constexpr int kEndMs = 120000;

const QString kHostileName = QStringLiteral("<b>Beta</b> &quot;Dorod&quot; <img src=\"/dev/zero\"> ") +
                             HostileText::kRightToLeftOverride + QStringLiteral("Suite");

QByteArray utf8WithMark(const QString& text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

struct hostileSample_t {
    const char* name;
    std::function<QMap<QString, QByteArray>(QString*)> files;
};

void PrintTo(const hostileSample_t& sample, std::ostream* out)
{
    *out << sample.name;
}

QMap<QString, QByteArray> hostileTeasers(QString*)
{
    const QString markup = QStringLiteral("<b>Beta</b> &quot;teaser&quot; ") + HostileText::kRightToLeftOverride +
                           QStringLiteral("Dorod 2.5.14;<img src=\"/dev/zero\"> <a href=\"file:///etc/passwd\">read "
                                          "me</a> <a href=\"javascript:alert(1)\">run me</a> ") +
                           QString(5000, QLatin1Char('W'));
    QString lines;
    for (const char* language : {"1033", "1031", "1036", "1040", "1034", "1025", "1037"})
        lines += QLatin1String(language) + QLatin1Char(' ') + markup + QStringLiteral("\r\n");
    // The third teaser is the first the panel shows (the second picture is
    // not usable).
    return {{QStringLiteral("Installer/Teasers/Teaser3.txt"), utf8WithMark(lines)},
            {QStringLiteral("Installer/Teasers/Teaser2.png"), HostileText::hugePng(16000, 16000)},
            {QStringLiteral("Installer/Teasers/Teaser2_rtl.png"), HostileText::hugePng(16000, 16000)}};
}

QMap<QString, QByteArray> longLicence(QString*)
{
    // One paragraph of 20 MB: the hardest text to lay out.
    QByteArray licence("<html><body><p>");
    const QByteArray words("These terms are long. ");
    while (licence.size() < 20 * 1024 * 1024)
        licence.append(words);
    licence.append("</p></body></html>");
    return {{QStringLiteral("Installer/Eula/Eula_eng-us.htm"), licence}};
}

QMap<QString, QByteArray> hostileName(QString* error)
{
    const QByteArray translation =
        SampleVariants::translationWith(QStringLiteral("eng-us"), QStringLiteral("Brelt Dorod"), kHostileName, error);
    if (translation.isEmpty())
        return {};
    return {{QStringLiteral("Installer/Language/installer_2_5_eng-us.qm"), translation}};
}

} // namespace

class HostileSampleUnderXTest : public X11Test, public ::testing::WithParamInterface<hostileSample_t>
{
protected:
    ::testing::AssertionResult reach(InstallerRun& run, const QString& page, const QString& state,
                                     int timeoutMs = kPageMs)
    {
        QElapsedTimer clock;
        clock.start();
        const QString shown = run.waitForPage(timeoutMs);
        if (shown != page)
            return ::testing::AssertionFailure()
                << "expected " << page.toStdString() << ", the program showed "
                << (shown.isEmpty() ? std::string("nothing more") : shown.toStdString()) << " after "
                << clock.elapsed() << " ms";
        if (!grabScreen(picturePath(state)))
            return ::testing::AssertionFailure() << "no picture of " << state.toStdString();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult keys(const QString& keys)
    {
        const QString window = xdo().waitForWindow(kWizard);
        if (window.isEmpty() || !xdo().focus(window) || !xdo().key(keys))
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_P(HostileSampleUnderXTest, ReachesEveryPageAndInstalls)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QMap<QString, QByteArray> files = GetParam().files(&error);
    ASSERT_FALSE(files.isEmpty()) << error.toStdString();
    const QString sample = SampleVariants::build(folder.path(), QLatin1String(GetParam().name), files, &error);
    ASSERT_FALSE(sample.isEmpty()) << error.toStdString();

    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment(), {}, sample));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("2-selection")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("3-licence")));
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
    ASSERT_TRUE(reach(run, QStringLiteral("CProgressPage"), QStringLiteral("4-progress")));
    // A teaser of the panel, faded in.
    QThread::msleep(2500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("5-progress-teaser"))));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish"), kInstallationMs));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the finish page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_TRUE(run.installedProducts().contains(QStringLiteral("Brelt Dorod"))) << run.output().toStdString();
    EXPECT_EQ(QStringList(), run.productsWithoutCachedPackage());
}

INSTANTIATE_TEST_SUITE_P(Variants, HostileSampleUnderXTest,
                         ::testing::Values(hostileSample_t{"HostileTeasers", hostileTeasers},
                                           hostileSample_t{"LongLicence", longLicence},
                                           hostileSample_t{"HostileProductName", hostileName}),
                         [](const ::testing::TestParamInfo<hostileSample_t>& info) { return info.param.name; });

namespace {

// The sample whose configuration names a licence prefix no file has.
QMap<QString, QByteArray> licenceMissing(QString* error)
{
    const QString content = SampleVariants::sampleContent(error);
    if (content.isEmpty())
        return {};
    QFile configuration(content + QStringLiteral("/Installer/Configuration.icf"));
    if (!configuration.open(QIODevice::ReadOnly)) {
        *error = configuration.errorString();
        return {};
    }
    // The sample's configuration is UTF-16LE with a byte-order mark.
    const QByteArray bytes = configuration.readAll();
    if (!bytes.startsWith("\xff\xfe")) {
        *error = QStringLiteral("the sample's configuration is not UTF-16LE");
        return {};
    }
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    if (!text.contains(QStringLiteral("EULAFILEPREFIX=Eula_"))) {
        *error = QStringLiteral("the sample names no licence prefix");
        return {};
    }
    text.replace(QStringLiteral("EULAFILEPREFIX=Eula_"), QStringLiteral("EULAFILEPREFIX=Missing_"));
    QByteArray replaced("\xff\xfe");
    replaced.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return {{QStringLiteral("Installer/Configuration.icf"), replaced}};
}

struct missingLicence_t {
    const char* name;
    const char* language;  // the command line's /L=, or empty for the default
};

void PrintTo(const missingLicence_t& run, std::ostream* out)
{
    *out << run.name;
}

class MissingLicenceLanguageTest : public X11Test, public ::testing::WithParamInterface<missingLicence_t>
{
};

} // namespace

// Without the licence of its language (the configuration names a prefix no
// file has) the licence page says so, in that language, and "I accept"
// still goes on.
TEST_P(MissingLicenceLanguageTest, TheLicencePageSaysSoAndIAcceptGoesOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    const QMap<QString, QByteArray> files = licenceMissing(&error);
    ASSERT_FALSE(files.isEmpty()) << error.toStdString();
    const QString sample = SampleVariants::build(folder.path(), QStringLiteral("LicenceMissing"), files, &error);
    ASSERT_FALSE(sample.isEmpty()) << error.toStdString();

    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    QStringList arguments;
    if (*GetParam().language)
        arguments << QStringLiteral("/L=") + QLatin1String(GetParam().language);
    ASSERT_TRUE(run.start(environment(), arguments, sample));
    const auto reach = [&](const QString& page, const QString& state) {
        const QString shown = run.waitForPage(kPageMs);
        EXPECT_EQ(page, shown);
        EXPECT_TRUE(grabScreen(picturePath(state)));
        return shown == page;
    };
    const auto keys = [&](const QString& keys) {
        const QString window = xdo().waitForWindow(kWizard);
        return !window.isEmpty() && xdo().focus(window) && xdo().key(keys);
    };
    // No language has its licence, so none is offered to choose: the run
    // starts on the selection, in the default or the asked-for language.
    ASSERT_TRUE(reach(QStringLiteral("CSelectionPage"), QStringLiteral("2-selection")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(QStringLiteral("CLicensePage"), QStringLiteral("3-licence-missing")));
    // From the notice back past Cancel to "I accept".
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
    ASSERT_TRUE(reach(QStringLiteral("CProgressPage"), QStringLiteral("4-progress")));
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingLicenceLanguageTest,
                         ::testing::Values(missingLicence_t{"English", ""}, missingLicence_t{"Hebrew", "1037"}),
                         [](const ::testing::TestParamInfo<missingLicence_t>& info) { return info.param.name; });
