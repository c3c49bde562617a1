#pragma once
// The engine's view of the payload behind the program image and of the cache
// folders it is unpacked into: resource files of a run, one payload folder,
// one package, everything for a forced unpack, the cached copy of the
// installer, and the archive a downloaded patch file carries.
//
// Results of the int operations: 0 done (also when there was nothing to do),
// 2 the payload cannot be opened, 7 the program carries no payload, 8 the
// product cache folder is not set, 9 not enough free disk space for a file
// (unpacking stopped), 10 a file was not written. The configuration read
// answers 0, 4 (read from disk, not copied into the cache) or 10 (the
// text is larger than kMaxTextSize).

#include "Shared/OutsideText.h"

#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class CSevenZipArchive;
class CInstallationController;
class CUtf16LineBuffer;

class CUnpacker : public QObject
{
    Q_OBJECT

public:
    // Texts are read whole into memory up to this size; a larger one is a
    // failure (ResultReadFailed), never read.
    static constexpr qint64 kMaxTextSize = OutsideText::kMaxBytes;

    enum Result {
        ResultOk = 0,
        ResultPayloadNotOpened = 2,
        ResultCacheCopyFailed = 4,
        ResultNotPacked = 7,
        ResultNoProductCache = 8,
        ResultDiskFull = 9,
        ResultFileNotWritten = 10,
        ResultReadFailed = 10,
    };

    CUnpacker();
    ~CUnpacker() override;
    CUnpacker(const CUnpacker&) = delete;
    CUnpacker& operator=(const CUnpacker&) = delete;

    // Reads a UTF-16LE text file (the configuration) from the payload or from
    // disk into buffer and keeps its copy in the product cache folder.
    virtual int UnpackConfigurationFile(QString fileName, QString relativePath, CUtf16LineBuffer* buffer,
                                        QString targetFolder, bool replaceCached);
    // Write a configuration text into the product cache folder + relativePath,
    // read-only afterwards: the whole file with its byte-order mark, or the
    // text added to the end of an existing file. 0, or 4 when it cannot be
    // written.
    int UpdateConfigurationFile(QString fileName, QString relativePath, const QString& content);
    int AppendConfigurationFile(QString fileName, QString relativePath, const QString& content);
    virtual bool IsPacked();
    virtual bool IsRunningCopiedVersion();
    // Neither packed nor running as the cached copy: the program runs from a
    // folder that holds the payload's files unpacked beside it.
    virtual bool IsPlainFolder();

    // Opens the payload once; 0, or 2 when it cannot be opened.
    int Init(CInstallationController* controller);
    // The program's own file, opened once for the run: its trust check, the
    // payload and the cached copy all read this same open file. Null when
    // it cannot be opened.
    QFile* ProgramFile();

    void SetTargetRoot(QString target, QString installationId, QString productCode);
    void SetUnpackFolderRoot(QString root);
    void SetAlternativeRoot(QString root);
    QString GetAlternativeRoot() const;

    // Creates the folder of path with its parents. A last name without a dot
    // counts as a folder, one with a dot as a file name.
    static bool MakePath(const QString& path);
    // Whether the volume that holds path has at least bytes free for the caller.
    static bool CheckDiskSpace(const QString& path, quint64 bytes);
    static bool FileExists(const QString& path);

    // Whether the payload holds a file of exactly this name ("/" or "\\").
    bool HasPayloadFile(const QString& name) const;

    int UnpackAll();
    // What the last UnpackAll answered; set before unpackAllFinished.
    int UnpackAllResult() const;
    int UnpackFiles(QString id, QString pkgId);
    int UnpackPkgFiles(QString pkgName, QString id);
    int UnpackResources(QStringList files);
    void CopyInstaller(QString folder, bool cutPayload);
    static bool extractArchive(QString archive, QString targetFolder);

signals:
    void unpackAllStart(uint entries);
    void unpackAllProgress(uint entries);
    void unpackAllFinished(bool unpacked);  // true when every file was written
    void unpackResourcesStarted();
    void unpackResourcesFinished(bool success, bool enoughSpace);

private:
    struct payloadFile_t
    {
        QString name;  // "/" between its parts
        bool done = false;
        size_t entry = 0;  // index in the payload archive
    };

    QString programFile() const;
    int findFile(const QString& name) const;
    // Archive indexes of the files not unpacked yet whose names contain text.
    std::vector<size_t> pendingEntries(const QString& contains) const;

    bool writeToCache(const QString& path, const unsigned char* data, quint64 size, int* error = nullptr);
    static bool holdsSameEntry(const CSevenZipArchive& archive, size_t entry, const QString& path);
    int writeConfigurationFile(const QString& method, const QString& fileName, const QString& relativePath,
                               const QString& content, bool append);

    QString m_strTargetRoot;
    // The cache root the product and package cache folders lie in, secured.
    QString m_strCacheRoot;
    QString m_strProductCache;
    QString m_strPackageCache;
    QString m_strUnpackFolderRoot;
    QString m_strAlternativeRoot;
    bool m_bPacked = false;
    bool m_bRunningCopiedVersion = false;
    CInstallationController* m_pController = nullptr;
    uint m_nEntries = 0;
    QString m_strExeDir;
    QMutex m_cs;
    QList<payloadFile_t> m_files;
    std::unique_ptr<QFile> m_programFile;
    std::atomic<int> m_unpackAllResult{ResultOk};
};
