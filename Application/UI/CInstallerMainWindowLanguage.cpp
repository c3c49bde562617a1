// The main window's part in the language of the interface: the one
// translator of the installer's texts, the layout direction and the style,
// which follows the language's fonts.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/QtTranslations.h"
#include "Application/UI/WizardPageIds.h"
#include "Platform/WinDebug.h"

#include <QApplication>

namespace {

bool isRightToLeftLanguage(uint languageId)
{
    return languageId == 1025 || languageId == 1037;
}

} // namespace

void CInstallerMainWindow::setLanguage(uint languageId)
{
    if (!m_pController)
        return;
    m_pController->setLanguage(languageId);
    if (languageId != m_currentLanguage) {
        m_currentLanguage = languageId;
        QCoreApplication::removeTranslator(&m_translator);
        QString folder;
        QString fileName;
        m_pController->getLanguageFileInfo(&folder, &fileName);
        // A failed load leaves the translator empty: the source texts show.
        if (!m_translator.load(fileName, folder))
            WinDebug::OutputDebugString(
                QStringLiteral("CInstallerMainWindow::setLanguage() failed to load %1 from %2\n").arg(fileName, folder));
        // Qt's own texts first: the installer's, installed later, are asked
        // first and win where both have one.
        QCoreApplication::removeTranslator(&m_qtTranslator);
        QString code;
        uint named = languageId;
        m_pController->getCurrentLanguage(named, code);
        if (QtTranslations::load(&m_qtTranslator, code))
            QCoreApplication::installTranslator(&m_qtTranslator);
        // Installing posts the language change that retranslates every widget.
        QCoreApplication::installTranslator(&m_translator);

        const Qt::LayoutDirection direction =
            isRightToLeftLanguage(languageId) ? Qt::RightToLeft : Qt::LeftToRight;
        if (QApplication::layoutDirection() != direction)
            QApplication::setLayoutDirection(direction);

        if (m_pWizard)
            m_pWizard->refreshCurrentPageButtons();
    }
    // The engine names the language before the wizard exists; the wizard
    // built afterwards asks for the same one and must still learn its code,
    // which the licence page and the style read.
    if (m_pWizard) {
        uint currentId = languageId;
        QString code;
        m_pController->getCurrentLanguage(currentId, code);
        m_pWizard->setLanguage(currentId, code);
    }
    // The selection rows carry translated texts.
    if (m_pWizard && !m_productInfos.isEmpty()) {
        m_productInfos.clear();
        m_pController->getProductSelectionInfos(m_productInfos);
        if (auto* selection = qobject_cast<CSelectionPage*>(m_pWizard->page(WizardPageIds::PAGE_SELECTION)))
            selection->setSelectionItems(m_productInfos);
    }
    applyStyle();
}

void CInstallerMainWindow::retranslateUi()
{
    if (!m_pWizard)
        return;
    // The header speaks the new language as the pages do, in the same
    // change: nothing is drawn with the old title over the new page.
    applyPageTitle();
    // The buttons follow once the pages have retranslated their captions
    // (the pages get the language change after the window).
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (!m_pWizard)
                return;
            applyPageTitle();
            m_pWizard->updatePage();
        },
        Qt::QueuedConnection);
}

void CInstallerMainWindow::applyPageTitle()
{
    // The title comes from the operation type, never from the page's old
    // text. Pages the table has no title for (the result page 11 of a
    // repair, titled when it was added) keep theirs.
    const int id = m_pWizard->currentId();
    const QString title = getPageTitle(id);
    if (title.isEmpty())
        return;
    m_pWizard->setHeaderTitle(title);
    if (CInstallerWizardPage* page = m_pWizard->page(id))
        page->setTitle(title);
}
