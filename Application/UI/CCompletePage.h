#pragma once
// The result page of repair, uninstall and add-on runs (and of some
// installations): a success or failure icon, a title, a text and a note by
// operation type and outcome, and after a success that needs a restart the
// restart choice.

#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/OperationType.h"

class CIxoRadioButton;
class QHBoxLayout;
class QLabel;

class CCompletePage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    enum result_t { Succeeded = 0, Failed = 1, Cancelled = 2 };

    CCompletePage(CInstallerWizard* wizard, bool flag, int number, bool skipped, bool unused = false);
    ~CCompletePage() override;

    void setResult(int result) { m_result = result; }
    int result() const { return m_result; }
    bool isRestartNow() override;
    bool offersRestartChoice() const override;

    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;

    QString titleText() const;
    QString text() const;
    QString noteText() const;
    CIxoRadioButton* restartNowButton() const { return m_pRestartNow; }
    CIxoRadioButton* restartLaterButton() const { return m_pRestartLater; }

public slots:
    void initializePage() override;

private:
    bool rebootRequired() const;
    OperationType operType() const;

    int m_result = Succeeded;
    bool m_bOfferRestart = false;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QLabel* m_pNoteLabel = nullptr;
    QLabel* m_pSplitterLabel = nullptr;
    CIxoRadioButton* m_pRestartNow = nullptr;
    CIxoRadioButton* m_pRestartLater = nullptr;
    QHBoxLayout* m_pRowLayout = nullptr;
};
