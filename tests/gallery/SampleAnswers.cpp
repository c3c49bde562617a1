/*
 * Builds the fake engine's script for runs of the sample installer. scriptFor fills a
 * FakeController::script_t with the offered languages, the translation and licence locations, the
 * suite and add-on selection rows and one teaser, and installed() later sets what an ended run
 * reports. Names and descriptions go through QCoreApplication::translate in the engine's context,
 * so they come out in whatever translation is loaded when they are called, and the same name
 * fetched before and after a language switch can differ. languages() returns one static table
 * shared by all callers.
 */
#include "tests/gallery/SampleAnswers.h"

#include "Application/Engine/TeaserText.h"

#include <QCoreApplication>
#include <QFile>

namespace SampleAnswers {

namespace {

// The installation ids of the suite and add-on rows; playerId() hands out the second so tests can
// find the add-on's row on the selection page.
const char kSuiteId[] = "{44B351A1-2043-4F57-A017-AF32D4856A85}";
const char kPlayerId[] = "{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}";

// Looks the text up under the engine's context rather than a test one, so it matches what the
// window gets from the engine; with no translation loaded, or no entry, translate returns the
// source text unchanged.
QString engineText(const char* source, const char* comment = nullptr)
{
    return QCoreApplication::translate("CInstallationController", source, comment);
}

// The rows as the engine makes them, in the language loaded at the call.
selectionItemInfo_t suiteRow()
{
    selectionItemInfo_t row;
    row.installationId = QLatin1String(kSuiteId);
    row.name = suiteName();
    // The sentence is translated with the %1 placeholder still in it and the name is filled in
    // afterwards, so a translation can put the name anywhere.
    row.description = engineText("%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.",
                                 "%1 Brelt Dorod product name")
                          .arg(row.name);
    // The directory macro is joined to the file name by literal concatenation, so it has to end
    // with a path separator.
    row.icon = QIcon(QStringLiteral(BRELT_INSTALLER_IMAGES_DIR "installer-IxoIcon.png"));
    // Preselected and not selectable: the user cannot untick the suite, which its description also
    // says.
    row.selected = true;
    row.selectable = false;
    return row;
}

selectionItemInfo_t playerRow()
{
    selectionItemInfo_t row;
    row.installationId = QLatin1String(kPlayerId);
    row.name = playerName();
    row.description = engineText("Discover and download new music on Ixo, play it and transfer it to your device. "
                                 "If you’ve got a Velmora device, activate your membership.");
    row.icon = QIcon(QStringLiteral(BRELT_INSTALLER_IMAGES_DIR "installer-IxoPlayerIcon.png"));
    // Preselected but selectable, so installUpToProgress(false) has to click its box to clear it.
    row.selected = true;
    row.selectable = true;
    return row;
}

// The payload's first teaser, the one with pictures for both directions.
teaserUiInfo_t sampleTeaser()
{
    teaserUiInfo_t teaser;
    teaser.picture.load(QStringLiteral(BRELT_SAMPLE_TEASER_DIR "Teaser1.png"));
    teaser.pictureRtl.load(QStringLiteral(BRELT_SAMPLE_TEASER_DIR "Teaser1_rtl.png"));
    QFile text(QStringLiteral(BRELT_SAMPLE_TEASER_DIR "Teaser1.txt"));
    // If the text file cannot be opened, the teaser is still returned, only with empty texts.
    if (text.open(QIODevice::ReadOnly))
        teaser.texts = TeaserText::parse(text.readAll());
    return teaser;
}

} // namespace

const QVector<language_t>& languages()
{
    // Built once, on the first call, and handed out by reference, so the order here is the order
    // the language gallery pictures them in.
    static const QVector<language_t> all = {
        {1033, "eng-us", "Select your language:"},
        {1031, "ger", "Wählen Sie Ihre Sprache:"},
        {1036, "fre", "Sélectionnez votre langue :"},
        {1040, "ita", "Seleziona la lingua:"},
        {1034, "spa", "Seleccione su idioma:"},
        {1025, "ara", "اختر لغتك:"},
        {1037, "heb", "בחר את השפה שלך:"},
    };
    return all;
}

void scriptFor(FakeController::script_t& script, const language_t& language)
{
    script.languageFolder = QStringLiteral(BRELT_GALLERY_LANGUAGE_DIR);
    // For example, the code "ger" gives the file name "installer_2_5_ger".
    script.languageFile = QStringLiteral("installer_2_5_") + QLatin1String(language.code);
    // Every language in the table is offered, with an empty value, whichever one the run starts
    // in.
    script.languages.clear();
    for (const language_t& offered : languages())
        script.languages.insert(offered.id, QString());
    // defaultLanguageId is an int, while the table's ids are uint.
    script.defaultLanguageId = static_cast<int>(language.id);
    script.currentLanguageId = language.id;
    script.currentLanguageCode = QLatin1String(language.code);
    // The same version is the one installed() reports whenever the suite is among the products.
    script.mainPackageVersion = QStringLiteral("2.5.14.3");
    // A lambda, so the rows are built when the fake calls it, in the language loaded at that
    // point, not when the script is written.
    script.makeProducts = [] { return QVector<selectionItemInfo_t>{suiteRow(), playerRow()}; };
    // Unlike makeProducts, this row is built now, in the language loaded when scriptFor runs.
    script.addons = {playerRow()};
    script.teasers = {sampleTeaser()};
    script.eulaFolder = QStringLiteral(BRELT_SAMPLE_EULA_DIR);
    script.eulaPrefix = QStringLiteral("Eula_");
    script.eulaFormat = QStringLiteral("htm");
}

void installed(FakeController::script_t& script, const QStringList& products)
{
    script.succeeded = products;
    // Only the suite autostarts: with {playerName()} alone, autostartProduct is left empty.
    script.autostartProduct = products.contains(suiteName()) ? suiteName() : QString();
    // The engine names the suite's version, or the add-on's when the add-on
    // came alone.
    script.resultVersion = products.contains(suiteName()) ? QStringLiteral("2.5.14.3") : QStringLiteral("1.3.0");
}

// Compared against page texts, so it has to be called while the run's translation is loaded.
QString suiteName()
{
    return engineText("Brelt Dorod");
}

QString playerName()
{
    return engineText("Brelt Ixo Player");
}

QString playerId()
{
    return QLatin1String(kPlayerId);
}

} // namespace SampleAnswers
