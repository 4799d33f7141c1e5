/*
 * Checks how a reference asset turns into a value through the current skin. A test fills a skin's
 * dictionary, makes it current through GameFactory and then asks the reference, which looks itself
 * up there. The current skin is shared state, and a reference keeps the answer it got first, so
 * the order of setting and asking decides the result. Tests that ask under two skins therefore use
 * a separate reference for each.
 */
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/GameFactoryCurrencySkinReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"
#include "persistence/skins/GameFactoryUnitReference.h"
#include "persistence/skins/GameFactoryWorldSkinReference.h"

#include "tests/persistence/skins/SkinTest.h"

#include "economy/records/CurrencySkin.h"

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using SkinReferences = SkinTest;

// A world skin with nothing in it.
class EmptyWorldSkin : public AGameWorldSkin {
public:
    // Each lookup of this class answers false and leaves its out parameter as it was, so a caller
    // must look at the result before the value.
    bool GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>&,
                                 std::shared_ptr<engine::Template>&) const override {
        return false;
    }
    bool GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>&,
                                          Vanto::DataStructures::TransformSnapshot&) const override {
        return false;
    }
    bool GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>&, engine::Color&) const override { return false; }
    bool GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>&,
                               std::shared_ptr<engine::Sprite>&) const override {
        return false;
    }
    bool GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>&,
                                   std::shared_ptr<engine::Sprite>&) const override {
        return false;
    }
    // Both setters drop what they are given, so the lookups above stay true to an empty skin.
    void SetGameModeColor(const std::shared_ptr<GameWorldColorID>&, engine::Color) override {}
    void SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>&, std::shared_ptr<engine::Sprite>) override {}
};

// The rect spans the whole 4 by 4 texture, so the sprite stays within its bounds. Every call gives
// a new sprite on its own texture.
std::shared_ptr<engine::Sprite> NewSprite() {
    auto texture = engine::Texture2D::Create(4, 4);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
}

// Asking by class works like a cast: "Skins/Main" is a QuarnisFactorySkin and comes back, while
// "Skins/Plain" is current but not of that class and gives null. Setting the skin also writes
// through to the settings asset.
TEST_F(SkinReferences, TheCurrentSkinIsTheSettingsSkinAndOfAClassOnlyWhenItIsOne) {
    std::shared_ptr<GameFactorySkin> main = Load<GameFactorySkin>("Skins/Main");
    EXPECT_EQ(GameFactory::CurrentSkin(), main);
    EXPECT_EQ(GameFactory::GetCurrentSkin<QuarnisFactorySkin>(), main);
    GameFactory::SetCurrentSkin(Load<GameFactorySkin>("Skins/Plain"));
    EXPECT_EQ(GameFactory::GetCurrentSkin<QuarnisFactorySkin>(), nullptr);
    EXPECT_EQ(GameFactorySettings::Instance()->CurrentSkin(), Load<GameFactorySkin>("Skins/Plain"));
}

TEST_F(SkinReferences, AReferenceAskedBeforeAnySkinKeepsThatAnswerAfterASkinWithAValueIsSet) {
    // The skin must be null before the first question, because that question settles the
    // reference's answer.
    GameFactory::SetCurrentSkin(nullptr);
    auto accent = Load<GameFactoryColorReference>("Refs/Accent");
    EXPECT_FALSE(accent->HasCurrent());
    GameFactory::SetCurrentSkin(Load<GameFactorySkin>("Skins/Plain"));
    // Proves that the new skin does hold a value for this reference, so the false below comes from
    // the kept answer and not from a lacking entry.
    ASSERT_TRUE(GameFactory::CurrentSkin()->Colors().ValuesDictionary().ContainsKey(accent));
    // Starts from a value other than the default, to show that a failed lookup overwrites it with
    // engine::Color().
    engine::Color color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_FALSE(accent->TryGetCurrent(color));
    EXPECT_EQ(color, engine::Color());
    EXPECT_EQ(accent->Current(), engine::Color());
}

TEST_F(SkinReferences, AResolvedReferenceKeepsItsValueWhenTheSkinChanges) {
    GameFactory::SetCurrentSkin(Load<GameFactorySkin>("Skins/Plain"));
    auto accent = Load<GameFactoryColorReference>("Refs/Accent");
    // The conversion is the first question here and fixes red as the answer. Without it the
    // reference would first be asked under no skin and find nothing.
    EXPECT_EQ(static_cast<engine::Color>(*accent), engine::Color(1, 0, 0, 1));
    GameFactory::SetCurrentSkin(nullptr);
    EXPECT_TRUE(accent->HasCurrent());
    EXPECT_EQ(accent->GetCurrent(), engine::Color(1, 0, 0, 1));
}

// A null sprite cannot be used, so its entry counts as absent. A colour has no such empty state,
// so even the default colour counts as present.
TEST_F(SkinReferences, AnObjectEntryHoldingNothingIsAbsentWhileAColourEntryCountsWhateverItHolds) {
    auto skin = New<GameFactorySkin>();
    auto empty = New<GameFactorySpriteReference>();
    auto filled = New<GameFactorySpriteReference>();
    auto black = New<GameFactoryColorReference>();
    skin->Sprites().ValuesDictionary().Set(empty, nullptr);
    skin->Sprites().ValuesDictionary().Set(filled, NewSprite());
    skin->Colors().ValuesDictionary().Set(black, engine::Color());
    GameFactory::SetCurrentSkin(skin);
    EXPECT_FALSE(empty->HasCurrent());
    EXPECT_TRUE(filled->HasCurrent());
    EXPECT_TRUE(black->HasCurrent());
    std::shared_ptr<engine::Sprite> sprite;
    // A null reference is a permitted key to ask for and is simply not found.
    EXPECT_FALSE(skin->Sprites().TryGetValue(nullptr, sprite));
    // The entry with the null sprite is still listed, so the count is 2 although only one of the
    // two resolves.
    EXPECT_EQ(skin->Sprites().GetAllReferences().size(), 2u);
    EXPECT_EQ(skin->Sprites().TypeOfReference(), typeid(GameFactorySpriteReference));
}

// Both references have an entry for the same world skin, so the one difference between them is the
// skin that is current when they are first asked.
TEST_F(SkinReferences, UnitAndWorldSkinReferencesResolveOnlyInTheGamesSkin) {
    auto world = New<EmptyWorldSkin>();
    auto game = New<QuarnisFactorySkin>();
    auto askedUnderPlain = New<GameFactoryWorldSkinReference>();
    auto askedUnderGame = New<GameFactoryWorldSkinReference>();
    game->WorldSkins().ValuesDictionary().Set(askedUnderPlain, world);
    game->WorldSkins().ValuesDictionary().Set(askedUnderGame, world);

    // A plain GameFactorySkin gives neither world skins nor units, so both kinds of reference
    // answer that they have nothing.
    GameFactory::SetCurrentSkin(New<GameFactorySkin>());
    EXPECT_FALSE(askedUnderPlain->HasCurrent());
    EXPECT_FALSE(Load<GameFactoryUnitReference>("Refs/Boss")->HasCurrent());

    GameFactory::SetCurrentSkin(game);
    EXPECT_EQ(askedUnderGame->Current(), world);
    // From data, a unit entry is the Unit on its template's root.
    auto main = Load<QuarnisFactorySkin>("Skins/Main");
    engine::Ref<UnitRecord> unit;
    // Asks the skin's own dictionary, so the result depends neither on which skin is current nor
    // on what the reference answered earlier.
    ASSERT_TRUE(main->Units().TryGetValue(Load<GameFactoryUnitReference>("Refs/Boss"), unit));
    EXPECT_EQ(unit->GetSceneObject()->Name(), "Boss");
}

// Needs no setup of its own: the fixture starts with "Skins/Main" as the current skin, and that
// skin has the entry for "Refs/Boss".
TEST_F(SkinReferences, UnderTheGamesSkinAUnitReferenceGivesTheUnitOfItsTemplate) {
    engine::Ref<UnitRecord> unit = Load<GameFactoryUnitReference>("Refs/Boss")->Current();
    ASSERT_TRUE(unit.IsAlive());
    EXPECT_EQ(unit->GetSceneObject()->Name(), "Boss");
}

TEST_F(SkinReferences, ACurrencySkinReferenceForwardsToItsSkinAndUnresolvedAnswersLikeAnEmptySkin) {
    auto reference = New<GameFactoryCurrencySkinReference>();
    auto colorId = New<CurrencyColorID>();
    auto nameId = New<CurrencySpriteNameID>();
    EXPECT_EQ(reference->GetColor(colorId), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(reference->GetSpriteName(nameId), "missing");
    engine::Color color;
    EXPECT_FALSE(reference->TryGetColor(colorId, color));
    EXPECT_EQ(reference->CurrencyTitle(), "");

    // A second reference is needed, since the first has already been asked without a value.
    auto other = New<GameFactoryCurrencySkinReference>();
    auto skin = New<CurrencySkin>();
    skin->Colors().Set(colorId, engine::Color(0, 1, 0, 1));
    skin->SpriteNames().Set(nameId, "coin");
    skin->SetSounds("up", "down");
    auto game = New<GameFactorySkin>();
    game->CurrencySkins().ValuesDictionary().Set(other, skin);
    // Must come before the first question to the second reference, which from then on passes each
    // call to the currency skin stored for it.
    GameFactory::SetCurrentSkin(game);
    EXPECT_EQ(other->GetColor(colorId), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(other->GetSpriteName(nameId), "coin");
    EXPECT_EQ(other->IncreasedSound(), "up");
    EXPECT_EQ(other->DecreasedSound(), "down");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
