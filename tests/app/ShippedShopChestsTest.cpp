// The shipped shop's Rare chest: its tile sells it for gems, for a key when one is held; the confirm
// window shows the chest, the paid chest opens in the claim window with the chest's own look and the
// offer to open another, which pays again; the tile's info button opens the chest's contents.
#include "tests/app/ShippedMetaTest.h"

#include "menus/windows/QNOpenChestExchangeButtonWithTimer.h"
#include "menus/windows/ShopViewController.h"

#include "meta/chests/ChestRewardDetailWindowController.h"
#include "meta/chests/ChestVisualDefinition.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/chests/ClaimWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/shop/IShopChestManager.h"
#include "meta/shop/QNConfirmExchangeChestButton.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Drives the real shop interface from the play screen, through the Rare chest's tile, to the
// windows that the tile opens. A test that buys first fixes its balances with Hold, then goes
// through OpenTile and OpenConfirm, and finally compares the wallet and the claim window with what
// the chest should cost and give. Clicks and window openings are followed by driver.Run, and
// windows are looked up only after those frames. Balances are compared as exact totals, so each
// currency checked at the end must have been set at the start.
class ShippedShopChests : public ShippedMetaTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes looking
        // for the shop when the play screen was not reached.
        ASSERT_TRUE(ReachPlayScreenPastTheTutorial());
        driver.Run(10);
    }
    // The shop window opened on its chests, and the Rare chest's tile in it.
    QNOpenChestExchangeButtonWithTimer* OpenTile() {
        Service<WindowExtensions>()->ShowShop(Currency("Energy"));
        // The tile is looked up only after these frames, which give the window time to open.
        driver.Run(60);
        auto* view = dynamic_cast<ShopViewController*>(Service<WindowExtensions>()->ShopViewController());
        if (view == nullptr) return nullptr;
        engine::Transform* tile =
            view->GetTransform()->Find("Scroll")->Find("Viewport")->Find("Content")->Find("Chests")->Find("Rare");
        // Null comes back when the shop view has another type, when there is no Rare tile, or when
        // the tile lacks this component, so callers assert on the result before using it.
        return tile != nullptr ? tile->GetSceneObject()->GetComponent<QNOpenChestExchangeButtonWithTimer>() : nullptr;
    }
    // Taps the tile; the confirm window's chest button once it is up.
    QNConfirmExchangeChestButton* OpenConfirm(QNOpenChestExchangeButtonWithTimer* tile) {
        // The tile is dereferenced at once, so it must already have been checked for null.
        Click(tile->Button.Get());
        driver.Run(30);
        auto* window = Shown<ConfirmClaimExchangeWindowController>();
        // Null means either that no confirm window is up or that its button is of another kind
        // than the chest one; the tests treat both as a failed opening.
        return window != nullptr ? dynamic_cast<QNConfirmExchangeChestButton*>(window->ConfirmExchangeButton.Get())
                                 : nullptr;
    }
};

TEST_F(ShippedShopChests, TheRareChestBoughtForGemsOpensInTheClaimWindowWithItsLookAndAnotherCanBeOpened) {
    // Created before anything else so that it spans the whole purchase, both chests included, by
    // the time ExpectNoErrors looks at it.
    engine::LogCapture log;
    Hold("Diamond", 150);
    Hold("Gold", 0);
    Hold("WeaponMaterial", 0);
    // Zero keys matter here: with one held the tile would be in its Key state, as the next test
    // shows, and the gem price would not be on offer.
    Hold("RareKey", 0);
    driver.Run(2);
    ASSERT_NE(Service<IShopChestManager>(), nullptr);

    QNOpenChestExchangeButtonWithTimer* tile = OpenTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->ButtonSwitcher->CurrentState(), "Gems") << "no key held, the video still cooling down";
    EXPECT_EQ(Amount(tile->PriceCurrencyDisplay.Get()), 60);

    QNConfirmExchangeChestButton* button = OpenConfirm(tile);
    ASSERT_NE(button, nullptr) << "the tile opens the chest's confirm window";
    EXPECT_EQ(button->ButtonSwitcher->CurrentState(), "Gems");
    EXPECT_EQ(button->DefName->GetText(), "Rare Chest");
    EXPECT_EQ(button->DefIcon->GetSprite(), engine::Resources::Load<engine::Sprite>("Art/Sprites/RareChestClosed"));
    EXPECT_EQ(Amount(button->PriceCurrencyDisplay.Get()), 60);

    Click(button->Button.Get());
    driver.Run(10);
    // One chest takes 60 of the 150 gems and leaves 90; gold and material started at 0, so their
    // totals are exactly what this chest gave.
    EXPECT_EQ(Held("Diamond"), 90);
    EXPECT_EQ(Held("Gold"), 1200);
    EXPECT_EQ(Held("WeaponMaterial"), 6);

    auto* claim = Shown<ClaimWindowController>();
    ASSERT_NE(claim, nullptr) << "the chest opens in the claim window";
    ASSERT_NE(claim->CurrentContext(), nullptr);
    // Compared with a fresh Load of the same path, so the check relies on Load giving an equal
    // result each time it is asked for that asset.
    EXPECT_EQ(claim->CurrentContext()->ChestVisual(),
              engine::Resources::Load<ChestVisualDefinition>("Chests/RareVisual"));
    EXPECT_EQ(claim->chestImageClosed->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Art/Sprites/RareChestClosed"));
    EXPECT_EQ(claim->windowState.Get()->CurrentState(), "ChestAnimation");
    // A fatal assertion inside a helper only leaves the helper; this wrapper ends the test as
    // well, so the offer below is not read from a window that never reached its summary.
    ASSERT_NO_FATAL_FAILURE(TapToSummary(claim));

    // Another one for the same price, while the wallet pays it.
    ASSERT_TRUE(claim->claimAgainToggle->State()) << "the offer to open another";
    EXPECT_EQ(Amount(claim->claimAgainPriceDisplay.Get()), 60);
    engine::Button* again = claim->GetTransform()
                                ->Find("Panel")
                                ->Find("Again")
                                ->Find("Content")
                                ->Find("Button")
                                ->GetSceneObject()
                                ->GetComponent<engine::Button>();
    Click(again);
    driver.Run(10);
    // The second chest is paid from the remaining 90 gems, leaving 30, and the rewards double to
    // 2400 and 12. Those 30 gems are less than the price of 60, so the starting 150 covers exactly
    // two chests.
    EXPECT_EQ(Held("Diamond"), 30);
    EXPECT_EQ(Held("Gold"), 2400);
    EXPECT_EQ(Held("WeaponMaterial"), 12);
    ExpectNoErrors(log);
}

TEST_F(ShippedShopChests, AHeldKeyOpensTheChestForTheKeyAndKeepsTheGems) {
    Hold("Diamond", 150);
    Hold("Gold", 0);
    Hold("RareKey", 1);
    driver.Run(2);

    QNOpenChestExchangeButtonWithTimer* tile = OpenTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->ButtonSwitcher->CurrentState(), "Key");
    QNConfirmExchangeChestButton* button = OpenConfirm(tile);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ButtonSwitcher->CurrentState(), "Key");
    EXPECT_EQ(Amount(button->keysDisplay.Get()), 1);
    // The key has its own button, apart from the one clicked in the gem purchase.
    Click(button->ClaimForKey.Get());
    driver.Run(10);
    EXPECT_EQ(Held("RareKey"), 0);
    // The gems would have covered the price of 60, so an untouched 150 shows that the key alone
    // paid, while the gold matches that of a bought chest.
    EXPECT_EQ(Held("Diamond"), 150);
    EXPECT_EQ(Held("Gold"), 1200);
    EXPECT_NE(Shown<ClaimWindowController>(), nullptr);
}

TEST_F(ShippedShopChests, TheTilesInfoButtonShowsWhatTheChestHolds) {
    QNOpenChestExchangeButtonWithTimer* tile = OpenTile();
    ASSERT_NE(tile, nullptr);
    Click(tile->infoButton.Get());
    driver.Run(30);
    auto* detail = Shown<ChestRewardDetailWindowController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->TitleText->GetText(), "Rare Chest");
    EXPECT_EQ(detail->Icon->GetSprite(), engine::Resources::Load<engine::Sprite>("Art/Sprites/RareChestClosed"));
    EXPECT_EQ(detail->GetTransform()->Find("Panel")->Find("Rewards")->ChildCount(), 3U) << "gold and two materials";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
