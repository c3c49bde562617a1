#!/usr/bin/env bash
# Makes the demo's certificate authority and code signer in a folder of the
# build (never in the source tree: the keys are throw-away and stay local):
#
#   make-demo-pki.sh FOLDER
#
# FOLDER/root.crt.pem          "Brelt Demo Root CA", the root the demo machine trusts
# FOLDER/intermediate.crt.pem  "Brelt Demo Intermediate CA", carried in each signature
# FOLDER/signer.crt.pem        "Brelt Demo Code Signing", extended key usage code signing
# and their keys (*.key.pem, EC P-256). Certificates that exist and stay valid
# for another 30 days are kept, so repeated builds sign with the same signer.
#
# The installer accepts a signer by the MD5 digest of its DER-encoded subject
# name (BRELT_EXPECTED_SIGNER_MD5), which depends on the subject alone, not on
# the key: SIGNER_SUBJECT below and BRELT_DEMO_SIGNER_MD5 in
# cmake/BreltDemoSigner.cmake change together.
set -euo pipefail

SIGNER_SUBJECT="/O=Brelt/CN=Brelt Demo Code Signing"
ROOT_SUBJECT="/O=Brelt/CN=Brelt Demo Root CA"
INTERMEDIATE_SUBJECT="/O=Brelt/CN=Brelt Demo Intermediate CA"
DAYS=3650

[ $# -eq 1 ] || { echo "usage: make-demo-pki.sh FOLDER" >&2; exit 2; }
folder="$1"
umask 077
mkdir -p "$folder"

still_valid() {
  [ -f "$folder/$1.crt.pem" ] && [ -f "$folder/$1.key.pem" ] \
    && openssl x509 -in "$folder/$1.crt.pem" -noout -checkend $((30 * 24 * 3600)) >/dev/null 2>&1
}
if still_valid root && still_valid intermediate && still_valid signer; then
  exit 0
fi

# Our own configuration, so that the host's openssl.cnf cannot change the
# subject's encoding (UTF8String throughout) and with it the digest.
config="$folder/openssl.cnf"
cat > "$config" <<'EOF'
[req]
distinguished_name = subject
string_mask = utf8only
utf8 = yes
prompt = no

[subject]

[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always

[signer]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid:always
EOF

new_key() {
  openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$folder/$1.key.pem" 2>/dev/null
}

serial() {
  echo "0x$(openssl rand -hex 8)"
}

# issue NAME SUBJECT ISSUER EXTENSIONS
issue() {
  new_key "$1"
  openssl req -new -config "$config" -key "$folder/$1.key.pem" -subj "$2" -out "$folder/$1.csr"
  openssl x509 -req -in "$folder/$1.csr" -CA "$folder/$3.crt.pem" -CAkey "$folder/$3.key.pem" \
    -set_serial "$(serial)" -days "$DAYS" -sha256 -extfile "$config" -extensions "$4" \
    -out "$folder/$1.crt.pem" 2>/dev/null
  rm -f "$folder/$1.csr"
}

new_key root
openssl req -new -x509 -config "$config" -key "$folder/root.key.pem" -subj "$ROOT_SUBJECT" \
  -set_serial "$(serial)" -days "$DAYS" -sha256 -extensions authority -out "$folder/root.crt.pem"
issue intermediate "$INTERMEDIATE_SUBJECT" root authority
issue signer "$SIGNER_SUBJECT" intermediate signer
# Certificates are public; only the keys stay private.
chmod 644 "$folder"/*.crt.pem
