/*
 * Builds on the machine root. SetUp makes the PKI under work/pki after the base SetUp, and
 * TearDown resets the trust hooks and checks for open states and live certificates before the base
 * TearDown removes the folder.
 */
#include "tests/support/SigningTest.h"

#include "Platform/testing/TrustTestControl.h"

void SigningTest::SetUp()
{
    MachineRootTest::SetUp();
    m_signing = std::make_unique<TestSigning>(workPath(QStringLiteral("pki")));
    m_pki = m_signing->makePki(QStringLiteral("Brelt"));
    ASSERT_TRUE(m_pki.signer.isValid());
    ASSERT_TRUE(TestSigning::trustRoot(m_pki.root));
}

void SigningTest::TearDown()
{
    TrustTestControl::setProviderMissing(false);
    TrustTestControl::setVerifiedHook(nullptr);
    EXPECT_EQ(0, TrustTestControl::openStateCount());
    EXPECT_EQ(0, TrustTestControl::liveCertificateCount());
    m_signing.reset();
    MachineRootTest::TearDown();
}
