/*
 * Checks the smaller save objects after a complete load: the player profile, the offers and the
 * offline reward. The tests take an object from SaveData, change it through its setters, then look
 * at the dirty flag and at exact fragments of the serialized text, because those names and shapes
 * are what existing files contain. The last offers test works from a table of fields, so that one
 * loop can move the listed members off their defaults and prove that a reset brings them back.
 */
#include "meta/records/OfferDataSO.h"
#include "meta/records/TimeRewardSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/KeptJson.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "base/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
    // The text has to carry the same -3 under this member name, which differs from the accessor's;
    // changing the name would stop older files from matching.
    EXPECT_NE(json.find(R"("_numOfCraftedItems":-3)"), std::string::npos) << json;
}

TEST_F(SmallSaveObjectsTest, TheOffersFileWritesTheFreeAdvertisingDealsUnderTheSingularName) {
    OfferDataSO& offers = *SaveData::OfferData();
    offers.ClearDirty();
    // KeptJson holds ready JSON text, which is written into the array as an object and not as a
    // quoted string.
    offers.SetCurrentFreeAdvertisingDeals({KeptJson{R"({"id":"deal"})"}});
    EXPECT_EQ(offers.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    const std::string json = JsonFileStorageUtils::Serialize(offers);
    EXPECT_NE(json.find(R"("CurrentFreeAdvertisingDeal":[{"id":"deal"}])"), std::string::npos) << json;
    // The singular key does not contain this longer text, so a match could only come from the
    // plural name.
    EXPECT_EQ(json.find("CurrentFreeAdvertisingDeals"), std::string::npos) << json;
}

TEST_F(SmallSaveObjectsTest, PoolPackPositionsAreWrittenMarkedDirtyAndReadBack) {
    OfferDataSO& offers = *SaveData::OfferData();
    // Asking for a pack that was never stored gives an empty position, not a failure: no pool, no
    // offer and zero displayed.
    const SpecialOfferPoolPackData unknown = offers.GetDataForSpecialOfferPoolPack("never");
    EXPECT_FALSE(unknown.currentPoolID.has_value());
    EXPECT_FALSE(unknown.currentOffer.has_value());
    EXPECT_EQ(unknown.displayedOffers, 0);

    offers.ClearDirty();
    offers.SetDataForSpecialOfferPoolPack("pack", SpecialOfferPoolPackData{"pool", "offer_b", 2});
    EXPECT_EQ(offers.GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    const std::string json = JsonFileStorageUtils::Serialize(offers);
    // Packs are keyed by their name, and the fragment runs to the closing braces, so an additional
    // member or pack would break the match.
    EXPECT_NE(json.find(R"("_specialOfferPoolPacksData":{"pack":{"currentPoolID":"pool","currentOffer":"offer_b",)"
                        R"("displayedOffers":2}})"),
              std::string::npos)
        << json;

    OfferDataSO read;
    {
        // The shared serializer is reached through this scoped object, and the block ends its use
        // before the checks begin.
        const SharedJsonSerializer::Use use;
        use.Serializer().Populate(json, read);
    }
    EXPECT_EQ(read.GetDataForSpecialOfferPoolPack("pack"), (SpecialOfferPoolPackData{"pool", "offer_b", 2}));
    offers.WriteDefaults();
    EXPECT_EQ(offers.GetDataForSpecialOfferPoolPack("pack").displayedOffers, 0);
}

// Each saved member of the offers: a change away from its default, and whether it is at its default.
struct OfferField {
    const char* name;
    std::function<void(OfferDataSO&)> change;
    std::function<bool(const OfferDataSO&)> isDefault;
};

// A new saved member of the offers needs an entry here, or the reset test will not notice when it
// survives. The change must move it away from its default, which is why the counters are set to 3
// and 2 and not 0.
const OfferField kOfferFields[] = {
    {"daily pack", [](OfferDataSO& o) { o.SetCurrentDailyPackOffer(KeptJson{R"({"offerPackID":"d"})"}); },
     [](const OfferDataSO& o) { return !o.CurrentDailyPackOffer().has_value(); }},
    {"limited-time pack", [](OfferDataSO& o) { o.SetCurrentLimitedTimePackOffer(KeptJson{R"({"offerPackID":"w"})"}); },
     [](const OfferDataSO& o) { return !o.CurrentLimitedTimePackOffer().has_value(); }},
    {"daily deals refreshes", [](OfferDataSO& o) { o.SetDailyDealsAdRefreshLeft(3); },
     [](const OfferDataSO& o) { return o.DailyDealsAdRefreshLeft() == 0; }},
    {"free daily deal", [](OfferDataSO& o) { o.SetCurrentFreeDailyDeal(KeptJson{R"({"id":"free"})"}); },
     [](const OfferDataSO& o) { return !o.CurrentFreeDailyDeal().has_value(); }},
    {"currency daily deals", [](OfferDataSO& o) { o.SetCurrentCurrencyDailyDeals({KeptJson{R"({"id":"gold"})"}}); },
     [](const OfferDataSO& o) { return o.CurrentCurrencyDailyDeals().empty(); }},
    {"advertising deals refreshes", [](OfferDataSO& o) { o.SetAdvertisingDealsAdRefreshLeft(2); },
     [](const OfferDataSO& o) { return o.AdvertisingDealsAdRefreshLeft() == 0; }},
    {"free advertising deals", [](OfferDataSO& o) { o.SetCurrentFreeAdvertisingDeals({KeptJson{R"({"id":"ad"})"}}); },
     [](const OfferDataSO& o) { return o.CurrentFreeAdvertisingDeals().empty(); }},
};

TEST_F(SmallSaveObjectsTest, DeletingTheOffersOrLoadingThemWithoutAFileBringsBackEveryDefault) {
    SaveDataStorage<OfferDataSO>& storage = *SaveData::OfferDataDS();
    const struct {
        const char* what;
        std::function<void()> reset;
    } resets[] = {
        {"delete", [&] { storage.DeleteData(); }},
        {"load with override, no file", [&] { storage.Load(true); }},
    };
    for (const auto& reset : resets) {
        SCOPED_TRACE(reset.what);
        // Clears whatever the previous round left, file included, so that both resets start from
        // the same state.
        storage.DeleteData();
        OfferDataSO& offers = *SaveData::OfferData();
        for (const OfferField& field : kOfferFields) {
            field.change(offers);
            // Without this check, a setter that did nothing would make the default check below
            // pass without proving anything.
            ASSERT_FALSE(field.isDefault(offers)) << field.name;
        }
        reset.reset();
        // For the load case, the missing file is what makes the storage fall back to defaults;
        // with a file present it would read that instead.
        ASSERT_FALSE(storage.SaveFileExists());
        // The object is fetched from SaveData again, so the check holds whether a reset refills
        // the old object or puts a new one in its place.
        for (const OfferField& field : kOfferFields) EXPECT_TRUE(field.isDefault(*SaveData::OfferData())) << field.name;
    }
}

TEST_F(SmallSaveObjectsTest, TheOfflineRewardStartsAtTheMinimumDate) {
    const TimeRewardSO& reward = *SaveData::TimeReward();
    // A new reward starts at the smallest date and not at the current time. Its JSON is compared
    // whole, so member order and spacing count.
    EXPECT_EQ(reward.StartTimeReward().dateTime, base::runtime::DateTime::MinValue);
    EXPECT_EQ(reward.CurrentOfflineRewardJson().Json, R"({"clmd":false,"rews":[]})");
}

} // namespace small_save_objects_test
