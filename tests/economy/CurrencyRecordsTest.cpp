/*
 * Checks how currencies are identified, saved, looked up, skinned and summed. A save id leads
 * through the registered CurrencyDefinitions to a shared definition object, so an amount is stored
 * as just an id and a number and gets its definition back when read. The fixture therefore
 * registers gold and gems before a test body runs, and the tests compare definitions by pointer.
 * Unknown ids and missing skin entries give fallback values, not failures.
 */
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/CurrencySkin.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A reward that is not a currency.
struct ItemReward : IRewardInstance {
    bool IsClaimed() const override { return false; }
    void SetIsClaimed(bool) override {}
    // Returns a new object, so the later pointer check on item shows that the reward itself was
    // appended, not a copy.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override { return std::make_shared<ItemReward>(); }
};

std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id) {
    auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    currency->SetUniqueID(id);
    return currency;
}

class CurrencyRecords : public engine::test::EngineTest {
protected:
    // Only Gold and Diamond are registered, so a lookup of another save id, such as Removed, finds
    // no definition.
    CurrencyRecords() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/economy");
        translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
        gold = Currency("Gold");
        gems = Currency("Diamond");
        translator->Definitions() = {gold, gems};
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
    }

    std::shared_ptr<CurrencyDefinitions> translator;
    std::shared_ptr<CurrencyDefinitionInt> gold, gems;
};

TEST_F(CurrencyRecords, SaveIdsMapBothWaysWithUndefinedHavingNone) {
    EXPECT_EQ(CurrencyUtils::IDToSaveID(CurrencyID::Diamond), "Diamond");
    EXPECT_EQ(CurrencyUtils::IDToSaveID(CurrencyID::PrePurchasedFreeRevive), "prePurchasedRevive");
    EXPECT_EQ(CurrencyUtils::IDToSaveID(CurrencyID::Undefined), std::nullopt);
    EXPECT_EQ(CurrencyUtils::SaveIDtoID("$$$"), CurrencyID::Undefined);
    EXPECT_EQ(CurrencyUtils::SaveIDtoID("chest_key_rare"), CurrencyID::RareKey);
    // Save ids are case-sensitive: Gold is known, gold is not.
    EXPECT_EQ(CurrencyUtils::SaveIDtoID("gold"), CurrencyID::Undefined);
}

TEST_F(CurrencyRecords, EveryCurrencyAndItsSaveIdMapBothWays) {
    // Some save ids differ from the enumerator names, such as EnergyRegen for Energy and
    // chest_key_rare for RareKey. Saved amounts hold the id as text, so changing one would cut
    // stored data off from its currency.
    const struct {
        CurrencyID id;
        const char* saveID;
    } table[] = {
        {CurrencyID::Gold, "Gold"},
        {CurrencyID::Diamond, "Diamond"},
        {CurrencyID::Energy, "EnergyRegen"},
        {CurrencyID::ForgeDust, "ForgeDust"},
        {CurrencyID::QN_CommonDust, "QN_CommonDust"},
        {CurrencyID::QN_RareDust, "QN_RareDust"},
        {CurrencyID::QN_EpicDust, "QN_EpicDust"},
        {CurrencyID::QN_LegendaryDust, "QN_LegendaryDust"},
        {CurrencyID::AdReviveLimitCurrency, "AdReviveLimitCurrency"},
        {CurrencyID::PrePurchasedFreeRevive, "prePurchasedRevive"},
        {CurrencyID::AdWatchedTimeChestsCurrency, "AdWatchedTimeChestsCurrency"},
        {CurrencyID::NecklaceMaterial, "QN_NecklaceMaterial"},
        {CurrencyID::RingMaterial, "QN_RingMaterial"},
        {CurrencyID::WeaponMaterial, "QN_WeaponMaterial"},
        {CurrencyID::BootsMaterial, "QN_BootsMaterial"},
        {CurrencyID::ArmorMaterial, "QN_ArmorMaterial"},
        {CurrencyID::TokenLow, "TokenLow"},
        {CurrencyID::TokenMid, "TokenMid"},
        {CurrencyID::TokenHigh, "TokenHigh"},
        {CurrencyID::RareKey, "chest_key_rare"},
        {CurrencyID::LegendaryKey, "chest_key_legendary"},
        {CurrencyID::AdEnergyLimitCurrency, "AdEnergyLimitCurrency"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(CurrencyUtils::IDToSaveID(row.id), row.saveID);
        EXPECT_EQ(CurrencyUtils::SaveIDtoID(row.saveID), row.id) << row.saveID;
    }
    // Near misses must not match: a dropped QN_ prefix, a different letter case or a trailing
    // space is enough to give Undefined.
    for (const char* unknown : {"NecklaceMaterial", "QN_Necklacematerial", "", "chest_key_rare "})
        EXPECT_EQ(CurrencyUtils::SaveIDtoID(unknown), CurrencyID::Undefined) << unknown;
    // The cast makes an id from a bare number; one that has no save id gives nullopt, as Undefined
    // does.
    EXPECT_EQ(CurrencyUtils::IDToSaveID(static_cast<CurrencyID>(23)), std::nullopt);
}

TEST_F(CurrencyRecords, AnUnknownSaveIdGivesAnInvalidIntCurrencyWithoutSkin) {
    EXPECT_EQ(ABaseCurrencyDefinition::FromSaveID("Gold"), gold);
    // The result is a placeholder, not null. It reports itself as invalid but keeps the id it was
    // asked for, so the id is not lost, and it is an int currency like the registered ones.
    std::shared_ptr<ABaseCurrencyDefinition> removed = ABaseCurrencyDefinition::FromSaveID("Removed");
    ASSERT_NE(std::dynamic_pointer_cast<CurrencyDefinitionInt>(removed), nullptr);
    EXPECT_FALSE(removed->IsValid());
    EXPECT_EQ(removed->SaveID(), "Removed");
    EXPECT_EQ(removed->GetSpriteName(nullptr), "missing");
    EXPECT_EQ(CurrencyAmountInt("Gold", 3).CurrencyDefinition(), gold);
}

TEST_F(CurrencyRecords, AnIntAmountIsSavedAsItsCurrencysIdAndValue) {
    CurrencyAmountInt amount(gold, 150);
    const std::string json = JsonFileStorageUtils::Serialize(amount);
    // Only the id and the value are written; reading looks the definition up again and yields the
    // same gold object.
    EXPECT_EQ(json, R"({"UID":"Gold","V":150})");
    const auto read = JsonFileStorageUtils::Deserialize<CurrencyAmountInt>(json);
    EXPECT_EQ(read.CurrencyDefinition(), gold);
    EXPECT_EQ(read.Value(), 150);
}

TEST_F(CurrencyRecords, ASkinFallsBackToItsDefaultsForMissingOrUnknownIds) {
    auto skin = engine::Asset::CreateInstance<CurrencySkin>();
    auto text = engine::Asset::CreateInstance<CurrencyColorID>();
    auto other = engine::Asset::CreateInstance<CurrencyColorID>();
    // Only text gets a color. The other id and the null id both fall back to the default, magenta.
    skin->Colors().Set(text, engine::Color(0, 1, 0, 1));
    gold->SetCurrencySkin(skin.get());
    EXPECT_EQ(gold->GetColor(text), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(gold->GetColor(other), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(gold->GetColor(nullptr), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(gold->GetSpriteName(engine::Asset::CreateInstance<CurrencySpriteNameID>()), "missing");
}

TEST_F(CurrencyRecords, SimplifyAndAddSumsPositiveCurrenciesAndAppendsOtherRewards) {
    // The nested reward holds gold 5 and gems 0, and is followed by item and gold 7. Flattening
    // sums gold to 5 + 7 = 12 and drops gems, since 0 is not positive.
    auto inner = std::make_shared<MultiRewardInstance>();
    inner->AddReward(std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(gold, 5)))
        .AddReward(std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(gems, 0)));
    auto item = std::make_shared<ItemReward>();
    auto reward = std::make_shared<MultiRewardInstance>();
    reward->AddReward(inner).AddReward(item).AddReward(
        std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(gold, 7)));

    MultiRewardInstance total;
    // A null reward is accepted and adds nothing.
    CurrencyRewardsExtensionMethods::SimplifyAndAdd(total, nullptr);
    EXPECT_TRUE(total.Rewards()->empty());
    CurrencyRewardsExtensionMethods::SimplifyAndAdd(total, reward);
    // A single reward can be added as well as a nested one, and its -2 is dropped instead of
    // creating a gems entry.
    auto leaf = std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(gems, -2));
    CurrencyRewardsExtensionMethods::SimplifyAndAdd(total, leaf);
    ASSERT_EQ(total.Rewards()->size(), 2u);
    // The gold sum sits at index 0 and item after it, which matches the order in which they occur
    // in reward.
    EXPECT_EQ((*total.Rewards())[1], item);
    auto* sum = dynamic_cast<CurrencyIntRewardInstance*>((*total.Rewards())[0].get());
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->Amount().Value(), 12);
    EXPECT_EQ(sum->Amount().CurrencyDefinition(), gold);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
