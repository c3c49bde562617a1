#pragma once
// The installer's only top-level window: frameless, of fixed size, hidden
// until the wizard for the detected operation exists. It receives the
// controller's signals, owns the wizard, answers errors and confirmations,
// and ends the run: every way out goes through endRun(), which releases the
// controller and ends with the code of the run's outcome.

#include "Application/Engine/CInstallationController.h"
#include "Application/UI/OperationType.h"
#include "Application/UI/RunOutcome.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include <QStringList>
#include <QTranslator>
#include <QVector>

class CInstallerWizard;
namespace UserNotice {
struct box_t;
}

class CInstallerMainWindow : public CIxoStandardWindow
{
    Q_OBJECT

public:
    // What the installer is busy with; chooses the cancel confirmation.
    enum mainWindowOperation_t {
        Idle = 0,
        WuChecking = 1,
        TeaserUpdating = 2,
        WuDownloading = 3,
        Installing = 4,
        Repairing = 5,
        Uninstalling = 6,
    };

    static const int kWidth = 553;
    static const int kHeight = 382;

    explicit CInstallerMainWindow(QWidget* parent = nullptr);
    // The window of a run: wires and starts the controller first, so that
    // the engine works while the window's style and fonts are made; what the
    // controller sends waits, queued, for the event loop.
    explicit CInstallerMainWindow(CInstallationController* controller, QWidget* parent = nullptr);
    ~CInstallerMainWindow() override;

    // Wires the controller's signals to this window and starts it; a null
    // controller leaves the window unwired.
    void setController(CInstallationController* controller);

    CInstallerWizard* wizard() const { return m_pWizard; }
    mainWindowOperation_t operation() const { return m_operation; }
    static QString operationName(mainWindowOperation_t operation);
    bool isUiEnabled() const { return m_bUiEnabled; }
    QString graphicsFolder() const { return m_graphicsFolder; }

    // Makes a new installer style the application style and takes the
    // window icon from it.
    void applyStyle();

    // The title of a page for the window's operation type and build type.
    QString getPageTitle(int pageId) const;
    // Translates a text keyed with "%1" in place of the product name; texts
    // with markers of their own are translated as they stand.
    QString translateWithProductName(const char* source) const;
    QStringList stepTexts() const { return m_stepTexts; }
    // The title, text and details of a numbered error (details may be empty).
    void getErrorTexts(uint code, const QString& parameter, QString& title, QString& text, QString& details) const;
    // The system's text of a code, or a line naming the code.
    QString getSystemErrorText(uint code) const;
    // What a package's own 1602 did, said of the running operation.
    QString packageStoppedText() const;

public slots:
    void cancelClicked();
    void startOperation();
    void setOperationType(CInstallationController::operationType type, bool launcherConnected);
    void checkWebUpdate();
    void updateTeasers();
    void download();
    void initRepair();
    void initUninstall();
    void initAddonInstall();
    void installerError(errorInfo_t* info);
    void installerErrorTimeout(uint msgId);
    void setLanguage(uint languageId);
    void operationFinished();
    void operationCanceled();
    void wizardFinished(bool rebootRequired, bool restartNow);
    void customActionFailed(uint code);
    void newerVersionInstalled();
    void unknownStartupMode();
    void setGraphics(QString folder);
    void silentWuCheckResult(bool found, bool forced, QString current, QString latest, QString sizeMb);
    void fullWuDownloaded();
    void wuFinished(int status);
    void showInitError(uint code);
    void showInitError(uint code, QString parameter);
    void operationFailed(uint code);
    void closeApp();
    void wuChecked(bool found, bool forced, QString current, QString latest, QString sizeMb);
    void advanceToLicenseAgreement();
    void wuCorrupted();
    void wuCancelled();
    void wuCheckFinishedForMultiple(bool found, bool forced);
    void disableCancel();
    void enableCancel();
    // The user asked to run the downloaded installer.
    void startDownloadedExe();
    // The engine started the downloaded installer: the run ends.
    void downloadedInstallerStarted();
    // A window of fixed size is neither maximised nor made full screen.
    void showFullScreen() {}
    void showMaximized() {}

signals:
    void closeMessageBox();
    void cancelOngoingOperation();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();

private:
    void centreOnPrimaryScreen();
    // The current page's title from the operation, in the current language.
    void applyPageTitle();
    void buildWizard(CInstallationController::operationType type, bool launcherConnected);
    // Page sets by operation type; an installation answers false when the
    // user declined a pre-check.
    bool buildInstallationPages(CInstallationController::operationType type, bool launcherConnected);
    void buildMaintenancePages();
    void buildUninstallOrRepairPages(bool uninstall);
    void buildAddonPages();
    void buildPatchUpdatePages();
    void buildWebInstallerPages();
    void addMaintenanceChoicePages(CInstallationController::operationType chosen);
    void addLanguagePage(const QMap<uint, QString>& languages, int languageId);
    // Page 0 that checks the web for a newer installer while it shows, wired
    // to the check's result and to the language; the caller starts the check.
    class CLanguagePage2* addCheckingLanguagePage(const QMap<uint, QString>& languages, uint languageId, bool skipped,
                                                  bool languageChoice);
    // Page 2, the download of a newer installer, wired to the controller.
    void addDownloadPage();
    void addResultPages(int number);
    class CProgressPage* addProgressPage(bool showTeasers, int number, bool skipped);
    class CMaintenancePage* addMaintenancePage(int choices);
    void connectAddons(class CMaintenancePage* page);
    void chooseMaintenance(CInstallationController::operationType chosen);
    void startOperationOfType(CInstallationController::operationType type);
    bool confirmSupportedEdition();
    bool confirmDiskSpace();
    QString productTitle() const;
    // Puts the fields of a Windows Installer record ("2: value 3: value")
    // at the "[n]" markers of the text.
    static void fillMsiPlaceholders(QString& text, const QString& record);
    // The text of the engine's own message id; 25015 also sets the title.
    QString engineMessageText(int msgId, QString* title) const;
    // Hands the operation's results to the result pages; moves there when
    // asked to.
    void showResults(bool consent, int completeResult, bool jump);
    // The page that shows the result of the current operation.
    int resultPageId() const;
    // Whatever way an operation ended: nothing runs, Cancel and the close
    // button work again.
    void operationEnded();
    // The caption's close button follows the wizard's Cancel latch.
    void syncCloseButton();
    // The progress page shows that a confirmed cancel was taken.
    void watchCancelling(class CProgressPage* page);
    // The restart question; true for Restart.
    bool askRestart();
    // What the user answered to the restart, if anything.
    enum restartAnswer_t { RestartAsk, RestartNow, RestartLater };
    // Restarts when the user chose it on the page; asks only when no page
    // offered the choice.
    void restartIfWanted(restartAnswer_t answer);
    // The end of the wizard: the result page's bookkeeping, the restart as
    // answered, and, only when the user pressed the button that says so,
    // the installed product (or a downloaded installer) started.
    void finishRun(bool rebootRequired, restartAnswer_t answer, bool startPrograms);
    // The window manager's close on a result page.
    void closeResultPage();
    // Where the close is ignored: a restart choice on the screen.
    bool isClosingIgnored() const;
    // Every box of the window: built by UserNotice, and closed when the
    // window says the situation changed (closeMessageBox()).
    int runBox(const UserNotice::box_t& box, QWidget* parent);
    // A notice after which the run ends with the outcome.
    void showFatalNotice(CIxoMessageBox::Icon icon, const QString& title, const QString& text,
                         CIxoMessageBox::StandardButton button, QWidget* parent, const runOutcome_t& outcome);
    // How the operation that ended leaves the run.
    runOutcome_t operationOutcome(runOutcome_t::ending_t ending, uint code) const;
    // Every way out: the controller's quit command, then the end of the run
    // with the code of m_outcome. A run ends once.
    void endRun();
    // A modal question with Yes and No, closed by closeMessageBox(); true
    // only for Yes.
    bool askYesNo(const QString& title, const QString& text);
    // A modal error box with OK.
    void showErrorBox(const QString& title, const QString& text, QWidget* parent);
    // The texts of a numbered error: without details the error box with
    // this parent, with details the information box (without parent) that
    // folds them under its text. Both close on closeMessageBox().
    void showErrorTexts(const QString& title, const QString& text, const QString& details, QWidget* parent);
    // Keeps texts in the translation catalogue; never called.
    void keepTextsForTranslation();
    // Starts a downloaded installer that is ready; a failed start is shown.
    // True when it started.
    bool startPendingInstaller();

    QString m_graphicsFolder;
    CInstallerWizard* m_pWizard = nullptr;
    CInstallationController* m_pController = nullptr;
    QTranslator m_translator;
    // Qt's own texts (the save dialog's) in the same language.
    QTranslator m_qtTranslator;
    uint m_currentLanguage = 0;
    bool m_bDownloadedInstallerPending = false;
    QStringList m_stepTexts;
    bool m_bUiEnabled = true;
    int m_buildType = 0;
    mainWindowOperation_t m_operation = Idle;
    bool m_bInstallSucceeded = false;
    // How the run has come out so far: the last operation's end, else how
    // it stopped; endRun() ends with its code.
    runOutcome_t m_outcome;
    bool m_bRunEnded = false;
    OperationType m_operType = CInstallationController::OPERATION_TYPE_NONE;
    QString m_mainPackageVersion;
    QVector<selectionItemInfo_t> m_productInfos;
    QVector<selectionItemInfo_t> m_addonInfos;
    installerSilentMode_t m_silentMode;
};
