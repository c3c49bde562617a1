#pragma once
// The installer's resource folders (translations, licence texts, common
// custom-action programs, teasers) for an installer without payload: a
// file-copier thread copies them from beside the program into the cache and
// reports with resourceFilesCopied. Also the folder copy of the package
// unpack step, and helpers nothing calls yet: text tables from per-language
// files, the temporary-folder repair, the package-resource copier, teaser
// and path helpers.
//
// Results of the int operations: 0 success, 2 the file was not read (or no
// unpacker), 4 the number is not in the table, 5 the file held no usable
// line, 6 the table is empty or has no entry for the key, 8 no target
// folder, 9 the installer carries a payload.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class CUnpacker;
class CResourceHandler;

struct resourceThreadParam_t {
    QString package;
    CResourceHandler* handler = nullptr;
    CUnpacker* unpacker = nullptr;
};

struct packageTexts_t {
    int languageId = 0;
    std::map<int, QString> texts;
};

class CResourceHandler : public QObject
{
    Q_OBJECT

public:
    explicit CResourceHandler(CUnpacker* unpacker);
    // Waits for the copier threads it started: they use the handler.
    ~CResourceHandler() override;
    CResourceHandler(const CResourceHandler&) = delete;
    CResourceHandler& operator=(const CResourceHandler&) = delete;

    // Not called: makes sure the process has a writable temporary folder
    // (through the user's TMP and TEMP) and records what it changed.
    virtual void EnsureTempFolder();
    // Not called: undoes what EnsureTempFolder changed in the registry.
    virtual void RestoreTempFolder();

    // Starts the copy of the resource folders into targetRoot (the product
    // cache folder); with a package, the package-resource copier instead.
    // 0 started (a thread that cannot start reports failure by the signal),
    // 8 no targetRoot, 9 the installer carries a payload.
    int CopyResourceFiles(QString targetRoot, QString package);

    // Copies the content of folder from into folder to through the shell.
    // True when it succeeded or to lies within from (the same folder);
    // false without handler, when the shell fails, or when a target in the
    // cache would lead outside it.
    static bool CopyFolder(CResourceHandler* handler, QString from, QString to);
    static DWORD FileCopierThread(CResourceHandler* handler, QString targetRoot);

    // The running program's folder with a closing "/"; true when known.
    bool GetApplicationFolder(QString& folder);
    bool EnsureFolderExists(QString path);

    // --- Not called -------------------------------------------------------
    void SetApplicationFolder(QString folder);
    bool GetGraphicFolder(QString& folder);
    bool GetLanguageFolder(QString& folder);
    int UnpackSkinFile();
    int LoadTexts(QString file, bool noFolder);
    int GetText(int id, QString& text);
    int GetLanguageName(int languageId, QString& text);
    int LoadPackageTexts(int key, int languageId, QString package, QString prefix);
    int GetPackageText(int key, int id, QString& text);

    static DWORD PackageResourceCopierThread(resourceThreadParam_t* param);
    static bool CopySubFolder(QString sourceRoot, QString targetRoot, QString folder, CResourceHandler* handler);
    static bool GetTeaserSvgFile(QString root, QString& file);
    static void LoadTeaserPixmaps(QString root, QList<QPixmap>& pixmaps);

    static QString AppendPackageFolder(QString path, const QString& package);
    static QString AppendSetupFolder(QString path, const QString& folder);
    static QString AppendGraphicFolder(QString path, const QString& folder);
    static QString AppendLanguageFolder(QString path, const QString& folder);
    static QString AppendCustomActionsFolder(QString path, const QString& folder);

    // One line of a text file: a decimal number, white space and the text
    // (double quotes around it and trailing white space are not part of
    // it). False for a line that does not begin with a number.
    static bool ParseTextLine(const QString& line, int& id, QString& text);

signals:
    void resourceFilesCopied(bool success, bool flag);

private:
    // Reads a text file through the unpacker into table; 0, 2 or 5.
    int ReadTextTable(const QString& file, const QString& folder, std::map<int, QString>& table);
    void JoinThreads();

    std::map<int, QString> m_texts;
    std::vector<std::unique_ptr<resourceThreadParam_t>> m_threadParams;
    HANDLE m_hCopierThread = nullptr;
    // The package-resource copier threads, joined like the file copier.
    std::vector<HANDLE> m_packageThreads;
    CUnpacker* m_pUnpacker = nullptr;
    QString m_textFile;
    QString m_applicationFolder;
    int m_tempState = 0;
    // The user's TMP before the repair, whatever its length; null when none.
    std::unique_ptr<QByteArray> m_savedTmp;
    DWORD m_savedTmpType = 2;
    std::map<int, packageTexts_t> m_packageTexts;
};
