/*
 * Asks whether to restart now or later and ends with a sentence saying what Finish will do with
 * the chosen option. The Restart-now button's toggled signal drives updateClosingText, so the
 * sentence follows the selection. retranslateStrings resets every text and then recomputes that
 * sentence. initializePage relays the page out, which checks Restart now again on each entry.
 * isRestartNow reports the selection.
 */
#include "Application/UI/CRestartPage.h"

#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QVBoxLayout>

using PageWidgets::choice;

CRestartPage::CRestartPage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    m_pNoteLabel = PageWidgets::textLabel(this, "installer.page.text.normal");
    m_pClosingLabel = PageWidgets::textLabel(this, "installer.page.text.normal");
    m_pRestartNow = choice(this);
    m_pRestartLater = choice(this);
    // toggled fires on both checking and unchecking, so moving to Later also rewrites the closing
    // sentence.
    SignalConnection::require(
        connect(m_pRestartNow, &QAbstractButton::toggled, this, &CRestartPage::updateClosingText),
        "RestartPage: restart now toggled");
    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Default product name until setProductName gives one. It is set before retranslateStrings so
    // the first closing sentence already names it.
    m_productName = tr("Brelt Dorod");
    setDefaultButton(CIxoWizardButtons::Exit);
    retranslateStrings();
    updateLayout();
}

CRestartPage::~CRestartPage() = default;

void CRestartPage::setProductName(const QString& name)
{
    // Only stored; the labels pick it up at the next retranslateStrings, for example from
    // initializePage.
    m_productName = name;
}

bool CRestartPage::isRestartNow()
{
    return m_pRestartNow->isChecked();
}

QString CRestartPage::noteText() const
{
    return m_pNoteLabel->text();
}

QString CRestartPage::closingText() const
{
    return m_pClosingLabel->text();
}

void CRestartPage::retranslateStrings()
{
    m_pNoteLabel->setText(tr("Before you can use the application, you must restart your computer."));
    m_pRestartNow->setText(tr("Yes, I want to restart my computer now (highly recommended)."));
    m_pRestartLater->setText(tr("No, I will restart my computer later."));
    updateClosingText();
}

void CRestartPage::updateClosingText()
{
    // The later-restart branch comes first. An empty name drops the second sentence, which asks
    // for a restart before using the product.
    if (!m_pRestartNow->isChecked()) {
        if (m_productName.isEmpty())
            m_pClosingLabel->setText(tr("Click Finish to close the installer without restarting your computer."));
        else
            m_pClosingLabel->setText(tr("Click Finish to close the installer without restarting your computer. "
                                        "Restart it before you use %1.",
                                        "%1 = product name which can be used after the restart")
                                         .arg(InstallerText::name(m_productName)));
        return;
    }
    // Without a program that starts after the restart, none is promised.
    if (m_productName.isEmpty())
        m_pClosingLabel->setText(tr("Click Finish to close the installer and restart your computer."));
    else
        m_pClosingLabel->setText(tr("Click Finish to close the installer and restart your computer. %1 will open "
                                    "automatically once you're back.",
                                    "%1 = product name which is started after restart")
                                     .arg(InstallerText::name(m_productName)));
}

void CRestartPage::pageButtonLayout(QList<int>& layout)
{
    layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Exit;
    // Exit is relabelled Finish and enabled; it is the only button besides the stretch.
    setButtonText(CIxoWizardButtons::Exit, tr("Finish"));
    setButtonEnabled(CIxoWizardButtons::Exit, true);
}

void CRestartPage::initializePage()
{
    retranslateStrings();
    updateLayout();
}

void CRestartPage::updateLayout()
{
    PageLayout::takeAll(m_pLayout);
    m_pLayout->addSpacing(36);
    QVBoxLayout* inner = PageLayout::column();
    inner->addStretch();
    inner->addWidget(m_pNoteLabel);
    inner->addSpacing(10);
    inner->addWidget(m_pRestartNow);
    inner->addSpacing(10);
    inner->addWidget(m_pRestartLater);
    inner->addSpacing(10);
    inner->addWidget(m_pClosingLabel);
    inner->addStretch();
    m_pLayout->addLayout(inner);
    // Every entry starts with the recommended choice.
    m_pRestartNow->setChecked(true);
    PageLayout::install(this, m_pLayout);
}
