/*
 * Drives scene loading, unloading, merging and builder failures through a stepped frame driver and
 * checks what is left in the world afterwards. The synchronous calls act at once, while the Async
 * ones hand back an operation that finishes during a later driver.Step, or null when they cannot
 * start. Most tests add "Level", whose three roots are First, Second and Third, beside the
 * fixture's own scene, which counts as scene 0. Object counts, scene counts and the hook log
 * together show whether a replaced, unloaded or failed scene left something behind.
 */
#include "engine/scenes/SceneManager.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneManagerTest : public AssetTest {
protected:
    static std::vector<std::string> RootNames(Scene s) {
        std::vector<std::string> names;
        for (SceneObject* root : s.GetRootObjects()) names.push_back(root->Name());
        return names;
    }
};

TEST_F(SceneManagerTest, AdditiveBackgroundLoadCompletesAfterItsFrames) {
    // Two load frames make the progress visible halfway: it reads 0 before a Step, 0.5 after the
    // first and 1 after the second.
    SceneManager::SetLoadFrames(2);
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    driver.Step();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
    // A scene that is still loading cannot be found by name, so other code does not meet it half
    // built.
    EXPECT_FALSE(Scenes::GetSceneByName("Level").IsValid());
    driver.Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    Scene level = op->GetScene();
    EXPECT_EQ(level, Scenes::GetSceneByName("Level"));
    EXPECT_EQ(level.Path(), "scenes/Level");
    EXPECT_THAT(RootNames(level), ElementsAre("First", "Second", "Third"));
    // The Link on Second refers to the Health on First, so references between different roots of
    // one file must be resolved too.
    EXPECT_EQ(level.GetRootObjects()[1]->GetComponent<Link>()->target.Get(),
              level.GetRootObjects()[0]->GetComponent<Health>());
    EXPECT_EQ(Scenes::ActiveScene(), scene); // additive leaves the active scene
    EXPECT_EQ(Scenes::SceneCount(), 2u);
}

TEST_F(SceneManagerTest, AStartedLoadIsNotDoneInItsOwnFrame) {
    std::shared_ptr<SceneOperation> op;
    SceneObject* starter = SceneObject::Create("Starter");
    Recorder* recorder = AddRecorder(starter, "starter");
    recorder->onUpdate = [&] {
        // Update runs again on later frames; the check on op keeps it from starting a second load.
        if (!op) op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    };
    driver.Step(); // Start
    driver.Step(); // Update starts the load
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->IsDone()); // done at the end of that frame, seen from the next
    EXPECT_EQ(Scenes::SceneCount(), 2u);
}

TEST_F(SceneManagerTest, TheSameSceneTwiceGivesTwoScenes) {
    Scene a = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    Scene b = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_NE(a, b);
    EXPECT_NE(a.Handle(), b.Handle());
    // Index 0 is the scene the fixture made, so the added ones follow at 1 and 2 in load order.
    EXPECT_EQ(Scenes::GetSceneAt(1), a);
    EXPECT_EQ(Scenes::GetSceneAt(2), b);
    EXPECT_NE(a.GetRootObjects()[0], b.GetRootObjects()[0]);
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneButNotWhatIsKept) {
    Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    SceneObject* kept = level.GetRootObjects()[2];
    // Moves Third out of the level before the unload starts, which is why it survives below.
    Scenes::DontDestroyOnLoad(kept);
    // Held as a Ref and not a raw pointer, because it is asked whether it is alive after its
    // object has been destroyed.
    Ref<SceneObject> first = level.GetRootObjects()[0];
    auto op = SceneManager::UnloadSceneAsync(level);
    ASSERT_TRUE(op);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(level), nullptr); // already going
    // The unload is put off to the next Step, so the scene remains usable until then.
    EXPECT_TRUE(level.IsLoaded());
    driver.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(level.IsValid());
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(IsAlive(kept));
    EXPECT_EQ(kept->GetScene(), Scenes::KeptAcrossLoadsScene());
    // The scene that holds kept objects refuses to be unloaded and answers with null, like an
    // unload that is already under way.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(Scenes::KeptAcrossLoadsScene()), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneCannotStartAndItsMissingFileIsNamedAndKept) {
    const std::string file = (Resources::AssetsRoot() / "scenes" / "Nowhere.json").string();
    // The capture has to exist before the call whose message it is meant to catch.
    LogCapture capture;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("Scene 'Nowhere' couldn't be loaded: no builder and no scene file " + file));
    try {
        // Where the Async form logs and returns null, this one throws. Both note the missing file,
        // so the same path is listed twice below.
        SceneManager::LoadScene("Nowhere");
        ADD_FAILURE() << "an unknown scene loaded";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    EXPECT_EQ(SceneManager::MissingSceneFiles(), (std::vector<std::string>{file, file}));
    EXPECT_FALSE(SceneManager::CanLoad("Elsewhere")); // asking is not a failed load
    EXPECT_EQ(SceneManager::MissingSceneFiles().size(), 2u);
}

TEST_F(SceneManagerTest, SingleLoadFromABuilderReplacesTheOtherScenes) {
    SceneObject* kept = SceneObject::Create("Kept");
    Scenes::DontDestroyOnLoad(kept);
    Ref<SceneObject> old = SceneObject::Create("Old");
    // The builder can ignore its Scene argument: objects it creates land in the scene being built,
    // as the root names below show.
    SceneManager::RegisterBuilder("Built", [](Scene) {
        SceneObject::Create("A")->AddComponent<Health>();
        SceneObject::Create("B");
    });
    Scene built = SceneManager::LoadScene("Built");
    // The count is 1 although a kept object still lives, so the scene for kept objects is not
    // counted.
    EXPECT_EQ(Scenes::SceneCount(), 1u);
    EXPECT_EQ(Scenes::ActiveScene(), built);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(IsAlive(kept));
    EXPECT_THAT(RootNames(built), ElementsAre("A", "B"));
    // Awake and OnEnable have already run when LoadScene returns, while no Start is logged before
    // a Step.
    EXPECT_THAT(HookLog(), ElementsAre("ctor:Health", "Awake:Health:A", "OnEnable:Health:A"));
}

TEST_F(SceneManagerTest, MergeMovesEveryRootAndRemovesTheSource) {
    SceneObject::Create("Mine");
    Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    // The level has to be the active scene here, so that the merge has an active scene to hand on
    // to its target.
    Scenes::SetActiveScene(level);
    SceneManager::MergeScenes(level, scene);
    EXPECT_FALSE(level.IsValid());
    EXPECT_THAT(RootNames(scene), ElementsAre("Mine", "First", "Second", "Third"));
    EXPECT_EQ(Scenes::ActiveScene(), scene);
    EXPECT_THROW(SceneManager::MergeScenes(scene, scene), std::invalid_argument);
}

TEST_F(SceneManagerTest, MergeHandsOnTheActiveSceneOnlyWhenTheSourceWasActive) {
    for (const bool sourceActive : {true, false}) {
        // Both passes share one world, so the names differ. The first pass leaves OtherA active,
        // and the second sets the fixture's scene active again before it merges.
        Scene other = Scenes::CreateScene(sourceActive ? "OtherA" : "OtherB");
        Scene level = Scenes::CreateScene(sourceActive ? "LevelA" : "LevelB");
        Scenes::SetActiveScene(sourceActive ? level : scene);
        SceneManager::MergeScenes(level, other);
        EXPECT_EQ(Scenes::ActiveScene(), sourceActive ? other : scene) << sourceActive;
    }
}

TEST_F(SceneManagerTest, BrokenContentLeavesNothingBehind) {
    SceneObject* mine = SceneObject::Create("Mine");
    try {
        SceneManager::LoadScene("Broken");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("scenes/Broken.json"));
        EXPECT_EQ(e.ObjectPath(), "Holder/Bad");
        EXPECT_EQ(e.Field(), "Health.max");
    }
    EXPECT_EQ(Scenes::SceneCount(), 1u);
    // The one object is Mine: whatever was built before the bad field was met has been removed
    // again.
    EXPECT_EQ(World::SceneObjectCount(), 1u);
    EXPECT_TRUE(IsAlive(mine)); // a failed Single load unloads nothing

    LogCapture capture;
    auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    // The Async form does not throw on bad content. The operation still becomes done, carries the
    // message in Error() and gives an invalid scene.
    driver.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_THAT(op->Error(), HasSubstr("Holder/Bad"));
    EXPECT_FALSE(op->GetScene().IsValid());
    EXPECT_EQ(Scenes::SceneCount(), 1u);
    EXPECT_EQ(World::SceneObjectCount(), 1u);
    // Fine is a sound object of the broken file, yet it was not woken: Awake waits until the whole
    // content has been read.
    EXPECT_THAT(HookLog(), ::testing::Not(::testing::Contains("Awake:Health:Fine")));
}

TEST_F(SceneManagerTest, ABuilderThatThrowsLeavesNothingBehind) {
    SceneManager::RegisterBuilder("Throws", [](Scene) {
        SceneObject::Create("Half")->AddComponent<Health>();
        throw std::runtime_error("builder failed");
    });
    EXPECT_THROW(SceneManager::LoadScene("Throws", LoadSceneMode::Additive), std::runtime_error);
    EXPECT_EQ(Scenes::SceneCount(), 1u);
    EXPECT_EQ(Scenes::ActiveScene(), scene);
    EXPECT_EQ(World::SceneObjectCount(), 0u);
    // The constructor ran but no Awake did, so components added by a builder are not woken until
    // it has returned normally.
    EXPECT_THAT(HookLog(), ElementsAre("ctor:Health"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// An object made by a destroy callback while its scene unloads goes with that scene, not into limbo.
TEST_F(SceneManagerTest, ObjectsMadeWhileTheirSceneUnloadsGoWithIt) {
    Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    // New objects go into the active scene, so both Dying and the object made by its destroy
    // callback belong to the level.
    Scenes::SetActiveScene(level);
    Recorder* r = AddRecorder(SceneObject::Create("Dying"), "D");
    Ref<SceneObject> spawned;
    r->onDestroy = [&spawned] { spawned = SceneObject::Create("Spawned"); };
    Scenes::UnloadNow(level);
    EXPECT_FALSE(level.IsValid());
    // Not null yet not alive means that the callback did run and made an object, which was then
    // destroyed with the scene.
    EXPECT_FALSE(spawned.IsNull());
    EXPECT_FALSE(spawned.IsAlive());
    for (SceneObject* root : Scenes::AllRootObjects()) EXPECT_NE(root->Name(), "Spawned");
}

// Loading a scene from a component of the scene it replaces.
TEST_F(SceneManagerTest, ASingleLoadFromInsideTheReplacedScene) {
    Recorder* r = AddRecorder(SceneObject::Create("Loader"), "L");
    Scene loaded;
    r->onUpdate = [&loaded, r] {
        r->onUpdate = nullptr;
        loaded = SceneManager::LoadScene("Level");
    };
    // The first frame runs Start, the second runs the Update that loads, and the third shows that
    // the world still steps after the caller's own scene was replaced.
    driver.Run(3);
    EXPECT_TRUE(loaded.IsValid());
    EXPECT_EQ(Scenes::SceneCount(), 1u);
    // Level's objects are all roots, so equal counts mean that Loader and everything else of the
    // old scene is gone.
    EXPECT_EQ(World::SceneObjectCount(), loaded.RootCount());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
