/*
 * Opens the after-level window for a run that was completed or lost and checks what the opening
 * changes: profile experience, texts, decoration, sounds and buttons. The fixture supplies the
 * run's rewards and a world; Ended packs result, stage and world into the context the window
 * reads. A watched video then goes from the advert service through the window's button to the
 * reward claimer and back into the run data. Window work is spread over frames, so the tests step
 * the driver before they look at a closing or a reveal.
 */
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/ui/IRewardReveal.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/run/AfterLevelContext.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameWorld.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "tests/services/support/FakeAds.h"

#include "economy/rewards/RewardUtils.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "tests/economy/rewards/RewardDoubles.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/LevelUpRow.h"
#include "persistence/savedata/LevelUpTable.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The after-level window of tests/fixtures/runs/Windows/AfterLevel over a loaded save: a profile that
// gains no level, the run data with the run's rewards, a world "Forest" whose flow has 21 rooms and
// 100 start experience, the win and lose sounds, the scripted advert service and a recording claimer.
class AfterLevelWindowControllerTest : public RunWindowFixtureOf<SaveDataTest> {
protected:
    AfterLevelWindowControllerTest() {
        LoadAll();
        RegisterService<IAds>(&ads);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        auto table = engine::Asset::CreateInstance<LevelUpTable>();
        // One row up to 100000 leaves room for all the experience the tests earn, 525 at most in
        // one test, so no level-up disturbs the counts.
        table->levelUpRewardTable = {LevelUpRow{0, 100000, nullptr}};
        profile = engine::SceneObject::Create("Profile")->AddComponent<PlayerProfileManager>();
        profile->levelUpTable = table;
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        gold->SetUniqueID("Gold");
        auto roomGold = std::make_shared<CurrencyIntRewardInstance>(gold, 150);
        roomGold->SetIsClaimed(true); // granted room by room
        // Two kinds of reward show both ways of doubling: amounts of one currency are added up,
        // while a second sword stays an entry of its own.
        runData->RunRewards = Multi({roomGold, Leaf("sword", true)});
        auto* sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->WinRun = "Win";
        sounds->LoseRun = "Lose";
        // The 21 entries count as 20 rooms in the window: a death at stage 5 earns 5 / 20 of the
        // start experience on top, and a completed run shows "20".
        flow->flow.resize(21);
        flow->expForWorldStart = 100;
        world->levelFlowDefinition = flow;
        // The name is given as a term, so the text shown depends on the current language and not
        // on this string.
        world->nameLocalizedDefault.SetTerm("Worlds/Forest");
    }
    // The advert service and the claimer are plain members of the fixture. This body runs before
    // they are destroyed, so the service registry is not left pointing at dead objects.
    ~AfterLevelWindowControllerTest() override {
        UnregisterService<IAds>(&ads);
        UnregisterService<IGlobalRewardClaimer>(&claimer);
    }

    // The stage is passed on as it is, even beyond the flow's count, so a test can check how the
    // window limits it. Callers that go on to use the result check or rely on it being non-null.
    AfterLevelWindowController* Ended(RunResultType result, int stage) {
        AfterLevelContext context;
        context.Result = result;
        context.CurrentStage = stage;
        context.GameBundle = world;
        return Open<AfterLevelWindowController>("AfterLevel", ObjectValue::Of(context));
    }
    static bool Shown(const engine::Component* part) { return part->GetSceneObject()->ActiveSelf(); }
    // Counts every play of the group in the engine's log of played sounds. The log may already
    // hold earlier plays, so callers compare the counts taken before and after an opening.
    static int Plays(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&group](const auto& sound) { return sound.group == group; }));
    }

    FakeAds ads;
    RecordingClaimer claimer;
    PlayerProfileManager* profile = nullptr;
    RunDataManager* runData = nullptr;
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<LevelFlowDefinition> flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
    std::shared_ptr<GameWorldNormal> world = engine::Asset::CreateInstance<GameWorldNormal>();
};

TEST_F(AfterLevelWindowControllerTest, TheRunsEndDecidesExperienceRoomsAndDecoration) {
    // The language must be current before the first window opens, because the opening turns the
    // term "Worlds/Forest" into the chapter text.
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    english->SetLanguage("English", "en", false);
    english->SetTerm("Worlds/Forest", "Enchanted Forest");
    platform::localisation::Localisation::AddLanguage(english);
    ASSERT_TRUE(platform::localisation::Localisation::SetCurrentLanguage("English"));
    struct Case {
        RunResultType result;
        int stage;
        int experience;
        const char* rooms;
        bool won;
    };
    // Stage 25 lies past the flow's 20 rooms, so the first row fails if the raw stage is shown.
    // Its 300 is three times the start experience of 100.
    const Case cases[] = {
        {RunResultType::Completed, 25, 300, "20", true}, // a finished world shows the flow's count
        {RunResultType::Died, 5, 125, "5", false},       // (5 / 20 + 1) x 100
        {RunResultType::Died, 0, 100, "0", false},
    };
    for (const Case& c : cases) {
        // Profile and sound log carry over from row to row: the experience grows from 0 to 300,
        // 425 and 525. Only the differences belong to the current row.
        const int before = profile->CurrentExperience();
        const int wins = Plays("Win"), losses = Plays("Lose");
        AfterLevelWindowController* window = Ended(c.result, c.stage);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(profile->CurrentExperience() - before, c.experience) << c.stage;
        EXPECT_EQ(window->levelNumber->GetText(), c.rooms);
        EXPECT_EQ(window->chapterText->GetText(), "Enchanted Forest");
        EXPECT_EQ(window->winObject->ActiveSelf(), c.won);
        EXPECT_EQ(window->loseObject->ActiveSelf(), !c.won);
        // Both groups are checked for each result, so playing the win and the lose sound together
        // would fail as well.
        EXPECT_EQ(Plays("Win") - wins, c.won ? 1 : 0);
        EXPECT_EQ(Plays("Lose") - losses, c.won ? 0 : 1);
        // The window has to finish closing before the next row opens it again with another
        // context.
        window->CloseWindow();
        driver.Run(30);
    }
}

// The same opening also plays "Lose" for the lost run, so the template's sound is counted by its
// own group.
TEST_F(AfterLevelWindowControllerTest, TheTemplatesOpeningSoundPlaysOnceAsTheWindowOpens) {
    const int before = Plays("AfterLevelOpens");
    ASSERT_NE(Ended(RunResultType::Died, 5), nullptr);
    EXPECT_EQ(Plays("AfterLevelOpens"), before + 1);
}

// Follows the offer through its whole life: video and close buttons at first, the continue button
// in their place after the video, and the first state again at the next opening.
TEST_F(AfterLevelWindowControllerTest, OneVideoDoublesTheRewardsOncePerOpening) {
    AfterLevelWindowController* window = Ended(RunResultType::Died, 5);
    ASSERT_TRUE(Shown(window->videoButton.Get()));
    EXPECT_TRUE(Shown(window->closeButton.Get()));
    EXPECT_FALSE(Shown(window->continueButton.Get()));
    window->videoButton->Button()->OnClick().Invoke();
    // The click has only started the video; the fake service decides when it ends and whether it
    // counts as watched. The frames that follow let the result reach the window.
    ads.FinishVideo(true);
    driver.Run(3);
    EXPECT_FALSE(Shown(window->videoButton.Get()));
    EXPECT_FALSE(Shown(window->closeButton.Get()));
    EXPECT_TRUE(Shown(window->continueButton.Get()));
    EXPECT_EQ(claimer.claimed, std::vector<std::string>{"Gold 150, sword"}); // exactly one more, unclaimed
    // The star marks a claimed reward. The stored 150 gold and the newly claimed 150 become one
    // entry of 300, and the two swords stand side by side.
    EXPECT_EQ(Describe(runData->RunRewards), "Gold 300*, sword*, sword*");
    EXPECT_TRUE(runData->DoubleCoins);

    // A result reaching the window again grants nothing more.
    ads.PublishResult("DoubleRewards", true);
    // Still one claim: a late or repeated result for the same placement must not add a third
    // share.
    EXPECT_EQ(claimer.claimed.size(), 1u);

    // The test resets nothing between the two openings, so bringing the offer back is the work of
    // the opening itself.
    window->CloseWindow();
    driver.Run(30);
    window = Ended(RunResultType::Died, 5);
    EXPECT_TRUE(Shown(window->videoButton.Get()));
    EXPECT_TRUE(Shown(window->closeButton.Get()));
    EXPECT_FALSE(Shown(window->continueButton.Get()));
}

TEST_F(AfterLevelWindowControllerTest, AClosedWindowNoLongerHearsItsVideo) {
    AfterLevelWindowController* window = Ended(RunResultType::Completed, 20);
    window->CloseWindow();
    driver.Run(30);
    ASSERT_FALSE(IsOpen());
    // The signal is sent straight from the button, without the advert service. The button can
    // still be reached after closing, so a handler left on it would claim rewards for a run whose
    // window is gone.
    window->videoButton->SignalVideoWatched().Dispatch();
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_FALSE(runData->DoubleCoins);
}

// Counts the reveals it is asked to play.
class RecordingReveal : public engine::ScriptBehaviour, public IRewardReveal {
public:
    void PlayRevealEffect() override { ++plays; }
    int plays = 0;
};

TEST_F(AfterLevelWindowControllerTest, TheRewardSlotsAreRevealedOnTheFrameAfterTheyAreFilled) {
    AfterLevelWindowController* window = Ended(RunResultType::Completed, 20);
    auto* reveal = window->GetSceneObject()->AddComponent<RecordingReveal>();
    // The field takes any component; RevealController returns it as a reveal only if it implements
    // IRewardReveal. The recorder is put in place before UpdateSlots so that the coming frame
    // finds it.
    window->revealController = reveal;
    ASSERT_EQ(window->RevealController(), reveal);
    window->UpdateSlots();
    // Filling the slots only requests the reveal. A count of 1 here would mean it played before
    // the frame had passed.
    EXPECT_EQ(reveal->plays, 0);
    driver.Step();
    EXPECT_EQ(reveal->plays, 1);
    // One request gives one reveal: three further frames leave the count at 1.
    driver.Run(3);
    EXPECT_EQ(reveal->plays, 1);
    // The doubled rewards are revealed afresh.
    window->videoButton->SignalVideoWatched().Dispatch();
    EXPECT_EQ(reveal->plays, 1);
    driver.Step();
    EXPECT_EQ(reveal->plays, 2);
    // A component that is no reveal reveals nothing.
    window->revealController = window->closeButton.Get();
    // The close button is a valid component but no IRewardReveal, so the lookup gives null and the
    // pending reveal must cope with that. The count stays at 2.
    EXPECT_EQ(window->RevealController(), nullptr);
    window->UpdateSlots();
    driver.Run(2);
    EXPECT_EQ(reveal->plays, 2);
}

// A string where an AfterLevelContext is expected must end in a closed window, not in a run made
// up from default values. Experience still at 0 shows that nothing was granted on the way.
TEST_F(AfterLevelWindowControllerTest, AWrongContextClosesTheWindow) {
    Open<AfterLevelWindowController>("AfterLevel", ObjectValue::Of(std::string("Forest")));
    driver.Run(30);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(profile->CurrentExperience(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
