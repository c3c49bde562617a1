#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CTeaserWidget.h"
#include "Application/UI/FaderWidget.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// Behind a box that reaches out of the window.
const QColor kDesktopColour(0x5a, 0x6b, 0x7d);

} // namespace

void GalleryTest::SetUp()
{
    FakeController::reset();
    m_facts = std::make_unique<CUiFacts>();
    // The text the system has for the code of a failed installation.
    m_facts->setSystemMessage(1603, QStringLiteral("Fatal error during installation."));
    m_runEnd = std::make_unique<CRunEndRecorder>();
    m_boxes = std::make_unique<CModalBoxDriver>();
    m_boxes->setBoxWatcher([this](QWidget* box) { pictureBox(box); });
}

void GalleryTest::TearDown()
{
    m_window.reset();
    m_controller.reset();
    EXPECT_EQ(m_boxes->pendingAnswers(), 0) << "a box the flow waited for never came";
    EXPECT_TRUE(m_boxStates.isEmpty()) << "no box came for " << m_boxStates.join(", ").toStdString();
    m_boxes.reset();
    m_runEnd.reset();
    m_facts.reset();
    checkPictures();
    m_folder.reset();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void GalleryTest::startFlow(const QString& flow)
{
    m_folder = std::make_unique<CGalleryFolder>(flow);
}

void GalleryTest::newRun(const SampleAnswers::language_t* language)
{
    m_window.reset();
    m_controller.reset();
    FakeController::reset();
    SampleAnswers::scriptFor(FakeController::script(), language ? *language : SampleAnswers::languages().first());
    // As a program starts: the application's own style and direction,
    // whatever an earlier run left behind.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setLayoutDirection(Qt::LeftToRight);
    m_controller = std::make_unique<C>();
    m_window = std::make_unique<CInstallerMainWindow>();
    m_window->setWindowTitle(QStringLiteral("Installer"));
    m_window->setController(m_controller.get());
}

void GalleryTest::detect(C::operationType type)
{
    // The engine names the run's language first; the web installer's pages
    // have no other way to their translation.
    emit m_controller->languageDetected(static_cast<uint>(FakeController::script().defaultLanguageId));
    emit m_controller->operationTypeDetected(type, false);
    deliver();
}

void GalleryTest::deliver()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

CInstallerWizard* GalleryTest::wizard() const
{
    return m_window ? m_window->wizard() : nullptr;
}

int GalleryTest::currentPage() const
{
    return wizard() ? wizard()->currentId() : WizardPageIds::PAGE_NONE;
}

void GalleryTest::press(CIxoWizardButtons::WizardButton button)
{
    ASSERT_NE(wizard(), nullptr);
    QPushButton* shown = wizard()->button(button);
    ASSERT_NE(shown, nullptr) << "no button " << int(button);
    EXPECT_TRUE(shown->isVisibleTo(m_window.get()) && shown->isEnabled())
        << "the user cannot press " << shown->text().toStdString();
    wizard()->handleButtonClicked(button);
    deliver();
}

void GalleryTest::pressCustom(int button)
{
    press(static_cast<CIxoWizardButtons::WizardButton>(button));
}

void GalleryTest::picture(const QString& state)
{
    ASSERT_NE(m_folder, nullptr) << "no flow started";
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(m_window->isVisible()) << "no window to picture for " << state.toStdString();
    // A teaser that is still fading in would show half drawn.
    if (auto* progress = qobject_cast<CProgressPage*>(wizard() ? wizard()->currentPage() : nullptr)) {
        if (FaderWidget* fader = progress->teaserWidget()->currentFader())
            fader->close();
    }
    deliver();
    const QImage page = m_window->grab().toImage();
    EXPECT_EQ(page.size(), QSize(CInstallerMainWindow::kWidth, CInstallerMainWindow::kHeight));
    QString error;
    EXPECT_TRUE(m_folder->save(page, state, &error)) << error.toStdString();
}

void GalleryTest::answerBox(const QString& button, const QString& state)
{
    m_boxStates.append(state);
    m_boxes->answerNext(button);
}

void GalleryTest::pictureBox(QWidget* box)
{
    if (m_boxStates.isEmpty() || !m_folder || !m_window)
        return;
    const QString state = m_boxStates.takeFirst();
    // The box where the user sees it: over the window, or over the desktop
    // where the window was when the window is hidden already; a box larger
    // than the window stands out over the desktop.
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    const QRect windowArea(QPoint(0, 0), m_window->size());
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)) - origin, box->size());
    const QRect canvas = windowArea.united(boxArea);
    QImage picture(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(kDesktopColour);
    {
        QPainter painter(&picture);
        if (m_window->isVisible())
            painter.drawPixmap(windowArea.topLeft() - canvas.topLeft(), m_window->grab());
        painter.drawPixmap(boxArea.topLeft() - canvas.topLeft(), box->grab());
    }
    QString error;
    EXPECT_TRUE(m_folder->save(picture, state, &error)) << error.toStdString();
}

void GalleryTest::checkPictures()
{
    if (!m_folder)
        return;
    const QSize windowSize(CInstallerMainWindow::kWidth, CInstallerMainWindow::kHeight);
    EXPECT_FALSE(m_folder->pictures().isEmpty()) << "no pictures in " << m_folder->path().toStdString();
    for (const CGalleryFolder::picture_t& written : m_folder->pictures()) {
        // Pages are the window; a box is at least the window.
        EXPECT_TRUE(written.size.width() >= windowSize.width() && written.size.height() >= windowSize.height())
            << written.path.toStdString();
        const QString fault = CGalleryFolder::checkPicture(written.path, written.size);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    }
}
