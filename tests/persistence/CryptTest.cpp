#include "persistence/storage/Crypt.h"
#include "persistence/storage/Aes.h"
#include "persistence/storage/Base64.h"
#include "persistence/storage/DataStorageUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

struct Interleaving {
    const char* s1;
    const char* s2;
    const char* expected;
};

class AddStrings : public ::testing::TestWithParam<Interleaving> {};

TEST_P(AddStrings, InterleavesCharacterByCharacterAndAppendsTheRest) {
    EXPECT_EQ(DataStorageUtils::AddStrings(GetParam().s1, GetParam().s2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddStrings,
                         ::testing::Values(Interleaving{"ab", "1", "a1b"}, Interleaving{"", "xyz", "xyz"},
                                           Interleaving{"xyz", "", "xyz"}, Interleaving{"abc", "12", "a1b2c"},
                                           Interleaving{"4f1e9a7c2b6d4e8f", "appkey", "4afp1pek9eay7c2b6d4e8f"}));

TEST(Salt, IsTheStoredSixteenPrintableCharacters) {
    // Part of every existing save: a change here makes them all unreadable.
    const std::string salt(DataStorageUtils::Salt.begin(), DataStorageUtils::Salt.end());
    EXPECT_EQ(salt, "Qr7#vN2k!pW9xL4e");
}

TEST(Base64, RoundTripsEveryPaddingLengthWithoutLineBreaks) {
    std::string bytes;
    for (int n = 0; n < 200; ++n) {
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size(), 4 * ((bytes.size() + 2) / 3));
        EXPECT_EQ(text.find('\n'), std::string::npos);
        std::string decoded;
        ASSERT_TRUE(Base64::TryDecode(text, decoded)) << text;
        EXPECT_EQ(decoded, bytes);
        bytes.push_back(static_cast<char>(n * 37));
    }
    EXPECT_EQ(Base64::Encode("Man"), "TWFu");
    EXPECT_EQ(Base64::Encode("Ma"), "TWE=");
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* text : {"TWF", "TW=u", "TWFu=", "TWE==A==", "T*Fu", "TWE===", "\xC3\xA9\xC3\xA9"}) {
        std::string decoded = "left over";
        EXPECT_FALSE(Base64::TryDecode(text, decoded)) << text;
        EXPECT_TRUE(decoded.empty());
    }
    std::string decoded;
    EXPECT_TRUE(Base64::TryDecode(" TW\r\nFu ", decoded));
    EXPECT_EQ(decoded, "Man");
}

Crypt<Aes> Cipher(const std::string& password) { return Crypt<Aes>(password, DataStorageUtils::Salt, 128, 2); }

TEST(Crypt, ContainerLengthIsFourThirdsOfTheWholeBlocks) {
    const Crypt<Aes> cipher = Cipher("password");
    const struct {
        std::size_t payload;
        std::size_t characters;
    } cases[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}, {100, 152}};
    for (const auto& c : cases) {
        const std::string text = cipher.Encrypt(std::string(c.payload, 'x'));
        EXPECT_EQ(text.size(), c.characters) << c.payload << " bytes";
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);
    }
}

TEST(Crypt, SamePayloadGivesTheSameTextAndDecryptsBackIncludingEmpty) {
    const Crypt<Aes> cipher = Cipher("4afp1pek9eay7c2b6d4e8f");
    const std::string payload = "{\"_name\":\"Zoë ✓\"}";
    EXPECT_EQ(cipher.Encrypt(payload), cipher.Encrypt(payload));
    std::string decrypted;
    ASSERT_TRUE(cipher.Decrypt(cipher.Encrypt(payload), decrypted));
    EXPECT_EQ(decrypted, payload);
    ASSERT_TRUE(cipher.Decrypt(cipher.Encrypt(""), decrypted));
    EXPECT_EQ(decrypted, "");
}

TEST(Crypt, AnotherPasswordOrBrokenTextFailsAndThrowsOnlyWhenAsked) {
    const std::string text = Cipher("one").Encrypt("{\"a\":1}");
    std::string decrypted = "left over";
    EXPECT_FALSE(Cipher("two").Decrypt(text, decrypted));
    EXPECT_TRUE(decrypted.empty());
    EXPECT_FALSE(Cipher("one").Decrypt("not base64!", decrypted));
    EXPECT_FALSE(Cipher("one").Decrypt("AAAA", decrypted)); // three bytes: not a whole block
    EXPECT_THROW(Cipher("one").Decrypt("not base64!", decrypted, false), std::runtime_error);
    EXPECT_THROW(Cipher("one").Decrypt("AAAA", decrypted, false), std::runtime_error);
}

TEST(Crypt, EveryFailureLeavesTheOutputEmptyWhateverItHeldBefore) {
    const std::string text = Cipher("one").Encrypt("{\"a\":1}");
    const struct {
        const char* what;
        const char* password;
        std::string encrypted;
    } failures[] = {
        {"another password", "two", text},
        {"not Base-64", "one", "not base64!"},
        {"not a whole block", "one", "AAAA"},
    };
    for (const auto& failure : failures) {
        std::string decrypted = "left over";
        EXPECT_FALSE(Cipher(failure.password).Decrypt(failure.encrypted, decrypted)) << failure.what;
        EXPECT_EQ(decrypted, "") << failure.what;
    }
}

TEST(Crypt, OnlyTheKeySizeOfOneBlockIsAccepted) {
    EXPECT_THROW(Crypt<Aes>("p", DataStorageUtils::Salt, 256, 2), std::invalid_argument);
    EXPECT_THROW(Crypt<Aes>("p", DataStorageUtils::Salt, 0, 2), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
