#include "persistence/storage/KeyDerivation.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace quarnis {

std::string KeyDerivation::Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                          std::size_t length) {
    std::string derived(length, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                               iterations, static_cast<int>(length),
                               reinterpret_cast<unsigned char*>(derived.data())) != 1) {
        throw std::runtime_error("[KeyDerivation] Key derivation failed");
    }
    return derived;
}

void KeyDerivation::Erase(std::string& secret) {
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

} // namespace quarnis
