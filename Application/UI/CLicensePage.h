#pragma once
// Wizard page 4: the licence agreement in the user's language, to accept
// with Next, and to save as a text file.

#include "Application/UI/CInstallerWizardPage.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QUrl>

class CIxoOverlappingLabel;
class CIxoSecondaryButton;

class CLicensePage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CLicensePage(CInstallerWizard* wizard, bool flag, int number, bool skipped, const QString& eulaFolder,
                 const QString& filePrefix, const QString& fileFormat);
    ~CLicensePage() override;

    void retranslateStrings() override;
    void pageShown() override;

    QString loadedPath() const { return m_loadedPath; }
    QString loadedLanguage() const { return m_loadedLanguage; }
    CIxoTextBrowser* agreementView() const { return m_pView; }
    CIxoSecondaryButton* saveButton() const { return m_pSaveButton; }
    QString introText() const;

public slots:
    void linkClicked(const QUrl& url);
    void onSaveAsTextFile();
    void initializePage() override;
    void cleanupPage() override;
    void loadEulaFile();

private:
    // Loads the file of the language unless it is shown already.
    void loadFile(const QString& languageCode);

    CIxoOverlappingLabel* m_pIntroLabel = nullptr;
    CIxoTextBrowser* m_pView = nullptr;
    CIxoSecondaryButton* m_pSaveButton = nullptr;
    QString m_eulaFolder;
    QString m_filePrefix;
    QString m_fileFormat;
    QString m_loadedPath;
    QString m_loadedLanguage;
    // The licence is not shown (too large) but saved from its file.
    bool m_bSaveFromFile = false;
};
