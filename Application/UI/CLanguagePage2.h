#pragma once
// Wizard page 0 when the web is asked for a newer installer first: the
// language in a combo box (switched at once) and the outcome of the
// web-update check the main window runs while the page shows: checking,
// latest version, already installed, newer version offered, download
// required, or a failed check. The web installer's whole first page.

#include "Application/UI/CInstallerWizardPage.h"

#include <QMap>
#include <QModelIndex>

class CIxoComboBox;
class CIxoRadioButton;
class CIxoSpinnerWidget;
class QLabel;
class QStringListModel;
class QVBoxLayout;

class CLanguagePage2 : public CInstallerWizardPage
{
    Q_OBJECT

public:
    static constexpr uint kNoLanguage = 0xFFFFFFFFu;

    enum state_t {
        Checking = 0,
        Latest = 1,
        AlreadyInstalled = 2,
        NewerOffered = 3,
        DownloadNeeded = 4,
        NoConnection = 5,
    };

    CLanguagePage2(CInstallerWizard* wizard, bool flag, int number, bool skipped, bool languageChoice);
    ~CLanguagePage2() override;

    void setLanguages(const QMap<uint, QString>& languages, uint preselectedId);
    QMap<uint, QString> languages() const { return m_languages; }
    uint currentLanguageId() const { return m_currentLanguageId; }
    int state() const { return m_pageState; }
    bool isDownloadSelected() override;

    void retranslateStrings() override;
    void pageShown() override;
    void refreshButtons() override;
    void pageButtonLayout(QList<int>& layout) override;

    // For tests and pictures.
    CIxoComboBox* comboBox() const { return m_pCombo; }
    QLabel* messageLabel() const { return m_pMessage; }
    QLabel* statusLabel() const { return m_pStatus; }
    QLabel* downloadSizeLabel() const { return m_pDownloadSize; }
    // The line under a failure's message.
    QLabel* failureDetailLabel() const { return m_pNoConnection; }
    CIxoRadioButton* downloadChoice() const { return m_pDownloadRadio; }
    CIxoRadioButton* keepCurrentChoice() const { return m_pCurrentRadio; }
    CIxoSpinnerWidget* spinner() const { return m_pSpinner; }

signals:
    void languageChanged(uint languageId);

public slots:
    void wuResult(bool found, bool mandatory, QString installing, QString latest, QString sizeKb);
    // The check failed with the update library's result code.
    void checkFailed(int result);
    void alreadyInstalledForWebInstaller(QString installedVersion);
    void restartWebCheck();
    void downloadSelected();
    void currentSelected();
    void languageSelectionChanged(const QString& text);
    void downloadFailed();
    void downloadCancelled();
    void updateButtonStates(QModelIndex index);
    void cleanupPage() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool isWebInstaller() const;
    // An installation whose check failed may go on without it.
    bool offersInstallWithoutCheck() const;
    bool isCurrentWizardPage() const;
    void refresh();
    // The texts and layout common to both operations; each operation's
    // own are in a file of their own (CLanguagePage2Installation.cpp,
    // CLanguagePage2WebInstaller.cpp).
    void updateLayout();
    void retranslateForInstallation(const QString& product);
    void layOutForInstallation();
    // The newer version offered beside the current one.
    void layOutOffer();
    void retranslateForWebInstaller(const QString& product);
    void layOutForWebInstaller();
    // The spinner beside the status text, in a row from the left margin.
    void addStatusRow(int left);
    // The icon centred over the message.
    void addIconAndMessage(QLabel* icon);
    // The message alone, indented, below a gap.
    void addMessageBelowGap();
    // The icon at the left of the message, for a page with little room.
    void addIconBesideMessage(QLabel* icon);
    void fillCombo();
    uint chosenLanguage() const;
    QString nextCaption() const;

    QLabel* m_pHeading = nullptr;
    QLabel* m_pHint = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pNoConnection = nullptr;
    CIxoComboBox* m_pCombo = nullptr;
    QMap<uint, QString> m_languages;
    QStringListModel* m_pModel = nullptr;
    // The languages of the box's rows, in the order first shown.
    QList<uint> m_rowOrder;
    uint m_currentLanguageId = kNoLanguage;
    QLabel* m_pSuccessIcon = nullptr;
    QLabel* m_pFailureIcon = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pDownloadSize = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    CIxoRadioButton* m_pDownloadRadio = nullptr;
    CIxoRadioButton* m_pCurrentRadio = nullptr;
    QString m_installingVersion;
    QString m_latestVersion;
    QString m_downloadSize;
    bool m_bMandatory = false;
    // The failed check reached the server, whose answer could not be used.
    bool m_bAnswerUnusable = false;
    bool m_bLanguageChoice = true;
    int m_pageState = Checking;
    CIxoSpinnerWidget* m_pSpinner = nullptr;
};
