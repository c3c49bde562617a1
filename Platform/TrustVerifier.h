#pragma once
// The OpenSSL side of the trust area: verifies a signed file against the
// trusted roots of the machine root and reads certificate facts. Internal to
// the stand-in; WinTrust.h is the interface.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QVector>

namespace TrustVerifier {

// Trusted roots: every *.pem file of this folder of the machine root.
extern const char kRootsFolder[];

struct Verdict_t {
    LONG result = 0;
    // Per signer in signature order: its own certificate first, then the
    // issuers found (DER). Filled as far as the signature could be read,
    // also when the check failed.
    QVector<QVector<QByteArray>> signerChains;
};

Verdict_t verifyFile(const QString& path);
// The same for a file already open for reading; its position moves.
Verdict_t verifyOpenFile(QFileDevice* file);

// MD5 of the DER-encoded subject name; empty for an unreadable certificate.
QByteArray subjectNameMd5(const QByteArray& certificateDer);

} // namespace TrustVerifier
