/*
 * Tests a pool of scene objects on its own, then the registry that finds pools by id, then the
 * component that registers that registry as a game service. A pool must be initialised with a
 * template before use; after that, objects circulate between TakeOut and Recycle, and a new copy
 * is made when none is idle. Destroy ends that cycle, and the tests fix how calls before and after
 * it behave.
 */
#include "core/pools/PooledObjects.h"
#include "core/pools/RegisterGlobalSceneObjectPools.h"
#include "core/pools/SceneObjectPools.h"

#include "core/services/AGame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/core/pools/LoggingPool.h"
#include "tests/core/services/GameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class PooledObjectsTest : public GameTest {
protected:
    // The member initializer below has already created original when this body runs. The offset of
    // 1 lets the placement test tell a kept template position from the origin.
    PooledObjectsTest() { original->GetTransform()->SetLocalPosition({1, 0, 0}); }

    template <class F>
    static void ExpectNotInitialized(F&& call) {
        // A logic_error with another message fails the comparison, and an exception of another
        // type escapes and fails the test.
        try {
            call();
            ADD_FAILURE() << "expected std::logic_error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Pool not initialized!");
        }
    }

    SceneObject* original = SceneObject::Create("Shard");
};

TEST_F(PooledObjectsTest, AFreshPoolMakesACopyOnTheFirstTakeOut) {
    LoggingPool pool;
    pool.Initialize("shards", original, 4, false, nullptr);
    // The false passed to Initialize leaves the pool empty despite the size of 4; with true, the
    // copies are made up front.
    EXPECT_EQ(pool.IdleCount(), 0u);
    SceneObject* taken = pool.TakeOut();
    EXPECT_NE(taken, original);
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(pool.hooks, (std::vector<std::string>{"OnCreated:Shard(Clone)", "OnTakenOut:Shard(Clone)"}));
}

TEST_F(PooledObjectsTest, TheLastRecycledIsTheFirstTakenOut) {
    PooledObjects pool;
    pool.Initialize("shards", original, 2, true, nullptr);
    SceneObject* a = pool.TakeOut();
    SceneObject* b = pool.TakeOut();
    pool.Recycle(a);
    pool.Recycle(b);
    EXPECT_FALSE(a->ActiveSelf());
    // Idle objects work like a stack: a went in first and b last, so b comes out before a.
    EXPECT_EQ(pool.TakeOut(), b);
    EXPECT_EQ(pool.TakeOut(), a);
}

TEST_F(PooledObjectsTest, AnUninitialisedPoolRefusesEveryOperation) {
    PooledObjects pool;
    ExpectNotInitialized([&] { pool.TakeOut(); });
    ExpectNotInitialized([&] { pool.TakeOut(Vector3(1, 2, 3)); });
    ExpectNotInitialized([&] { pool.TakeOut(nullptr, Quaternion::Identity()); });
    ExpectNotInitialized([&] { pool.Recycle(original); });
}

TEST_F(PooledObjectsTest, RecyclingAnIdleObjectAgainLeavesItThereOnceAndWarns) {
    PooledObjects pool;
    pool.Initialize("shards", original, 1, false, nullptr);
    SceneObject* a = pool.TakeOut();
    pool.Recycle(a);
    // Created after the first, valid Recycle, so the warning it finds must come from the second
    // one.
    engine::LogCapture log;
    pool.Recycle(a);
    EXPECT_TRUE(log.Contains("already idle"));
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.TakeOut(), a);
    EXPECT_NE(pool.TakeOut(), a); // a new copy, not the same object handed out twice
    // Null is refused with an exception, while recycling twice gives just a warning.
    EXPECT_THROW(pool.Recycle(nullptr), std::invalid_argument);
}

TEST_F(PooledObjectsTest, AfterDestroyTakingOutFailsClearlyAndRecyclingIsIgnored) {
    PooledObjects pool;
    pool.Initialize("shards", original, 2, true, nullptr);
    SceneObject* out = pool.TakeOut();
    pool.Destroy();
    driver.Step();
    // Counted after the step, so that destruction still pending from Destroy cannot shift the
    // number between the two readings.
    const std::size_t objects = engine::World::SceneObjectCount();
    EXPECT_THROW(pool.TakeOut(), std::logic_error);
    EXPECT_THROW(pool.TakeOut(Vector3::Zero()), std::logic_error);
    // The refused calls must not leave a stray copy in the world.
    EXPECT_EQ(engine::World::SceneObjectCount(), objects);
    pool.Recycle(out);
    // An object that was out when the pool was destroyed stays with its holder: Recycle neither
    // deactivates nor destroys it.
    EXPECT_TRUE(out->ActiveSelf());
    EXPECT_TRUE(engine::IsAlive(out));
}

TEST_F(PooledObjectsTest, ReusedAndNewObjectsArePlacedAsEachFormSays) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    PooledObjects pool;
    pool.Initialize("shards", original, 1, false, holder->GetTransform());

    SceneObject* made = pool.TakeOut();
    EXPECT_EQ(made->GetTransform()->Parent(), holder->GetTransform());
    // A new copy keeps the template's local position under the pool's parent, so with the holder
    // at x = 10 it stands at x = 11 in the world.
    EXPECT_EQ(made->GetTransform()->LocalPosition(), Vector3(1, 0, 0));
    made->GetTransform()->SetPosition({5, 5, 0});
    pool.Recycle(made);
    EXPECT_EQ(pool.TakeOut(), made);
    EXPECT_EQ(made->GetTransform()->Position(), Vector3(5, 5, 0)); // left where it was recycled

    made->GetTransform()->SetRotation(Quaternion::Euler({0, 0, 45}));
    pool.Recycle(made);
    EXPECT_EQ(pool.TakeOut(Vector3(2, 2, 2)), made);
    EXPECT_EQ(made->GetTransform()->Position(), Vector3(2, 2, 2));
    // The form that takes just a position also resets the rotation, so the 45 degree turn made
    // before recycling is gone.
    EXPECT_EQ(made->GetTransform()->Rotation(), Quaternion::Identity());

    pool.Recycle(made);
    SceneObject* other = SceneObject::Create("Other");
    EXPECT_EQ(pool.TakeOut(other->GetTransform(), Vector3(0, 3, 0), Quaternion::Identity()), made);
    EXPECT_EQ(made->GetTransform()->Parent(), other->GetTransform());
    EXPECT_EQ(made->GetTransform()->Position(), Vector3(0, 3, 0));

    // The object in made is still out, so this call has to create a copy. It keeps the template's
    // local position under the new parent and takes the rotation it is given.
    SceneObject* fresh = pool.TakeOut(other->GetTransform(), Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(fresh->GetTransform()->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(fresh->GetTransform()->Rotation(), Quaternion::Euler({0, 90, 0}));

    // With this set, Recycle moves the object from Other back under the transform given to
    // Initialize.
    pool.RecycleToParentTransform = true;
    pool.Recycle(fresh);
    EXPECT_EQ(fresh->GetTransform()->Parent(), holder->GetTransform());
}

TEST_F(PooledObjectsTest, PoolsAreFoundByIdAndAnIdInUseIsRefused) {
    SceneObjectPools pools;
    EXPECT_EQ(pools.GetPoolIndex("shards"), -1);
    // Destroying an unknown id does nothing and does not throw.
    pools.DestroyPool("nothing");
    std::shared_ptr<PooledObjects> shards = pools.CreatePool("shards", original, 2, true, nullptr);
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->IdleCount(), 2u);
    // A taken id gives nullptr and leaves the first pool as it was: the same template, and 2 idle
    // objects rather than 5.
    EXPECT_EQ(pools.CreatePool("shards", SceneObject::Create("Other"), 5, true, nullptr), nullptr);
    EXPECT_EQ(pools.GetPool("shards"), shards);
    EXPECT_EQ(shards->Template(), original);
    EXPECT_EQ(shards->IdleCount(), 2u);

    try {
        // Unlike a taken id, a missing template throws.
        pools.CreatePool("coins", nullptr, 1, false, nullptr);
        ADD_FAILURE() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("CreatePool"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("template"), std::string::npos);
    }

    auto custom = std::make_shared<LoggingPool>();
    custom->ObjectID = "custom";
    // This form stores a ready-made pool and reports success as a bool. It does not initialise the
    // pool, as the check below shows.
    EXPECT_TRUE(pools.CreatePool("custom", custom));
    EXPECT_FALSE(pools.CreatePool("custom", std::make_shared<PooledObjects>()));
    EXPECT_EQ(pools.GetPoolIndex("custom"), 1);
    EXPECT_FALSE(custom->IsInitialized());

    pools.DestroyPool("shards");
    EXPECT_EQ(pools.GetPool("shards"), nullptr);
    // Removing a pool moves later ones down, here from 1 to 0, so an index must not be kept across
    // DestroyPool.
    EXPECT_EQ(pools.GetPoolIndex("custom"), 0);
    pools.DestroyAllPools();
    EXPECT_EQ(pools.GetPoolIndex("custom"), -1);
}

TEST_F(PooledObjectsTest, TheRegistrarRegistersOnceAndRemovesItself) {
    SceneObject* holder = SceneObject::Create("Registrar");
    holder->AddComponent<RegisterGlobalSceneObjectPools>();
    driver.Step();
    SceneObjectPools* registered = AGame::Service<SceneObjectPools>();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->InitialPoolsCapacity(), 3);
    // The component removes itself once its work is done, but the object that carried it stays.
    EXPECT_EQ(holder->GetComponent<RegisterGlobalSceneObjectPools>(), nullptr);
    EXPECT_TRUE(engine::IsAlive(holder));

    // A second registrar finds the service in place and must not replace it, or pointers to the
    // first would no longer match.
    SceneObject::Create("Second")->AddComponent<RegisterGlobalSceneObjectPools>();
    driver.Step();
    EXPECT_EQ(AGame::Service<SceneObjectPools>(), registered);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
