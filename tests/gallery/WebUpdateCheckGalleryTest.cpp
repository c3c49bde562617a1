// An installation that asks the web first (the launcher started it) while
// its update server is down: the error with Retry, the check again, and the
// installation going on with the version at hand; and a server whose answer
// cannot be used.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"

#include <QLabel>

using namespace WizardPageIds;

TEST_F(GalleryTest, AnUpdateCheckWithTheServerDown)
{
    startFlow(QStringLiteral("web-update-server-down"));
    newRun();
    emit m_controller->languageDetected(static_cast<uint>(FakeController::script().defaultLanguageId));
    emit m_controller->operationTypeDetected(C::OPERATION_TYPE_ADDON_CONFIGURATION, true);
    deliver();
    ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
    auto* start = qobject_cast<CLanguagePage2*>(wizard()->currentPage());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->state(), CLanguagePage2::Checking);
    picture(QStringLiteral("checking"));

    // What the engine sends when the server cannot be reached.
    const auto serverDown = [this] {
        emit m_controller->wuCheckFailed(9);
        emit m_controller->wuFound(false, false, QStringLiteral("2.5.14"), QString(), QString());
        deliver();
    };
    serverDown();
    ASSERT_EQ(start->state(), CLanguagePage2::NoConnection);
    picture(QStringLiteral("server-down"));

    pressCustom(5);
    EXPECT_EQ(start->state(), CLanguagePage2::Checking);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 2);
    picture(QStringLiteral("checking-again"));
    serverDown();
    ASSERT_EQ(start->state(), CLanguagePage2::NoConnection);

    press(CIxoWizardButtons::Next);
    EXPECT_EQ(currentPage(), PAGE_SELECTION);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 0);
    picture(QStringLiteral("selection"));

    // The same error in each of the sample's languages: it fits beside its
    // icon under the language choice.
    for (const SampleAnswers::language_t& language : SampleAnswers::languages()) {
        SCOPED_TRACE(language.code);
        newRun(&language);
        emit m_controller->languageDetected(language.id);
        emit m_controller->operationTypeDetected(C::OPERATION_TYPE_ADDON_CONFIGURATION, true);
        deliver();
        ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
        serverDown();
        auto* page = qobject_cast<CLanguagePage2*>(wizard()->currentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->state(), CLanguagePage2::NoConnection);
        QLabel* message = page->messageLabel();
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "the text is cut off";
        EXPECT_LE(message->mapTo(page, QPoint(0, message->height())).y(), page->height());
        picture(QStringLiteral("server-down-") + QLatin1String(language.code));

        // The server answered, but with nothing that could be used: its own
        // words, which fit as well.
        pressCustom(5);
        ASSERT_EQ(page->state(), CLanguagePage2::Checking);
        emit m_controller->wuCheckFailed(22);
        emit m_controller->wuFound(false, false, QStringLiteral("2.5.14"), QString(), QString());
        deliver();
        ASSERT_EQ(page->state(), CLanguagePage2::NoConnection);
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "the text is cut off";
        EXPECT_LE(message->mapTo(page, QPoint(0, message->height())).y(), page->height());
        picture(QStringLiteral("answer-unusable-") + QLatin1String(language.code));
    }
}
