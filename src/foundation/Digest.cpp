/*
 * Hashes bytes with OpenSSL's EVP interface and spells the result as lower-case hex. The two
 * public functions only pick the algorithm; one shared helper hashes and encodes, or throws.
 */
#include "foundation/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace orvane {

namespace {

std::string digestHex(const EVP_MD* algorithm, std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The allocation is tested first, so a null context never reaches OpenSSL; the unique_ptr
    // frees the context on the throw as well.
    if (!context || EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        throw std::runtime_error("The digest could not be computed.");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA7 becomes "a7".
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0F]);
    }
    return text;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) { return digestHex(EVP_sha256(), bytes); }

std::string md5Hex(std::string_view bytes) { return digestHex(EVP_md5(), bytes); }

}  // namespace orvane
