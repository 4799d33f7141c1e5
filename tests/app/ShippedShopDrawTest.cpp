// The shipped shop drawn in a desktop window and worked with the mouse: the HUD's gold slot opens the
// shop window on the coin bundles, whose close button gives the view back; the navigation bar's Shop
// button shows the shop screen with its sections; the bar's buttons lead to their screens. Skips without
// a display (ctest runs it under xvfb-run).
#if QUARNIS_DESKTOP
#include "tests/app/NavigationBarButtons.h"
#include "tests/app/ShippedGameTest.h"

#include "menus/windows/ShopWindowController.h"

#include "runs/worlds/GameModeManager.h"

#include "view/hub/WindowExtensions.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/ui/CurrencyOverlaySlots.h"
#include "economy/ui/DynamicCurrencyOverlay.h"
#include "economy/ui/DynamicCurrencyOverlayItem.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/backends/desktop/WindowDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::desktop::RecordPlace;
using engine::desktop::RecordPlaces;
using engine::desktop::WindowDriver;

// Works the game through a real window: Click turns a scene object into mouse events for SDL's
// queue, Step lets the game take them, and Drawn reads back what the last frame rendered. What a
// test expects is thus judged by the picture, not by the state of a controller.
class ShippedShopDrawn : public ShippedGameTest {
protected:
    // GTEST_SKIP returns from SetUp, and gtest then leaves out the test's body, so the bodies use
    // the window without asking whether it was made.
    void SetUp() override {
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(options);
        // Pumping first brings the events the system already holds for the new window into SDL's
        // queue, where the flush can drop them. Flushing alone would leave them to arrive with the
        // first step, among the test's own clicks.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    bool StepWindowUntil(const std::string& screen, int frames) {
        // The screen is asked for before each step, so one already shown costs no frame, and once
        // more after the loop, so one that comes up in the very last frame still counts.
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) window->Step();
        return ScreenShown(screen);
    }
    // A left click of the mouse on the middle of the element, as the window gets it.
    void Click(const engine::Transform* target) {
        // A null target and a transform without a rectangle both end here, since the cast gives
        // null for either. A fatal assertion returns from Click alone: the calling test records
        // the failure and goes on with its next line.
        const auto* rect = dynamic_cast<const engine::RectTransform*>(target);
        ASSERT_NE(rect, nullptr);
        const engine::Canvas* canvas = engine::Canvas::NearestOf(rect->GetSceneObject());
        ASSERT_NE(canvas, nullptr);
        const engine::Camera* camera =
            canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
        const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, rect->Position());
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            // The point is in the engine's screen pixels while SDL wants the window's, so each
            // axis is scaled by window size over screen size.
            e.button.x = static_cast<int>(at.x * static_cast<float>(options.width) /
                                          static_cast<float>(engine::Screen::Width()));
            // The y axis is turned over as well, as SDL counts it downward from the top. With a
            // screen 1000 high and a window 500 high, a point at y 900 becomes (1000 - 900) * 500
            // / 1000 = 50.
            e.button.y =
                static_cast<int>((static_cast<float>(engine::Screen::Height()) - at.y) *
                                 static_cast<float>(options.height) / static_cast<float>(engine::Screen::Height()));
            ASSERT_EQ(SDL_PushEvent(&e), 1);
            // Press and release get a frame each, so the game sees the button go down before it
            // sees it come up.
            window->Step();
        }
    }
    // The drawn places whose object path holds the part, inside the window.
    static std::vector<RecordPlace> Drawn(const std::string& part) {
        // Reads the last rendered frame, so a change shows here only after another step. Places
        // are kept only when they lie wholly inside, with one pixel to spare at the right and
        // bottom: on a screen 1000 wide, one from 950 to 1001 counts and one from 950 to 1010 does
        // not. An empty result therefore means not drawn, or drawn partly or wholly outside.
        std::vector<RecordPlace> found;
        const auto height = static_cast<float>(engine::Screen::Height());
        const auto width = static_cast<float>(engine::Screen::Width());
        for (const RecordPlace& place : RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height()))
            if (place.path.find(part) != std::string::npos && place.rect.width > 0 && place.rect.height > 0 &&
                place.rect.x >= 0 && place.rect.y >= 0 && place.rect.x + place.rect.width <= width + 1 &&
                place.rect.y + place.rect.height <= height + 1)
                found.push_back(place);
        return found;
    }

    // Click scales by this width and height, so they have to stay the ones the window was opened
    // with.
    WindowDriver::Options options{.hidden = true, .paced = false};
    std::unique_ptr<WindowDriver> window;
};

TEST_F(ShippedShopDrawn, TheHudsGoldSlotOpensTheWindowOnTheCoinsAndShopShowsTheScreenByMouseInAWindow) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    window->Run(120);
    // The manager can be asked for only after the first boot has made it, so the tutorial is
    // marked as done there and the game is then rebooted with the mark in place.
    Service<GameModeManager>()->SetTutorialCompleted();
    window->Run(60);
    Game::RebootGame();
    window->Run(2);
    ASSERT_TRUE(StepWindowUntil("PlayScreen", 600));
    window->Run(60);
    EXPECT_TRUE(Drawn("ShopView/").empty()) << "the view's holder draws nothing";

    auto* bar = dynamic_cast<DynamicCurrencyOverlay*>(Service<WindowExtensions>()->currencyOverlay.Get());
    ASSERT_NE(bar, nullptr);
    const DynamicCurrencyOverlayItem* goldSlot = nullptr;
    // The slot is found by its currency record and not by its place in the bar, so the order of
    // the slots doesn't matter here.
    for (const DynamicCurrencyOverlayItem* slot : CurrencyOverlaySlots::ActiveItems(*bar))
        if (slot->CurrencyDefinition() == engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Gold"))
            goldSlot = slot;
    ASSERT_NE(goldSlot, nullptr);
    Click(goldSlot->GetTransform());
    window->Run(60);
    auto* shopWindow = engine::SceneObject::FindObjectOfType<ShopWindowController>();
    ASSERT_NE(shopWindow, nullptr) << "the gold slot opens the shop window";
    // The object path names the view's host, so the same section has one path in the window and
    // another on the screen. That is how the checks tell where the one view hangs.
    const std::string inWindow = "Shop(Clone)/Panel/Frame/Root/ShopView/Scroll/Viewport/Content/";
    EXPECT_FALSE(Drawn(inWindow + "Coins/Small/Content").empty()) << "scrolled to the coin bundles";
    EXPECT_FALSE(Drawn(inWindow + "Coins/Large/Price").empty());
    EXPECT_TRUE(Drawn(inWindow + "Offers/").empty()) << "the top scrolled away";

    Click(shopWindow->GetTransform()->Find("Panel")->Find("Close"));
    window->Run(60);
    // The first check covers the window itself, the second the view under whatever host it has,
    // since "ShopView/" is part of its path everywhere.
    EXPECT_TRUE(Drawn("Shop(Clone)/").empty());
    EXPECT_TRUE(Drawn("ShopView/").empty()) << "given back to its holder, which draws nothing";

    UINavigationButton* shop = BarButtonTo("ShopScreen");
    ASSERT_NE(shop, nullptr);
    Click(shop->GetTransform());
    ASSERT_TRUE(StepWindowUntil("ShopScreen", 300));
    window->Run(30);
    const std::string onScreen = "ShopCanvas/Frame/Root/ShopView/Scroll/Viewport/Content/";
    // The screen takes the one view as the window left it: on the coin bundles (the screen scrolls only
    // for a shortfall).
    EXPECT_FALSE(Drawn(onScreen + "Coins/Small/Content").empty());
    EXPECT_TRUE(Drawn(onScreen + "Offers/").empty()) << "the top is still scrolled away";
    // Nothing is drawn under the window's path any more, so the sections seen above come from the
    // screen alone.
    EXPECT_TRUE(Drawn(inWindow).empty());
}

// The navigation bar drawn over the menu screens: the mouse on an open button shows its screen, on a
// locked one changes nothing.
using ShippedNavigationDrawn = ShippedShopDrawn;

// The alias keeps the fixture and gives the test a suite name of its own in gtest's report.
TEST_F(ShippedNavigationDrawn, TheMouseOnEachOpenBarButtonShowsItsScreenAndOnALockedOneNothingInAWindow) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    window->Run(120);
    Service<GameModeManager>()->SetTutorialCompleted();
    window->Run(60);
    Game::RebootGame();
    window->Run(2);
    ASSERT_TRUE(StepWindowUntil("PlayScreen", 600));
    window->Run(60);
    for (const char* button : {"Play", "Equipment", "Shop", "Talents", "Events"})
        EXPECT_FALSE(Drawn("Navigation/Bar/" + std::string(button) + "/Label").empty()) << button;

    // The order matters at both ends. The play screen is already up, so starting with it would
    // pass without any click working, and ending with it gives the locked buttons below the screen
    // they must leave in place.
    for (const char* screen : {"ShopScreen", "EquipmentScreen", "PlayScreen"}) {
        SCOPED_TRACE(screen);
        UINavigationButton* button = BarButtonTo(screen);
        ASSERT_NE(button, nullptr);
        Click(button->GetTransform());
        ASSERT_TRUE(StepWindowUntil(screen, 300));
        window->Run(60);
        EXPECT_FALSE(Drawn("Navigation/Bar/").empty()) << "the bar is drawn over every menu screen";
    }
    for (const char* locked : {"Talents", "Events"}) {
        SCOPED_TRACE(locked);
        UINavigationButton* button = BarButtonTo(std::string(locked) + "Screen");
        ASSERT_NE(button, nullptr);
        Click(button->GetTransform());
        // There is no change to wait for here, so a fixed 60 frames give a wrongly opened screen
        // the time to come up before the check.
        window->Run(60);
        EXPECT_TRUE(ScreenShown("PlayScreen")) << "a new player's " << locked << " are locked";
        EXPECT_FALSE(Drawn("Navigation/Bar/" + std::string(locked) + "/Lock/Overlay").empty());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
#endif
