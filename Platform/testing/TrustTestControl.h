#pragma once
// Test control of the trust area. Only tests include this.

#include <QString>

#include <functional>

namespace TrustTestControl {

// Verification states not yet closed, and certificate contexts not yet freed.
int openStateCount();
int liveCertificateCount();

// Plays a machine without the trust provider: every WinVerifyTrust call
// answers TRUST_E_PROVIDER_UNKNOWN.
void setProviderMissing(bool missing);

// Called with the file's path right after each verification, as a program
// that swaps the file once it was checked would act; empty to stop.
void setVerifiedHook(std::function<void(const QString&)> hook);

} // namespace TrustTestControl
