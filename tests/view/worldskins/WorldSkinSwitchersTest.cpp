/*
 * Tests components that dress their object from the current world skin: a colour, a sprite with
 * its material, or a template copy. Showing the root view reaches the switchers below it, which
 * look up their id in the skin of the service's current bundle. The fixture builds the service but
 * leaves its registration to the tests, so one of them can show a switcher before the service
 * exists. The last test needs no service: it checks how a config hands out sprite ids among its
 * switchers.
 */
#include "view/worldskins/GameWorldColorSwitcher.h"
#include "view/worldskins/GameWorldSpriteRendererAndMaterialSwitcher.h"
#include "view/worldskins/GameWorldTemplateSwitcher.h"
#include "view/worldskins/LevelSpriteSwitcherConfig.h"

#include "persistence/worldskins/GameWorldSkin.h"

#include "tests/view/behaviours/RecordingViews.h"
#include "tests/view/worldskins/FakeWorldsService.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

template <class T>
std::shared_ptr<T> New() {
    return engine::Asset::CreateInstance<T>();
}

std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4),
                                  engine::Vector2(0.5f, 0.5f));
}

class WorldSkinSwitchersTest : public ViewTest {
protected:
    // The bundle is assigned directly, not through ChangeBundle, so a switcher has to read the
    // current bundle when it meets the service; no change signal has announced it.
    WorldSkinSwitchersTest() {
        Object("Game")->AddComponent<DefaultGame>();
        root = Add<RecordingParent>("root");
        skin = New<GameWorldSkin>();
        bundle.skin = skin;
        worlds.bundle = &bundle;
    }
    // The service is a member of the fixture, so it is taken out of the registry while it still
    // exists. The destructor does this even for a test that never registered it.
    ~WorldSkinSwitchersTest() override { UnregisterService<IGameModeSkinService>(&worlds); }

    // Without a parent the switcher goes below root, where root's show and hide calls reach it.
    template <class T>
    T* AddSwitcher(const std::string& name, engine::SceneObject* parent = nullptr) {
        return AddOn<Recording<T>>(Object(name, parent ? parent : root->GetSceneObject()), name);
    }

    RecordingParent* root = nullptr;
    std::shared_ptr<GameWorldSkin> skin;
    FakeBundle bundle;
    FakeWorldsService worlds;
};

TEST_F(WorldSkinSwitchersTest, AShownSwitcherWaitsForTheServiceThenFollowsBundleChangesOnceUntilHidden) {
    auto id = New<GameWorldColorID>();
    skin->SetGameModeColor(id, engine::Color::Red());
    auto* switcher = AddSwitcher<GameWorldColorSwitcher>("color");
    auto* graphic = switcher->GetSceneObject()->AddComponent<engine::Image>();
    switcher->ColorID = id;

    root->OnShowView(nullptr); // no worlds service yet
    EXPECT_EQ(graphic->GetColor(), engine::Color::White());
    // Registering is enough to colour the shown switcher; there is no second show.
    RegisterService<IGameModeSkinService>(&worlds);
    EXPECT_EQ(graphic->GetColor(), engine::Color::Red());

    // Hidden and shown again: one subscription, and bundle changes apply while shown only.
    root->OnHideView(nullptr);
    auto other = New<GameWorldSkin>();
    other->SetGameModeColor(id, engine::Color::Blue());
    FakeBundle second;
    second.skin = other;
    // The switcher is hidden, so this change must pass it by and the graphic stays red.
    worlds.ChangeBundle(&second);
    EXPECT_EQ(graphic->GetColor(), engine::Color::Red());
    // Showing reads the current bundle again, which brings in the change missed while hidden.
    root->OnShowView(nullptr);
    EXPECT_EQ(graphic->GetColor(), engine::Color::Blue());
    // After two shows a count of 2 would mean that hiding had left the first subscription in
    // place.
    EXPECT_EQ(worlds.CurrentModeBundleChanged().ListenerCount(), 1u);
    // Besides testing a change while shown, this moves the service off the local bundle before
    // that goes out of scope.
    worlds.ChangeBundle(&bundle);
    EXPECT_EQ(graphic->GetColor(), engine::Color::Red());
    root->OnHideView(nullptr);
    EXPECT_EQ(worlds.CurrentModeBundleChanged().ListenerCount(), 0u);
}

TEST_F(WorldSkinSwitchersTest, AColourSwitcherWithAGraphicColoursItAndAnAssignedRendererButNeverLooksForOne) {
    auto id = New<GameWorldColorID>();
    skin->SetGameModeColor(id, engine::Color::Green());
    RegisterService<IGameModeSkinService>(&worlds);

    auto* both = AddSwitcher<GameWorldColorSwitcher>("both");
    both->ColorID = id;
    // The image is added after the switcher, so the switcher cannot rely on having found its
    // graphic at creation.
    auto* image = both->GetSceneObject()->AddComponent<engine::Image>();
    auto* assigned = Object("renderer")->AddComponent<engine::SpriteRenderer>();
    // This renderer sits on another object and is coloured because it was assigned by hand. The
    // one on graphicOnly's own object is not assigned, and stays white although it is close by.
    both->_targetRenderer = assigned;
    auto* graphicOnly = AddSwitcher<GameWorldColorSwitcher>("graphicOnly");
    graphicOnly->ColorID = id;
    graphicOnly->GetSceneObject()->AddComponent<engine::Image>();
    auto* ownRenderer = graphicOnly->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    auto* missing = AddSwitcher<GameWorldColorSwitcher>("missing");
    missing->ColorID = New<GameWorldColorID>();
    auto* untouched = missing->GetSceneObject()->AddComponent<engine::SpriteRenderer>();

    root->OnShowView(nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color::Green());
    EXPECT_EQ(assigned->GetColor(), engine::Color::Green());
    EXPECT_EQ(ownRenderer->GetColor(), engine::Color::White());
    EXPECT_EQ(untouched->GetColor(), engine::Color::White()); // an id the skin lacks
}

TEST_F(WorldSkinSwitchersTest, TheMaterialSwitcherWritesTheLevelFlowsGradingInPlayAndItsPreviewSettingsOutside) {
    auto id = New<GameWorldSpriteID>();
    auto sprite = NewSprite();
    skin->SetGameModeSprite(id, sprite);
    // The hue is set in the level flow, while the service's own shader field keeps its defaults,
    // so an enabled HUE keyword shows which of the two was used.
    bundle.flow.settings.Hue = 1.0f;
    RegisterService<IGameModeSkinService>(&worlds);
    auto* switcher = AddSwitcher<GameWorldSpriteRendererAndMaterialSwitcher>("background");
    switcher->SpriteID = id;
    auto* renderer = switcher->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    auto material = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    // The test keeps its own pointer to the shared material and reads the keywords from it, so the
    // switcher must write to this material and not to a copy.
    renderer->SetSharedMaterial(material);

    engine::Application::SetIsPlaying(true);
    root->OnShowView(nullptr);
    EXPECT_EQ(renderer->GetSprite(), sprite);
    EXPECT_FALSE(switcher->PreviewMode());
    EXPECT_TRUE(material->IsKeywordEnabled("HUE"));

    engine::Application::SetIsPlaying(false);
    // Had the empty settings been written, HUE would have been switched off.
    switcher->ApplyShaderSettings(ShaderSettings{}); // preview without settings: nothing
    EXPECT_TRUE(material->IsKeywordEnabled("HUE"));
    ShaderSettings preview;
    preview.Contrast = 0.5f;
    // The preview replaces the earlier grading instead of adding to it: HUE goes off as CONTRAST
    // comes on.
    switcher->UpdatePreview(preview, skin);
    EXPECT_TRUE(switcher->PreviewMode());
    EXPECT_FALSE(material->IsKeywordEnabled("HUE"));
    EXPECT_TRUE(material->IsKeywordEnabled("CONTRAST"));
    // The playing flag is a static setting, so it is put back to true before the test ends.
    engine::Application::SetIsPlaying(true);
}

TEST_F(WorldSkinSwitchersTest, ATemplateSwitcherReplacesItsChildrenWithACopyAtItsOrigin) {
    auto id = New<GameWorldTemplateID>();
    auto* switcher = AddSwitcher<GameWorldTemplateSwitcher>("decor");
    switcher->templateID = id;
    // Stands for content already below the switcher, which the new copy must replace.
    Object("old", switcher->GetSceneObject());
    // The assets root must be set before the template is loaded by its bare name.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/worldskins");
    skin->Tables().templates.Set(id, engine::Resources::Load<engine::Template>("Crate"));
    RegisterService<IGameModeSkinService>(&worlds);

    root->OnShowView(nullptr);
    driver.Step(); // the old child goes at the end of the frame
    engine::Transform* transform = switcher->GetTransform();
    // An assertion, because the next lines read child 0. A count of 2 would mean that the old
    // child had stayed.
    ASSERT_EQ(transform->ChildCount(), 1u);
    EXPECT_EQ(transform->GetChild(0)->LocalPosition(), engine::Vector3());
    EXPECT_NE(transform->GetChild(0)->GetSceneObject()->Name(), "old");
}

TEST_F(WorldSkinSwitchersTest, AGroupOfThreeGetsThreeDifferentIdsOfItsOwnAndTheExtraOnes) {
    auto* config = AddOn<Recording<LevelSpriteSwitcherConfig>>(Object("room", root->GetSceneObject()), "room");
    std::set<std::shared_ptr<GameWorldSpriteID>> choices;
    for (int i = 0; i < 3; ++i) {
        auto* member = AddSwitcher<GameWorldSpriteRendererAndMaterialSwitcher>("tile" + std::to_string(i),
                                                                               config->GetSceneObject());
        member->SpriteID = New<GameWorldSpriteID>();
        // The original ids are collected now because a show overwrites SpriteID on the grouped
        // switchers.
        choices.insert(member->SpriteID);
    }
    auto* loner = AddSwitcher<GameWorldSpriteRendererAndMaterialSwitcher>("loner", config->GetSceneObject());
    auto lonerId = New<GameWorldSpriteID>();
    loner->SpriteID = lonerId;
    config->Initialize();
    // Initialize finds the three tiles and the loner. There are as many groups as switchers,
    // numbered from 1, so group 2 is at index 1.
    ASSERT_EQ(config->Config.size(), 4u);
    ASSERT_EQ(config->Groups.size(), 4u);
    EXPECT_EQ(config->Config[0].GroupRange(), (std::vector<int>{1, 2, 3, 4}));
    // Puts the three tiles into group 2 and leaves the fourth entry, the loner, ungrouped.
    for (int i = 0; i < 3; ++i) {
        config->Config[static_cast<std::size_t>(i)].Grouping = true;
        config->Config[static_cast<std::size_t>(i)].Group = 2;
    }
    // With these two extras the group has five ids to draw from for its three members.
    config->Groups[1].Sprites = {New<GameWorldSpriteID>(), New<GameWorldSpriteID>()}; // the group numbered 2
    ASSERT_EQ(config->Groups[1].Group, 2);
    for (const auto& extra : config->Groups[1].Sprites) choices.insert(extra);

    bool sawAnExtra = false;
    // Repeated because one draw may happen to contain no extra. If every trio were equally likely,
    // one show in ten would use the members' own ids alone, so twenty such shows in a row are
    // practically ruled out.
    for (int show = 0; show < 20; ++show) {
        root->OnShowView(nullptr);
        std::set<std::shared_ptr<GameWorldSpriteID>> given;
        for (int i = 0; i < 3; ++i) {
            auto id = config->Config[static_cast<std::size_t>(i)].Switcher.Get()->SpriteID;
            EXPECT_TRUE(choices.count(id)) << "show " << show;
            given.insert(id);
            sawAnExtra = sawAnExtra || id == config->Groups[1].Sprites[0] || id == config->Groups[1].Sprites[1];
        }
        // The set drops duplicates, so a size of 3 means that no two tiles share an id in this
        // show.
        EXPECT_EQ(given.size(), 3u) << "show " << show;
        EXPECT_EQ(loner->SpriteID, lonerId); // not grouped: kept
        root->OnHideView(nullptr);
    }
    // Without this check, a draw that ignored the extras and only shuffled the members' own ids
    // would pass.
    EXPECT_TRUE(sawAnExtra);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
