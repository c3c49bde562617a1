/*
 * Sets up the real main window over the fake controller for UI tests and takes it down again.
 * SetUp resets the fake's script and creates the run-end recorder, modal box driver and
 * controller. Tests then set script fields (speakSample among them), build the window with
 * makeWiredWindow and call detect so the window builds its wizard. TearDown also resets
 * application-wide state that outlives these objects.
 */
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/InstallerFacts.h"
#include "Platform/testing/MachineTestControl.h"

#include <QApplication>
#include <QStyleFactory>

void MainWindowFixture::SetUp()
{
    FakeController::reset();
    // A fresh installer file whatever the age of the test program: only
    // tests that set another age get the web-checking first page.
    InstallerFacts::setInstallerFileAge([]() { return qint64(60); });
    m_runEnd = std::make_unique<CRunEndRecorder>();
    m_boxes = std::make_unique<CModalBoxDriver>();
    m_controller = std::make_unique<CInstallationController>();
}

void MainWindowFixture::TearDown()
{
    // The window goes before the controller it was wired to, so it never holds a dead controller.
    m_window.reset();
    m_controller.reset();
    m_boxes.reset();
    m_runEnd.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A right-to-left language leaves its direction on the application.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    InstallerFacts::setInstallerFileAge({});
    // Only tests that called useVista64 have a folder; the root override is cleared before the
    // folder is deleted.
    if (m_machine) {
        MachineTestControl::setRootOverride(QString());
        m_machine.reset();
    }
}

void MainWindowFixture::useVista64(bool vista64)
{
    // The folder is made once per test; a second call only rewrites the profile values, e.g. true
    // gives version 6.0 and false gives 6.1.
    if (!m_machine) {
        m_machine = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_machine->isValid());
        MachineTestControl::setRootOverride(m_machine->path());
    }
    MachineTestControl::setProfileValue(QStringLiteral("Version/Major"), 6);
    MachineTestControl::setProfileValue(QStringLiteral("Version/Minor"), vista64 ? 0 : 1);
    MachineTestControl::setProfileValue(QStringLiteral("System/Is64Bit"), true);
}

void MainWindowFixture::speakSample(uint id, const char* code)
{
    FakeController::script_t& script = FakeController::script();
    script.languageFolder = QStringLiteral(BRELT_TEST_LANGUAGE_DIR);
    // For example, the code "ger" gives "installer_2_5_ger".
    script.languageFile = QStringLiteral("installer_2_5_") + QLatin1String(code);
    script.currentLanguageId = id;
    script.currentLanguageCode = QLatin1String(code);
}

void MainWindowFixture::makeWiredWindow()
{
    m_window = std::make_unique<CInstallerMainWindow>();
    m_window->setWindowTitle(QStringLiteral("Installer"));
    m_window->setController(m_controller.get());
}

void MainWindowFixture::deliver()
{
    // Handling one event may post others, so several passes let chained queued signals arrive too.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QStringList MainWindowFixture::actionsSince(int from)
{
    static const QStringList kActions = {
        QStringLiteral("StartOperation"),  QStringLiteral("CancelOperation"),   QStringLiteral("setCDC"),
        QStringLiteral("deleteMMCFiles"),  QStringLiteral("setMMCInstallationFlag"), QStringLiteral("StoreAutostart"),
        QStringLiteral("Reboot"),          QStringLiteral("OpenAutolaunchApplications"),
        QStringLiteral("ReleaseController"), QStringLiteral("ApplicationExit")};
    QStringList actions;
    // A call's name is the text before its first '(', so "setCDC(true)" is kept whole; calls
    // before index `from` are skipped.
    for (const QString& call : FakeController::calls().mid(from)) {
        if (kActions.contains(call.section(QLatin1Char('('), 0, 0)))
            actions.append(call);
    }
    return actions;
}

void MainWindowFixture::detect(CInstallationController::operationType type)
{
    emit m_controller->operationTypeDetected(type, false);
    deliver();
}
