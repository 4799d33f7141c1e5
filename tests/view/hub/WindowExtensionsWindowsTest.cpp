// The UI hub with a window service: the shop opened from the overlay, taking the main windows down,
// the currencies handed to the overlay, and the game window base's sounds.

#include "view/game/QuarnisBaseScreenController.h"
#include "view/game/WindowControllerExtended.h"
#include "view/hub/WindowExtensions.h"

#include "tests/view/hub/FakeCurrencyOverlay.h"
#include "tests/view/hub/HubLoading.h"
#include "tests/view/windows/WindowTest.h"

#include "core/services/Services.h"

#include "tests/economy/records/TestCurrencyDefinition.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using TestOverlay = FakeCurrencyOverlay;

// An overlay of another kind than the dynamic one the hub casts to, used to make that cast fail.
class PlainOverlay : public ACurrencyOverlay {
public:
    void SetWindowCurrencies(const Currencies*) override {}
    void WillRequireCurrencies(const Currencies*) override {}
    void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>&) override {}
};

class WindowExtensionsWindowsTest : public WindowTest {
protected:
    // The window service is started first, then the hub is given its overlay and shop window but
    // not loaded; a test that needs the hub as a service calls LoadHub. The shop uses the "Stored"
    // definition, which some tests also open directly as an ordinary window.
    WindowExtensionsWindowsTest() {
        Start();
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        overlay = engine::SceneObject::Create("Overlay")->AddComponent<TestOverlay>();
        hub->currencyOverlay = overlay;
        hub->shopWindowDefinition = Def("Stored");
    }

    void LoadHub() {
        test::LoadHub(*hub, driver);
        ASSERT_EQ(Service<WindowExtensions>(), hub);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }
    // Gives the sound groups played so far in the test, oldest first. Reading does not clear the
    // record, so later expectations repeat the earlier sounds. The volume check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) {
            EXPECT_EQ(sound.volume, 1.0f) << sound.group;
            names.push_back(sound.group);
        }
        return names;
    }

    WindowExtensions* hub = nullptr;
    TestOverlay* overlay = nullptr;
    // One instance is shared by the checks, since lists of shared pointers compare by identity and
    // not by content.
    std::shared_ptr<ABaseCurrencyDefinition> gems = engine::Asset::CreateInstance<TestCurrencyDefinition>();
};

TEST_F(WindowExtensionsWindowsTest, TheShopOpensOnceUntilItHasClosed) {
    LoadHub();
    hub->ShowShop(gems);
    // Asked again with no frame between, while the first shop is still on its way to being opened;
    // the second request must not add another window.
    hub->ShowShop(gems);
    Steps(5);
    ASSERT_EQ(service->OpenedWindows().size(), 1u);
    const WindowDetail::Ptr shop = service->OpenedWindows()[0];
    EXPECT_EQ(shop->WindowDefinition(), hub->shopWindowDefinition);

    service->CloseWindowImmediately(shop);
    // The hub has to notice the closing before it allows the shop again.
    Steps(2);
    EXPECT_TRUE(service->OpenedWindows().empty());
    hub->ShowShop(gems);
    Steps(5);
    EXPECT_EQ(service->OpenedWindows().size(), 1u) << "a closed shop opens again";
}

TEST_F(WindowExtensionsWindowsTest, ClearingTheMainUiKeepsOnlyThePreloadedWindows) {
    LoadHub();
    const WindowDetail::Ptr preloaded = Open("Preloaded");
    Open("Stored");
    Open("Extended");
    Steps(5);
    ASSERT_EQ(service->OpenedWindows().size(), 3u);
    hub->ClearMainUI();
    // Checked without stepping a frame: the windows are gone by the time ClearMainUI returns.
    ASSERT_EQ(service->OpenedWindows().size(), 1u);
    EXPECT_EQ(service->OpenedWindows()[0], preloaded);
}

// The overlay tells two states apart: no value, when a null list was handed over, and an empty
// list, when a window that names no currencies was. The first is expected after the loading, the
// second once the window is open.
TEST_F(WindowExtensionsWindowsTest, AnOpenedFocusedGameWindowHandsItsCurrenciesToTheOverlay) {
    LoadHub();
    EXPECT_FALSE(overlay->WindowCurrencies().has_value()) << "the loading clears them";
    const WindowDetail::Ptr record = Open("Extended");
    Steps(5);
    ASSERT_EQ(record->State(), WindowState::Opened);
    ASSERT_TRUE(overlay->WindowCurrencies().has_value());
    EXPECT_TRUE(overlay->WindowCurrencies()->empty()) << "its own (empty) list";

    auto* window = Controller<WindowControllerExtended>(record);
    ASSERT_NE(window, nullptr);
    // Changing the list of an open window hands nothing over by itself. The new list reaches the
    // overlay when the window regains the focus, so another window is opened above it and closed
    // again.
    window->CurrenciesInOverlay = {gems};
    const WindowDetail::Ptr above = Open("Stored");
    Steps(5);
    // Still the empty list from the first opening, so gems has not slipped through while the
    // window was covered.
    EXPECT_TRUE(overlay->WindowCurrencies()->empty()) << "a window without the focus hands nothing over";
    service->CloseWindowImmediately(above);
    Steps(2);
    ASSERT_TRUE(record->HasFocus());
    EXPECT_EQ(*overlay->WindowCurrencies(), ACurrencyOverlay::Currencies{gems}) << "the focus came back";
}

TEST_F(WindowExtensionsWindowsTest, AFocusedGameScreenHandsItsCurrenciesToTheOverlay) {
    LoadHub();
    // The screen is made directly, without a screen service, so the focus changes are the ones the
    // test makes.
    auto* screen = engine::SceneObject::Create("PlayScreen")->AddComponent<QuarnisBaseScreenController>();
    // The same currency twice: the list is handed on as given, duplicates included, hence the size
    // of 2 below.
    screen->OverlayCurrencies = {gems, gems};
    screen->SetFocus(false);
    EXPECT_FALSE(overlay->WindowCurrencies().has_value());
    screen->SetFocus(true);
    ASSERT_TRUE(overlay->WindowCurrencies().has_value());
    EXPECT_EQ(overlay->WindowCurrencies()->size(), 2u);
    // Resets the overlay to no value, so that a handover on losing the focus could be seen.
    hub->SetRequiredCurrencies(nullptr);
    screen->SetFocus(false);
    EXPECT_FALSE(overlay->WindowCurrencies().has_value()) << "losing the focus hands nothing over";
}

// A bar placed after the screen took the focus gets the currencies the screen asked for, and no bar
// at all is handled.
TEST_F(WindowExtensionsWindowsTest, ABarMadeTheHubsLaterGetsTheCurrenciesLastAskedFor) {
    LoadHub();
    hub->SetRequiredCurrencies(nullptr);
    // The request is a pointer, so the list is a named local that lives until the later overlay
    // has received it.
    const ACurrencyOverlay::Currencies asked{gems};
    hub->SetRequiredCurrencies(&asked);
    auto* later = engine::SceneObject::Create("Later")->AddComponent<TestOverlay>();
    // No new request is made after this call: the hub passes on the last one by itself.
    hub->UseCurrencyOverlay(later);
    ASSERT_TRUE(later->WindowCurrencies().has_value());
    EXPECT_EQ(later->WindowCurrencies()->size(), 1u);
    hub->UseCurrencyOverlay(nullptr);
    EXPECT_EQ(hub->currencyOverlay.Get(), nullptr);
}

// "Extended" has an opening sound and no closing one, the other window the reverse. The record
// grows over the test, so an unchanged list after a step means that step played nothing.
TEST_F(WindowExtensionsWindowsTest, GameWindowsPlayTheirOpeningAndClosingSoundsOnceAndEmptyOnesNothing) {
    const WindowDetail::Ptr opening = Open("Extended");
    Steps(5);
    service->CloseWindow(opening, {});
    Steps(5);
    EXPECT_EQ(Played(), std::vector<std::string>{"WindowOpen"});

    const WindowDetail::Ptr closing = Open("ExtendedWithClosingSound");
    Steps(5);
    EXPECT_EQ(Played(), std::vector<std::string>{"WindowOpen"});
    service->CloseWindow(closing, {});
    Steps(5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"WindowOpen", "WindowClose"}));
}

TEST_F(WindowExtensionsWindowsTest, TheFlyInStateComesFromTheDynamicOverlayAndAnotherKindStopsTheLoading) {
    LoadHub();
    EXPECT_FALSE(hub->IsCurrencyAnimating());
    overlay->AnimateAdded(true);
    EXPECT_TRUE(hub->IsCurrencyAnimating());
    hub->currencyOverlay = nullptr;
    EXPECT_FALSE(hub->IsCurrencyAnimating()) << "false without an overlay";

    auto* other = engine::SceneObject::Create("Other")->AddComponent<WindowExtensions>();
    other->currencyOverlay = engine::SceneObject::Create("Plain")->AddComponent<PlainOverlay>();
    // Called directly, the failed cast reaches the caller as an exception; in the loading routine
    // below it ends up in the log instead.
    EXPECT_THROW(other->IsCurrencyAnimating(), engine::InvalidCastException);
    // The capture must exist before the routine starts, because the failure is reported in the
    // routine's first part, before a frame is stepped.
    engine::LogCapture log;
    other->StartRoutine(other->LoadingRoutine());
    EXPECT_TRUE(log.Contains("DynamicCurrencyOverlay")) << "the loading reports the cast";
    EXPECT_EQ(Service<WindowExtensions>(), hub) << "the refused hub does not register";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
