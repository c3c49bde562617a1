// The installer's main window on the real engine, started from a variant of
// the signed sample whose web-update address is a local HTTPS server: the
// web installer finds a newer release, downloads it and hands over to it; a
// tampered download and a failing server reach the user as errors. And a
// web-update result that the engine held back for its start-up checks
// leaves the window on its first page.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/integration/WebUpdateRelease.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/UI/ApplicationExit.h"
#include "Application/UI/CDownloadPage.h"
#include "Application/UI/CInstallerMainWindow.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"
#include "Application/UI/CLanguagePage2.h"
#include "Application/UI/InstallerFacts.h"
#include "Application/UI/WizardPageIds.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "Platform/testing/ProcessTestControl.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/ApplicationQuitWatch.h"
#include "tests/support/HostileUpdateAnswers.h"
#include "tests/support/LocalTlsServer.h"
#include "tests/support/TempFolderOverride.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using C = CInstallationController;
using Access = CInstallationControllerTestAccess;
using Button = CIxoWizardButtons::WizardButton;

// Building the variant and starting the engine take long on a busy machine.
constexpr int kWaitMs = 120000;
// The download page's "Install" and "Retry", the start page's "Retry".
constexpr int kInstallButton = 6;
constexpr int kDownloadRetryButton = 7;
constexpr int kCheckRetryButton = 5;

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The runs here expect no box: each modal box but the splash of the file
// copy is recorded and closed, instead of holding the test.
class CUnexpectedBoxes : public QObject
{
public:
    CUnexpectedBoxes()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    const QStringList& seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || box->inherits("CCopyFilesDlg"))
            return;
        QString seen = box->windowTitle();
        if (auto* messageBox = qobject_cast<CIxoMessageBox*>(box))
            seen += QStringLiteral(": ") + messageBox->text();
        m_seen.append(seen);
        saveScreenshot(box, QStringLiteral("unexpected-box-%1").arg(m_seen.size()));
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
    }

    QTimer m_timer;
    QStringList m_seen;
};

} // namespace

class WebUpdateWindowRun : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        // Downloads and their checked copies land in a folder of the test's own.
        m_temp = std::make_unique<TempFolderOverride>(workPath(QStringLiteral("tmp")));
        m_server = startLocalTlsServer(workPath(QStringLiteral("tls")), workPath(QStringLiteral("served")), true,
                                       600000);
        ASSERT_NE(m_server->port(), 0);
        ApplicationExit::setHandler([this](int code) { m_exitCodes.append(code); });
        m_boxes = std::make_unique<CUnexpectedBoxes>();
    }
    void TearDown() override
    {
        endRun();
        InstallerFacts::setInstallerFileAge(std::function<qint64()>());
        m_boxes.reset();
        ApplicationExit::setHandler(ApplicationExit::handler_t());
        m_server.reset();
        m_temp.reset();
        ProcessTestControl::reset();
        SampleInstallerTest::TearDown();
    }

    QString updateAddress() const { return m_server->url(QStringLiteral("updates/")).toString(); }
    QString servedFolder() { return workPath(QStringLiteral("served/updates")); }

    // The sample with its update address on the server; a web installer
    // when asked.
    QString installerVariant(bool webInstallation)
    {
        const QString address = updateAddress();
        return variant(webInstallation ? QStringLiteral("web") : QStringLiteral("checking"),
                       [address, webInstallation](QString text) {
                           text.replace(QRegularExpression(QStringLiteral("INSTALLERCONFIGURL=[^\r\n]*")),
                                        QStringLiteral("INSTALLERCONFIGURL=") + address);
                           if (webInstallation)
                               text.replace(QStringLiteral("WEBINSTALLATION=0"), QStringLiteral("WEBINSTALLATION=1"));
                           return text;
                       });
    }

    // Release 99.0 on the server, its installer signed as the maker signs;
    // the installer's path.
    QString serveSignedRelease(int padding = 0)
    {
        const QString installer = WebUpdateRelease::serve(servedFolder(), QStringLiteral("99.0"), padding);
        EXPECT_FALSE(installer.isEmpty());
        EXPECT_TRUE(TestSigning::sign(installer, demoSigner(), {demoIntermediate()}));
        return installer;
    }

    // The program runs as the installer does: one controller, one window.
    void startRun(const QString& program, const QStringList& arguments = QStringList(),
                  const std::function<void(C&)>& beforeStart = nullptr)
    {
        ProcessTestControl::setModuleFileName(program);
        ProcessTestControl::setArguments(arguments);
        m_controller = std::make_unique<C>();
        C* controller = m_controller.get();
        QObject::connect(controller, &C::operationTypeDetected, [this](C::operationType type, bool) {
            hear(QStringLiteral("operationTypeDetected(%1)").arg(int(type)));
        });
        QObject::connect(controller, &C::wuFound, [this](bool found, bool, QString, QString latest, QString) {
            const QString answer = found ? QStringLiteral("true") : QStringLiteral("false");
            hear(QStringLiteral("wuFound(%1,%2)").arg(answer, latest));
        });
        QObject::connect(controller, &C::downloadedExeStarted,
                         [this] { hear(QStringLiteral("downloadedExeStarted")); });
        if (beforeStart)
            beforeStart(*controller);
        // As main does: the window starts the engine before its style.
        m_window = std::make_unique<CInstallerMainWindow>(controller);
        m_window->setWindowTitle(QStringLiteral("Installer"));
    }

    // As the program ends: the controller's thread stops, the window goes.
    void endRun()
    {
        m_gateOpen = true;
        if (m_controller) {
            m_controller->ReleaseController();
            EXPECT_TRUE(m_controller->wait(60000)) << "the controller thread did not stop";
            QApplication::processEvents();
        }
        m_window.reset();
        m_controller.reset();
        QApplication::processEvents();
        // The next window starts as in a new program, on the platform's style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void hear(const QString& what)
    {
        QMutexLocker lock(&m_heardMutex);
        m_heard.append(what);
    }
    QStringList heard()
    {
        QMutexLocker lock(&m_heardMutex);
        return m_heard;
    }

    CInstallerWizard* wizard() const { return m_window ? m_window->wizard() : nullptr; }
    CLanguagePage2* startPage() const
    {
        return wizard() ? qobject_cast<CLanguagePage2*>(wizard()->page(WizardPageIds::PAGE_LANGUAGE_SELECTION))
                        : nullptr;
    }
    CDownloadPage* downloadPage() const
    {
        return wizard() ? qobject_cast<CDownloadPage*>(wizard()->page(WizardPageIds::PAGE_DOWNLOAD)) : nullptr;
    }
    bool buttonShown(int which) const
    {
        QPushButton* button = wizard()->button(which);
        return button && button->isVisible() && button->isEnabled();
    }
    QString buttonText(int which) const
    {
        QPushButton* button = wizard()->button(which);
        return button ? withoutMnemonic(button->text()) : QString();
    }
    // Presses a button of the wizard's bar as a person does, who pauses
    // between pages (the bar takes a second click within half a
    // double-click as part of the first); false when it is not there.
    bool press(int which)
    {
        waitFor([] { return false; }, QApplication::doubleClickInterval());
        if (!buttonShown(which))
            return false;
        wizard()->button(which)->click();
        QApplication::processEvents();
        return true;
    }

    // The web installer, on its start page with the check's answer.
    void checkAnswered(const QString& program)
    {
        startRun(program);
        ASSERT_TRUE(waitFor([this] { return startPage() && startPage()->state() != CLanguagePage2::Checking; },
                            kWaitMs))
            << "the check did not answer";
        EXPECT_TRUE(m_window->isVisible());
    }
    // ... and on the download page once the download ended.
    void downloadEnded(const QString& program)
    {
        checkAnswered(program);
        ASSERT_EQ(startPage()->state(), CLanguagePage2::DownloadNeeded);
        ASSERT_TRUE(press(Button::Next));
        ASSERT_EQ(wizard()->currentId(), WizardPageIds::PAGE_DOWNLOAD);
        ASSERT_TRUE(waitFor([this] { return downloadPage()->state() != CDownloadPage::Downloading; }, kWaitMs))
            << "the download did not end";
    }

    // The window as a person sees it: the layouts the last change asked for
    // have run.
    void savePicture(const QString& state)
    {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        saveScreenshot(m_window.get(), state);
    }

    QString started() const { return QString::fromUtf8(readFile(machinePath(QStringLiteral("started.txt")))); }

    std::unique_ptr<TempFolderOverride> m_temp;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<CUnexpectedBoxes> m_boxes;
    std::unique_ptr<C> m_controller;
    std::unique_ptr<CInstallerMainWindow> m_window;
    QList<int> m_exitCodes;
    QMutex m_heardMutex;
    QStringList m_heard;
    std::atomic<bool> m_gateOpen{false};
};

TEST_F(WebUpdateWindowRun, ANewerSignedReleaseIsFoundDownloadedAndHandedOver)
{
    const QString program = installerVariant(true);
    // Sent slowly enough that the page shows the download running and
    // estimates the time left.
    serveSignedRelease(384 * 1024);
    m_server->setFault(QStringLiteral("updates/") + WebUpdateRelease::installerName(), LocalHttpServer::Fault::Slow);
    m_server->setSlowPace(2048, 20);

    checkAnswered(program);
    ASSERT_EQ(startPage()->state(), CLanguagePage2::DownloadNeeded);
    EXPECT_EQ(readable(startPage()->messageLabel()->text()),
              QStringLiteral("To download the latest version of Brelt Dorod (99.0) from the web, just click "
                             "Download."));
    EXPECT_EQ(buttonText(Button::Next), QStringLiteral("Download"));
    savePicture(QStringLiteral("found"));

    ASSERT_TRUE(press(Button::Next));
    ASSERT_EQ(wizard()->currentId(), WizardPageIds::PAGE_DOWNLOAD);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::WuDownloading);
    ASSERT_TRUE(waitFor([this] { return downloadPage()->progressBar()->value() > 0; }, kWaitMs));
    EXPECT_EQ(downloadPage()->state(), CDownloadPage::Downloading);
    EXPECT_EQ(readable(downloadPage()->headingLabel()->text()), QStringLiteral("Downloading Brelt Dorod..."));
    // The line under the heading follows the engine's estimate.
    ASSERT_TRUE(waitFor([this] { return downloadPage()->timeLeftLabel()->text().endsWith(QStringLiteral(" left")); },
                        kWaitMs))
        << "the time left stayed " << downloadPage()->timeLeftLabel()->text().toStdString();
    EXPECT_TRUE(downloadPage()->timeLeftLabel()->isVisible());
    savePicture(QStringLiteral("downloading"));

    ASSERT_TRUE(waitFor([this] { return downloadPage()->state() != CDownloadPage::Downloading; }, kWaitMs));
    ASSERT_EQ(downloadPage()->state(), CDownloadPage::Finished);
    EXPECT_EQ(readable(downloadPage()->messageLabel()->text()),
              QStringLiteral("Finished downloading Brelt Dorod. To start installing it, click Install."));
    EXPECT_EQ(buttonText(kInstallButton), QStringLiteral("Install"));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    savePicture(QStringLiteral("done"));
    // Nothing runs before the user asks.
    EXPECT_TRUE(started().isEmpty());

    ASSERT_TRUE(press(kInstallButton));
    EXPECT_EQ(downloadPage()->state(), CDownloadPage::Starting);
    savePicture(QStringLiteral("starting"));
    ASSERT_TRUE(waitFor([this] { return !started().isEmpty(); }, kWaitMs)) << "the downloaded installer never ran";
    // A web installation hands over with the web-update option alone.
    EXPECT_EQ(started(), QStringLiteral("/D=WEBUPDATE\n"));
    EXPECT_TRUE(waitFor([this] { return heard().contains(QStringLiteral("downloadedExeStarted")); }, kWaitMs));
    // The window ends the run, with the code of a run that did its work;
    // the engine leaves the application alone.
    EXPECT_TRUE(waitFor([this] { return !m_exitCodes.isEmpty(); }, kWaitMs)) << "the window did not end the run";
    EXPECT_EQ(m_exitCodes, QList<int>{0});
    EXPECT_FALSE(applicationAskedToQuit());
    EXPECT_EQ(m_boxes->seen(), QStringList());
}

TEST_F(WebUpdateWindowRun, ATamperedDownloadIsRefusedTheUserToldAndNothingStarts)
{
    const QString program = installerVariant(true);
    ASSERT_TRUE(WebUpdateRelease::tamper(serveSignedRelease()));

    downloadEnded(program);
    ASSERT_EQ(downloadPage()->state(), CDownloadPage::InvalidSignature);
    EXPECT_TRUE(downloadPage()->failureTitleLabel()->isVisible());
    EXPECT_EQ(downloadPage()->failureTitleLabel()->text(), QStringLiteral("Can't start the installation"));
    EXPECT_EQ(downloadPage()->failureDetailLabel()->text(),
              QStringLiteral("There's a problem with installing this file, because it has an unknown signature that "
                             "isn't recognized by Brelt. Please try again later."));
    EXPECT_FALSE(buttonShown(kInstallButton));
    EXPECT_EQ(buttonText(Button::Exit), QStringLiteral("Finish"));
    savePicture(QStringLiteral("refused"));

    ASSERT_TRUE(press(Button::Exit));
    EXPECT_EQ(m_exitCodes, QList<int>{0});
    EXPECT_TRUE(started().isEmpty());
    EXPECT_FALSE(heard().contains(QStringLiteral("downloadedExeStarted")));
    EXPECT_EQ(m_boxes->seen(), QStringList());
}

// Whatever keeps the check from an answer, the start page says that it
// could not connect and offers Retry; it never offers a download.
TEST_F(WebUpdateWindowRun, ACheckThatMeetsAFailingServerShowsTheConnectionError)
{
    const struct {
        const char* title;
        std::function<void()> fail;
    } cases[] = {
        {"update-file-missing",
         [this] {
             m_server->setFault(QStringLiteral("updates/") + WebUpdateRelease::updateFileName(),
                                LocalHttpServer::Fault::NotFound);
         }},
        {"server-down", [this] { m_server->stop(); }},
    };
    const QString program = installerVariant(true);
    // Without the fault the check would find this release.
    serveSignedRelease();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.fail();
        checkAnswered(program);
        ASSERT_NE(startPage(), nullptr);
        EXPECT_EQ(startPage()->state(), CLanguagePage2::NoConnection);
        EXPECT_EQ(startPage()->messageLabel()->text(), QStringLiteral("Not connected to the internet"));
        EXPECT_TRUE(buttonShown(kCheckRetryButton));
        EXPECT_EQ(buttonText(kCheckRetryButton), QStringLiteral("Retry"));
        EXPECT_FALSE(buttonShown(Button::Next));
        EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
        savePicture(QStringLiteral("failed-") + QString::fromLatin1(c.title));
        EXPECT_TRUE(m_exitCodes.isEmpty());
        endRun();
    }
    EXPECT_EQ(m_boxes->seen(), QStringList());
    EXPECT_TRUE(started().isEmpty());
}

// An installation whose copy is old enough to check first: with its update
// server down, or answering with an update file that cannot be used, it
// tells the user that the check failed, checks again on Retry, and installs
// the version at hand on Install. Never "you are up to date".
TEST_F(WebUpdateWindowRun, AnInstallationWhoseUpdateCheckFailsTellsTheUserAndGoesOn)
{
    struct case_t {
        QString title;
        std::function<void()> fail;
        QStringList arguments;
    };
    const QString updateFile = servedFolder() + QLatin1Char('/') + WebUpdateRelease::updateFileName();
    QList<case_t> cases;
    for (const HostileUpdateAnswers::answer_t& answer : HostileUpdateAnswers::answers()) {
        const QByteArray body = answer.body;
        const auto serveBroken = [updateFile, body] {
            QFile file(updateFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(body), body.size());
        };
        cases.append({QString::fromLatin1(answer.name), serveBroken, {}});
        // The right-to-left page shows the same.
        if (cases.size() == 1)
            cases.append({QString::fromLatin1(answer.name) + QStringLiteral("-heb"), serveBroken,
                          {QStringLiteral("/L=1037")}});
    }
    // Last: the server stays down.
    cases.append({QStringLiteral("server-down"), [this] { m_server->stop(); }, {}});
    cases.append({QStringLiteral("server-down-heb"), [] {}, {QStringLiteral("/L=1037")}});

    const QString program = installerVariant(false);
    serveSignedRelease();
    InstallerFacts::setInstallerFileAge([] { return qint64(2 * 24 * 3600); });
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        c.fail();
        startRun(program, c.arguments);
        ASSERT_TRUE(waitFor([this] { return startPage() && startPage()->state() != CLanguagePage2::Checking; },
                            kWaitMs))
            << "the check did not answer";
        ASSERT_EQ(startPage()->state(), CLanguagePage2::NoConnection);
        if (c.arguments.isEmpty()) {
            EXPECT_TRUE(
                startPage()->messageLabel()->text().startsWith(QStringLiteral("Couldn't check for a newer version")))
                << startPage()->messageLabel()->text().toStdString();
            EXPECT_EQ(buttonText(Button::Next), QStringLiteral("Install"));
        }
        EXPECT_TRUE(buttonShown(kCheckRetryButton));
        EXPECT_TRUE(buttonShown(Button::Next));
        EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
        savePicture(QStringLiteral("installation-check-failed-") + c.title);

        ASSERT_TRUE(press(kCheckRetryButton));
        ASSERT_TRUE(waitFor([this] { return startPage()->state() != CLanguagePage2::Checking; }, kWaitMs))
            << "the second check did not answer";
        EXPECT_EQ(startPage()->state(), CLanguagePage2::NoConnection);

        ASSERT_TRUE(press(Button::Next));
        EXPECT_EQ(wizard()->currentId(), WizardPageIds::PAGE_SELECTION);
        EXPECT_TRUE(started().isEmpty());
        EXPECT_EQ(m_boxes->seen(), QStringList());
        endRun();
    }
}

TEST_F(WebUpdateWindowRun, ADownloadThatFailsShowsTheLostConnectionAndOffersRetry)
{
    const QString program = installerVariant(true);
    serveSignedRelease();
    m_server->setFault(QStringLiteral("updates/") + WebUpdateRelease::installerName(),
                       LocalHttpServer::Fault::NotFound);

    downloadEnded(program);
    ASSERT_EQ(downloadPage()->state(), CDownloadPage::Failed);
    EXPECT_TRUE(downloadPage()->failureTitleLabel()->isVisible());
    EXPECT_EQ(downloadPage()->failureTitleLabel()->text(), QStringLiteral("The connection to the internet was lost"));
    EXPECT_TRUE(buttonShown(kDownloadRetryButton));
    EXPECT_FALSE(buttonShown(kInstallButton));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    savePicture(QStringLiteral("download-failed"));
    EXPECT_TRUE(started().isEmpty());
    EXPECT_EQ(m_boxes->seen(), QStringList());
}

// The engine checks the web early when started from a memory card and keeps
// the answer until its start-up checks pass; it then sends it right behind
// the operation type, before the window has connected to it. No page may
// wait for that answer: the window reaches the installation's first page
// and claims no check that runs.
TEST_F(WebUpdateWindowRun, AResultHeldForTheStartUpChecksLeavesTheWindowOnItsFirstPage)
{
    const QString program = installerVariant(false);
    serveSignedRelease();
    QDir().mkpath(workPath(QStringLiteral("card")));
    // The start-up checks wait until the answer is held: the order is the
    // one this test is about, not one a fast machine happens to give.
    startRun(program, {QStringLiteral("/MMC_PATH=") + workPath(QStringLiteral("card"))}, [this](C& controller) {
        C* engine = &controller;
        Access::setCommandHook(controller, [this, engine](int command) {
            if (command != C::COMMAND_INIT)
                return;
            QObject::connect(Access::unpacker(*engine), &CUnpacker::unpackResourcesFinished, [this](bool, bool) {
                QElapsedTimer clock;
                clock.start();
                while (!m_gateOpen && clock.elapsed() < kWaitMs)
                    QThread::msleep(10);
            });
        });
    });
    // The gate opens once the answer is held. A timer watches for it: the
    // splash of the file copy runs an event loop of its own meanwhile.
    QStringList heardWhenHeld;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!Access::webUpdateResultHeld(*m_controller))
            return;
        heardWhenHeld = heard();
        m_gateOpen = true;
        watch.stop();
    });
    watch.start(10);
    ASSERT_TRUE(waitFor([this] { return wizard() && m_window->isVisible() && wizard()->currentId() >= 0; }, kWaitMs))
        << "no wizard";
    ASSERT_FALSE(heardWhenHeld.isEmpty()) << "the engine did not hold the answer";
    // Only the splash of the file copy was asked for while the answer was held.
    EXPECT_EQ(heardWhenHeld, QStringList{QStringLiteral("operationTypeDetected(1)")});
    // The sample offers its products for selection (operation type 5); the
    // answer follows at once.
    EXPECT_EQ(heard(), (QStringList{QStringLiteral("operationTypeDetected(1)"),
                                    QStringLiteral("operationTypeDetected(5)"), QStringLiteral("wuFound(true,99.0)")}));
    EXPECT_EQ(wizard()->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    EXPECT_NE(qobject_cast<CLanguagePage*>(wizard()->currentPage()), nullptr);
    EXPECT_TRUE(buttonShown(Button::Next));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    // The held answer was the only check.
    EXPECT_EQ(m_server->requestCount(QStringLiteral("updates/") + WebUpdateRelease::updateFileName()), 1);
    savePicture(QStringLiteral("held-result"));
    EXPECT_TRUE(m_exitCodes.isEmpty());
    EXPECT_EQ(m_boxes->seen(), QStringList());
}
