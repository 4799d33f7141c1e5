#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/ISpawnable.h"
#include "platform/spawnpool/SpawnPools.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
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

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Records what it hears with its object's active state at that moment.
struct Listener : engine::ScriptBehaviour, ISpawnable {
    template <class V>
    void Fields(V&) {}
    void OnSpawned(SpawnPool& pool) override {
        Heard().push_back("spawned:" + pool.PoolName() + ":" +
                          (GetSceneObject()->ActiveInHierarchy() ? "active" : "inactive"));
    }
    void OnDespawned(SpawnPool& pool) override {
        Heard().push_back("despawned:" + pool.PoolName() + ":" +
                          (GetSceneObject()->ActiveInHierarchy() ? "active" : "inactive"));
    }
};

ENGINE_REGISTER_TYPE(Listener, "Tests.Spawn.Listener", "Tests", engine::ScriptBehaviour);

class SpawnPoolTest : public engine::test::EngineTest {
protected:
    SpawnPoolTest() {
        Heard().clear();
        bullet = SceneObject::Create("Bullet");
        SceneObject* tip = SceneObject::Create("Tip");
        tip->GetTransform()->SetParent(bullet->GetTransform(), false);
        tip->AddComponent<Listener>();
        bullet->SetActive(false);
    }
    static std::unique_ptr<TemplatePool> PoolOf(SceneObject* object, int preload) {
        auto pool = std::make_unique<TemplatePool>(object->GetTransform());
        pool->preloadAmount = preload;
        pool->cullDespawned = false;
        pool->cullAbove = 50;
        pool->cullDelay = 30;
        return pool;
    }

    SceneObject* bullet = nullptr;
    SceneObject* owner = SceneObject::Create("Pools");
};

TEST_F(SpawnPoolTest, TheRegistryFindsCreatesAndDestroysPoolsByName) {
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), nullptr);
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    EXPECT_EQ(pool.GetSceneObject(), owner);
    EXPECT_TRUE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), &pool);
    EXPECT_THROW(SpawnPools::Create("Bullets", *owner), std::invalid_argument);

    pool.CreateTemplatePool(PoolOf(bullet, 2));
    SpawnPools::Destroy("Bullets");
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    SpawnPools::Destroy("Bullets");
    driver.Step();
    EXPECT_EQ(owner->GetTransform()->ChildCount(), 0u); // its copies went with it
    SpawnPools::Create("Bullets", *owner);
    EXPECT_TRUE(SpawnPools::Exists("Bullets"));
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
    EXPECT_EQ(&pool.CreateTemplatePool(PoolOf(bullet, 9)), &bullets);
    EXPECT_EQ(bullets.TotalCount(), 3u);
    EXPECT_TRUE(log.Contains("already has a template pool"));
    EXPECT_THROW(pool.CreateTemplatePool(nullptr), std::invalid_argument);
}

TEST_F(SpawnPoolTest, SpawnReusesAWaitingCopyAtThePlaceAndDespawnTakesItBack) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    TemplatePool& bullets = pool.CreateTemplatePool(PoolOf(bullet, 1));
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
    EXPECT_FALSE(pool.Despawn(spawned));
    EXPECT_FALSE(pool.Despawn(bullet->GetTransform()));
    EXPECT_FALSE(pool.Despawn(nullptr));

    // With none waiting, a new copy is made.
    Transform* first = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    Transform* second = pool.Spawn(bullet->GetTransform(), {4, 0, 0}, engine::Quaternion::Identity());
    EXPECT_EQ(first, waiting);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Position(), Vector3(4, 0, 0));
    EXPECT_EQ(second->Parent(), owner->GetTransform());
    EXPECT_EQ(bullets.SpawnedCount(), 2u);
}

TEST_F(SpawnPoolTest, ATemplateWithoutAPoolGetsOneAndADestroyedCopyIsSkipped) {
    SpawnPool& pool = SpawnPools::Create("Bullets", *owner);
    Transform* made = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    ASSERT_NE(pool.GetTemplatePool(bullet->GetTransform()), nullptr);
    EXPECT_TRUE(pool.Despawn(made));
    engine::Object::DestroyImmediate(made->GetSceneObject());
    Transform* fresh = pool.Spawn(bullet->GetTransform(), {}, engine::Quaternion::Identity());
    EXPECT_TRUE(engine::IsAlive(fresh));
    EXPECT_THROW(pool.Spawn(nullptr, {}, engine::Quaternion::Identity()), std::invalid_argument);
}

TEST_F(SpawnPoolTest, APoolDestroyedWithItsObjectLeavesTheRegistry) {
    SpawnPools::Create("Bullets", *owner);
    engine::Object::DestroyImmediate(owner);
    EXPECT_FALSE(SpawnPools::Exists("Bullets"));
    EXPECT_EQ(SpawnPools::Get("Bullets"), nullptr);
}

} // namespace spawnpool_test
