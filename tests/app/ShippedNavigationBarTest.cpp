// The shipped navigation bar, as a player past the tutorial meets it: on the play screen, its five
// buttons with Play highlighted and Talents and Events locked; each tap of an open button changes to its
// screen and moves the highlight there, the button of the screen shown changes nothing, and a locked
// button takes no tap.
#include "tests/app/NavigationBarButtons.h"
#include "tests/app/ShippedGameTest.h"

#include "menus/navigation/UINavigationButton.h"
#include "menus/navigation/UINavigationController.h"

#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/states/ToggleState.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedNavigationBar = ShippedGameTest;

const std::vector<std::string> kScreens{"PlayScreen", "EquipmentScreen", "ShopScreen", "TalentsScreen", "EventsScreen"};

// The screens whose buttons are highlighted, in the bar's order.
std::vector<std::string> Highlighted() {
    std::vector<std::string> shown;
    for (const std::string& screen : kScreens)
        if (const UINavigationButton* button = BarButtonTo(screen);
            button != nullptr && button->activeToggle.Get() != nullptr && button->activeToggle.Get()->State())
            shown.push_back(screen);
    return shown;
}

TEST_F(ShippedNavigationBar, EachOpenButtonLeadsToItsScreenAndCarriesTheHighlightThere) {
    ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
    driver.Run(60);

    auto* bar = engine::SceneObject::FindObjectOfType<UINavigationController>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Service<WindowExtensions>()->navigation.Get(), bar) << "the hub's bar";
    ASSERT_EQ(bar->buttonRecords.size(), kScreens.size());
    for (const std::string& screen : kScreens) ASSERT_NE(BarButtonTo(screen), nullptr) << screen;
    EXPECT_TRUE(bar->GetSceneObject()->ActiveInHierarchy()) << "shown on the play screen";
    EXPECT_EQ(Highlighted(), std::vector<std::string>{"PlayScreen"});
    EXPECT_TRUE(BarButtonTo("TalentsScreen")->IsLocked());
    EXPECT_TRUE(BarButtonTo("EventsScreen")->IsLocked());

    EXPECT_FALSE(BarButtonTo("TalentsScreen")->button->IsInteractable()) << "a locked button takes no tap";
    EXPECT_FALSE(BarButtonTo("EventsScreen")->button->IsInteractable());

    for (const char* screen : {"ShopScreen", "EquipmentScreen", "PlayScreen"}) {
        SCOPED_TRACE(screen);
        UINavigationButton* button = BarButtonTo(screen);
        ASSERT_FALSE(button->IsLocked());
        button->button->OnClick().Invoke();
        ASSERT_TRUE(StepUntil(screen, 300));
        driver.Run(60);
        EXPECT_EQ(Highlighted(), std::vector<std::string>{screen});
        EXPECT_TRUE(bar->GetSceneObject()->ActiveInHierarchy()) << "shown on every menu screen";

        // The shown screen's button changes nothing.
        button->button->OnClick().Invoke();
        EXPECT_FALSE(Service<ScreenManager>()->IsChanging());
        driver.Run(5);
        EXPECT_TRUE(ScreenShown(screen));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
