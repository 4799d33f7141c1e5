#include "menus/navigation/UINavigationController.h"
#include "view/hub/WindowExtensions.h"

#include "tests/view/hub/HubLoading.h"
#include "tests/view/screens/ScreenTest.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <map>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class UINavigationControllerTest : public ScreenTest {
protected:
    UINavigationControllerTest() {
        bar = SceneObject::Create("Navigation")->AddComponent<UINavigationController>();
        for (const ScreenID screen :
             {ScreenID::PlayScreen, ScreenID::EquipScreen, ScreenID::TalentsScreen, ScreenID::EventsScreen}) {
            SceneObject* object = SceneObject::Create("Button");
            object->GetTransform()->SetParent(bar->GetTransform(), false);
            UINavigationButton* button = object->AddComponent<UINavigationButton>();
            button->screen = screen;
            button->button = object->AddComponent<engine::Button>();
            button->lockedOverlay = Child(object, "Lock");
            button->selectedHighlight = Child(object, "Selected");
            bar->buttons.emplace_back(button);
            buttons[screen] = button;
        }
    }

    static SceneObject* Child(SceneObject* parent, const char* name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        child->SetActive(false);
        return child;
    }
    static bool Highlighted(const UINavigationButton* button) { return button->selectedHighlight->ActiveSelf(); }

    UINavigationController* bar = nullptr;
    std::map<ScreenID, UINavigationButton*> buttons;
};

TEST_F(UINavigationControllerTest, TheRecordForAScreenIsItsButtonOrNone) {
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::EventsScreen), buttons[ScreenID::EventsScreen]);
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::PlayScreen), buttons[ScreenID::PlayScreen]);
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::ShopScreen), nullptr) << "a screen without a button";
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::Unknown), nullptr);
    engine::Object::DestroyImmediate(buttons[ScreenID::EventsScreen]->GetSceneObject());
    EXPECT_EQ(bar->GetRecordForScreen(ScreenID::EventsScreen), nullptr) << "a destroyed button is skipped";
}

TEST_F(UINavigationControllerTest, TheSelectionHighlightsOnlyTheCurrentScreensButton) {
    Screen(std::string(ScreenIDs::EQUIP_SCREEN));
    Screen("Elsewhere");
    bar->UpdateSelection();
    for (const auto& [screen, button] : buttons) EXPECT_FALSE(Highlighted(button)) << "no screen service yet";

    Start();
    ASSERT_TRUE(Change(std::string(ScreenIDs::EQUIP_SCREEN)));
    bar->UpdateSelection();
    for (const auto& [screen, button] : buttons)
        EXPECT_EQ(Highlighted(button), screen == ScreenID::EquipScreen) << static_cast<int>(screen);

    ASSERT_TRUE(Change("Elsewhere"));
    bar->UpdateSelection();
    for (const auto& [screen, button] : buttons)
        EXPECT_FALSE(Highlighted(button)) << "not one of the game's screens: " << static_cast<int>(screen);
}

TEST_F(UINavigationControllerTest, TheHubLocksTheEventsAndTalentsButtonsOfTheBar) {
    struct Flag : IGameEventsService {
        bool SystemUnlocked() override { return false; }
    } events;
    RegisterService<IGameEventsService>(&events);
    auto* hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    hub->navigation = bar;
    LoadHub(*hub, driver);
    ASSERT_EQ(Service<WindowExtensions>(), hub);

    const UINavigationButton* eventsButton = buttons[ScreenID::EventsScreen];
    EXPECT_TRUE(eventsButton->IsLocked());
    EXPECT_TRUE(eventsButton->lockedOverlay->ActiveSelf());
    EXPECT_FALSE(eventsButton->button->Interactable());
    EXPECT_FALSE(buttons[ScreenID::TalentsScreen]->IsLocked()) << "no talent service: left as it is";
    EXPECT_FALSE(bar->GetSceneObject()->ActiveSelf()) << "the loading hid the bar";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
