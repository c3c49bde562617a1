/*
 * Carries out the shell's copy operation on the host file system. SHFileOperation checks the
 * request and turns backslashes into slashes. It expands each source into entries: one named path,
 * or the matches of a pattern in its folder. It hands each entry to copyEntry, which copies files
 * and recurses into folders. Both keep copying past a failed file and pass up only the first
 * nonzero code.
 */
#include "Platform/WinShell.h"
#include "Platform/WinFiles.h"
#include "Platform/WinSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Copies one entry into targetFolder; answers the first failure, else 0.
int copyEntry(const QFileInfo& source, const QString& targetFolder)
{
    const QString target = targetFolder + QLatin1Char('/') + source.fileName();
    // A link to a folder is skipped and counts as success; a link to a file falls through and is
    // copied like a file.
    if (source.isSymLink() && source.isDir())
        return 0;
    if (!source.isDir()) {
        if (WinFiles::CopyFile(source.absoluteFilePath(), target, FALSE))
            return 0;
        return int(WinSystem::GetLastError());
    }
    // An existing target folder is reused, so copying onto an earlier copy merges into it and
    // overwrites files of the same name.
    if (!QFileInfo(target).isDir() && !QDir().mkpath(target))
        return int(ERROR_PATH_NOT_FOUND);
    int first = 0;
    const QFileInfoList entries = QDir(source.absoluteFilePath())
                                      .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                     QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const int result = copyEntry(entry, target);
        if (first == 0)
            first = result;
    }
    return first;
}

bool isPattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

namespace WinShell {

int SHFileOperation(SHFILEOPSTRUCT* operation)
{
    if (!operation || operation->wFunc != FO_COPY || operation->pFrom.isEmpty() || operation->pTo.isEmpty() ||
        operation->pTo.first().isEmpty())
        return int(ERROR_INVALID_PARAMETER);
    operation->fAnyOperationsAborted = FALSE;
    // Both separators are accepted: "out\sub\" becomes "out/sub".
    const QString targetFolder = QDir::cleanPath(QString(operation->pTo.first()).replace(QLatin1Char('\\'), QLatin1Char('/')));
    int first = 0;
    for (const QString& from : operation->pFrom) {
        const QString source = QString(from).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo sourceInfo(source);
        QFileInfoList entries;
        // Only the last name may hold a pattern: "in\*.cfg" lists the entries matching "*.cfg"
        // inside "in". A pattern that matches nothing copies nothing and is no error.
        if (isPattern(sourceInfo.fileName())) {
            const QDir folder = sourceInfo.absoluteDir();
            if (!folder.exists())
                return int(ERROR_FILE_NOT_FOUND);
            entries = folder.entryInfoList(QStringList{sourceInfo.fileName()},
                                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        } else {
            if (!sourceInfo.exists())
                return int(ERROR_FILE_NOT_FOUND);
            entries.append(sourceInfo);
        }
        // Checked only after the source was found, so a missing first source returns before the
        // target exists. Copies made for earlier sources stay when a later source is missing.
        if (!QFileInfo(targetFolder).isDir() && !QDir().mkpath(targetFolder))
            return int(ERROR_PATH_NOT_FOUND);
        for (const QFileInfo& entry : entries) {
            const int result = copyEntry(entry, targetFolder);
            if (first == 0)
                first = result;
        }
    }
    return first;
}

} // namespace WinShell
