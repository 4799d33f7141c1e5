/*
 * Exercises the static sound calls and the middleware component behind them, from a root built
 * inside a test, with no middleware created, and on the two-group scene of the play fixture. Roots
 * are built inactive and switched on last, so the middleware starts with its children in place.
 * The play log and the mute switches are static state that World::Reset clears. Delays and fades
 * advance as the driver steps frames of 0.02 s, so the tests count frames to know the time.
 */
#include "engine/audio/SoundMiddleware.h"
#include "engine/audio/AudioMute.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"

#include "base/runtime/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// The flag decides whether the child gets a SoundGroup; without that component the middleware does
// not count it as a group, whatever its name.
SceneObject* Child(SceneObject* parent, const std::string& name, bool group) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    if (group) child->AddComponent<SoundGroup>();
    return child;
}

class SoundMiddlewareTest : public EngineTest {
public:
    // Adds a group child before the middleware looks at its children.
    void AddLateGroup(SoundMiddleware* middleware) {
        seen.push_back(middleware);
        // Asked during the event, as the answer changes once the middleware has collected its
        // groups.
        seenGroupsReady = middleware->GroupsInitialised();
        Child(middleware->GetSceneObject(), "Added", true);
    }

protected:
    std::vector<SoundMiddleware*> seen;
    // Starts as true, so the false expected later can only have been written by the listener.
    bool seenGroupsReady = true;
};

TEST_F(SoundMiddlewareTest, ItsGroupChildrenAreFoundByNameAfterTheEventLetListenersChangeThem) {
    SoundMiddleware::BeforeGroupsInitialised().AddListener(
        base::runtime::Delegate<void(SoundMiddleware*)>::Bind(this, &SoundMiddlewareTest::AddLateGroup));
    SceneObject* root = SceneObject::Create("Sounds");
    // Kept inactive until the listener is added and the children exist, as the event must find
    // both in place.
    root->SetActive(false);
    SceneObject* music = Child(root, "Music", true);
    Child(root, "NotAGroup", false);
    // A second group of the same name: both are counted, and a lookup gives the first.
    Child(root, "Music", true);
    SoundMiddleware* middleware = root->AddComponent<SoundMiddleware>();
    root->SetActive(true);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], middleware);
    EXPECT_FALSE(seenGroupsReady);
    // The two named Music and the one the listener added; NotAGroup is left out.
    EXPECT_EQ(middleware->Groups().size(), 3u);
    EXPECT_EQ(middleware->FindGroup("Music"), music->GetComponent<SoundGroup>());
    ASSERT_NE(middleware->FindGroup("Added"), nullptr);
    EXPECT_EQ(middleware->FindGroup("Added")->GroupName(), "Added");
    EXPECT_EQ(middleware->FindGroup("NotAGroup"), nullptr);

    Object::DestroyImmediate(music);
    // With the first Music destroyed the lookup goes on to the second, so a dead entry must not
    // hide its namesake.
    EXPECT_NE(middleware->FindGroup("Music"), nullptr);
}

TEST_F(SoundMiddlewareTest, SoundsPlayedOnceAreRecordedInOrderUntilTheStaticsReset) {
    // No middleware is created in this test: a play is recorded even when there is no group to
    // sound it.
    SoundMiddleware::PlaySoundOnce("WindowOpen");
    SoundMiddleware::PlaySoundOnce("Coins", 0.5f);
    const auto& played = SoundMiddleware::PlayedSounds();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].group, "WindowOpen");
    EXPECT_EQ(played[0].volume, 1.0f);
    EXPECT_EQ(played[1].group, "Coins");
    EXPECT_EQ(played[1].volume, 0.5f);
    World::Reset();
    EXPECT_TRUE(SoundMiddleware::PlayedSounds().empty());
}

TEST_F(SoundMiddlewareTest, TheRecordKeepsTheLatestPlaysWithinItsBound) {
    // Ten past the bound, so the oldest plays must be dropped. Each play is named by its index,
    // which lets the names show order and gaps.
    const std::size_t total = SoundMiddleware::MaxPlayedSounds + 10;
    for (std::size_t i = 0; i < total; ++i) SoundMiddleware::PlaySoundOnce(std::to_string(i));
    const auto& played = SoundMiddleware::PlayedSounds();
    // Fewer than the bound is allowed too, so the record may drop several old plays at a time.
    EXPECT_LE(played.size(), SoundMiddleware::MaxPlayedSounds);
    EXPECT_EQ(played.back().group, std::to_string(total - 1));
    // Still in order, with no gap among those kept.
    const std::size_t first = std::stoul(played.front().group);
    // The front's index is the number of plays dropped. With 5 plays of which 3 are kept, the
    // front is 2 and 2 + 3 = 5.
    EXPECT_EQ(first + played.size(), total);
}

// A middleware with the group "Music" of the variations "A" (pitch 1.5) and "B", and the group
// "Silent" without variations.
class SoundPlayTest : public EngineTest {
protected:
    SoundPlayTest() {
        SceneObject* root = SceneObject::Create("Sounds");
        root->SetActive(false);
        SceneObject* music = Child(root, "Music", true);
        a = Variation(music, "A");
        b = Variation(music, "B");
        Child(root, "Silent", true);
        root->AddComponent<SoundMiddleware>();
        root->SetActive(true);
        // One frame is run here, so a test's own frame counts begin after the scene has started.
        driver.Step();
    }
    // A variation is a child without a SoundGroup, asked for by the name of its scene object.
    static SoundGroupVariation* Variation(SceneObject* group, const std::string& name) {
        return Child(group, name, false)->AddComponent<SoundGroupVariation>();
    }
    // Not owned: the fixture never deletes them, and they dangle once a test destroys their
    // objects.
    SoundGroupVariation* a = nullptr;
    SoundGroupVariation* b = nullptr;
};

TEST_F(SoundPlayTest, APlayStartsTheAskedVariationWithTheGivenOrItsOwnPitchAndIsRecorded) {
    auto played = SoundMiddleware::PlaySound("Music", 0.5f, 2.0f, 0.25f, "B");
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->ActingVariation.Get(), b);
    // It waits out its 0.25 s delay (0.02 s frames), then plays.
    EXPECT_TRUE(b->IsWaitingToPlay());
    // Twelve frames make 0.24 s, just short of the delay; the thirteenth brings 0.26 s and starts
    // the sound.
    for (int frame = 0; frame < 12; ++frame) driver.Step();
    EXPECT_FALSE(b->IsPlaying());
    driver.Step();
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_FALSE(b->IsWaitingToPlay());
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(b->Volume(), 0.5f);
    EXPECT_EQ(b->Pitch(), 2.0f);
    // No pitch and no delay: the variation starts again at once, and the 2.0 of the play before
    // must not linger.
    SoundMiddleware::PlaySoundAndForget("Music", 1.0f, std::nullopt, 0.0f, "B");
    EXPECT_EQ(b->Pitch(), b->DefaultPitch());

    struct Case {
        const char* group;
        const char* variation;
    };
    // No such variation, a group without variations, no such group: nothing plays.
    for (const Case& c : {Case{"Music", "C"}, Case{"Silent", ""}, Case{"Nobody", ""}}) {
        EXPECT_FALSE(SoundMiddleware::PlaySound(c.group, 1.0f, std::nullopt, 0.0f, c.variation).has_value()) << c.group;
    }
    SoundMiddleware::PlaySound3DAtVectorAndForget("Music", Vector3(1, 2, 3));

    const auto& log = SoundMiddleware::PlayedSounds();
    // The delayed play, the one with its own pitch, the three that failed and the one at a
    // position: failed calls are logged too.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].group, "Music");
    EXPECT_EQ(log[0].volume, 0.5f);
    EXPECT_EQ(log[0].pitch, std::optional<float>(2.0f));
    EXPECT_EQ(log[0].delay, 0.25f);
    EXPECT_EQ(log[0].variation, "B");
    EXPECT_EQ(log[0].playedVariation, "B");
    EXPECT_FALSE(log[0].position.has_value());
    // Entries 2 to 4 are the failures. The variation asked for and the one that played are
    // separate fields, and here the second stays empty.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(log[i].playedVariation, "") << i;
    ASSERT_TRUE(log[5].position.has_value());
    EXPECT_EQ(*log[5].position, Vector3(1, 2, 3));
    EXPECT_FALSE(log[5].playedVariation.empty()); // any variation
}

TEST_F(SoundPlayTest, AnyVariationIsDrawnFromAllOfTheGroup) {
    bool sawA = false, sawB = false;
    // Ends as soon as both have come up. If the two are equally likely, 64 draws miss one of them
    // with a chance of 2 in 2^64, so bad luck does not fail the test.
    for (int i = 0; i < 64 && !(sawA && sawB); ++i) {
        auto played = SoundMiddleware::PlaySound("Music");
        ASSERT_TRUE(played.has_value());
        sawA = sawA || played->ActingVariation.Get() == a;
        sawB = sawB || played->ActingVariation.Get() == b;
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST_F(SoundPlayTest, AVariationPlaysUntilStoppedAndAFadeReachesItsTargetOnTime) {
    auto played = SoundMiddleware::PlaySound("Music", 1.0f, std::nullopt, 0.0f, "A");
    SoundGroupVariation* variation = played->ActingVariation.Get();
    // Sets the start of the fade to 0, so half of the one-second fade to 1 gives 0.5.
    variation->AdjustVolume(0.0f);
    variation->FadeToVolume(1.0f, 1.0f);
    for (int frame = 0; frame < 25; ++frame) driver.Step(); // 0.5 s of 0.02 s frames
    EXPECT_NEAR(variation->Volume(), 0.5f, 1e-4f);
    // A new fade replaces the running one, from where it stands.
    variation->FadeToVolume(0.0f, 0.5f);
    // Another 0.5 s, the whole of the second fade from 0.5 to 0. The end is compared exactly, so
    // the fade must land on its target, not merely near it.
    for (int frame = 0; frame < 25; ++frame) driver.Step();
    EXPECT_EQ(variation->Volume(), 0.0f);
    EXPECT_FALSE(variation->IsFading());
    // Two more seconds at volume 0: silence is not a stop.
    for (int frame = 0; frame < 100; ++frame) driver.Step();
    EXPECT_TRUE(variation->IsPlaying());
    variation->Stop();
    EXPECT_FALSE(variation->IsPlaying());
    // A stop also cancels a play still waiting out its delay.
    variation->Play(1.0f, 1.0f, 0.1f);
    variation->Stop();
    // 0.2 s is twice the delay, so a play that outlived the stop would have begun by now.
    for (int frame = 0; frame < 10; ++frame) driver.Step();
    EXPECT_FALSE(variation->IsPlaying());
    Object::DestroyImmediate(variation->GetSceneObject());
    // The handle is asked because the plain pointer dangles by now; the handle gives null once its
    // object is destroyed.
    EXPECT_EQ(played->ActingVariation.Get(), nullptr);
}

TEST_F(SoundPlayTest, TheMuteSwitchesAreApartAndResetWithTheStatics) {
    AudioMute::SetMusicMuted(true);
    EXPECT_TRUE(AudioMute::MusicMuted());
    // Only music has been muted so far, so a flag shared by the two would show here.
    EXPECT_FALSE(AudioMute::SoundMuted());
    AudioMute::SetSoundMuted(true);
    World::Reset();
    EXPECT_FALSE(AudioMute::MusicMuted());
    EXPECT_FALSE(AudioMute::SoundMuted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
