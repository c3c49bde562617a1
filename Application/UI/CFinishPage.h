#pragma once
// Wizard page 9 of an installation without a restart question: which
// applications were installed and which failed, how to start the product,
// and two choices: removing the installation files from the removable
// device, and the consent to share diagnostic information, with a link to
// the privacy details.

#include "Application/UI/CInstallerWizardPage.h"

#include <QStringList>

class CIxoCheckBox;
class CIxoSecondaryButton;
class QHBoxLayout;
class QLabel;

class CFinishPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CFinishPage(CInstallerWizard* wizard, bool flag, int number, bool skipped, bool checkUpdateMode = false);
    ~CFinishPage() override;

    void setResults(const QString& applicationName, const QStringList& installedNames,
                    const QStringList& failedNames, bool removeFilesChecked, bool removeFilesOffered,
                    bool nextInsteadOfStart, bool consentGiven, const QString& version);

    // A restart is needed: the page leads on to the restart choice (Next)
    // instead of starting the product.
    bool leadsToRestartChoice() const { return m_bNextInsteadOfStart; }
    bool isRemoveFilesChecked() const;
    bool isConsentChecked() const;
    // Whether the user was shown the consent box. A consent the user never
    // saw is not theirs to give: store it only when this is true.
    bool isConsentOffered() const { return m_bConsentOffered; }
    // The consent to store, if any: false when the box was not shown.
    bool consentToStore(bool* consent) const;

    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;

    // "A", "A and B", "A, B and C" in the page's language.
    static QString joinNames(const QStringList& names);

    QString titleText() const;
    QString bodyText() const;
    QString failureText() const;
    bool isFailureLineShown() const;
    bool isWarningIconShown() const;
    CIxoCheckBox* removeFilesBox() const { return m_pRemoveFilesBox; }
    CIxoCheckBox* consentBox() const { return m_pConsentBox; }
    CIxoSecondaryButton* privacyLink() const { return m_pPrivacyLink; }

public slots:
    void onShowPrivayPolicy();
    void initializePage() override;

private:
    void updateLayout();
    bool anyInstalled() const { return !m_installedNames.isEmpty(); }

    QLabel* m_pResultIcon = nullptr;
    QLabel* m_pWarningIcon = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pBodyLabel = nullptr;
    QLabel* m_pSpareLabel = nullptr;
    QLabel* m_pFailureLabel = nullptr;
    QLabel* m_pSplitterLabel = nullptr;
    CIxoCheckBox* m_pRemoveFilesBox = nullptr;
    CIxoCheckBox* m_pConsentBox = nullptr;
    CIxoSecondaryButton* m_pPrivacyLink = nullptr;
    QHBoxLayout* m_pRowLayout = nullptr;
    bool m_bNextInsteadOfStart = false;
    bool m_bRemoveFilesOffered = false;
    bool m_bConsentOffered = false;
    QString m_applicationName;
    QStringList m_installedNames;
    QStringList m_failedNames;
    QString m_version;
};
