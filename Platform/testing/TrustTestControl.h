#pragma once
// Test control of the trust area. Only tests include this.

namespace TrustTestControl {

// Verification states not yet closed, and certificate contexts not yet freed.
int openStateCount();
int liveCertificateCount();

// Plays a machine without the trust provider: every WinVerifyTrust call
// answers TRUST_E_PROVIDER_UNKNOWN.
void setProviderMissing(bool missing);

} // namespace TrustTestControl
