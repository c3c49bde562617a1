#pragma once
// Questions about Windows and languages: 64-bit editions, the system
// language, language-file codes and English names, version cutting and
// direction marks; and the trust check of a signed file.

#include "Platform/WinSecurity.h"
#include "Platform/WinTrust.h"

#include <QByteArray>
#include <QFileDevice>
#include <QMap>
#include <QObject>
#include <QString>

class CInstallerUtils : public QObject
{
    Q_OBJECT

public:
    CInstallerUtils();
    ~CInstallerUtils() override;

    // The payload's file suffix for a language id; empty for an id outside
    // the table (the lookup leaves an empty row for it behind).
    QString GetLanguageCode(quint32 languageId);

    // The English name, through the translation system; "English (UK)" for
    // every id outside the table.
    static QString GetLanguageName(quint32 languageId);

    static int GetSystemLanguageId();
    static bool Is64BitWindows();
    static bool IsVista64();

    // Rewrites the text in place to exactly three dot-separated parts.
    static QString& GetThreePartVersion(QString& version);

    // The running program's own file, the one that carries the payload, and
    // its folder ending with "/"; empty when the system cannot name it.
    static QString GetProgramFilePath();
    static QString GetProgramFolder();
    // Whether path names the running program's own file (the same file,
    // also through another spelling or a link).
    static bool IsProgramFile(const QString& path);

    // Starts a program with the desktop shell's token when this process runs
    // at high and the shell at medium integrity, else with this process's
    // own token. An empty exe takes the program from cmdLine. The result is
    // an HRESULT, 0 or positive when a process was started; the handles in
    // *processInformation then belong to the caller.
    static HRESULT CreateProcessWithExplorerIL(const QString& exe, const QString& cmdLine,
                                               WinProcess::PROCESS_INFORMATION* processInformation);
    // Puts the calling thread under the desktop user's identity; on false it
    // keeps its own. RevertImpersonation ends it (harmless without one).
    static bool ImpersonateExplorerUser();
    static bool RevertImpersonation();

    static QString AppendLeftToRightMark(const QString& text);
    static QString AppendRightToLeftMark(const QString& text);

    // True only when the file's signature verifies, the file is signed and
    // its first signer is the expected one. *status receives what
    // WinVerifyTrust answered; *undecided is set to true when the check
    // could not be decided (no trust provider, no chain to a root) and is
    // left alone otherwise, so the caller clears it first.
    bool IsFileTrusted(const QString& filePath, bool* undecided, LONG* status);
    // The same for a file already open for reading: what is checked are the
    // bytes of that open file, which the caller then goes on to use.
    bool IsFileTrusted(QFileDevice* openFile, bool* undecided, LONG* status);

    // Outcomes of VerifyFileSignature.
    enum { VerifyUndecided = 0, VerifyTrusted = 1, VerifyNotTrusted = 2 };

    // One WinVerifyTrust check. *isSigned is true unless the file carries no
    // signature; *signerCertificate, when asked for, receives a duplicate of
    // the first signer's certificate (or null), which the caller frees.
    // With openFile, that open file is checked and filePath only names it.
    static int VerifyFileSignature(const QString& filePath, HWND window, DWORD uiChoice, bool* isSigned,
                                   WinTrust::PCCERT_CONTEXT* signerCertificate, LONG* status,
                                   QFileDevice* openFile = nullptr);

    // The expected signer: the MD5 digest of the signing certificate's
    // subject name (16 bytes). The build's value comes from the CMake
    // setting BRELT_EXPECTED_SIGNER_MD5 (by default the demo signer's);
    // empty when the setting is empty, so that no signer is accepted.
    static QByteArray BuiltInSignerDigest();
    QByteArray ExpectedSignerDigest() const;
    void SetExpectedSignerDigest(const QByteArray& md5);

private:
    Q_DISABLE_COPY(CInstallerUtils)

    bool IsExpectedSigner(WinTrust::PCCERT_CONTEXT certificate) const;
    bool IsFileTrusted(const QString& filePath, QFileDevice* openFile, bool* undecided, LONG* status);

    QByteArray m_expectedSignerDigest;
};
