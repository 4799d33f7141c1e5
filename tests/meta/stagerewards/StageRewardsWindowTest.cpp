/*
 * Drives the stage rewards window over a small set of worlds with known reward rooms and checks
 * which rows its list holds, where it scrolls and which state its cells show. The fixture
 * constructor registers the worlds and a recording claimer, loads the save data, starts the mode
 * and rewards services, sets the progress and then builds the window. A test opens the window,
 * steps the driver and finds rows by data index. Those indexes follow from the reward rooms and
 * the progress, so changing either moves the expected rows.
 */
#include "meta/stagerewards/SelfScalingButton.h"
#include "meta/stagerewards/StageRewardPartDisplay.h"
#include "meta/stagerewards/StageRewardsManager.h"
#include "meta/stagerewards/StageRewardsModeSwitch.h"
#include "meta/stagerewards/StageRewardsWindowController.h"
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "tests/engine/ui/UiTest.h"
#include "tests/meta/stagerewards/StageRewardWorlds.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "view/states/MultiStatePresetBehaviour.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using Ui = engine::test::UiTest;

// Normal worlds 0..2 with rewards at rooms {5, 10, 15}, {5, 20}, {3}, one hard world with a reward at
// room 5; world 0 reached to room 12. The window's list is 250 high: a reward cell is 100, a header 40.
class StageRewardsWindowTest : public SaveDataTest {
protected:
    // The world definitions and the claimer are registered before LoadAll and before both loading
    // routines start, so code that looks them up while loading finds them.
    StageRewardsWindowTest() {
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        auto worlds = Asset::CreateInstance<GameWorldsDefinition>();
        // rooms[i] belongs to normal world i, so the outer size has to match the loop bound of 3.
        // Six rewards plus one header per world give the nine rows that the first test expects.
        const std::vector<std::vector<int>> rooms{{5, 10, 15}, {5, 20}, {3}};
        for (int i = 0; i < 3; ++i)
            worlds->normalWorlds.push_back(stageWorlds.World<GameWorldNormal>("N" + std::to_string(i), i, rooms[i]));
        worlds->hardWorlds = {stageWorlds.World<GameWorldHard>("H0", 0, {5})};
        // This copies the vector, so appending the hard world leaves normalWorlds at three
        // entries, while the world objects themselves are shared by both lists.
        worlds->allWorlds = worlds->normalWorlds;
        worlds->allWorlds.push_back(worlds->hardWorlds[0]);
        normal = worlds->normalWorlds;
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        // Registered by address: the fixture keeps ownership, and the claim test reads the result
        // back from this same object.
        RegisterService<IGlobalRewardClaimer>(&claimer);
        LoadAll();
        auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        engine::SceneObject* object = engine::SceneObject::Create("StageRewards");
        // Both notification holders are assigned while the object is inactive, so whatever runs on
        // activation already finds them set.
        object->SetActive(false);
        auto* service = object->AddComponent<StageRewardsManager>();
        service->normalNotification = std::make_shared<GlobalNotificationHolder>();
        service->hardNotification = std::make_shared<GlobalNotificationHolder>();
        object->SetActive(true);
        service->StartRoutine(service->LoadingRoutine());
        driver.Step();
        // Room 12 is past the rewards at rooms 5 and 10 but short of 15. World 0 therefore has two
        // rewards within reach, in rows 7 and 6, and the current stage belongs to row 5.
        normal[0]->ProgressData()->SetMaxRoomReached(12);
        BuildWindow();
    }

    // Assembles the window by hand and fills the fixture's raw pointers on the way. The window
    // object stays inactive until its scroller, templates, buttons and text are assigned, so a
    // part added here belongs before the final SetActive(true).
    void BuildWindow() {
        engine::Canvas* canvas = Ui::NewCanvas("Canvas");
        engine::SceneObject* root = canvas->GetSceneObject();
        engine::SceneObject* object = Ui::NewUiObject("Window", root);
        object->SetActive(false);
        // The height of 250 decides what fits. Leaving spacing aside, rows 0 to 3 start at 0, 100,
        // 140 and 240, so a list scrolled to the top cannot show rows 5 and 7.
        engine::SceneObject* view = Ui::NewImage("View", object, {0, 0, 200, 250})->GetSceneObject();
        engine::SceneObject* content = Ui::NewUiObject("Content", view);
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(Ui::RectOf(content));
        scroll->SetHorizontal(false);
        list = view->AddComponent<engine::RecyclingScrollList>();
        list->SetScrollRect(scroll);

        // The two cell templates hang under the canvas rather than the window and are left
        // inactive, so they serve as patterns and are not rows themselves.
        engine::SceneObject* part = Ui::Place(Ui::NewUiObject("Part", root), {0, 0, 200, 100});
        auto* partCell = part->AddComponent<StageRewardPartDisplay>();
        engine::SceneObject* bar = Ui::Place(Ui::NewUiObject("Bar", part), {0, 0, 20, 100});
        partCell->progressBar = bar->AddComponent<engine::Image>();
        partCell->currentStageDisplay = Ui::RectOf(Ui::NewUiObject("Marker", bar));
        partCell->claimButton = Ui::NewButton("Claim", part, {100, 0, 50, 50});
        partCell->rewardState = part->AddComponent<MultiStatePresetBehaviour>();
        part->SetActive(false);
        engine::SceneObject* header = Ui::Place(Ui::NewUiObject("Header", root), {0, 0, 200, 40});
        header->AddComponent<StageRewardsWorldSeparatorDisplay>();
        header->SetActive(false);

        window = object->AddComponent<StageRewardsWindowController>();
        window->scroller = list;
        window->stagePartDisplayTemplate = partCell;
        window->worldSeparatorDisplayTemplate = header->GetComponent<StageRewardsWorldSeparatorDisplay>();
        // Puts the scaling component on the same object as the button it is assigned, so a test
        // can click through AssignedButton() and read Active() from one pointer.
        auto returnButton = [&](const char* name) {
            engine::Button* click = Ui::NewButton(name, object, {0, 0, 40, 40});
            auto* scaling = click->GetSceneObject()->AddComponent<SelfScalingButton>();
            scaling->assignedButton = click;
            return scaling;
        };
        window->returnUpButton = up = returnButton("Up");
        window->returnDownButton = down = returnButton("Down");
        window->globalCurrentPartDisplay = marker = Ui::NewUiObject("Floating", object)->GetTransform();
        window->currentStageText = Ui::NewUiObject("Stage", object)->AddComponent<engine::RichTextLabel>();
        // Kept short so that the scroll animation has ended by the time the tests have made their
        // driver.Run(10) call.
        window->scrollToTweenTime = 0.1f;
        engine::SceneObject* switchObject = Ui::NewUiObject("Switch", object);
        window->stageRewardsModeSwitch = modeSwitch = switchObject->AddComponent<StageRewardsModeSwitch>();
        object->SetActive(true);
    }

    // Both ends of the range count as shown. The test is by row index, not by pixels.
    bool Shown(int dataIndex) const { return list->StartDataIndex() <= dataIndex && dataIndex <= list->EndDataIndex(); }
    // Gives nullptr when no active cell holds the index and also when the row is a world header,
    // because the cast then fails. Tests check the result before they use it.
    StageRewardPartDisplay* CellOf(int dataIndex) const {
        for (engine::RecyclingScrollListCell* cell : list->ActiveCells())
            if (cell->DataIndex() == dataIndex) return dynamic_cast<StageRewardPartDisplay*>(cell);
        return nullptr;
    }

    StageRewardWorlds stageWorlds;
    std::vector<std::shared_ptr<GameWorld>> normal;
    RecordingClaimer claimer;
    // These pointers do not own their objects; BuildWindow sets them, and they are valid as long
    // as the scene objects exist.
    engine::RecyclingScrollList* list = nullptr;
    StageRewardsWindowController* window = nullptr;
    SelfScalingButton* up = nullptr;
    SelfScalingButton* down = nullptr;
    engine::Transform* marker = nullptr;
    StageRewardsModeSwitch* modeSwitch = nullptr;
};

// Reversed list: 0 "2:3", 1 header 2, 2 "1:20", 3 "1:5", 4 header 1, 5 "0:15" (marker), 6 "0:10",
// 7 "0:5" (ready), 8 header 0.
TEST_F(StageRewardsWindowTest, TheWindowOpensAtTheReadyRewardAndTheReturnButtonsShowWhileItIsOutOfView) {
    window->PrepareToOpenWindow(ObjectValue());
    driver.Step();
    // Rooms 5 and 10 can both be claimed at progress 12; the window starts with the earlier one,
    // room 5 in row 7.
    EXPECT_EQ(window->CurrentOfferIndex(), 7);
    EXPECT_EQ(list->NumberOfCells(), 9);
    EXPECT_TRUE(Shown(7));
    ASSERT_NE(CellOf(7), nullptr);
    EXPECT_EQ(CellOf(7)->rewardState->CurrentState(), "ReadyToClaim");
    EXPECT_EQ(window->currentStageText->GetText(), "0-12");
    EXPECT_FALSE(up->Active());
    EXPECT_FALSE(down->Active());

    list->SetScrollPosition(0); // the top: the ready reward is below the view
    driver.Step();
    EXPECT_FALSE(Shown(7));
    EXPECT_TRUE(down->Active());
    EXPECT_FALSE(up->Active());
    // Row 7 lies below the view, so the down button is the one on show, and clicking it has to
    // bring the row back.
    down->AssignedButton()->OnClick().Invoke();
    driver.Run(10);
    EXPECT_TRUE(Shown(7));
}

TEST_F(StageRewardsWindowTest, TheFloatingMarkerFollowsTheCurrentStagesCellAndHidesWhenItScrollsOut) {
    window->PrepareToOpenWindow(ObjectValue());
    driver.Step();
    ASSERT_TRUE(Shown(5));
    StageRewardPartDisplay* stage = CellOf(5);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(marker->GetSceneObject()->ActiveSelf());
    // The marker is a separate object outside the list, so its height is compared with the marker
    // rectangle inside row 5's own cell.
    EXPECT_NEAR(marker->Position().y, stage->currentStageDisplay->Position().y, 0.01);
    list->SetScrollPosition(0);
    driver.Step();
    ASSERT_FALSE(Shown(5));
    EXPECT_FALSE(marker->GetSceneObject()->ActiveSelf());
}

TEST_F(StageRewardsWindowTest, AClaimRebuildsTheListAtTheNextRewardAndTheSwitchChangesTheDifficulty) {
    window->PrepareToOpenWindow(ObjectValue());
    driver.Step();
    ASSERT_NE(CellOf(7), nullptr);
    CellOf(7)->claimButton->OnClick().Invoke();
    ASSERT_EQ(claimer.claimed.size(), 1u);
    driver.Run(10);
    // Room 10 is next in line after room 5. The claimed row stays in the list, so the indexes do
    // not shift and row 7 can still be looked up below.
    EXPECT_EQ(window->CurrentOfferIndex(), 6);
    ASSERT_NE(CellOf(6), nullptr);
    EXPECT_EQ(CellOf(6)->rewardState->CurrentState(), "ReadyToClaim");
    EXPECT_EQ(CellOf(7)->rewardState->CurrentState(), "Claimed");

    modeSwitch->SetMode(WorldDifficultySetting::Hard, true, false);
    EXPECT_EQ(window->CurrentDisplayedMode(), WorldDifficultySetting::Hard);
    // The hard world has one reward, which together with its header makes two rows.
    EXPECT_EQ(list->NumberOfCells(), 2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
