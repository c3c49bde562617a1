// The pages with two columns, shown in the real window with the installer's
// own style and artwork: everything must fit the page area and no text may be
// cut off.

#include "tests/Application/UI/MainWindowFixture.h"
#include "tests/Application/UI/PageFit.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CTeaserWidget.h"
#include "Application/UI/FaderWidget.h"
#include "Application/UI/WizardPageIds.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QLabel>
#include <QPainter>

using C = CInstallationController;

namespace {

teaserUiInfo_t backupTeaser()
{
    QPixmap picture(128, 112);
    picture.fill(QColor(0x1f, 0x4e, 0x8c));
    teaserUiInfo_t teaser;
    teaser.picture = picture;
    teaser.pictureRtl = picture;
    // No header of its own: the whole text is header and body.
    teaser.texts.insert(1033, QStringLiteral("Back up contacts, messages and photos from your phone with one click."));
    return teaser;
}

} // namespace

TEST_F(MainWindowFixture, TheTwoColumnPagesFitTheRealWindow)
{
    FakeController::script().mainPackageVersion = QStringLiteral("2.5.14.3");
    FakeController::script().teasers = {backupTeaser()};
    FakeController::script().succeeded = QStringList{QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Ixo Player")};
    FakeController::script().autostartProduct = QStringLiteral("Brelt Dorod");
    FakeController::script().resultVersion = QStringLiteral("2.5.14.3");
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_NE(wizard, nullptr);

    wizard->jumpToPage(WizardPageIds::PAGE_PROGRESS);
    deliver();
    auto* progress = qobject_cast<CProgressPage*>(wizard->currentPage());
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(progress->hasTeasers());
    if (auto* fader = progress->teaserWidget()->currentFader())
        fader->close();
    deliver();
    QLabel* splitter = progress->findChild<QLabel*>(QStringLiteral("splitterLabel"));
    ASSERT_NE(splitter, nullptr);
    EXPECT_GT(splitter->height(), splitter->width()) << "the splitter stands between the columns";
    EXPECT_GT(progress->teaserWidget()->x(), splitter->geometry().right());
    expectPageFits(progress);
    saveScreenshot(m_window.get(), QStringLiteral("progress-with-teaser"));

    emit m_controller->installEnd(true);
    deliver();
    if (wizard->currentId() != WizardPageIds::PAGE_FINISHED)
        wizard->jumpToPage(WizardPageIds::PAGE_FINISHED);
    deliver();
    auto* finish = qobject_cast<CFinishPage*>(wizard->currentPage());
    ASSERT_NE(finish, nullptr);
    expectPageFits(finish);
    saveScreenshot(m_window.get(), QStringLiteral("finish"));
}
