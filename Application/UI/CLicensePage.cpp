/*
 * Shows the licence agreement for the wizard's current language in a text browser and lets the
 * user save it as a text file. When the file cannot be shown, a notice takes its place.
 * initializePage and loadEulaFile both lead to loadFile, which gets the file's path and state from
 * LicenceText and records the loaded path and language, so a page shown again in the same language
 * is not reloaded. m_bSaveFromFile, set by loadFile, decides whether Save takes the browser's text
 * or reads the file itself. Links in the licence are not followed by the browser but handed to
 * ExternalLink.
 */
#include "Application/UI/CLicensePage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/LicenceText.h"
#include "Application/UI/UserNotice.h"
#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QDebug>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

CLicensePage::CLicensePage(CInstallerWizard* wizard, bool flag, int number, bool skipped,
                           const QString& eulaFolder, const QString& filePrefix, const QString& fileFormat)
    : CInstallerWizardPage(wizard, flag, number, skipped)
    , m_eulaFolder(eulaFolder)
    , m_filePrefix(filePrefix)
    , m_fileFormat(fileFormat)
{
    m_pIntroLabel = new CIxoOverlappingLabel;
    m_pIntroLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.bolded"));

    m_pView = new CIxoTextBrowser(this);
    m_pView->setObjectName(QStringLiteral("agreementView"));
    m_pView->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_pView->setFrameStyle(QFrame::StyledPanel);
    // With open links off, a click only emits anchorClicked, which reaches linkClicked below, so
    // the browser never navigates away from the licence itself.
    m_pView->setOpenLinks(false);
    // The licence may show pictures that lie beside it, nothing else.
    m_pView->setResourceRoot(m_eulaFolder);

    m_pSaveButton = new CIxoSecondaryButton(this);
    m_pSaveButton->setButtonType(CIxoSecondaryButton::PlainLinkUnderlined);

    SignalConnection::require(connect(m_pView, &CIxoTextBrowser::anchorClicked, this, &CLicensePage::linkClicked),
                              "LicensePage anchorClicked");
    SignalConnection::require(connect(m_pSaveButton, &QPushButton::clicked, this, &CLicensePage::onSaveAsTextFile),
                              "LicensePage save");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(12);
    layout->addWidget(m_pIntroLabel);
    layout->addSpacing(15);
    layout->addWidget(m_pView);
    layout->addSpacing(3);
    layout->addWidget(m_pSaveButton, 0, Qt::AlignLeft);
    layout->addSpacing(18);

    // The strings are set once here so the label and button have text before the page is first
    // initialised; initializePage sets them again for the current language.
    retranslateStrings();
    setDefaultButton(-1);
}

CLicensePage::~CLicensePage() = default;

QString CLicensePage::introText() const
{
    return m_pIntroLabel->text();
}

void CLicensePage::retranslateStrings()
{
    m_pIntroLabel->setText(tr("Please read the following licence agreement carefully. You'll need to accept the "
                              "terms of the agreement to be able to install %1.")
                               .arg(InstallerText::name(tr("Brelt Dorod"))));
    m_pSaveButton->setText(tr("Save as text file"));
}

void CLicensePage::pageShown()
{
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CLicensePage::linkClicked(const QUrl& url)
{
    ExternalLink::open(url);
}

void CLicensePage::onSaveAsTextFile()
{
    // A notice in the licence's place is not the licence: nothing to save.
    if (!m_pSaveButton->isEnabled())
        return;
    QString text;
    // A shown licence is saved from what the browser holds. Otherwise the text is read from
    // m_loadedPath, and a failed read shows an error and saves nothing.
    if (!m_bSaveFromFile) {
        text = m_pView->toPlainText();
    } else if (!LicenceText::plainTextOf(m_loadedPath, &text)) {
        UserNotice::showError(this, tr("Save as text file"), LicenceText::notice(LicenceText::Unreadable));
        return;
    }
    LicenceText::saveAs(this,
                        tr("%1 Licence Agreement.txt", "%1 = Name of the product; file name for license agreement")
                            .arg(tr("Brelt Dorod")),
                        tr("Text files (*.txt)"), text);
}

void CLicensePage::initializePage()
{
    retranslateStrings();
    m_pView->setFocus(Qt::OtherFocusReason);
    const QString code = wizard() ? wizard()->language() : QString();
    // An unchanged language returns here. The texts and focus are refreshed, but the loaded
    // licence stays.
    if (code == m_loadedLanguage)
        return;
    loadFile(code);
}

void CLicensePage::loadFile(const QString& languageCode)
{
    m_pView->clear();
    // Only the codes "ara" and "heb" count as right-to-left. Every other code, an empty one
    // included, lays out left to right.
    const bool rightToLeft = languageCode == QLatin1String("ara") || languageCode == QLatin1String("heb");
    // A later left-to-right language gets its own direction back.
    m_pView->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_pView->setAlignment(rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute);

    // The format goes by pointer, so this call can change m_fileFormat for later loads.
    const QString path = LicenceText::filePath(m_eulaFolder, m_filePrefix, languageCode, &m_fileFormat);
    // Only a path that differs from the one loaded last is loaded, and only then are its state,
    // save mode and text options recorded.
    if (path != m_loadedPath) {
        // A licence that cannot be shown (missing, too large, unreadable)
        // says so; the agreement can still be accepted.
        LicenceText::state_t state = LicenceText::stateOf(path);
        if (state == LicenceText::Showable) {
            m_pView->setSource(QUrl::fromLocalFile(path));
            // A licence with no text to read (an empty file, markup alone)
            // is as good as missing: it says so, and Save writes no empty
            // copy over an earlier one.
            if (m_pView->toPlainText().trimmed().isEmpty())
                state = LicenceText::Missing;
        }
        if (state != LicenceText::Showable)
            m_pView->setPlainText(LicenceText::notice(state));
        // Saving writes the licence, never the notice in its place.
        m_bSaveFromFile = LicenceText::savableUnshown(state, path);
        // Save is enabled for a shown licence, or for one that is not shown but can be saved from
        // its file. A notice alone disables it, which onSaveAsTextFile checks again.
        m_pSaveButton->setEnabled(state == LicenceText::Showable || m_bSaveFromFile);
        // The loaded document replaces the one the alignment was set on.
        QTextOption option = m_pView->document()->defaultTextOption();
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute);
        m_pView->document()->setDefaultTextOption(option);
        // Recording both here lets the next initializePage skip the same language and the next
        // loadFile skip the same path.
        m_loadedPath = path;
        m_loadedLanguage = languageCode;
    }
    // Next is enabled whatever the file turned out to be, shown or replaced by a notice.
    setButtonEnabled(CIxoWizardButtons::Next, true);
}

void CLicensePage::cleanupPage()
{
    // Leaving the page backwards still leaves Next enabled.
    setButtonEnabled(CIxoWizardButtons::Next, true);
}

void CLicensePage::loadEulaFile()
{
    qDebug() << "loadEulaFile";
    // Unlike initializePage, this skips the language comparison and goes straight to loadFile. It
    // then enables Next through the wizard rather than through the page.
    loadFile(wizard() ? wizard()->language() : QString());
    if (wizard())
        wizard()->setButtonEnabled(CIxoWizardButtons::Next, true);
    qDebug() << "loadEulaFile - end";
    qDebug() << "NextButton enabled";
}
