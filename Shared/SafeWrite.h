#pragma once
// Writing below a root that others may also write into (the package cache,
// an unpack folder, a temporary folder). Every folder below the root is
// opened one name at a time without following links, so a write never
// leaves the resolved root: a link found on the way is removed itself
// (never its target) and a real folder made in its place; a link at the
// final name is replaced. A file is written beside its target under a
// temporary name and renamed over it: it appears whole or not at all. A
// program (".exe") is written executable.
//
// With the policy Secured, every folder from the root down is made
// writable by administrators only (here: owned by the installer's own user,
// no write permission for group and others); a folder that cannot be
// secured fails the write.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace SafeWrite {

enum policy_t {
    Plain,    // links are never followed; owners and permissions stay
    Secured,  // the same, and every folder on the way is secured
};

struct writeResult_t
{
    bool ok = false;      // the whole file is in place
    bool opened = false;  // the temporary file could be created
    int error = 0;        // errno of the failed step
};

// One file written below root, by streaming: open(), write()..., commit().
// Whatever is not committed is removed with the object.
class CSafeFile
{
public:
    CSafeFile(const QString& root, const QString& path, policy_t policy);
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    // Puts what was written on the disk (its data; the name follows with the
    // commit): a file synced before its commit is never seen half written.
    // Only this file is waited for, not what others wrote.
    bool sync();
    // The file is committed read-only (no write permission for anyone).
    void setReadOnly() { m_readOnly = true; }
    // Closes the temporary file, and its folder, before it is committed:
    // many files can wait for their commit without holding descriptors.
    // commit() then opens the folder again, the same way as open().
    bool close();
    // Renames the file into place; it and its folder are closed afterwards,
    // and a file that cannot be renamed is removed.
    bool commit();
    void cancel();
    int error() const { return m_error; }

private:
    bool reopenFolder();
    void closeFolder();

    QString m_root;
    QString m_path;
    QStringList m_folderParts;
    policy_t m_policy;
    int m_folder = -1;  // the target's folder, opened below the root
    int m_file = -1;
    QByteArray m_name;
    QByteArray m_temporaryName;
    int m_error = 0;
    bool m_readOnly = false;
};

writeResult_t writeWhole(const QString& root, const QString& path, const unsigned char* data, quint64 size,
                         policy_t policy);

// Copies source (read as it stands) to target below root as above.
bool copyFile(const QString& source, const QString& root, const QString& target, policy_t policy);

// Creates folder and the folders between it and root as above.
bool makeFolder(const QString& root, const QString& folder, policy_t policy);

// Makes root a real folder (a link there is removed, a missing folder
// created with its parents) that only administrators can write. False, with
// a trace, when it cannot be secured.
bool secureRoot(const QString& root);

// Reads path whole when it, and every folder from root down to it, is a
// real file or folder (no link) that only administrators can write: a file
// that did not come from this run is used only then. The bytes are those of
// the file that was checked. A file larger than maxSize bytes (when not
// negative) is not read.
bool readSecured(const QString& root, const QString& path, QByteArray* bytes, qint64 maxSize = -1);

// Whether only administrators can write the open file or folder.
bool isSecuredHandle(int fd);

} // namespace SafeWrite
