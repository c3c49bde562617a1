/*
 * Checks that WinProcess::GetModuleFileName reports the running test program's path, and that a
 * name set through ProcessTestControl takes its place until an empty QString clears it.
 */
#include "Platform/WinProcess.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

TEST(WinProcessTest, ModuleFileNameIsTheRunningProgramUnlessTestControlNamesAnother)
{
    EXPECT_EQ(WinProcess::GetModuleFileName(), QCoreApplication::applicationFilePath());

    ProcessTestControl::setModuleFileName(QStringLiteral("/somewhere/Installer.exe"));
    EXPECT_EQ(WinProcess::GetModuleFileName(), QStringLiteral("/somewhere/Installer.exe"));

    // Clearing with an empty QString brings back the real path, so the test leaves no override
    // behind.
    ProcessTestControl::setModuleFileName(QString());
    EXPECT_EQ(WinProcess::GetModuleFileName(), QCoreApplication::applicationFilePath());
}
