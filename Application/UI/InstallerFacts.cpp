#include "Application/UI/InstallerFacts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>

namespace {

std::function<qint64()>& ageAnswer()
{
    static std::function<qint64()> answer;
    return answer;
}

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

} // namespace

qint64 InstallerFacts::installerFileAgeSeconds()
{
    if (ageAnswer())
        return ageAnswer()();
    const QFileInfo file(QCoreApplication::applicationFilePath());
    const QDateTime modified = file.lastModified();
    if (!file.exists() || !modified.isValid())
        return -1;
    return modified.secsTo(QDateTime::currentDateTime());
}

void InstallerFacts::setInstallerFileAge(std::function<qint64()> answer)
{
    ageAnswer() = std::move(answer);
}

bool InstallerFacts::openUrl(const QUrl& url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

void InstallerFacts::setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}
