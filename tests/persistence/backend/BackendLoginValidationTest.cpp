/*
 * Runs tables of texts through the login checks and compares each verdict, then takes mailbox
 * texts apart with MailAddress::Parse. The tables put texts on both sides of a limit, and a
 * failing row prints its text or length so that it can be found.
 */
#include "persistence/backend/BackendLoginValidation.h"
#include "persistence/backend/MailAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

struct TextCase {
    std::string text;
    bool valid;
};

TEST(BackendLoginValidation, UserNamesAreThreeToTwentyLettersOrDigits) {
    // Both limits are tested from each side: 2 letters fail and 3 pass, 20 pass and 21 fail. One
    // underscore or space is enough to refuse a name.
    for (const TextCase& c : {TextCase{"ab", false}, TextCase{"abc", true}, TextCase{std::string(20, 'a'), true},
                              TextCase{std::string(21, 'a'), false}, TextCase{"ab_c", false},
                              TextCase{"Player42", true}, TextCase{"pl ayer", false}, TextCase{"", false}}) {
        EXPECT_EQ(BackendLoginValidation::IsValidUsername(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(BackendLoginValidation, PasswordsAreSixToAHundredCharacters) {
    for (const TextCase& c : {TextCase{"12345", false}, TextCase{"123456", true}, TextCase{std::string(100, 'x'), true},
                              TextCase{std::string(101, 'x'), false}}) {
        EXPECT_EQ(BackendLoginValidation::IsValidPassword(c.text), c.valid) << c.text.size();
    }
}

TEST(BackendLoginValidation, AnEmailIsOneBareAddress) {
    // Spaces around the address are accepted, but one inside the domain is not. The form with a
    // display name is refused here although MailAddress::Parse accepts it.
    for (const TextCase& c : {
             TextCase{"player@example.com", true},
             TextCase{"  player@example.com ", true},
             TextCase{"first.last+tag@mail.example.org", true},
             TextCase{"player@example.com.", false},
             TextCase{"player@example.", false},
             TextCase{"Player <player@example.com>", false},
             TextCase{"player.@example.com", false},
             TextCase{"pla..yer@example.com", false},
             TextCase{"player@exa mple.com", false},
             TextCase{"player@-example.com", false},
             TextCase{"playerexample.com", false},
             TextCase{"@example.com", false},
             TextCase{"player@", false},
             TextCase{"", false},
         }) {
        EXPECT_EQ(BackendLoginValidation::IsValidEmail(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(MailAddress, ADisplayNameInAngleBracketsIsParsedApart) {
    const auto parsed = MailAddress::Parse(R"("The Player" <player@example.com>)");
    // Stops the test on an empty result, because the next lines dereference it.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->DisplayName, "The Player");
    EXPECT_EQ(parsed->Address, "player@example.com");
    // An unclosed bracket, or text after the closing one, gives no result at all.
    EXPECT_FALSE(MailAddress::Parse("Player <player@example.com"));
    EXPECT_FALSE(MailAddress::Parse("Player <player@example.com> more"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
