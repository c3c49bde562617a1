/*
 * Helpers for configuration tests. A configuration text is written into the test's work folder as
 * a UTF-16 file with CR LF line ends, then read back whole into a CUtf16LineBuffer and loaded into
 * a CInstallationSettings. Fixture names resolve under a folder fixed at build time.
 */
#include "tests/Application/Settings/ConfigurationTestSupport.h"

#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QFile>

QString settingsFixturePath(const QString& name)
{
    return QDir(QStringLiteral(BRELT_SETTINGS_FIXTURES)).filePath(name);
}

CUtf16LineBuffer readerForFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(path);
        // An unreadable file records a non-fatal failure and yields an empty buffer, so the caller
        // keeps running and its own checks fail.
        return CUtf16LineBuffer();
    }
    return CUtf16LineBuffer(file.readAll());
}

void ConfigurationFileTest::TearDown()
{
    // Tests switch installer tracing on, and clearing it here keeps it from reaching the next
    // test.
    installerLoggingEnabled = false;
    MachineRootTest::TearDown();
}

QString ConfigurationFileTest::writeConfiguration(const QString& text)
{
    // Every call writes the same file name with Truncate, so a second load in one test replaces
    // the first text.
    const QString path = workPath(QStringLiteral("Configuration.icf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString windowsText = text;
    // Every LF becomes CR LF, so a text that already holds CR LF would end up with CR CR LF.
    windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    file.write(utf16WithByteOrderMark(windowsText));
    return path;
}

void ConfigurationFileTest::load(CInstallationSettings& settings, const QString& text)
{
    CUtf16LineBuffer reader = readerForFile(writeConfiguration(text));
    EXPECT_TRUE(settings.LoadConfiguration(reader));
}
