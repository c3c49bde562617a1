// The download of the teaser configuration and its files.

#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/SegmentRecords.h"
#include "Shared/InstallerTrace.h"
#include "Shared/PlainName.h"
#include "Application/WebUpdate/CoreFiles.h"
#include "Application/WebUpdate/RemoteFile.h"
#include "Platform/WinSystem.h"

#include <QDebug>
#include <QFileInfo>
#include <QPair>
#include <QVector>

using namespace WinInet;

namespace {

// Prefix of the log lines here, and the traced method name.
const char kTeasers[] = "CWebUpdateCore::_DownloadTeasers()";

void debugLine(const QString& text)
{
    qDebug().noquote() << text;
}

// (remote, local) for every file the teasers of text name, in teaser
// order; names that are not plain are left out.
QVector<QPair<QString, QString>> teaserFiles(const QByteArray& text, const QString& base, const QString& folder)
{
    // Teasers are read from index 0 until GetTeaser fails, and each names up to four files. For
    // example, a.png with base B and folder F becomes (B + a.png, F + a.png).
    CInstallationSettings parsed;
    parsed.LoadTeaserSettings(text.constData(), unsigned(text.size()));
    QVector<QPair<QString, QString>> files;
    teaserInfo_t teaser;
    for (unsigned i = 0; parsed.GetTeaser(i, teaser); ++i) {
        for (const QString& name : {teaser.pictureFile, teaser.pictureFileRtl, teaser.textFile, teaser.fontFile}) {
            if (name.isEmpty())
                continue;
            if (!PlainName::isPlain(name)) {
                debugLine(QStringLiteral("%1 Refused teaser file name: %2").arg(kTeasers, name));
                continue;
            }
            files.append(qMakePair(base + name, folder + name));
        }
    }
    return files;
}

} // namespace

// The settings are read once, under withSettings. With web update off, the local Teasers.icf is
// used. With it on, the configuration is downloaded over that local file, followed by every teaser
// file not yet present. Any failure or cancel there falls back to the local file, which a
// successful configuration download has already replaced. Only text that was read is handed over.
void CWebUpdateCore::_DownloadTeasers(const std::shared_ptr<webUpdateContext_t>& context)
{
    const QString method = QString::fromLatin1(kTeasers);
    InstallerTrace::start(method);
    const QString folder = CoreFiles::withBackslash(CoreFiles::teaserFolder(context->root));
    const QString file = folder + QStringLiteral("Teasers.icf");
    bool ok = false;
    QByteArray text;
    QString enabled;
    QString timeout;
    QString address;
    QString url;
    context->withSettings([&](CInstallationSettings& settings) {
        settings.GetWebUpdateSettings(enabled, timeout, address);
        url = settings.GetTeaserConfigUrl();
    });

    const auto readLocal = [&file, &text] {
        if (readFileBytes(CoreFiles::localPath(file), &text))
            return true;
        debugLine(QStringLiteral("CWebUpdateCore::readLocalTeasers() Error reading local teaser file!"));
        return false;
    };
    // Only the exact value 1 turns the download on.
    if (enabled != QLatin1String("1")) {
        debugLine(QStringLiteral("%1 Web Update disabled in settings -> read local file teasers").arg(kTeasers));
        ok = readLocal();
    } else {
        debugLine(QStringLiteral("%1 Web Update enabled in settings -> read teasers from web.").arg(kTeasers));
        try {
            // An empty configuration URL leaves ok false, which leads to the local file.
            if (!url.isEmpty())
                ok = DownloadTeaserFile(url, file, context.get(), &text);
            if (ok) {
                // Teaser files are fetched from beside the configuration: the URL up to and
                // including its last slash, or an empty base when it has no slash.
                const QString base = url.left(url.lastIndexOf(QLatin1Char('/')) + 1);
                for (const auto& pair : teaserFiles(text, base, folder)) {
                    if (context->cancel) {
                        ok = false;
                        break;
                    }
                    // A file already present is kept as it is and not fetched again.
                    if (QFileInfo::exists(CoreFiles::localPath(pair.second)))
                        continue;
                    ok = DownloadTeaserFile(pair.first, pair.second, context.get(), nullptr);
                    if (!ok)
                        break;
                }
            }
        } catch (...) {
            debugLine(QStringLiteral("%1 Exception catched during internet access!").arg(kTeasers));
            ok = false;
        }
    }
    if (!ok)
        ok = readLocal();
    if (ok)
        handOverTeasers(context, text);
    else
        reportTeasers(context, false);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// Opens the URL only when there is a context and an Internet connection. It reads exactly the
// announced length before the context's text time limit, refuses an error answer, and replaces the
// local file as a whole. teaserText is filled only on success, and once opened the handle is
// closed on every path.
bool CWebUpdateCore::DownloadTeaserFile(const QString& url, const QString& localPath, webUpdateContext_t* context,
                                        QByteArray* teaserText)
{
    DWORD flags = 0;
    HINTERNET file = nullptr;
    const QDeadlineTimer deadline(context ? context->textTimeLimitMs.load() : 0);
    if (!context || !InternetGetConnectedState(&flags, 0) || !(file = RemoteFile::open(context->internet, url))) {
        debugLine(QStringLiteral("InternetOpenUrl() failed, ec: %1").arg(WinSystem::GetLastError()));
        return false;
    }
    bool result = false;
    DWORD length = 0;
    QByteArray bytes;
    QString stage;
    DWORD error = 0;
    if (!RemoteFile::contentLength(file, &length)) {
        debugLine(QStringLiteral("HttpQueryInfo() failed, ec: %1").arg(WinSystem::GetLastError()));
        debugLine(QStringLiteral("HttpQueryInfo() failed, content length: %1").arg(length));
    } else if (!RemoteFile::readAnnounced(file, length, deadline, &bytes) || RemoteFile::isErrorAnswer(file, bytes)) {
        debugLine(QStringLiteral("InternetReadFile() failed, ec: %1").arg(WinSystem::GetLastError()));
    } else if (!CoreFiles::replaceWhole(localPath, bytes, CoreFiles::temp_t::Overwrite, &stage, &error)) {
        debugLine(QStringLiteral("%1() failed, ec: %2").arg(stage).arg(error));
    } else {
        result = true;
        if (teaserText)
            *teaserText = bytes;
    }
    InternetCloseHandle(file);
    return result;
}
