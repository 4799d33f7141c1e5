// The shipped chapter pack of Magic Forest: the play screen's popup opens once the player has died often
// enough and closes unbought, a bought pack pays its gems and gold once and records the purchase, and the
// shop's chapter-pack section shows the pack with the store's price.
#include "tests/app/ShippedMetaTest.h"

#include "meta/shop/ChapterPackItemDisplay.h"
#include "meta/shop/ChapterPackPopupWindowController.h"
#include "meta/shop/ChapterPackTabViewController.h"
#include "meta/shop/ChapterPacksManager.h"

#include "services/purchasing/IPurchasingManager.h"
#include "services/purchasing/views/IAPPurchaseButton.h"

#include "view/hub/WindowExtensions.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/DateTime.h"

#include "combat/units/RunResultType.h"
#include "view/game/TaskQueue.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreScript.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::Store;

// One id serves as the store's product, the buy button's product and the key of the recorded
// purchase.
constexpr const char* kPack = "chapter_pack_magic_forest";

// The tests share the way to the popup; each failed step there gives null, because a fatal check
// cannot be used in a function that returns a value. The tests then check the pointer before
// anything else.
class ShippedChapterPacks : public ShippedMetaTest {
protected:
    // The store's script is static, so an empty one replaces it and the price does not carry over
    // to the next test.
    void TearDown() override { Store::SetScript({}); }

    // A returning player on the play screen dies a third time; the play screen's queue, run again as on
    // the screen's next showing, offers the pack.
    ChapterPackPopupWindowController* ReachThePopup() {
        // The price is scripted before the game starts, so the store already has it when it
        // connects.
        platform::sdk::store::StoreScript script;
        script.products[kPack].priceText = "$7.99";
        Store::SetScript(script);
        if (!ReachPlayScreenPastTheTutorial()) return nullptr;
        driver.Run(120);
        // A popup that is already open before the deaths would make the rest prove nothing.
        if (Shown<ChapterPackPopupWindowController>() != nullptr) return nullptr;
        auto* packs = Service<ChapterPacksManager>();
        // Three deaths and one completed run must leave the counter at 3: the completed run
        // neither adds to it nor clears it.
        for (int death = 0; death < 3; ++death) packs->OnRunFinished(RunResultType::Died);
        packs->OnRunFinished(RunResultType::Completed);
        if (packs->PopupDeathCounter() != 3) return nullptr;
        Service<WindowExtensions>()->playViewOnShowTaskQueue->TryStartExecution();
        // The queue works over several frames, so the loop steps until the popup shows, for 600
        // frames at most.
        for (int frame = 0; frame < 600 && Shown<ChapterPackPopupWindowController>() == nullptr; ++frame) driver.Step();
        return Shown<ChapterPackPopupWindowController>();
    }
};

TEST_F(ShippedChapterPacks, ThePopupOpensOnThePlayScreenAfterThreeDeathsAndClosesUnbought) {
    ChapterPackPopupWindowController* popup = ReachThePopup();
    ASSERT_NE(popup, nullptr);
    // The counter stood at 3 before the queue ran; showing the popup sets it back to 0, so the
    // count towards the next one starts anew.
    EXPECT_EQ(Service<ChapterPacksManager>()->PopupDeathCounter(), 0);
    const ChapterPackItemDisplay* display = popup->display.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->offerTitle->GetText(), "Magic Forest Pack");
    EXPECT_EQ(display->purchaseButton->ProductID().ID, kPack);

    engine::Transform* close = popup->GetTransform()->Find("Panel")->Find("Close");
    ASSERT_NE(close, nullptr);
    const int gems = Held(Currency("Diamond"));
    // A fatal failure inside Click leaves only Click; the wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(Click(close->GetSceneObject()->GetComponent<engine::Button>()));
    driver.Run(60);
    EXPECT_EQ(Shown<ChapterPackPopupWindowController>(), nullptr);
    EXPECT_EQ(Held(Currency("Diamond")), gems);
    base::runtime::DateTime bought;
    // False means that no purchase time is stored for the pack, so closing the popup was not taken
    // for buying.
    EXPECT_FALSE(SaveData::AppData()->TryGetConditionalOfferLastBoughtTimeStamp(kPack, bought));
}

TEST_F(ShippedChapterPacks, ABoughtPackPaysItsRewardsOnceAndRecordsThePurchase) {
    ChapterPackPopupWindowController* popup = ReachThePopup();
    ASSERT_NE(popup, nullptr);
    // The store connects on its own time, and a click before that could not be relied on to buy.
    for (int frame = 0; frame < 300 && !Service<IPurchasingManager>()->Initialized(); ++frame) driver.Step();
    ASSERT_TRUE(Service<IPurchasingManager>()->Initialized());
    IAPPurchaseButton* buy = popup->display.Get()->purchaseButton.Get();
    EXPECT_EQ(buy->PriceText->GetText(), "$7.99");

    // Read before the click, so the checks hold for any starting balance: 40 gems must become 640,
    // and 100 gold 5100.
    const int gems = Held(Currency("Diamond"));
    const int gold = Held(Currency("Gold"));
    ASSERT_NO_FATAL_FAILURE(Click(buy->Button.Get()));
    driver.Run(120);
    EXPECT_EQ(Held(Currency("Diamond")), gems + 600);
    EXPECT_EQ(Held(Currency("Gold")), gold + 5000);
    EXPECT_EQ(Shown<ChapterPackPopupWindowController>(), nullptr) << "a bought pack closes its popup";
    base::runtime::DateTime bought;
    EXPECT_TRUE(SaveData::AppData()->TryGetConditionalOfferLastBoughtTimeStamp(kPack, bought));
    // The purchase gets another 120 frames in which a second payment would show; the gems must
    // still be up by 600, not 1200.
    driver.Run(120);
    EXPECT_EQ(Held(Currency("Diamond")), gems + 600);
}

TEST_F(ShippedChapterPacks, TheShopsSectionShowsThePackWithTheStoresPrice) {
    platform::sdk::store::StoreScript script;
    script.products[kPack].priceText = "$7.99";
    engine::Transform* section = ShopSectionOnceTheStoreConnects(script, "ChapterPacks");
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->GetSceneObject()->GetComponent<ChapterPackTabViewController>(), nullptr);
    engine::Transform* pages = section->Find("Pager")->Find("Content");
    ASSERT_NE(pages, nullptr);
    int shown = 0;
    for (std::size_t i = 0; i < pages->ChildCount(); ++i) {
        engine::Transform* page = pages->GetChild(i);
        // Pages that are not visible are passed over, so only what the player sees is checked and
        // counted.
        if (!page->GetSceneObject()->ActiveInHierarchy()) continue;
        ++shown;
        const auto* display = page->GetSceneObject()->GetComponent<ChapterPackItemDisplay>();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->offerTitle->GetText(), "Magic Forest Pack");
        EXPECT_EQ(display->purchaseButton->ProductID().ID, kPack);
        EXPECT_EQ(display->purchaseButton->PriceText->GetText(), "$7.99");
    }
    // Without this count the test would pass with no visible page, since the checks in the loop
    // would never run.
    EXPECT_EQ(shown, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
