/*
 * Gives each download test a fresh machine root with a local HTTP server over the served folder
 * under the work path, and runs a downloader while QSignalSpy objects record its finished, failed
 * and progress signals. SetUp resets the transfer-service test control before the server is made,
 * and TearDown drops both servers before resetting it again, so no job or setting carries over
 * between tests. runDownload makes the spies before it starts the download, so no early signal is
 * lost, then hands them to collectOutcome, which copies each signal's second argument into a
 * downloadOutcome_t.
 */
#include "tests/Updater/Application/DownloadTestSupport.h"

#include "Platform/testing/TransferTestControl.h"
#include "tests/support/LocalTlsServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

void DownloadTest::SetUp()
{
    MachineRootTest::SetUp();
    TransferTestControl::reset();
    QDir().mkpath(servedPath());
    m_server = std::make_unique<LocalHttpServer>(servedPath());
    ASSERT_TRUE(m_server->start());
}

void DownloadTest::TearDown()
{
    // Both servers go before the control is reset and the machine root is torn down.
    m_server.reset();
    m_tlsServer.reset();
    TransferTestControl::reset();
    MachineRootTest::TearDown();
}

QString DownloadTest::servedPath(const QString& name) const
{
    return workPath(QStringLiteral("served/") + name);
}

QByteArray DownloadTest::serve(const QString& name, int size)
{
    const QByteArray bytes = patternBytes(size);
    writeText(servedPath(), name, bytes);
    return bytes;
}

LocalHttpServer& DownloadTest::startTlsServer(bool trusted)
{
    // Replaces any earlier TLS server; the returned reference stays valid until the next call or
    // TearDown.
    m_tlsServer = startLocalTlsServer(workPath(), servedPath(), trusted);
    return *m_tlsServer;
}

quint16 DownloadTest::closedPort()
{
    return LocalHttpServer::closedPort();
}

void collectOutcome(QSignalSpy& finished, QSignalSpy& failed, QSignalSpy& progress, downloadOutcome_t* outcome,
                    int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms until either spy holds a signal or waitMs passes; a time-out is not
    // reported here and leaves the outcome's lists empty for the test to judge.
    while (finished.isEmpty() && failed.isEmpty() && clock.elapsed() < waitMs)
        QTest::qWait(20);
    // A second final report would come soon after the first.
    QTest::qWait(300);
    // Only argument 1 of each signal is read.
    for (const QList<QVariant>& args : finished)
        outcome->finishedTargets.append(args.at(1).toString());
    for (const QList<QVariant>& args : failed)
        outcome->failures.append(args.at(1).value<iuReturnValue_t>());
    for (const QList<QVariant>& args : progress)
        outcome->percents.append(args.at(1).toUInt());
}

downloadOutcome_t runDownload(CFileDownloader& downloader, const QUrl& url, const QString& target,
                              bool sendProgressInfo, int timeoutInSeconds, int waitMs)
{
    QSignalSpy finished(&downloader, &CFileDownloader::downloadFinished);
    QSignalSpy failed(&downloader, &CFileDownloader::downloadFailed);
    QSignalSpy progress(&downloader, &CFileDownloader::downloadProgress);
    downloadOutcome_t outcome;
    outcome.started = downloader.downloadFile(url, target, sendProgressInfo, timeoutInSeconds);
    // When downloadFile refuses, nothing is waited for and the outcome holds only started ==
    // false.
    if (outcome.started)
        collectOutcome(finished, failed, progress, &outcome, waitMs);
    return outcome;
}
