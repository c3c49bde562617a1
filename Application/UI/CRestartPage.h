#pragma once
// Wizard page 10: Windows must restart; the user chooses now or later. The
// choice reaches the main window when Finish is pressed.

#include "Application/UI/CInstallerWizardPage.h"

class CIxoRadioButton;
class QLabel;
class QVBoxLayout;

class CRestartPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CRestartPage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CRestartPage() override;

    // The product started after the restart; shown from the next entry.
    void setProductName(const QString& name);
    bool isRestartNow() override;
    bool offersRestartChoice() const override { return true; }

    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;

    CIxoRadioButton* restartNowButton() const { return m_pRestartNow; }
    CIxoRadioButton* restartLaterButton() const { return m_pRestartLater; }
    QString noteText() const;
    QString closingText() const;

public slots:
    void initializePage() override;

private:
    void updateLayout();
    // The last sentence says what Finish does with the selected choice.
    void updateClosingText();

    QLabel* m_pNoteLabel = nullptr;
    QLabel* m_pClosingLabel = nullptr;
    CIxoRadioButton* m_pRestartNow = nullptr;
    CIxoRadioButton* m_pRestartLater = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QString m_productName;
};
