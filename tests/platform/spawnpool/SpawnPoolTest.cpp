/*
 * Drives pools that hand out copies of a template object and take them back, at once or after a
 * delay on the game clock. Small behaviours on those objects write what they hear to one shared
 * list, so tests can compare the exact order of calls. Pools are reached by name through a
 * registry and take their copies with them when destroyed, wherever these hang. Delayed despawns
 * act while the headless driver steps frames, and a despawn that comes first cancels those still
 * waiting for the same copy.
 */
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/ISpawnable.h"
#include "platform/spawnpool/SpawnPools.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace spawnpool_test {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using platform::spawnpool::ISpawnable;
using platform::spawnpool::SpawnPool;
using platform::spawnpool::SpawnPools;
using platform::spawnpool::TemplatePool;

// One list for all listeners, since the engine makes the copies and they have no link to the
// running test. It outlives each test, so the fixture empties it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Records what it hears with its object's active state at that moment.
struct Listener : engine::ScriptBehaviour, ISpawnable {
    template <class V>
    void Fields(V&) {}
    void OnSpawned(SpawnPool& pool) override {
        // The tests expect "active" for spawning and despawning alike: the pool switches the copy
        // on before this call and switches it off only after OnDespawned.
        Heard().push_back("spawned:" + pool.PoolName() + ":" +
                          (GetSceneObject()->ActiveInHierarchy() ? "active" : "inactive"));
    }
    void OnDespawned(SpawnPool& pool) override {
        Heard().push_back("despawned:" + pool.PoolName() + ":" +
                          (GetSceneObject()->ActiveInHierarchy() ? "active" : "inactive"));
    }
};

ENGINE_REGISTER_TYPE(Listener, "Tests.Spawn.Listener", "Tests", engine::ScriptBehaviour);

// Records what it hears under its label.
struct Labelled : engine::ScriptBehaviour, ISpawnable {
    template <class V>
    void Fields(V&) {}
    // Not handed to the visitor in Fields; the tests set it directly on the component they have
    // just added.
    std::string label;
    void OnSpawned(SpawnPool&) override { Heard().push_back("spawned:" + label); }
    void OnDespawned(SpawnPool&) override { Heard().push_back("despawned:" + label); }
};

ENGINE_REGISTER_TYPE(Labelled, "Tests.Spawn.Labelled", "Tests", engine::ScriptBehaviour);

// Breaks on every call it hears.
struct Thrower : engine::ScriptBehaviour, ISpawnable {
    template <class V>
    void Fields(V&) {}
    // The exception leaves the listener, so the pool has to catch it around each call for the
    // others to be told.
    void OnSpawned(SpawnPool&) override { throw std::runtime_error("listener broke on spawn"); }
    void OnDespawned(SpawnPool&) override { throw std::runtime_error("listener broke on despawn"); }
};

ENGINE_REGISTER_TYPE(Thrower, "Tests.Spawn.Thrower", "Tests", engine::ScriptBehaviour);

class SpawnPoolTest : public engine::test::EngineTest {
protected:
    // The listener sits on the child "Tip", not on the root, so the pool has to search the whole
    // copy for listeners. The template is switched off last, which keeps it out of play while its
    // copies are handed out.
    SpawnPoolTest() {
        Heard().clear();
        bullet = SceneObject::Create("Bullet");
        SceneObject* tip = SceneObject::Create("Tip");
        tip->GetTransform()->SetParent(bullet->GetTransform(), false);
        tip->AddComponent<Listener>();
        bullet->SetActive(false);
    }
    // Makes the settings for a template. Ownership moves to the SpawnPool that receives them, so a
    // test keeps the reference returned by CreateTemplatePool. The cull values are there to be
    // read back.
    static std::unique_ptr<TemplatePool> PoolOf(SceneObject* object, int preload) {
        auto pool = std::make_unique<TemplatePool>(object->GetTransform());
        pool->preloadAmount = preload;
        pool->cullDespawned = false;
        pool->cullAbove = 50;
        pool->cullDelay = 30;
        return pool;
    }

    SceneObject* bullet = nullptr;
    // Created by its initialiser, after the base fixture is built and before the constructor body
    // above runs.
    SceneObject* owner = SceneObject::Create("Pools");
};

TEST_F(SpawnPoolTest, TheRegistryFindsCreatesAndDestroysPoolsByName) {
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), nullptr);
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    EXPECT_EQ(pool.GetSceneObject(), owner);
    EXPECT_TRUE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), &pool);
    // A name in use is refused with an exception; the existing pool is neither returned nor
    // replaced.
    EXPECT_THROW(SpawnPools::Create("Bullets", *owner), std::invalid_argument);

    pool.CreateTemplatePool(PoolOf(bullet, 2));
    SpawnPools::Destroy("Bullets");
    // The name is free at once, while the copies are gone only after the frame step below. The
    // second Destroy finds no such name and does nothing.
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    SpawnPools::Destroy("Bullets");
    driver.Step();
    EXPECT_EQ(owner->GetTransform()->ChildCount(), 0u); // its copies went with it
    // The same object can carry a new pool of the same name, so nothing of the old one may be left
    // on it.
    SpawnPools::Create("Bullets", *owner);
    EXPECT_TRUE(SpawnPools::Exists("Bullets"));
}

// A pool on an inactive object never woke, so its own end does not run: destroying it by name still
// takes its copies and its name.
TEST_F(SpawnPoolTest, APoolThatNeverWokeStillTakesItsCopiesAndNameWhenDestroyed) {
    owner->SetActive(false);
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    pool.CreateTemplatePool(PoolOf(bullet, 2));
    SceneObject* holder = SceneObject::Create("Holder");
    Transform* out = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    // Takes the copy out from under the pool's object. Clearing just the children of the owner
    // would miss it, so the pool has to follow the copies it lent.
    out->SetParent(holder->GetTransform(), false);
    SpawnPools::Destroy("Bullets");
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    driver.Step();
    EXPECT_EQ(owner->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0u); // the copy handed out went too
}

TEST_F(SpawnPoolTest, APoolPreloadsInactiveCopiesAndRecordsItsCullSettings) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    TemplatePool& bullets = pool.CreateTemplatePool(PoolOf(bullet, 3));
    EXPECT_EQ(bullets.DespawnedCount(), 3u);
    EXPECT_EQ(bullets.SpawnedCount(), 0u);
    EXPECT_EQ(owner->GetTransform()->ChildCount(), 3u);
    EXPECT_FALSE(owner->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(pool.GetTemplatePool(bullet->GetTransform()), &bullets);
    EXPECT_FALSE(bullets.cullDespawned);
    EXPECT_EQ(bullets.cullAbove, 50);
    EXPECT_EQ(bullets.cullDelay, 30);

    engine::LogCapture log;
    // A second request for the same template returns the pool that exists and drops the new
    // settings: the total stays 3 and does not grow to 9.
    EXPECT_EQ(&pool.CreateTemplatePool(PoolOf(bullet, 9)), &bullets);
    EXPECT_EQ(bullets.TotalCount(), 3u);
    EXPECT_TRUE(log.Contains("already has a template pool"));
    EXPECT_THROW(pool.CreateTemplatePool(nullptr), std::invalid_argument);
}

TEST_F(SpawnPoolTest, SpawnReusesAWaitingCopyAtThePlaceAndDespawnTakesItBack) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    TemplatePool& bullets = pool.CreateTemplatePool(PoolOf(bullet, 1));
    // With one preloaded copy it is the owner's only child, so index 0 is the copy that Spawn has
    // to reuse.
    Transform* waiting = owner->GetTransform()->GetChild(0);

    Transform* spawned = pool.Spawn(bullet->GetTransform(), {1, 2, 3}, engine::Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(spawned, waiting);
    EXPECT_TRUE(spawned->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(spawned->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(pool.IsSpawned(spawned));
    EXPECT_EQ(Heard(), std::vector<std::string>{"spawned:Bullets:active"});

    EXPECT_TRUE(pool.Despawn(spawned));
    EXPECT_FALSE(spawned->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Heard().back(), "despawned:Bullets:active");
    // Each refusal is a plain false: a copy already taken back, the template itself, which is no
    // copy, and null.
    EXPECT_FALSE(pool.Despawn(spawned));
    EXPECT_FALSE(pool.Despawn(bullet->GetTransform()));
    EXPECT_FALSE(pool.Despawn(nullptr));

    // With none waiting, a new copy is made.
    Transform* first = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    // The one waiting copy is already out, so this call has to make another, and it places it
    // under the pool's object like the preloaded ones.
    Transform* second = pool.Spawn(bullet->GetTransform(), {4, 0, 0}, engine::Quaternion::Identity());
    EXPECT_EQ(first, waiting);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(second->Parent(), owner->GetTransform());
    EXPECT_EQ(bullets.SpawnedCount(), 2u);
}

TEST_F(SpawnPoolTest, ListenersAddedToACopyOrMovedUnderItLaterAreToldInOrderHoweverMany) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    pool.CreateTemplatePool(PoolOf(bullet, 1));
    // Starts outside the copy with its own listener, so the first spawn and despawn below must not
    // reach it.
    SceneObject* moved = SceneObject::Create("Moved");
    moved->AddComponent<Labelled>()->label = "moved";
    Transform* copy = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    pool.Despawn(copy);
    ASSERT_EQ(Heard(), (std::vector<std::string>{"spawned:Bullets:active", "despawned:Bullets:active"}));

    // Runs one spawn or despawn and returns just what that call caused. The list is returned by
    // value, so clearing it for the next call does not touch a result already taken.
    auto heard = [&](bool spawn) {
        Heard().clear();
        if (spawn)
            EXPECT_EQ(pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity()), copy);
        else
            EXPECT_TRUE(pool.Despawn(copy));
        return Heard();
    };
    // Moved under the copy: no component joined anything.
    moved->GetTransform()->SetParent(copy, false);
    EXPECT_EQ(heard(true), (std::vector<std::string>{"spawned:Bullets:active", "spawned:moved"}));
    copy->GetSceneObject()->AddComponent<Labelled>()->label = "root";
    // "root" was added last but is told first: the order is that of the hierarchy, parent before
    // child, and not the order of adding.
    EXPECT_EQ(heard(false),
              (std::vector<std::string>{"despawned:root", "despawned:Bullets:active", "despawned:moved"}));
    // Three more bring the copy to six listeners: root, the tip's, moved, a, b and c. Those on one
    // object are told in the order they were added.
    for (const char* label : {"a", "b", "c"}) moved->AddComponent<Labelled>()->label = label;
    EXPECT_EQ(heard(true), (std::vector<std::string>{"spawned:root", "spawned:Bullets:active", "spawned:moved",
                                                     "spawned:a", "spawned:b", "spawned:c"}));
    // Takes four of the six listeners away while the copy is out. The despawn must not call the
    // destroyed ones, which leaves root and the tip's.
    engine::Object::DestroyImmediate(moved);
    EXPECT_EQ(heard(false), (std::vector<std::string>{"despawned:root", "despawned:Bullets:active"}));
}

// A copy with few listeners is told from its kept list, one with many by a search each time: in both a
// listener that throws is logged and the others still hear.
TEST_F(SpawnPoolTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    // The thrower counts as well, so the copies have two and six listeners. It is added first, so
    // every other listener comes after the one that breaks.
    for (const int others : {1, 5}) {
        SCOPED_TRACE(others);
        Heard().clear();
        SceneObject* gun = SceneObject::Create("Gun");
        gun->AddComponent<Thrower>();
        for (int i = 0; i < others; ++i) gun->AddComponent<Listener>();
        gun->SetActive(false);
        const std::string name = "Guns" + std::to_string(others);
        SpawnPool& pool = SpawnPools::Create(name, *owner);
        engine::LogCapture log;
        // No template pool was made for this object; the first Spawn creates it.
        Transform* copy = pool.Spawn(gun->GetTransform(), {}, engine::Quaternion::Identity());
        EXPECT_TRUE(pool.Despawn(copy));
        EXPECT_EQ(log.Count("listener broke on spawn"), 1u);
        EXPECT_EQ(log.Count("listener broke on despawn"), 1u);
        // All spawn calls come before all despawn calls. For one other listener this gives
        // "spawned:Guns1:active", then "despawned:Guns1:active".
        std::vector<std::string> expected(static_cast<std::size_t>(others), "spawned:" + name + ":active");
        expected.insert(expected.end(), static_cast<std::size_t>(others), "despawned:" + name + ":active");
        EXPECT_EQ(Heard(), expected);
        SpawnPools::Destroy(name);
    }
}

TEST_F(SpawnPoolTest, ACopyMovedElsewhereWhileOutComesBackUnderThePoolOnDespawn) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    Transform* copy = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    SceneObject* holder = SceneObject::Create("Holder");
    copy->SetParent(holder->GetTransform(), false);
    // The despawn has to find the copy by its own record, not among the children of the pool's
    // object, and then hang it back there.
    ASSERT_TRUE(pool.Despawn(copy));
    EXPECT_EQ(copy->Parent(), pool.Group());
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity()), copy);
}

TEST_F(SpawnPoolTest, ATemplateWithoutAPoolGetsOneAndADestroyedCopyIsSkipped) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    Transform* made = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_NE(pool.GetTemplatePool(bullet->GetTransform()), nullptr);
    EXPECT_TRUE(pool.Despawn(made));
    // Destroys the copy while it waits for reuse, so the pool still has an entry for an object
    // that is gone and has to pass over it.
    engine::Object::DestroyImmediate(made->GetSceneObject());
    Transform* fresh = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    // Checked for being alive and not by comparing it with the old pointer, since a new object may
    // get the address of the destroyed one.
    EXPECT_TRUE(engine::IsAlive(fresh));
    // A null template throws, while a null copy passed to Despawn is merely refused with false.
    EXPECT_THROW(pool.Spawn(nullptr, {}, engine::Quaternion::Identity()), std::invalid_argument);
}

TEST_F(SpawnPoolTest, DespawnAllTakesBackEveryLentCopyAndDropsDestroyedOnes) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    // Without preloading, every copy counted below was made by a Spawn in this test.
    TemplatePool& bullets = pool.CreateTemplatePool(PoolOf(bullet, 0));
    SceneObject* other = SceneObject::Create("Other");
    other->SetActive(false);
    TemplatePool& others = pool.CreateTemplatePool(PoolOf(other, 0));
    Transform* first = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    Transform* gone = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    Transform* third = pool.Spawn(other->GetTransform(), {}, engine::Quaternion::Identity());
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    pool.DespawnAll();
    EXPECT_EQ(bullets.SpawnedCount(), 0u);
    EXPECT_EQ(others.SpawnedCount(), 0u);
    // Two bullets were lent and one was destroyed while out. It drops out of the lent count
    // without joining the waiting ones, so one is left and not two.
    EXPECT_EQ(bullets.DespawnedCount(), 1u);
    EXPECT_FALSE(first->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(third->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(pool.IsSpawned(first));
}

TEST_F(SpawnPoolTest, APoolDestroyedWithItsObjectLeavesTheRegistry) {
    SpawnPools::Create("Bullets", *owner);
    // The object is destroyed without going through the registry, so the pool itself has to give
    // up its name. The owner pointer must not be used after this.
    engine::Object::DestroyImmediate(owner);
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), nullptr);
}

// Steps frames until the game clock has reached `until`; the copy must stay out until the last one.
void StepUntil(engine::HeadlessDriver& driver, double until, SpawnPool& pool, Transform* copy) {
    // The small margin absorbs rounding in the summed frame times. Without it the loop could step
    // one frame more than the delay needs.
    while (engine::Time::TimeAsDouble() + 1e-6 < until) {
        // A failed ASSERT leaves this helper alone and not the test that called it, so the test
        // goes on to its own expectations.
        ASSERT_TRUE(pool.IsSpawned(copy)) << "taken back early at " << engine::Time::TimeAsDouble();
        driver.Step();
    }
}

TEST_F(SpawnPoolTest, ADelayedDespawnTakesTheCopyBackOnceTheDelayHasPassed) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    driver.Step();
    Transform* copy = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    const double start = engine::Time::TimeAsDouble();
    // True means the request was accepted. The copy stays out, and StepUntil checks that before
    // every frame.
    EXPECT_TRUE(pool.Despawn(copy, 0.1f));
    EXPECT_EQ(pool.PendingDespawnCount(), 1u);
    StepUntil(driver, start + 0.1, pool, copy);
    // Checked with no further step, so the copy has to be back in the very frame in which the
    // delay ran out.
    EXPECT_FALSE(pool.IsSpawned(copy));
    EXPECT_FALSE(copy->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Heard().back(), "despawned:Bullets:active");
    EXPECT_EQ(pool.PendingDespawnCount(), 0u);

    // No delay takes it back at once; a copy the pool did not hand out is refused.
    Transform* again = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    EXPECT_TRUE(pool.Despawn(again, 0.0f));
    EXPECT_FALSE(pool.IsSpawned(again));
    // The template is not a copy of this pool. The request is turned down at once and must not
    // stay in the waiting count.
    EXPECT_FALSE(pool.Despawn(bullet->GetTransform(), 1.0f));
    EXPECT_FALSE(pool.Despawn(nullptr, 1.0f));
    EXPECT_EQ(pool.PendingDespawnCount(), 0u);
    // A request for a waiting copy does not reach into its next life.
    EXPECT_TRUE(pool.Despawn(again, 0.05f));
    EXPECT_EQ(pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity()), again);
    driver.Run(10);
    EXPECT_TRUE(pool.IsSpawned(again));
}

// Asks its pool, from OnEnable, to take its object back after a while (as self-returning effects do).
struct ReturnsWhenEnabled : engine::ScriptBehaviour {
    template <class V>
    void Fields(V&) {}
    void OnEnable() override {
        // Runs while the pool is switching the copy on, before Spawn has returned it. The pool
        // therefore has to know the copy as lent by then, or it refuses and accepted stays false.
        // The pool is looked up by a fixed name, which the test has to use.
        if (SpawnPool* pool = SpawnPools::Get("Bullets")) accepted = pool->Despawn(GetTransform(), 0.1f);
    }
    bool accepted = false;
};

ENGINE_REGISTER_TYPE(ReturnsWhenEnabled, "Tests.Spawn.ReturnsWhenEnabled", "Tests", engine::ScriptBehaviour);

TEST_F(SpawnPoolTest, ACopyMayAskForItsDelayedDespawnWhileItIsBeingHandedOut) {
    for (bool activeTemplate : {false, true}) {
        SCOPED_TRACE(activeTemplate ? "new copy of an active template" : "preloaded copy");
        // Each round starts from an empty world, so the fixture's bullet and owner are gone and
        // the round makes its own template and pool object.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        SceneObject* shot = SceneObject::Create("Shot");
        shot->AddComponent<ReturnsWhenEnabled>();
        shot->SetActive(activeTemplate);
        SpawnPool& pool = SpawnPools::Create("Bullets", *SceneObject::Create("Pools"));
        // With an active template nothing is preloaded, so the copy is made inside Spawn. With an
        // inactive one a waiting copy is switched on. OnEnable can thus come at two different
        // moments of Spawn.
        pool.CreateTemplatePool(PoolOf(shot, activeTemplate ? 0 : 1));
        Transform* copy = pool.Spawn(shot->GetTransform(), {}, engine::Quaternion::Identity());
        EXPECT_TRUE(copy->GetSceneObject()->GetComponent<ReturnsWhenEnabled>()->accepted);
        driver.Run(10);
        EXPECT_FALSE(pool.IsSpawned(copy));
    }
}

TEST_F(SpawnPoolTest, AnEarlierDespawnCancelsTheWaitingOneSoTheNextSpawnIsNotCutShort) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    Transform* copy = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_TRUE(pool.Despawn(copy, 0.1f));
    // Overtakes the delayed request made just before. That request has to be dropped here, or it
    // would take the copy back during its next use, which the run of frames below would show.
    ASSERT_TRUE(pool.Despawn(copy));
    EXPECT_EQ(pool.PendingDespawnCount(), 0u);
    Transform* reused = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_EQ(reused, copy);
    driver.Run(20);
    EXPECT_TRUE(pool.IsSpawned(copy));

    // Of two waiting despawns the earlier acts, and the later one goes with it.
    const double start = engine::Time::TimeAsDouble();
    // The later request is made first, so the pool cannot simply act in order of asking. At 0.1
    // seconds the second one takes the copy back and the first is dropped, so the count goes from
    // two to zero.
    ASSERT_TRUE(pool.Despawn(copy, 0.3f));
    ASSERT_TRUE(pool.Despawn(copy, 0.1f));
    StepUntil(driver, start + 0.1, pool, copy);
    EXPECT_FALSE(pool.IsSpawned(copy));
    EXPECT_EQ(pool.PendingDespawnCount(), 0u);
    pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    // Passes the time of the dropped request while the copy is out again, and it must stay out.
    driver.Run(20);
    EXPECT_TRUE(pool.IsSpawned(copy));
}

TEST_F(SpawnPoolTest, ADestroyedPoolOrCopyDropsItsWaitingDespawns) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    Transform* copy = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    Transform* other = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_TRUE(pool.Despawn(copy, 0.05f));
    ASSERT_TRUE(pool.Despawn(other, 0.05f));
    // Leaves a waiting request whose copy no longer exists. It must be discarded when its time
    // comes, without holding up the request for the other copy.
    engine::Object::DestroyImmediate(other->GetSceneObject());
    driver.Run(5);
    EXPECT_FALSE(pool.IsSpawned(copy));
    EXPECT_EQ(pool.PendingDespawnCount(), 0u);

    Transform* last = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_TRUE(pool.Despawn(last, 0.05f));
    // Emptied after the spawn, so anything found below comes from the destruction or from the
    // request that was still waiting.
    Heard().clear();
    SpawnPools::Destroy("Bullets");
    driver.Run(5);
    // Destroying a pool does not tell its copies that they are despawned, and the waiting request
    // does not run either.
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(owner->GetTransform()->ChildCount(), 0u);
}

} // namespace spawnpool_test
