/*
 * Shows the running operation's progress: a bar fed by the wizard's progressReset and progress
 * signals, a title and hint under it, and optionally a rotating teaser panel beside a splitter.
 * The constructor builds the widgets, sets their texts and lays them out once. updateLayout
 * rebuilds the row layout whenever teasers, the product name or the cancel state change, and
 * limitColumnTexts caps the label widths after each layout and resize. initializePage puts the bar
 * in a busy state until the wizard sends a real range, and the wizard's finish signal advances the
 * wizard only while this page is current.
 */
#include "Application/UI/CProgressPage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CTeaserWidget.h"
#include "Application/UI/InstallerPixmaps.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Rotation period handed to the teaser widget through setPeriod.
constexpr int kTeaserPeriodSeconds = 10;
constexpr int kBusyTimeoutSeconds = 3;
} // namespace

CProgressPage::CProgressPage(bool showTeasers, CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
    , m_bShowTeasers(showTeasers)
{
    m_pProgressBar = new CIxoProgressBar(this);
    m_pProgressBar->setFixedWidth(178);
    m_pProgressBar->setValue(0);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.bolded"));
    m_pTitleLabel->setAlignment(Qt::AlignHCenter);
    m_pTitleLabel->setWordWrap(true);
    InstallerText::makePlain(m_pTitleLabel);
    m_pHintLabel = new QLabel(this);
    m_pHintLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.hinttext"));
    m_pHintLabel->setAlignment(Qt::AlignHCenter);
    m_pHintLabel->setWordWrap(true);
    InstallerText::makePlain(m_pHintLabel);

    // Runs before the teaser widget and row layout exist; it touches only the two labels, so the
    // order is safe.
    retranslateStrings();
    m_pTeaserWidget = new CTeaserWidget(this);
    m_pTeaserWidget->setPeriod(kTeaserPeriodSeconds);
    // Stays hidden until startTeasers, so a page without usable teasers never shows it.
    m_pTeaserWidget->hide();

    m_pRowLayout = new QHBoxLayout;
    m_pRowLayout->setContentsMargins(0, 16, 0, 0);
    m_pRowLayout->setSpacing(0);
    // No teasers have arrived yet, so this first layout centres the column between two expanding
    // spacers.
    updateLayout();

    if (wizard) {
        SignalConnection::require(connect(wizard, &CInstallerWizard::progressReset, this,
                                          &CProgressPage::setProgressRange),
                                  "CProgressPage progressReset");
        SignalConnection::require(connect(wizard, &CInstallerWizard::progress, this, &CProgressPage::doProgress),
                                  "CProgressPage progress");
        SignalConnection::require(connect(wizard, &CInstallerWizard::finish, this, &CProgressPage::finish),
                                  "CProgressPage finish");
    }
}

CProgressPage::~CProgressPage() = default;

bool CProgressPage::hasTeasers() const
{
    // Unusable teasers never reach the panel: without a usable one there is
    // nothing to make room for.
    return m_bShowTeasers && m_pTeaserWidget && m_pTeaserWidget->pictureCount() > 0;
}

void CProgressPage::startTeasers()
{
    // Without a wizard the panel gets language id 0.
    m_pTeaserWidget->setLanguageId(wizard() ? wizard()->languageId() : 0);
    m_pTeaserWidget->show();
    m_pTeaserWidget->start();
}

QString CProgressPage::titleText() const
{
    return m_pTitleLabel->text();
}

QString CProgressPage::hintText() const
{
    return m_pHintLabel->text();
}

void CProgressPage::retranslateStrings()
{
    // The title depends on the wizard's operation type, so without a wizard the labels keep
    // whatever text they had.
    if (!wizard() || !m_pTitleLabel || !m_pHintLabel)
        return;
    // Only the title changes while cancelling; the hint keeps its last text.
    if (m_bCancelling) {
        m_pTitleLabel->setText(tr("Cancelling..."));
        return;
    }
    // The product keeps its name until another is given, also over a
    // language change; without one the page names the suite.
    const QString product = InstallerText::name(m_productName.isEmpty() ? tr("Brelt Dorod") : m_productName);
    const OperationType type = wizard()->operationType();
    // Installation kinds are checked first and repair second; any other type is shown as an
    // uninstallation.
    if (OperationKind::isInstallation(type))
        m_pTitleLabel->setText(tr("Installing %1", "%1 = Name of the product").arg(product));
    else if (type == CInstallationController::OPERATION_TYPE_REPAIR)
        m_pTitleLabel->setText(tr("Repairing %1", "%1 = Name of the product").arg(product));
    else
        m_pTitleLabel->setText(tr("Uninstalling %1", "%1 = Name of the product").arg(product));
    m_pHintLabel->setText(tr("This may take a few minutes"));
}

void CProgressPage::pageButtonLayout(QList<int>& layout)
{
    layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Cancel;
    setDefaultButton(CIxoWizardButtons::Cancel);
}

void CProgressPage::layoutDirectionChanged(Qt::LayoutDirection direction)
{
    Q_UNUSED(direction)
    if (m_pTeaserWidget)
        m_pTeaserWidget->repolishLabels();
}

void CProgressPage::setProgressRange(uint minimum, uint maximum)
{
    m_pProgressBar->setRange(int(minimum), int(maximum));
}

void CProgressPage::doProgress(uint value)
{
    m_pProgressBar->setValue(int(value));
}

void CProgressPage::finish()
{
    // The end of the operation moves on from this page only.
    if (wizard() && wizard()->currentPage() == this)
        wizard()->nextClicked();
}

void CProgressPage::setTeaserInfo(QVector<teaserUiInfo_t> teasers)
{
    // The whole vector is stored, including entries the panel rejects below.
    m_teasers = teasers;
    if (m_pTeaserWidget && m_bShowTeasers) {
        for (const teaserUiInfo_t& teaser : qAsConst(m_teasers)) {
            // A teaser missing either picture or all texts is skipped whole. For example, one
            // without an RTL picture adds nothing, so pictureCount counts only complete teasers.
            if (teaser.picture.isNull() || teaser.pictureRtl.isNull() || teaser.texts.isEmpty())
                continue;
            // Both pictures: the panel shows the one of the direction the
            // user's language has when the frame comes up.
            m_pTeaserWidget->addPicture(teaser.picture, teaser.pictureRtl);
            m_pTeaserWidget->addText(teaser.texts);
        }
    }
    // Runs even when teasers are switched off; the layout then stays the centred column.
    updateLayout();
    // Teasers that come while the page is on the screen show at once: the
    // layout above made room for them.
    if (hasTeasers() && wizard() && wizard()->currentPage() == this && !m_pTeaserWidget->isRotating())
        startTeasers();
}

void CProgressPage::cancelClicked()
{
    if (wizard())
        wizard()->setButtonEnabled(CIxoWizardButtons::Cancel, false);
    // Kept for the page: a later refresh of the bar leaves Cancel off too.
    setButtonEnabled(CIxoWizardButtons::Cancel, false);
    // The flag is set before retranslating so the title becomes "Cancelling...". Nothing here
    // clears it, so initializePage leaves Cancel off on later entries.
    m_bCancelling = true;
    retranslateStrings();
    // Relaid out so the new title is capped by limitColumnTexts.
    updateLayout();
}

void CProgressPage::setProductName(QString name)
{
    m_productName = name;
    retranslateStrings();
    // The new name can be longer than the old one, so the widths are capped again.
    updateLayout();
}

void CProgressPage::initializePage()
{
    retranslateStrings();
    // Starts on every entry into the page; cleanupPage stops it.
    if (hasTeasers())
        startTeasers();
    m_pProgressBar->setBusyTimeout(kBusyTimeoutSeconds);
    m_pProgressBar->setValue(0);
    // The value goes to 0 before the range collapses to 0..0. The bar keeps that range until
    // progressReset gives the real one.
    m_pProgressBar->setRange(0, 0);
    // A new run after going back (a cancelled repair or uninstallation) may
    // be cancelled again; an installation's cancel ends the run instead.
    if (!m_bCancelling)
        setButtonEnabled(CIxoWizardButtons::Cancel, true);
}

void CProgressPage::cleanupPage()
{
    if (hasTeasers())
        m_pTeaserWidget->stop();
}

void CProgressPage::updateLayout()
{
    // Empties the row so each widget can be added again; the column is built fresh on every call.
    PageLayout::takeAll(m_pRowLayout);

    QVBoxLayout* column = PageLayout::column();
    column->addSpacing(75);
    column->addWidget(m_pProgressBar);
    column->addSpacing(18);
    column->addWidget(m_pTitleLabel);
    column->addSpacing(5);
    column->addWidget(m_pHintLabel);
    column->addStretch();

    // With teasers the row is: column, 20 px, splitter, 10 px, teaser box, all with stretch 0.
    // Without them the column gets stretch 132 between two expanding spacers, which centres it.
    if (hasTeasers()) {
        // Made the first time teasers are shown and reused by every later layout.
        if (!m_pSplitterLabel) {
            m_pSplitterLabel = new QLabel(this);
            m_pSplitterLabel->setObjectName(QStringLiteral("splitterLabel"));
            PageWidgets::showPixmap(m_pSplitterLabel, InstallerPixmaps::ProgressPageSplitter);
        }
        QVBoxLayout* teaserBox = PageLayout::column();
        teaserBox->addSpacing(0);
        teaserBox->addWidget(m_pTeaserWidget, 0, Qt::AlignLeft | Qt::AlignTop);
        m_pRowLayout->addLayout(column, 0);
        m_pRowLayout->addSpacing(20);
        m_pRowLayout->addWidget(m_pSplitterLabel);
        m_pRowLayout->addSpacing(10);
        m_pRowLayout->addLayout(teaserBox, 0);
    } else {
        m_pRowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pRowLayout->addLayout(column, 132);
        m_pRowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    PageLayout::install(this, m_pRowLayout);
    limitColumnTexts();
}

void CProgressPage::resizeEvent(QResizeEvent* event)
{
    CInstallerWizardPage::resizeEvent(event);
    limitColumnTexts();
}

void CProgressPage::limitColumnTexts()
{
    // For example, a page 600 wide with a splitter 2 wide and a teaser panel 300 wide gives 600 -
    // (20+2+10+300) = 268. If the subtraction falls below the bar's fixed 178, the labels get 178
    // instead.
    int room = contentsRect().width();
    if (hasTeasers() && m_pSplitterLabel)
        room -= 20 + m_pSplitterLabel->width() + 10 + m_pTeaserWidget->width();
    room = qMax(room, m_pProgressBar->width());
    m_pTitleLabel->setMaximumWidth(room);
    m_pHintLabel->setMaximumWidth(room);
}
