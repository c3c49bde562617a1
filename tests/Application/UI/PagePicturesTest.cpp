// The page pictures the demo asks for with BRELT_PAGE_PICTURES: one PNG of
// the window per page shown and one per modal box, numbered in order; a
// folder that cannot be written costs a warning and nothing else.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/PagePictures.h"
#include "Application/UI/WizardPageIds.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using C = CInstallationController;

namespace {

selectionItemInfo_t product(const QString& name)
{
    selectionItemInfo_t item;
    item.installationId = name;
    item.name = name;
    item.selectable = true;
    item.selected = true;
    return item;
}

// The size a modal box had when it closed: the size the user saw.
class BoxSizeWatch : public QObject
{
public:
    BoxSizeWatch() { qApp->installEventFilter(this); }
    ~BoxSizeWatch() override { qApp->removeEventFilter(this); }
    QSize lastSize;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                lastSize = widget->size();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class PagePicturesTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_temporary.isValid());
        // Language, selection, licence and progress pages.
        FakeController::script().products = {product(QStringLiteral("Main")), product(QStringLiteral("Extra"))};
    }

    void TearDown() override
    {
        qunsetenv(CPagePictures::kEnvironmentVariable);
        MainWindowFixture::TearDown();
    }

    void askFor(const QString& folder) { qputenv(CPagePictures::kEnvironmentVariable, folder.toUtf8()); }

    void next()
    {
        m_window->wizard()->nextClicked();
        deliver();
    }

    QTemporaryDir m_temporary;
};

TEST_F(PagePicturesTest, SavesTheWindowForEachPageShownAndEachModalBox)
{
    const QString folder = m_temporary.filePath(QStringLiteral("pictures/run"));
    askFor(folder);
    makeWiredWindow();
    detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
    ASSERT_TRUE(m_window->isVisible());
    next();
    // Cancel asks first; No keeps the run on the selection page.
    BoxSizeWatch box;
    m_boxes->answerNext(QStringLiteral("No"));
    m_window->cancelClicked();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    deliver();
    ASSERT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_SELECTION);
    next();
    next();
    ASSERT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_PROGRESS);

    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 5) << qPrintable(files.join(QLatin1Char(' ')));
    EXPECT_EQ(files[0], QStringLiteral("01-CLanguagePage.png"));
    EXPECT_EQ(files[1], QStringLiteral("02-CSelectionPage.png"));
    EXPECT_TRUE(files[2].startsWith(QStringLiteral("03-"))) << qPrintable(files[2]);
    EXPECT_EQ(files[3], QStringLiteral("04-CLicensePage.png"));
    EXPECT_EQ(files[4], QStringLiteral("05-CProgressPage.png"));
    for (int i = 0; i < files.size(); ++i) {
        const QImage picture(QDir(folder).filePath(files[i]), "PNG");
        ASSERT_FALSE(picture.isNull()) << qPrintable(files[i]);
        // Kept with the other tests' pictures for review.
        if (!screenshotFolder().isEmpty())
            picture.save(QDir(screenshotFolder()).filePath(QStringLiteral("PagePicturesTest-") + files[i]));
        if (i == 2) {
            // The box as it was answered, not as it first appeared.
            EXPECT_EQ(picture.width(), box.lastSize.width());
            EXPECT_EQ(picture.height(), box.lastSize.height());
        } else {
            EXPECT_EQ(picture.size(), QSize(CInstallerMainWindow::kWidth, CInstallerMainWindow::kHeight));
            // A page drawn, not an empty grab: more than one colour.
            EXPECT_NE(picture.pixel(5, 5), picture.pixel(picture.width() / 2, picture.height() - 20))
                << qPrintable(files[i]);
        }
    }
}

TEST_F(PagePicturesTest, AFolderThatCannotBeWrittenWarnsAndTheRunGoesOn)
{
    // A file where the folder should be: no user, root included, can write there.
    const QString blocker = m_temporary.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    askFor(blocker + QStringLiteral("/pictures"));
    QtMessageCapture messages;
    makeWiredWindow();
    detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
    next();
    next();
    EXPECT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_LICENSE);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(FakeController::countOf(QStringLiteral("ReleaseController")), 0);
    auto* pictures = m_window->findChild<CPagePictures*>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->savedCount(), 0);
    const QStringList warnings = messages.lines().filter(QStringLiteral("Page pictures:"));
    EXPECT_FALSE(warnings.isEmpty()) << "no warning names the folder";
    EXPECT_TRUE(warnings.join(QLatin1Char('\n')).contains(blocker));
}

TEST_F(PagePicturesTest, WithoutTheVariableNothingWatchesTheWizard)
{
    qunsetenv(CPagePictures::kEnvironmentVariable);
    makeWiredWindow();
    detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
    ASSERT_NE(m_window->wizard(), nullptr);
    EXPECT_EQ(m_window->findChild<CPagePictures*>(), nullptr);
}
