/*
 * Follows a value from a wallet pocket through a currency controller to the label of the display
 * on the same object. Tests move the pocket's displayed value with AddDisplayValue and then
 * compare the label's text, the raised events or the linked pocket. Visibility matters: a
 * controller follows its pocket while shown and rereads it on Show. The last two tests cover the
 * controller that finds its pocket through the currency service, set up by RegisterCurrencies,
 * instead of a wallet handed to it.
 */
#include "economy/ui/CurrencyController.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/GlobalCurrencyController.h"

#include "economy/records/CurrencyAmountInt.h"

#include "persistence/storage/DirtyFlag.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// A pocket of neither value type that the wallet never makes.
class OddPocket : public ACurrencyPocket {
public:
    double CurrentAmount() const override { return 3; }
    ISaveObjectDirty* Saving() const override { return nullptr; }
    std::shared_ptr<ACurrencyPocketSO> PocketSO() const override { return nullptr; }
    std::shared_ptr<ICurrencyAmount> CurrencyAmount() const override { return DisplayCurrencyAmount(); }
    std::shared_ptr<ICurrencyAmount> DisplayCurrencyAmount() const override {
        // An int amount of 3 gives the display something it can format, although the pocket itself
        // is of neither followed type.
        return std::make_shared<CurrencyAmountInt>(std::shared_ptr<ABaseCurrencyDefinition>(), 3);
    }
    void SetToZero() override {}
    void SetToZero(std::shared_ptr<IUpdateCurrencyDisplayValue>&) override {}
    void SyncDisplayValue(bool) override {}
    void Print(std::string&) const override {}
    void Dispose() override {}
};

class CurrencyControllerTest : public CurrencyUiTest {
protected:
    // A controller with its display and value label on one object under the root.
    template <class Controller>
    Controller* NewController() {
        auto* display = NewView<CurrencyDisplay>("Currency");
        // Takes whatever label points to at the time of the call, so a test that needs two
        // controllers swaps the member between the calls.
        display->_ValueText.SetField(label);
        return display->GetSceneObject()->template AddComponent<Controller>();
    }
    CurrencyController* NewGoldController() {
        auto* controller = NewController<CurrencyController>();
        controller->SetWalletAndCurrency(&wallet, gold);
        return controller;
    }
    const std::string& Text() const { return label->GetText(); }

    engine::RichTextLabel* label = NewLabel();
};

TEST_F(CurrencyControllerTest, ADisplayedValueChangeShowsTheValueThenRaisesTheIntThenTheGeneralEvent) {
    CurrencyController* controller = NewGoldController();
    Show();
    Log log;
    controller->OnIntCurrencyChange.AddListener(
        base::signals::Signal<CurrencyChange<int>>::Callback::FromLambda([&](CurrencyChange<int> change) {
            // Reading the label inside the listener shows that the text is already written when
            // the event is raised; a check after the change could not tell the order.
            log.push_back("int " + std::to_string(change.ChangeDelta) + " shown " + Text());
        }));
    controller->OnCurrencyChange.AddListener(
        ACurrencyController::ControllerSignal::Callback::FromLambda([&](ACurrencyController* sender) {
            log.push_back(std::string(sender == controller ? "this" : "other") + " shown " + Text());
        }));
    GoldPocket()->AddDisplayValue(25);
    EXPECT_EQ(log, (Log{"int 25 shown 25", "this shown 25"}));
}

TEST_F(CurrencyControllerTest, ASilentChangeIsShownChunkByChunkAsItsDisplayedValueMoves) {
    NewGoldController();
    Show();
    // Raises the real amount by 30 and leaves the displayed value at 0, so the label waits for the
    // steps 10 and 20, which add up to the full 30.
    auto entry = wallet.AddCurrencySilent<int>(gold, 30, DirtyFlag::NoChange);
    EXPECT_EQ(Text(), "0");
    GoldPocket()->AddDisplayValue(10);
    EXPECT_EQ(Text(), "10");
    GoldPocket()->AddDisplayValue(20);
    EXPECT_EQ(Text(), "30");
}

TEST_F(CurrencyControllerTest, AChangeWhileHiddenIsNotShownAndShowingReadsTheDisplayedValue) {
    CurrencyController* controller = NewGoldController();
    int changes = 0;
    controller->OnCurrencyChange.AddListener(
        ACurrencyController::ControllerSignal::Callback::FromLambda([&](ACurrencyController*) { ++changes; }));
    Show();
    Hide();
    // With the view hidden this moves the pocket to 8 but reaches neither the label nor the
    // listener; the next Show reads the 8 from the pocket.
    GoldPocket()->AddDisplayValue(8);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(changes, 0);
    Show();
    EXPECT_EQ(Text(), "8");
}

TEST_F(CurrencyControllerTest, AutoUpdateOffStopsFollowingAndOnResumesWhileVisible) {
    CurrencyController* controller = NewGoldController();
    Show();
    controller->SetAutoUpdate(false);
    GoldPocket()->AddDisplayValue(4);
    EXPECT_EQ(Text(), "0");
    controller->SetAutoUpdate(true);
    // The label takes the pocket's whole displayed value, not the delta, so the 4 missed while
    // updates were off is included: 4 + 1 = 5.
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "5");
    controller->SetAutoUpdate(true); // a second subscription would show the change twice
    int changes = 0;
    controller->OnCurrencyChange.AddListener(
        ACurrencyController::ControllerSignal::Callback::FromLambda([&](ACurrencyController*) { ++changes; }));
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(changes, 1);
}

TEST_F(CurrencyControllerTest, AWalletControllerKeepsTheEarlierPocketUntilItsWalletIsSetAgain) {
    CurrencyController* controller = NewGoldController();
    Show();
    GoldPocket()->AddDisplayValue(3);
    EssencePocket()->AddDisplayValue(1.5);
    Log definitions;
    controller->OnCurrencyDefinitionChange.AddListener(ACurrencyController::ControllerSignal::Callback::FromLambda(
        [&](ACurrencyController* c) { definitions.push_back(c->CurrencyDefinition()->UniqueID()); }));
    // Raises the definition event but leaves the gold pocket linked, so the label stays at 3 and
    // the next gold change makes it 4, while essence stands at 1.5.
    controller->SetCurrencyDefinition(essence);
    EXPECT_EQ(definitions, Log{"Essence"});
    EXPECT_EQ(controller->CurrencyPocket(), GoldPocket());
    EXPECT_EQ(Text(), "3");
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "4");

    // Setting the same wallet again is not a no-op: it looks up the pocket of the current
    // definition and moves the subscription there.
    controller->SetWallet(&wallet);
    EXPECT_EQ(controller->CurrencyPocket(), EssencePocket());
    EXPECT_EQ(Text(), "1.5");
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "1.5");
}

TEST_F(CurrencyControllerTest, RelinkingRemovesOnlyTheControllersOwnSubscription) {
    CurrencyController* first = NewGoldController();
    engine::RichTextLabel* firstLabel = label;
    label = NewLabel();
    NewGoldController();
    Show();
    // Both controllers listen to the same gold pocket. Unlinking one must not clear the pocket's
    // other listeners, so the second label still gets the 6.
    first->LinkCurrencyPocket(nullptr);
    GoldPocket()->AddDisplayValue(6);
    EXPECT_EQ(firstLabel->GetText(), "0");
    EXPECT_EQ(Text(), "6");
}

TEST_F(CurrencyControllerTest, AControllerWithoutADisplayStillReportsChanges) {
    auto* controller = NewView<CurrencyController>("Bare");
    controller->SetWalletAndCurrency(&wallet, gold);
    Show();
    std::vector<int> deltas;
    controller->OnIntCurrencyChange.AddListener(base::signals::Signal<CurrencyChange<int>>::Callback::FromLambda(
        [&](CurrencyChange<int> change) { deltas.push_back(change.ChangeDelta); }));
    GoldPocket()->AddDisplayValue(2);
    // Must cope with having no display, and must not raise an int event, or a second delta would
    // follow the 2.
    controller->UpdateValue();
    EXPECT_EQ(deltas, std::vector<int>{2});
}

TEST_F(CurrencyControllerTest, APocketOfAnotherValueTypeIsReadButNotFollowed) {
    CurrencyController* controller = NewGoldController();
    Show();
    auto odd = std::make_shared<OddPocket>();
    controller->LinkCurrencyPocket(odd.get());
    EXPECT_EQ(Text(), "3");
    GoldPocket()->AddDisplayValue(9);
    EXPECT_EQ(Text(), "3");
    // Unlinks before odd goes out of scope, since the controller was given a plain pointer to it.
    controller->LinkCurrencyPocket(nullptr);
}

TEST_F(CurrencyControllerTest, TheGlobalControllerLinksItsPocketAtShowAndDropsItAtHide) {
    RegisterCurrencies();
    auto* controller = NewController<GlobalCurrencyController>();
    controller->SetCurrencyDefinition(gold);
    GoldPocket()->AddDisplayValue(7);
    Show();
    EXPECT_EQ(controller->CurrencyPocket(), GoldPocket());
    EXPECT_EQ(Text(), "7");
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "8");
    Hide();
    EXPECT_EQ(controller->CurrencyPocket(), nullptr);
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "8");
}

TEST_F(CurrencyControllerTest, AGlobalControllerShownBeforeTheServiceLinksNothingUntilTheServiceExists) {
    auto* controller = NewController<GlobalCurrencyController>();
    controller->SetCurrencyDefinition(gold);
    // A marker text: if Show wrote even a zero without a pocket, it would be lost.
    label->SetText("before");
    Show();
    EXPECT_EQ(controller->CurrencyPocket(), nullptr);
    EXPECT_EQ(Text(), "before");

    RegisterCurrencies();
    GoldPocket()->AddDisplayValue(2);
    // Sets the same definition once more to make the shown controller look for its pocket again,
    // now that the service exists.
    controller->SetCurrencyDefinition(gold);
    EXPECT_EQ(controller->CurrencyPocket(), GoldPocket());
    EXPECT_EQ(Text(), "2");
    Hide();
    Show();
    GoldPocket()->AddDisplayValue(1);
    EXPECT_EQ(Text(), "3");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
