/*
 * Drives a diminishing offer with three rewards through its whole course under a manual clock. The
 * offer's position is not kept in the definition: it follows from the timer named by the preset
 * and from that timer's param, so the tests move it by consuming offers, changing the param or
 * letting the timer run out. The fixture brings up save data and a local timer manager first,
 * because the offer finds its timer through the ITimerManager service.
 */
#include "meta/offers/DiminishingTimedOfferDefinition.h"

#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"
#include "economy/timers/TimerPreset.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class DiminishingTimedOfferTest : public SaveDataTest {
protected:
    DiminishingTimedOfferTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* object = engine::SceneObject::Create("Timers");
        // The object stays inactive while the manager is added, so UpdateInterval is already set
        // when activation and the first step start it.
        object->SetActive(false);
        object->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        object->SetActive(true);
        driver.Step();
        preset = engine::Asset::CreateInstance<TimerPreset>();
        preset->TimerID = "Dim";
        preset->Duration = 600;
        offer.TimerPreset = preset;
        offer.OfferBaseID = "dim";
        for (const char* tag : {"a", "b", "c"}) offer.Rewards.push_back(std::make_shared<LeafDefinition>(tag));
    }
    ~DiminishingTimedOfferTest() override {
        // The world goes first, so the timer manager is torn down while the manual clock is still
        // installed.
        engine::World::Reset();
        DateTime::ResetClock();
    }
    static ITimerManager& Timers() { return *Service<ITimerManager>(); }
    std::string RewardTag() {
        // Casting a null pointer gives null again, so "none" covers both a missing reward and one
        // that is not a TestLeaf.
        const auto leaf = std::dynamic_pointer_cast<TestLeaf>(offer.CreateReward(false));
        return leaf ? leaf->tag : std::string("none");
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<TimerPreset> preset;
    DiminishingTimedOfferDefinition offer;
};

TEST_F(DiminishingTimedOfferTest, EachConsumptionOffersTheNextRewardUntilTheListEndsAndTheTimerBringsBackTheFirst) {
    EXPECT_EQ(offer.GetActiveRewardIndex(), 0);
    EXPECT_EQ(offer.OfferID(), "dim_0");
    EXPECT_EQ(RewardTag(), "a");
    // The active offer is "dim_0", so consuming "dim_1" changes nothing.
    offer.OfferConsumed("dim_1");
    EXPECT_FALSE(Timers().IsTimerActive("Dim")) << "only the first offer starts the timer";

    offer.OfferConsumed("dim_0");
    ASSERT_TRUE(Timers().IsTimerActive("Dim"));
    // A running timer without a param already counts as one consumption. The param is written from
    // the second one on: "1" there means index 2.
    EXPECT_EQ(offer.GetActiveRewardIndex(), 1) << "an empty param";
    EXPECT_EQ(RewardTag(), "b");
    offer.OfferConsumed(offer.OfferID());
    EXPECT_EQ(Timers().GetActiveTimerInfo("Dim")->Param(), "1");
    EXPECT_EQ(offer.GetActiveRewardIndex(), 2);
    EXPECT_EQ(offer.OfferID(), "dim_2");
    // Index 2 is the last of three rewards, so the next one falls outside the list and gives -1
    // while the timer keeps running.
    offer.OfferConsumed(offer.OfferID());
    EXPECT_EQ(offer.GetActiveRewardIndex(), -1);
    EXPECT_EQ(offer.OfferID(), "dim_-1");
    EXPECT_FALSE(offer.IsValid());
    EXPECT_EQ(offer.CreateOfferInstance(false), nullptr);
    EXPECT_EQ(RewardTag(), "none");

    // One second past the 600 of the preset. RefreshAll makes the manager notice the end without a
    // frame step.
    clock->Advance(TimeSpan::FromSeconds(601));
    Timers().RefreshAll();
    EXPECT_EQ(offer.GetActiveRewardIndex(), 0);
    std::shared_ptr<IOfferInstance> instance;
    ASSERT_TRUE(offer.TryCreateOfferInstance(instance));
    EXPECT_EQ(instance->OfferID(), "dim_0");
}

TEST_F(DiminishingTimedOfferTest, ASingleRewardIsGoneOnceConsumedAndABadParamOrNoTimerIdOffersNothing) {
    // With one reward the started timer already points at index 1, past the end.
    offer.Rewards.resize(1);
    offer.OfferConsumed("dim_0");
    EXPECT_EQ(offer.GetActiveRewardIndex(), -1);

    // The list is long again, so the -1 below comes from the param "two", which is no number. The
    // two added slots hold null pointers.
    offer.Rewards.resize(3);
    Timers().ChangeActiveTimerParam("Dim", std::string("two"));
    EXPECT_EQ(offer.GetActiveRewardIndex(), -1);

    preset->TimerID.clear();
    EXPECT_EQ(offer.GetActiveRewardIndex(), -1);
    offer.Rewards.clear();
    // No timer runs under this ID, which would mean index 0 if there were rewards; the empty list
    // alone turns it into -1.
    preset->TimerID = "Other";
    EXPECT_EQ(offer.GetActiveRewardIndex(), -1) << "no rewards";
    EXPECT_EQ(offer.GetRewardDefinitionAt(0), nullptr);
    EXPECT_THROW(offer.SetRewardDefinition(nullptr), std::logic_error);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
