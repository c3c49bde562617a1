#pragma once
// A fresh machine root that trusts a test PKI made for the test: m_pki's
// root is in "trust/roots", its intermediate and code signer "Brelt Code
// Signer" are ready to sign. At the end every verification state must be
// closed and every certificate context freed.

#include "tests/support/MachineRootTest.h"
#include "tests/support/TestSigning.h"

#include <memory>

class SigningTest : public MachineRootTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TestSigning> m_signing;
    TestPki m_pki;
};
