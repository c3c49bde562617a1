/*
 * Declares the maintenance page, which offers repair, uninstall and add-on installation as rows
 * chosen by a bit set of choice_t flags passed to the constructor. The page turns its button
 * clicks into the signals repairSelected, uninstallSelected and installAddonSelected for whoever
 * connects to them. The accessors give out its widgets and labels.
 */
#pragma once
// Wizard page 5: the choices for an installed product: repair it, uninstall
// it or install an add-on, each a row with an icon, a sentence and a button.

#include "Application/Engine/SelectionItemInfo.h"
#include "Application/UI/CInstallerWizardPage.h"

#include <QStringList>
#include <QVector>

class CIxoGradientButton;
class QLabel;
class QVBoxLayout;

class CMaintenancePage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    // The values are distinct bits to be combined with OR: 3 offers uninstall and repair, and 7
    // offers all three.
    enum choice_t { ChoiceUninstall = 1, ChoiceRepair = 2, ChoiceAddon = 4 };

    CMaintenancePage(int choices, CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CMaintenancePage() override;

    void setStepTexts(const QStringList& texts) { m_stepTexts = texts; }
    QStringList stepTexts() const { return m_stepTexts; }
    // Add-ons must be set before the first initializePage. An empty list drops the add-on row even
    // when ChoiceAddon is set, and the first add-on's name goes into the row's sentence.
    void setAddons(const QVector<selectionItemInfo_t>& addons) { m_addons = addons; }

    CIxoGradientButton* repairButton() const { return m_pRepairButton; }
    CIxoGradientButton* uninstallButton() const { return m_pUninstallButton; }
    CIxoGradientButton* addonButton() const { return m_pAddonButton; }
    QLabel* introLabel() const { return m_pIntroLabel; }
    QLabel* repairLabel() const { return m_pRepairLabel; }
    QLabel* uninstallLabel() const { return m_pUninstallLabel; }
    QLabel* addonLabel() const { return m_pAddonLabel; }

signals:
    void repairSelected();
    void uninstallSelected();
    void installAddonSelected();

public slots:
    void retranslateStrings() override;
    virtual void repairClicked();
    virtual void uninstallClicked();
    virtual void installAddonClicked();
    void initializePage() override;

private:
    void addChoiceRow(QVBoxLayout* pageLayout, QLabel* label, CIxoGradientButton* button, int iconId);

    // Set by the first initializePage so that the layout is built only once.
    bool m_bBuilt = false;
    QLabel* m_pIntroLabel = nullptr;
    QLabel* m_pRepairLabel = nullptr;
    QLabel* m_pUninstallLabel = nullptr;
    QLabel* m_pAddonLabel = nullptr;
    CIxoGradientButton* m_pRepairButton = nullptr;
    CIxoGradientButton* m_pUninstallButton = nullptr;
    CIxoGradientButton* m_pAddonButton = nullptr;
    QStringList m_stepTexts;
    QVector<selectionItemInfo_t> m_addons;
    // Bit set of choice_t values, compared as a whole for the intro and bit by bit for the rows.
    int m_choices = 0;
};
