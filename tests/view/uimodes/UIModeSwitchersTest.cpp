/*
 * Follows a UI mode from its manager to the views that display it. The fixture loads one color ID
 * and two mode definitions from test assets and puts switchers under a recording root; showing the
 * root makes them apply the current mode, and a later change reaches those that are shown. The
 * tests create the manager themselves, because the moment matters: made after the views are shown,
 * it brings them their first mode. The last test drives UIMode without a manager.
 */
#include "view/uimodes/UIModeColorSwitcher.h"
#include "view/uimodes/UIModeSpriteSwitcher.h"

#include "persistence/uimodes/UIModeDefinitions.h"
#include "persistence/uimodes/UIModeManager.h"

#include "tests/view/behaviours/RecordingViews.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// These two must match what Modes/Light and Modes/Dark hold for Ids/Accent, since the checks
// compare for equality.
const engine::Color LightAccent(1, 0, 0, 1);
const engine::Color DarkAccent(0, 0, 1, 1);

class UIModeSwitchersTest : public ViewTest {
protected:
    UIModeSwitchersTest() {
        // Comes first, because the Load calls below resolve their paths against this root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/uimodes");
        Object("Game")->AddComponent<DefaultGame>();
        root = Add<RecordingParent>("root");
        accent = engine::Resources::Load<GameWorldColorID>("Ids/Accent");
        light = engine::Resources::Load<UIModeDefinition>("Modes/Light");
        dark = engine::Resources::Load<UIModeDefinition>("Modes/Dark");
    }
    // Adds the image to the switcher's own object and hands it back through the reference. The ID
    // is set before the root is shown, so a test can still replace it after this returns.
    UIModeColorSwitcher* ColorSwitcher(const std::string& name, engine::Image*& image) {
        auto* switcher = AddOn<Recording<UIModeColorSwitcher>>(Object(name, root->GetSceneObject()), name);
        image = switcher->GetSceneObject()->AddComponent<engine::Image>();
        switcher->ColorID = accent;
        return switcher;
    }
    static UIModeManager* NewManager() { return engine::SceneObject::Create("Modes")->AddComponent<UIModeManager>(); }

    RecordingParent* root = nullptr;
    std::shared_ptr<GameWorldColorID> accent;
    std::shared_ptr<UIModeDefinition> light, dark;
};

TEST_F(UIModeSwitchersTest, AShownSwitcherAppliesNothingBeforeTheModeServiceAndCatchesUpOnItsFirstChange) {
    engine::Image* image = nullptr;
    ColorSwitcher("accent", image);
    root->OnShowView(nullptr);
    EXPECT_EQ(image->GetColor(), engine::Color::White());

    UIModeManager* manager = NewManager(); // initialises, then applies the stored current mode
    EXPECT_EQ(Service<UIModeManager>(), manager);
    EXPECT_EQ(UIMode::Current(), &manager->Mode());
    EXPECT_EQ(manager->Mode().Definition(), light);
    // The root is not shown a second time; the color arrives through the change that the new
    // manager raises.
    EXPECT_EQ(image->GetColor(), LightAccent);
}

TEST_F(UIModeSwitchersTest, ChangingTheModeRecoloursEveryShownSwitcherAndOnlyTheDefaultIsStored) {
    UIModeManager* manager = NewManager();
    engine::Image* first = nullptr;
    engine::Image* second = nullptr;
    engine::Image* hiddenImage = nullptr;
    ColorSwitcher("first", first);
    ColorSwitcher("second", second);
    auto* hidden = ColorSwitcher("hidden", hiddenImage);
    hidden->SetForceHidden(true);
    root->OnShowView(nullptr);
    EXPECT_EQ(first->GetColor(), LightAccent);

    // Changes the mode in use but not the default, which is why DefaultUIMode is still light
    // below.
    manager->SetModeDefinition(dark);
    EXPECT_EQ(first->GetColor(), DarkAccent);
    EXPECT_EQ(second->GetColor(), DarkAccent);
    EXPECT_EQ(hiddenImage->GetColor(), engine::Color::White()); // a hidden switcher does not follow
    EXPECT_EQ(manager->DefaultUIMode(), light);
    hidden->SetForceHidden(false);
    EXPECT_EQ(hiddenImage->GetColor(), DarkAccent); // and catches up when shown

    // Light is the default already, yet setting it again has to bring the views back from dark.
    manager->SetDefaultUIMode(light);
    EXPECT_EQ(first->GetColor(), LightAccent);
    EXPECT_EQ(GlobalData::Get<UIModeDefinitions>()->CurrentUiMode(), light);
    manager->SetDefaultUIMode(dark);
    EXPECT_EQ(second->GetColor(), DarkAccent);
    EXPECT_EQ(manager->DefaultUIMode(), dark);
}

TEST_F(UIModeSwitchersTest, AnIdMissingFromTheModeLeavesTheElementAndARepeatedIdIsAnError) {
    NewManager();
    auto* sprites = AddOn<Recording<UIModeSpriteSwitcher>>(Object("icon", root->GetSceneObject()), "icon");
    auto* image = sprites->GetSceneObject()->AddComponent<engine::Image>();
    auto sprite =
        engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    // Set first, so that an untouched image can be told from a cleared one. Light has no entry for
    // the ID and leaves the sprite; dark has an entry without a sprite and clears it.
    image->SetSprite(sprite);
    sprites->SpriteID = engine::Resources::Load<GameWorldSpriteID>("Ids/Icon");
    engine::Image* colored = nullptr;
    ColorSwitcher("unused", colored)->ColorID = engine::Resources::Load<GameWorldColorID>("Ids/Unused");
    root->OnShowView(nullptr);
    EXPECT_EQ(image->GetSprite(), sprite); // the light mode has no sprites
    EXPECT_EQ(colored->GetColor(), engine::Color::White());

    Service<UIModeManager>()->SetModeDefinition(dark);
    EXPECT_EQ(image->GetSprite(), nullptr); // the dark mode's entry holds no sprite

    auto repeated = engine::Resources::Load<UIModeDefinition>("Modes/Repeated");
    // The definition with the repeated ID loads without an error; the exception comes when its
    // colors are asked for as a dictionary.
    EXPECT_THROW(repeated->UIModeColorsDict(), std::invalid_argument);
}

TEST_F(UIModeSwitchersTest, AModeInitialisesOnceAndTheLastInitialisedIsCurrent) {
    int changes = 0;
    struct Counter {
        int* count;
        void Count() { ++*count; }
    } counter{&changes};
    UIMode::OnUIModeChanged().AddListener(base::runtime::Delegate<void()>::Bind(&counter, &Counter::Count));
    UIMode first, second;
    first.Initialize();
    second.Initialize();
    // A repeat without effect: second stays current and the count stays at 2.
    first.Initialize();
    EXPECT_EQ(UIMode::Current(), &second);
    EXPECT_EQ(changes, 2);
    // The signal is reached statically and outlives this test, while counter lives on the test's
    // stack. A listener left behind would be called on a dead object.
    UIMode::OnUIModeChanged().RemoveAllListeners();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
