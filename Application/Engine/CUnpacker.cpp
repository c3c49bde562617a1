#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/CExtractedEntry.h"
#include "Application/Engine/CachePath.h"
#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadEntryName.h"
#include "Application/Engine/PayloadFiles.h"
#include "Application/Engine/PayloadMarker.h"
#include "Application/Engine/SafeWrite.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/InstallerTrace.h"
#include "Platform/WinFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdlib>

namespace {

// Living unpackers; the process-wide archive state goes with the last one.
std::atomic<int> g_instances{0};

const char16_t* wide(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

CUnpacker::CUnpacker()
{
    ++g_instances;
}

CUnpacker::~CUnpacker()
{
    if (--g_instances <= 0)
        PackerClose();
}

bool CUnpacker::IsPacked()
{
    return m_bPacked;
}

bool CUnpacker::IsRunningCopiedVersion()
{
    return m_bRunningCopiedVersion;
}

bool CUnpacker::IsPlainFolder()
{
    return !m_bPacked && !m_bRunningCopiedVersion;
}

QString CUnpacker::programFile() const
{
    return CInstallerUtils::GetProgramFilePath();
}

QFile* CUnpacker::ProgramFile()
{
    if (!m_programFile) {
        const QString path = programFile();
        m_programFile = std::make_unique<QFile>(path);
        if (path.isEmpty() || !QFileInfo(path).isFile() || !m_programFile->open(QIODevice::ReadOnly))
            InstallerTrace::detail(QStringLiteral("CUnpacker: cannot open the program file %1"), path);
    }
    return m_programFile->isOpen() ? m_programFile.get() : nullptr;
}

int CUnpacker::Init(CInstallationController* controller)
{
    m_pController = controller;
    if (m_bPacked)
        return ResultOk;
    m_strExeDir = CachePath::withClosingSlash(QDir::toNativeSeparators(QFileInfo(programFile()).absolutePath()));

    uint32_t entries = 0;
    QFile* program = ProgramFile();
    if (!program || PackerOpenDescriptor(program->handle(), &entries) != 1) {
        InstallerTrace::write(QStringLiteral("Packer Init failed"));
        return ResultPayloadNotOpened;
    }
    InstallerTrace::write(QStringLiteral("Packer Init ok"));
    m_nEntries = entries;
    m_bPacked = true;

    packerItem_t* items = nullptr;
    uint32_t count = 0;
    PackerListItems(&items, &count);
    for (uint32_t i = 0; i < count; ++i) {
        if (items[i].isDir)
            continue;
        payloadFile_t file;
        file.name = PayloadEntryName::withSlashes(QString::fromUtf8(items[i].name));
        m_files.append(file);
    }
    std::free(items);
    return ResultOk;
}

void CUnpacker::SetTargetRoot(QString target, QString installationId, QString productCode)
{
    if (target.isEmpty())
        return;
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot(target: %1 id: %2)"), target, installationId);

    const QString slashed = PayloadEntryName::withSlashes(target);
    m_strTargetRoot = CachePath::withClosingSlash(QDir::cleanPath(slashed));
    // The cache root is secured; an unpack folder is the user's own.
    if (installationId.isEmpty())
        MakePath(target);
    else if (!SafeWrite::secureRoot(m_strTargetRoot))
        InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot() the cache root %1 cannot be secured"),
                               m_strTargetRoot);

    const QString programFolder = PayloadEntryName::withSlashes(m_strExeDir);
    m_bRunningCopiedVersion = programFolder.contains(slashed, Qt::CaseInsensitive);
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot m_bRunningCopiedVersion = %1"),
                           m_bRunningCopiedVersion);

    if (installationId.isEmpty())
        return;
    m_strCacheRoot.clear();
    m_strProductCache.clear();
    m_strPackageCache.clear();
    // Both name folders of the cache: nothing else may stand there.
    if (!CachePath::IsValidGUID(installationId) || (!productCode.isEmpty() && !CachePath::IsValidGUID(productCode))) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot() invalid id %1 or product code %2, no cache"),
                               installationId, productCode);
        return;
    }
    m_strCacheRoot = m_strTargetRoot;
    m_strProductCache =
        m_strTargetRoot + QLatin1String(CachePath::kProductCacheFolder) + installationId + QLatin1Char('/');
    if (!productCode.isEmpty())
        m_strProductCache += productCode + QLatin1Char('/');
    m_strPackageCache = m_strTargetRoot + QLatin1String(CachePath::kPackageCacheFolder);
    SafeWrite::makeFolder(m_strCacheRoot, m_strProductCache, SafeWrite::Secured);
    SafeWrite::makeFolder(m_strCacheRoot, m_strPackageCache, SafeWrite::Secured);
}

bool CUnpacker::writeToCache(const QString& path, const unsigned char* data, quint64 size, int* error)
{
    const SafeWrite::writeResult_t written = SafeWrite::writeWhole(m_strCacheRoot, path, data, size, SafeWrite::Secured);
    if (error)
        *error = written.error;
    return written.ok;
}

void CUnpacker::SetUnpackFolderRoot(QString root)
{
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetUnpackFolderRoot(%1)"), root);
    if (!root.isEmpty()) {
        m_strUnpackFolderRoot = CachePath::withClosingSlash(PayloadEntryName::withSlashes(root));
        MakePath(m_strUnpackFolderRoot);
    }
    const QString programFolder = PayloadEntryName::withSlashes(m_strExeDir);
    m_bRunningCopiedVersion = !m_strUnpackFolderRoot.isEmpty() &&
                              programFolder.contains(m_strUnpackFolderRoot, Qt::CaseInsensitive);
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetUnpackFolderRoot() m_bRunningCopiedVersion = %1"),
                           m_bRunningCopiedVersion);
}

void CUnpacker::SetAlternativeRoot(QString root)
{
    m_strAlternativeRoot = root;
}

QString CUnpacker::GetAlternativeRoot() const
{
    return m_strAlternativeRoot;
}

bool CUnpacker::MakePath(const QString& path)
{
    const QString clean = QDir::cleanPath(PayloadEntryName::withSlashes(path));
    if (clean.isEmpty())
        return false;
    const QString last = clean.section(QLatin1Char('/'), -1);
    const bool isFolder = !last.isEmpty() && !last.contains(QLatin1Char('.'));
    const QString folder = isFolder ? clean : QFileInfo(clean).path();
    return QDir().mkpath(folder);
}

bool CUnpacker::CheckDiskSpace(const QString& path, quint64 bytes)
{
    const QString folder = QFileInfo(PayloadEntryName::withSlashes(path)).absolutePath();
    // The volume is that of the nearest folder that exists (on Windows the
    // drive root, which always does).
    QString existing = folder;
    while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    quint64 available = 0;
    if (!WinFiles::GetDiskFreeSpaceEx(existing, &available, nullptr, nullptr)) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::CheckDiskSpace ERROR: Call to GetDiskFreeSpaceEx(target: %1) failed."),
                               QDir::toNativeSeparators(folder));
        return false;
    }
    return available >= bytes;
}

bool CUnpacker::FileExists(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

bool CUnpacker::holdsSameBytes(const QString& path, const unsigned char* data, quint64 size)
{
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() || quint64(QFileInfo(path).size()) != size ||
        !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

bool CUnpacker::HasPayloadFile(const QString& name) const
{
    return findFile(PayloadEntryName::withSlashes(name)) >= 0;
}

int CUnpacker::UnpackAllResult() const
{
    return m_unpackAllResult.load();
}

int CUnpacker::findFile(const QString& name) const
{
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files.at(i).name == name)
            return i;
    }
    return -1;
}

int CUnpacker::UnpackAll()
{
    int result = ResultOk;
    if (!m_bPacked) {
        m_unpackAllResult.store(ResultNotPacked);
        emit unpackAllFinished(false);
        return ResultNotPacked;
    }
    emit unpackAllStart(m_nEntries);
    for (payloadFile_t& file : m_files) {
        if (file.done)
            continue;
        const CExtractedEntry entry(file.name);
        const QString path = m_strTargetRoot + file.name;
        if (entry.ok() && !CheckDiskSpace(path, entry.size())) {
            result = ResultDiskFull;
            break;
        }
        // A damaged or refused entry is a file not written, never skipped.
        if (!entry.ok() || m_strTargetRoot.isEmpty() ||
            !SafeWrite::writeWhole(m_strTargetRoot, path, entry.bytes(), entry.size(), SafeWrite::Plain).ok)
            result = ResultFileNotWritten;
    }
    if (!m_strTargetRoot.isEmpty() && result != ResultDiskFull)
        CopyInstaller(m_strTargetRoot, true);
    // Read by the receiver of the signal, so set before it goes out.
    m_unpackAllResult.store(result);
    emit unpackAllFinished(result == ResultOk);
    return result;
}

int CUnpacker::UnpackFiles(QString id, QString pkgId)
{
    InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackFiles(id: %1, pkgId: %2) START"), id, pkgId);
    int result = ResultOk;
    const QString cache = pkgId.isEmpty() ? m_strProductCache : m_strPackageCache;
    const QString root = CachePath::withClosingSlash(QDir::cleanPath(cache + pkgId));
    const QString wanted = PayloadEntryName::withSlashes(id);
    const QString packageFolder = QStringLiteral("Packages/") + wanted + QLatin1Char('/');
    // A package's folder and product code name folders of the cache.
    if (!pkgId.isEmpty() && (!CachePath::IsValidGUID(pkgId) || !CachePath::IsPlainName(id))) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackFiles() invalid package folder %1 or code %2"), id,
                               pkgId);
        InstallerTrace::end(QStringLiteral("CUnpacker::UnpackFiles"), ResultFileNotWritten);
        return ResultFileNotWritten;
    }

    if (m_bPacked && !cache.isEmpty()) {
        for (const payloadFile_t& file : qAsConst(m_files)) {
            if (file.done || !file.name.contains(wanted))
                continue;
            const CExtractedEntry entry(file.name);
            QString relative = file.name;
            if (!pkgId.isEmpty())
                relative.remove(packageFolder);
            const QString path = root + relative;
            if (!entry.ok() || !PayloadEntryName::liesInside(root, path)) {
                result = ResultFileNotWritten;
                continue;
            }
            if (!CheckDiskSpace(path, entry.size())) {
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackFiles() CheckDiskSpace(%1, %2) failed!"), path,
                                       entry.size());
                result = ResultDiskFull;
                break;
            }
            if (!writeToCache(path, entry.bytes(), entry.size()))
                result = ResultFileNotWritten;
        }
    }
    InstallerTrace::end(QStringLiteral("CUnpacker::UnpackFiles"), result);
    return result;
}

int CUnpacker::UnpackPkgFiles(QString pkgName, QString id)
{
    InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackPkgFiles(pkgName: %1, id: %2)"), pkgName, id);
    const int dot = pkgName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        pkgName.truncate(dot);
    return UnpackFiles(pkgName, id);
}

int CUnpacker::UnpackResources(QStringList files)
{
    const QString method = QStringLiteral("CUnpacker::UnpackResources(QStringList files)");
    InstallerTrace::start(method);
    int result = ResultOk;
    if (!m_bPacked) {
        result = ResultNotPacked;
    } else if (m_strProductCache.isEmpty()) {
        result = ResultNoProductCache;
    } else {
        emit unpackResourcesStarted();
        for (const QString& requested : qAsConst(files)) {
            const QString name = PayloadEntryName::withSlashes(requested);
            const int index = findFile(name);
            if (index < 0 || m_files.at(index).done)
                continue;
            const CExtractedEntry entry(name);
            const QString path = m_strProductCache + name;
            if (!entry.ok() || !PayloadEntryName::liesInside(m_strProductCache, path)) {
                result = ResultFileNotWritten;
                continue;
            }
            if (!CheckDiskSpace(m_strProductCache, entry.size())) {
                result = ResultDiskFull;
                break;
            }
            // A file that cannot be written is a failure of the copy, unless
            // the same bytes already stand there (from an earlier run).
            const SafeWrite::writeResult_t written =
                SafeWrite::writeWhole(m_strCacheRoot, path, entry.bytes(), entry.size(), SafeWrite::Secured);
            if (!written.opened)
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackResources() failed to open file: %1 -> error: %2"),
                                       path, written.error);
            else if (!written.ok)
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackResources() failed to write to file: %1 -> error: %2"),
                                       path, written.error);
            if (!written.ok && !holdsSameBytes(path, entry.bytes(), entry.size()))
                result = ResultFileNotWritten;
            m_files[index].done = true;
        }
    }
    emit unpackResourcesFinished(result == ResultOk, result != ResultDiskFull);
    InstallerTrace::end(method, result);
    return result;
}

void CUnpacker::CopyInstaller(QString folder, bool cutPayload)
{
    if (folder.isEmpty())
        folder = m_strProductCache;
    if (folder.isEmpty())
        return;
    const QString target = CachePath::withClosingSlash(PayloadEntryName::withSlashes(folder)) + QStringLiteral("Installer.exe");
    // The running program never replaces its own file: Linux would let it.
    if (CInstallerUtils::IsProgramFile(target)) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::CopyInstaller() %1 is the running program, kept"), target);
        return;
    }
    // The old copy is replaced only once the new one is complete, so a failed
    // copy never leaves the cache without its installer.
    // Into the cache below its root, elsewhere below the folder itself.
    const bool intoCache = !m_strCacheRoot.isEmpty() && PayloadEntryName::liesInside(m_strCacheRoot, target);
    const QString root = intoCache ? m_strCacheRoot : QFileInfo(target).path();
    const SafeWrite::policy_t policy = intoCache ? SafeWrite::Secured : SafeWrite::Plain;
    if (!intoCache)
        MakePath(root + QLatin1Char('/'));
    // The same open file the trust check read.
    QFile* opened = ProgramFile();
    if (!opened)
        return;
    const PayloadFiles::MappedFile program(*opened);
    if (m_bPacked && cutPayload) {
        const qint64 at = PayloadMarker::find(program.data(), program.size());
        if (at > 0) {
            SafeWrite::writeWhole(root, target, reinterpret_cast<const unsigned char*>(program.data()),
                                  static_cast<quint64>(at), policy);
            return;
        }
        if (at == 0)
            return;
    }
    if (!m_bRunningCopiedVersion && program.data())
        SafeWrite::writeWhole(root, target, reinterpret_cast<const unsigned char*>(program.data()),
                              static_cast<quint64>(program.size()), policy);
}

bool CUnpacker::extractArchive(QString archive, QString targetFolder)
{
    const QString method = QStringLiteral("CUnpacker::extractArchive()");
    InstallerTrace::detail(QStringLiteral("CUnpacker::extractArchive(archive: %1, targetFolder: %2) START"), archive,
                           targetFolder);
    const QString target = CachePath::withClosingSlash(PayloadEntryName::withSlashes(targetFolder));
    QString temporaryArchive;
    if (archive.contains(QStringLiteral(".exe"))) {
        const PayloadFiles::MappedFile patch(archive);
        const qint64 at = PayloadMarker::find(patch.data(), patch.size());
        if (at >= 0) {
            // Only the file's own name changes: a folder named "x.exe" stays.
            const QFileInfo info(archive);
            temporaryArchive =
                info.path() + QLatin1Char('/') + info.fileName().replace(QStringLiteral(".exe"), QStringLiteral(".7z"));
            const qint64 start = at + PayloadMarker::kSize;
            // Beside the patch file, never through a link planted there.
            if (!SafeWrite::writeWhole(QFileInfo(archive).path(), temporaryArchive,
                                       reinterpret_cast<const unsigned char*>(patch.data() + start),
                                       static_cast<quint64>(patch.size() - start), SafeWrite::Plain)
                     .ok)
                temporaryArchive.clear();
            archive = temporaryArchive;
        }
    }
    const bool result = !target.isEmpty() && PackerExtractArchive(wide(archive), wide(target)) == 1;
    if (!temporaryArchive.isEmpty())
        QFile::remove(temporaryArchive);
    InstallerTrace::end(method, result ? 1 : 0);
    return result;
}
