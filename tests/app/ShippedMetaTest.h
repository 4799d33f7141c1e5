#pragma once
// The shipped game's tests of the meta game's windows: the wallet by currency name, the windows shown,
// taps on shown buttons, a log without errors, and the claim window tapped through to its summary and closed.

#include "tests/app/ShippedGameTest.h"

#include "meta/chests/ClaimWindowController.h"

#include "view/states/AMultiStateBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/CurrencyDisplay.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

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
