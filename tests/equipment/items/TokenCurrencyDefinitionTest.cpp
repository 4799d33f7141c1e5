// A token currency read from its asset: the currency's own fields, its token value, and its description
// with the token value filled in.
#include "equipment/items/TokenCurrencyDefinition.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using TokenCurrencyDefinitionTest = engine::test::EngineTest;

// Loads a real asset from the fixtures instead of building one in code, so the names under which
// the fields are stored are tested along with the values.
TEST_F(TokenCurrencyDefinitionTest, ReadsTheCurrencysFieldsAndFillsItsTokenValueIntoTheDescription) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/equipment");
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    english->SetLanguage("English", "en", false);
    // The placeholder appears twice, so filling in only the first one would leave raw markup in
    // the text and fail the last check.
    english->SetTerm("Currency/TokenMidDescription", "Worth {[PARAM1]} tokens; {[PARAM1]} per unit");
    platform::localisation::Localisation::AddLanguage(english);
    // The language must be current before the description is asked for, as that is when the term
    // is looked up.
    platform::localisation::Localisation::SetCurrentLanguage("English");

    const auto token = engine::Resources::Load<TokenCurrencyDefinition>("Currencies/TokenMid");
    // Stops the test here when the asset is not found, since the lines below follow the pointer.
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->UniqueID(), "TokenMid");
    EXPECT_EQ(token->BackendCurrencyID(), "token_mid");
    EXPECT_EQ(token->InitialAmount, 3);
    EXPECT_EQ(token->TokenValue(), 5);
    EXPECT_EQ(token->CurrencyDescription(), "Worth 5 tokens; 5 per unit");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
