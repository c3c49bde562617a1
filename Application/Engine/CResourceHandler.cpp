// The resource handler's copies: the file-copier thread that brings the
// resource folders of an installer without payload into the cache, the
// package-resource copier, the shell's folder copy and the path helpers.

#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Shared/SafeWrite.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinShell.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Each entry ends with "/" so it appends directly to the program folder and to targetRoot.
const char* const kResourceFolders[] = {"Installer/Language/", "Installer/Eula/", "Installer/CommonCustomActions/",
                                        "Installer/Teasers/"};

QString withSlashes(QString path)
{
    // For example, "C:\app\Eula" becomes "C:/app/Eula".
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A target inside the cache is made as the cache's other folders are: real
// folders from the root down, secured, a link on the way replaced; a link
// below it is removed, never written through.
bool secureCacheTarget(const QString& to)
{
    const QString root = CachePath::root();
    const QString target = CachePath::withoutClosingSlash(withSlashes(to));
    // An unknown cache root, or a target outside the cache, needs no securing, so the copy may go
    // on.
    if (root.isEmpty() || !CachePath::withClosingSlash(QDir::cleanPath(target)).startsWith(root, Qt::CaseInsensitive))
        return true;
    // Fails when the root is a link, when the root cannot be secured, or when the folders down to
    // target cannot be made.
    if (QFileInfo(CachePath::withoutClosingSlash(root)).isSymLink() || !SafeWrite::secureRoot(root) ||
        !SafeWrite::makeFolder(root, target, SafeWrite::Secured))
        return false;
    QDirIterator entries(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        // Hidden and system entries are walked too. A link that cannot be removed fails the whole
        // copy.
        if (entries.fileInfo().isSymLink() && !QFile::remove(entry))
            return false;
    }
    return true;
}

// Steps 3 to 9 of the folder copy: the shell copies from's content into to.
bool shellCopy(CResourceHandler* handler, QString from, const QString& to, bool trace)
{
    if (!secureCacheTarget(to)) {
        InstallerTrace::detail(QStringLiteral("CResourceHandler::CopyFolder() target %1 leads outside the cache"), to);
        return false;
    }
    handler->EnsureFolderExists(to);
    if (!from.endsWith(QLatin1Char('*')))
        from += QLatin1Char('*');
    from = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (trace)
        InstallerTrace::detail(QStringLiteral("CResourceHandler::CopyFolder from: %1 to %2"), from, target);
    WinShell::SHFILEOPSTRUCT operation;
    operation.wFunc = WinShell::FO_COPY;
    operation.pFrom = QStringList{from};
    operation.pTo = QStringList{target};
    // The copy runs with no dialogs and no questions, so it can run on a worker thread without a
    // person present.
    operation.fFlags = WinShell::FOF_SILENT | WinShell::FOF_NOCONFIRMATION | WinShell::FOF_NOERRORUI;
    const int result = WinShell::SHFileOperation(&operation);
    if (result != 0 && trace)
        InstallerTrace::detail(QStringLiteral("CResourceHandler::CopyFolder() SHFileOperation failed, ret code: %1"),
                               result);
    // Only 0 from SHFileOperation counts as success.
    return result == 0;
}

QString appendFolder(QString path, const QString& text, const char* folder)
{
    // An empty path becomes "/". For example, ("C:/cache", "x", "Setup/") gives
    // "C:/cache/x/Setup/".
    path = CachePath::withClosingSlash(path.isEmpty() ? QStringLiteral("/") : path);
    return CachePath::withClosingSlash(path + text) + QLatin1String(folder);
}

} // namespace

CResourceHandler::CResourceHandler(CUnpacker* unpacker)
    : QObject(nullptr)
    , m_pUnpacker(unpacker)
{
}

CResourceHandler::~CResourceHandler()
{
    JoinThreads();
}

void CResourceHandler::JoinThreads()
{
    // Both kinds of copier thread are waited for without a time limit, because they use this
    // handler.
    if (m_hCopierThread) {
        WinSync::WaitForSingleObject(m_hCopierThread, INFINITE);
        WinSync::CloseHandle(m_hCopierThread);
        m_hCopierThread = nullptr;
    }
    for (HANDLE thread : m_packageThreads) {
        WinSync::WaitForSingleObject(thread, INFINITE);
        WinSync::CloseHandle(thread);
    }
    m_packageThreads.clear();
}

int CResourceHandler::CopyResourceFiles(QString targetRoot, QString package)
{
    // The payload check comes first, so a packed installer answers 9 even when targetRoot is
    // empty.
    if (m_pUnpacker && m_pUnpacker->IsPacked())
        return 9;
    if (targetRoot.isEmpty())
        return 8;
    targetRoot = CachePath::withClosingSlash(withSlashes(targetRoot));
    // Known before any thread reads it.
    QString applicationFolder;
    // This fills m_applicationFolder on the calling thread, so the copier threads that call
    // GetApplicationFolder find it set and only read it.
    GetApplicationFolder(applicationFolder);

    if (!package.isEmpty()) {
        // m_threadParams owns the parameter for the handler's lifetime. The unique_ptr keeps its
        // address stable while the vector grows, so the thread's pointer stays valid.
        m_threadParams.push_back(std::make_unique<resourceThreadParam_t>(resourceThreadParam_t{package, this, m_pUnpacker}));
        resourceThreadParam_t* param = m_threadParams.back().get();
        if (HANDLE thread = WinSync::CreateThread([param] { return PackageResourceCopierThread(param); }))
            m_packageThreads.push_back(thread);
        else
            InstallerTrace::detail(QStringLiteral("CResourceHandler::CopyResourceFiles() no copier thread, ec = %1"),
                                   WinSystem::GetLastError());
        // Returns 0 even when the thread could not start; that failure is only traced.
        return 0;
    }

    // A copy still running goes to its end first: one copier at a time.
    if (m_hCopierThread) {
        WinSync::WaitForSingleObject(m_hCopierThread, INFINITE);
        WinSync::CloseHandle(m_hCopierThread);
    }
    // targetRoot is captured by value, so the thread keeps its own copy.
    m_hCopierThread = WinSync::CreateThread([this, targetRoot] { return FileCopierThread(this, targetRoot); });
    if (!m_hCopierThread) {
        // Whoever waits for the copy must hear that it failed.
        InstallerTrace::detail(QStringLiteral("CResourceHandler::CopyResourceFiles() no copier thread, ec = %1"),
                               WinSystem::GetLastError());
        // Here the signal is emitted on the caller's thread; in FileCopierThread it is emitted on
        // the copier thread.
        emit resourceFilesCopied(false, true);
    }
    return 0;
}

DWORD CResourceHandler::FileCopierThread(CResourceHandler* handler, QString targetRoot)
{
    InstallerTrace::write(QStringLiteral("CResourceHandler::FileCopierThread()") + QStringLiteral(" START"));
    bool success = true;
    QString applicationFolder;
    handler->GetApplicationFolder(applicationFolder);
    for (const char* folder : kResourceFolders) {
        // Each folder is needed: one that fails fails the copy, and the
        // others are still copied.
        if (!CopyFolder(handler, applicationFolder + QLatin1String(folder), targetRoot + QLatin1String(folder)))
            success = false;
    }
    InstallerTrace::detail(
        QStringLiteral("CResourceHandler::FileCopierThread() emitting pResHandler->resourceFilesCopied(success: %1) signal"),
        success ? 1 : 0);
    // This runs on the copier thread. With Qt's default connection type, a receiver living on
    // another thread gets the signal queued.
    emit handler->resourceFilesCopied(success, true);
    InstallerTrace::write(QStringLiteral("CResourceHandler::FileCopierThread()") + QStringLiteral(" END"));
    return 0;
}

DWORD CResourceHandler::PackageResourceCopierThread(resourceThreadParam_t* param)
{
    if (!param || !param->handler)
        return 0;
    CResourceHandler* handler = param->handler;
    QString applicationFolder;
    handler->GetApplicationFolder(applicationFolder);
    // The package's folder beside the program is source and target alike.
    const QString folder = AppendPackageFolder(applicationFolder, param->package);
    handler->EnsureFolderExists(folder);
    // Both results are ignored, so a failed copy here leaves no trace beyond the copier's own.
    CopyFolder(handler, folder + QStringLiteral("Language/"), folder + QStringLiteral("Language/"));
    CopyFolder(handler, folder + QStringLiteral("Graphic/"), folder + QStringLiteral("Graphic/"));
    return 0;
}

bool CResourceHandler::CopyFolder(CResourceHandler* handler, QString from, QString to)
{
    if (!handler)
        return false;
    // The same folder however written ("\\" or "/", "." and "..", a closing
    // "*"), never merely a target whose path lies inside the source's.
    QString source = from;
    // The closing "*" is dropped only for the comparison; from reaches shellCopy unchanged.
    if (source.endsWith(QLatin1Char('*')))
        source.chop(1);
    if (CachePath::cleanFolder(source).compare(CachePath::cleanFolder(to), Qt::CaseInsensitive) == 0) {
        InstallerTrace::write(
            QStringLiteral("CResourceHandler::CopyFolder source and target point to same folder -> no need to copy"));
        return true;
    }
    return shellCopy(handler, from, to, true);
}

bool CResourceHandler::CopySubFolder(QString sourceRoot, QString targetRoot, QString folder, CResourceHandler* handler)
{
    // Any empty argument or a null handler gives false before anything is touched.
    if (!handler || sourceRoot.isEmpty() || targetRoot.isEmpty() || folder.isEmpty())
        return false;
    // For example, sourceRoot "C:\src\" with folder "Graphic" gives "C:/src/Graphic/". The target
    // is passed on as targetRoot + folder, without normalizing.
    const QString from = CachePath::withClosingSlash(withSlashes(sourceRoot + folder));
    return shellCopy(handler, from, targetRoot + folder, false);
}

bool CResourceHandler::GetApplicationFolder(QString& folder)
{
    // The folder is cached after the first success; while it stays empty, each call asks again.
    if (m_applicationFolder.isEmpty())
        m_applicationFolder = CachePath::withClosingSlash(CInstallerUtils::GetProgramFolder());
    folder = m_applicationFolder;
    return !folder.isEmpty();
}

void CResourceHandler::SetApplicationFolder(QString folder)
{
    m_applicationFolder = CachePath::withClosingSlash(withSlashes(folder));
}

bool CResourceHandler::GetGraphicFolder(QString& folder)
{
    GetApplicationFolder(folder);
    // An empty application folder stays empty, so the call returns false.
    if (!folder.isEmpty())
        folder += QStringLiteral("Installer/Graphic/");
    return !folder.isEmpty();
}

bool CResourceHandler::GetLanguageFolder(QString& folder)
{
    GetApplicationFolder(folder);
    if (!folder.isEmpty())
        folder += QStringLiteral("Installer/Language/");
    return !folder.isEmpty();
}

bool CResourceHandler::EnsureFolderExists(QString path)
{
    // False whenever there is no unpacker, even if the path could be made.
    return m_pUnpacker && CUnpacker::MakePath(CachePath::withClosingSlash(withSlashes(path)));
}

QString CResourceHandler::AppendPackageFolder(QString path, const QString& package)
{
    // For example, ("C:/app/", "Pkg") gives "C:/app/Packages/Pkg/", and an empty path gives
    // "/Packages/Pkg/".
    return CachePath::withClosingSlash(CachePath::withClosingSlash(path.isEmpty() ? QStringLiteral("/") : path) +
                                       QStringLiteral("Packages/") + package);
}

QString CResourceHandler::AppendSetupFolder(QString path, const QString& folder)
{
    return appendFolder(path, folder, "Setup/");
}

QString CResourceHandler::AppendGraphicFolder(QString path, const QString& folder)
{
    return appendFolder(path, folder, "Graphic/");
}

QString CResourceHandler::AppendLanguageFolder(QString path, const QString& folder)
{
    return appendFolder(path, folder, "Language/");
}

QString CResourceHandler::AppendCustomActionsFolder(QString path, const QString& folder)
{
    return appendFolder(path, folder, "CustomActions/");
}
