/*
 * Checks that UI setters show the colour, name and index of a world, and that an instancer fills
 * its holder from the current game skin. A world carries only a reference, and the setters resolve
 * it through the world-skin table of the current factory skin, which the fixture fills with one
 * entry. The instancer gets its skin from a registered service instead. Plain structs stand in for
 * the world and that service, so each test controls exactly what is found.
 */
#include "persistence/worldskins/GameModeTemplateInstancer.h"
#include "persistence/worldskins/GameWorldSkin.h"
#include "persistence/worldskins/GameWorldUIElementSetter.h"
#include "persistence/worldskins/IGameModeSkinService.h"

#include "tests/persistence/skins/SkinTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

struct World : IGameWorldLook {
    std::shared_ptr<GameFactoryWorldSkinReference> reference;
    std::string name = "Forest";
    // Expected on screen unchanged as "3", with no step from a zero-based to a one-based number.
    int index = 3;
    std::shared_ptr<GameFactoryWorldSkinReference> WorldSkinReference() const override { return reference; }
    std::string NameLocalized() const override { return name; }
    int WorldIndex() const override { return index; }
};

// Only the skin matters to these tests. The mode bundle stays null and the shader settings stay at
// their defaults.
struct Worlds : IGameModeSkinService {
    std::shared_ptr<AGameWorldSkin> skin;
    base::signals::Signal<IGameBundle*> changed;
    base::signals::Signal<IGameBundle*>& CurrentModeBundleChanged() override { return changed; }
    IGameBundle* CurrentModeBundle() override { return nullptr; }
    std::shared_ptr<AGameWorldSkin> CurrentGameSkin() override { return skin; }
    ShaderSettings CurrentShaderSettings() override { return {}; }
};

// The skin fixtures' current skin maps a world-skin reference to a plain world skin.
class WorldSettersTest : public SkinTest {
protected:
    WorldSettersTest() {
        world.reference = New<GameFactoryWorldSkinReference>();
        worldSkin = New<GameWorldSkin>();
        // The single link from the world to its skin. A world holding any other reference resolves
        // to nothing, which the first test uses for its lost world.
        GameFactory::GetCurrentSkin<QuarnisFactorySkin>()->WorldSkins().ValuesDictionary().Set(world.reference,
                                                                                               worldSkin);
    }
    template <class T>
    T* AddSetter(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
    // Starts with the reference that the constructor maps, so passing it to a setter resolves to
    // worldSkin.
    World world;
    std::shared_ptr<GameWorldSkin> worldSkin;
};

TEST_F(WorldSettersTest, SettersShowTheWorldsSkinValuesAndItsNameAndStoredIndex) {
    auto color = New<GameWorldColorID>();
    worldSkin->SetGameModeColor(color, engine::Color::Red());
    auto* multi = AddSetter<GameWorldMultiSetter>("multi");
    auto* tint = AddSetter<GameWorldImageColorSetter>("tint");
    tint->colorID = color;
    tint->targetImage = tint->GetSceneObject()->AddComponent<engine::Image>();
    auto* missing = AddSetter<GameWorldImageColorSetter>("missing");
    // A fresh id for which the skin has no colour. Its image must end up white and must not pick
    // up the red stored under the other id.
    missing->colorID = New<GameWorldColorID>();
    missing->targetImage = missing->GetSceneObject()->AddComponent<engine::Image>();
    auto* texts = AddSetter<GameWorldTextSetter>("texts");
    texts->worldNameText = texts->GetSceneObject()->AddComponent<engine::RichTextLabel>();
    texts->worldIndexText = engine::SceneObject::Create("index")->AddComponent<engine::RichTextLabel>();
    // The list contains the multi setter itself on purpose. Passing the world on to that entry
    // would call SetWorld again without end, so it has to be skipped.
    multi->setters = {engine::Ref<GameWorldUIElementSetter>(multi), tint, missing, texts};

    multi->SetWorld(world);
    EXPECT_EQ(tint->targetImage.Get()->GetColor(), engine::Color::Red());
    EXPECT_EQ(missing->targetImage.Get()->GetColor(), engine::Color::White());
    EXPECT_EQ(texts->worldNameText.Get()->GetText(), "Forest");
    EXPECT_EQ(texts->worldIndexText.Get()->GetText(), "3");

    // A world whose skin does not resolve changes nothing.
    World lost;
    // This reference was never entered in the skin's table, so the lookup fails although the world
    // itself is complete.
    lost.reference = New<GameFactoryWorldSkinReference>();
    // Blue differs from the red that the tint setter applied earlier, so any write during the
    // failed lookup would show.
    tint->targetImage.Get()->SetColor(engine::Color::Blue());
    tint->SetWorld(lost);
    EXPECT_EQ(tint->targetImage.Get()->GetColor(), engine::Color::Blue());
}

TEST_F(WorldSettersTest, TheMultiSetterFindsTheSettersBelowItOnceAndNeverItself) {
    auto* multi = AddSetter<GameWorldMultiSetter>("multi");
    auto* child = engine::SceneObject::Create("child");
    child->GetTransform()->SetParent(multi->GetTransform());
    auto* texts = child->AddComponent<GameWorldTextSetter>();
    multi->FindSettersInChildren();
    // The second call must not add the same setter again. The multi setter is a component of its
    // own kind on the searched root, so a list of one also shows that it left itself out.
    multi->FindSettersInChildren();
    ASSERT_EQ(multi->setters.size(), 1u);
    EXPECT_EQ(multi->setters[0].Get(), texts);
}

TEST_F(WorldSettersTest, TheInstancerReplacesItsChildrenOnceWithTheCurrentSkinsTemplateAtItsOrigin) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    Worlds worlds;
    worlds.skin = worldSkin;
    auto id = New<GameWorldTemplateID>();
    worldSkin->Tables().templates.Set(id, Load<engine::Template>("Templates/Crate"));
    // The service is registered by the address of a local, so the registration is taken back at
    // the end of the test.
    RegisterService<IGameModeSkinService>(&worlds);

    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    // An existing child that has to be gone afterwards. If it were kept, the holder would have two
    // children.
    engine::SceneObject::Create("old")->GetTransform()->SetParent(holder->GetTransform());
    {
        // The id is assigned inside the batch's scope, which closes before the first step, so the
        // instancer has its templateID when the frame runs.
        engine::ConstructionBatch batch;
        holder->AddComponent<GameModeTemplateInstancer>()->templateID = id;
    }
    driver.Step();
    // Covers both halves of the replacement: the old child has gone and just one copy was made. It
    // also guards the GetChild(0) below.
    ASSERT_EQ(holder->GetTransform()->ChildCount(), 1u);
    engine::Transform* copy = holder->GetTransform()->GetChild(0);
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Crate(Clone)");
    // A default Vector3 is the zero offset, so the copy sits exactly at its holder's origin.
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3());
    UnregisterService<IGameModeSkinService>(&worlds);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
