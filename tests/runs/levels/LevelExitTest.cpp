/*
 * Drives a level exit through the room-run fixture and checks its sign, its door, its contact
 * trigger and what leaving a room does to the saved data. The sign tests change the run data and
 * the flow first and then call Setup on the same exit again, so each row has to undo the look of
 * the one before. The leaving tests walk into the exit and step the game until the fixture's log
 * holds a given number of load events. Those counts run over the log as it stands, so the test
 * that starts several runs clears it in between.
 */
#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelExitVisual.h"
#include "runs/levels/LocationExit.h"

#include "tests/runs/run/RoomRunFixture.h"

#include "services/records/EventTutorial.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/AGame.h"
#include "core/services/EventHandler.h"
#include "core/services/IGlobalEventAggregator.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class LevelExitTest : public RoomRunFixture {
protected:
    std::string SignText() const { return Visual()->_levelNumber.Get()->GetText(); }
    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object.Get()->ActiveSelf(); }
};

TEST_F(LevelExitTest, TheSignShowsTheNextRoomTheBossIconOrExitAndNothingDuringTheTutorial) {
    SetRooms(12);
    StartRun();
    const struct {
        int next;
        bool bossRoom;
        bool tutorialCompleted;
        std::string text;
        bool icon;
        bool number; // the number and its background
    } cases[] = {
        {11, false, true, "11", false, true},   // the exit of room 10
        {11, true, true, "11", true, false},    // ... before a boss room: only the icon
        {12, false, true, "EXIT", false, true}, // the exit of room 11, the last
        {11, false, false, "", false, true},    // the tutorial
    };
    for (const auto& c : cases) {
        // The trace number encodes the row as next room, boss flag and tutorial flag: 1111 is next
        // room 11 before a boss room with the tutorial completed, and 1100 is the tutorial row.
        SCOPED_TRACE(c.next * 100 + c.bossRoom * 10 + c.tutorialCompleted);
        // Set on every pass, so the boss room of the second row does not carry over into the rows
        // after it.
        flow->flow[11].roomType = c.bossRoom ? RoomType::BossRoom : RoomType::CombatRoom;
        SaveData::AppData()->SetTutorialCompleted(c.tutorialCompleted);
        runData->SetNextRoomNumber(c.next);
        Exit()->Setup(flow.get());
        // The text is written even when its object is hidden: the boss row expects 11 here and an
        // inactive number object below.
        EXPECT_EQ(SignText(), c.text);
        EXPECT_EQ(Shown(Visual()->_bossIconGO), c.icon);
        EXPECT_EQ(Shown(Visual()->_levelBkgGO), c.number);
        EXPECT_EQ(Visual()->_levelNumber.Get()->GetSceneObject()->ActiveSelf(), c.number);
    }
}

TEST_F(LevelExitTest, ASignWithoutABossIconOrBackgroundOnlyWritesTheText) {
    SetRooms(12);
    StartRun();
    Visual()->_bossIconGO = nullptr;
    Visual()->_levelBkgGO = nullptr;
    for (const auto& [next, text] : {std::pair{12, std::string("EXIT")}, std::pair{11, std::string("11")}}) {
        runData->SetNextRoomNumber(next);
        Exit()->Setup(flow.get());
        EXPECT_EQ(SignText(), text);
        EXPECT_TRUE(Visual()->_levelNumber.Get()->GetSceneObject()->ActiveSelf());
    }
}

TEST_F(LevelExitTest, OpeningPlaysTheSoundFreesTheDoorwayAndLightsTheLightAndClosingUndoesIt) {
    auto* sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
    sounds->LevelEndOpen = "DoorOpen";
    StartRun();
    LevelExit* exit = Exit();
    engine::Animator* door = Visual()->_doorAnimator.Get();
    // A new exit counts as open: its look is the template's until the first enemy closes it.
    EXPECT_FALSE(exit->closed);
    EXPECT_FALSE(door->GetBool(LevelExitVisual::RESET));

    exit->SetDoorClosed();
    EXPECT_TRUE(exit->closed);
    EXPECT_TRUE(exit->_doorBlocker.Get()->Enabled());
    EXPECT_FALSE(Shown(Visual()->_lightGO));
    EXPECT_TRUE(door->GetBool(LevelExitVisual::RESET));
    EXPECT_FALSE(door->GetBool(LevelExitVisual::OPEN));

    // Starting the run and closing the door may have played sounds already, so only the growth
    // from here counts.
    const std::size_t before = engine::SoundMiddleware::PlayedSounds().size();
    exit->SetDoorOpen();
    const auto& played = engine::SoundMiddleware::PlayedSounds();
    ASSERT_EQ(played.size(), before + 1);
    EXPECT_EQ(played.back().group, "DoorOpen");
    EXPECT_FALSE(exit->closed);
    EXPECT_FALSE(exit->_doorBlocker.Get()->Enabled());
    EXPECT_TRUE(Shown(Visual()->_lightGO));
    EXPECT_TRUE(door->GetBool(LevelExitVisual::OPEN));

    // Closing again after an opening is what proves that OPEN is cleared; before the first opening
    // this test had not seen it set.
    exit->SetDoorClosed();
    EXPECT_FALSE(door->GetBool(LevelExitVisual::OPEN));
    EXPECT_TRUE(exit->_doorBlocker.Get()->Enabled());
}

TEST_F(LevelExitTest, AnExitListensForTheRoomsCompletionWhileItLivesAndOnlyWithARunService) {
    // Taken before the run, because other listeners may be registered already; the exit has to add
    // one and take it away again.
    const std::size_t before = levels->LevelCompleted().ListenerCount();
    StartRun();
    EXPECT_EQ(levels->LevelCompleted().ListenerCount(), before + 1);
    engine::Object::DestroyImmediate(Exit()->GetSceneObject());
    EXPECT_EQ(levels->LevelCompleted().ListenerCount(), before);
    EXPECT_EQ(levels->CurrentLevelExit(), nullptr);

    // Without the run service an exit is nobody's current exit and opens only when told.
    engine::Object::DestroyImmediate(levels->GetSceneObject());
    engine::SceneObject* object = engine::SceneObject::Create("LoneExit");
    auto* lone = object->AddComponent<LevelExit>();
    lone->SetDoorClosed();
    EXPECT_TRUE(lone->closed);
    // There is no service to report to, so the call has nothing to show but that it returns.
    lone->LevelExitReached();
    lone->SetDoorOpen();
    EXPECT_FALSE(lone->closed);
}

TEST_F(LevelExitTest, OnlyAContactTaggedPlayerReachesTheExit) {
    StartRun();
    engine::SceneObject* stranger = engine::SceneObject::Create("Stranger");
    Beyond()->OnTriggerEnter2D(stranger->AddComponent<engine::BoxCollider2D>());
    EXPECT_EQ(Count("LevelExitReached(next)"), 0);
    WalkIntoExit();
    EXPECT_EQ(Count("LevelExitReached(next)"), 1);
}

TEST_F(LevelExitTest, LeavingRaisesTheHighestRoomEnteredOverAllWorldsOnlyWhenHigher) {
    for (const auto& [before, after] : {std::pair{3, 5}, std::pair{7, 7}}) {
        SCOPED_TRACE(before);
        log.clear();
        StartRun();
        runData->SetNextRoomNumber(6); // room 5
        // Set after StartRun, so nothing the start does can change the value under test. The room
        // being left is 5, so 3 is raised to 5 and 7 stays.
        SaveData::AppData()->SetLastRoomEntered(before);
        WalkIntoExit();
        EXPECT_EQ(SaveData::AppData()->LastRoomEntered(), after);
        RunUntil("LevelLoadCompleted", 2);
        levels->FinishRun(RunResultType::Surrender);
    }
}

TEST_F(LevelExitTest, EveryTutorialExitIsAnnouncedAndTheLastOneStartsAClassicRunOnTheFirstWorld) {
    int announced = 0;
    // Kept in a variable because the same handler has to be passed to Unregister at the end; its
    // lambda refers to a local counter.
    EventHandler<EventTutorial> onTutorial =
        EventHandler<EventTutorial>::FromLambda([&](EventTutorial&) { ++announced; });
    AGame::GlobalEventAggregator()->Register<EventTutorial>(onTutorial);
    int runStarts = 0;
    levels->RunStarted().AddListener(GameLevelManager::Action::FromLambda([&] { ++runStarts; }));
    SaveData::AppData()->SetTutorialCompleted(false);
    SaveData::AppData()->SetLastRoomEntered(0);
    SetRooms(2);
    levels->StartTutorial();
    RunUntil("LevelLoadCompleted");
    WalkIntoExit();
    EXPECT_EQ(announced, 1);
    RunUntil("LevelLoadCompleted", 2);
    ASSERT_EQ(Count("LevelExitReached(next)"), 1);
    EXPECT_EQ(SaveData::AppData()->LastRoomEntered(), 0);

    // The tutorial's last room.
    WalkIntoExit();
    // The announcement and the saved flag come at once, but the run start comes later: with the
    // overlay still fading, the count of starts is zero.
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(SaveData::AppData()->TutorialCompleted());
    EXPECT_TRUE(overlay->IsFading());
    EXPECT_EQ(runStarts, 0);
    // The third load is the first room of the classic run, after the two tutorial rooms.
    RunUntil("LevelLoadStarted", 3);
    EXPECT_EQ(runStarts, 1);
    EXPECT_EQ(Count("LevelExitReached(last)"), 0);
    EXPECT_EQ(Count("LevelExitReached(next)"), 1);
    EXPECT_EQ(Count("LevelUnloaded"), 1);
    EXPECT_EQ(modes->CurrentBundle(), world);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(runData->NextRoomNumber(), 1);
    AGame::GlobalEventAggregator()->Unregister<EventTutorial>(onTutorial);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
