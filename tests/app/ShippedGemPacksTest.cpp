// The shipped gem packs: the shop's three packs show the store's prices, since the store connects once
// the battle-pass service is placed, and a tap on each buys its product and gives its gems.
#include "tests/app/ShippedMetaTest.h"

#include "services/purchasing/views/IAPPurchaseButton.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/sdk/store/Store.h"
#include "platform/sdk/store/StoreScript.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::store::Store;

// Gives the store a script with three priced products, waits for the shop's section, then checks
// and buys the pack on each tile in turn. The purchases share one gem balance and one save, so
// every pack is judged by what it adds.
class ShippedGemPacks : public ShippedMetaTest {
protected:
    // The script is set through a static call and would otherwise still be in force for the next
    // test.
    void TearDown() override { Store::SetScript({}); }
};

TEST_F(ShippedGemPacks, EachPackShowsTheStoresPriceAndATapGivesItsGems) {
    platform::sdk::store::StoreScript script;
    script.products["gems_small"].priceText = "$0.99";
    script.products["gems_pack"].priceText = "$4.99";
    script.products["gems_large"].priceText = "$9.99";
    engine::Transform* section = ShopSectionOnceTheStoreConnects(script, "Diamonds");
    ASSERT_NE(section, nullptr);
    const struct {
        const char* tile;
        const char* product;
        const char* price;
        int gems;
    } cases[] = {{"Small", "gems_small", "$0.99", 100},
                 {"Pack", "gems_pack", "$4.99", 500},
                 {"Large", "gems_large", "$9.99", 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        engine::Transform* tile = section->Find(c.tile);
        ASSERT_NE(tile, nullptr);
        auto* button = tile->GetSceneObject()->GetComponent<IAPPurchaseButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ProductID().ID, c.product);
        EXPECT_EQ(button->PriceText->GetText(), c.price);
        // Read again for each pack, because the gems of earlier ones stay: the three add 100, 500
        // and 1,200, or 1,800 in all.
        const int before = Held("Diamond");
        // A fatal failure inside a helper ends only that helper; this wrapper ends the test too,
        // so a missing button is not followed by a misleading balance failure.
        ASSERT_NO_FATAL_FAILURE(Click(button->Button.Get()));
        driver.Run(10);
        EXPECT_EQ(Held("Diamond"), before + c.gems);
        EXPECT_TRUE(SaveData::AppData()->TryGetIAPBought(c.product));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
