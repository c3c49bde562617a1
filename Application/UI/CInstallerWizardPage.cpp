/*
 * Keeps each page's wishes for the wizard's header and buttons, and forwards language and
 * layout-direction changes to the page's virtual hooks. The title and subtitle setters push to the
 * wizard at once, but only while this page is the current one. The button setters only record
 * values in maps that the wizard reads from this page later. Nothing here talks to the wizard when
 * it is null.
 */
#include "Application/UI/CInstallerWizardPage.h"

#include "Application/UI/CInstallerWizard.h"

#include <QApplication>
#include <QEvent>

CInstallerWizardPage::CInstallerWizardPage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : QWidget(nullptr)
    , m_pWizard(wizard)
    , m_bSkipped(skipped)
    , m_bConstructionFlag(flag)
    , m_constructionNumber(number)
{
}

CInstallerWizardPage::~CInstallerWizardPage() = default;

bool CInstallerWizardPage::isCurrentPage() const
{
    // A page built with a null wizard is never current, so its setters only store.
    return m_pWizard && m_pWizard->currentPage() == this;
}

void CInstallerWizardPage::setTitle(const QString& title)
{
    m_title = title;
    // Only the current page's title is pushed into the header; any other page's title is just kept
    // in m_title.
    if (isCurrentPage())
        m_pWizard->setHeaderTitle(title);
}

void CInstallerWizardPage::setSubTitle(const QString& subTitle)
{
    m_subTitle = subTitle;
    // A subtitle change asks for a full updatePage rather than a header-only change.
    if (isCurrentPage())
        m_pWizard->updatePage();
}

void CInstallerWizardPage::setButtonText(int button, const QString& text)
{
    m_buttonTexts.insert(button, text);
}

void CInstallerWizardPage::setButtonEnabled(int button, bool enabled)
{
    m_buttonEnabled.insert(button, enabled);
}

void CInstallerWizardPage::setButtonVisible(int button, bool visible)
{
    m_buttonVisible.insert(button, visible);
}

void CInstallerWizardPage::setButtonLayout(const QList<int>& layout)
{
    m_buttonLayout = layout;
}

void CInstallerWizardPage::setDefaultButton(int button)
{
    m_defaultButton = button;
}

void CInstallerWizardPage::updateWizard()
{
    if (m_pWizard)
        m_pWizard->updatePage();
}

void CInstallerWizardPage::changeEvent(QEvent* event)
{
    // The page's own texts are reset before QWidget sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    else if (event->type() == QEvent::LayoutDirectionChange)
        layoutDirectionChanged(QApplication::layoutDirection());
    // The base handler runs for every event type, including the two handled above.
    QWidget::changeEvent(event);
}
