#pragma once
// A fresh machine root and a private settings store for each style test, so
// that "Current Language" and the machine profile start empty.

#include "tests/support/MachineRootTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleLanguageSetting.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class StyleTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_settings = std::make_unique<QTemporaryDir>();
        QCoreApplication::setOrganizationName(QStringLiteral("brelt-style-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("style"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
        // The style keeps the language it read; this test's store is another one.
        StyleLanguageSetting::forget();
        QCoreApplication::instance()->setProperty("CurrentLanguage", QVariant());
    }

    void TearDown() override
    {
        QCoreApplication::instance()->setProperty("CurrentLanguage", QVariant());
        m_settings.reset();
        StyleLanguageSetting::forget();
        MachineRootTest::TearDown();
    }

    void setCurrentLanguageSetting(const QString& code)
    {
        StyleLanguageSetting::write(code);
    }

    void removeCurrentLanguageSetting() { StyleLanguageSetting::remove(); }

    static QString installerRoot() { return QStringLiteral(":/InstallerStyle/Resources/"); }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};
