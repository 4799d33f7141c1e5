/*
 * Checks how world skins look up colours and sprites by id asset: in a plain skin's tables,
 * through an override with a base skin, across a list of skins, and in skins loaded from data.
 * Every lookup returns whether an entry was found and writes the value to an output argument, so
 * the tests check both. The ids act purely as keys, and a newly created one serves as a key that
 * no skin holds.
 */
#include "persistence/worldskins/GameWorldElementDefinition.h"
#include "persistence/worldskins/GameWorldOverrideSkin.h"
#include "persistence/worldskins/GameWorldSkin.h"
#include "persistence/worldskins/MultiGameWorldSkin.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Each call makes a separate instance, which is what lets an id created on the spot count as
// unknown.
template <class T>
std::shared_ptr<T> New() {
    return engine::Asset::CreateInstance<T>();
}

// The 4 by 4 texture is only there to make a sprite. Tests compare sprites by pointer, so its
// content plays no part.
std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4),
                                  engine::Vector2(0.5f, 0.5f));
}

class WorldSkinLookupTest : public engine::test::EngineTest {
protected:
    WorldSkinLookupTest() {
        // Needed by the test that loads skins and ids from data. The others create all their
        // assets in code.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/worldskins");
    }
    std::shared_ptr<GameWorldColorID> accent = New<GameWorldColorID>();
    std::shared_ptr<GameWorldColorID> sky = New<GameWorldColorID>();
};

TEST_F(WorldSkinLookupTest, AnOverrideSkinAnswersFromItsOwnEntryElseFromItsBase) {
    auto base = New<GameWorldSkin>();
    base->SetGameModeColor(accent, engine::Color::Red());
    base->SetGameModeColor(sky, engine::Color::Green());
    auto over = New<GameWorldOverrideSkin>();
    over->baseSkin = base;
    over->SetGameModeColor(sky, engine::Color::Blue());

    engine::Color color;
    ASSERT_TRUE(over->GameWorldColorTryGet(accent, color)); // no own entry: the base's
    EXPECT_EQ(color, engine::Color::Red());
    ASSERT_TRUE(over->GameWorldColorTryGet(sky, color)); // its own, though the base has another
    EXPECT_EQ(color, engine::Color::Blue());
    // Neither the override nor its base has an entry for this new id, so the search ends without a
    // result.
    EXPECT_FALSE(over->GameWorldColorTryGet(New<GameWorldColorID>(), color));
    // Its setter never reaches the base skin.
    ASSERT_TRUE(base->GameWorldColorTryGet(sky, color));
    EXPECT_EQ(color, engine::Color::Green());
    // Without a base skin, an id that the override lacks is simply not found. The accent colour
    // was available only through the base.
    over->baseSkin = nullptr;
    EXPECT_FALSE(over->GameWorldColorTryGet(accent, color));
}

TEST_F(WorldSkinLookupTest, AMultiSkinAsksItsSkinsFromTheLast) {
    auto floor = New<GameWorldSpriteID>();
    auto wall = New<GameWorldSpriteID>();
    auto a = New<GameWorldSkin>();
    auto b = New<GameWorldSkin>();
    auto spriteA = NewSprite();
    auto spriteB = NewSprite();
    a->SetGameModeSprite(floor, spriteA);
    b->SetGameModeSprite(floor, spriteB);
    a->SetGameModeSprite(wall, spriteA);
    auto multi = New<MultiGameWorldSkin>();
    // The null entry in the middle has to be stepped over: finding "wall" means going from b,
    // which lacks it, past the gap to a.
    multi->SkinBundle = {a, nullptr, b};

    std::shared_ptr<engine::Sprite> sprite;
    ASSERT_TRUE(multi->GameWorldSpriteTryGet(floor, sprite));
    EXPECT_EQ(sprite, spriteB); // both hold it: the later one
    ASSERT_TRUE(multi->GameWorldSpriteTryGet(wall, sprite));
    EXPECT_EQ(sprite, spriteA);
    EXPECT_FALSE(multi->GameWorldSpriteTryGet(New<GameWorldSpriteID>(), sprite));
    EXPECT_EQ(sprite, nullptr); // none holds it: emptied
    // Starts as red so that the check below shows a failed lookup resetting the output to the
    // default colour.
    engine::Color color = engine::Color::Red();
    EXPECT_FALSE(multi->GameWorldColorTryGet(accent, color));
    EXPECT_EQ(color, engine::Color());
    // Its setters change nothing.
    multi->SetGameModeColor(accent, engine::Color::Red());
    EXPECT_FALSE(multi->GameWorldColorTryGet(accent, color));
}

TEST_F(WorldSkinLookupTest, AnEntryHoldingNoSpriteIsFoundAndAnEmptyIdIsNeverStored) {
    auto floor = New<GameWorldSpriteID>();
    auto skin = New<GameWorldSkin>();
    // Stores an entry whose value is null, which is different from having no entry at all.
    skin->SetGameModeSprite(floor, nullptr);
    // Starts with a real sprite, so the null seen afterwards must have been written by the lookup.
    std::shared_ptr<engine::Sprite> sprite = NewSprite();
    EXPECT_TRUE(skin->GameWorldSpriteTryGet(floor, sprite));
    EXPECT_EQ(sprite, nullptr);

    // Null ids are dropped without an error. Were they stored, the table counts below would be 1.
    skin->SetGameModeColor(nullptr, engine::Color::Red());
    skin->SetGameModeTransformsDict(nullptr, {});
    EXPECT_EQ(skin->Tables().colors.Count(), 0u);
    EXPECT_EQ(skin->Tables().transforms.Count(), 0u);
}

TEST_F(WorldSkinLookupTest, SkinsLoadFromDataWithTheirIdAssetsAsKeys) {
    auto night = engine::Resources::Load<GameWorldOverrideSkin>("Skins/Night");
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->SkinName(), "night");
    // The ids are loaded separately from the skin, so the lookups succeed only if they resolve to
    // the same keys that the skin's data refers to.
    auto accentId = engine::Resources::Load<GameWorldColorID>("Ids/Accent");
    auto skyId = engine::Resources::Load<GameWorldColorID>("Ids/Sky");
    engine::Color color;
    ASSERT_TRUE(night->GameWorldColorTryGet(accentId, color));
    EXPECT_EQ(color, engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(night->GameWorldColorTryGet(skyId, color));
    EXPECT_EQ(color, engine::Color(0, 0, 0, 1));
    std::shared_ptr<engine::Sprite> sprite;
    // Checks only that an entry exists for the floor id. The sprite it holds is not compared.
    EXPECT_TRUE(night->GameWorldSpriteTryGet(engine::Resources::Load<GameWorldSpriteID>("Ids/Floor"), sprite));
}

TEST_F(WorldSkinLookupTest, ElementRecordsAreEqualByTheirKeyAsset) {
    GameWorldColorDefinition first(accent, engine::Color::Red());
    GameWorldColorDefinition second(accent, engine::Color::Blue());
    GameWorldColorDefinition other(sky, engine::Color::Red());
    // The colours differ but the key is the same, so the records are equal. Equal records must
    // also share a hash code, or hashed containers would miss them.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_NE(first, other);
    GameWorldSpriteDefinition sprite(New<GameWorldSpriteID>(), NewSprite());
    auto shown = sprite.Inline();
    // Setting null is ignored, so the sprite from construction stays in place.
    sprite.SetInline(nullptr);
    EXPECT_EQ(sprite.Inline(), shown);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
