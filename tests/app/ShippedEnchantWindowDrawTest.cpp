// The shipped enchant window drawn in a desktop window: opened from the first weapon's item window with
// tokens granted, its item, bar, stars and token cell are where the frame's record put them. Skips
// without a display (ctest runs it under xvfb-run).
#if QUARNIS_DESKTOP
#include "tests/app/ShippedGameTest.h"

#include "equipment/windows/EquipEnchantWindowController.h"
#include "equipment/windows/ItemEquipWindowController.h"

#include "equipment/screen/EquipmentDisplayController.h"

#include "equipment/inventory/InventoryManager.h"

#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/backends/desktop/WindowDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRecord.h"
#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::desktop::RecordPlace;
using engine::desktop::RecordPlaces;
using engine::desktop::WindowDriver;

// Takes the path a player would, from the equipment screen over the item window to the enchant
// window, and then asks the last frame's render record what was drawn. SetUp opens a hidden
// window, and this window's driver steps the frames throughout the test. Drawn picks the recorded
// places by object path, so an element that exists but leaves no area on the screen counts as
// absent. A frame has to run after a change before Drawn can see it.
class ShippedEnchantWindow : public ShippedGameTest {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp and the test body is not run, so the window that was never
        // created is not used.
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(WindowDriver::Options{.hidden = true, .paced = false});
    }
    bool StepWindowUntil(const std::string& screen, int frames) {
        // The screen is tested before each step, so nothing runs if it is already shown; the
        // return tests once more to count the last frame.
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) window->Step();
        return ScreenShown(screen);
    }
    static void Hold(const std::string& currency, int amount) {
        Service<ICurrencyManager>()->SetCurrency<int>(
            engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/" + currency), amount,
            DirtyFlag::OnEndOfFrame);
    }
    // The drawn places whose object path holds the part.
    static std::vector<RecordPlace> Drawn(const std::string& prefix) {
        std::vector<RecordPlace> found;
        // The path may match anywhere, so a part ending in a slash, such as "Panel/Grid/", finds
        // whatever is drawn beneath that object. Places with no width or height are dropped.
        for (const RecordPlace& place : RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height()))
            if (place.path.find(prefix) != std::string::npos && place.rect.width > 0 && place.rect.height > 0)
                found.push_back(place);
        return found;
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(ShippedEnchantWindow, OpensFromTheWeaponsItemWindowAndDrawsItsItemBarStarsAndTokensInAWindow) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    window->Run(120);
    Service<GameModeManager>()->SetTutorialCompleted();
    window->Run(60);
    Game::RebootGame();
    // The frames separate the reboot from the wait, as PlayScreen may still be up from before it.
    window->Run(2);
    ASSERT_TRUE(StepWindowUntil("PlayScreen", 600));
    window->Run(10);
    InventoryManager* inventory = Service<InventoryManager>();
    const auto items = inventory->GetItems(true, nullptr);
    // The inventory has to hold a single item here, which is then put in the weapon slot so that
    // the equipment screen has a display for it.
    ASSERT_EQ(items.size(), 1u);
    inventory->SetItemEquipped(ItemSlotType::Weapon, items[0]);
    // Four tokens, one for each of the four taps below.
    Hold("TokenLow", 4);
    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("EquipmentScreen"));
    ASSERT_TRUE(StepWindowUntil("EquipmentScreen", 300));
    window->Run(5);

    EquipItemDisplay* slot = nullptr;
    // Fills in slot on success, so the assert guards the use of its button.
    ASSERT_TRUE(
        engine::SceneObject::FindObjectOfType<EquipmentDisplayController>()->TryGetEquipItemDisplay(*items[0], slot));
    slot->button.Get()->OnClick().Invoke();
    window->Run(30);
    auto* itemWindow = engine::SceneObject::FindObjectOfType<ItemEquipWindowController>();
    ASSERT_NE(itemWindow, nullptr);
    itemWindow->enchantButton.Get()->OnClick().Invoke();
    window->Run(30);
    auto* enchant = engine::SceneObject::FindObjectOfType<EquipEnchantWindowController>();
    ASSERT_NE(enchant, nullptr);
    ASSERT_EQ(enchant->TokenDisplays().size(), 1u);
    // Each tap adds one token, which brings the progress to 4/10.
    for (int i = 0; i < 4; ++i) enchant->TokenDisplays()[0]->button.Get()->OnClick().Invoke();
    // Lets the bar take its new value and renders the frame whose record is read below.
    window->Run(60);

    EXPECT_FALSE(Drawn("EquipEnchant(Clone)/Panel/Item/Icon").empty()) << "the weapon";
    // A fill of zero width would have been dropped by Drawn, so finding it shows that the bar is
    // partly full.
    EXPECT_FALSE(Drawn("EquipEnchant(Clone)/Panel/Bar/Fill").empty()) << "4 of 10 tokens fill part of the bar";
    EXPECT_FALSE(Drawn("EquipEnchant(Clone)/Panel/Bar/Progress").empty());
    EXPECT_FALSE(Drawn("EquipEnchant(Clone)/Panel/TargetStars/Star0").empty());
    EXPECT_FALSE(Drawn("EquipEnchant(Clone)/Panel/Grid/").empty()) << "the token cell";
    EXPECT_EQ(enchant->progressText.Get()->GetText(), "4/10");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
#endif
