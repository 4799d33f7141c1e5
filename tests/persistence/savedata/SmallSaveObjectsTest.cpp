#include "meta/records/OfferDataSO.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "base/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace small_save_objects_test {

using namespace quarnis;

class SmallSaveObjectsTest : public test::SaveDataTest {
protected:
    SmallSaveObjectsTest() { LoadAll(); }
};

TEST_F(SmallSaveObjectsTest, ANewProfileStartsAtLevelOneWithTheMigrationMark) {
    const PlayerProfileSO& profile = *SaveData::PlayerProfile();
    EXPECT_EQ(profile.CurrentPlayerLevel(), 1);
    EXPECT_EQ(profile.CurrentPlayerExperience(), 0);
    EXPECT_EQ(profile.HighestCelebratedPlayerLevel(), 1);
    EXPECT_EQ(profile.MigrationCheck(), -3);
    const std::string json = JsonFileStorageUtils::Serialize(profile);
    EXPECT_NE(json.find(R"("_numOfCraftedItems":-3)"), std::string::npos) << json;
}

TEST_F(SmallSaveObjectsTest, TheOffersFileWritesTheFreeAdvertisingDealsUnderTheSingularName) {
    OfferDataSO& offers = *SaveData::OfferData();
    offers.ClearDirty();
    offers.SetCurrentFreeAdvertisingDeals({KeptJson{R"({"id":"deal"})"}});
    EXPECT_EQ(offers.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    const std::string json = JsonFileStorageUtils::Serialize(offers);
    EXPECT_NE(json.find(R"("CurrentFreeAdvertisingDeal":[{"id":"deal"}])"), std::string::npos) << json;
    EXPECT_EQ(json.find("CurrentFreeAdvertisingDeals"), std::string::npos) << json;
}

TEST_F(SmallSaveObjectsTest, PoolPackRecordsLiveInMemoryOnly) {
    OfferDataSO& offers = *SaveData::OfferData();
    const SpecialOfferPoolPackData unknown = offers.GetDataForSpecialOfferPoolPack("never");
    EXPECT_FALSE(unknown.currentPoolID.has_value());
    EXPECT_EQ(unknown.currentOffer, nullptr);
    EXPECT_EQ(unknown.displayedOffers, 0);

    offers.ClearDirty();
    offers.SetDataForSpecialOfferPoolPack("pack", SpecialOfferPoolPackData{"pool", nullptr, 2});
    EXPECT_FALSE(offers.IsDirty());
    EXPECT_EQ(offers.GetDataForSpecialOfferPoolPack("pack").displayedOffers, 2);
    EXPECT_EQ(JsonFileStorageUtils::Serialize(offers).find("pool"), std::string::npos);
    offers.WriteDefaults();
    EXPECT_EQ(offers.GetDataForSpecialOfferPoolPack("pack").displayedOffers, 0);
}

TEST_F(SmallSaveObjectsTest, TheOfflineRewardStartsAtTheMinimumDate) {
    const TimeRewardSO& reward = *SaveData::TimeReward();
    EXPECT_EQ(reward.StartTimeReward().dateTime, base::runtime::DateTime::MinValue);
    EXPECT_EQ(reward.CurrentOfflineReward().Json, R"({"clmd":false,"rews":[]})");
}

} // namespace small_save_objects_test
