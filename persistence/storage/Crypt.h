#pragma once
// A symmetric text cipher over a block-cipher algorithm (the storages use Aes): text is encrypted as
// its UTF-8 bytes and handed out as Base64. Key and IV are derived once, at construction, from a
// password and a salt with PBKDF2-HMAC-SHA1 (key = the first keySize/8 derived bytes, IV = the next
// keySize/8), and kept for the life of the object; the password itself is not kept.
//
// Decryption succeeds only for Base64 text whose plaintext pads correctly and is well-formed UTF-8: a
// wrong key passes the padding check about once in 256 tries, and what it yields is not text.
// An empty plaintext is a success.

#include "persistence/storage/Base64.h"
#include "persistence/storage/KeyDerivation.h"

#include "base/runtime/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnis {

template <class Algorithm>
class Crypt {
public:
    // The salt text's characters as ASCII bytes (a character above 127 counts as "?").
    Crypt(std::string_view password, std::string_view saltText, int keySize, int iterations)
        : Crypt(password, AsciiBytes(saltText), keySize, iterations, 0) {}
    Crypt(std::string_view password, std::span<const std::uint8_t> salt, int keySize, int iterations)
        : Crypt(password, std::string(reinterpret_cast<const char*>(salt.data()), salt.size()), keySize, iterations,
                0) {}
    ~Crypt() {
        KeyDerivation::Erase(_key);
        KeyDerivation::Erase(_iv);
    }
    Crypt(const Crypt&) = delete;
    Crypt& operator=(const Crypt&) = delete;

    // Errors propagate.
    std::string Encrypt(std::string_view value) const { return Base64::Encode(Algorithm::Encrypt(_key, _iv, value)); }

    // False with an empty result when the text does not decrypt; with catchError false the failure is
    // thrown as std::runtime_error instead.
    bool Decrypt(std::string_view encrypted, std::string& decrypted, bool catchError = true) const {
        decrypted.clear();
        std::string bytes;
        const char* failure = nullptr;
        if (!Base64::TryDecode(encrypted, bytes)) {
            failure = "The input is not a valid Base-64 string.";
        } else if (!Algorithm::TryDecrypt(_key, _iv, bytes, decrypted)) {
            failure = "Padding is invalid and cannot be removed.";
        } else if (!base::runtime::IsWellFormedUtf8(decrypted)) {
            KeyDerivation::Erase(decrypted);
            failure = "The decrypted text is not well-formed UTF-8.";
        }
        if (failure == nullptr) return true;
        if (!catchError) throw std::runtime_error(failure);
        return false;
    }

private:
    Crypt(std::string_view password, std::string salt, int keySize, int iterations, int) {
        if (!Algorithm::IsValidKeySize(keySize)) throw std::invalid_argument("[Crypt] Key size not supported");
        const std::size_t length = static_cast<std::size_t>(keySize) / 8;
        std::string derived = KeyDerivation::Pbkdf2HmacSha1(password, salt, iterations, 2 * length);
        _key = derived.substr(0, length);
        _iv = derived.substr(length, length);
        KeyDerivation::Erase(derived);
    }

    static std::string AsciiBytes(std::string_view text) {
        std::string bytes(text);
        for (char& c : bytes) {
            if (static_cast<unsigned char>(c) > 127) c = '?';
        }
        return bytes;
    }

    std::string _key;
    std::string _iv;
};

} // namespace quarnis
