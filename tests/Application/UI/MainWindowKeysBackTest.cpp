// A window the wizard opens hands the keys back when it closes: the
// wizard's window is active again and its page holds the focus, whether the
// window had a parent or none.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/WizardPageIds.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "tests/support/widgets/FocusDescription.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <ostream>

using C = CInstallationController;
using namespace WizardPageIds;

namespace {

struct keysBackCase_t {
    const char* name;
    int page;            // where the window is opened
    const char* answer;  // the button that closes it
};

void PrintTo(const keysBackCase_t& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class KeysBackTest : public MainWindowFixture, public ::testing::WithParamInterface<keysBackCase_t> {
protected:
    // The installation's wizard on the page, active, with the page's focus.
    void showPage(int page)
    {
        FakeController::script_t& script = FakeController::script();
        script.eulaFolder = QStringLiteral(BRELT_SAMPLE_EULA_DIR);
        script.eulaPrefix = QStringLiteral("Eula_");
        script.eulaFormat = QStringLiteral("htm");
        script.currentLanguageCode = QStringLiteral("eng-us");
        script.succeeded = QStringList({QStringLiteral("Brelt Dorod")});
        makeWiredWindow();
        detect(C::OPERATION_TYPE_INSTALL);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        m_window->show();
        if (page == PAGE_FINISHED) {
            wizard->switchToPage(PAGE_PROGRESS);
            deliver();
            m_window->operationFinished();
        } else {
            wizard->jumpToPage(page);
        }
        deliver();
        ASSERT_EQ(wizard->currentId(), page);
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
};

TEST_P(KeysBackTest, TheWizardHasTheKeysAgainWhenTheWindowCloses)
{
    const keysBackCase_t& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(showPage(c.page));
    CInstallerWizard* wizard = m_window->wizard();
    QPushButton* opener = nullptr;
    QWidget* focusAfter = nullptr;
    if (auto* finish = qobject_cast<CFinishPage*>(wizard->currentPage())) {
        opener = finish->privacyLink();
        // The start button the page draws as its default.
        focusAfter = wizard->button(CIxoWizardButtons::Exit);
    } else if (auto* licence = qobject_cast<CLicensePage*>(wizard->currentPage())) {
        opener = licence->saveButton();
        focusAfter = licence->saveButton();
    }
    ASSERT_NE(opener, nullptr);
    ASSERT_TRUE(opener->isVisible());

    m_boxes->answerNext(QString::fromLatin1(c.answer));
    // A person clicks the link; the window runs until it is answered.
    QTest::mouseClick(opener, Qt::LeftButton);
    ASSERT_EQ(m_boxes->seen().size(), 1) << "no window opened";
    EXPECT_EQ(m_boxes->seen().at(0).pressed, QString::fromLatin1(c.answer));
    deliver();

    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), 1000)) << "the wizard's window stays inactive";
    EXPECT_EQ(QApplication::focusWidget(), focusAfter) << describeWidget(QApplication::focusWidget());
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("after-the-window")));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KeysBackTest,
    ::testing::Values(
        // Modal over the page, with the page as its parent.
        keysBackCase_t{"privacy_details", PAGE_FINISHED, "Close"},
        // The system's save dialog, without a parent.
        keysBackCase_t{"save_as_text_file", PAGE_LICENSE, "Cancel"}),
    [](const ::testing::TestParamInfo<keysBackCase_t>& info) { return std::string(info.param.name); });
