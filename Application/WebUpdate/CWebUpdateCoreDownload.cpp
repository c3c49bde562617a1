// The download of what a check found, with its progress and time estimate.

#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Shared/SafeWrite.h"
#include "Shared/InstallerTrace.h"
#include "Shared/PlainName.h"
#include "Application/WebUpdate/CoreFiles.h"
#include "Application/WebUpdate/RemoteFile.h"
#include "Platform/WinSystem.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <functional>
#include <vector>

using namespace WinInet;

namespace {

// Prefix of every log line here, and the name under which the pass is traced.
const char kDownload[] = "CWebUpdateCore::_DownloadUpdate()";

// Emitted as a plain int through downloadStatus. Only 0 means the pass ended with every item
// fetched and written.
enum downloadStatus_t { STATUS_OK = 0, STATUS_CANCELLED = 1, STATUS_READ_FAILED = 3, STATUS_ACCESS_DENIED = 5,
                        STATUS_WRITE_FAILED = 6 };

void debugLine(const QString& text)
{
    qDebug().noquote() << text;
}

// One opened item. A null handle means the item was not opened or the server answered with an
// error.
struct openedItem_t {
    HINTERNET handle = nullptr;
    qint64 length = -1; // -1: none announced
};

// Where an item goes, and the folder its write may not leave; false for
// names that are not plain.
bool itemPath(const webUpdateContext_t& context, const webUpdateItem_t& item, QString* path, QString* root)
{
    // An item with a target path is written exactly there, and the folder of that path bounds the
    // write.
    if (!item.targetPath.isEmpty()) {
        *path = item.targetPath;
        *root = QFileInfo(CoreFiles::localPath(item.targetPath)).path();
        return true;
    }
    // Otherwise both parts must be plain names. For example, root C:\App, directory Foo and file
    // a.msi give C:\App\Packages\Foo\Setup\a.msi, bounded by C:/App.
    if (!PlainName::isPlain(item.packageDirectory) || !PlainName::isPlain(item.fileName)) {
        debugLine(QStringLiteral("%1 Refused item: %2\\%3").arg(kDownload, item.packageDirectory, item.fileName));
        return false;
    }
    const QString packages = CoreFiles::withBackslash(context.root) + QStringLiteral("Packages\\");
    const QString folder = CoreFiles::withBackslash(packages + item.packageDirectory) + QStringLiteral("Setup\\");
    // The folders are made by the write, below the root.
    *path = folder + item.fileName;
    *root = CoreFiles::localPath(context.root);
    return true;
}

// Opens an item's URL; an error answer counts as not opened.
openedItem_t openItem(const webUpdateContext_t& context, const webUpdateItem_t& item)
{
    openedItem_t opened;
    opened.handle = RemoteFile::open(context.internet, item.url);
    if (!opened.handle)
        return opened;
    DWORD status = 0;
    DWORD size = sizeof(status);
    // If the status cannot be queried, the item stays open. Only an answered code of 400 or above
    // closes it and leaves the handle null.
    if (HttpQueryInfoW(opened.handle, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)
        && status >= 400) {
        debugLine(QStringLiteral("%1 Server answered %2 for %3").arg(kDownload).arg(status).arg(item.url));
        InternetCloseHandle(opened.handle);
        opened.handle = nullptr;
        return opened;
    }
    DWORD length = 0;
    // Only announced lengths add to the shared total, so the total can fall short of what is
    // written.
    if (RemoteFile::contentLength(opened.handle, &length)) {
        opened.length = length;
        CWebUpdateCore::downloadCounters().totalBytes += length;
    }
    return opened;
}

// Share of the total written so far, capped at 100. 250 of 1000 bytes gives 25. 1500 of 1000,
// possible when some items announced no length, gives 100.
int percentWritten()
{
    const downloadCounters_t& counters = CWebUpdateCore::downloadCounters();
    const quint64 total = counters.totalBytes;
    // Without an announced length there is no share to tell yet.
    if (total == 0)
        return 0;
    return int(qMin(100.0, double(counters.bytesWritten) / double(total) * 100.0));
}


// What the pass leaves for the final report. path is set each time an item's place is resolved.
// installer turns true once any item had a target path.
struct passState_t {
    QString path;    // of the last item
    bool installer = false;
    bool missed = false; // an item could not be fetched
};

// Reads one answer into file, block by block; its status.
int downloadOne(const webUpdateContext_t& context, const openedItem_t& opened, SafeWrite::CSafeFile* file,
                const std::function<void(int)>& progress)
{
    downloadCounters_t& counters = CWebUpdateCore::downloadCounters();
    qint64 count = 0;
    // Without an announced length, the loop runs until no more data is available. With one, it
    // runs until exactly that many bytes have been counted.
    while (opened.length < 0 || count < opened.length) {
        DWORD available = 0;
        if (!InternetQueryDataAvailable(opened.handle, &available, 0, 0)) {
            debugLine(QStringLiteral("%1 InternetQueryDataAvailable() failed, ec: %2")
                          .arg(kDownload)
                          .arg(WinSystem::GetLastError()));
            return STATUS_READ_FAILED;
        }
        // The end of the data: complete unless a length was announced and
        // not reached (the read below then fails).
        if (available == 0 && opened.length < 0)
            break;
        // The block is at least one byte, so a read is still tried when nothing is reported
        // available yet.
        QByteArray block(int(qMax<DWORD>(available, 1)), '\0');
        DWORD read = 0;
        // A read of zero bytes counts as failed: with a length announced, the answer ended early.
        if (!InternetReadFile(opened.handle, block.data(), DWORD(block.size()), &read) || read == 0) {
            debugLine(QStringLiteral("%1 InternetReadFile() failed, ec: %2")
                          .arg(kDownload)
                          .arg(WinSystem::GetLastError()));
            return STATUS_READ_FAILED;
        }
        // Cancel is checked after each read and before its write, so the block just read is
        // dropped.
        if (context.cancel)
            return STATUS_CANCELLED;
        if (!file->write(block.constData(), qint64(read))) {
            debugLine(QStringLiteral("%1 WriteFile() failed.").arg(kDownload));
            return STATUS_WRITE_FAILED;
        }
        // DownloadTimer empties bytesSinceTick at each run and uses it for its rate.
        counters.bytesWritten += read;
        counters.bytesSinceTick += read;
        count += read;
        progress(percentWritten());
    }
    return STATUS_OK;
}

// The download pass over the opened items; ends at the first failure.
int downloadItems(const webUpdateContext_t& context, const std::vector<openedItem_t>& opened, passState_t* pass,
                  const std::function<void(int)>& progress)
{
    // Item i of the context matches opened[i], because both were built in the same order. opened
    // can be shorter when a cancel stopped the opening.
    int status = STATUS_OK;
    for (size_t i = 0; i < opened.size() && !context.cancel && status == STATUS_OK; ++i) {
        const webUpdateItem_t& item = context.items.at(int(i));
        QString root;
        // A refused or unopened item is skipped and the pass goes on. missed later turns an OK
        // result into a read failure.
        if (!opened[i].handle || !itemPath(context, item, &pass->path, &root)) {
            pass->missed = true;
            continue;
        }
        pass->installer = pass->installer || !item.targetPath.isEmpty();
        // Written beside its place and renamed over it once whole: a broken
        // off download leaves nothing behind, and no link below the root is
        // followed. Whatever is not committed goes with the object.
        QDir().mkpath(root);
        SafeWrite::CSafeFile file(root, CoreFiles::localPath(pass->path), SafeWrite::Plain);
        if (!file.open()) {
            const int error = file.error();
            // Permission and read-only errors report access denied, and anything else a write
            // failure. The log shows the matching Windows code.
            const bool denied = error == EACCES || error == EPERM || error == EROFS;
            debugLine(QStringLiteral("%1 CreateFile() failed, ec: %2")
                          .arg(kDownload)
                          .arg(denied ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT));
            // A file that cannot be opened ends the whole pass at once, before any later item.
            return denied ? STATUS_ACCESS_DENIED : STATUS_WRITE_FAILED;
        }
        status = downloadOne(context, opened[i], &file, progress);
        // Sync, close and commit run in that order and stop at the first failure, so the file
        // replaces its place only after its data is flushed and closed.
        if (status == STATUS_OK && !(file.sync() && file.close() && file.commit())) {
            debugLine(QStringLiteral("%1 WriteFile() failed.").arg(kDownload));
            status = STATUS_WRITE_FAILED;
        }
        if (status != STATUS_OK) {
            // cancel discards the file, whether the read, the write or the commit failed.
            file.cancel();
            debugLine(QStringLiteral("%1 Local file deleted successfully.").arg(kDownload));
        }
    }
    return status;
}

} // namespace

// One set of counters for the process, shared by the download and the timer. _DownloadUpdate
// resets it at each start.
downloadCounters_t& CWebUpdateCore::downloadCounters()
{
    static downloadCounters_t counters;
    return counters;
}

// The start or stop is posted as a queued call, so it runs in the core's thread whichever thread
// asks.
void CWebUpdateCore::setDownloadTimer(const std::shared_ptr<webUpdateContext_t>& context, bool running)
{
    withOwner(context, [running](CWebUpdateCore* core) {
        QMetaObject::invokeMethod(
            core,
            [core, running] {
                if (running)
                    core->m_downloadTimer.start();
                else
                    core->m_downloadTimer.stop();
            },
            Qt::QueuedConnection);
    });
}

// The steps run in this order. The counters are reset and the timer started. Every item is then
// opened before any is read, so the total of announced lengths is complete before the first
// percentage. After the pass, all handles are closed, the status is settled and emitted, and the
// timer stops.
void CWebUpdateCore::_DownloadUpdate(const std::shared_ptr<webUpdateContext_t>& context)
{
    const QString method = QString::fromLatin1(kDownload);
    InstallerTrace::start(method);
    downloadCounters_t& counters = downloadCounters();
    counters.totalBytes = 0;
    counters.bytesWritten = 0;
    counters.bytesSinceTick = 0;
    counters.secondsLeft = 0;
    int status = STATUS_OK;
    setDownloadTimer(context, true);

    std::vector<openedItem_t> opened;
    passState_t pass;
    try {
        for (int i = 0; i < context->items.size() && !context->cancel; ++i) {
            opened.push_back(openItem(*context, context->items.at(i)));
            pass.missed = pass.missed || !opened.back().handle;
        }
        const auto progress = [&context](int percent) {
            withOwner(context, [percent](CWebUpdateCore* core) { emit core->downloadProgress(percent); });
        };
        status = downloadItems(*context, opened, &pass, progress);
    } catch (...) {
        debugLine(QStringLiteral("%1 Exception catched during internet access!").arg(kDownload));
        status = STATUS_READ_FAILED;
    }

    for (const openedItem_t& item : opened) {
        if (item.handle)
            InternetCloseHandle(item.handle);
    }
    // A cancel before or between the items, and an item that could not be
    // fetched, are not a finished download.
    if (status == STATUS_OK && context->cancel)
        status = STATUS_CANCELLED;
    else if (status == STATUS_OK && pass.missed)
        status = STATUS_READ_FAILED;
    // With no length announced, percentWritten stayed at 0, so a finished download reports 100
    // itself.
    if (status == STATUS_OK && counters.totalBytes == 0 && counters.bytesWritten > 0)
        withOwner(context, [](CWebUpdateCore* core) { emit core->downloadProgress(100); });
    // The path goes out only when some item had a target path. It is the path of the last item
    // resolved.
    const QString reported = pass.installer ? pass.path : QString();
    withOwner(context, [status, reported](CWebUpdateCore* core) { emit core->downloadStatus(status, reported); });
    setDownloadTimer(context, false);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// Runs while a download goes on, with 3 seconds assumed between runs. The first estimate scales
// the whole total by the bytes so far: 9000 total and 3000 written give 9 seconds. Later runs use
// the bytes of the last period: 1500 since the last tick gives 9000*3/1500 = 18 seconds for the
// whole. With 6000 of 9000 written, a third of that remains, so the estimate is 6 seconds.
void CWebUpdateCore::DownloadTimer()
{
    const QString method = QStringLiteral("CWebUpdateCore::DownloadTimer()");
    InstallerTrace::start(method);
    downloadCounters_t& counters = downloadCounters();
    const quint64 total = counters.totalBytes;
    const quint64 written = counters.bytesWritten;
    const quint64 sinceTick = counters.bytesSinceTick;
    // The estimate assumes 3 seconds between runs.
    if (counters.secondsLeft == 0 && total != 0) {
        if (written != 0)
            counters.secondsLeft = total * 3 / written;
    } else if (sinceTick != 0) {
        const quint64 period = total * 3 / sinceTick;
        if (period != 0 && total != 0)
            counters.secondsLeft = quint64((1.0 - double(written) / double(total)) * double(period));
    }
    counters.bytesSinceTick = 0;
    const quint64 seconds = counters.secondsLeft;
    CWebUpdateCore* core = s_instance;
    if (seconds != 0 && core)
        emit core->downloadTimer(int(seconds / 3600), int(seconds % 3600 / 60), int(seconds % 60));
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// The delay runs first, even without a request. The handle is stored in request->urlHandle only
// when the request has a connection and a URL. The return is always 0, so callers read the result
// from urlHandle.
DWORD CWebUpdateCore::InternetOpenURLThread(openUrlRequest_t* request)
{
    QThread::msleep(request ? request->delayMs : 0);
    const QString method = QStringLiteral("CWebUpdateCore::InternetOpenURLThread()");
    InstallerTrace::start(method);
    if (request && request->internet && !request->url.isEmpty()) {
        debugLine(QStringLiteral("Opening URL: %1").arg(request->url));
        request->urlHandle = RemoteFile::open(request->internet, request->url);
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
    return 0;
}
