/*
 * Each lifecycle override writes one journal entry, and each question override returns a public
 * field the test sets beforehand, except offersRestartChoice, which always answers true. The
 * skipped flag goes straight to the base page.
 */
#pragma once
// A wizard page for tests: records the hooks the wizard calls, in order,
// and answers the wizard's questions from fields the test sets.

#include "Application/UI/CInstallerWizardPage.h"

#include <QStringList>

class CWizardTestPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CWizardTestPage(CInstallerWizard* wizard, QStringList* journal, const QString& name, bool skipped = false);
    ~CWizardTestPage() override;

    QList<int> ownRow;
    bool downloadSelected = false;
    bool restartNow = false;
    bool hasSelection = false;
    // Returned by getSelectionInfo whatever hasSelection says; hasSelection only decides what
    // providesSelectionInfo answers.
    QMap<QString, QPair<bool, bool> > selection;

    void retranslateStrings() override { note("retranslate"); }
    // Adds ownRow to the layout the wizard passes in instead of replacing it.
    void pageButtonLayout(QList<int>& layout) override { layout += ownRow; }
    void skipped() override { note("skipped"); }
    void pageShown() override { note("shown"); }
    bool isDownloadSelected() override { return downloadSelected; }
    bool providesSelectionInfo() const override { return hasSelection; }
    QMap<QString, QPair<bool, bool> > getSelectionInfo() override { return selection; }
    bool isRestartNow() override { return restartNow; }
    bool offersRestartChoice() const override { return true; }

public slots:
    void initializePage() override { note("init"); }
    void cleanupPage() override { note("cleanup"); }
    void resetPage() override { note("reset"); }

private:
    void note(const char* what);

    QStringList* m_pJournal;
    QString m_name;
};
