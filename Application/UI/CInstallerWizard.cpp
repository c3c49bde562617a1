/*
 * A frame-based wizard made of a header label, a page area where pages are kept by int id and stay
 * hidden until shown, and a bottom row of CIxoWizardButtons. setupUi must run before pages are
 * added, or they are not placed in the page area's layout. Before setupUi the button methods do
 * nothing and the getters return null or empty. The wizard owns one CInstallerUtils and hands it
 * to every page, and it filters its parent's events. Its progress slots only re-emit the matching
 * signals.
 */
#include "Application/UI/CInstallerWizard.h"

#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/RepeatedKeyFilter.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

CInstallerWizard::CInstallerWizard(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setObjectName(QStringLiteral("CInstallerWizard"));
    // Owned by the wizard and deleted in its destructor. Pages get the same pointer, so they must
    // not use it after the wizard is gone.
    m_pInstallerUtils = new CInstallerUtils();
    // A held or doubled key moves the wizard one step at most.
    new CRepeatedKeyFilter(this);
    if (parent) {
        // The filtered widget is remembered so the destructor can remove the filter again.
        parent->installEventFilter(this);
        m_pFiltered = parent;
    }
    // Registers the map type under this name so queued connections can carry it.
    qRegisterMetaType<QMap<QString, QPair<bool, bool> > >("QMap<QString, QPair<bool, bool>>");
    if (qApp) {
        // The connection is kept so the destructor can cut it before the wizard's members are
        // destroyed.
        m_focusFollower = connect(qApp, &QApplication::focusChanged, this, &CInstallerWizard::followFocus);
        SignalConnection::require(m_focusFollower, "InstallerWizard: focusChanged -> followFocus");
    }
}

CInstallerWizard::~CInstallerWizard()
{
    disconnect(m_focusFollower);
    if (m_pFiltered)
        m_pFiltered->removeEventFilter(this);
    delete m_pInstallerUtils;
    m_pInstallerUtils = nullptr;
}

// The first argument is ignored. A buildType of 0 picks the alpha header font role, and any other
// value picks the normal one.
void CInstallerWizard::setupUi(const QString& unused, int buildType)
{
    Q_UNUSED(unused)
    QVBoxLayout* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    m_pHeader = new QLabel(this);
    m_pHeader->setObjectName(QStringLiteral("CInstallerWizard::header"));
    m_pHeader->setProperty(IxoStyle::kFontRoleProperty,
                           buildType == 0 ? QStringLiteral("installer.page.header.alphaLabel")
                                          : QStringLiteral("installer.page.header.label"));
    m_pHeader->setContentsMargins(25, 0, 25, 0);
    // Titles name products: plain text.
    InstallerText::makePlain(m_pHeader);
    // alignHeader needs the header label, so it can run only once the label exists.
    alignHeader();

    m_pContentFrame = new QFrame(this);
    m_pContentFrame->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* contentLayout = new QHBoxLayout(m_pContentFrame);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    m_pPageArea = new QFrame(this);
    m_pPageArea->setObjectName(QStringLiteral("CInstallerWizard::pageArea"));
    m_pPageArea->setContentsMargins(0, 0, 0, 0);
    m_pPageArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pPageLayout = new QVBoxLayout(m_pPageArea);
    m_pPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageLayout->setSpacing(0);
    contentLayout->addWidget(m_pPageArea);

    QFrame* bottomFrame = new QFrame(this);
    bottomFrame->setObjectName(QStringLiteral("CInstallerWizard::bottomFrame"));
    bottomFrame->setProperty(IxoStyle::kStyleRoleProperty,
                             QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
    bottomFrame->setFrameShape(QFrame::StyledPanel);
    bottomFrame->setLineWidth(0);
    bottomFrame->setMidLineWidth(0);
    m_pButtons = new CIxoWizardButtons(bottomFrame);
    QHBoxLayout* bottomLayout = new QHBoxLayout(bottomFrame);
    bottomLayout->setContentsMargins(10, 0, 10, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottomLayout->addWidget(m_pButtons);

    mainLayout->addSpacing(20);
    mainLayout->addWidget(m_pHeader);
    mainLayout->addSpacing(2);
    mainLayout->addWidget(m_pContentFrame);
    mainLayout->addStretch();
    mainLayout->addWidget(bottomFrame);

    adjustSize();
    SignalConnection::require(connect(m_pButtons, &CIxoWizardButtons::buttonClicked, this,
                                      &CInstallerWizard::handleButtonClicked),
                              "InstallerWizard: buttonClicked -> handleButtonClicked");
    updatePage();
    update();
}

void CInstallerWizard::setPage(int id, CInstallerWizardPage* page)
{
    if (!page)
        return;
    // Without a page area the page is parented to the wizard itself and is not added to any
    // layout.
    page->setParent(m_pPageArea ? static_cast<QWidget*>(m_pPageArea) : this);
    m_pages.insert(id, page);
    page->m_pWizard = this;
    page->m_pInstallerUtils = m_pInstallerUtils;
    if (m_pPageLayout) {
        const bool wasEnabled = m_pPageLayout->isEnabled();
        // The layout is disabled while the page is inserted and then restored to its previous
        // state, so it is not recalculated halfway.
        m_pPageLayout->setEnabled(false);
        if (m_pPageLayout->count() == 0)
            m_pPageLayout->addWidget(page);
        else
            m_pPageLayout->insertWidget(m_pPageLayout->count() - 1, page);
        m_pPageLayout->setEnabled(wasEnabled);
    }
    page->hide();
}

int CInstallerWizard::addPage(CInstallerWizardPage* page)
{
    // The new id is one past the highest key: with keys {0, 5} the next id is 6, and the first
    // page gets 0.
    const int id = m_pages.isEmpty() ? 0 : m_pages.lastKey() + 1;
    setPage(id, page);
    return id;
}

CInstallerWizardPage* CInstallerWizard::page(int id) const
{
    return m_pages.value(id, nullptr);
}

CInstallerWizardPage* CInstallerWizard::currentPage() const
{
    return page(m_currentId);
}

QString CInstallerWizard::currentIdName() const
{
    return WizardPageIds::name(m_currentId);
}

// An explicit start id wins. Otherwise the lowest page id is used, and an empty wizard gives -1.
int CInstallerWizard::startId() const
{
    if (m_startId != -1)
        return m_startId;
    return m_pages.isEmpty() ? -1 : m_pages.firstKey();
}

void CInstallerWizard::setStartId(int id)
{
    // An id with no page yet is ignored, so pages must be added before the start is chosen.
    if (m_pages.contains(id))
        m_startId = id;
}

// The which argument is a CIxoWizardButtons::WizardButton value passed as an int, and the button
// methods below take it the same way.
void CInstallerWizard::setButton(int which, QPushButton* button)
{
    if (m_pButtons)
        m_pButtons->setButton(static_cast<CIxoWizardButtons::WizardButton>(which), button);
}

QPushButton* CInstallerWizard::button(int which) const
{
    return m_pButtons ? m_pButtons->button(static_cast<CIxoWizardButtons::WizardButton>(which)) : nullptr;
}

void CInstallerWizard::setButtonText(int which, const QString& text)
{
    if (m_pButtons)
        m_pButtons->setButtonText(static_cast<CIxoWizardButtons::WizardButton>(which), text);
}

QString CInstallerWizard::buttonText(int which) const
{
    return m_pButtons ? m_pButtons->buttonText(static_cast<CIxoWizardButtons::WizardButton>(which)) : QString();
}

void CInstallerWizard::setDefaultButton(int which)
{
    if (m_pButtons)
        m_pButtons->setDefaultButton(static_cast<CIxoWizardButtons::WizardButton>(which));
}

void CInstallerWizard::setButtonLayout(const QList<int>& layout)
{
    QList<CIxoWizardButtons::WizardButton> row;
    row.reserve(layout.size());
    for (int which : layout)
        row.append(static_cast<CIxoWizardButtons::WizardButton>(which));
    if (m_pButtons)
        m_pButtons->setButtonLayout(row);
}

void CInstallerWizard::setButtonEnabled(int which, bool enabled)
{
    if (m_pButtons)
        m_pButtons->setButtonEnabled(static_cast<CIxoWizardButtons::WizardButton>(which), enabled);
}

void CInstallerWizard::setButtonVisible(int which, bool visible)
{
    if (m_pButtons)
        m_pButtons->setButtonVisible(static_cast<CIxoWizardButtons::WizardButton>(which), visible);
}

void CInstallerWizard::hideButton(int which)
{
    if (m_pButtons)
        m_pButtons->hideButton(static_cast<CIxoWizardButtons::WizardButton>(which));
}

void CInstallerWizard::setFocusToButton(int which)
{
    if (m_pButtons)
        m_pButtons->setFocusToButton(static_cast<CIxoWizardButtons::WizardButton>(which));
}

void CInstallerWizard::setHeaderTitle(const QString& text)
{
    // Empty text leaves the previous title in place.
    if (!text.isEmpty() && m_pHeader)
        m_pHeader->setText(text);
}

void CInstallerWizard::alignHeader()
{
    // A label aligns plain text by the text's own direction: a title in Latin
    // letters would stay on the left of a right-to-left window.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute keeps Left and Right literal instead of mirrored, so the side follows the
    // wizard's direction, not the text's.
    m_pHeader->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | side);
}

void CInstallerWizard::changeEvent(QEvent* event)
{
    // The header is realigned whenever the layout direction changes, before the base class handles
    // the event.
    if (event->type() == QEvent::LayoutDirectionChange && m_pHeader)
        alignHeader();
    QFrame::changeEvent(event);
}

QString CInstallerWizard::headerTitle() const
{
    return m_pHeader ? m_pHeader->text() : QString();
}

void CInstallerWizard::setLanguage(uint languageId, const QString& languageCode)
{
    m_languageId = languageId;
    m_languageCode = languageCode;
    // The code is also stored as an application property, and the page is refreshed.
    if (qApp)
        qApp->setProperty("CurrentLanguage", languageCode);
    updatePage();
}

void CInstallerWizard::refreshCurrentPageButtons()
{
    if (CInstallerWizardPage* current = currentPage())
        current->refreshButtons();
}

void CInstallerWizard::setVisible(bool visible)
{
    // The first show with no current page calls restart before the frame becomes visible.
    if (visible && m_currentId == -1)
        restart();
    QFrame::setVisible(visible);
}

void CInstallerWizard::operationProgressReset(uint minimum, uint maximum)
{
    emit progressReset(minimum, maximum);
}

void CInstallerWizard::operationProgress(uint value)
{
    emit progress(value);
}

void CInstallerWizard::operationFinished()
{
    emit finish();
}
