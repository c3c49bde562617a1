/*
 * Checks Authenticode signatures with WinVerifyTrust's generic policy, without revocation checks,
 * and compares the first signer's subject-name MD5 digest with the expected one.
 * VerifyFileSignature keeps verification state only when a certificate is asked for, reads the
 * signer from that state and then closes it. The IsFileTrusted overloads funnel into one private
 * method that always asks for the certificate. Any build value other than 16 hex-decoded bytes
 * leaves the expected digest empty, and no certificate can match an empty digest.
 */
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"

// Set by the build from BRELT_EXPECTED_SIGNER_MD5 (32 hexadecimal digits).
#ifndef BRELT_EXPECTED_SIGNER_MD5
#define BRELT_EXPECTED_SIGNER_MD5 ""
#endif

using namespace WinTrust;

namespace {

constexpr int kSubjectDigestSize = 16;

// A status of 0 is trusted; a missing provider or a chain that does not reach a root is undecided;
// every other status is a refusal.
int outcomeOf(LONG status)
{
    if (status == 0)
        return CInstallerUtils::VerifyTrusted;
    if (status == TRUST_E_PROVIDER_UNKNOWN || status == CERT_E_CHAINING)
        return CInstallerUtils::VerifyUndecided;
    return CInstallerUtils::VerifyNotTrusted;
}

// State exists only after a verify that kept it; closing it needs a second call with the close
// action and no UI.
void closeState(WINTRUST_DATA* data)
{
    if (!data->hWVTStateData)
        return;
    data->dwUIChoice = WTD_UI_NONE;
    data->dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, data);
}

// Walks from the state to the provider data, the first signer and that signer's first certificate;
// any missing link gives null. The duplicate outlives the closed state, and the caller frees it.
PCCERT_CONTEXT firstSignerCertificate(HANDLE state)
{
    CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
    CRYPT_PROVIDER_SGNR* signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
    CRYPT_PROVIDER_CERT* cert = signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
    return cert && cert->pCert ? CertDuplicateCertificateContext(cert->pCert) : nullptr;
}

} // namespace

int CInstallerUtils::VerifyFileSignature(const QString& filePath, HWND window, DWORD uiChoice, bool* isSigned,
                                         PCCERT_CONTEXT* signerCertificate, LONG* status, QFileDevice* openFile)
{
    // With no status pointer given, a local receives the status, so the code below can always
    // write through status.
    LONG ownStatus = 0;
    if (!status)
        status = &ownStatus;
    *status = 0;
    if (isSigned)
        *isSigned = false;
    if (signerCertificate)
        *signerCertificate = nullptr;

    WINTRUST_FILE_INFO fileInfo;
    fileInfo.pcwszFilePath = filePath;
    fileInfo.hFile = openFile;
    WINTRUST_DATA data;
    data.dwUIChoice = uiChoice;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    // Keeping state costs a close call later, so it is asked for only when the signer is wanted.
    data.dwStateAction = signerCertificate ? WTD_STATEACTION_VERIFY : WTD_STATEACTION_IGNORE;

    *status = WinVerifyTrust(uiChoice == WTD_UI_NONE ? INVALID_HANDLE_VALUE : window,
                             &WINTRUST_ACTION_GENERIC_VERIFY_V2, &data);
    InstallerTrace::detail(QStringLiteral("CInstallerUtils::IsFileTrusted() WinVerifyTrust() returns: 0x%1"),
                           QString::number(static_cast<quint32>(*status), 16));

    const int outcome = outcomeOf(*status);
    // Only TRUST_E_NOSIGNATURE counts as unsigned; an undecided or refused signature still counts
    // as signed.
    const bool fileIsSigned = *status != TRUST_E_NOSIGNATURE;
    if (isSigned)
        *isSigned = fileIsSigned;
    // An undecided check or an unsigned file leaves *signerCertificate null.
    if (signerCertificate && outcome != VerifyUndecided && fileIsSigned)
        *signerCertificate = firstSignerCertificate(data.hWVTStateData);
    // Runs after every check; it does nothing when no state was kept.
    closeState(&data);
    return outcome;
}

bool CInstallerUtils::IsFileTrusted(const QString& filePath, bool* undecided, LONG* status)
{
    return IsFileTrusted(filePath, nullptr, undecided, status);
}

bool CInstallerUtils::IsFileTrusted(QFileDevice* openFile, bool* undecided, LONG* status)
{
    // A null or closed file is refused with a file-not-found status, and *undecided is left as it
    // was.
    if (!openFile || !openFile->isOpen()) {
        if (status)
            *status = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
        return false;
    }
    return IsFileTrusted(openFile->fileName(), openFile, undecided, status);
}

bool CInstallerUtils::IsFileTrusted(const QString& filePath, QFileDevice* openFile, bool* undecided, LONG* status)
{
    PCCERT_CONTEXT certificate = nullptr;
    const int outcome =
        VerifyFileSignature(filePath, nullptr, WTD_UI_NONE, nullptr, &certificate, status, openFile);
    if (outcome == VerifyUndecided && undecided)
        *undecided = true;
    // A trusted answer implies a signature.
    const bool trusted = outcome == VerifyTrusted && IsExpectedSigner(certificate);
    // Freed whatever the outcome.
    CertFreeCertificateContext(certificate);
    return trusted;
}

bool CInstallerUtils::IsExpectedSigner(PCCERT_CONTEXT certificate) const
{
    // The first property call only measures the size; the second fills the digest, which must be
    // exactly 16 bytes.
    DWORD size = 0;
    if (!certificate
        || !CertGetCertificateContextProperty(certificate, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, nullptr, &size))
        return false;
    QByteArray digest;
    if (!CertGetCertificateContextProperty(certificate, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &digest, &size)
        || size != kSubjectDigestSize || digest.size() != kSubjectDigestSize)
        return false;
    // An empty expected digest never equals a 16-byte digest, so with no built-in signer every
    // file is refused.
    if (digest != m_expectedSignerDigest) {
        InstallerTrace::write(QStringLiteral("CInstallerUtils::IsFileTrusted() signature name doesn't match"));
        return false;
    }
    return true;
}

QByteArray CInstallerUtils::BuiltInSignerDigest()
{
    // fromHex skips characters that are not hex digits; any result other than 16 bytes, the empty
    // default included, becomes empty.
    const QByteArray digest = QByteArray::fromHex(QByteArrayLiteral(BRELT_EXPECTED_SIGNER_MD5));
    return digest.size() == kSubjectDigestSize ? digest : QByteArray();
}

QByteArray CInstallerUtils::ExpectedSignerDigest() const
{
    return m_expectedSignerDigest;
}

void CInstallerUtils::SetExpectedSignerDigest(const QByteArray& md5)
{
    // Replaces the digest as given; only a 16-byte value can ever match a certificate.
    m_expectedSignerDigest = md5;
}
