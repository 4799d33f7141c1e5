/*
 * Exercises stage rewards from saved progress up to the widgets: the list and its fills, claiming,
 * badges, remote definitions, the claim window, the mode switch and the reward cells. The fixture
 * registers the worlds and a recording claimer in its constructor, while Start() loads the saves
 * and brings up the services. Tests then change a world's progress directly, build a list or call
 * the manager, and compare the outcome with text or counters. The list is a snapshot, so it has to
 * be built again after progress changes, whereas the claimer, the event list and the badges gather
 * what the manager does.
 */
#include "meta/stagerewards/StageRewardPartDisplay.h"
#include "meta/stagerewards/StageRewardsList.h"
#include "meta/stagerewards/StageRewardsManager.h"
#include "meta/stagerewards/StageRewardsModeSwitch.h"
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/meta/stagerewards/StageRewardWorlds.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "meta/chests/ClaimWindowContext.h"

#include "services/notifications/GlobalNotificationHolder.h"
#include "services/records/EventRewardCollected.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "view/game/WindowProvider.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleSceneObject.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "base/runtime/EnumReflection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;

// Three normal and three hard worlds of 20 rooms; normal world 0 has stage rewards at rooms 5, 10
// and 15, world 1 at 5 and 20, world 2 at 3; the hard worlds have one at room 5 each.
class StageRewardsTest : public SaveDataTest {
protected:
    // The constructor stops at registering data, so a test can still alter the worlds or register
    // more services before it calls Start().
    StageRewardsTest() {
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        worlds = Asset::CreateInstance<GameWorldsDefinition>();
        const std::vector<std::vector<int>> rooms{{5, 10, 15}, {5, 20}, {3}};
        for (int i = 0; i < 3; ++i) {
            normal.push_back(stageWorlds.World<GameWorldNormal>("N" + std::to_string(i), i, rooms[i]));
            hard.push_back(stageWorlds.World<GameWorldHard>("H" + std::to_string(i), i, {5}));
        }
        worlds->normalWorlds = normal;
        worlds->hardWorlds = hard;
        // The combined list holds the same world objects as the two separate lists, so progress
        // set through one is seen through the other.
        worlds->allWorlds = normal;
        worlds->allWorlds.insert(worlds->allWorlds.end(), hard.begin(), hard.end());
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        RegisterService<IGlobalRewardClaimer>(&claimer);
        Game::EventAggregator()->Register(onCollected);
    }
    // The handler writes into a member of this fixture, so it must be unregistered before that
    // member is destroyed.
    ~StageRewardsTest() override { Game::EventAggregator()->Unregister(onCollected); }

    // The saves are loaded first, then the world modes, then the stage reward manager. The
    // manager's object is inactive while its two badge holders are assigned, so they are in place
    // on activation. The last step gives the loading routine a frame to run.
    void Start() {
        LoadAll();
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        engine::SceneObject* object = engine::SceneObject::Create("StageRewards");
        object->SetActive(false);
        service = object->AddComponent<StageRewardsManager>();
        service->normalNotification = std::make_shared<GlobalNotificationHolder>();
        service->hardNotification = std::make_shared<GlobalNotificationHolder>();
        object->SetActive(true);
        service->StartRoutine(service->LoadingRoutine());
        driver.Step();
    }
    // The result is a reference into the world's own progress, so a change is seen by the next
    // list or count without a copy back. The tests use it after Start().
    GameWorldProgressDataAdapter& Progress(const std::shared_ptr<GameWorld>& world) { return *world->ProgressData(); }
    // Tests compare the address of the result, so the definitions must not be refilled while it is
    // held.
    const StageRewardDefinition& Reward(const std::shared_ptr<GameWorld>& world, std::size_t i) {
        return world->stageRewards->definitions[i];
    }

    // "state fill*" per reward item in list order ("|" for a world header; "*" marks the marker).
    static std::string Describe(const StageRewardsList& list) {
        std::string text;
        for (const auto& item : list.items) {
            if (dynamic_cast<const StageRewardsSeparatorData*>(item.get())) {
                text += "|";
                continue;
            }
            // An item that is not a separator is taken to be a reward, so a third kind of item
            // would make this cast invalid.
            const auto& part = static_cast<const StageRewardsPartItemData&>(*item);
            char fill[16];
            // One decimal keeps the expected text short. World 0 at room 15 with a fill of 0.4 and
            // the marker reads " 0:15=Unclaimed/0.4*".
            std::snprintf(fill, sizeof fill, "%.1f", part.fill);
            text += " " + std::to_string(part.world->WorldIndex()) + ":" +
                    std::to_string(part.definition->RoomNeededToClaimReward) + "=" +
                    std::string(base::runtime::EnumName(part.state)) + "/" + fill + (part.holdsCurrentStage ? "*" : "");
        }
        return text;
    }
    const StageRewardsPartItemData& Current(const StageRewardsList& list) const {
        // The index must point at a reward and not at a world header, since the cast is unchecked.
        // An index outside the list throws from at().
        return static_cast<const StageRewardsPartItemData&>(*list.items.at(list.currentOfferIndex));
    }

    // This must stay above the gold member, whose initializer reads it; members are initialized in
    // the order of declaration.
    StageRewardWorlds stageWorlds;
    std::shared_ptr<CurrencyDefinitionInt> gold = stageWorlds.gold;
    std::shared_ptr<GameWorldsDefinition> worlds;
    std::vector<std::shared_ptr<GameWorld>> normal, hard;
    GameModeManager* modes = nullptr;
    StageRewardsManager* service = nullptr;
    RecordingClaimer claimer;
    std::vector<EventRewardCollected> collected;
    // The same handler object serves for registering and unregistering, which is why it is a
    // member. It copies the event, since it is handed a reference.
    EventHandler<EventRewardCollected> onCollected =
        EventHandler<EventRewardCollected>::FromLambda([this](EventRewardCollected& e) { collected.push_back(e); });
};

// A fill is the distance walked since the previous reward divided by the gap between the two. With
// room 12 reached, room 15 gets (12 - 10) / 5 = 0.4, room 10 gets (12 - 5) / 5 = 1.4 and room 5
// gets 12 / 5 = 2.4. Room 10 has been reached too, but it is merely next in line while room 5 is
// unclaimed.
TEST_F(StageRewardsTest, TheListMarksTheClaimsInOrderAndWhereThePlayerStands) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    // Reversed: the highest world's last reward first.
    EXPECT_EQ(Describe(list), " 2:3=Unclaimed/0.0| 1:20=Unclaimed/0.0 1:5=Unclaimed/0.0| 0:15=Unclaimed/0.4* "
                              "0:10=NextClaimable/1.4 0:5=ReadyToClaim/2.4|");
    // The current offer and the marker are separate things: the index points at the reward ready
    // to be claimed, room 5, while the marker sits on room 15, towards which the player is
    // walking.
    EXPECT_EQ(Current(list).definition, &Reward(normal[0], 0));
    EXPECT_EQ(list.currentStageText, "0-12");
    EXPECT_EQ(service->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 2);

    ASSERT_TRUE(service->TryClaim(*normal[0], Reward(normal[0], 0)));
    list.Build(WorldDifficultySetting::Normal);
    EXPECT_EQ(Describe(list), " 2:3=Unclaimed/0.0| 1:20=Unclaimed/0.0 1:5=Unclaimed/0.0| 0:15=NextClaimable/0.4* "
                              "0:10=ReadyToClaim/1.4 0:5=Claimed/2.4|");
    // Nothing but the claim has run since the count was 2, so claiming also refreshes the badge.
    EXPECT_EQ(service->normalNotification->OwnNotificationsCount(), 1);
}

TEST_F(StageRewardsTest, WithNothingToClaimTheMarkedRewardIsTheCurrentOneAndTheRoomsAreClampedToTheFlow) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(30);
    // Claims are stored as one room number per world, so 15 marks the rewards at 5, 10 and 15 as
    // claimed together.
    Progress(normal[0]).SetMaxRoomRewardClaimed(15);
    // Unlocking world 1 makes it the highest reached one. World 0 below it then shows 1.0
    // throughout and world 2 above it shows 0.0. Within world 1, room 2 gives 2 / 5 = 0.4 for the
    // first reward and (2 - 5) / 15 = -0.2 for the second, so a fill can be negative.
    Progress(normal[1]).SetUnlocked(true);
    Progress(normal[1]).SetMaxRoomReached(2);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    EXPECT_EQ(Describe(list), " 2:3=Unclaimed/0.0| 1:20=Unclaimed/-0.2 1:5=NextClaimable/0.4*| 0:15=Claimed/1.0 "
                              "0:10=Claimed/1.0 0:5=Claimed/1.0|");
    EXPECT_EQ(Current(list).definition, &Reward(normal[1], 0));
    EXPECT_EQ(list.currentStageText, "1-2");

    Progress(normal[1]).SetMaxRoomReached(30);
    list.Build(WorldDifficultySetting::Normal);
    EXPECT_EQ(list.currentStageText, "1-20"); // clamped to the flow's 20 rooms
}

TEST_F(StageRewardsTest, OnlyWorldsUpToTheHighestReachedOneCountAndEachDifficultyHasItsBadge) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    // World 2 has passed its reward at room 3, yet it is still locked, so the normal badge stays
    // at the two rewards of world 0.
    Progress(normal[2]).SetMaxRoomReached(20); // beyond the highest reached world: counts nothing
    Progress(hard[0]).SetMaxRoomReached(5);
    service->UpdateNotification();
    EXPECT_EQ(service->normalNotification->OwnNotificationsCount(), 2);
    EXPECT_EQ(service->hardNotification->OwnNotificationsCount(), 1);
    // Claiming the room-10 reward first leaves the room-5 one uncounted.
    ASSERT_TRUE(service->TryClaim(*normal[0], Reward(normal[0], 1)));
    // The claim raises the stored room to 10. Room 5 lies below that and room 15 is beyond the 12
    // reached, so nothing is left to count.
    EXPECT_EQ(service->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 0);
}

// The world modes are started here without LoadAll(), and the manager gets neither badge holders
// nor its loading routine. Counting and building a list must cope with that state.
TEST_F(StageRewardsTest, BeforeTheSavesLoadNothingCounts) {
    modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    modes->_DestroyProtectionType = DestroyProtectionType::None;
    modes->StartRoutine(modes->LoadingRoutine());
    auto* manager = engine::SceneObject::Create("StageRewards")->AddComponent<StageRewardsManager>();
    EXPECT_EQ(manager->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 0);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    for (const auto& item : list.items) {
        if (const auto* part = dynamic_cast<const StageRewardsPartItemData*>(item.get())) {
            EXPECT_NE(part->state, StageRewardState::ReadyToClaim);
        }
    }
}

TEST_F(StageRewardsTest, AClaimIsRecordedAndReportedOnlyWhenTheClaimerTakesIt) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    service->UpdateNotification();
    // A refused claim must leave no trace: the stored room stays 0, no event goes out and the
    // badge keeps its 2.
    claimer.refuse = true;
    EXPECT_FALSE(service->TryClaim(*normal[0], Reward(normal[0], 0)));
    EXPECT_EQ(Progress(normal[0]).MaxRoomRewardClaimed(), 0);
    EXPECT_TRUE(collected.empty());
    EXPECT_EQ(service->normalNotification->OwnNotificationsCount(), 2);

    claimer.refuse = false;
    std::vector<const StageRewardDefinition*> claimed;
    service->RewardClaimed.AddListener(decltype(service->RewardClaimed)::Callback::FromLambda(
        [&](const StageRewardDefinition* d) { claimed.push_back(d); }));
    ASSERT_TRUE(service->TryClaim(*normal[0], Reward(normal[0], 0)));
    EXPECT_EQ(Progress(normal[0]).MaxRoomRewardClaimed(), 5);
    ASSERT_EQ(claimer.claimed.size(), 1u);
    // Only the first six characters are compared, so text that the claimer's record may carry
    // after the amount does not matter here.
    EXPECT_EQ(claimer.claimed[0].substr(0, 6), "Gold 5");
    EXPECT_EQ(claimed, (std::vector<const StageRewardDefinition*>{&Reward(normal[0], 0)}));
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(static_cast<int>(collected[0].Type), 2);
    EXPECT_EQ(collected[0].RewardDesc, "W0S5");
    EXPECT_EQ(collected[0].WorldDiff, WorldDifficultySetting::Normal);
    EXPECT_FALSE(collected[0].DoubledCurrency);
    EXPECT_FALSE(collected[0].AdWatched);
    // The world comes from the first argument and the room from the second. World 2 has no reward
    // at room 10, so the mixed pair shows that the two are not looked up together.
    EXPECT_EQ(StageRewardsManager::AnalyticsDescription(*normal[2], Reward(normal[0], 1)), "W2S10");
}

// The claim window offers to double the reward: it shows a fresh unclaimed copy, a double claims
// another copy, and a double the claimer refuses answers false without display handles.
TEST_F(StageRewardsTest, TheClaimWindowOffersToDoubleWithFreshCopiesOfTheReward) {
    RecordingWindows windows;
    RegisterService<IWindowManager>(&windows);
    auto catalogue = Asset::CreateInstance<WindowProvider>();
    const auto claimWindow = Asset::CreateInstance<WindowDefinition>();
    // The visitor is called with fields of different types. The compile-time check drops the
    // assignment for the other types, which would not accept a window definition, and the name
    // then picks the one field to fill.
    auto set = [&](const char* name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, WindowProvider::Definition>)
            if (std::string(name) == "ClaimWindow") field = claimWindow;
    };
    catalogue->Fields(set);
    GlobalData::RegisterData<WindowProvider>(catalogue);
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    ASSERT_TRUE(service->TryClaim(*normal[0], Reward(normal[0], 0)));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    // The context holds a shared pointer, so there are two things to check: that the value has
    // this type and that the pointer in it is set.
    const auto* context = windows.opened[0].context.As<std::shared_ptr<ClaimWindowContext>>();
    ASSERT_TRUE(context != nullptr && *context);
    const std::shared_ptr<IRewardInstance> reward = (*context)->Reward();
    ASSERT_TRUE(reward);
    EXPECT_FALSE((*context)->ShowChestOpeningAnim());
    EXPECT_FALSE((*context)->GetClaimAgainStateFunc());
    // With the first instance marked as claimed, a copy that carried its flag along would be
    // described as "Gold 5*". The plain "Gold 5" expected below therefore shows that the copies
    // start unclaimed.
    reward->SetIsClaimed(true); // as the real claimer leaves it

    // The first pair of parentheses fetches the function and the second runs it. The answer is
    // resolved at once, so no frame has to pass before its value is read.
    const auto state = (*context)->GetDoubleRewardStateFunc()();
    ASSERT_TRUE(state->IsResolved());
    EXPECT_TRUE(state->Value().canDouble);
    ASSERT_TRUE(state->Value().rewardToDisplay);
    EXPECT_NE(state->Value().rewardToDisplay, reward);
    EXPECT_FALSE(state->Value().rewardToDisplay->IsClaimed());
    // The qualifier is needed because the fixture's own Describe, which takes a list, hides the
    // one in the namespace.
    EXPECT_EQ(test::Describe(state->Value().rewardToDisplay), "Gold 5");
    EXPECT_EQ(test::Describe(reward), "Gold 5*");

    const auto doubled = (*context)->DoubleRewardFunc()();
    ASSERT_TRUE(doubled->IsResolved());
    EXPECT_TRUE(doubled->Value().success);
    ASSERT_TRUE(doubled->Value().reward);
    EXPECT_NE(doubled->Value().reward, reward);
    EXPECT_NE(doubled->Value().reward, state->Value().rewardToDisplay);
    // Doubling is a second claim of the same amount: the claimer has now taken 5 gold twice, not
    // 10 gold once.
    ASSERT_EQ(claimer.claimed.size(), 2u);
    EXPECT_EQ(claimer.claimed[1], "Gold 5"); // unclaimed when the claimer got it

    claimer.refuse = true;
    const auto refused = (*context)->DoubleRewardFunc()();
    EXPECT_FALSE(refused->Value().success);
    EXPECT_EQ(refused->Value().updatedCurrencies, nullptr);
    EXPECT_EQ(refused->Value().updatedItems, nullptr);
    EXPECT_EQ(claimer.claimed.size(), 2u);
    // The window manager lives on this function's stack, so it is unregistered before it goes out
    // of scope.
    UnregisterService<IWindowManager>(&windows);
}

// The second reward at room 5 would divide by nothing: it is filled, so it holds the marker.
TEST_F(StageRewardsTest, RewardsOutOfRoomOrderCountAsFilled) {
    // With room 7 reached, the first reward gets 7 / 5 = 1.4 and the last (7 - 5) / (9 - 5) = 0.5.
    // The middle one has a gap of 5 - 5 = 0 and is given 1.0. The rewards may be null because this
    // test lists them without claiming.
    normal[0]->stageRewards->definitions = {{5, nullptr}, {5, nullptr}, {9, nullptr}};
    Start();
    Progress(normal[0]).SetMaxRoomReached(7);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    // The text ends with the header of world 0. Starting the backward search one character before
    // it finds the header of world 1, so the compared part covers the rewards of world 0 alone.
    EXPECT_EQ(Describe(list).substr(Describe(list).rfind('|', Describe(list).size() - 2)),
              "| 0:9=Unclaimed/0.5 0:5=NextClaimable/1.0* 0:5=ReadyToClaim/1.4|");
}

TEST_F(StageRewardsTest, ARemoteListReplacesTheWorldsStageRewardsOnlyWhenItCanBeRead) {
    const std::shared_ptr<StageRewardWorldDefinition> stages = normal[0]->stageRewards;
    stages->RemoteDefinition.RemoteId = "stage_rewards_w0";
    auto table = Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {stages};
    GlobalData::RegisterData(table);
    // The remote rewards name their currency by its id, so a catalogue containing "Gold" is
    // registered before the lists are read.
    auto currencies = Asset::CreateInstance<CurrencyDefinitions>();
    currencies->Definitions() = {gold};
    GlobalData::RegisterData<CurrencyDefinitions>(currencies);
    const struct {
        const char* value;
        std::vector<int> rooms;
    } cases[] = {
        {R"([{"RoomNeededToClaimReward":4,"Reward":{"$type":"crcIRewDef","UID":"Gold","V":1}},)"
         R"({"RoomNeededToClaimReward":8,"Reward":{"$type":"crcIRewDef","UID":"Gold","V":2}}])",
         {4, 8}},
        {R"([{"RoomNeededToClaimReward":6,"Reward":{"$type":"NoSuchReward"}}])", {4, 8}}, // kept
        {R"([])", {4, 8}},                                                                // empty: kept
    };
    // The cases build on each other: the first replaces rooms 5, 10 and 15 with 4 and 8, and the
    // other two expect to find those still there. An unreadable reward rejects its whole list, so
    // room 6 does not appear either.
    for (const auto& c : cases) {
        table->DefaultValues = {{"stage_rewards_w0", c.value}};
        RemoteConfigFetcher::FinishWithoutFetch();
        std::vector<int> rooms;
        for (const StageRewardDefinition& d : stages->definitions) {
            rooms.push_back(d.RoomNeededToClaimReward);
            EXPECT_NE(d.Reward, nullptr) << c.value;
        }
        EXPECT_EQ(rooms, c.rooms) << c.value;
    }
}

TEST_F(StageRewardsTest, ABadgeRefreshForChangedWorldDataWaitsForTheRunToStop) {
    auto* levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
    levels->_DestroyProtectionType = DestroyProtectionType::None;
    levels->StartRoutine(levels->LoadingRoutine());
    Start();
    levels->RunStarted().Dispatch();
    Progress(normal[0]).SetMaxRoomReached(12);
    modes->WorldDataChanged().Dispatch();
    // Rooms 5 and 10 are already reached, so a badge still at 0 after three frames shows the
    // refresh being held back and not merely late by a frame.
    driver.Run(3);
    EXPECT_EQ(service->normalNotification->OwnNotificationsCount(), 0);
    levels->RunFinished().Dispatch(RunResultType::Surrender);
    driver.Step();
    EXPECT_EQ(service->normalNotification->OwnNotificationsCount(), 2);
}

// A catalogue being authored, no worlds service yet.
TEST_F(StageRewardsTest, ADifficultyWithoutWorldsListsNothing) {
    // The hard list is emptied and Start() is not called, so the list is built from the registered
    // worlds alone and keeps an index of 0 and an empty text.
    worlds->hardWorlds.clear();
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Hard);
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.currentOfferIndex, 0);
    EXPECT_EQ(list.currentStageText, "");
}

// A switch with its two buttons apart, the highlight and the two faded groups.
struct ModeSwitchParts {
    engine::Button* normal = nullptr;
    engine::Button* hard = nullptr;
    engine::Transform* highlight = nullptr;
    engine::CanvasGroup* normalGroup = nullptr;
    engine::CanvasGroup* hardGroup = nullptr;
    ToggleSceneObject* locked = nullptr;
    StageRewardsModeSwitch* modeSwitch = nullptr;
    std::vector<WorldDifficultySetting> switched;

    // The listener is attached before the object becomes active, so the mode chosen on activation
    // is recorded as well. It captures this object, which therefore must not be copied or moved
    // while the switch lives.
    ModeSwitchParts() {
        engine::SceneObject* object = engine::SceneObject::Create("ModeSwitch");
        object->SetActive(false);
        auto part = [&](const char* name, float x) {
            engine::SceneObject* child = engine::SceneObject::Create(name);
            child->GetTransform()->SetParent(object->GetTransform());
            child->GetTransform()->SetPosition(engine::Vector3(x, 0, 0));
            return child;
        };
        normal = part("Normal", -100)->AddComponent<engine::Button>();
        hard = part("Hard", 100)->AddComponent<engine::Button>();
        // The highlight starts at 0, between the buttons at -100 and 100, so finding it at either
        // end means that the switch has placed it.
        highlight = part("Highlight", 0)->GetTransform();
        normalGroup = part("NormalGroup", 0)->AddComponent<engine::CanvasGroup>();
        hardGroup = part("HardGroup", 0)->AddComponent<engine::CanvasGroup>();
        locked = object->AddComponent<ToggleSceneObject>();
        modeSwitch = object->AddComponent<StageRewardsModeSwitch>();
        modeSwitch->normalModeButton = normal;
        modeSwitch->hardModeButton = hard;
        modeSwitch->rootButtonVisual = highlight;
        modeSwitch->normalButtonVisual = normalGroup;
        modeSwitch->hardButtonVisual = hardGroup;
        modeSwitch->lockedToggle = locked;
        modeSwitch->ModeSwitched.AddListener(decltype(modeSwitch->ModeSwitched)::Callback::FromLambda(
            [this](WorldDifficultySetting mode) { switched.push_back(mode); }));
        object->SetActive(true);
    }
};

TEST_F(StageRewardsTest, WithHardModeLockedTheSwitchStaysOnNormalAndIgnoresItsButtons) {
    Start();
    ModeSwitchParts parts;
    EXPECT_EQ(parts.modeSwitch->CurrentMode(), WorldDifficultySetting::Normal);
    // The state reads the other way round from the field's name: it is false while hard mode is
    // locked and true once it is unlocked.
    EXPECT_FALSE(parts.locked->State());
    EXPECT_FLOAT_EQ(parts.highlight->Position().x, -100);
    EXPECT_FLOAT_EQ(parts.normalGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(parts.hardGroup->Alpha(), 0);
    // Dropping what activation may have reported leaves the list to show the effect of the click
    // alone.
    parts.switched.clear();
    parts.hard->OnClick().Invoke();
    driver.Run(20);
    EXPECT_EQ(parts.modeSwitch->CurrentMode(), WorldDifficultySetting::Normal);
    EXPECT_TRUE(parts.switched.empty());
    EXPECT_FLOAT_EQ(parts.highlight->Position().x, -100);
}

TEST_F(StageRewardsTest, UnlockedTheSwitchStartsOnTheCurrentDifficultyAndSlidesBetweenTheButtons) {
    Start();
    // Unlocking the first hard world is what opens hard mode to the switch.
    Progress(hard[0]).SetUnlocked(true);
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    ModeSwitchParts parts;
    EXPECT_EQ(parts.modeSwitch->CurrentMode(), WorldDifficultySetting::Hard);
    EXPECT_TRUE(parts.locked->State());
    EXPECT_FLOAT_EQ(parts.highlight->Position().x, 100);
    EXPECT_EQ(parts.switched, (std::vector<WorldDifficultySetting>{WorldDifficultySetting::Hard}));

    parts.hard->OnClick().Invoke(); // already Hard: nothing
    EXPECT_EQ(parts.switched.size(), 1u);
    parts.normal->OnClick().Invoke();
    EXPECT_EQ(parts.modeSwitch->CurrentMode(), WorldDifficultySetting::Normal);
    EXPECT_EQ(parts.switched.back(), WorldDifficultySetting::Normal);
    driver.Run(5); // halfway through 0.2 s
    EXPECT_GT(parts.highlight->Position().x, -100);
    EXPECT_LT(parts.highlight->Position().x, 100);
    // Together with the five frames before, this makes 15 frames or 0.3 s, which is past the end
    // of the slide.
    driver.Run(10);
    EXPECT_FLOAT_EQ(parts.highlight->Position().x, -100);
    EXPECT_FLOAT_EQ(parts.normalGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(parts.hardGroup->Alpha(), 0);
}

// A reward cell with its text, a 200-high bar, the claim button, the state and the marker on the bar.
struct RewardCell {
    StageRewardPartDisplay* cell = nullptr;
    engine::Button* button = nullptr;
    MultiStatePresetBehaviour* state = nullptr;
    engine::RectTransform* marker = nullptr;

    // The scene objects are created with a RectTransform, which is what makes the static casts
    // below valid. The marker is a child of the bar, so its local position is measured within the
    // bar.
    RewardCell() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Cell");
        auto child = [&](const char* name, engine::SceneObject* parent) {
            engine::SceneObject* c = engine::SceneObject::CreateWith<engine::RectTransform>(name);
            c->GetTransform()->SetParent(parent->GetTransform(), false);
            return c;
        };
        cell = object->AddComponent<StageRewardPartDisplay>();
        cell->stageText = child("Stage", object)->AddComponent<engine::RichTextLabel>();
        engine::SceneObject* bar = child("Bar", object);
        static_cast<engine::RectTransform*>(bar->GetTransform())->SetSizeDelta({20, 200});
        cell->progressBar = bar->AddComponent<engine::Image>();
        button = child("Claim", object)->AddComponent<engine::Button>();
        cell->claimButton = button;
        state = child("State", object)->AddComponent<MultiStatePresetBehaviour>();
        cell->rewardState = state;
        marker = static_cast<engine::RectTransform*>(child("Marker", bar)->GetTransform());
        cell->currentStageDisplay = marker;
    }
};

TEST_F(StageRewardsTest, AStageRewardCellShowsItsRewardAndOnlyTheReadyOneCanBeClaimed) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    RewardCell shown;
    // The lookup is limited to world 0 because other worlds have rewards at the same rooms, such
    // as room 5 in world 1. It gives an empty pointer when no reward matches.
    auto item = [&](int room) {
        for (const auto& i : list.items)
            if (const auto* part = dynamic_cast<const StageRewardsPartItemData*>(i.get()))
                if (part->world == normal[0] && part->definition->RoomNeededToClaimReward == room) return i;
        return std::shared_ptr<StageRewardsItemData>();
    };

    shown.cell->SetData(item(10));
    EXPECT_EQ(shown.cell->stageText->GetText(), "0-10");
    EXPECT_EQ(shown.state->CurrentState(), "NextClaimable");
    EXPECT_FLOAT_EQ(shown.cell->progressBar->FillAmount(), 1); // 1.4 clamped by the bar
    EXPECT_FALSE(shown.button->Interactable());
    // Invoking the signal directly goes past the disabled button, so this shows that a reward not
    // yet ready does not react to the click itself.
    shown.button->OnClick().Invoke();
    EXPECT_TRUE(claimer.claimed.empty());

    shown.cell->SetData(item(5));
    EXPECT_EQ(shown.state->CurrentState(), "ReadyToClaim");
    ASSERT_TRUE(shown.button->Interactable());
    shown.button->OnClick().Invoke();
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(Progress(normal[0]).MaxRoomRewardClaimed(), 5);
    // The cell is not given new data after the claim, so it has turned its button off by itself.
    EXPECT_FALSE(shown.button->Interactable());

    // Reused for another reward, the old claim is unhooked.
    shown.cell->SetData(item(15));
    EXPECT_EQ(shown.button->OnClick().ListenerCount(), 0u);
    shown.button->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed.size(), 1u);
}

TEST_F(StageRewardsTest, TheCellOfTheCurrentStagePlacesTheMarkerAtItsFillAndTakesItBackWhenDisabled) {
    Start();
    Progress(normal[0]).SetMaxRoomReached(12);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    std::shared_ptr<StageRewardsItemData> current;
    for (const auto& i : list.items)
        if (const auto* part = dynamic_cast<StageRewardsPartItemData*>(i.get()); part && part->holdsCurrentStage)
            current = i;
    ASSERT_NE(current, nullptr);
    std::vector<engine::RectTransform*> handed;
    // The cell passes its marker out through this callback, and the list of calls shows both the
    // handing over and the later withdrawal with null.
    static_cast<StageRewardsPartItemData&>(*current).currentStageDisplaySetter = [&](engine::RectTransform* marker) {
        handed.push_back(marker);
    };
    RewardCell shown;
    shown.cell->SetData(current);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], shown.marker);
    // The bar's bottom is at -100 and a fill of 0.4 adds 80 of its 200 units, which puts the
    // marker at -20.
    EXPECT_NEAR(shown.marker->LocalPosition().y, -100 + 200 * 0.4f, 0.01); // 40 % up the bar
    shown.cell->GetSceneObject()->SetActive(false);
    EXPECT_EQ(handed, (std::vector<engine::RectTransform*>{shown.marker, nullptr}));
}

TEST_F(StageRewardsTest, AWorldHeaderFillsItsBarOnceTheWorldIsUnlocked) {
    Start();
    Progress(normal[1]).SetUnlocked(true);
    StageRewardsList list;
    list.Build(WorldDifficultySetting::Normal);
    auto* header = engine::SceneObject::Create("Header")->AddComponent<StageRewardsWorldSeparatorDisplay>();
    header->progressBar = engine::SceneObject::Create("Bar")->AddComponent<engine::Image>();
    for (const auto& i : list.items)
        if (const auto* separator = dynamic_cast<const StageRewardsSeparatorData*>(i.get())) {
            // One header is reused for the worlds in list order, from world 2 down to 0, so its
            // bar has to go from empty to full as the data changes.
            header->SetData(i);
            EXPECT_FLOAT_EQ(header->progressBar->FillAmount(), separator->world == normal[2] ? 0 : 1)
                << separator->world->SaveID();
        }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
