#pragma once
// AES in CBC mode with PKCS#7 padding: the block cipher of the save-file container. A cipher context
// is made for each call and wiped when it ends, so no key material outlives the call inside the library.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnis {

class Aes {
public:
    static constexpr std::size_t BlockSize = 16;
    // Key sizes in bits the storages can use; the IV is derived with the same length as the key, so only
    // the size of one block fits.
    static bool IsValidKeySize(int bits) { return bits == 128; }

    // Throws std::runtime_error when the library fails.
    static std::string Encrypt(std::string_view key, std::string_view iv, std::string_view plaintext);
    // False (and `plaintext` emptied) for a ciphertext that is not whole blocks or whose padding is wrong.
    static bool TryDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext,
                           std::string& plaintext);
};

} // namespace quarnis
