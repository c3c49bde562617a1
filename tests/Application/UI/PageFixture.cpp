/*
 * Builds a fixed-size window holding a CInstallerWizard set up for language 1033, in which tests
 * register a page with enter and then inspect its buttons or save a picture. SetUp builds it for
 * operation type 3, and makeWizard can rebuild it for another type. The wizard is a child of the
 * window, so destroying the window in TearDown also deletes the wizard.
 */
#include "tests/Application/UI/PageFixture.h"

#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void PageFixture::SetUp()
{
    PageTest::SetUp();
    makeWizard(3);
}

void PageFixture::makeWizard(int operType)
{
    // The old window and its wizard are deleted before the new ones are made.
    m_window.reset();
    m_window = std::make_unique<QWidget>();
    m_window->setFixedSize(553, 382);
    m_pWizard = new CInstallerWizard(m_window.get());
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWizard);
    m_pWizard->setupUi(QString(), 2);
    m_pWizard->setOperationType(OperationType(operType));
    m_pWizard->setLanguage(1033, QStringLiteral("eng"));
}

void PageFixture::TearDown()
{
    m_window.reset();
    // The pointer is cleared because the wizard was deleted along with its parent window.
    m_pWizard = nullptr;
    PageTest::TearDown();
}

void PageFixture::enter(int id, CInstallerWizardPage* page)
{
    m_pWizard->setPage(id, page);
    m_window->show();
    m_pWizard->jumpToPage(id);
    // Processing events lets the show and the page change be laid out before the test inspects the
    // page.
    QApplication::processEvents();
}

QList<int> PageFixture::visibleButtons() const
{
    QList<int> ids;
    CIxoWizardButtons* bar = m_pWizard->buttonBar();
    QHBoxLayout* row = bar->findChild<QHBoxLayout*>(QStringLiteral("CIxoWizardButtons::mpButtonLayout"));
    // Walks the layout in order, so ids come out left to right; if the layout is not found, the
    // list is empty.
    for (int i = 0; row && i < row->count(); ++i) {
        QWidget* widget = row->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        // Each visible widget is matched back to its id by comparing it with button(id) for ids 0
        // to 4.
        for (int id = 0; id < 5; ++id)
            if (bar->button(CIxoWizardButtons::WizardButton(id)) == widget)
                ids.append(id);
    }
    return ids;
}

QString PageFixture::buttonText(int button) const
{
    QPushButton* b = m_pWizard->button(button);
    return b ? b->text() : QString();
}

bool PageFixture::isButtonEnabled(int button) const
{
    QPushButton* b = m_pWizard->button(button);
    return b && b->isEnabled();
}

void PageFixture::picture(const QString& state)
{
    QApplication::processEvents();
    saveScreenshot(m_window.get(), state);
}
