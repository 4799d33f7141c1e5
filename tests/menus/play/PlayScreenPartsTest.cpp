// The difficulty switch and its backgrounds, the profile block and the screen's show.
#include "menus/play/HardModeBackgroundFader.h"
#include "menus/play/HardModeSwitch.h"
#include "menus/play/PlayScreenController.h"
#include "menus/play/PlayViewMenuDisplayController.h"
#include "menus/play/ProfileDisplay.h"

#include "tests/menus/play/PlayScreenFixture.h"

#include "runs/ui/PlayerLevelDisplayController.h"
#include "runs/worlds/GameWorldProgressDataAdapter.h"

#include "meta/dailyrewards/DailyRewardManager.h"
#include "meta/dailyrewards/DailyRewardsDefinition.h"

#include "view/states/AMultiStateBehaviour.h"

#include "persistence/audio/VolumeManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/LevelUpTable.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/savedata/SaveData.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Adds nothing to its base and keeps no log of its own. It is a type the tests can attach to an
// object, with the state read through CurrentState.
class StateLog : public AMultiStateBehaviour {};

class PlayScreenPartsTest : public PlayScreenFixture {
protected:
    PlayScreenPartsTest() {
        modes = StartWorlds({3});
        hard = engine::Asset::CreateInstance<GameWorldHard>();
        hard->SetUniqueID("Hard0");
        // The hard world borrows the normal world's level flow, so no second flow has to be built
        // for it.
        hard->levelFlowDefinition = worldsDefinition->normalWorlds[0]->levelFlowDefinition;
        worldsDefinition->hardWorlds.push_back(hard);
        worldsDefinition->allWorlds.push_back(hard);
        // Assigned after the hard world has been pushed, because the translator would otherwise be
        // given a list without it.
        GlobalData::Get<GameWorldDefinitionsTranslator>()->Definitions() = worldsDefinition->allWorlds;
    }

    GameModeManager* modes = nullptr;
    std::shared_ptr<GameWorldHard> hard;
};

TEST_F(PlayScreenPartsTest, TheSwitchAppearsOnceHardModeIsUnlockedAndItsStatesAreTheDifficulties) {
    engine::SceneObject* object = engine::SceneObject::Create("Switch");
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    auto* button = object->AddComponent<engine::Button>();
    auto* states = object->AddComponent<StateLog>();
    HardModeSwitch* toggle = nullptr;
    {
        // The references are assigned before the batch's scope closes, so the switch has all of
        // them when its creation is complete. The checks on the first state therefore come after
        // the closing brace.
        engine::ConstructionBatch batch;
        toggle = object->AddComponent<HardModeSwitch>();
        toggle->contentRoot = root;
        toggle->switchButton = button;
        toggle->multiStateBehaviour = states;
    }
    EXPECT_FALSE(root->ActiveSelf());
    // The state is already written while the content is still hidden, so the switch shows the
    // right difficulty from the moment it appears.
    EXPECT_EQ(states->CurrentState(), "Normal");

    hard->ProgressData()->SetUnlocked(true);
    EXPECT_FALSE(root->ActiveSelf()) << "only when the world data change";
    modes->WorldDataChanged().Dispatch();
    EXPECT_TRUE(root->ActiveSelf());

    // A press moves to the other difficulty, and the state's name follows with no frame stepped in
    // between. The second press shows that the switch goes both ways.
    button->OnClick().Invoke();
    EXPECT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Hard);
    EXPECT_EQ(states->CurrentState(), "Hard");
    button->OnClick().Invoke();
    EXPECT_EQ(states->CurrentState(), "Normal");
}

TEST_F(PlayScreenPartsTest, TheBackgroundsAreSetAtCreationAndCrossFadeAfterwards) {
    // Hard is chosen before the fader exists, so the first look has to come from reading the
    // current setting and not from hearing a change.
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    auto* normal = engine::SceneObject::Create("Normal")->AddComponent<engine::CanvasGroup>();
    auto* hardGroup = engine::SceneObject::Create("Hard")->AddComponent<engine::CanvasGroup>();
    {
        engine::ConstructionBatch batch;
        auto* fader = engine::SceneObject::Create("Fader")->AddComponent<HardModeBackgroundFader>();
        fader->normalModeBackground = normal;
        fader->hardModeBackground = hardGroup;
    }
    EXPECT_FLOAT_EQ(hardGroup->Alpha(), 1.0f);
    EXPECT_TRUE(hardGroup->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(normal->Alpha(), 0.0f);
    // A background that is faded out is also switched off, not merely left transparent.
    EXPECT_FALSE(normal->GetSceneObject()->ActiveSelf());

    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Normal);
    // Both objects must be active during a cross-fade: the incoming one from its start, the
    // outgoing one until its end. Switching the old one off at once would leave a gap behind the
    // half-transparent new one.
    EXPECT_TRUE(normal->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(hardGroup->GetSceneObject()->ActiveSelf());
    driver.Run(5); // 0.1 s of 0.2 s
    EXPECT_GT(normal->Alpha(), 0.0f);
    EXPECT_LT(normal->Alpha(), 1.0f);
    EXPECT_GT(hardGroup->Alpha(), 0.0f);
    // Ten more frames make fifteen, or 0.3 s in all, which is well past the 0.2 s fade, so the end
    // values can be compared exactly.
    driver.Run(10);
    EXPECT_FLOAT_EQ(normal->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(hardGroup->Alpha(), 0.0f);
    EXPECT_TRUE(normal->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(hardGroup->GetSceneObject()->ActiveSelf());
}

TEST(ProfileFill, IsExperienceOverNeedToThreeDecimalsAndFullWhenNothingIsNeeded) {
    struct Case {
        int experience, required;
        float fill;
    };
    // 2/3 is the case that proves rounding: cutting off after three decimals would give 0.666, not
    // 0.667. A need of 0 gives a full bar whatever the experience is, so 12/0 and 0/0 never reach
    // a division.
    for (const Case c : {Case{1, 3, 0.333f}, Case{2, 3, 0.667f}, Case{0, 40, 0.0f}, Case{40, 40, 1.0f},
                         Case{12, 0, 1.0f}, Case{0, 0, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.experience << "/" << c.required);
        EXPECT_FLOAT_EQ(ProfileDisplay::Fill(c.experience, c.required), c.fill);
    }
}

// Wires a profile block by hand to a real profile manager, with a two-row level table that covers
// both a level with a need and one without.
class ProfileDisplayTest : public PlayScreenFixture {
protected:
    ProfileDisplayTest() {
        // A row is found by the level it leads to: at level 1 the row for 2 applies and asks for
        // 200 experience, at level 2 the row for 3 asks for none.
        table->levelUpRewardTable = {{2, 200, nullptr}, {3, 0, nullptr}};
        profile = engine::SceneObject::Create("Profile")->AddComponent<PlayerProfileManager>();
        profile->levelUpTable = table;
        engine::SceneObject* object = engine::SceneObject::Create("Block");
        display = object->AddComponent<ProfileDisplay>();
        display->ClickOnButton = button = object->AddComponent<engine::Button>();
        display->ProgressFill = fill = engine::SceneObject::Create("Fill")->AddComponent<engine::Image>();
        display->UserName = name = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
        // Stands for the placeholder text, so that a show with an empty player name can be seen to
        // leave it alone.
        name->SetText("Player");
        auto* levelObject = engine::SceneObject::Create("Level");
        display->playerLevel = level = levelObject->AddComponent<PlayerLevelDisplayController>();
        level->levelText = levelObject->AddComponent<engine::Text>();
    }

    std::shared_ptr<LevelUpTable> table = engine::Asset::CreateInstance<LevelUpTable>();
    PlayerProfileManager* profile = nullptr;
    ProfileDisplay* display = nullptr;
    engine::Button* button = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* name = nullptr;
    PlayerLevelDisplayController* level = nullptr;
};

TEST_F(ProfileDisplayTest, EachShowWritesTheLevelTheFillAndANameThatIsSetAndATapOpensChangeName) {
    profile->SetCurrentLevel(1);
    profile->SetCurrentExperience(50);
    display->OnShowView(nullptr);
    EXPECT_EQ(level->levelText->GetText(), "1");
    // 50 of the 200 experience needed for level 2 is a quarter.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(name->GetText(), "Player") << "an empty name keeps the placeholder";
    // The click listener lives from a show to the next hide. This press opens one window, and the
    // press after the hide must leave the count at 1.
    button->OnClick().Invoke();
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{changeNameWindow.get()});

    display->OnHideView(nullptr);
    button->OnClick().Invoke();
    EXPECT_EQ(windows.opened.size(), 1u) << "no listener while hidden";
    // Name and level are changed while the block is hidden, so the new texts below can only come
    // from the second show.
    SaveData::AppData()->SetPlayerName("Ada");
    profile->SetCurrentLevel(2); // the table's last row needs no experience
    display->OnShowView(nullptr);
    EXPECT_EQ(level->levelText->GetText(), "2");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    EXPECT_EQ(name->GetText(), "Ada");
}

TEST_F(PlayScreenPartsTest, EachOpeningOfTheScreenTellsTheHubAndItsReadinessStartsTheMenuMusic) {
    sounds->MenuMusic = "Menu";
    engine::SceneObject::Create("Volume")->AddComponent<VolumeManager>();
    int focused = 0;
    // The lambda writes to a local by reference, so the signal must not be dispatched after this
    // test's body has ended.
    hub->PlayViewFocused.AddListener(base::signals::Signal<>::Callback::FromLambda([&focused] { ++focused; }));
    auto* screen = engine::SceneObject::Create("PlayScreen")->AddComponent<PlayScreenController>();
    screen->OnScreenOpened();
    // A second opening without a close in between must signal again, which rules out a guard that
    // fires only the first time.
    screen->OnScreenOpened();
    EXPECT_EQ(focused, 2);
    screen->OnScreenReady();
    // Comparing the whole list also proves that the two openings started no sound themselves.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Menu"});
}

TEST_F(PlayScreenPartsTest, TheDailyRewardsEntryIsShownExactlyWhileTheServiceReportsRewards) {
    auto days = engine::Asset::CreateInstance<DailyRewardsDefinition>();
    // The entries can be null because only their number matters to this test: two days of rewards.
    days->dailyRewards = {nullptr, nullptr};
    engine::SceneObject* serviceObject = engine::SceneObject::Create("DailyRewards");
    // The object is switched off while the manager is added and given its definition, and on again
    // once that is done, so the manager does not come alive without its rewards.
    serviceObject->SetActive(false);
    serviceObject->AddComponent<DailyRewardManager>()->rewardsDefinition = days;
    serviceObject->SetActive(true);
    engine::SceneObject* entry = engine::SceneObject::Create("Entry");
    auto* menu = engine::SceneObject::Create("Menu")->AddComponent<PlayViewMenuDisplayController>();
    menu->dailyRewards = entry;
    // With two days, index 1 still has a reward, index 2 is past the last one, and index 0 has one
    // again. Going from shown to hidden and back proves that a show both sets and clears the
    // entry.
    for (const auto& [index, shown] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, true}}) {
        SCOPED_TRACE(index);
        SaveData::AppData()->SetCurrentDailyRewardIndex(index);
        menu->OnShowView(nullptr);
        EXPECT_EQ(entry->ActiveSelf(), shown);
        menu->OnHideView(nullptr);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
