/*
 * Checks that a mixer parameter can be read or set by name only once it has been exposed, and that
 * setting one leaves another as it was.
 */
#include "engine/audio/AudioMixer.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class AudioMixerTest : public EngineTest {};

TEST_F(AudioMixerTest, OnlyExposedParametersAreReadOrSet) {
    auto* mixer = SceneObject::Create("Mixer")->AddComponent<AudioMixer>();
    float value = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("Music", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("Music", value));
    // A failed read leaves the caller's variable alone; the 7 put there beforehand matches no
    // value used below, so a stray write would show.
    EXPECT_EQ(value, 7.0f);
    mixer->ExposeParameter("Music", 0.0f);
    mixer->ExposeParameter("Effects", -5.0f);
    EXPECT_TRUE(mixer->SetFloat("Music", -10.0f));
    ASSERT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, -10.0f);
    ASSERT_TRUE(mixer->GetFloat("Effects", value));
    EXPECT_EQ(value, -5.0f);
    mixer->ExposeParameter("Effects", 1.0f); // exposing again sets it
    ASSERT_TRUE(mixer->GetFloat("Effects", value));
    EXPECT_EQ(value, 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
