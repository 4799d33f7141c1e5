/*
 * Plays whole wave rooms through the wave manager and its level mode, from the play start to the
 * cleared room. The play start opens a countdown of 3 s in which the coming wave's spawners warn;
 * its end releases the units that were spawned hidden and starts the wave's trigger, if it has
 * one. The next countdown comes from that trigger or from the death of the enemies released so
 * far, whichever is first. A room has to be loaded before play starts, with the mode in place
 * before its units spawn. The final test runs without that room and checks a manager made before
 * the run service.
 */
#include "runs/levels/WavesLevelMode.h"
#include "runs/levels/ClassicLevelMode.h"
#include "runs/levels/CountdownController.h"
#include "runs/levels/EnemyWaveManager.h"
#include "runs/levels/IWaveRoomPreparation.h"
#include "runs/levels/WavesBarController.h"
#include "runs/records/TimeTrigger.h"

#include "tests/runs/levels/WaveRoomFixture.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Spawned wave units are copies of their templates: the recording enemy must copy too.
ENGINE_REGISTER_TYPE(WaveEnemy, "Tests.Runs.WaveEnemy", "Tests", Enemy);

namespace QUARNIS_FILE_SCOPE {

// A room of three waves (two spawners, then one, then one) on the run screen's wave manager with its
// bar, in frames of half a second.
class WavesLevelModeTest : public WaveRoomFixture {
protected:
    // One template serves all the spawners, giving waves of two, one and one unit. The trigger
    // pack starts empty, so unless a test calls SetTrigger the waves follow each other by deaths
    // alone.
    WavesLevelModeTest() {
        driver.SetFrameTime(0.5f);
        room = engine::SceneObject::Create("Room");
        WaveEnemy* slime = EnemyTemplate("Slime");
        for (int count : {2, 1, 1}) {
            EnemySetup wave;
            for (int i = 0; i < count; ++i) wave.spawners.emplace_back(SilentSpawner(slime, room));
            setup.enemySetup.push_back(wave);
        }
        setup.waveTriggers = engine::Asset::CreateInstance<WaveTriggerPack>();
        MakeScreen();
    }
    // The mode is disposed while the level fake and the manager are still there. A test may have
    // disposed it already, so Dispose has to bear a second call; a test that never loads the room
    // leaves the pointer empty.
    ~WavesLevelModeTest() override {
        if (waves) waves->Dispose();
    }

    // Builds the bar with its label and countdown under the screen, and the manager last, when the
    // bar it is given is fully wired. The batch lives until the function ends, so all of that
    // happens inside it.
    void MakeScreen() {
        engine::ConstructionBatch batch;
        engine::SceneObject* screen = engine::SceneObject::Create("RunScreen");
        engine::SceneObject* barObject = engine::SceneObject::Create("WavesBar");
        barObject->GetTransform()->SetParent(screen->GetTransform(), false);
        barObject->AddComponent<engine::Canvas>();
        bar = barObject->AddComponent<WavesBarController>();
        engine::SceneObject* label = engine::SceneObject::Create("Wave");
        label->GetTransform()->SetParent(barObject->GetTransform(), false);
        bar->waveIndexText = label->AddComponent<engine::Text>();
        engine::SceneObject* timer = engine::SceneObject::Create("Countdown");
        timer->GetTransform()->SetParent(barObject->GetTransform(), false);
        // The countdown's object starts inactive, and its text sits on that same object.
        timer->SetActive(false);
        countdown = timer->AddComponent<CountdownController>();
        countdown->_countdownDisplay = timer->AddComponent<engine::Text>();
        // The screen is no view tree here: the countdown counts whether or not it is shown.
        countdown->_pauseWhenHidden = false;
        bar->countdown = countdown;
        manager = screen->AddComponent<EnemyWaveManager>();
        manager->wavesBar = bar;
    }

    // The room as the room loader leaves it: the mode made, the units spawned hidden (each registered as
    // it wakes) and the waves taken.
    void LoadRoom(int roomNumber = 3) {
        // The run data takes the number of the next room, and the current one is one less:
        // LoadRoom(7) passes 8, and the flow is later asked about room 7.
        runData->SetNextRoomNumber(roomNumber + 1);
        waves = std::make_unique<WavesLevelMode>(manager);
        // Has to come before the spawning: the fixture hands each waking enemy to this mode and
        // drops it when there is none, and the mode would then not know whose death to wait for.
        mode = waves.get();
        level.levelMode = mode;
        for (const EnemySetup& wave : setup.enemySetup)
            for (const engine::Ref<ASpawner>& spawner : wave.spawners) spawner->Spawn();
        // Comes after the spawning, so the manager takes over waves whose units already exist and
        // only wait to be shown.
        manager->Initialize(setup);
    }
    void StartPlay() { level.startGamePlay.Dispatch(); }

    std::string BarText() const { return bar->waveIndexText->GetText(); }
    std::string CountdownText() const { return countdown->_countdownDisplay->GetText(); }
    // Waves and spawners count from zero here, while the bar shows the number of released waves:
    // wave 0 out reads 1 / 3. Neither index is checked against the setup.
    ASpawner* SpawnerOf(int wave, int index = 0) const {
        return setup.enemySetup[static_cast<std::size_t>(wave)].spawners[static_cast<std::size_t>(index)].Get();
    }
    // A wave counts as released when each of its units is active, so one hidden unit is enough for
    // false. The units must have been spawned before, because each is used without a null check.
    bool Released(int wave) const {
        for (const engine::Ref<ASpawner>& spawner : setup.enemySetup[static_cast<std::size_t>(wave)].spawners)
            if (!UnitOf(*spawner)->GetSceneObject()->ActiveSelf()) return false;
        return true;
    }
    // What the brains do when the released enemies start, and what their deaths do.
    void SetWave(int wave, EnemyState state) {
        for (const engine::Ref<ASpawner>& spawner : setup.enemySetup[static_cast<std::size_t>(wave)].spawners)
            UnitOf(*spawner)->SetState(state);
    }
    // All enemies of the wave die before the mode is asked once. That question is more than a
    // query: when no released enemy is left and waves remain, it starts the next countdown. The
    // answer is kept in cleared.
    void KillWave(int wave) {
        SetWave(wave, EnemyState::Dead);
        cleared = mode->CheckIfLevelCleared();
    }
    void RunSeconds(float seconds) { driver.Run(static_cast<int>(seconds / 0.5f)); }
    // Counts the 3 s of a wave's countdown down, then lets the released wave start (one frame) and act.
    void ReleaseNext(int wave) {
        RunSeconds(3.0f);
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Released(wave)) << wave;
        // This frame is also half a second of the wave's own trigger, which started with the
        // release. Tests that time a trigger have to count it in.
        driver.Step();
        SetWave(wave, EnemyState::Ready);
    }
    // Only the entries up to this wave exist afterwards, and later waves have no trigger at all.
    // Entries skipped on the way would be default 10 s timers. The tests call it before LoadRoom
    // hands the setup to the manager.
    void SetTrigger(int wave, float seconds) {
        setup.waveTriggers->triggers.resize(static_cast<std::size_t>(wave) + 1);
        setup.waveTriggers->triggers[static_cast<std::size_t>(wave)].Trigger = std::make_shared<TimeTrigger>(seconds);
    }

    engine::SceneObject* room = nullptr;
    EnemySegmentsSetup setup;
    WavesBarController* bar = nullptr;
    CountdownController* countdown = nullptr;
    EnemyWaveManager* manager = nullptr;
    std::unique_ptr<WavesLevelMode> waves;
    // The mode's answer at the last KillWave; false until the first one.
    bool cleared = false;
};

TEST_F(WavesLevelModeTest, ThePlayStartCountsThreeSecondsWhileWaveOneWarnsThenReleasesIt) {
    LoadRoom();
    EXPECT_EQ(BarText(), "0 / 3");
    EXPECT_TRUE(bar->IsShownOnCanvas());
    // No wave is out yet, which the manager reports as -1 and the bar as 0.
    EXPECT_EQ(manager->CurrentWave(), -1);
    EXPECT_FALSE(Warned(*SpawnerOf(0)));

    StartPlay();
    EXPECT_TRUE(manager->CountingDownNextWave());
    EXPECT_EQ(CountdownText(), "3");
    EXPECT_TRUE(Warned(*SpawnerOf(0, 0)));
    EXPECT_TRUE(Warned(*SpawnerOf(0, 1)));
    EXPECT_FALSE(Warned(*SpawnerOf(1)));

    RunSeconds(2.5f);
    // Half a second is left and the display says 1, so the remaining time is rounded up and zero
    // is not shown before the release.
    EXPECT_EQ(CountdownText(), "1");
    EXPECT_EQ(BarText(), "0 / 3");
    EXPECT_FALSE(Released(0));

    RunSeconds(0.5f);
    EXPECT_EQ(BarText(), "1 / 3");
    EXPECT_TRUE(Released(0));
    EXPECT_FALSE(Released(1));
    EXPECT_EQ(manager->CurrentWave(), 0);
    EXPECT_FALSE(manager->CountingDownNextWave());
    // Brought up to date once released, with the new wave's multipliers.
    EXPECT_EQ(UnitOf(*SpawnerOf(0))->updatedInWave, std::vector<int>{0});
    EXPECT_TRUE(UnitOf(*SpawnerOf(1))->updatedInWave.empty());
}

// The room loader holds the wave manager as a plain behaviour and reaches the waves through the
// preparation it implements: the mode it makes plays the manager's waves.
TEST_F(WavesLevelModeTest, TheRoomLoaderMakesTheModeAndHandsTheWavesThroughThePreparation) {
    engine::Behaviour* held = manager;
    auto* preparation = dynamic_cast<IWaveRoomPreparation*>(held);
    ASSERT_NE(preparation, nullptr);
    std::shared_ptr<LevelMode> made = preparation->CreateWavesLevelMode();
    // The mode belongs to this test and not to the fixture, whose own pointer stays empty. The
    // steps below repeat LoadRoom in the same order.
    ASSERT_NE(dynamic_cast<WavesLevelMode*>(made.get()), nullptr);
    runData->SetNextRoomNumber(4);
    mode = made.get();
    level.levelMode = mode;
    for (const EnemySetup& wave : setup.enemySetup)
        for (const engine::Ref<ASpawner>& spawner : wave.spawners) spawner->Spawn();
    preparation->Initialize(setup);
    EXPECT_EQ(BarText(), "0 / 3");
    EXPECT_EQ(manager->SegmentSetup().SegmentCount(), 3);

    StartPlay();
    EXPECT_TRUE(manager->CountingDownNextWave());
    ReleaseNext(0);
    EXPECT_EQ(BarText(), "1 / 3");
}

TEST_F(WavesLevelModeTest, KillingAWaveBeforeItsTriggerFiresStartsTheNextCountdownAtOnce) {
    // 20 s is far beyond what this test plays, so a countdown seen here can only come from the
    // deaths.
    SetTrigger(0, 20.0f);
    LoadRoom();
    StartPlay();
    ReleaseNext(0);
    auto* trigger = dynamic_cast<TimeTrigger*>(manager->CurrentWaveTrigger());
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->Enabled());

    SetWave(0, EnemyState::Dead);
    // Both enemies are marked dead and one is brought back, which leaves the wave of two half
    // alive. The check must then neither clear the room nor start a countdown.
    UnitOf(*SpawnerOf(0, 0))->SetState(EnemyState::Ready);
    EXPECT_FALSE(mode->CheckIfLevelCleared());
    EXPECT_FALSE(manager->CountingDownNextWave()) << "one enemy of the wave is still alive";
    KillWave(0);
    EXPECT_FALSE(cleared);
    EXPECT_TRUE(manager->CountingDownNextWave());
    // The deaths came first, so the trigger has to be turned off; left running, it would fire
    // later and ask for another wave.
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_TRUE(Warned(*SpawnerOf(1)));
    ReleaseNext(1);
    EXPECT_EQ(BarText(), "2 / 3");
}

TEST_F(WavesLevelModeTest, TheTriggerOfAWaveFiringFirstStartsTheNextWhileTheWaveIsAlive) {
    SetTrigger(0, 5.0f);
    LoadRoom();
    StartPlay();
    ReleaseNext(0);
    // The frame inside ReleaseNext has used 0.5 s of the 5 s. Four more seconds make 4.5 and
    // nothing happens; the next frame makes 5.
    RunSeconds(4.0f);
    EXPECT_FALSE(manager->CountingDownNextWave());
    RunSeconds(0.5f);
    EXPECT_TRUE(manager->CountingDownNextWave());
    ReleaseNext(1);
    EXPECT_TRUE(UnitOf(*SpawnerOf(0))->State() == EnemyState::Ready);
    EXPECT_EQ(manager->CurrentWave(), 1);
    // The pack has no trigger for the second wave: it waits for the deaths.
    EXPECT_EQ(manager->CurrentWaveTrigger(), nullptr);
    RunSeconds(30.0f);
    EXPECT_EQ(manager->CurrentWave(), 1);
    // The second wave is out and alive, so the death of the first is not enough. Once both are
    // dead the countdown starts, and the hidden unit of the third wave does not hold it back.
    KillWave(0);
    EXPECT_FALSE(manager->CountingDownNextWave());
    KillWave(1);
    EXPECT_TRUE(manager->CountingDownNextWave());
}

TEST_F(WavesLevelModeTest, ADeathDuringTheCountdownStartsNoSecondCountdown) {
    LoadRoom();
    StartPlay();
    RunSeconds(1.5f);
    // No released enemy is alive at this point, so only the countdown already under way keeps the
    // check from starting one. A new one would put the remaining time back to 3 s.
    EXPECT_FALSE(mode->CheckIfLevelCleared());
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), 1.5f);
    RunSeconds(1.5f);
    EXPECT_EQ(manager->CurrentWave(), 0);
    // Five seconds would be enough for a further countdown of 3 s to run out and release wave 1.
    RunSeconds(5.0f);
    EXPECT_EQ(manager->CurrentWave(), 0) << "no second wave followed";
}

TEST_F(WavesLevelModeTest, TheRoomIsClearedOnlyOnceTheLastWaveIsReleasedAndEveryEnemyDead) {
    LoadRoom();
    StartPlay();
    for (int wave = 0; wave < 3; ++wave) {
        ReleaseNext(wave);
        // Asked right after each release: true after the first two waves and false after the
        // third. All enemies are dead at the end of each round, yet only the third clears the
        // room.
        EXPECT_EQ(manager->HasNextWave(), wave < 2);
        KillWave(wave);
        EXPECT_EQ(cleared, wave == 2) << wave;
    }
    EXPECT_EQ(BarText(), "3 / 3");
    // With the last wave released a death starts nothing more.
    EXPECT_FALSE(manager->CountingDownNextWave());
}

TEST_F(WavesLevelModeTest, TheMultipliersAreTheFlowsAtTheCurrentRoomAndWave) {
    LoadRoom(7);
    StartPlay();
    ReleaseNext(0);
    KillWave(0);
    ReleaseNext(1);
    // Room 7 and wave 1 give 1 + 7 + 0.01 = 8.01 for health and 9.01 for damage, so a mix-up of
    // room and wave would show in the number.
    EXPECT_FLOAT_EQ(mode->GetCurrentHpMultiplier(), flow->GetHpMultiplier(7, 1));
    EXPECT_FLOAT_EQ(mode->GetCurrentDmgMultiplier(), flow->GetDmgMultiplier(7, 1));
    EXPECT_EQ(UnitOf(*SpawnerOf(1))->updatedInWave, std::vector<int>{1});

    // The classic mode asks for segment 0 although the run data stands at wave 1, which gives 8
    // and 9 in the same room.
    ClassicLevelMode classic;
    EXPECT_FLOAT_EQ(classic.GetCurrentHpMultiplier(), flow->GetHpMultiplier(7, 0));
    EXPECT_FLOAT_EQ(classic.GetCurrentDmgMultiplier(), flow->GetDmgMultiplier(7, 0));
}

TEST_F(WavesLevelModeTest, DisablingDuringACountdownTurnsTheTriggerOffAndNoWaveComes) {
    SetTrigger(0, 2.0f);
    LoadRoom();
    StartPlay();
    ReleaseNext(0);
    ITrigger* trigger = manager->CurrentWaveTrigger();
    // With the frame from ReleaseNext the trigger fires 1.5 s into this run, so the countdown has
    // 2.5 s left at the end of it.
    RunSeconds(2.0f);
    ASSERT_TRUE(manager->CountingDownNextWave());
    // The trigger has already fired and is off. It is started again by hand so that Disable has
    // both a running trigger and a running countdown to stop.
    trigger->Restart();
    mode->Disable();
    EXPECT_FALSE(trigger->Enabled());
    RunSeconds(10.0f);
    EXPECT_EQ(manager->CurrentWave(), 0);
    EXPECT_FALSE(Released(1));
}

TEST_F(WavesLevelModeTest, TheCountdownGoesOnAtTimeScaleZero) {
    LoadRoom();
    StartPlay();
    engine::Time::SetTimeScale(0.0f);
    // The countdown runs on unscaled time and releases the wave although game time stands still. A
    // wave's time trigger differs here: it counts game time and would wait.
    RunSeconds(3.0f);
    EXPECT_TRUE(Released(0));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(WavesLevelModeTest, UnloadingTheRoomAndStartingARunHideTheBarAndAFinishedRunStopsTheWait) {
    struct Case {
        const char* name;
        base::signals::Signal<>* signal;
    };
    LoadRoom();
    for (const Case& c : {Case{"LevelUnloaded", &level.levelUnloaded}, Case{"RunStarted", &level.runStarted}}) {
        // Shown again before each signal, so that each one has to hide the bar by itself.
        bar->SetVisible(true);
        c.signal->Dispatch();
        EXPECT_FALSE(bar->IsShownOnCanvas()) << c.name;
    }
    StartPlay();
    level.runFinished.Dispatch(RunResultType::Died);
    // Longer than the 3 s countdown that the play start calls for; had the end of the run not
    // stopped the wait, wave 0 would be out.
    RunSeconds(5.0f);
    EXPECT_EQ(manager->CurrentWave(), -1);
    EXPECT_FALSE(Released(0));
}

TEST_F(WavesLevelModeTest, ADisposedModeNoLongerStartsWavesAtPlay) {
    LoadRoom();
    // Disposing must end the mode's listening to the play start. The manager still holds the
    // room's waves, so a listener left behind would start the first countdown.
    waves->Dispose();
    StartPlay();
    EXPECT_FALSE(manager->CountingDownNextWave());
    RunSeconds(5.0f);
    EXPECT_FALSE(Released(0));
}

TEST_F(WavesLevelModeTest, TheNextRoomsWavesLetThePreviousTriggerGo) {
    SetTrigger(0, 20.0f);
    LoadRoom();
    StartPlay();
    ReleaseNext(0);
    // The pack in setup keeps this trigger alive, so the pointer is still good after the manager
    // has let go of it.
    ITrigger* previous = manager->CurrentWaveTrigger();
    ASSERT_NE(previous, nullptr);

    EnemySegmentsSetup next;
    next.enemySetup = {EnemySetup{{SilentSpawner(EnemyTemplate("Bat"), room)}}};
    // The old trigger has used only 0.5 s of its 20 s. It must be turned off here, or it would
    // fire into the new room and start a wave there. The new setup is given no pack, so there is
    // no current trigger.
    manager->Initialize(next);
    EXPECT_EQ(manager->CurrentWaveTrigger(), nullptr);
    EXPECT_FALSE(previous->Enabled());
    EXPECT_EQ(manager->CurrentWave(), -1);
    EXPECT_EQ(BarText(), "0 / 1");
}

// No run service until the test makes one.
class WaveManagerWithoutRunTest : public engine::test::EngineTest {
protected:
    // Only the game object is made here, so the manager in the test below finds no run service
    // when it is created.
    WaveManagerWithoutRunTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
};

TEST_F(WaveManagerWithoutRunTest, AManagerMadeBeforeTheRunServiceListensOnceItIsRegistered) {
    engine::SceneObject* barObject = engine::SceneObject::Create("WavesBar");
    barObject->AddComponent<engine::Canvas>();
    auto* bar = barObject->AddComponent<WavesBarController>();
    auto* manager = engine::SceneObject::Create("RunScreen")->AddComponent<EnemyWaveManager>();
    manager->wavesBar = bar;
    EXPECT_FALSE(bar->IsShownOnCanvas()) << "the bar starts hidden";
    {
        // The service appears only now and ends with this block, while the manager lives on
        // outside it. The bar is shown by hand first, so that its hiding proves the signal
        // arrived.
        FakeGameLevelManager run;
        bar->SetVisible(true);
        run.levelUnloaded.Dispatch();
        EXPECT_FALSE(bar->IsShownOnCanvas());
    }
    // The run service went first: the manager's end must not reach it.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
