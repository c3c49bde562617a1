#pragma once
// Wizard page 0 of an installation: the list of the installer's languages.
// The language chosen is announced when the page is left.

#include "Application/UI/CInstallerWizardPage.h"
#include "UI-WidgetLibrary/Application/IxoListView.h"

#include <QList>
#include <QMap>
#include <QModelIndex>

class QLabel;
class QStringListModel;

class CLanguagePage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    static constexpr uint kNoLanguage = 0xFFFFFFFFu;

    CLanguagePage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CLanguagePage() override;

    // Language id to text (the texts become the names shown); the language
    // to preselect.
    void setLanguages(const QMap<uint, QString>& languages, uint preselectedId);
    QMap<uint, QString> languages() const { return m_languages; }
    uint currentLanguageId() const { return m_currentLanguageId; }
    CIxoListView* listView() const { return m_pList; }

    void retranslateStrings() override;
    void pageShown() override;

signals:
    void languageChanged(uint languageId);

public slots:
    void updateButtonStates(QModelIndex index);
    void cleanupPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // Next follows whether a row is chosen.
    void followChosenRow();

private:
    void fillList();
    // The row the user sees chosen; -1 for none.
    int chosenRow() const;

    QLabel* m_pHeadingLabel = nullptr;
    QLabel* m_pCaptionLabel = nullptr;
    CIxoListView* m_pList = nullptr;
    QMap<uint, QString> m_languages;
    QStringListModel* m_pModel = nullptr;
    // The language of each row, in row order.
    QList<uint> m_rowIds;
    uint m_currentLanguageId = kNoLanguage;
};
