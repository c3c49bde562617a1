#include "Application/UI/UserNotice.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/support/ui/ModalBoxDriver.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"

#include <gtest/gtest.h>

// The page test style gives the box its button row as the installer's does.
class UserNoticeTest : public PageTest {
};

// Without a recorder the user meets the library's box and nothing else.
TEST_F(UserNoticeTest, AnErrorIsTheLibrarysBoxWithItsOkButton)
{
    CModalBoxDriver boxes;
    boxes.answerNext(QStringLiteral("OK"));
    UserNotice::showError(nullptr, QStringLiteral("Save as text file"),
                          QStringLiteral("The licence could not be written to /full/disk."));
    ASSERT_EQ(boxes.seen().size(), 1);
    const modalBoxSeen_t& seen = boxes.seen().first();
    EXPECT_EQ(seen.title, QStringLiteral("Save as text file"));
    EXPECT_EQ(seen.text, QStringLiteral("The licence could not be written to /full/disk."));
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    EXPECT_EQ(seen.pressed, QStringLiteral("OK"));
    EXPECT_EQ(seen.titleBarColour, int(CIxoDialog::Blue));
}

TEST_F(UserNoticeTest, ABoxAnswersItsPressedButtonOrZeroWhenClosedWithoutOne)
{
    CModalBoxDriver boxes;
    boxes.answerNext(QStringLiteral("No"));
    EXPECT_EQ(UserNotice::runBox(nullptr, QStringLiteral("Cancel installation?"), QStringLiteral("Really?"),
                                 CIxoMessageBox::Yes | CIxoMessageBox::No),
              int(CIxoMessageBox::No));
    boxes.answerNext(QStringLiteral("Maybe"));  // not there: the driver closes the box
    EXPECT_EQ(UserNotice::runBox(nullptr, QStringLiteral("Cancel installation?"), QStringLiteral("Really?"),
                                 CIxoMessageBox::Yes | CIxoMessageBox::No, CIxoMessageBox::No),
              0);
    ASSERT_EQ(boxes.seen().size(), 2);
    EXPECT_EQ(boxes.seen().at(1).buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(boxes.seen().at(1).defaultButton, QStringLiteral("No"));
}
