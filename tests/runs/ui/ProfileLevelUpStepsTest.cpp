/*
 * Checks the list of steps that a level-up celebration is turned into, without any display. Each
 * test raises the profile's experience, calls Celebrate, and compares the steps with what the
 * logging claimer granted and with the highest celebrated level stored in the profile. That stored
 * level is what keeps a second call from granting the same rewards again. Every list ends with a
 * step that has no reward and fills the bar to the share of the next level.
 */
#include "runs/ui/ProfileLevelUpSteps.h"

#include "persistence/savedata/LevelUpRow.h"
#include "persistence/savedata/LevelUpTable.h"
#include "persistence/savedata/PlayerProfileManager.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardDefinition.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Rolls a fresh tagged leaf each time.
class TaggedReward : public IRewardDefinition {
public:
    explicit TaggedReward(std::string tag) : tag(std::move(tag)) {}
    // The tag is copied into each new leaf, so a claim can be traced to its row in the table even
    // though the instance is new.
    std::shared_ptr<IRewardInstance> CreateReward(bool) override { return std::make_shared<TestLeaf>(tag); }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& instance) override {
        instance = CreateReward(false);
        return true;
    }
    std::string tag;
};

// Grants every tagged leaf whose tag it does not refuse, and logs the silent claims in order.
class LoggingClaimer : public IGlobalRewardClaimer {
public:
    // The accessors return references, so they need members to refer to. Those members are never
    // set, and a caller gets an empty pointer from each of them.
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _items; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _items; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _multi; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _multi; }

    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override {
        // The cast gives null both for an empty reward and for one of another type, and either is
        // refused.
        const auto* leaf = dynamic_cast<const TestLeaf*>(reward.get());
        return leaf != nullptr && refused.count(leaf->tag) == 0;
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAll) override {
        std::shared_ptr<UpdatedCurrencyList> currencies;
        std::shared_ptr<UpdatedItemList> items;
        // The short form shares the logging path of the long one. The two lists are only there to
        // fill the parameters and stay empty.
        return TryClaimSilently(reward, claimAll, currencies, items);
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool, std::shared_ptr<UpdatedCurrencyList>&,
                          std::shared_ptr<UpdatedItemList>&) override {
        // A refused reward leaves no entry in the log. Past this check the reward is known to be a
        // TestLeaf, so the reference cast below can't throw.
        if (!CanBeFullyClaimed(reward)) return false;
        claimed.push_back(dynamic_cast<const TestLeaf&>(*reward).tag);
        return true;
    }
    // Celebrating should use silent, real claims only. The other kinds are counted and fail, so a
    // wrong call shows up in the count and not as a crash.
    bool TryClaim(const std::shared_ptr<IRewardInstance>&) override { return Unexpected(); }
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>&, bool) override { return Unexpected(); }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return Unexpected(); }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool, std::shared_ptr<UpdatedCurrencyList>&,
                              std::shared_ptr<UpdatedItemList>&) override {
        return Unexpected();
    }

    // Tags that can't be granted; a test fills this before it calls Celebrate.
    std::set<std::string> refused;
    std::vector<std::string> claimed;
    int unexpected = 0;

private:
    bool Unexpected() {
        ++unexpected;
        return false;
    }
    std::shared_ptr<quarnis::WalletRewardClaimer> _wallet;
    std::shared_ptr<IItemRewardClaimer> _items;
    std::shared_ptr<MultiRewardClaimer> _multi;
};

// A loaded profile at its first level with nothing left to celebrate, levels 2, 3 and 4 needing 10, 20
// and 30 experience, each with its own reward.
class ProfileLevelUpStepsTest : public SaveDataTest {
protected:
    // The order matters: the save data is loaded before the profile is made, and the table is set
    // before the current level is read. Marking that level as celebrated means that only levels
    // gained later produce steps.
    ProfileLevelUpStepsTest() {
        LoadAll();
        auto table = engine::Asset::CreateInstance<LevelUpTable>();
        table->levelUpRewardTable = {LevelUpRow{0, 10, std::make_shared<TaggedReward>("level 2")},
                                     LevelUpRow{0, 20, std::make_shared<TaggedReward>("level 3")},
                                     LevelUpRow{0, 30, std::make_shared<TaggedReward>("level 4")}};
        profile = engine::SceneObject::Create("Profile")->AddComponent<PlayerProfileManager>();
        profile->levelUpTable = table;
        profile->SetHighestCelebratedLevel(profile->CurrentLevel());
        startLevel = profile->CurrentLevel();
    }

    PlayerProfileManager* profile = nullptr;
    LoggingClaimer claimer;
    int startLevel = 0;
};

TEST_F(ProfileLevelUpStepsTest, TwoLevelsGainedFillTheBarTwiceThenToTheFractionLeft) {
    ASSERT_EQ(startLevel, 1);
    // Each level uses up its own need: 35 - 10 = 25 reaches level 2, 25 - 20 = 5 reaches level 3,
    // and the 5 left are measured against the 30 for level 4.
    profile->SetCurrentExperience(35);
    ASSERT_EQ(profile->CurrentLevel(), 3);

    const std::vector<LevelUpHelperItem> steps = ProfileLevelUpSteps::Celebrate(*profile, &claimer);
    ASSERT_EQ(steps.size(), 3u);
    // A full step carries the level it reaches, not the one it leaves, with the reward the profile
    // gives for that level. The last step repeats level 3, as its bar stops at 5 / 30.
    EXPECT_EQ(steps[0].level, 2);
    EXPECT_FLOAT_EQ(steps[0].fill, 1.0f);
    EXPECT_EQ(steps[0].reward, profile->GetReward(2));
    EXPECT_EQ(steps[1].level, 3);
    EXPECT_FLOAT_EQ(steps[1].fill, 1.0f);
    EXPECT_EQ(steps[1].reward, profile->GetReward(3));
    EXPECT_EQ(steps[2].level, 3);
    EXPECT_FLOAT_EQ(steps[2].fill, 5.0f / 30.0f);
    EXPECT_EQ(steps[2].reward, nullptr);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"level 2", "level 3"}));
    EXPECT_EQ(profile->HighestCelebratedLevel(), 3);
    EXPECT_EQ(claimer.unexpected, 0);

    // A later window hands out nothing again.
    const std::vector<LevelUpHelperItem> again = ProfileLevelUpSteps::Celebrate(*profile, &claimer);
    // Only the closing step is left, because both levels are already marked as celebrated.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].level, 3);
    EXPECT_EQ(claimer.claimed.size(), 2u);
}

TEST_F(ProfileLevelUpStepsTest, ALevelWhoseRewardCannotBeGrantedIsCelebratedWithoutAStep) {
    profile->SetCurrentExperience(35);
    // Level 2 gets neither a step nor a claim, but it does not hold up level 3. It is marked as
    // celebrated all the same, so its reward will not be tried again.
    claimer.refused = {"level 2"};
    const std::vector<LevelUpHelperItem> steps = ProfileLevelUpSteps::Celebrate(*profile, &claimer);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].level, 3);
    EXPECT_NE(steps[0].reward, nullptr);
    EXPECT_EQ(steps[1].reward, nullptr);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"level 3"}));
    EXPECT_EQ(profile->HighestCelebratedLevel(), 3);
}

TEST_F(ProfileLevelUpStepsTest, WithoutAClaimerTheLevelsAreMarkedAndOnlyTheFinalStepRuns) {
    profile->SetCurrentExperience(35);
    // With no claimer there is nobody to grant a reward, so both levels lose their full-bar steps.
    // They still count as celebrated, and a later call with a claimer would not make up for them.
    const std::vector<LevelUpHelperItem> steps = ProfileLevelUpSteps::Celebrate(*profile, nullptr);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FLOAT_EQ(steps[0].fill, 5.0f / 30.0f);
    EXPECT_EQ(profile->HighestCelebratedLevel(), 3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
