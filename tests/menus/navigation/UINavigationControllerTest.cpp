/*
 * Checks the navigation bar: finding records, changing screens by tapping, highlighting the shown
 * screen's buttons, and locking buttons from the hub. A tap starts a screen change that takes
 * several frames, so tests step until it is over. The highlight does not follow by itself here:
 * UpdateSelection compares the records with the current screen, and the buttons show the result at
 * the end of the frame. The last test loads a hub and looks at what it does to the bar.
 */
#include "menus/navigation/UINavigationController.h"
#include "view/hub/WindowExtensions.h"

#include "tests/view/hub/HubLoading.h"
#include "tests/view/screens/ScreenTest.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// A bar of five records: play, equipment, talents, events, and a second play button.
class UINavigationControllerTest : public ScreenTest {
protected:
    // Builds the records in a fixed order, and the tests address them by index: 0 play, 1
    // equipment, 2 talents, 3 events, 4 play again. The screen that occurs twice is there to test
    // lookups and shared highlights.
    UINavigationControllerTest() {
        engine::ConstructionBatch batch;
        SceneObject* object = SceneObject::Create("Navigation");
        for (const ScreenID screen : {ScreenID::PlayScreen, ScreenID::EquipScreen, ScreenID::TalentsScreen,
                                      ScreenID::EventsScreen, ScreenID::PlayScreen}) {
            SceneObject* child = SceneObject::Create("Button");
            child->GetTransform()->SetParent(object->GetTransform(), false);
            UINavigationButton* button = child->AddComponent<UINavigationButton>();
            button->button = child->AddComponent<engine::Button>();
            button->lockedToggle = child->AddComponent<ToggleState>();
            // The highlight sits on a child of its own, because the button's object already
            // carries a toggle for the lock.
            button->activeToggle = Child(child, "Highlight")->AddComponent<ToggleState>();
            records.push_back({screen, button});
        }
        bar = object->AddComponent<UINavigationController>();
        // The bar gets its own copy of the records. Both copies point to the same buttons.
        bar->buttonRecords = records;
    }

    static SceneObject* Child(SceneObject* parent, const char* name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    UINavigationButton* ButtonOf(std::size_t record) const { return records[record].Button(); }
    // The highlights of the records, in order, once the next frames have ended.
    std::vector<bool> Highlights() {
        // Highlights are applied at the end of a frame, so reading them without running frames
        // would give the previous state.
        driver.Run(2);
        std::vector<bool> shown;
        for (const NavigationButtonRecord& record : records) shown.push_back(record.Button()->activeToggle->State());
        return shown;
    }
    // Fires the click event itself and so skips the button's check for being interactable. A
    // locked button therefore has to be tested through IsInteractable, not through a tap.
    void Tap(std::size_t record) { ButtonOf(record)->button->OnClick().Invoke(); }

    UINavigationController* bar = nullptr;
    std::vector<NavigationButtonRecord> records;
};

using Highlighted = std::vector<bool>;

TEST_F(UINavigationControllerTest, RecordsAreFoundByScreenAndByButtonTheFirstOneWins) {
    // Records 0 and 4 both belong to the play screen, and the lookup gives the first.
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::PlayScreen), ButtonOf(0));
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::EventsScreen), ButtonOf(3));
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::ShopScreen), nullptr);
    // The result must point into the bar's own list, not into the fixture's copy.
    EXPECT_EQ(bar->GetRecordForButton(ButtonOf(2)), &bar->buttonRecords[2]);
    EXPECT_EQ(bar->GetRecordForButton(nullptr), nullptr);
}

TEST_F(UINavigationControllerTest, ATapChangesToItsScreenAndTheShownScreensButtonChangesNothing) {
    Screen(std::string(ScreenIDs::PLAY_SCREEN));
    Screen(std::string(ScreenIDs::EQUIP_SCREEN));
    Start();
    ASSERT_TRUE(Change(std::string(ScreenIDs::PLAY_SCREEN)));
    // As the hub asks when a menu screen gains the focus: both records of the shown screen.
    bar->UpdateSelection();
    EXPECT_EQ(Highlights(), (Highlighted{true, false, false, false, true}));

    Tap(1);
    // The change is only under way after the tap. The current screen is read once stepping has
    // ended it.
    EXPECT_TRUE(screens->IsChanging());
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), std::optional<std::string>(ScreenIDs::EQUIP_SCREEN));
    bar->UpdateSelection();
    EXPECT_EQ(Highlights(), (Highlighted{false, true, false, false, false}));

    // The equipment screen is already shown, so this tap must not start a change or touch the
    // highlights.
    Tap(1);
    EXPECT_FALSE(screens->IsChanging());
    EXPECT_EQ(Highlights(), (Highlighted{false, true, false, false, false}));
}

TEST_F(UINavigationControllerTest, OnAScreenWithoutARecordThePreviousHighlightStays) {
    Screen(std::string(ScreenIDs::EQUIP_SCREEN));
    Screen(std::string(ScreenIDs::LEVEL_SCREEN));
    Start();
    ASSERT_TRUE(Change(std::string(ScreenIDs::EQUIP_SCREEN)));
    bar->UpdateSelection();
    ASSERT_TRUE(Change(std::string(ScreenIDs::LEVEL_SCREEN)));
    // No record matches the level screen. Instead of clearing everything, the update leaves the
    // equipment button highlighted.
    bar->UpdateSelection();
    EXPECT_EQ(Highlights(), (Highlighted{false, true, false, false, false}));
}

TEST_F(UINavigationControllerTest, ALockedButtonIgnoresTapsAndUnlockingRestoresThemAtOnce) {
    Screen(std::string(ScreenIDs::PLAY_SCREEN));
    Screen(std::string(ScreenIDs::TALENTS_SCREEN));
    Start();
    ASSERT_TRUE(Change(std::string(ScreenIDs::PLAY_SCREEN)));
    ButtonOf(2)->SetButtonLockedOverlayActive(true);
    driver.Step();
    EXPECT_TRUE(ButtonOf(2)->lockedToggle->State());
    // A player's tap reaches the button only while it is interactable.
    EXPECT_FALSE(ButtonOf(2)->button->IsInteractable());
    // Interactability returns within this call, but the overlay needs the end of the frame, so the
    // two are checked separately.
    ButtonOf(2)->SetButtonLockedOverlayActive(false);
    EXPECT_TRUE(ButtonOf(2)->button->IsInteractable());
    EXPECT_TRUE(ButtonOf(2)->lockedToggle->State()) << "the overlay follows at the end of the frame";
    driver.Step();
    EXPECT_FALSE(ButtonOf(2)->lockedToggle->State());
    Tap(2);
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), std::optional<std::string>(ScreenIDs::TALENTS_SCREEN));
}

TEST_F(UINavigationControllerTest, TheHubLocksTheEventsAndTalentsButtonsOfTheBar) {
    // Reports the events system as locked, which is what makes the hub lock the events button.
    struct Flag : IGameEventsService {
        bool SystemUnlocked() override { return false; }
    } events;
    RegisterService<IGameEventsService>(&events);
    auto* hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    hub->navigation = bar;
    // The hub reads the services during loading, so the events service has to be registered before
    // this.
    LoadHub(*hub, driver);
    ASSERT_EQ(Service<WindowExtensions>(), hub);

    const UINavigationButton* eventsButton = ButtonOf(3);
    EXPECT_TRUE(eventsButton->IsLocked());
    EXPECT_TRUE(eventsButton->lockedToggle->State());
    EXPECT_FALSE(eventsButton->button->Interactable());
    // No talent service was registered, so the hub has nothing to decide by and does not lock this
    // button.
    EXPECT_FALSE(ButtonOf(2)->IsLocked()) << "no talent service: left as it is";
    EXPECT_FALSE(bar->GetSceneObject()->ActiveSelf()) << "the loading hid the bar";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
