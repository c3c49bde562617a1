// Which page comes next or before, and the page change itself.

#include "Application/UI/CInstallerWizard.h"

#include "Application/UI/CInstallerWizardPage.h"

using namespace WizardPageIds;

// Next is the lowest registered id above the current one. From the language and welcome pages the
// download choice picks PAGE_DOWNLOAD over PAGE_SELECTION. The result is -1 when nothing
// registered follows.
int CInstallerWizard::nextId() const
{
    int next = m_currentId + 1;
    if (m_currentId == PAGE_LANGUAGE_SELECTION) {
        CInstallerWizardPage* language = page(PAGE_LANGUAGE_SELECTION);
        next = language && language->isDownloadSelected() ? PAGE_DOWNLOAD : PAGE_SELECTION;
    } else if (m_currentId == PAGE_WELCOME) {
        CInstallerWizardPage* welcome = page(PAGE_WELCOME);
        next = welcome && welcome->isDownloadSelected() ? PAGE_DOWNLOAD : PAGE_SELECTION;
        // Only the welcome branch falls back when no download page is registered; from the
        // language page the search below climbs on from the chosen id.
        if (!m_pages.contains(next))
            next = PAGE_SELECTION;
    }
    // Steps over gaps: with pages 5 and 7 and the current page at 3, next goes from 4 to 5.
    while (!m_pages.contains(next) && next < PAGE_END)
        ++next;
    return m_pages.contains(next) ? next : -1;
}

// The language page is its own previous page; otherwise the result is the greatest registered id
// below the current one, or -1.
int CInstallerWizard::prevId() const
{
    if (m_currentId == PAGE_LANGUAGE_SELECTION)
        return PAGE_LANGUAGE_SELECTION;
    if (m_currentId == -1)
        return -1;
    // lowerBound finds the first key not below the current id, so stepping back once gives the one
    // below; with pages 1, 3 and 5 and the current page at 5, it gives 3.
    auto below = m_pages.lowerBound(m_currentId);
    if (below == m_pages.constBegin())
        return -1;
    return (--below).key();
}

bool CInstallerWizard::hasUnskippedPageBelow(int id) const
{
    // m_pages is ordered by id, so the scan stops at the first key not below id.
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd() && it.key() < id; ++it) {
        if (!it.value()->isSkipped())
            return true;
    }
    return false;
}

int CInstallerWizard::backTarget() const
{
    if (m_currentId == PAGE_LICENSE) {
        // The licence page goes back to the last page the user could see
        // before it, whatever lies between.
        const CInstallerWizardPage* selection = page(PAGE_SELECTION);
        const CInstallerWizardPage* welcome = page(PAGE_WELCOME);
        if (selection && !selection->isSkipped())
            return PAGE_SELECTION;
        if (welcome && !welcome->isSkipped())
            return PAGE_WELCOME;
        return m_pages.contains(PAGE_LANGUAGE_SELECTION) ? PAGE_LANGUAGE_SELECTION : -1;
    }
    // Uninstall and repair go back to the maintenance choice.
    if (OperationKind::isRemovalOrRepair(m_operType))
        return m_startId;
    const int previous = prevId();
    // Entering the download page starts a download: only the start page's
    // download choice leads there, Back passes it.
    if (previous == PAGE_DOWNLOAD) {
        // The greatest registered id below PAGE_DOWNLOAD.
        auto below = m_pages.lowerBound(PAGE_DOWNLOAD);
        return below == m_pages.constBegin() ? -1 : (--below).key();
    }
    return previous;
}

int CInstallerWizard::shownPageAtOrBelow(int id) const
{
    // Walks down one id at a time: asked for 4 with 4 unregistered, 3 skipped and 2 shown, it
    // returns 2.
    for (int candidate = id; candidate >= 0; --candidate) {
        const CInstallerWizardPage* found = page(candidate);
        if (!found || found->isSkipped() || (candidate == PAGE_DOWNLOAD && candidate != id))
            continue;
        return candidate;
    }
    return -1;
}

void CInstallerWizard::nextClicked()
{
    if (m_currentId == -1)
        return;
    const int next = nextId();
    if (next == -1 || !m_pages.contains(next))
        return;
    switchToPage(next, Forward);
}

void CInstallerWizard::backClicked()
{
    if (m_currentId == -1)
        return;
    // Back lands on a page the user can see, never on one passed through.
    const int target = shownPageAtOrBelow(backTarget());
    // A target equal to the current page, as prevId gives on the language page, does nothing.
    if (target != -1 && target != m_currentId)
        switchToPage(target, Backward);
}

void CInstallerWizard::leavePage(int id)
{
    if (CInstallerWizardPage* old = page(id)) {
        old->hide();
        old->cleanupPage();
    }
}

void CInstallerWizard::enterPage(CInstallerWizardPage* entered)
{
    if (!entered)
        return;
    // isSkipped is read after initializePage, so whatever initializePage sets is what counts.
    entered->initializePage();
    if (entered->isSkipped())
        entered->skipped();
    else
        entered->show();
}

void CInstallerWizard::switchToPage(int id, CInstallerWizard::Direction direction)
{
    setUpdatesEnabled(false);
    const int old = m_currentId;
    if (old == PAGE_DOWNLOAD && direction == Forward) {
        // Next on the download page starts the download again in place.
        setUpdatesEnabled(true);
        if (CInstallerWizardPage* downloadPage = page(PAGE_DOWNLOAD))
            downloadPage->resetPage();
        updatePage();
        emit download();
        return;
    }
    leavePage(old);
    CInstallerWizardPage* left = page(old);
    // Selection info is read from the page just left, after its cleanupPage has run.
    if (old == PAGE_SELECTION && left && left->providesSelectionInfo())
        emit selectionInfo(left->getSelectionInfo());

    m_currentId = id;
    CInstallerWizardPage* entered = page(id);
    enterPage(entered);
    updateButtonLayout(id);
    setUpdatesEnabled(true);
    if (entered) {
        // A skipped page leaves the bar as it was, but pageShown still runs.
        if (!entered->isSkipped())
            updatePage();
        entered->pageShown();
    }
    drawDefaultButton();
    emit currentIdChanged(id);

    if (id == PAGE_PROGRESS) {
        emit startOperation();
    } else if (id == PAGE_WELCOME || id == PAGE_SELECTION) {
        // Teasers are requested once per wizard, on the first visit to the welcome or selection
        // page.
        if (!m_bTeasersRequested) {
            m_bTeasersRequested = true;
            emit updateTeasers();
        }
    } else if (id == PAGE_DOWNLOAD) {
        if (entered)
            entered->resetPage();
        emit download();
    }

    // A skipped page is passed last, after all its signals, through switchToPage again, until a
    // shown or waiting page is reached.
    if (entered && entered->isSkipped())
        passSkippedPage(entered, direction);
}

void CInstallerWizard::passSkippedPage(CInstallerWizardPage* skipped, Direction direction)
{
    if (skipped->waitsWhenSkipped()) {
        // Unseen, but the bar offers what the page offers (Cancel), so that
        // nothing on screen can move the wizard ahead of the page.
        updatePage();
        return;
    }
    if (direction == Backward) {
        // Going backward, backClicked from the skipped page lands only on a shown page.
        backClicked();
        return;
    }
    const QList<int> row = skipped->buttonLayout();
    // A skipped page with the row Stretch, Exit ends the run as Finish would; with Next in the
    // row, the wizard moves on.
    if (!row.contains(CIxoWizardButtons::Next) && row.contains(CIxoWizardButtons::Exit))
        finishClicked();
    else
        nextClicked();
}

// Unlike switchToPage, updatePage runs even for a skipped page, and no selectionInfo,
// startOperation, teaser or download signal is sent.
void CInstallerWizard::jumpToPage(int id)
{
    setUpdatesEnabled(false);
    leavePage(m_currentId);
    m_currentId = id;
    CInstallerWizardPage* entered = page(id);
    enterPage(entered);
    updateButtonLayout(id);
    setUpdatesEnabled(true);
    updatePage();
    if (entered)
        entered->pageShown();
    drawDefaultButton();
    emit currentIdChanged(id);
    if (entered && entered->isSkipped())
        passSkippedPage(entered, Forward);
}

void CInstallerWizard::restart()
{
    setUpdatesEnabled(false);
    // Enters startId forward, as Next would, with the start page's signals.
    switchToPage(startId(), Forward);
    setUpdatesEnabled(true);
}
