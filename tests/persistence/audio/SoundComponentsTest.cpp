/*
 * Drives the sound components by direct calls, button clicks and raised collisions, then reads
 * what reached the sound middleware. The middleware keeps a list of play requests, and the tests
 * compare either the group names in order or the details of the newest entry. Groups and
 * variations come from the AudioTest world, where "Steps" is the one group with two variations and
 * so the one that can show which variation was picked. The last test covers the sound model and
 * the global mute instead.
 */
#include "persistence/audio/AnimatorTriggerSounds.h"
#include "persistence/audio/ButtonSound.h"
#include "persistence/audio/PlayButtonClickSound.h"
#include "persistence/audio/PlaySoundAudio.h"
#include "persistence/audio/PlaySoundOnCollision.h"

#include "tests/persistence/audio/AudioTest.h"

#include "engine/audio/AudioMute.h"
#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Played = engine::SoundMiddleware::PlayedSound;

// Needs at least one recorded play, since back() on an empty list is undefined. It refers to the
// newest entry at the time of the call, so the tests call it afresh after each play.
const Played& LastPlayed() { return engine::SoundMiddleware::PlayedSounds().back(); }

using SoundComponentsTest = AudioTest;

TEST_F(SoundComponentsTest, AnAnimationPresetPlaysByIndexWithItsPitchOnlyWhenOverriddenAndBlankMeansAnyVariation) {
    auto* sounds = engine::SceneObject::Create("Animated")->AddComponent<AnimatorTriggerSounds>();
    sounds->Sounds = {SoundPreset("Steps", "R", 0.5f), SoundPreset("Steps", " ", 0.7f, 2.0f)};
    // Two presets make 0 and 1 the valid indexes; the values just outside at both ends must be
    // ignored without a play.
    for (int index : {-1, 2}) sounds->PlaySound(index);
    EXPECT_TRUE(PlayedGroups().empty());

    sounds->PlaySound(0);
    EXPECT_EQ(LastPlayed().playedVariation, "R");
    EXPECT_EQ(LastPlayed().volume, 0.5f);
    // The first preset was built without a pitch, so none is passed on; the second was given 2.0
    // and must hand it over.
    EXPECT_FALSE(LastPlayed().pitch.has_value());
    sounds->PlaySound(1);
    EXPECT_EQ(LastPlayed().variation, "");
    // The request names no variation, yet one of the group's own still plays; either "L" or "R" is
    // acceptable.
    EXPECT_FALSE(LastPlayed().playedVariation.empty());
    EXPECT_EQ(LastPlayed().pitch, std::optional<float>(2.0f));
    sounds->PlaySpecificSound("Hit");
    EXPECT_EQ(LastPlayed().group, "Hit");
    EXPECT_EQ(LastPlayed().volume, 1.0f);

    const SoundPreset fresh = sounds->GetDefaultValue();
    EXPECT_EQ(fresh.Volume, 1.0f);
    EXPECT_EQ(fresh.Pitch, 1.0f);
    EXPECT_FALSE(fresh.OverridePitch);
    EXPECT_TRUE(fresh.GroupName.empty());
}

TEST_F(SoundComponentsTest, PlaySoundAudioNamesItsVariationOnlyWhenAskedForASpecificOne) {
    auto* audio = engine::SceneObject::Create("Audio")->AddComponent<PlaySoundAudio>();
    audio->GroupName = "Steps";
    audio->VariationName = "L";
    audio->Volume = 0.25f;
    audio->Pitch = 1.5f;
    audio->Delay = 0.1f;
    audio->PlaySoundAndForget(); // PlayRandom by default
    // VariationName is already "L" here, but it has no effect until the type is switched to
    // PlaySpecific.
    EXPECT_EQ(LastPlayed().variation, "");
    audio->VariationType = SoundVariationType::PlaySpecific;
    auto result = audio->PlaySound();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->ActingVariation.Get(), VariationOf("Steps", "L"));
    EXPECT_EQ(LastPlayed().volume, 0.25f);
    EXPECT_EQ(LastPlayed().pitch, std::optional<float>(1.5f));
    EXPECT_EQ(LastPlayed().delay, 0.1f);
}

TEST_F(SoundComponentsTest, ButtonsPlayTheirSoundOnClickOnlyWhileListening) {
    engine::SceneObject* object = engine::SceneObject::Create("Button");
    auto* button = object->AddComponent<engine::Button>();
    auto* sound = object->AddComponent<ButtonSound>();
    sound->GroupName = "Hit";
    PlayButtonClickSound* click = nullptr;
    {
        engine::ConstructionBatch batch;
        click = object->AddComponent<PlayButtonClickSound>();
        // The button is assigned while the batch is still open, so the component already has it
        // when the batch closes.
        click->_button = button;
    }
    button->OnClick().Invoke();
    // One click reaches both components, in the order they were added. "Click" is not set on the
    // component: it is the ButtonClick group that the fixture gave the sound model.
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{"Hit", "Click"}));
    sound->SetEnabled(false);
    button->OnClick().Invoke();
    engine::Object::DestroyImmediate(click);
    button->OnClick().Invoke();
    // Three clicks in total: the first played both sounds, the second only "Click" because
    // ButtonSound was disabled, and the third nothing because the other component was destroyed.
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{"Hit", "Click", "Click"}));
}

class OnlyFromCrates : public PlaySoundOnCollision {
public:
    int triggered = 0;

protected:
    // Checks for a null other object first, so a collision without one is rejected instead of
    // dereferenced.
    bool Filter(const engine::Collision& collision) override {
        return collision.other && collision.other->Name() == "Crate";
    }
    void TriggerEvent() override { ++triggered; }
};

TEST_F(SoundComponentsTest, ACollisionThroughTheFilterPlaysInThreeDAtTheFirstContactThenTriggers) {
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    auto* sound = wall->AddComponent<OnlyFromCrates>();
    sound->GroupName = "Hit";
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    engine::SceneObject* ball = engine::SceneObject::Create("Ball");
    engine::Collision collision;
    // Two contacts with different points, so the position check below can tell that the first one
    // is used.
    collision.contacts = {{engine::Vector3(1, 2, 3), {}}, {engine::Vector3(9, 9, 9), {}}};
    collision.other = ball;
    engine::CollisionEvents::RaiseCollisionEnter(*wall, collision);
    EXPECT_TRUE(PlayedGroups().empty());
    // A rejected collision must suppress the trigger as well as the sound.
    EXPECT_EQ(sound->triggered, 0);
    collision.other = crate;
    engine::CollisionEvents::RaiseCollisionEnter(*wall, collision);
    ASSERT_EQ(PlayedGroups(), (std::vector<std::string>{"Hit"}));
    EXPECT_EQ(LastPlayed().position, std::optional<engine::Vector3>(engine::Vector3(1, 2, 3)));
    EXPECT_EQ(sound->triggered, 1);
}

TEST_F(SoundComponentsTest, TheSoundModelIsTheLastCreatedAndSwitchesTheGlobalMute) {
    EXPECT_EQ(SoundModel::Instance(), model);
    auto* second = engine::SceneObject::Create("Model2")->AddComponent<SoundModel>();
    EXPECT_EQ(SoundModel::Instance(), second);
    second->SetIsMusicEnabled(false);
    second->SetIsSoundEnabled(true);
    // Mute is the inverse of enabled, and music and sound are switched separately: music off and
    // sound on must give one muted and one open channel.
    EXPECT_TRUE(engine::AudioMute::MusicMuted());
    EXPECT_FALSE(engine::AudioMute::SoundMuted());
    second->SetIsMusicEnabled(true);
    EXPECT_FALSE(engine::AudioMute::MusicMuted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
