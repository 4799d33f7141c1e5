#pragma once
// A concrete projectile for the pool tests' templates, and a pool that logs its hooks.

#include "combat/records/AProjectile.h"
#include "core/pools/PooledObjects.h"

#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace quarnis::test {

class TestProjectile : public AProjectile {};

class LoggingPool : public PooledObjects {
public:
    std::vector<std::string> hooks;

protected:
    void OnCreated(engine::SceneObject& object) override {
        hooks.push_back("OnCreated:" + object.Name());
        PooledObjects::OnCreated(object);
    }
    void OnTakenOut(engine::SceneObject& object) override {
        hooks.push_back("OnTakenOut:" + object.Name());
        PooledObjects::OnTakenOut(object);
    }
    void OnRecycled(engine::SceneObject& object) override {
        hooks.push_back("OnRecycled:" + object.Name());
        PooledObjects::OnRecycled(object);
    }
};

} // namespace quarnis::test
