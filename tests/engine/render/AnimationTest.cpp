#include "engine/render/Animation.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class AnimationTest : public EngineTest {
protected:
    Animation* NewPlayer(bool playAutomatically) {
        SceneObject* object = SceneObject::Create("Chest");
        object->SetActive(false);
        auto* player = object->AddComponent<Animation>();
        player->SetPlayAutomatically(playAutomatically);
        player->SetClip(AnimationClip::Create("Open", 1.0f, WrapMode::Once));
        player->AddClip(AnimationClip::Create("Shine", 0.5f, WrapMode::Loop), "Shine");
        object->SetActive(true);
        return player;
    }
};

TEST_F(AnimationTest, TheDefaultClipPlaysWhenEnabled) {
    Animation* player = NewPlayer(true);
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_FALSE(player->IsPlaying("Shine"));
    EXPECT_FALSE(NewPlayer(false)->IsPlaying());
}

TEST_F(AnimationTest, AClipKeepsTimeUntilItsEnd) {
    Animation* player = NewPlayer(false);
    ASSERT_TRUE(player->Play("Open"));
    driver.Run(25); // 0.5 s
    AnimationState* open = player->GetState("Open");
    EXPECT_NEAR(open->Time(), 0.5f, 1e-5f);
    EXPECT_NEAR(open->NormalizedTime(), 0.5f, 1e-5f);
    open->SetSpeed(2.0f);
    driver.Run(13); // past its end: Once stops and rewinds
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(open->Time(), 0.0f);

    ASSERT_TRUE(player->Play("Shine")); // Loop goes on counting
    driver.Run(50);
    EXPECT_TRUE(player->IsPlaying("Shine"));
    EXPECT_NEAR(player->GetState("Shine")->NormalizedTime(), 2.0f, 1e-4f);

    player->AddClip(AnimationClip::Create("Hold", 0.1f, WrapMode::ClampForever), "Hold");
    player->Play("Hold");
    EXPECT_FALSE(player->IsPlaying("Shine")); // playing one stops the others
    driver.Run(10);
    EXPECT_TRUE(player->IsPlaying("Hold"));
    EXPECT_NEAR(player->GetState("Hold")->NormalizedTime(), 1.0f, 1e-5f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AnUnknownClipWarnsAndChangesNothing) {
    Animation* player = NewPlayer(true);
    LogCapture capture;
    EXPECT_FALSE(player->Play("Close"));
    player->Stop("Close");
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains("there is no clip 'Close'"));
    EXPECT_TRUE(player->IsPlaying("Open"));
    EXPECT_EQ(player->GetState("Close"), nullptr);
    EXPECT_THROW(AnimationClip::Create("Bad", -1.0f), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
