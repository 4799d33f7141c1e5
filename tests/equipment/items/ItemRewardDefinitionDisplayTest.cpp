// An item reward definition in a reward preview: the cell gets the type's big icon (the placeholder
// type's when the type is left open), the rarity's frame, the translated name of rarity and type and an
// empty addition; the chance follows the random mode.
#include "equipment/items/ItemRewardDefinitionDisplay.h"
#include "equipment/items/ISingleItemCell.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/ItemTypesStatic.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::Localisation;
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Records what it was last given.
class RecordingCell : public engine::Component, public ISingleItemCell {
public:
    // Keeps the sprites as pointers and the texts as copies, so a test can compare exactly what
    // arrived. The call count tells a cell that was never written from one that was given a null
    // sprite or an empty text.
    void SetData(const SpritePtr& itemSprite, const SpritePtr& background, const std::string& name,
                 const std::string& addition) override {
        ++calls;
        sprite = itemSprite;
        this->background = background;
        this->name = name;
        this->addition = addition;
    }
    int calls = 0;
    SpritePtr sprite, background;
    // The addition starts as "unset", so finding an empty string later proves that the display
    // wrote one. The name needs no such mark, as each expected name has text in it.
    std::string name, addition = "unset";
};

// Each call builds a new sprite over its own texture. Shared pointers compare by address, so two
// icons made here are never equal and a test can tell which one was shown.
SpritePtr NewSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
}

// Holds one rarity, one ordinary type and the placeholder type, with a display whose cell records.
// Tests build their own reward definitions from these parts.
class ItemRewardDefinitionDisplays : public engine::test::EngineTest {
protected:
    ItemRewardDefinitionDisplays() {
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        epic = engine::Asset::CreateInstance<ItemRarityDefinition>();
        // The folder before the slash differs from that of the types on purpose: the joined term
        // must come out as "Equipment/EpicBoots", so the rarity's folder has to be dropped.
        epic->nameLocalizedDefault.SetTerm("Rarities/Epic");
        epic->frameImageDefault = NewSprite();
        boots = Type("Equipment/Boots");
        unknown = Type("Equipment/Unknown");
        // The placeholder is found through this registered global data, not through the reward
        // definition, so it has to be in place before a definition with an open type is shown.
        auto named = engine::Asset::CreateInstance<ItemTypesStatic>();
        named->unknown = unknown;
        named->boots = boots;
        GlobalData::RegisterData<ItemTypesStatic>(named);

        auto language = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        language->SetLanguage("ItemDisplayTest", "xx", false);
        // These are the joined terms that the display looks up. The texts differ from the terms,
        // as in "Epic item" for "Equipment/EpicUnknown", so a name that was never translated fails
        // the comparison.
        language->SetTerm("Equipment/EpicBoots", "Epic boots");
        language->SetTerm("Equipment/EpicUnknown", "Epic item");
        language->SetTerm("Equipment/Epic", "Epic");
        // The world's reset forgets the language again.
        Localisation::AddLanguage(language);
        Localisation::SetCurrentLanguage("ItemDisplayTest");

        auto* object = engine::SceneObject::Create("Display");
        display = object->AddComponent<ItemRewardDefinitionDisplay>();
        cell = object->AddComponent<RecordingCell>();
        // The controller is set by hand to the recording cell, so what the display sends ends up
        // in the fields that the tests read.
        display->SingleItemController = cell;
    }
    // The big and the small icon are two different sprites, so a display that took the small one
    // would fail the pointer comparison.
    static std::shared_ptr<ItemTypeDefinition> Type(const std::string& term) {
        auto type = engine::Asset::CreateInstance<ItemTypeDefinition>();
        type->nameLocalizedDefault.SetTerm(term);
        type->bigIconDefault = NewSprite();
        type->smallIconDefault = NewSprite();
        return type;
    }

    std::shared_ptr<ItemRarityDefinition> epic;
    std::shared_ptr<ItemTypeDefinition> boots, unknown;
    ItemRewardDefinitionDisplay* display = nullptr;
    RecordingCell* cell = nullptr;
};

// Shows four definitions one after another through the same display and cell, so each case also
// has to overwrite what the one before it left there.
TEST_F(ItemRewardDefinitionDisplays, TheCellShowsTheTypeOrThePlaceholderWithTheRaritysFrameAndName) {
    const struct {
        const char* name;
        bool overrideType;
        bool withType;
        std::string shownName;
    } cases[] = {
        {"a fixed type", true, true, "Epic boots"},
        {"any type shows the placeholder", false, true, "Epic item"},
        {"any type, none given", false, false, "Epic item"},
        {"a fixed type left empty", true, false, "Epic"},
    };
    // The second row passes boots but leaves the type open, and the placeholder is still expected:
    // the flag decides, not the presence of a type. The last row is the reverse, a fixed type that
    // is null, which gives no icon and the rarity's name alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemRewardDefinition definition(1, 1, epic, c.withType ? boots : nullptr, false, c.overrideType);
        ASSERT_TRUE(display->CanDisplay(&definition));
        display->SetRewardDefinition(&definition, 1.0f);
        // A fixed type gives its own big icon, or null when it is missing. The placeholder's icon
        // is expected only when the type is open.
        const SpritePtr expected = c.overrideType ? (c.withType ? boots->BigIcon() : nullptr) : unknown->BigIcon();
        EXPECT_EQ(cell->sprite, expected);
        EXPECT_EQ(cell->background, epic->FrameImage());
        EXPECT_EQ(cell->name, c.shownName);
        EXPECT_EQ(cell->addition, "");
    }
    // One write for each of the four cases: a display that filled the cell twice for one
    // definition would pass the checks above but not this one.
    EXPECT_EQ(cell->calls, 4);
}

TEST_F(ItemRewardDefinitionDisplays, OnlyItemDefinitionsAreShownAndACellOfAnotherKindShowsNothing) {
    CurrencyIntRewardDefinition gold;
    EXPECT_FALSE(display->CanDisplay(&gold));
    EXPECT_FALSE(display->CanDisplay(nullptr));
    auto* other = engine::SceneObject::Create("Other")->AddComponent<ItemRewardDefinitionDisplay>();
    // The controller now refers to a component that is not the recording cell. That cell still
    // sits beside the display on the same object, so a count of zero also shows that the display
    // does not go looking for another cell.
    display->SingleItemController = other;
    ItemRewardDefinition definition(1, 1, epic, boots, false, true);
    display->SetRewardDefinition(&definition, 1.0f);
    EXPECT_EQ(cell->calls, 0);
}

// With both parts given, "Rarities/Epic" and "Equipment/Boots" join to "Equipment/EpicBoots".
// Either part may be null and then adds nothing, while the "Equipment/" prefix stays.
TEST_F(ItemRewardDefinitionDisplays, TheNameTermJoinsTheRarityAndTheTypeWithoutTheirFolders) {
    EXPECT_EQ(ItemRewardDefinitionDisplay::NameTerm(epic.get(), boots.get()), "Equipment/EpicBoots");
    EXPECT_EQ(ItemRewardDefinitionDisplay::NameTerm(epic.get(), nullptr), "Equipment/Epic");
    EXPECT_EQ(ItemRewardDefinitionDisplay::NameTerm(nullptr, boots.get()), "Equipment/Boots");
}

TEST(ItemRewardDefinitionChance, ThePercentFollowsTheRandomModeAndAnUnknownModeIsRefused) {
    const struct {
        RandomMode mode;
        float probability;
        float percent;
    } cases[] = {{RandomMode::WithoutRandom, 0.3f, 100.0f},
                 {RandomMode::PercentChance, 30.0f, 30.0f},
                 {RandomMode::ZeroToOneChance, 0.25f, 25.0f},
                 {RandomMode::WeightedChance, 2.0f, 50.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Rarity and type are null because the chance is worked out from the mode and the
        // probability alone.
        ItemRewardDefinition definition(1, 1, nullptr, nullptr, false, false, false, c.mode, c.probability);
        EXPECT_FLOAT_EQ(ItemRewardDefinitionDisplay::ChancePercent(definition, 4.0f), c.percent);
    }
    // The cast makes a mode that none of the rows above uses. It has to throw rather than fall
    // back to some percentage that a player would then see.
    ItemRewardDefinition odd(1, 1, nullptr, nullptr, false, false, false, static_cast<RandomMode>(7), 1.0f);
    EXPECT_THROW(ItemRewardDefinitionDisplay::ChancePercent(odd, 4.0f), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
