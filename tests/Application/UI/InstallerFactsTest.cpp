/*
 * Checks that a CUiFacts object overrides three things while it lives: the installer file's age,
 * the system text for a message code, and whether opening a URL succeeds. Once the object is
 * destroyed, the real behaviour is back.
 */
#include "Application/UI/InstallerFacts.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "Platform/WinSystem.h"
#include "tests/support/ui/UiFacts.h"

#include <gtest/gtest.h>

TEST(InstallerFactsTest, TestsAnswerTheFactsAndGetTheSystemBack)
{
    // The real age is read first so that the last check can require at least this value again once
    // the override ends.
    const qint64 ownAge = InstallerFacts::installerFileAgeSeconds();
    EXPECT_GE(ownAge, 0) << "the test program's own file";
    {
        CUiFacts facts;
        facts.setInstallerFileAge(25 * 3600);
        facts.setSystemMessage(5, QStringLiteral("No, not you."));
        facts.setUrlOpenSucceeds(false);
        EXPECT_EQ(InstallerFacts::installerFileAgeSeconds(), 25 * 3600);
        // Opening fails because of setUrlOpenSucceeds(false), but the web link is still recorded
        // in openedUrls().
        EXPECT_FALSE(ExternalLink::open(QUrl(QStringLiteral("https://example.invalid/privacy"))));
        // A link to a file or program never reaches the handler.
        EXPECT_FALSE(ExternalLink::open(QUrl(QStringLiteral("file:///C:/Windows/System32/calc.exe"))));
        EXPECT_EQ(facts.openedUrls(), QList<QUrl>({QUrl(QStringLiteral("https://example.invalid/privacy"))}));
        QString text;
        EXPECT_GT(WinSystem::FormatMessage(WinSystem::FORMAT_MESSAGE_FROM_SYSTEM, 5, 0, &text, 100), 0u);
        EXPECT_EQ(text, QStringLiteral("No, not you.\r\n"));
    }
    // This uses GE rather than EQ because time has passed since the first reading.
    EXPECT_GE(InstallerFacts::installerFileAgeSeconds(), ownAge);
    QString text;
    // With no CUiFacts alive, the same code is answered by the real system text.
    WinSystem::FormatMessage(WinSystem::FORMAT_MESSAGE_FROM_SYSTEM, 5, 0, &text, 100);
    EXPECT_EQ(text, QStringLiteral("Access is denied.\r\n"));
}
