/*
 * Answers WinVerifyTrust calls with the generic verify action by asking TrustVerifier for a
 * verdict, and hands out verification-state handles and reference-counted certificate contexts.
 * WinVerifyTrust checks its arguments, verifies the open file or the path, calls an optional hook
 * with the path, and for WTD_STATEACTION_VERIFY builds a state holding one certificate chain per
 * signer until WTD_STATEACTION_CLOSE frees it. The WTHelper lookups reach signers and certificates
 * only through handles still held in a mutex-guarded set, so a closed or unknown handle gives
 * null. The TrustTestControl functions read the live-state and live-certificate counts and set the
 * missing-provider flag and the verified hook that WinVerifyTrust consults.
 */
#include "Platform/WinTrust.h"
#include "Platform/TrustVerifier.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/TrustTestControl.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <atomic>
#include <functional>
#include <vector>

namespace WinTrust {

// One signer's certificates in the order of its verdict chain; each context is held by the state
// until closeState frees it.
struct CRYPT_PROVIDER_SGNR {
    std::vector<CRYPT_PROVIDER_CERT> chain;
};

// Signers in verdict order, indexed by WTHelperGetProvSignerFromChain.
struct CRYPT_PROVIDER_DATA {
    std::vector<CRYPT_PROVIDER_SGNR> signers;
};

// Compared field by field with the caller's action; any other GUID answers
// TRUST_E_PROVIDER_UNKNOWN.
const GUID WINTRUST_ACTION_GENERIC_VERIFY_V2 = {
    0x00AAC56B, 0xCD44, 0x11D0, {0x8C, 0xC2, 0x00, 0xC0, 0x4F, 0xC2, 0x95, 0xEE}};

} // namespace WinTrust

namespace {

using namespace WinTrust;

// Every PCCERT_CONTEXT handed out is really this type, which is what lets Duplicate and Free
// static_cast it; the count starts at 1 for the reference the state holds.
struct CertificateContext : CERT_CONTEXT {
    std::atomic<int> references{1};
};

// Rises in createContext and falls only when a context's count reaches zero and it is deleted.
std::atomic<int> g_liveCertificates{0};
// While set, every WinVerifyTrust call, a close included, answers TRUST_E_PROVIDER_UNKNOWN.
std::atomic<bool> g_providerMissing{false};

QMutex g_hookMutex;
std::function<void(const QString&)> g_verifiedHook;

// Returns a copy under the lock, so the hook runs with the lock released and may itself call
// setVerifiedHook.
std::function<void(const QString&)> verifiedHook()
{
    QMutexLocker lock(&g_hookMutex);
    return g_verifiedHook;
}

// Live verification states; a handle is only used when it is one of them.
QMutex g_stateMutex;
QSet<CRYPT_PROVIDER_DATA*> g_states;

PCCERT_CONTEXT createContext(const QByteArray& der)
{
    auto* context = new CertificateContext;
    context->certEncoded = der;
    ++g_liveCertificates;
    return context;
}

// Each DER gets its own context with a count of 1: two signers with chains of 3 and 2 certificates
// raise the live count by 5.
CRYPT_PROVIDER_DATA* createState(const TrustVerifier::Verdict_t& verdict)
{
    auto* state = new CRYPT_PROVIDER_DATA;
    for (const QVector<QByteArray>& chain : verdict.signerChains) {
        CRYPT_PROVIDER_SGNR signer;
        for (const QByteArray& der : chain) {
            CRYPT_PROVIDER_CERT cert;
            cert.pCert = createContext(der);
            signer.chain.push_back(cert);
        }
        state->signers.push_back(signer);
    }
    // The state is registered only once fully built, so a lookup never finds a half-filled one.
    QMutexLocker lock(&g_stateMutex);
    g_states.insert(state);
    return state;
}

// Whoever removes the handle from the set owns the state, so a second close of the same handle
// returns false instead of freeing twice.
bool closeState(HANDLE handle)
{
    auto* state = static_cast<CRYPT_PROVIDER_DATA*>(handle);
    {
        QMutexLocker lock(&g_stateMutex);
        if (!g_states.remove(state))
            return false;
    }
    // Certificates are released by count, outside the lock; a context the caller duplicated
    // outlives the state.
    for (CRYPT_PROVIDER_SGNR& signer : state->signers) {
        for (CRYPT_PROVIDER_CERT& cert : signer.chain)
            CertFreeCertificateContext(cert.pCert);
    }
    delete state;
    return true;
}

} // namespace

namespace WinTrust {

// Checks run in a fixed order: provider and action, then data, then close (which skips the file
// checks), then state action, file choice and revocation, and only then verification. With
// WTD_STATEACTION_VERIFY a state is created whatever the verdict, so the caller must close it even
// after a failure.
LONG WinVerifyTrust(HWND, const GUID* action, WINTRUST_DATA* data)
{
    if (g_providerMissing.load() || !action || *action != WINTRUST_ACTION_GENERIC_VERIFY_V2)
        return TRUST_E_PROVIDER_UNKNOWN;
    if (!data)
        return E_INVALIDARG;
    // A close with a null handle answers 0; an unknown handle answers HRESULT_FROM_WIN32(6),
    // 0x80070006, and leaves hWVTStateData as it was.
    if (data->dwStateAction == WTD_STATEACTION_CLOSE) {
        if (data->hWVTStateData && !closeState(data->hWVTStateData))
            return HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE);
        data->hWVTStateData = nullptr;
        return 0;
    }
    if (data->dwStateAction != WTD_STATEACTION_IGNORE && data->dwStateAction != WTD_STATEACTION_VERIFY)
        return E_INVALIDARG;
    if (data->dwUnionChoice != WTD_CHOICE_FILE || !data->pFile)
        return E_INVALIDARG;
    // Revocation lists are never consulted: a check asked for cannot pass.
    if (data->fdwRevocationChecks != WTD_REVOKE_NONE)
        return CERT_E_REVOCATION_FAILURE;

    // A file handle, when given, is what is checked: the caller goes on
    // using that open file, whatever the path names by then.
    const HANDLE handle = data->pFile->hFile;
    // hFile is taken as a QFileDevice pointer; null and INVALID_HANDLE_VALUE both fall back to the
    // path.
    const TrustVerifier::Verdict_t verdict =
        handle && handle != INVALID_HANDLE_VALUE ? TrustVerifier::verifyOpenFile(static_cast<QFileDevice*>(handle))
                                                 : TrustVerifier::verifyFile(data->pFile->pcwszFilePath);
    // The hook gets the path even when the open file was what was checked.
    if (const auto hook = verifiedHook())
        hook(data->pFile->pcwszFilePath);
    // With WTD_STATEACTION_IGNORE hWVTStateData is left untouched.
    if (data->dwStateAction == WTD_STATEACTION_VERIFY)
        data->hWVTStateData = createState(verdict);
    return verdict.result;
}

// Null, closed and never-issued handles all give null.
CRYPT_PROVIDER_DATA* WTHelperProvDataFromStateData(HANDLE stateData)
{
    auto* state = static_cast<CRYPT_PROVIDER_DATA*>(stateData);
    QMutexLocker lock(&g_stateMutex);
    return g_states.contains(state) ? state : nullptr;
}

// A counter-signer or an index past the last signer gives null; the counter-signer index is not
// used.
CRYPT_PROVIDER_SGNR* WTHelperGetProvSignerFromChain(CRYPT_PROVIDER_DATA* provData, DWORD idxSigner,
                                                    BOOL fCounterSigner, DWORD)
{
    if (!provData || fCounterSigner || idxSigner >= provData->signers.size())
        return nullptr;
    return &provData->signers[idxSigner];
}

// The pointer stays valid until the state is closed.
CRYPT_PROVIDER_CERT* WTHelperGetProvCertFromChain(CRYPT_PROVIDER_SGNR* signer, DWORD idxCert)
{
    if (!signer || idxCert >= signer->chain.size())
        return nullptr;
    return &signer->chain[idxCert];
}

// Each duplicate needs its own CertFreeCertificateContext.
PCCERT_CONTEXT CertDuplicateCertificateContext(PCCERT_CONTEXT context)
{
    if (!context)
        return nullptr;
    auto* counted = static_cast<CertificateContext*>(const_cast<CERT_CONTEXT*>(context));
    ++counted->references;
    return context;
}

// Null is accepted and answers TRUE.
BOOL CertFreeCertificateContext(PCCERT_CONTEXT context)
{
    if (!context)
        return TRUE;
    auto* counted = static_cast<CertificateContext*>(const_cast<CERT_CONTEXT*>(context));
    if (--counted->references == 0) {
        delete counted;
        --g_liveCertificates;
    }
    return TRUE;
}

// Only CERT_SUBJECT_NAME_MD5_HASH_PROP_ID has a value; other ids, or an empty digest, give
// CRYPT_E_NOT_FOUND. With data and *size 8 against 16 needed, *size becomes 16 and the last error
// is ERROR_MORE_DATA.
BOOL CertGetCertificateContextProperty(PCCERT_CONTEXT context, DWORD propId, QByteArray* data, DWORD* size)
{
    if (!context || !size) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const QByteArray value = propId == CERT_SUBJECT_NAME_MD5_HASH_PROP_ID
                                 ? TrustVerifier::subjectNameMd5(context->certEncoded)
                                 : QByteArray();
    if (value.isEmpty()) {
        WinSystem::SetLastError(static_cast<DWORD>(CRYPT_E_NOT_FOUND));
        return FALSE;
    }
    const auto needed = static_cast<DWORD>(value.size());
    if (data && *size < needed) {
        *size = needed;
        WinSystem::SetLastError(ERROR_MORE_DATA);
        return FALSE;
    }
    if (data)
        *data = value;
    *size = needed;
    return TRUE;
}

} // namespace WinTrust

namespace TrustTestControl {

// Handles created with WTD_STATEACTION_VERIFY and not yet closed.
int openStateCount()
{
    QMutexLocker lock(&g_stateMutex);
    return g_states.size();
}

int liveCertificateCount()
{
    return g_liveCertificates.load();
}

void setProviderMissing(bool missing)
{
    g_providerMissing.store(missing);
}

// An empty function turns the hook off.
void setVerifiedHook(std::function<void(const QString&)> hook)
{
    QMutexLocker lock(&g_hookMutex);
    g_verifiedHook = std::move(hook);
}

} // namespace TrustTestControl
