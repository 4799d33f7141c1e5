/*
 * Checks the two jobs of VolumeManager: writing on and off levels to the mixer's parameters, and
 * starting, fading and stopping the menu, boss and ambient music. On is 0 dB and off is -80 dB,
 * while the fixture starts the parameters at 5 dB so that an untouched one stands out. The music
 * tests step the engine frame by frame and read the volume of the playing variation between steps.
 * PlayedGroups then shows whether a call started a new play or went on with the running one.
 */
#include "persistence/audio/VolumeManager.h"

#include "tests/persistence/audio/AudioTest.h"
#include "tests/persistence/savedata/FakeWorlds.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class VolumeManagerTest : public AudioTest {
protected:
    VolumeManager* NewVolumeManager() {
        // Keeps construction open until the mixer is assigned; the batch closes on return, so
        // callers get a manager that already has its mixer.
        engine::ConstructionBatch batch;
        auto* manager = engine::SceneObject::Create("Volume")->AddComponent<VolumeManager>();
        manager->_masterMixer = mixer;
        return manager;
    }
    // Steps whole 0.02 s frames for that many seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
};

TEST_F(VolumeManagerTest, CreatedItSetsTheMusicAndEffectBusesFromTheSettingsAndLeavesTheMaster) {
    struct Case {
        bool musicOn, soundOn;
        float music, effects;
    };
    // The cases are opposites, so swapping the two settings or writing one level to both buses
    // would fail.
    for (const Case& c : {Case{true, false, 0.0f, -80.0f}, Case{false, true, -80.0f, 0.0f}}) {
        SaveData::AppData()->SetMusicOn(c.musicOn);
        SaveData::AppData()->SetSoundOn(c.soundOn);
        VolumeManager* manager = NewVolumeManager();
        EXPECT_EQ(Parameter("MusicVolumedB"), c.music);
        EXPECT_EQ(Parameter("SoundEffectVolumedB"), c.effects);
        EXPECT_EQ(Parameter("MasterVolumedB"), 5.0f);
        EXPECT_EQ(Service<VolumeManager>(), manager);
        // Removes this manager before the next pass creates another, so each pass checks the
        // settings and the service with a single manager alive.
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(VolumeManagerTest, SetVolumeWritesOnOrOffToTheTargetsParameterAndNothingForAnUnknownTarget) {
    VolumeManager* manager = NewVolumeManager();
    struct Case {
        AudioMixerTarget target;
        const char* parameter;
    };
    for (const Case& c :
         {Case{AudioMixerTarget::MasterVolume, "MasterVolumedB"}, Case{AudioMixerTarget::MusicVolume, "MusicVolumedB"},
          Case{AudioMixerTarget::SoundEffectVolume, "SoundEffectVolumedB"}}) {
        manager->SetVolume(c.target, false);
        EXPECT_EQ(Parameter(c.parameter), -80.0f) << c.parameter;
        manager->SetVolume(c.target, true);
        EXPECT_EQ(Parameter(c.parameter), 0.0f) << c.parameter;
    }
    // Back to 5 dB, which is neither the on nor the off level, so a write to any of the three
    // would show.
    for (const char* name : {"MasterVolumedB", "MusicVolumedB", "SoundEffectVolumedB"}) mixer->SetFloat(name, 5.0f);
    manager->SetVolume(static_cast<AudioMixerTarget>(3), false);
    for (const char* name : {"MasterVolumedB", "MusicVolumedB", "SoundEffectVolumedB"})
        EXPECT_EQ(Parameter(name), 5.0f);
}

TEST_F(VolumeManagerTest, EnablingTwiceStartsTheGroupOnceAndFadesItInOverASecond) {
    VolumeManager* manager = NewVolumeManager();
    manager->EnableBossMusic();
    engine::SoundGroupVariation* boss = VariationOf("Boss", "Boss");
    EXPECT_EQ(boss->Volume(), 0.0f);
    Seconds(0.5f);
    manager->EnableBossMusic();
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{"Boss"}));
    // Half of the one-second fade gives about 0.5, and the tolerance leaves room for one 0.02 s
    // frame, a step of 0.02. A restarted fade would read 0 here.
    EXPECT_NEAR(boss->Volume(), 0.5f, 0.03f); // the second call did not restart the fade
    Seconds(0.6f);
    EXPECT_EQ(boss->Volume(), 1.0f);
    EXPECT_TRUE(boss->IsPlaying());
}

TEST_F(VolumeManagerTest, ADisableFadesFromHalfToSilenceAndStopsASecondLater) {
    VolumeManager* manager = NewVolumeManager();
    manager->DisableMenuMusic(); // never started: nothing
    EXPECT_TRUE(PlayedGroups().empty());
    manager->EnableMenuMusic();
    Seconds(1.2f);
    engine::SoundGroupVariation* menu = VariationOf("Menu", "Menu");
    manager->DisableMenuMusic();
    // The fade-in had ended at 1.0, so the disable drops the volume to half at once, before any
    // frame runs, and fades from there.
    EXPECT_EQ(menu->Volume(), 0.5f);
    Seconds(0.9f);
    EXPECT_TRUE(menu->IsPlaying());
    // Brings the time since the disable from 0.9 s to 1.1 s, just past the stop.
    Seconds(0.2f);
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_NEAR(menu->Volume(), 0.0f, 1e-3f);
}

TEST_F(VolumeManagerTest, EnablingWithinASecondOfADisableKeepsTheMusicPlayingAndFadesItInAgain) {
    VolumeManager* manager = NewVolumeManager();
    manager->EnableMenuMusic();
    Seconds(1.2f);
    engine::SoundGroupVariation* menu = VariationOf("Menu", "Menu");
    manager->DisableMenuMusic();
    Seconds(0.5f);
    manager->EnableMenuMusic();
    EXPECT_EQ(menu->Volume(), 0.0f);
    // Runs well beyond the moment the earlier disable would have stopped the music, which shows
    // that the pending stop was cancelled.
    Seconds(2.0f);
    EXPECT_TRUE(menu->IsPlaying());
    EXPECT_EQ(menu->Volume(), 1.0f);
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{"Menu"})); // the same play, not a new one
}

TEST_F(VolumeManagerTest, TheAmbientChannelPlaysTheCurrentWorldsMusicAndDipsOnlyWhilePlaying) {
    FakeGameWorld world;
    world.ambientMusic = "Forest";
    FakeGameModes worlds;
    worlds.world = &world;
    VolumeManager* manager = NewVolumeManager();
    manager->DecreaseAmbient();    // not playing: nothing
    manager->EnableAmbientMusic(); // no worlds service yet: nothing to play
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{""}));
    RegisterService<IGameModeService>(&worlds);
    manager->EnableAmbientMusic();
    Seconds(1.2f);
    engine::SoundGroupVariation* forest = VariationOf("Forest", "Forest");
    ASSERT_TRUE(forest->IsPlaying());

    struct Step {
        void (VolumeManager::*operation)();
        float start, end;
    };
    // The order matters: the dip ends at 0.5, which is where the rise must start. The start value
    // is read before a frame runs, and 1.2 s covers the whole fade.
    for (const Step& step :
         {Step{&VolumeManager::DecreaseAmbient, 1.0f, 0.5f}, Step{&VolumeManager::IncreaseAmbient, 0.5f, 1.0f}}) {
        (manager->*step.operation)();
        EXPECT_EQ(forest->Volume(), step.start);
        Seconds(1.2f);
        EXPECT_EQ(forest->Volume(), step.end);
        EXPECT_TRUE(forest->IsPlaying());
    }
    UnregisterService<IGameModeService>(&worlds);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
