#include "menus/navigation/UINavigationButton.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class UINavigationButtonTest : public engine::test::EngineTest {
protected:
    UINavigationButtonTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        SceneObject* object = SceneObject::Create("EventsButton");
        navigationButton = object->AddComponent<UINavigationButton>();
        pressed = object->AddComponent<engine::Button>();
        navigationButton->button = pressed;
        overlay = SceneObject::Create("Lock");
        overlay->GetTransform()->SetParent(object->GetTransform(), false);
        overlay->SetActive(false);
        navigationButton->lockedOverlay = overlay;
        driver.Step();
    }

    UINavigationButton* navigationButton = nullptr;
    engine::Button* pressed = nullptr;
    SceneObject* overlay = nullptr;
};

TEST_F(UINavigationButtonTest, ALockedButtonIsNotInteractableAtOnceAndShowsItsOverlayAtTheEndOfTheFrame) {
    navigationButton->SetButtonLockedOverlayActive(true);
    EXPECT_FALSE(pressed->Interactable());
    EXPECT_TRUE(navigationButton->IsLocked());
    EXPECT_FALSE(overlay->ActiveSelf()) << "not before the end of the frame";
    driver.Step();
    EXPECT_TRUE(overlay->ActiveSelf());

    navigationButton->SetButtonLockedOverlayActive(false);
    EXPECT_TRUE(pressed->Interactable());
    EXPECT_TRUE(overlay->ActiveSelf());
    driver.Step();
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(UINavigationButtonTest, TheLastRequestOfAFrameWins) {
    navigationButton->SetButtonLockedOverlayActive(true);
    navigationButton->SetButtonLockedOverlayActive(false);
    driver.Step();
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(pressed->Interactable());

    navigationButton->SetButtonLockedOverlayActive(false);
    navigationButton->SetButtonLockedOverlayActive(true);
    driver.Step();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FALSE(pressed->Interactable());
}

TEST_F(UINavigationButtonTest, AnInactiveOrDeactivatedButtonStillGetsItsOverlay) {
    // Inactive (the bar hidden): no routine can wait, so the overlay is set at once.
    navigationButton->GetSceneObject()->SetActive(false);
    navigationButton->SetButtonLockedOverlayActive(true);
    EXPECT_TRUE(overlay->ActiveSelf());
    navigationButton->GetSceneObject()->SetActive(true);
    driver.Step();

    // Deactivated while the request waits for the end of the frame.
    navigationButton->SetButtonLockedOverlayActive(false);
    navigationButton->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(overlay->ActiveSelf()) << "the request is not lost with the stopped routine";
    navigationButton->GetSceneObject()->SetActive(true);
    navigationButton->SetButtonLockedOverlayActive(true);
    driver.Step();
    EXPECT_TRUE(overlay->ActiveSelf()) << "a new request after that waits again";
}

TEST_F(UINavigationButtonTest, SelectionSwitchesTheHighlightAndButtonsWithoutPartsDoNotFail) {
    SceneObject* highlight = SceneObject::Create("Highlight");
    navigationButton->selectedHighlight = highlight;
    navigationButton->SetSelected(false);
    EXPECT_FALSE(highlight->ActiveSelf());
    navigationButton->SetSelected(true);
    EXPECT_TRUE(highlight->ActiveSelf());

    auto* bare = SceneObject::Create("Bare")->AddComponent<UINavigationButton>();
    driver.Step();
    bare->SetButtonLockedOverlayActive(true);
    bare->SetSelected(true);
    driver.Step();
    EXPECT_TRUE(bare->IsLocked());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
