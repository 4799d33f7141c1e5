/*
 * Encrypts and decrypts whole strings with AES-128-CBC through OpenSSL's EVP calls. Both
 * directions get their context from one helper that checks the sizes and sets key, IV and
 * direction, then run one update and one final call. Each writes into a string sized beforehand
 * for the largest possible result and cuts it to the bytes produced. Wrong key or IV sizes throw;
 * a ciphertext that does not decrypt is an ordinary false.
 */
#include "persistence/storage/Aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace quarnis {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext(std::string_view key, std::string_view iv, bool encrypt) {
    // EVP_CipherInit_ex takes bare pointers without lengths and reads 16 bytes from each, so a
    // shorter view would be read past its end.
    if (key.size() != 16 || iv.size() != Aes::BlockSize)
        throw std::invalid_argument("[Aes] Key and IV must be 16 bytes");
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("[Aes] The cipher could not be set up");
    }
    return context;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

} // namespace

std::string Aes::Encrypt(std::string_view key, std::string_view iv, std::string_view plaintext) {
    Context context = NewContext(key, iv, true);
    // PKCS#7 adds 1 to 16 bytes, a whole block when the text already fills its blocks: 5 bytes
    // give 16, 16 bytes give 32, and none give 16.
    std::string ciphertext((plaintext.size() / BlockSize + 1) * BlockSize, '\0');
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(ciphertext), &written, Bytes(plaintext),
                         static_cast<int>(plaintext.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), Bytes(ciphertext) + written, &last) != 1) {
        throw std::runtime_error("[Aes] Encryption failed");
    }
    ciphertext.resize(static_cast<std::size_t>(written + last));
    return ciphertext;
}

bool Aes::TryDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext, std::string& plaintext) {
    plaintext.clear();
    // Even an empty plaintext encrypts to one block, so no valid ciphertext is empty.
    if (ciphertext.empty() || ciphertext.size() % BlockSize != 0) return false;
    Context context = NewContext(key, iv, false);
    // A decrypting update may need up to one block more room than its input.
    std::string out(ciphertext.size() + BlockSize, '\0');
    int written = 0, last = 0;
    const bool ok = EVP_CipherUpdate(context.get(), Bytes(out), &written, Bytes(ciphertext),
                                     static_cast<int>(ciphertext.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), Bytes(out) + written, &last) == 1;
    if (!ok) {
        // What was decrypted before the padding check failed is not the player's data; wipe it.
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    // The update holds back the last block until the final call has checked its padding. For the
    // 32 bytes made from a 16-byte text it writes 16 and the final call adds 0.
    out.resize(static_cast<std::size_t>(written + last));
    plaintext = std::move(out);
    return true;
}

} // namespace quarnis
