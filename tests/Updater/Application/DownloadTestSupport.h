#pragma once
// A machine root with a local HTTP(S) server serving a folder of the
// test's own, for the downloader and the update manager; and a record of
// what a downloader reported.

#include "Updater/Application/FileDownloader.h"
#include "tests/Updater/Application/UpdateTestSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/TestSigning.h"

#include <QList>
#include <QSignalSpy>

#include <memory>

class DownloadTest : public MachineRootTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder the server serves.
    QString servedPath(const QString& name = QString()) const;
    QByteArray serve(const QString& name, int size);
    // A server over HTTPS whose certificate the machine trusts when asked.
    LocalHttpServer& startTlsServer(bool trusted);
    // A loopback port on which nothing listens.
    static quint16 closedPort();

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<LocalHttpServer> m_tlsServer;
};

// Everything one downloader said, collected until its first final report
// and for a while after it.
struct downloadOutcome_t {
    bool started = false;
    QList<QString> finishedTargets;
    QList<int> failures;
    QList<unsigned int> percents;
    int reports() const { return finishedTargets.size() + failures.size(); }
};

downloadOutcome_t runDownload(CFileDownloader& downloader, const QUrl& url, const QString& target,
                              bool sendProgressInfo, int timeoutInSeconds = 60, int waitMs = 20000);
// Waits for the first final report (and 300 ms for a second one).
void collectOutcome(QSignalSpy& finished, QSignalSpy& failed, QSignalSpy& progress, downloadOutcome_t* outcome,
                    int waitMs);
