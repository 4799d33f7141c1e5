// The shop's content check over the shipped assets, and a broken copy of each kind of place it checks.
#include "tests/app/ContentProblem.h"
#include "tests/app/ShopContentCheck.h"

#include "tests/app/AssetsCopy.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedShopContent = engine::test::EngineTest;

// Runs the shop's content check twice over: once on the shipped assets, where any problem is a
// failure, and then on copies that each have one value changed, where exactly one problem must
// come back. Here each problem is added as a non-fatal failure, so a single run lists them all,
// and an empty list passes.
TEST_F(ShippedShopContent, EveryTileOfferBundleProductAndWindowOfTheShopResolves) {
    engine::Resources::SetAssetsRoot(AssetsCopy::Shipped());
    for (const ContentProblem& problem : ShopContentCheck::Check())
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

class ShippedShopBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenContentCopy> {};

TEST_P(ShippedShopBroken, GivesOneProblemNamingTheFileAndTheField) {
    // The case's name is part of its copy's name, so cases with distinct names ask for distinct
    // copies.
    const BrokenContentCopy& copy = GetParam();
    const AssetsCopy assets("shop_" + copy.name);
    // Stops the case when the edit could not be made, since checking an unedited copy would say
    // nothing about the broken value.
    ASSERT_TRUE(assets.Change(copy.file, copy.pointer, copy.value)) << copy.pointer;

    engine::Resources::SetAssetsRoot(assets.Root());
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = ShopContentCheck::Check();
    // Must be fatal, as the lines below index problems[0]; the message guards against the empty
    // list for the same reason.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].file + ": " + problems[0].field);
    // The file need only contain the wanted text, while the field has to match in full.
    EXPECT_THAT(problems[0].file, ::testing::HasSubstr(copy.wantedFile)) << problems[0].message;
    EXPECT_EQ(problems[0].field, copy.wantedField) << problems[0].message;
    EXPECT_FALSE(problems[0].message.empty());
}

const std::string kContent = "UIHub/ShopHolder/ShopView/Scroll/Viewport/Content";
// Wanted fields on placed objects are spelled as the object path, then # and the component type,
// then a dot and the field name.
const std::string kRareTile = kContent + "/Chests/Rare#Quarnis.QNOpenChestExchangeButtonWithTimer";

// Each case gives its name, the file to edit, the pointer to the value in it, the new value as
// JSON text, and the file and field the problem must name. Strings therefore carry their own
// quotes inside the raw literal, and indices in pointers count from 0. The edited file is often
// not the one reported: renaming an offer's id in Offers/ShopChestOffers is reported at the tile
// in Managers/UIHub whose KeyOfferID no longer finds it. The closing lambda uses the name as the
// test's suffix, so names must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedShopBroken,
    ::testing::Values(
        BrokenContentCopy{"ChestTileOfAMissingOffer", "Offers/ShopChestOffers", "/virtualCurrencyOffers/1/_offerID",
                          R"("RenamedKeyChest")", "Managers/UIHub", kRareTile + ".KeyOfferID"},
        BrokenContentCopy{"CoinTileOfAMissingBundle", "Currencies/ShopBundles", "/ShopDefinitions/1/Id",
                          R"("gold_huge")", "Managers/UIHub",
                          kContent + "/Coins/Large#Quarnis.ShopCurrencyExchange.BundleID"},
        BrokenContentCopy{"GemPackOfAMissingProduct", "IAPProductCatalog", "/allProducts/0/id", R"("gems_gone")",
                          "Managers/UIHub", kContent + "/Diamonds/Large#Quarnis.IAPPurchaseButton._productID"},
        BrokenContentCopy{"ConfirmWindowWithoutItsTemplate", "Windows/Definitions/ShopChestConfirm", "/ResourcePath",
                          R"("Windows/NoSuchWindow")", "Windows/Definitions/ShopChestConfirm", "ResourcePath"},
        BrokenContentCopy{
            "ClaimWindowOfTheConfirmWindowMissing", "Windows/ShopDealConfirm",
            "/root/children/1/children/0/components/0/ClaimWindowDefinition", R"("Windows/Definitions/NoClaimWindow")",
            "Windows/ShopDealConfirm",
            "ShopDealConfirm/Panel/DealButton#Quarnis.QNConfirmExchangeHotOfferButton.ClaimWindowDefinition"},
        BrokenContentCopy{"FewerThanFiveDailyDeals", "Offers/DailyDeals", "/packs/0/offerDefinitions",
                          R"([{"$type": "Quarnis.CurrencyDealDefinition", "_offerID": "only_one", "coinPrice": 10}])",
                          "Managers/Offers", "root.components.OfferGenerators"},
        BrokenContentCopy{"ChapterPackWithoutItsPurchaseReward", "Managers/Purchasing",
                          "/root/components/0/PurchaseDefinitions/13/ProductID/ID", R"("chapter_pack_gone")",
                          "Offers/ChapterPacks", "chapterPacks[0]._offerID"},
        BrokenContentCopy{"ChapterPackPopupWithoutItsTemplate", "Windows/Definitions/ChapterPackPopup", "/ResourcePath",
                          R"("Windows/NoSuchPopup")", "Windows/Definitions/ChapterPackPopup", "ResourcePath"}),
    [](const ::testing::TestParamInfo<BrokenContentCopy>& info) { return info.param.name; });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
