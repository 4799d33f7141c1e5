/*
 * Builds a currency's title and description from localized templates and checks that the item
 * type's name is filled in, with "Undefined" standing in while no item type is set. The fixture
 * adds one English language whose terms hold the templates and the ring's name; the test then
 * reads the same skin before and after giving it an item type.
 */
#include "economy/currencies/MaterialCurrencySkin.h"
#include "economy/currencies/IItemTypeNameLocalized.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/LocalizedString.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LocalizedString;

class NamedItemType : public engine::Asset, public IItemTypeNameLocalized {
public:
    // Hands back a term key, not text: "Ring" appears only once the current language resolves
    // "Items/Ring".
    LocalizedString NameLocalized() const override {
        LocalizedString name;
        name.SetTerm("Items/Ring");
        return name;
    }
};

class MaterialSkin : public engine::test::EngineTest {
protected:
    MaterialSkin() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/economy");
        auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        english->SetLanguage("English (United States)", "en-US", false);
        // The name replaces the placeholder in braces, so "Ring" gives "Ring Dust".
        english->SetTerm("Currency/Material", "{[ItemType]} Dust");
        english->SetTerm("Currency/MaterialDescription", "Levels up every {[ItemType]}.");
        english->SetTerm("Items/Ring", "Ring");
        platform::localisation::Localisation::AddLanguage(english);
        // Selects the language by the very name given to SetLanguage above.
        platform::localisation::Localisation::SetCurrentLanguage("English (United States)");
    }

    std::shared_ptr<MaterialCurrencySkin> skin =
        engine::Resources::Load<MaterialCurrencySkin>("Currencies/MaterialSkin");
};

TEST_F(MaterialSkin, TheTitleAndDescriptionCarryTheItemTypesNameOrUndefined) {
    auto skin = engine::Resources::Load<MaterialCurrencySkin>("Currencies/MaterialSkin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->ItemTypeNameLocalized(), "Undefined");
    EXPECT_EQ(skin->CurrencyTitle(), "Undefined Dust");
    EXPECT_EQ(skin->CurrencyDescription(), "Levels up every Undefined.");

    auto ring = engine::Asset::CreateInstance<NamedItemType>();
    // The skin gets a raw pointer; the local ring keeps the object alive through the checks below.
    skin->itemType.SetValue(ring.get());
    // The skin is not loaded again, so all three texts have to follow the item type set now.
    EXPECT_EQ(skin->ItemTypeNameLocalized(), "Ring");
    EXPECT_EQ(skin->CurrencyTitle(), "Ring Dust");
    EXPECT_EQ(skin->CurrencyDescription(), "Levels up every Ring.");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
