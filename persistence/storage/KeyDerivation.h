#pragma once
// PBKDF2 with HMAC-SHA1, the derivation of the storages' key and IV, and wiping of secrets.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarnis {

struct KeyDerivation {
    // `length` bytes derived from the password's bytes; throws std::runtime_error when the library fails.
    static std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                      std::size_t length);
    // Overwrites the text's bytes in a way the compiler keeps, then empties it.
    static void Erase(std::string& secret);
};

} // namespace quarnis
