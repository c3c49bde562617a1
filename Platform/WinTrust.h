#pragma once
// Trust area of the stand-in: WinVerifyTrust with the generic verify action,
// the helpers that reach the signer's certificate through the verification
// state, and the certificate context calls the installer needs.
//
// The check is real and done with OpenSSL. A signed file carries at its end
// a trailer with a detached CMS signature over every byte before it (format:
// Platform/SignatureTrailer.h). The signature must verify, and every
// signer's certificate must chain, through the certificates in the
// signature, to a trusted root: a PEM file (one or more certificates) in the
// folder "trust/roots" of the machine root. Certificates must be valid now;
// a signer certificate that names extended key usages must allow code
// signing. Revocation is never checked. Anything that cannot be verified is
// not trusted.
//
// Answers: 0 trusted; TRUST_E_NOSIGNATURE no trailer, or one that cannot be
// read; TRUST_E_NO_SIGNER_CERT a signer without its certificate;
// TRUST_E_BAD_DIGEST the file or the signature was altered;
// CERT_E_CHAINING no chain can be built; CERT_E_UNTRUSTEDROOT the chain ends
// in a root that is not trusted; CERT_E_EXPIRED, CERT_E_WRONG_USAGE,
// TRUST_E_CERT_SIGNATURE, TRUST_E_BASIC_CONSTRAINTS, TRUST_E_FAIL for other
// faults of the chain; HRESULT_FROM_WIN32(2) for a missing file, (5) for
// one that cannot be read; TRUST_E_PROVIDER_UNKNOWN for another action.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QString>

namespace WinTrust {

// {00AAC56B-CD44-11d0-8CC2-00C04FC295EE}
extern const GUID WINTRUST_ACTION_GENERIC_VERIFY_V2;

constexpr LONG TRUST_E_PROVIDER_UNKNOWN = static_cast<LONG>(0x800B0001u);
constexpr LONG TRUST_E_SUBJECT_FORM_UNKNOWN = static_cast<LONG>(0x800B0003u);
constexpr LONG TRUST_E_NOSIGNATURE = static_cast<LONG>(0x800B0100u);
constexpr LONG CERT_E_EXPIRED = static_cast<LONG>(0x800B0101u);
constexpr LONG CERT_E_UNTRUSTEDROOT = static_cast<LONG>(0x800B0109u);
constexpr LONG CERT_E_CHAINING = static_cast<LONG>(0x800B010Au);
constexpr LONG TRUST_E_FAIL = static_cast<LONG>(0x800B010Bu);
constexpr LONG CERT_E_REVOCATION_FAILURE = static_cast<LONG>(0x800B010Eu);
constexpr LONG CERT_E_WRONG_USAGE = static_cast<LONG>(0x800B0110u);
constexpr LONG TRUST_E_NO_SIGNER_CERT = static_cast<LONG>(0x80096002u);
constexpr LONG TRUST_E_CERT_SIGNATURE = static_cast<LONG>(0x80096004u);
constexpr LONG TRUST_E_BAD_DIGEST = static_cast<LONG>(0x80096010u);
constexpr LONG TRUST_E_BASIC_CONSTRAINTS = static_cast<LONG>(0x80096019u);
constexpr LONG CRYPT_E_NOT_FOUND = static_cast<LONG>(0x80092004u);

constexpr DWORD WTD_UI_ALL = 1;
constexpr DWORD WTD_UI_NONE = 2;
constexpr DWORD WTD_UI_NOBAD = 3;
constexpr DWORD WTD_UI_NOGOOD = 4;

constexpr DWORD WTD_REVOKE_NONE = 0;
constexpr DWORD WTD_REVOKE_WHOLECHAIN = 1;

constexpr DWORD WTD_CHOICE_FILE = 1;

constexpr DWORD WTD_STATEACTION_IGNORE = 0;
constexpr DWORD WTD_STATEACTION_VERIFY = 1;
constexpr DWORD WTD_STATEACTION_CLOSE = 2;

// hFile, when set, is the file checked: in the stand-in an open QFile
// (a QFileDevice pointer); pcwszFilePath then only names it.
struct WINTRUST_FILE_INFO {
    DWORD cbStruct = 16;
    QString pcwszFilePath;
    HANDLE hFile = nullptr;
    const GUID* pgKnownSubject = nullptr;
};

struct WINTRUST_DATA {
    DWORD cbStruct = 48;
    void* pPolicyCallbackData = nullptr;
    void* pSIPClientData = nullptr;
    DWORD dwUIChoice = WTD_UI_NONE;
    DWORD fdwRevocationChecks = WTD_REVOKE_NONE;
    DWORD dwUnionChoice = WTD_CHOICE_FILE;
    WINTRUST_FILE_INFO* pFile = nullptr;
    DWORD dwStateAction = WTD_STATEACTION_IGNORE;
    HANDLE hWVTStateData = nullptr;
    const QString* pwszURLReference = nullptr;
    DWORD dwProvFlags = 0;
    DWORD dwUIContext = 0;
};

// A certificate. Contexts are counted: every duplicate and the original are
// freed once each.
constexpr DWORD X509_ASN_ENCODING = 0x00000001;
constexpr DWORD PKCS_7_ASN_ENCODING = 0x00010000;

struct CERT_CONTEXT {
    DWORD dwCertEncodingType = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
    QByteArray certEncoded; // DER
};
using PCCERT_CONTEXT = const CERT_CONTEXT*;

// The provider's view of a verification, reached from the state handle.
struct CRYPT_PROVIDER_DATA;
struct CRYPT_PROVIDER_SGNR;
struct CRYPT_PROVIDER_CERT {
    PCCERT_CONTEXT pCert = nullptr;
};

// The stand-in shows no user interface whatever the UI choice and window.
// With WTD_STATEACTION_VERIFY the state stays in hWVTStateData, whatever
// the answer, until a call with WTD_STATEACTION_CLOSE releases it.
// A revocation check asked for cannot be made and answers
// CERT_E_REVOCATION_FAILURE.
LONG WinVerifyTrust(HWND window, const GUID* action, WINTRUST_DATA* data);

CRYPT_PROVIDER_DATA* WTHelperProvDataFromStateData(HANDLE stateData);
// Signer idxSigner (a counter-signer is never present).
CRYPT_PROVIDER_SGNR* WTHelperGetProvSignerFromChain(CRYPT_PROVIDER_DATA* provData, DWORD idxSigner,
                                                    BOOL fCounterSigner, DWORD idxCounterSigner);
// Certificate idxCert of the signer's chain; 0 is the signer's own.
CRYPT_PROVIDER_CERT* WTHelperGetProvCertFromChain(CRYPT_PROVIDER_SGNR* signer, DWORD idxCert);

PCCERT_CONTEXT CertDuplicateCertificateContext(PCCERT_CONTEXT context);
BOOL CertFreeCertificateContext(PCCERT_CONTEXT context);

// The MD5 digest of the DER-encoded subject name (16 bytes).
constexpr DWORD CERT_SUBJECT_NAME_MD5_HASH_PROP_ID = 29;

// Without data only *size is filled. With data, *size holds the room the
// caller offers; too little gives FALSE with last error ERROR_MORE_DATA and
// the needed size. A property the context does not have gives FALSE with
// last error CRYPT_E_NOT_FOUND.
BOOL CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propId, QByteArray* data, DWORD* size);

} // namespace WinTrust
