/*
 * Builds a window sized 553x382 with a CInstallerWizard filling it. SetUp does this once, and
 * makeWizard may run again to start a fresh window and journal for each table row. registerPages
 * fills the wizard with test pages that write to the shared journal, and visibleButtons reads the
 * button bar back in layout order.
 */
#include "tests/Application/UI/WizardFixture.h"

#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

void WizardFixture::SetUp()
{
    WidgetTest::SetUp();
    makeWizard();
}

void WizardFixture::makeWizard()
{
    // The wizard is a child of the window, so resetting the window deletes the old wizard too.
    m_window.reset();
    m_journal.clear();
    m_window = std::make_unique<KeyRecordingWindow>();
    m_window->resize(553, 382);
    m_pWizard = new CInstallerWizard(m_window.get());
    QVBoxLayout* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWizard);
    m_pWizard->setupUi(QString(), 2);
}

void WizardFixture::TearDown()
{
    // The wizard went with the window, so its pointer is cleared to keep it from dangling.
    m_window.reset();
    m_pWizard = nullptr;
    WidgetTest::TearDown();
}

void WizardFixture::registerPages(const QString& description)
{
    // "0 3s 4" gives the entries 0, 3s and 4. A trailing s is chopped and marks the page skipped,
    // so "3s" becomes page 3 skipped. Repeated spaces make no empty entries.
    const QStringList entries = description.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString entry : entries) {
        const bool skipped = entry.endsWith(QLatin1Char('s'));
        if (skipped)
            entry.chop(1);
        const int id = entry.toInt();
        m_pWizard->setPage(id, new CWizardTestPage(m_pWizard, &m_journal, QStringLiteral("p%1").arg(id), skipped));
    }
}

CWizardTestPage* WizardFixture::testPage(int id) const
{
    // Cast with no check: it holds only for pages that registerPages set; an id with no page gives
    // null.
    return static_cast<CWizardTestPage*>(m_pWizard->page(id));
}

QList<int> WizardFixture::visibleButtons() const
{
    QList<int> ids;
    CIxoWizardButtons* bar = m_pWizard->buttonBar();
    // The row is found by object name; if it is missing the loop does not run and the list is
    // empty.
    QHBoxLayout* row = bar->findChild<QHBoxLayout*>(QStringLiteral("CIxoWizardButtons::mpButtonLayout"));
    for (int i = 0; row && i < row->count(); ++i) {
        QWidget* widget = row->itemAt(i)->widget();
        // Spacers have no widget and hidden buttons are not shown, so both are left out.
        if (!widget || widget->isHidden())
            continue;
        // Only the five standard buttons: asking the bar for another id
        // would create that button.
        for (int id = CIxoWizardButtons::Cancel; id <= CIxoWizardButtons::Help; ++id) {
            if (m_pWizard->button(id) == widget)
                ids.append(id);
        }
    }
    return ids;
}
