#include "engine/audio/SoundMiddleware.h"
#include "engine/audio/SoundGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/runtime/Delegate.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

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
        seenGroupsReady = middleware->GroupsInitialised();
        Child(middleware->GetSceneObject(), "Added", true);
    }

protected:
    std::vector<SoundMiddleware*> seen;
    bool seenGroupsReady = true;
};

TEST_F(SoundMiddlewareTest, ItsGroupChildrenAreFoundByNameAfterTheEventLetListenersChangeThem) {
    SoundMiddleware::BeforeGroupsInitialised().AddListener(
        platform::runtime::Delegate<void(SoundMiddleware*)>::Bind(this, &SoundMiddlewareTest::AddLateGroup));
    SceneObject* root = SceneObject::Create("Sounds");
    root->SetActive(false);
    SceneObject* music = Child(root, "Music", true);
    Child(root, "NotAGroup", false);
    Child(root, "Music", true);
    SoundMiddleware* middleware = root->AddComponent<SoundMiddleware>();
    root->SetActive(true);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], middleware);
    EXPECT_FALSE(seenGroupsReady);
    EXPECT_EQ(middleware->Groups().size(), 3u);
    EXPECT_EQ(middleware->FindGroup("Music"), music->GetComponent<SoundGroup>());
    ASSERT_NE(middleware->FindGroup("Added"), nullptr);
    EXPECT_EQ(middleware->FindGroup("Added")->GroupName(), "Added");
    EXPECT_EQ(middleware->FindGroup("NotAGroup"), nullptr);

    Object::DestroyImmediate(music);
    EXPECT_NE(middleware->FindGroup("Music"), nullptr);
}

TEST_F(SoundMiddlewareTest, SoundsPlayedOnceAreRecordedInOrderUntilTheStaticsReset) {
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

} // namespace
} // namespace engine::test
