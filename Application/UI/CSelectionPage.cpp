#include "Application/UI/CSelectionPage.h"

#include "Application/UI/CSelectionWidget.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kMostVisibleHeight = 180;
} // namespace

CSelectionPage::CSelectionPage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    m_pCaptionLabel = new QLabel(this);
    m_pCaptionLabel->setWordWrap(true);
    InstallerText::makePlain(m_pCaptionLabel);
    m_pCaptionLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.normal"));

    m_pPageLayout = new QVBoxLayout;
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageLayout->setSpacing(0);

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setContentsMargins(0, 0, 0, 0);
    // The area itself draws no focus and does nothing on Space or Return; Tab
    // goes from check box to check box and scrolls each into view.
    m_pScrollArea->setFocusPolicy(Qt::NoFocus);

    m_pContents = new QWidget;
    m_pContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_pContents->setContentsMargins(0, 0, 0, 0);
    m_pContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pContentsLayout = new QVBoxLayout(m_pContents);
    m_pContentsLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea->setWidget(m_pContents);

    retranslateStrings();
    updateLayout();
}

CSelectionPage::~CSelectionPage() = default;

CSelectionWidget* CSelectionPage::addRow(const QString& productId, bool readOnly, bool checked)
{
    // Owned by the page from the start, also when it is never laid out.
    auto* row = new CSelectionWidget(readOnly, checked, m_pContents);
    row->setObjectName(productId);
    m_rows.insert(productId, row);
    m_rowOrder.append(productId);
    return row;
}

void CSelectionPage::setSelectionItems(const QVector<selectionItemInfo_t>& items)
{
    for (const selectionItemInfo_t& item : items) {
        CSelectionWidget* row = m_rows.value(item.installationId);
        if (!row)
            row = addRow(item.installationId, !item.selectable, item.selected);
        row->setIcon(item.icon);
        row->setTexts(item.name, item.description);
    }
}

void CSelectionPage::setProductUpdateInfos(QVector<productUpdateInfo_t> infos)
{
    for (const productUpdateInfo_t& info : infos) {
        CSelectionWidget* row = m_rows.value(info.productName);
        if (!row)
            row = addRow(info.productName, true, true);
        row->setProductUpdateInfo(info);
    }
}

QMap<QString, QPair<bool, bool> > CSelectionPage::getSelectionInfo()
{
    QMap<QString, QPair<bool, bool> > selection;
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
        bool install = false;
        bool update = false;
        it.value()->getInstallAndUpdateSelectionState(install, update);
        selection.insert(it.key(), qMakePair(install, update));
    }
    return selection;
}

void CSelectionPage::retranslateStrings()
{
    m_pCaptionLabel->setText(tr("The following applications will be installed to your computer"));
}

void CSelectionPage::initializePage()
{
    retranslateStrings();
    updateLayout();
}

void CSelectionPage::updateLayout()
{
    PageLayout::takeAll(m_pPageLayout);
    PageLayout::takeAll(m_pContentsLayout);
    m_pPageLayout->addSpacing(40);
    m_pPageLayout->addWidget(m_pCaptionLabel);
    m_pPageLayout->addSpacing(10);
    m_pPageLayout->addWidget(m_pScrollArea);
    // The engine's order, not the table's: the main product stays on top.
    for (const QString& productId : qAsConst(m_rowOrder))
        m_pContentsLayout->addWidget(m_rows.value(productId));
    m_pContentsLayout->addStretch();
    fitScrollArea(isVisible());
    PageLayout::install(this, m_pPageLayout);
}

void CSelectionPage::resizeEvent(QResizeEvent* event)
{
    CInstallerWizardPage::resizeEvent(event);
    fitScrollArea(isVisible());
}

void CSelectionPage::showEvent(QShowEvent* event)
{
    CInstallerWizardPage::showEvent(event);
    fitScrollArea(true);
}

void CSelectionPage::fitScrollArea(bool laidOut)
{
    // The wizard shares its free height with a stretch below the page: ask
    // for the rows' height (up to a few rows) so that they are not cut. The
    // height is the one at the rows' real width (a longer translation wraps
    // into more lines), and never more than the room below the caption, so
    // that rows that do not fit scroll instead of running off the page.
    const int width = m_pScrollArea->width();
    int wanted = m_pContents->sizeHint().height();
    if (laidOut && width > 0 && m_pContents->hasHeightForWidth())
        wanted = m_pContents->heightForWidth(width);
    int most = kMostVisibleHeight;
    if (laidOut && m_pScrollArea->parentWidget() == this)
        most = qMin(most, contentsRect().bottom() + 1 - m_pScrollArea->y());
    m_pScrollArea->setMinimumHeight(qMax(0, qMin(wanted, most)));
}
