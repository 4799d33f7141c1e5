/*
 * Sends skill rewards through the global claimer and checks which forms of claim reach the skill
 * service. The rewards travel in a tree beside a gold reward, so the tests also show how a skill
 * leaf and a wallet leaf affect each other. Granting forms raise the level, queue a pop-up, play
 * the sound and save the gold, while previews leave the skill alone. The skill service and the
 * language must be ready before a claim, because the level and the pop-up text come from them.
 */
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillRewardClaimer.h"
#include "runs/skills/SkillRewardInstance.h"

#include "runs/ui/RunPopupNotificationManager.h"
#include "runs/ui/SimpleInGameNotification.h"

#include "tests/economy/rewards/GlobalClaimerWorld.h"

#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/GlobalRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace Entities::InGameNotifications;

using RewardPtr = std::shared_ptr<IRewardInstance>;

// The global claimer as the game builds it, with the real skill claimer over a loaded skill service.
class SkillRewardRouting : public GlobalClaimerWorld {
protected:
    // Fire gets no attributes, so a claim shows in its level, the pop-up and the sound. Its
    // maximum is left at the default, which lets the three granting cases below raise it one after
    // another.
    SkillRewardRouting() {
        fire = engine::Asset::CreateInstance<SkillDefinition>();
        fire->SetName("Fire");
        fire->SetUniqueID("Fire");
        fire->descriptionLocalizedDefault.SetTerm("Skills/Fire");
        auto translator = engine::Asset::CreateInstance<SkillDefinitionsTranslator>();
        translator->Definitions().push_back(fire);
        // The definitions are registered before the skill service loads, so that the service and
        // the rewards can find Fire by its id.
        GlobalData::RegisterData<SkillDefinitionsTranslator>(translator);
        engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->LevelUpChoose = "LevelUpChoose";
        auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
        english->SetLanguage("English", "en", false);
        english->SetTerm("Skills/Fire", "Sets enemies on fire");
        platform::localisation::Localisation::AddLanguage(english);
        platform::localisation::Localisation::SetCurrentLanguage("English");
        {
            engine::ConstructionBatch batch;
            popups = engine::SceneObject::Create("Popups")->AddComponent<RunPopupNotificationManager>();
            popups->RegInGlobalManager = true;
        }
        auto* skills = engine::SceneObject::Create("Skills")->AddComponent<SkillManager>();
        // The unlocked list is filled before the loading routine runs, as nothing here refreshes
        // the available skills afterwards.
        skills->baseUnlockedSkills = {fire};
        skills->StartRoutine(skills->LoadingRoutine());
        driver.Step();
        routed = engine::SceneObject::Create("Routed")->AddComponent<GlobalRewardClaimer>();
        // Wallet and items come with separate claimers for previews, but there is only one for
        // skills. A preview therefore has to leave skill leaves out instead of passing them to a
        // harmless double.
        routed->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                           std::make_shared<WalletRewardClaimer>(wallet, true), items,
                           std::make_shared<FakeWalletRewardClaimer>(wallet, true),
                           std::make_shared<FakeWalletRewardClaimer>(wallet, false), fakeItems,
                           std::make_shared<SkillRewardClaimer>());
    }

    static int LevelUpSounds() {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [](const auto& sound) { return sound.group == "LevelUpChoose"; }));
    }

    // The pop-ups asked for; without a sequencer they all wait in the queue.
    const std::deque<std::shared_ptr<AInGameNotification>>& Popups() const { return popups->WaitingNotifications(); }

    std::shared_ptr<SkillDefinition> fire;
    RunPopupNotificationManager* popups = nullptr;
    GlobalRewardClaimer* routed = nullptr;
};

// The five forms share one world. The silent forms still show the pop-up and play the sound, so
// silence does not extend to the skill's own notification.
TEST_F(SkillRewardRouting, NormalAndSilentClaimsShowThePopUpAndPlayTheSoundPreviewsDoNothing) {
    struct Case {
        const char* form;
        std::function<bool(GlobalRewardClaimer&, const RewardPtr&)> claim;
        bool grants;
    };
    const std::vector<Case> cases = {
        {"normal", [](GlobalRewardClaimer& c, const RewardPtr& r) { return c.TryClaim(r); }, true},
        {"silent", [](GlobalRewardClaimer& c, const RewardPtr& r) { return c.TryClaimSilently(r, false); }, true},
        {"silent, all or nothing",
         [](GlobalRewardClaimer& c, const RewardPtr& r) { return c.TryClaimSilently(r, true); }, true},
        {"preview", [](GlobalRewardClaimer& c, const RewardPtr& r) { return c.TryFakeClaim(r, false); }, false},
        {"silent preview", [](GlobalRewardClaimer& c, const RewardPtr& r) { return c.TryFakeClaimSilently(r, false); },
         false},
    };
    for (const Case& c : cases) {
        // The state carries over from case to case, with Fire going from level 0 to 3 over the
        // granting ones, so each case compares with values taken at its start.
        const int level = fire->CurrentLevel();
        const std::size_t shown = Popups().size();
        const int sounds = LevelUpSounds();
        const int gold = SavedGold();
        // A new reward is needed for each case, because a claimed one is refused from then on.
        auto skill = std::make_shared<SkillRewardInstance>("Fire");
        const RewardPtr tree = Multi({Gold(4), skill});
        // The result is not looked at: a tree mixes two kinds of reward, and the checks below go
        // by what happened to each.
        c.claim(*routed, tree);
        EXPECT_EQ(fire->CurrentLevel(), level + (c.grants ? 1 : 0)) << c.form;
        EXPECT_EQ(skill->IsClaimed(), c.grants) << c.form;
        EXPECT_EQ(LevelUpSounds(), sounds + (c.grants ? 1 : 0)) << c.form;
        // This one must stop the test on failure, since the next block reads the last pop-up and
        // back() on an empty queue is undefined.
        ASSERT_EQ(Popups().size(), shown + (c.grants ? 1 : 0)) << c.form;
        if (c.grants) {
            EXPECT_EQ(static_cast<const SimpleInGameNotification&>(*Popups().back()).Text, "Sets enemies on fire")
                << c.form;
            EXPECT_EQ(SavedGold(), gold + 4) << c.form << ": the skill claim goes with the others";
        }
        // A lone skill leaf: a preview claims nothing for it.
        if (!c.grants) {
            // The preview of the tree left this reward unclaimed, as checked above, so the refusal
            // here comes from the form of the claim and not from the claimed mark.
            EXPECT_FALSE(c.claim(*routed, skill)) << c.form;
            EXPECT_EQ(fire->CurrentLevel(), level) << c.form;
        }
    }
}

TEST_F(SkillRewardRouting, AllOrNothingAsksTheSkillClaimerWhetherTheSkillCanBeAdded) {
    // Setting the level directly puts the skill at 1 of 1 without a pop-up or a sound, so it
    // cannot take another level.
    fire->maxLevel = 1;
    fire->CurrentData.level = 1;
    auto skill = std::make_shared<SkillRewardInstance>("Fire");
    const RewardPtr tree = Multi({Gold(4), skill});
    const int gold = SavedGold();
    // The gold could be claimed by itself; the full skill is what turns the answer for the whole
    // tree to false.
    EXPECT_FALSE(routed->CanBeFullyClaimed(tree));
    EXPECT_FALSE(routed->TryClaimSilently(tree, true));
    // The 4 gold must not be saved, which means the check of the skill has to come before the
    // first leaf is granted.
    EXPECT_EQ(SavedGold(), gold);
    EXPECT_FALSE(skill->IsClaimed());
    EXPECT_TRUE(Popups().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
