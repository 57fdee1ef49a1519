/*
 * Runs OpenSSL's one-shot digest over the input and spells the result as text, throwing when the
 * library reports failure.
 */
#include "Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace zs {

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High four bits first, so byte 0x0a gives "0a" and keeps its leading zero.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace zs
