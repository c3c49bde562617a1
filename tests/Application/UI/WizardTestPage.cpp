/*
 * Titles the test page with its name and gives it a label so pictures show which page is up. note
 * appends "name:hook", such as "p3:init", to the shared journal, or does nothing without one.
 */
#include "tests/Application/UI/WizardTestPage.h"

#include <QLabel>
#include <QVBoxLayout>

CWizardTestPage::CWizardTestPage(CInstallerWizard* wizard, QStringList* journal, const QString& name, bool skipped)
    : CInstallerWizardPage(wizard, false, 0, skipped)
    , m_pJournal(journal)
    , m_name(name)
{
    setTitle(name);
    // Something to see in the pictures.
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 10, 25, 10);
    layout->addWidget(new QLabel(QStringLiteral("Content of page %1").arg(name), this));
}

CWizardTestPage::~CWizardTestPage() = default;

void CWizardTestPage::note(const char* what)
{
    if (m_pJournal)
        m_pJournal->append(m_name + QLatin1Char(':') + QLatin1String(what));
}
