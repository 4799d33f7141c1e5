// The file format, checked against OpenSSL called directly: key and IV are bytes 0-15 and 16-31 of
// PBKDF2-HMAC-SHA1 (2 iterations, the salt) over the UTF-8 of the device id interleaved with the key
// word; the file is the Base64 of the AES-128-CBC ciphertext and nothing else.

#include "persistence/storage/JsonFileStorage.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "base/runtime/Utf8.h"

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Storage = JsonFileStorage<CounterSave>;

constexpr const char* kKeyWord = "appkey";
// kDeviceId interleaved with kKeyWord.
constexpr const char* kPassword = "4afp1pek9eay7c2b6d4e8f";
constexpr const char* kSalt = "Qr7#vN2k!pW9xL4e";

struct KeyAndIv {
    unsigned char key[16];
    unsigned char iv[16];
};

KeyAndIv Derive(const std::string& password) {
    unsigned char derived[32];
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                     reinterpret_cast<const unsigned char*>(kSalt), 16, 2, 32, derived),
              1);
    KeyAndIv k{};
    std::copy(derived, derived + 16, k.key);
    std::copy(derived + 16, derived + 32, k.iv);
    return k;
}

// Plaintext and whether the padding check passed.
bool OpenSslDecrypt(const KeyAndIv& k, const std::string& ciphertext, std::string& plaintext) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, k.key, k.iv);
    std::vector<unsigned char> out(ciphertext.size() + 16);
    int n = 0, last = 0;
    EVP_DecryptUpdate(context, out.data(), &n, reinterpret_cast<const unsigned char*>(ciphertext.data()),
                      static_cast<int>(ciphertext.size()));
    const bool ok = EVP_DecryptFinal_ex(context, out.data() + n, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    plaintext.assign(reinterpret_cast<const char*>(out.data()), ok ? static_cast<std::size_t>(n + last) : 0);
    return ok;
}

std::string OpenSslEncrypt(const KeyAndIv& k, const std::string& plaintext) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, k.key, k.iv);
    std::vector<unsigned char> out(plaintext.size() + 16);
    int n = 0, last = 0;
    EVP_EncryptUpdate(context, out.data(), &n, reinterpret_cast<const unsigned char*>(plaintext.data()),
                      static_cast<int>(plaintext.size()));
    EVP_EncryptFinal_ex(context, out.data() + n, &last);
    EVP_CIPHER_CTX_free(context);
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n + last));
}

std::string FromBase64(const std::string& text) {
    std::vector<unsigned char> out(text.size());
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    EXPECT_GE(n, 0) << text;
    std::size_t size = static_cast<std::size_t>(std::max(n, 0));
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
    return std::string(reinterpret_cast<const char*>(out.data()), size);
}

std::string ToBase64(const std::string& bytes) {
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n));
}

using ContainerFormat = StorageTest;

TEST_F(ContainerFormat, AWrittenFileIsBase64OfAesCbcUnderTheDerivedKeyAndNothingElse) {
    {
        Storage storage("appdata", kKeyWord, false);
        storage.Data()->count = 7;
        storage.Data()->name = "Zoë";
        ASSERT_TRUE(storage.Save());
    }
    const std::string file = ReadBytes("appdata.dat");
    EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    std::string plaintext;
    ASSERT_TRUE(OpenSslDecrypt(Derive(kPassword), FromBase64(file), plaintext));
    EXPECT_EQ(plaintext, "{\"_count\":7,\"_name\":\"Zoë\",\"_list\":[1,2]}");
}

TEST_F(ContainerFormat, AFileMadeWithOpenSslIsReadByTheStorage) {
    WriteBytes("appdata.dat", ToBase64(OpenSslEncrypt(Derive(kPassword), "{\"_count\":42,\"_name\":\"made\"}")));
    Storage storage("appdata", kKeyWord);
    EXPECT_TRUE(storage.SaveFileExists());
    EXPECT_TRUE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->count, 42);
    EXPECT_EQ(storage.Data()->name, "made");
    EXPECT_FALSE(Exists("appdata.bkp"));
}

TEST_F(ContainerFormat, TheSameObjectSavedTwiceGivesIdenticalFiles) {
    Storage storage("appdata", kKeyWord, false);
    storage.Data()->count = 3;
    storage.Save();
    const std::string first = ReadBytes("appdata.dat");
    storage.Save();
    EXPECT_EQ(ReadBytes("appdata.dat"), first);
}

TEST_F(ContainerFormat, AFileThatPadsUnderAWrongKeyIsBackedUpAndNeverCountedDecrypted) {
    // Random ciphertexts until one passes the padding check under the storage's own key while its
    // plaintext is not text: what a file of another device does about once in 256 tries.
    const KeyAndIv k = Derive(kPassword);
    std::mt19937 random(20240305);
    std::string ciphertext, plaintext;
    int tries = 0;
    for (;; ++tries) {
        ASSERT_LT(tries, 100000);
        ciphertext.resize(32);
        for (char& c : ciphertext) c = static_cast<char>(random() & 0xFF);
        if (!OpenSslDecrypt(k, ciphertext, plaintext)) continue;
        if (!base::runtime::IsWellFormedUtf8(plaintext)) break;
    }
    const std::string file = ToBase64(ciphertext);
    WriteBytes("appdata.dat", file);
    Storage storage("appdata", kKeyWord);
    EXPECT_TRUE(storage.SaveFileExists());
    EXPECT_FALSE(storage.FileDecrypted());
    EXPECT_EQ(storage.Data()->count, 0);
    EXPECT_EQ(storage.Data()->name, "default");
    EXPECT_EQ(ReadBytes("appdata.bkp"), file);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
