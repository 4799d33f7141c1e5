// The shipped game booted headless for a new player and played without the scripted player, with the
// finger the desktop window makes of the mouse (finger 0): a press on the run screen's joystick stays
// put, a drag walks the character that way, and letting go stops it.
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Joystick.h"

#include "persistence/startup/LoaderSettings.h"
#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The desktop window's mouse.
constexpr int kMouseFinger = 0;

class ShippedMouseJoystick : public StorageTest {
protected:
    ShippedMouseJoystick() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedMouseJoystick() override { engine::Application::SetIsPlaying(false); }

    // The character standing in a room that plays, with the joystick on the screen.
    static bool ReadyToWalk() {
        IGameLevelManager* level = Service<IGameLevelManager>();
        return level != nullptr && level->IsLevelPlaying() && level->Player() != nullptr &&
               level->PlayersJoystick() != nullptr && level->PlayersJoystick()->background.Get() != nullptr;
    }
    static engine::Vector3 Character() { return Service<IGameLevelManager>()->Player()->GetTransform()->Position(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
};

TEST_F(ShippedMouseJoystick, APressAndDragOnTheJoystickWalksTheCharacterThatWayAndLettingGoStopsIt) {
    quarnis::test::AnswerConsentQuestions();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 1800 && !ReadyToWalk(); ++frame) driver.Step();
    ASSERT_TRUE(ReadyToWalk()) << "no room of the tutorial plays after 30 s";
    Frames(30);

    const Joystick* joystick = Service<IGameLevelManager>()->PlayersJoystick();
    const engine::RectTransform& background = *joystick->background.Get();
    const engine::Canvas* canvas = engine::Canvas::NearestOf(joystick->GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    const engine::Camera* camera =
        canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, background.Position());
    const float radius = background.SizeDelta().x / 2.0f * canvas->ScaleFactor();

    // A press alone, at the background's centre, leaves the character standing.
    const engine::Vector3 start = Character();
    engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Began, centre);
    Frames(10);
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero()) << "a press without a drag deflects the joystick";
    EXPECT_NEAR(Character().x, start.x, 0.01f);
    EXPECT_NEAR(Character().y, start.y, 0.01f);

    // Dragged right, most of the way to the rim, over a few frames, then held: it walks right.
    const engine::Vector3 before = Character();
    for (int step = 1; step <= 4; ++step) {
        engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Moved,
                                   centre + engine::Vector2(radius * 0.8f * static_cast<float>(step) / 4.0f, 0.0f));
        driver.Step();
    }
    Frames(30);
    const engine::Vector3 held = Character();
    EXPECT_NEAR(joystick->Direction().x, 0.8f, 0.01f);
    EXPECT_NEAR(joystick->Direction().y, 0.0f, 0.01f);
    EXPECT_GT(held.x - before.x, 0.5f) << "the character did not walk right";
    EXPECT_LT(std::abs(held.y - before.y), (held.x - before.x) / 4.0f) << "the character did not walk straight right";

    engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Ended, centre + engine::Vector2(radius * 0.8f, 0.0f));
    Frames(10);
    const engine::Vector3 released = Character();
    Frames(30);
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero());
    EXPECT_NEAR(Character().x, released.x, 0.01f) << "the character walked on after the finger was lifted";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
