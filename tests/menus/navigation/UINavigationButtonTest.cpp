/*
 * Checks a navigation button's click, its locked state and its two toggles, one for the lock
 * overlay and one for the highlight. A request takes effect in two steps: the locked state and the
 * interactability change at once, while the toggles follow at the end of the frame, so the tests
 * look before and after a driver step. When the button is inactive, or is deactivated while a
 * request waits, the toggle is set without waiting. If several requests fall into one frame, the
 * last one counts.
 */
#include "menus/navigation/UINavigationButton.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class UINavigationButtonTest : public engine::test::EngineTest {
protected:
    // The game object is created first, then the button with its parts. The parts are assigned
    // while the construction batch is open, and the batch closes with this constructor, before
    // SetUp runs the first frame.
    UINavigationButtonTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        SceneObject* object = SceneObject::Create("EventsButton");
        engine::ConstructionBatch batch;
        navigationButton = object->AddComponent<UINavigationButton>();
        pressed = object->AddComponent<engine::Button>();
        navigationButton->button = pressed;
        navigationButton->lockedToggle = lock = Child(object, "Lock")->AddComponent<ToggleState>();
        navigationButton->activeToggle = highlight = Child(object, "Highlight")->AddComponent<ToggleState>();
    }
    static SceneObject* Child(SceneObject* parent, const char* name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    // Lets one frame pass, so that each test starts with a button that has already been running.
    void SetUp() override { driver.Step(); }

    UINavigationButton* navigationButton = nullptr;
    engine::Button* pressed = nullptr;
    ToggleState* lock = nullptr;
    ToggleState* highlight = nullptr;
};

TEST_F(UINavigationButtonTest, AClickDispatchesTheButtonAndALockedOneTakesNone) {
    std::vector<UINavigationButton*> clicked;
    navigationButton->ButtonClicked.AddListener(base::signals::Signal<UINavigationButton*>::Callback::FromLambda(
        [&](UINavigationButton* button) { clicked.push_back(button); }));
    auto* events = SceneObject::Create("Events")->AddComponent<engine::EventSystem>();
    engine::PointerEventData tap(events);
    // Clicks the underlying button directly. The second click below goes the same way, and the
    // lock stops it because the button is no longer interactable.
    pressed->OnPointerClick(tap);
    EXPECT_EQ(clicked, std::vector<UINavigationButton*>{navigationButton});
    navigationButton->SetButtonLockedOverlayActive(true);
    pressed->OnPointerClick(tap);
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(UINavigationButtonTest, TheHighlightIsSetAtTheEndOfTheFrame) {
    navigationButton->SetButtonHighlightActive(true);
    EXPECT_FALSE(highlight->State());
    driver.Step();
    EXPECT_TRUE(highlight->State());
    navigationButton->SetButtonHighlightActive(false);
    // No driver step follows: switching the object off must itself apply the waiting request,
    // since the end of the frame won't come for it.
    navigationButton->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(highlight->State()) << "a request waiting when the button is disabled is applied then";
}

TEST_F(UINavigationButtonTest, ALockedButtonIsNotInteractableAtOnceAndShowsItsOverlayAtTheEndOfTheFrame) {
    navigationButton->SetButtonLockedOverlayActive(true);
    EXPECT_FALSE(pressed->Interactable());
    EXPECT_TRUE(navigationButton->IsLocked());
    EXPECT_FALSE(lock->State()) << "not before the end of the frame";
    driver.Step();
    EXPECT_TRUE(lock->State());

    navigationButton->SetButtonLockedOverlayActive(false);
    EXPECT_TRUE(pressed->Interactable());
    // Unlocking is split in the same way as locking: taps are possible again at once, but the
    // overlay stays until the step below.
    EXPECT_TRUE(lock->State());
    driver.Step();
    EXPECT_FALSE(lock->State());
}

TEST_F(UINavigationButtonTest, TheLastRequestOfAFrameWins) {
    navigationButton->SetButtonLockedOverlayActive(true);
    // Both requests fall into the same frame, so only the second may show. The pair below runs in
    // the opposite order, which rules out that one of the two states simply takes precedence.
    navigationButton->SetButtonLockedOverlayActive(false);
    driver.Step();
    EXPECT_FALSE(lock->State());
    EXPECT_TRUE(pressed->Interactable());

    navigationButton->SetButtonLockedOverlayActive(false);
    navigationButton->SetButtonLockedOverlayActive(true);
    driver.Step();
    EXPECT_TRUE(lock->State());
    EXPECT_FALSE(pressed->Interactable());
}

TEST_F(UINavigationButtonTest, AnInactiveOrDeactivatedButtonStillGetsItsOverlay) {
    // Inactive (the bar hidden): no routine can wait, so the overlay is set at once.
    navigationButton->GetSceneObject()->SetActive(false);
    navigationButton->SetButtonLockedOverlayActive(true);
    EXPECT_TRUE(lock->State());
    navigationButton->GetSceneObject()->SetActive(true);
    driver.Step();

    // Deactivated while the request waits for the end of the frame.
    navigationButton->SetButtonLockedOverlayActive(false);
    navigationButton->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(lock->State()) << "the request is not lost with the stopped routine";
    navigationButton->GetSceneObject()->SetActive(true);
    // The previous wait was cut off by the deactivation. If it still counted as running, this
    // request would never be carried out.
    navigationButton->SetButtonLockedOverlayActive(true);
    driver.Step();
    EXPECT_TRUE(lock->State()) << "a new request after that waits again";
}

TEST_F(UINavigationButtonTest, AButtonWithoutPartsDoesNotFail) {
    // Has neither button nor toggles, so each request meets null parts. The locked state is still
    // remembered, because it does not depend on the overlay.
    auto* bare = SceneObject::Create("Bare")->AddComponent<UINavigationButton>();
    driver.Step();
    bare->SetButtonLockedOverlayActive(true);
    bare->SetButtonHighlightActive(true);
    driver.Step();
    EXPECT_TRUE(bare->IsLocked());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
