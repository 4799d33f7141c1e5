/*
 * Checks where an item type takes its name from: the text that the current skin holds for the
 * type's reference, or the type's default term when there is no such text. The skin is set through
 * a static call and the type asks for it at each read, so one type object gives different names as
 * its reference changes. The assets root has to point at the skin fixtures before a name is read.
 */
#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "platform/localisation/LocalizedString.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LocalizedString;

// The skin fixtures' registry names the settings that hold the current skin.
class ItemTypeDefinitionTest : public engine::test::EngineTest {
protected:
    ItemTypeDefinitionTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/skins");
    }
};

TEST_F(ItemTypeDefinitionTest, TheNameIsTheSkinsTextWhenTheSkinHoldsOneElseTheDefaultTerm) {
    auto type = engine::Asset::CreateInstance<ItemTypeDefinition>();
    type->nameLocalizedDefault = LocalizedString("Items/Sword");
    // Here the type has no reference at all, so the default is used before any skin has been set.
    EXPECT_EQ(type->NameLocalized(), LocalizedString("Items/Sword"));

    auto held = engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>();
    auto skin = engine::Asset::CreateInstance<GameFactorySkin>();
    skin->LocalizedStrings().ValuesDictionary().Set(held, LocalizedString("Skin/Blade"));
    GameFactory::SetCurrentSkin(skin);

    // A new reference that the skin has no entry for: the type has a reference and there is a
    // skin, yet the default still has to come back.
    type->nameLocalized = engine::Asset::CreateInstance<GameFactoryLocalizedStringReference>();
    EXPECT_EQ(type->NameLocalized(), LocalizedString("Items/Sword"));
    // The same object that served as the key in the skin's dictionary, so now the lookup finds a
    // text.
    type->nameLocalized = held;
    EXPECT_EQ(type->NameLocalized(), LocalizedString("Skin/Blade"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
