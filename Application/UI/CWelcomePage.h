#pragma once
// Waits for the web-update check and then says that the latest version is
// being installed, that a mandatory update must be downloaded, or lets the
// user choose between the newer version and the current one. Registered
// under page id 1, its download choice leads the wizard to the download
// page.

#include "Application/UI/CInstallerWizardPage.h"

class CIxoAnimationWidget;
class CIxoRadioButton;
class QLabel;
class QVBoxLayout;

class CWelcomePage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    enum state_t {
        StateNotShown = 0,
        StateChecking = 1,
        StateUpdateFound = 2,
        StateNoUpdate = 3,
    };

    // The flag and the number are stored by the base and never read.
    CWelcomePage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CWelcomePage() override;

    using CInstallerWizardPage::wuResult;
    int state() const { return m_state; }
    bool isForced() const { return m_bForced; }
    bool isDownloadSelected() override;
    void pageShown() override;
    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;

    QLabel* messageLabel() const { return m_pMessageLabel; }
    CIxoRadioButton* downloadChoice() const { return m_pDownloadChoice; }
    CIxoRadioButton* currentChoice() const { return m_pCurrentChoice; }
    CIxoAnimationWidget* progressAnimation() const { return m_pProgressAnimation; }

public slots:
    virtual void wuResult(bool found, bool forced);
    void initializePage() override;
    void downloadSelected();
    void currentSelected();

private:
    static QString downloadText();
    void showNextText(const QString& text);
    void layoutPage();
    // The picture and the message, the text 35 pixels from the left edge.
    void addMessageRow(QWidget* picture, int pictureWidth);
    void addChoiceRow(CIxoRadioButton* choice);

    CIxoAnimationWidget* m_pProgressAnimation;
    QLabel* m_pIconLabel;
    QLabel* m_pMessageLabel;
    QLabel* m_pDownloadSizeLabel;
    CIxoRadioButton* m_pDownloadChoice;
    CIxoRadioButton* m_pCurrentChoice;
    QVBoxLayout* m_pMainLayout;
    int m_state = StateNotShown;
    bool m_bForced = false;
};
