/*
 * Unpacks the archive appended to the program's own file into a target folder and into the product
 * and package cache folders, and writes the cached copy of the installer. Init opens the program
 * file once, reads the packer descriptor and lists the non-folder entries with their archive
 * indexes in m_files. SetTargetRoot or SetUnpackFolderRoot then set the roots and cache folders
 * the unpack calls write below, so they must come before those calls. UnpackAll, UnpackFiles and
 * UnpackResources each pick pending entries, refuse those mayWrite rejects, check disk space, hand
 * the rest to a CParallelUnpack batch and fold the batch's outcomes into one Result. A
 * process-wide count of instances closes the packer when the last one goes.
 */
#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/ArchiveSource.h"
#include "Shared/CachePath.h"
#include "Application/Engine/Packer.h"
#include "Application/Engine/ParallelUnpack.h"
#include "Application/Engine/PayloadArchive.h"
#include "Shared/PayloadEntryName.h"
#include "Application/Engine/PayloadMarker.h"
#include "Shared/SafeWrite.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Living unpackers; the process-wide archive state goes with the last one.
std::atomic<int> g_instances{0};

// A file whose bytes did not come out whole (damage, a CRC mismatch) rather
// than one that could not be written.
void traceDamage(const unpackOutcome_t& outcome)
{
    // The target opened and no write error came back, yet the bytes did not decode; a file that
    // failed to open or to be written is reported by the callers instead.
    if (outcome.opened && !outcome.decoded && outcome.error == 0)
        InstallerTrace::detail(QStringLiteral("CUnpacker: payload entry damaged: %1"), outcome.target);
}

// Whether the payload entry may be written to path below root; traced when not.
bool mayWrite(size_t entry, const QString& root, const QString& path)
{
    // An empty reason means the entry may be extracted. The containment test runs only then, so
    // the traced reason is the archive's own when it has one.
    QString why = PayloadArchive::whyNotExtractable(entry);
    if (why.isEmpty() && !PayloadEntryName::liesInside(root, path))
        why = QStringLiteral("outside its folder");
    if (!why.isEmpty())
        InstallerTrace::detail(QStringLiteral("CUnpacker: payload entry not written (%1): %2"), why, path);
    return why.isEmpty();
}

} // namespace

CUnpacker::CUnpacker()
{
    ++g_instances;
}

CUnpacker::~CUnpacker()
{
    // The decrement answers the new count atomically, so when instances die on different threads
    // just one of them sees zero and closes the packer.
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
    // Created once: if opening fails the QFile stays, so later calls answer null again without
    // trying to reopen.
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
    // A second call after success only swaps the controller. After a failure m_bPacked is still
    // false, so a later call tries again.
    if (m_bPacked)
        return ResultOk;
    // The program's folder with native separators and a closing slash; the copied-version tests
    // compare it after turning separators into slashes.
    m_strExeDir = CachePath::withClosingSlash(QDir::toNativeSeparators(QFileInfo(programFile()).absolutePath()));

    uint32_t entries = 0;
    QFile* program = ProgramFile();
    // Any answer other than 1 from the descriptor read counts as failure.
    if (!program || PackerOpenDescriptor(program->handle(), &entries) != 1) {
        InstallerTrace::write(QStringLiteral("Packer Init failed"));
        return ResultPayloadNotOpened;
    }
    InstallerTrace::write(QStringLiteral("Packer Init ok"));
    m_nEntries = entries;
    m_bPacked = true;

    // The packer allocates the item list, and it is freed below with std::free once the names are
    // copied out.
    packerItem_t* items = nullptr;
    uint32_t count = 0;
    PackerListItems(&items, &count);
    for (uint32_t i = 0; i < count; ++i) {
        // Folders are left out of m_files, but entry keeps i, the index in the full item list, so
        // it still addresses the archive entry.
        if (items[i].isDir)
            continue;
        payloadFile_t file;
        file.name = PayloadEntryName::withSlashes(QString::fromUtf8(items[i].name));
        file.entry = i;
        m_files.append(file);
    }
    std::free(items);
    return ResultOk;
}

void CUnpacker::SetTargetRoot(QString target, QString installationId, QString productCode)
{
    // An empty target leaves every root, every cache folder and the copied-version flag as they
    // were.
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
    // A case-insensitive substring test against the target as given, slashed but not cleaned. A
    // program running from C:/Data/Cache/x/ with target C:\Data\Cache counts as the copied
    // version.
    m_bRunningCopiedVersion = programFolder.contains(slashed, Qt::CaseInsensitive);
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot m_bRunningCopiedVersion = %1"),
                           m_bRunningCopiedVersion);

    if (installationId.isEmpty())
        return;
    // These are cleared before the id checks, so an invalid id leaves no cache at all. UnpackFiles
    // then writes nothing, UnpackResources answers 8 and CopyInstaller with an empty folder
    // returns.
    m_strCacheRoot.clear();
    m_strProductCache.clear();
    m_strPackageCache.clear();
    // Both name folders of the cache: nothing else may stand there.
    if (!CachePath::IsValidInstallationId(installationId) ||
        (!productCode.isEmpty() && !CachePath::IsValidGUID(productCode))) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::SetTargetRoot() invalid id %1 or product code %2, no cache"),
                               installationId, productCode);
        return;
    }
    m_strCacheRoot = m_strTargetRoot;
    // The target root, the product cache folder name, the id and a slash, then the product code
    // and a slash when one is given.
    m_strProductCache =
        m_strTargetRoot + QLatin1String(CachePath::kProductCacheFolder) + installationId + QLatin1Char('/');
    if (!productCode.isEmpty())
        m_strProductCache += productCode + QLatin1Char('/');
    m_strPackageCache = m_strTargetRoot + QLatin1String(CachePath::kPackageCacheFolder);
    // Both folders are made below the cache root, which was secured above, with the secured
    // policy.
    SafeWrite::makeFolder(m_strCacheRoot, m_strProductCache, SafeWrite::Secured);
    SafeWrite::makeFolder(m_strCacheRoot, m_strPackageCache, SafeWrite::Secured);
}

bool CUnpacker::writeToCache(const QString& path, const unsigned char* data, quint64 size, int* error)
{
    const SafeWrite::writeResult_t written = SafeWrite::writeWhole(m_strCacheRoot, path, data, size, SafeWrite::Secured);
    // error is optional; with null only the boolean answer comes back.
    if (error)
        *error = written.error;
    return written.ok;
}

void CUnpacker::SetUnpackFolderRoot(QString root)
{
    InstallerTrace::detail(QStringLiteral("CUnpacker::SetUnpackFolderRoot(%1)"), root);
    // An empty root keeps the previous unpack folder, but the flag is still recomputed against it,
    // and it stays false while no unpack folder has been set.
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
    // cleanPath drops a trailing slash, so a/b/ is treated like a/b. For a/b/file.txt it makes
    // a/b, and for a/b/c it makes a/b/c.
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
    // Walks up one level at a time; QFileInfo::path of a root answers the root itself, which ends
    // the loop. For D:/new/sub/f.bin with only D:/ existing it tries D:/new/sub, D:/new, then D:/.
    while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    quint64 available = 0;
    // A failed query counts as not enough space, so the unpack loops stop as for a full disk.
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
    // True only for a regular file that opens for reading; a folder or an unreadable file answers
    // false.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

bool CUnpacker::holdsSameEntry(const CSevenZipArchive& archive, size_t entry, const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    // Symbolic links, non-files, an entry index past the archive and a size that differs are
    // refused before anything is decoded.
    if (info.isSymLink() || !info.isFile() || entry >= archive.entries().size() ||
        quint64(info.size()) != archive.entries()[entry].size || !file.open(QIODevice::ReadOnly))
        return false;
    // Compared as the entry is decoded, so no whole copy is held.
    QByteArray stored;
    // Each decoded chunk is compared with the same number of bytes read next from the file. A
    // short read or a mismatch makes the callback answer false, and decode's answer is taken as
    // the result.
    const bool same = archive.decode(entry, [&](const unsigned char* data, size_t size) {
        stored = file.read(static_cast<qint64>(size));
        return size_t(stored.size()) == size && std::memcmp(stored.constData(), data, size) == 0;
    });
    // The sizes already matched, so atEnd confirms the file was read through.
    return same && file.atEnd();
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
    // A linear search with an exact, case-sensitive comparison: the first index with the name
    // wins, and -1 means none.
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files.at(i).name == name)
            return i;
    }
    return -1;
}

std::vector<size_t> CUnpacker::pendingEntries(const QString& contains) const
{
    std::vector<size_t> entries;
    for (const payloadFile_t& file : m_files) {
        // An empty contains matches every name, which UnpackAll uses to size its batch for all
        // pending files.
        if (!file.done && file.name.contains(contains))
            entries.push_back(file.entry);
    }
    return entries;
}

int CUnpacker::UnpackAll()
{
    int result = ResultOk;
    // Without a payload the result is stored and the finished signal sent at once, so a receiver
    // waiting on it still hears.
    if (!m_bPacked) {
        m_unpackAllResult.store(ResultNotPacked);
        emit unpackAllFinished(false);
        return ResultNotPacked;
    }
    emit unpackAllStart(m_nEntries);
    const std::shared_ptr<const CSevenZipArchive> archive = PayloadArchive::current();
    if (archive && !m_strTargetRoot.isEmpty()) {
        // The budget is sized from each file not done yet, before any is refused or dropped for
        // space.
        CParallelUnpack batch(archive, CParallelUnpack::budgetFor(*archive, pendingEntries(QString())));
        for (const payloadFile_t& file : qAsConst(m_files)) {
            if (file.done)
                continue;
            const QString path = m_strTargetRoot + file.name;
            // A damaged or refused entry is a file not written, never skipped.
            if (!mayWrite(file.entry, m_strTargetRoot, path)) {
                result = ResultFileNotWritten;
                continue;
            }
            // Files still in flight hold their space too.
            if (!CheckDiskSpace(path, archive->entries()[file.entry].size + batch.bytesInFlight())) {
                result = ResultDiskFull;
                // Stops admitting files, but files already admitted still finish in batch.finish
                // below.
                break;
            }
            batch.admit(file.entry, m_strTargetRoot, path, SafeWrite::Plain);
        }
        for (const unpackOutcome_t& outcome : batch.finish()) {
            // A full disk outranks a file not written, so the result stays 9 once space ran out.
            if (!outcome.written && result != ResultDiskFull)
                result = ResultFileNotWritten;
            traceDamage(outcome);
        }
    } else if (!m_files.isEmpty()) {
        // No archive or no target root while there are files to unpack is a failure; with no files
        // at all the result stays 0.
        result = ResultFileNotWritten;
    }
    // The installer copy goes to the target root with its payload cut off, unless the disk filled
    // up.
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
    // Without pkgId the files go to the product cache; with one, they go to a folder named by
    // pkgId in the package cache.
    const QString cache = pkgId.isEmpty() ? m_strProductCache : m_strPackageCache;
    const QString root = CachePath::withClosingSlash(QDir::cleanPath(cache + pkgId));
    const QString wanted = PayloadEntryName::withSlashes(id);
    // This prefix is removed from a package file's name, so Packages/Foo/bin/a.dll of package Foo
    // lands at root plus bin/a.dll.
    const QString packageFolder = QStringLiteral("Packages/") + wanted + QLatin1Char('/');
    // A package's folder and product code name folders of the cache.
    if (!pkgId.isEmpty() && (!CachePath::IsValidGUID(pkgId) || !CachePath::IsPlainName(id))) {
        InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackFiles() invalid package folder %1 or code %2"), id,
                               pkgId);
        InstallerTrace::end(QStringLiteral("CUnpacker::UnpackFiles"), ResultFileNotWritten);
        return ResultFileNotWritten;
    }
    const std::shared_ptr<const CSevenZipArchive> archive = PayloadArchive::current();

    // Not packed, no cache folder or no archive answers 0 with nothing written.
    if (m_bPacked && !cache.isEmpty() && archive) {
        CParallelUnpack batch(archive, CParallelUnpack::budgetFor(*archive, pendingEntries(wanted)));
        for (const payloadFile_t& file : qAsConst(m_files)) {
            // Pending files are chosen by a substring match of id on their payload names.
            if (file.done || !file.name.contains(wanted))
                continue;
            const quint64 size = archive->entries()[file.entry].size;
            QString relative = file.name;
            if (!pkgId.isEmpty())
                relative.remove(packageFolder);
            const QString path = root + relative;
            if (!mayWrite(file.entry, root, path)) {
                result = ResultFileNotWritten;
                continue;
            }
            // What the files still being written will take counts as used.
            if (!CheckDiskSpace(path, size + batch.bytesInFlight())) {
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackFiles() CheckDiskSpace(%1, %2) failed!"), path,
                                       size);
                result = ResultDiskFull;
                break;
            }
            // Written below the cache root with the secured policy, whichever cache folder path
            // lies in.
            batch.admit(file.entry, m_strCacheRoot, path, SafeWrite::Secured);
        }
        // Every file handed to the batch came before a stop for disk space.
        for (const unpackOutcome_t& outcome : batch.finish()) {
            if (!outcome.written && result != ResultDiskFull)
                result = ResultFileNotWritten;
            traceDamage(outcome);
        }
    }
    InstallerTrace::end(QStringLiteral("CUnpacker::UnpackFiles"), result);
    return result;
}

int CUnpacker::UnpackPkgFiles(QString pkgName, QString id)
{
    InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackPkgFiles(pkgName: %1, id: %2)"), pkgName, id);
    // Drops the text from the last dot on: Foo.pkg gives Foo and a.b.c gives a.b, while a name
    // without a dot is kept. The name then becomes the folder id and id becomes the package code.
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
    const std::shared_ptr<const CSevenZipArchive> archive = PayloadArchive::current();
    // Not packed or no archive answers 7, and no product cache answers 8. Neither sends the
    // started signal, but the finished one goes out in every case.
    if (!m_bPacked || !archive) {
        result = ResultNotPacked;
    } else if (m_strProductCache.isEmpty()) {
        result = ResultNoProductCache;
    } else {
        emit unpackResourcesStarted();
        std::vector<size_t> entries;
        // This first pass only sizes the batch budget from the requested names found in the
        // payload, done or not.
        for (const QString& requested : qAsConst(files)) {
            const int index = findFile(PayloadEntryName::withSlashes(requested));
            if (index >= 0)
                entries.push_back(m_files.at(index).entry);
        }
        CParallelUnpack batch(archive, CParallelUnpack::budgetFor(*archive, entries));
        struct admitted_t
        {
            int index;
            QString path;
        };
        std::vector<admitted_t> admitted;
        // The second pass keeps admitted in step with batch.admit. outcomes[i] below is read as
        // the outcome of admitted[i], so finish must answer one outcome per admitted file, in
        // admission order.
        for (const QString& requested : qAsConst(files)) {
            const QString name = PayloadEntryName::withSlashes(requested);
            const int index = findFile(name);
            if (index < 0 || m_files.at(index).done)
                continue;
            const payloadFile_t& file = m_files.at(index);
            const QString path = m_strProductCache + name;
            if (!mayWrite(file.entry, m_strProductCache, path)) {
                result = ResultFileNotWritten;
                continue;
            }
            // Space is checked for the product cache folder rather than the file's own path.
            if (!CheckDiskSpace(m_strProductCache, archive->entries()[file.entry].size + batch.bytesInFlight())) {
                result = ResultDiskFull;
                break;
            }
            batch.admit(file.entry, m_strCacheRoot, path, SafeWrite::Secured);
            admitted.push_back({index, path});
        }
        const std::vector<unpackOutcome_t> outcomes = batch.finish();
        for (size_t i = 0; i < outcomes.size(); ++i) {
            const unpackOutcome_t& outcome = outcomes[i];
            // A damaged entry is a failure, and so is a file that cannot be
            // written, unless the same bytes already stand there (earlier run).
            if (outcome.opened && !outcome.decoded && outcome.error == 0) {
                traceDamage(outcome);
                if (result != ResultDiskFull)
                    result = ResultFileNotWritten;
                // A damaged file is not marked done, so a later request tries it again.
                continue;
            }
            if (!outcome.opened)
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackResources() failed to open file: %1 -> error: %2"),
                                       admitted[i].path, outcome.error);
            else if (!outcome.written)
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackResources() failed to write to file: %1 -> error: %2"),
                                       admitted[i].path, outcome.error);
            // A failed write is forgiven when the file on disk already holds exactly the entry's
            // bytes.
            if (!outcome.written && result != ResultDiskFull &&
                !holdsSameEntry(*archive, m_files.at(admitted[i].index).entry, admitted[i].path))
                result = ResultFileNotWritten;
            // Marked done even when writing failed, so later requests skip it.
            m_files[admitted[i].index].done = true;
        }
    }
    // success is true only for 0; enoughSpace is false only after a stop for disk space.
    emit unpackResourcesFinished(result == ResultOk, result != ResultDiskFull);
    InstallerTrace::end(method, result);
    return result;
}

void CUnpacker::CopyInstaller(QString folder, bool cutPayload)
{
    // An empty folder falls back to the product cache; with neither, no copy is made.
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
    // Inside the cache the write goes below the cache root with the secured policy. Elsewhere the
    // target's folder is the root, and it is created first.
    const QString root = intoCache ? m_strCacheRoot : QFileInfo(target).path();
    const SafeWrite::policy_t policy = intoCache ? SafeWrite::Secured : SafeWrite::Plain;
    if (!intoCache)
        MakePath(root + QLatin1Char('/'));
    // The same open file the trust check read, read where needed, never mapped.
    QFile* opened = ProgramFile();
    CArchiveSource program;
    if (!opened || !program.attach(opened->handle()))
        return;
    uint64_t length = program.size();
    bool cut = false;
    if (m_bPacked && cutPayload) {
        // A marker at offset 0 leaves nothing to copy and ends the call, and a positive offset
        // cuts the copy there. A negative one means no marker, so the whole file is copied.
        const int64_t at = program.findMarker();
        if (at == 0)
            return;
        cut = at > 0;
        if (cut)
            length = static_cast<uint64_t>(at);
    }
    // While running as the copied version only a cut copy is written, and an empty length writes
    // nothing.
    if ((!cut && m_bRunningCopiedVersion) || length == 0)
        return;
    SafeWrite::CSafeFile copy(root, target, policy);
    if (!copy.open())
        return;
    // Copied in 1 MiB pieces: for a marker at 3,000,000 bytes that is 1,048,576, 1,048,576, then
    // 902,848 bytes. A failed read or write returns before commit.
    std::vector<char> piece(size_t(1) << 20);
    for (uint64_t done = 0; done < length;) {
        const size_t n = static_cast<size_t>(qMin<uint64_t>(piece.size(), length - done));
        if (!program.readAt(done, piece.data(), n) || !copy.write(piece.data(), static_cast<qint64>(n)))
            return;
        done += n;
    }
    copy.commit();
}

bool CUnpacker::extractArchive(QString archive, QString targetFolder)
{
    const QString method = QStringLiteral("CUnpacker::extractArchive()");
    InstallerTrace::detail(QStringLiteral("CUnpacker::extractArchive(archive: %1, targetFolder: %2) START"), archive,
                           targetFolder);
    const QString target = CachePath::withClosingSlash(PayloadEntryName::withSlashes(targetFolder));
    // The archive behind a patch program's marker is read where it lies.
    auto source = std::make_unique<CArchiveSource>();
    bool result = false;
    if (!target.isEmpty() && source->open(archive)) {
        // Only a name containing .exe is searched for the marker, and the archive then starts just
        // past it. Any other file, or one with no marker, is read from its start.
        const int64_t at = archive.contains(QStringLiteral(".exe")) ? source->findMarker() : -1;
        // extractAll takes ownership of the source and answers 1 on success; a failed setStart
        // leaves the result false.
        if (at < 0 || source->setStart(at + PayloadMarker::kSize))
            result = PayloadArchive::extractAll(std::move(source), target) == 1;
    }
    InstallerTrace::end(method, result ? 1 : 0);
    return result;
}
