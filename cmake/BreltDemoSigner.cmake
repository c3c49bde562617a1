# The signer of the sample installer (demo/make-demo-pki.sh makes it at build
# time): the MD5 digest of its DER-encoded subject name
# "O=Brelt, CN=Brelt Demo Code Signing". A public identifier, not a secret;
# it depends on the subject alone, so it stays the same whenever the demo's
# keys are made anew. It is the default of BRELT_EXPECTED_SIGNER_MD5, so that
# a build trusts its own sample installer; a release build sets its signer.
set(BRELT_DEMO_SIGNER_MD5 "d1f6465616821b2263aa809065b9de2d")
