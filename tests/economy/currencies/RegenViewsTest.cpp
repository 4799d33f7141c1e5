/*
 * Tests two views of a regenerating currency: an amount display that adds the maximum, and a
 * countdown to the next regeneration. The views hang under one root, whose show and hide calls
 * switch them on and off, and they read pockets from a wallet that the fixture owns. The countdown
 * finds its currency through a controller, so tests can swap the currency while the view is shown.
 */
#include "economy/currencies/CurrencyDisplayRegen.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/CurrencyRegenTimeDisplay.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"

#include "economy/ui/CurrencyController.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/ICurrencyManager.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/economy/currencies/RegenWorld.h"
#include "tests/economy/ui/CurrencyUiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class RegenViews : public RegenWorld {
protected:
    RegenViews() {
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        RegisterService<ICurrencyManager>(std::make_shared<WalletOnlyCurrencies>(&wallet));
    }
    // This body runs before the members are destroyed, so the world is reset while the wallet and
    // store its components point to still exist.
    ~RegenViews() override { engine::World::Reset(); }

    // Parenting to the root is what lets the root's show and hide calls reach the view.
    template <class T>
    T* NewView(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(root->GetTransform());
        return object->AddComponent<T>();
    }
    static engine::RichTextLabel* NewLabel() {
        return engine::SceneObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::RichTextLabel>();
    }
    // A countdown over a controller of the currency, shown.
    CurrencyRegenTimeDisplay* NewCountdown(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        // The controller and label are wired up before the root is shown, since showing is what
        // starts the countdown.
        auto* display = NewView<CurrencyDisplay>("Energy");
        controller = display->GetSceneObject()->AddComponent<CurrencyController>();
        controller->SetWalletAndCurrency(&wallet, currency);
        auto* countdown = NewView<CurrencyRegenTimeDisplay>("Countdown");
        countdown->_targetCurrencyController = engine::Ref<ACurrencyController>(controller);
        countdown->_timeToNextRegenTick = engine::Ref<engine::RichTextLabel>(label);
        root->OnShowView(nullptr);
        return countdown;
    }
    // Null if the wallet's pocket is not a regenerating one.
    CurrencyPocketRegenInt* EnergyPocket() {
        return dynamic_cast<CurrencyPocketRegenInt*>(wallet.GetCurrencyPocket(energy));
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = NewCurrency<CurrencyDefinitionInt>("Gold");
    CurrencySO store;
    // Members are built in the order they are declared, so the wallet has to stay below gold and
    // store, which it uses here.
    Wallet wallet{"Global", store.GlobalWalletData, &store, Wallet::Definitions{energy, gold}};
    ParentViewBehaviour* root = nullptr;
    CurrencyController* controller = nullptr;
    engine::RichTextLabel* label = NewLabel();
};

TEST_F(RegenViews, ARegeneratingCurrencyShowsValueSlashMaximumWithPrefixAndSuffixEach) {
    // Four digits, so the label shows that the thousands separator applies to the value but not to
    // the maximum.
    energy->regenMax = 2000;
    auto* display = NewView<CurrencyDisplayRegen>("Display");
    display->_ValueText.SetField(label);
    display->_Prefix = "<b>";
    display->_Suffix = "</b>";
    display->SetAmount<int>(energy, 1234);
    EXPECT_EQ(label->GetText(), "<b>1,234</b>/<b>2000</b>");
    display->SetAmount<int>(gold, 1234);
    EXPECT_EQ(label->GetText(), "<b>1,234</b>");

    // With the prefix gone and the suffix kept, the last check shows the suffix after both
    // numbers.
    display->_Prefix.clear();
    display->_UseThousandsSeparator = false;
    // While the text is switched off a new amount leaves the label as it was, so the 7 never
    // shows.
    display->_ValueText.SetIsToggled(false);
    display->SetAmount<int>(energy, 7);
    EXPECT_EQ(label->GetText(), "<b>1,234</b>");
    display->_ValueText.SetIsToggled(true);
    display->SetAmount<int>(energy, 1500);
    EXPECT_EQ(label->GetText(), "1500</b>/2000</b>");
}

TEST_F(RegenViews, TheCountdownShowsMinutesAndSecondsOfTheTimeLeftEverySecond) {
    // One hour, 5 minutes and 7 seconds: the hour is dropped and the label reads 05:07.
    EnergyPocket()->SetNextRegenTime(Now() + TimeSpan::FromSeconds(3600 + 5 * 60 + 7));
    CurrencyRegenTimeDisplay* countdown = NewCountdown(energy);
    EXPECT_TRUE(countdown->IsTicking());
    EXPECT_EQ(label->GetText(), "05:07");
    clock->Advance(TimeSpan::FromSeconds(2));
    // 70 steps of a sixtieth come to about 1.17 seconds, enough for one tick. The time left comes
    // from the clock, moved by 2 seconds, hence 05:05.
    for (int i = 0; i < 70; ++i) driver.Step(1.0f / 60.0f);
    EXPECT_EQ(label->GetText(), "05:05");
    // A time already past blanks the label but keeps the countdown ticking, ready for the next
    // regeneration time.
    EnergyPocket()->SetNextRegenTime(Now() - TimeSpan::FromSeconds(1));
    countdown->Tick();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_TRUE(countdown->IsTicking());
}

TEST_F(RegenViews, TheCountdownSwitchesOffForAnotherCurrencyNothingToCountOrWhenHidden) {
    EnergyPocket()->SetNextRegenTime(Now() + TimeSpan::FromMinutes(10));
    CurrencyRegenTimeDisplay* countdown = NewCountdown(energy);
    EXPECT_EQ(label->GetText(), "10:00");
    // Gold does not regenerate, so the countdown stops and clears its label. Switching back
    // restarts it without another show.
    controller->SetCurrencyDefinition(gold);
    EXPECT_FALSE(countdown->IsTicking());
    EXPECT_EQ(label->GetText(), "");
    controller->SetCurrencyDefinition(energy);
    EXPECT_TRUE(countdown->IsTicking());
    EXPECT_EQ(label->GetText(), "10:00");

    root->OnHideView(nullptr);
    EXPECT_FALSE(countdown->IsTicking());
    EXPECT_EQ(label->GetText(), "");

    // With no regeneration time at all, unlike one that has passed, showing the view does not
    // leave it ticking.
    EnergyPocket()->SetNextRegenTime(std::nullopt);
    root->OnShowView(nullptr);
    driver.Step();
    EXPECT_FALSE(countdown->IsTicking());
    EXPECT_EQ(label->GetText(), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
