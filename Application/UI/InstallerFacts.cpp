/*
 * Reports the installer file's age from its modification time, unless a function set through
 * setInstallerFileAge answers in its place.
 */
#include "Application/UI/InstallerFacts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

std::function<qint64()>& ageAnswer()
{
    static std::function<qint64()> answer;
    return answer;
}

} // namespace

qint64 InstallerFacts::installerFileAgeSeconds()
{
    if (ageAnswer())
        return ageAnswer()();
    const QFileInfo file(QCoreApplication::applicationFilePath());
    const QDateTime modified = file.lastModified();
    // -1 when the file is missing or has no valid modification time.
    if (!file.exists() || !modified.isValid())
        return -1;
    // Positive for a file modified in the past, for example 3600 an hour after.
    return modified.secsTo(QDateTime::currentDateTime());
}

void InstallerFacts::setInstallerFileAge(std::function<qint64()> answer)
{
    ageAnswer() = std::move(answer);
}
