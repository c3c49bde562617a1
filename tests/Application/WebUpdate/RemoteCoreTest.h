#pragma once
// A web-update core on the run's settings from a configuration text, with a
// local HTTP server serving a folder of the test's own, and the temporary
// folder moved into the test's work folder.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/WebUpdate/CWebUpdateCore.h"
#include "tests/Application/WebUpdate/WebUpdateTestSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MachineRootTest.h"

#include <QSignalSpy>

#include <memory>

class RemoteCoreTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_previousTmp = qgetenv("TMP");
        qputenv("TMP", workPath("tmp/").toUtf8());
        QDir().mkpath(workPath("served"));
        m_server = std::make_unique<LocalHttpServer>(workPath("served"));
        ASSERT_TRUE(m_server->start());
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, false);
        m_root = workPath("cache/");
    }

    void TearDown() override
    {
        m_core.reset();
        m_server.reset();
        qputenv("TMP", m_previousTmp);
        MachineRootTest::TearDown();
    }

    QString url(const QString& name) const { return m_server->url(name).toString(); }

    // A configuration text as the files hold it: UTF-16LE with CR LF.
    void serveText(const QString& name, const QString& text)
    {
        ASSERT_TRUE(writeBytes(workPath("served/" + name), utf16WithByteOrderMark(windowsLines(text))));
    }
    void serveBytes(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(writeBytes(workPath("served/" + name), bytes));
    }

    CWebUpdateCore& startCore(const QString& configuration, const QString& languageCode = "en",
                              unsigned languageId = 1033)
    {
        m_settings = settingsWith(configuration);
        m_core = std::make_unique<CWebUpdateCore>();
        EXPECT_TRUE(m_core->Init(languageCode, languageId, m_settings.get(), m_handler.get(), m_root));
        return *m_core;
    }

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<CInstallationPackageHandler> m_handler;
    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CWebUpdateCore> m_core;
    QString m_root;

private:
    QByteArray m_previousTmp;
};
