#pragma once
// The installer's only top-level window: frameless, of fixed size, hidden
// until the wizard for the detected operation exists. It receives the
// controller's signals, owns the wizard, answers errors and confirmations,
// and ends the run (every way out releases the controller first).

#include "Application/Engine/CInstallationController.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include <QStringList>
#include <QTranslator>
#include <QVector>

class CInstallerWizard;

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

    // Registers the web-update start page (0) and the download page (2),
    // wires them to the controller and starts the check.
    void addWebUpdatePages(bool languageChoice);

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
    void buildWizard();
    // Every way out: the controller's quit command, then the end of the run.
    void releaseAndQuit();
    // A modal question with Yes and No, closed by closeMessageBox(); true
    // only for Yes.
    bool askYesNo(const QString& title, const QString& text);
    // A modal error box with OK.
    void showErrorBox(const QString& title, const QString& text, QWidget* parent);
    // Keeps texts in the translation catalogue; never called.
    void keepTextsForTranslation();
    // Starts a downloaded installer that is ready; a failed start is shown.
    // True when it started.
    bool startPendingInstaller();

    QString m_graphicsFolder;
    CInstallerWizard* m_pWizard = nullptr;
    CInstallationController* m_pController = nullptr;
    QTranslator m_translator;
    uint m_currentLanguage = 0;
    bool m_bDownloadedInstallerPending = false;
    QStringList m_stepTexts;
    bool m_bUiEnabled = true;
    int m_buildType = 0;
    mainWindowOperation_t m_operation = Idle;
    bool m_bInstallSucceeded = false;
    CInstallationController::operationType m_operType = CInstallationController::OPERATION_TYPE_NONE;
    QString m_mainPackageVersion;
    QVector<selectionItemInfo_t> m_productInfos;
    QVector<selectionItemInfo_t> m_addonInfos;
    installerSilentMode_t m_silentMode;
};
