// The web installer's whole first page: the check for the latest version
// and what the check found, without a language choice.

#include "Application/UI/CLanguagePage2.h"

#include "Application/UI/PageLayout.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

// Only the label that belongs to the current state gets new text. States not named in the switch,
// such as Latest and AlreadyInstalled, leave their labels as they were.
void CLanguagePage2::retranslateForWebInstaller(const QString& product)
{
    m_pHeading->setText(tr("Let's get %1 on your computer!", "%1 = name of the product").arg(product));
    switch (m_pageState) {
    case Checking:
        m_pStatus->setText(tr("Checking for the latest version..."));
        break;
    case NewerOffered:
    case DownloadNeeded:
        // Right-to-left text gets a sentence without the version. Left-to-right text fills %1 with
        // m_latestVersion, %2 with the product and %3 with the button's name; for product X and
        // version 3.2 the sentence reads "latest version of X (3.2)".
        if (QApplication::layoutDirection() == Qt::RightToLeft)
            m_pMessage->setText(tr("To download the latest version of %1 from the web, just click %2.",
                                   "%1= name of the product, %2 = 'Download' button")
                                    .arg(product, tr("Download")));
        else
            m_pMessage->setText(tr("To download the latest version of %2 (%1) from the web, just click %3.",
                                   "%1 = the version, %2 = Name of the product, %3 = 'Download' button")
                                    .arg(m_latestVersion, product, tr("Download")));
        break;
    case NoConnection:
        // m_bAnswerUnusable separates a reached server whose answer could not be used from no
        // connection at all.
        m_pMessage->setText(m_bAnswerUnusable ? tr("Couldn't check for the latest version")
                                              : tr("Not connected to the internet"));
        break;
    default:
        break;
    }
}

void CLanguagePage2::layOutForWebInstaller()
{
    // The hint is added and shown for every state. The success and failure states then hide it
    // again, along with the heading, so that their icon and message stand alone under a 50-pixel
    // gap.
    m_pLayout->addWidget(m_pHint);
    m_pHint->show();
    switch (m_pageState) {
    case Checking:
        m_pLayout->addSpacing(30);
        addStatusRow(150);
        break;
    case Latest:
    case AlreadyInstalled:
        m_pHeading->hide();
        m_pHint->hide();
        m_pLayout->addSpacing(50);
        addIconAndMessage(m_pSuccessIcon);
        break;
    case NewerOffered:
    case DownloadNeeded:
        m_pLayout->addSpacing(30);
        addMessageBelowGap();
        break;
    case NoConnection:
        m_pHeading->hide();
        m_pHint->hide();
        m_pLayout->addSpacing(50);
        m_pLayout->addWidget(m_pFailureIcon, 0, Qt::AlignHCenter);
        m_pNoConnection->setAlignment(Qt::AlignHCenter);
        m_pLayout->addWidget(m_pMessage);
        m_pLayout->addSpacing(6);
        m_pLayout->addWidget(m_pNoConnection);
        m_pFailureIcon->show();
        m_pMessage->show();
        m_pNoConnection->show();
        break;
    default:
        break;
    }
}
