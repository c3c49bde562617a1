/*
 * Checks UserNotice::showError and UserNotice::runBox through CModalBoxDriver. The driver answers
 * each modal box by pressing the button whose text answerNext named, and records the box's title,
 * text, buttons, default button, pressed button and title bar colour. The page test style gives
 * the boxes the installer's button row.
 */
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
    // The answer is queued before the call because the box is modal and the call returns only once
    // it closes.
    boxes.answerNext(QStringLiteral("OK"));
    UserNotice::showError(nullptr, QStringLiteral("Save as text file"),
                          QStringLiteral("The licence could not be written to /full/disk."));
    ASSERT_EQ(boxes.seen().size(), 1);
    const modalBoxSeen_t& seen = boxes.seen().first();
    EXPECT_EQ(seen.title, QStringLiteral("Save as text file"));
    EXPECT_EQ(seen.text, QStringLiteral("The licence could not be written to /full/disk."));
    // An error offers only an OK button.
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    EXPECT_EQ(seen.pressed, QStringLiteral("OK"));
    EXPECT_EQ(seen.titleBarColour, int(CIxoDialog::Blue));
}

TEST_F(UserNoticeTest, ABoxAnswersItsPressedButtonOrZeroWhenClosedWithoutOne)
{
    CModalBoxDriver boxes;
    UserNotice::box_t question;
    question.title = QStringLiteral("Cancel installation?");
    question.text = QStringLiteral("Really?");
    question.buttons = CIxoMessageBox::Yes | CIxoMessageBox::No;
    boxes.answerNext(QStringLiteral("No"));
    // runBox returns the enum value of the button that was pressed.
    EXPECT_EQ(UserNotice::runBox(nullptr, question), int(CIxoMessageBox::No));
    boxes.answerNext(QStringLiteral("Maybe"));  // not there: the driver closes the box
    question.defaultButton = CIxoMessageBox::No;
    // A box closed without any button returns 0, even when a default button is set.
    EXPECT_EQ(UserNotice::runBox(nullptr, question), 0);
    ASSERT_EQ(boxes.seen().size(), 2);
    // Buttons are recorded left to right, with Yes before No.
    EXPECT_EQ(boxes.seen().at(1).buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(boxes.seen().at(1).defaultButton, QStringLiteral("No"));
}

// A caption replaces the standard button's own; the title bar stays blue.
TEST_F(UserNoticeTest, ABoxShowsItsOwnCaptionsOnTheBlueTitleBar)
{
    CModalBoxDriver boxes;
    UserNotice::box_t low;
    low.title = QStringLiteral("The computer's low on space");
    low.text = QStringLiteral("Free some space.");
    low.buttons = CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
    low.defaultButton = CIxoMessageBox::Ignore;
    // The driver presses buttons by their text, so after this it must be answered with "Continue",
    // not "Ignore".
    low.captions.insert(CIxoMessageBox::Ignore, QStringLiteral("Continue"));
    boxes.answerNext(QStringLiteral("Continue"));
    EXPECT_EQ(UserNotice::runBox(nullptr, low), int(CIxoMessageBox::Ignore));
    ASSERT_EQ(boxes.seen().size(), 1);
    // The row puts Cancel first although the captioned Ignore was listed first in the flags.
    EXPECT_EQ(boxes.seen().at(0).buttons, QStringList({"Cancel", "Continue"}));
    EXPECT_EQ(boxes.seen().at(0).defaultButton, QStringLiteral("Continue"));
    EXPECT_EQ(boxes.seen().at(0).titleBarColour, int(CIxoDialog::Blue));
}
