#pragma once
// The shipped game's tests of the meta game's windows: the wallet by currency name, the windows shown,
// taps on shown buttons, a log without errors, and the claim window tapped through to its summary and closed.

#include "tests/app/ShippedGameTest.h"

#include "menus/windows/ShopViewController.h"
#include "meta/chests/ClaimWindowController.h"

#include "view/states/AMultiStateBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/CurrencyDisplay.h"
#include "services/purchasing/IPurchasingManager.h"
#include "view/hub/WindowExtensions.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {

class ShippedMetaTest : public ShippedGameTest {
protected:
    static std::shared_ptr<ABaseCurrencyDefinition> Currency(const std::string& name) {
        return engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/" + name);
    }
    static int Held(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        return Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(currency)->Value();
    }
    static int Held(const std::string& name) { return Held(Currency(name)); }
    static void Hold(const std::string& name, int amount) {
        Service<ICurrencyManager>()->SetCurrency<int>(Currency(name), amount, DirtyFlag::OnEndOfFrame);
    }
    // The int amount the display shows; -1 for none.
    static int Amount(const CurrencyDisplay* display) {
        const auto amount = display ? std::dynamic_pointer_cast<CurrencyAmountInt>(display->CurrentAmount()) : nullptr;
        return amount ? amount->Value() : -1;
    }
    // The first component of that type whose object is shown.
    template <class T>
    static T* Shown() {
        for (T* found : engine::SceneObject::FindObjectsOfType<T>(false))
            if (found->GetSceneObject()->ActiveInHierarchy()) return found;
        return nullptr;
    }
    // A tap on a button the player sees.
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetSceneObject()->ActiveInHierarchy()) << button->GetSceneObject()->Name();
        button->OnClick().Invoke();
    }
    static void ExpectNoErrors(const engine::LogCapture& log) {
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_FALSE(entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                << entry.message;
    }
    // A returning player under the store's script opens the shop on its gems once the store has connected;
    // the shop page's section of that name, or none.
    engine::Transform* ShopSectionOnceTheStoreConnects(const platform::sdk::store::StoreScript& script,
                                                       const std::string& name) {
        platform::sdk::store::Store::SetScript(script);
        if (!ReachPlayScreenPastTheTutorial()) return nullptr;
        for (int frame = 0; frame < 300 && !Service<IPurchasingManager>()->Initialized(); ++frame) driver.Step();
        if (!Service<IPurchasingManager>()->Initialized()) return nullptr;
        Service<WindowExtensions>()->ShowShop(Currency("Diamond"));
        driver.Run(60);
        auto* view = dynamic_cast<ShopViewController*>(Service<WindowExtensions>()->ShopViewController());
        if (view == nullptr) return nullptr;
        return view->GetTransform()->Find("Scroll")->Find("Viewport")->Find("Content")->Find(name);
    }
    // Taps the claim window through to its summary and waits for the reveal.
    void TapToSummary(ClaimWindowController* claim) {
        for (int tap = 0; tap < 20 && claim->windowState.Get()->CurrentState() != "Summary"; ++tap) {
            claim->continueButton.Get()->OnClick().Invoke();
            driver.Run(5);
        }
        ASSERT_EQ(claim->windowState.Get()->CurrentState(), "Summary");
        driver.Run(180);
        ASSERT_EQ(claim->tapTextState.Get()->CurrentState(), "CloseWindow");
    }
    // The summary's Collect closes the window.
    void Collect(ClaimWindowController* claim) {
        engine::Transform* collect = claim->GetTransform()->Find("Panel")->Find("Tap")->Find("Close");
        ASSERT_NO_FATAL_FAILURE(Click(collect->GetSceneObject()->GetComponent<engine::Button>()));
        driver.Run(60);
    }
};

} // namespace quarnis::test
