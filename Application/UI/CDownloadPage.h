#pragma once
// Wizard page 2: the download of a newer installer, its progress and time
// left, then its outcome, and for the web installer the hand-over to the
// downloaded installer. The page only shows; the main window and the
// controller start, stop and check the download.

#include "Application/UI/CInstallerWizardPage.h"

class CIxoProgressBar;
class CIxoSpinnerWidget;
class QHBoxLayout;
class QLabel;

class CDownloadPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    enum state_t {
        Downloading = 0,
        Finished = 1,
        Failed = 2,
        Cancelled = 3,
        Starting = 4,
        InvalidSignature = 5,
    };

    CDownloadPage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CDownloadPage() override;

    int state() const { return m_state; }
    bool isMandatory() const { return m_bMandatory; }

    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;

    // For tests and pictures.
    CIxoProgressBar* progressBar() const { return m_pProgress; }
    QLabel* timeLeftLabel() const { return m_pTimeLeft; }
    QLabel* headingLabel() const { return m_pHeading; }
    QLabel* messageLabel() const { return m_pMessage; }
    QLabel* failureTitleLabel() const { return m_pFailureTitle; }
    QLabel* failureDetailLabel() const { return m_pFailureDetail; }
    CIxoSpinnerWidget* spinner() const { return m_pSpinner; }

public slots:
    void wuProgress(int percent) override;
    void wuFinished(int status) override;
    void wuEstimatedTimeLeft(int hours, int minutes, int seconds) override;
    void wuFinishedForFullPackage();
    void wuCancelled();
    void resetPage() override;
    void downloadFailed();
    void downloadFailedInvalidSignature();
    virtual void setMandatory(bool mandatory);
    void startingToExecute();
    void initializePage() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool isWebInstaller() const;
    void enterState(state_t state);
    void updateLayout();

    CIxoProgressBar* m_pProgress = nullptr;
    QLabel* m_pTimeLeft = nullptr;
    QLabel* m_pHeading = nullptr;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pFailureIcon = nullptr;
    QLabel* m_pFailureTitle = nullptr;
    QLabel* m_pFailureDetail = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    bool m_bMandatory = false;
    int m_state = Downloading;
    CIxoSpinnerWidget* m_pSpinner = nullptr;
};
