/*
 * Checks the tutorial canvas against a level manager registered as a service. Activating the
 * canvas sets the hand from its ShowHand field and shows the "before" object; the level-completed
 * signal then swaps that for the "after" object. Destroying the canvas has to remove its listener
 * from the signal.
 */
#include "menus/tutorials/TutorialCanvasController.h"

#include "tests/engine/EngineTest.h"

#include "runs/run/GameLevelManager.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class TutorialCanvasControllerTest : public engine::test::EngineTest {
protected:
    TutorialCanvasControllerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        levels = SceneObject::Create("Run")->AddComponent<GameLevelManager>();
        // NewCanvas passes no level manager, so the canvas depends on this registration.
        RegisterService<GameLevelManager>(levels);
    }

    TutorialCanvasController* NewCanvas(bool showHand) {
        SceneObject* object = SceneObject::Create("TutorialCanvas");
        // The fields are filled in while the object is inactive, so that start-up code run on
        // activation finds them in place.
        object->SetActive(false);
        auto* canvas = object->AddComponent<TutorialCanvasController>();
        canvas->ShowHand = showHand;
        canvas->handObject = hand;
        canvas->beforeLevelObject = before;
        canvas->afterLevelObject = after;
        object->SetActive(true);
        return canvas;
    }

    GameLevelManager* levels = nullptr;
    SceneObject* hand = SceneObject::Create("Hand");
    SceneObject* before = SceneObject::Create("Before");
    SceneObject* after = SceneObject::Create("After");
};

TEST_F(TutorialCanvasControllerTest, TheHandFollowsShowHandAndTheCompletedLevelSwapsBeforeForAfter) {
    for (const bool showHand : {false, true}) {
        SCOPED_TRACE(showHand);
        // All three objects start in the opposite of the expected state, so a canvas that changed
        // nothing would fail.
        before->SetActive(false);
        after->SetActive(true);
        hand->SetActive(!showHand);
        TutorialCanvasController* canvas = NewCanvas(showHand);
        EXPECT_EQ(hand->ActiveSelf(), showHand);
        EXPECT_TRUE(before->ActiveSelf());
        EXPECT_FALSE(after->ActiveSelf());

        levels->LevelCompleted().Dispatch();
        EXPECT_FALSE(before->ActiveSelf());
        EXPECT_TRUE(after->ActiveSelf());
        // Both rounds share the same objects and signal; a canvas left over would answer in the
        // next round too.
        engine::Object::DestroyImmediate(canvas->GetSceneObject());
    }
}

TEST_F(TutorialCanvasControllerTest, ADestroyedCanvasNoLongerListens) {
    // Only the difference counts, so the test holds whatever number of listeners the signal
    // already has.
    const std::size_t others = levels->LevelCompleted().ListenerCount();
    TutorialCanvasController* canvas = NewCanvas(false);
    EXPECT_EQ(levels->LevelCompleted().ListenerCount(), others + 1);
    engine::Object::DestroyImmediate(canvas->GetSceneObject());
    EXPECT_EQ(levels->LevelCompleted().ListenerCount(), others);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
