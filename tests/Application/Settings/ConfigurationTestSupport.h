#pragma once
// Writes configuration texts as real UTF-16LE files with a byte-order mark
// and reads them into settings objects.

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/Utf16Text.h"

#include <QByteArray>
#include <QString>

// A path under tests/fixtures/settings/ of the source tree.
QString settingsFixturePath(const QString& name);

// The whole file in a line reader.
CUtf16LineBuffer readerForFile(const QString& path);

class ConfigurationFileTest : public MachineRootTest
{
protected:
    void TearDown() override;

    // Writes the text ("\n" becoming CR LF) as a configuration file of the
    // test and reads it into settings.
    void load(CInstallationSettings& settings, const QString& text);
    void load(const QString& text) { load(m_settings, text); }
    QString writeConfiguration(const QString& text);

    CInstallationSettings m_settings;
};
