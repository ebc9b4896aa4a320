# Writes the SHA-256 of FILE into FILE.sha256, the digest the game checks the file against.
file(SHA256 ${FILE} digest)
file(WRITE ${FILE}.sha256 "${digest}\n")
