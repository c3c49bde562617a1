#pragma once
// One run of the installer's wizard on the real engine, put together the
// way the main window does for the operation the engine offers: the
// installation pages (language, selection, licence, progress, finish) or
// the maintenance pages (maintenance, progress, complete).

#include "Application/Engine/CInstallationController.h"

#include <QObject>
#include <QWidget>

#include <memory>

class CCompletePage;
class CFinishPage;
class CInstallerWizard;
class CLanguagePage;
class CLicensePage;
class CMaintenancePage;
class CProgressPage;
class CSelectionPage;

class WizardRun : public QObject
{
    Q_OBJECT

public:
    WizardRun();
    ~WizardRun() override;

    // Starts the engine; true once it offered an operation (within the time).
    bool startAndWaitForOffer(int timeoutMs);
    // Processes events until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs);
    // The engine stops; false when its thread did not end in time.
    bool release();

    int offeredType() const { return m_offeredType; }
    bool ended() const { return m_bEnded; }
    bool succeeded() const { return m_bSucceeded; }

    QWidget* window() const { return m_window.get(); }
    CInstallerWizard* wizard() const { return m_pWizard; }
    CLanguagePage* languagePage() const { return m_pLanguagePage; }
    CSelectionPage* selectionPage() const { return m_pSelectionPage; }
    CLicensePage* licensePage() const { return m_pLicensePage; }
    CProgressPage* progressPage() const { return m_pProgressPage; }
    CFinishPage* finishPage() const { return m_pFinishPage; }
    CMaintenancePage* maintenancePage() const { return m_pMaintenancePage; }
    CCompletePage* completePage() const { return m_pCompletePage; }

    // Presses a button of the wizard's bar.
    void press(int button);
    // The installation's progress page is switched off (no P among the
    // silent letters); set before the offer.
    void skipProgressPage() { m_bSkipProgress = true; }

private:
    void onOffer(CInstallationController::operationType type);
    void buildInstallation();
    void buildMaintenance();
    void startChosen(int operType);
    void onEnd(bool success);

    std::unique_ptr<CInstallationController> m_controller;
    std::unique_ptr<QWidget> m_window;
    CInstallerWizard* m_pWizard = nullptr;
    CLanguagePage* m_pLanguagePage = nullptr;
    CSelectionPage* m_pSelectionPage = nullptr;
    CLicensePage* m_pLicensePage = nullptr;
    CProgressPage* m_pProgressPage = nullptr;
    CFinishPage* m_pFinishPage = nullptr;
    CMaintenancePage* m_pMaintenancePage = nullptr;
    CCompletePage* m_pCompletePage = nullptr;
    int m_offeredType = -1;
    bool m_bEnded = false;
    bool m_bSucceeded = false;
    bool m_bSkipProgress = false;
};
