// The start page of an installation that asks the web for a newer version
// first: the language choice above the check's outcome, and the offer of
// the newer version.

#include "Application/UI/CLanguagePage2.h"

#include "Application/UI/PageLayout.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The engine sends the download's size in kilobytes; the page speaks of
// megabytes, rounded, and of at least one for any download at all. Text
// that is no number counts as nought.
int megabytesOf(const QString& kilobytes)
{
    bool ok = false;
    const qlonglong size = kilobytes.toLongLong(&ok, 10);
    if (!ok || size <= 0)
        return 0;
    return int(qMax<qlonglong>(1, (size + 512) / 1024));
}

} // namespace

void CLanguagePage2::retranslateForInstallation(const QString& product)
{
    m_pHeading->setText(tr("Let's start installing %1.", "%1 = name of the product").arg(product));
    m_pDownloadRadio->setText(
        tr("Yes, absolutely (recommended)", "Answer for question 'A newer version is available. Want it?'"));
    m_pCurrentRadio->setText(
        tr("No. Install the current version", "Answer for question 'A newer version is available. Want it?'"));
    m_pDownloadSize->setText(tr("Download size: %1 MB").arg(megabytesOf(m_downloadSize)));

    switch (m_pageState) {
    case Checking:
        m_pStatus->setText(tr("Just checking you have the latest version..."));
        break;
    case NewerOffered:
        m_pMessage->setText(tr("A newer version is available. Want it?"));
        break;
    case DownloadNeeded:
        m_pMessage->setText(tr("Mandatory updates must be downloaded before continuing with the installation."));
        break;
    case NoConnection:
        if (!offersInstallWithoutCheck())
            m_pMessage->setText(tr("Brelt Installer needs to download files from the internet before it can "
                                   "continue, but it could not connect to the internet. Check your internet "
                                   "connection and try again."));
        else if (m_bAnswerUnusable)
            // The server was reached: the connection is not to blame.
            m_pMessage->setText(tr("Couldn't check for a newer version, because the answer from the update server "
                                   "can't be used. Click Retry to try again, or click Install to install this "
                                   "version."));
        else
            m_pMessage->setText(tr("Couldn't check for a newer version, because the update server could not be "
                                   "reached. Check your internet connection and click Retry, or click Install to "
                                   "install this version."));
        break;
    default:
        break;
    }
}

void CLanguagePage2::layOutForInstallation()
{
    m_pLayout->addWidget(m_pCaption);
    m_pLayout->addSpacing(10);
    QHBoxLayout* comboRow = PageLayout::row();
    comboRow->addWidget(m_pCombo);
    comboRow->addStretch();
    m_pLayout->addLayout(comboRow);
    m_pLayout->addSpacing(20);
    if (m_bLanguageChoice) {
        m_pCaption->show();
        m_pCombo->show();
    }
    switch (m_pageState) {
    case Checking:
        addStatusRow(70);
        break;
    case Latest:
    case AlreadyInstalled:
        addIconAndMessage(m_pSuccessIcon);
        break;
    case NewerOffered:
        layOutOffer();
        break;
    case DownloadNeeded:
        addMessageBelowGap();
        break;
    case NoConnection:
        // Under the language choice there is no room for the icon
        // above a failure's longer text: it stands beside it.
        addIconBesideMessage(m_pFailureIcon);
        break;
    default:
        break;
    }
}

void CLanguagePage2::layOutOffer()
{
    // The gaps give way where the window is too short for the rows with
    // the language choice above them.
    m_pMessage->setAlignment(Qt::AlignLeft);
    PageLayout::addYieldingSpacing(m_pLayout, 25);
    QHBoxLayout* line = PageLayout::row(36, 0, 36, 0);
    line->addWidget(m_pMessage);
    m_pLayout->addLayout(line);
    m_pLayout->addSpacing(7);
    line = PageLayout::row(36, 0, 36, 0);
    line->addWidget(m_pDownloadRadio);
    m_pLayout->addLayout(line);
    line = PageLayout::row(57, 0, 57, 0);
    line->addWidget(m_pDownloadSize);
    m_pLayout->addLayout(line);
    PageLayout::addYieldingSpacing(m_pLayout, 18);
    line = PageLayout::row(36, 0, 36, 0);
    line->addWidget(m_pCurrentRadio);
    m_pLayout->addLayout(line);
    m_pMessage->show();
    m_pDownloadSize->show();
    m_pDownloadRadio->show();
    m_pCurrentRadio->show();
}
