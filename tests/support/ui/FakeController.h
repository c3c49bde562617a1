#pragma once
// The fake installation controller that user-interface tests link in place
// of the engine's: the same class from the same header, with no thread and
// no installation behind it. It records every request, slot call and getter
// with its arguments, in order, and answers the getters from a script. The
// test makes the controller speak by emitting its signals.

#include "Application/Engine/CInstallationController.h"

#include <QStringList>

#include <functional>

namespace FakeController {

struct script_t {
    int buildType = 2;
    installerSilentMode_t silentMode;  // the default record: no SILENT option
    QString mainPackageVersion = QStringLiteral("1.0.0");
    bool languageInfoLoaded = true;
    QMap<uint, QString> languages = {{1033, QString()}, {1031, QString()}};
    int defaultLanguageId = 1033;
    int forcedLanguageId = -1;
    uint currentLanguageId = 1033;
    QString currentLanguageCode = QStringLiteral("enu");
    QString languageFolder;
    QString languageFile = QStringLiteral("installer_2_5_enu");
    // When set, setLanguage makes the language the current one and names
    // its translation file, as the engine does.
    bool followsLanguage = false;
    QString eulaFolder;
    QString eulaPrefix = QStringLiteral("EULA_");
    QString eulaFormat = QStringLiteral("txt");
    bool checkWuMode = false;
    bool webUpdateEnabled = false;
    bool emptyInstaller = false;
    bool supportedOsEdition = true;
    bool diskSpaceEnough = true;
    QString diskDrive = QStringLiteral("C:");
    QString diskSizeText = QStringLiteral("2");
    bool diskInGigabytes = true;
    QVector<selectionItemInfo_t> products;
    // When set, answers in place of products: rows made at the call, as the
    // engine makes them, in the language loaded then.
    std::function<QVector<selectionItemInfo_t>()> makeProducts;
    QVector<selectionItemInfo_t> addons;
    QVector<teaserUiInfo_t> teasers;
    bool rebootRequired = false;
    QString failedPackage;
    bool cdcAccepted = false;
    QStringList succeeded;
    QStringList pending;
    QString autostartProduct;
    bool removeMediaFilesDefault = false;
    bool removableMediaFolderExists = false;
    QString resultVersion;
    bool startDownloadedInstallerResult = true;
    bool rebootResult = true;
    // Runs inside StartController, after the call is recorded: a test
    // emits here what the engine would send after init.
    std::function<void(CInstallationController*)> onStart;
};

// Back to the default script, no calls, no controller.
void reset();
script_t& script();

// Every call so far as "Name(arg, arg)", in order.
QStringList calls();
// Only the calls with this name, with their arguments.
QStringList callsNamed(const QString& name);
int countOf(const QString& name);
// Adds a line of the test's own to the call list (for orders across parts).
void note(const QString& line);

// The controller constructed last and not yet destroyed; null otherwise.
CInstallationController* current();
// How many controllers were destroyed since reset.
int destroyedCount();

} // namespace FakeController
