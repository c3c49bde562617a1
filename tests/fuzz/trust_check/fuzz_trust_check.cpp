// The trust check over arbitrary file bytes: the trailer, the CMS signature
// and the certificates inside it are all outside input. No root is trusted
// here, so nothing may ever pass.

#include "Platform/WinTrust.h"
#include "Platform/testing/MachineTestControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace WinTrust;
    // Static, so the machine root and the input path stay the same across inputs.
    static QTemporaryDir folder;
    static const bool ready = [] {
        // Set once, before any verification, to a sub-folder of the temporary folder.
        MachineTestControl::setRootOverride(QDir(folder.path()).filePath(QStringLiteral("machine")));
        return folder.isValid();
    }();
    if (!ready)
        return 0;

    const QString path = QDir(folder.path()).filePath(QStringLiteral("input.exe"));
    {
        QFile file(path);
        // Truncate ensures a shorter input does not keep the tail of the previous one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    WINTRUST_FILE_INFO fileInfo;
    fileInfo.pcwszFilePath = path;
    WINTRUST_DATA trust;
    trust.pFile = &fileInfo;
    trust.dwStateAction = WTD_STATEACTION_VERIFY;
    const LONG result = WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, &trust);
    // No root is set up as trusted, so any success is a fault and aborts the run.
    if (result == 0)
        std::abort();

    CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(trust.hWVTStateData);
    // Both loops stop when the helper returns null.
    for (DWORD s = 0; CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, s, FALSE, 0); ++s) {
        for (DWORD c = 0; CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, c); ++c) {
            QByteArray digest;
            DWORD digestSize = 16;
            CertGetCertificateContextProperty(cert->pCert, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &digest, &digestSize);
        }
    }
    // The state kept by the verify call is closed with the same trust data.
    trust.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, &trust);
    return 0;
}
