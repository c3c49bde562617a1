#include "tests/Application/UI/MainWindowFixture.h"

#include <QApplication>
#include <QStyleFactory>

void MainWindowFixture::SetUp()
{
    FakeController::reset();
    m_runEnd = std::make_unique<CRunEndRecorder>();
    m_boxes = std::make_unique<CModalBoxDriver>();
    m_controller = std::make_unique<CInstallationController>();
}

void MainWindowFixture::TearDown()
{
    m_window.reset();
    m_controller.reset();
    m_boxes.reset();
    m_runEnd.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void MainWindowFixture::makeWiredWindow()
{
    m_window = std::make_unique<CInstallerMainWindow>();
    m_window->setWindowTitle(QStringLiteral("Installer"));
    m_window->setController(m_controller.get());
}

void MainWindowFixture::deliver()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void MainWindowFixture::detect(CInstallationController::operationType type)
{
    emit m_controller->operationTypeDetected(type, false);
    deliver();
}
